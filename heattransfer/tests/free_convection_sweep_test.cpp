// The generated sweep of the free-convection property step for water, through the steam library
// as the calculator binds it. free_convection_water_states.csv (free_convection_water_reference.py,
// python3-iapws) holds cases over the whole range of mean temperatures of liquid water, every
// 0.1 F about its density maximum (near 39 F), at pressures from 0.5 to 3000 psia, with IAPWS-95's
// expansion coefficient formed as the step forms it (the density change over the 10 F below the
// mean) and its properties at the mean. Each case must give:
//   - the properties, where that coefficient is positive, within the agreement of the two
//     formulations (HGK-1984 against IAPWS-95; the transport equations of 1975/1977 against
//     those of 2008/2011);
//   - the density-maximum refusal, where it is zero or negative;
//   - the refusal for the tables' end, where it is positive but needs a density below 32 F;
// and within 4e-6 1/R of the coefficient's zero either of the first two: HGK-1984 places water's
// density maximum 0.36 K above IAPWS-95 (277.49 against 277.13 K at saturation), and the
// coefficient's zero 0.7 F higher. Across the critical line (3190 to 3208.15 psia, water and steam
// with means from 560 to 860 F) each case must give the outcome of the tables' equation: boiling
// water and condensing steam refused below its critical pressure (3198.71 psia), the properties
// of either fluid from it up, where nothing boils or condenses. Besides, a third of the cases again
// with the wall below the fluid, superheated steam from 15 F over saturation to 1400 F at those
// pressures and at 0.1-0.15 psia with means up to 50 F, and steam and boiling water within a few
// F of saturation (the refusals for condensation and boiling where the fluid or the wall lies
// beyond it, the properties where neither does).
//
// Each case also makes the calculator's free-convection calculation, with one correlation of its
// list (each in turn within the fluid, the wall's side and the region), its geometry and a length
// of 0.01-10 ft: Gr from IAPWS-95's properties as the reference forms it and the correlation there
// must meet the reference's (free_convection_reference.py, the published equations) to their
// rounding, and with the step's properties Nu and h = Nu k / (L m) must lie within the bounds the
// reference gives them over the formulations' agreement. The table of counts over the correlation,
// the fluid, the wall above or below the fluid and the region (a mean up to 50 F, within 20 F of
// saturation, between, the critical line) fails the whole sweep on an empty cell. A failure
// prints the case.
//
// CI draws a seeded sample of every pressure (one in four, at least 25 cases); KAW_SWEEP=full
// runs every case (bash scripts/sweep.sh free_convection), KAW_SWEEP_SEED=<n> another sample.
#include "heattransfer/FreeConvection.h"
#include "heattransfer/FreeConvectionEntries.h"
#include "heattransfer/FreeConvectionProperties.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"
#include "steamlib/SteamLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kaw::heattransfer {
namespace {

struct Case {
    std::string id;  // the case's line in the table, for the committed answers
    std::string group;
    double p, fluid, wall, mean, beta, rho, cp, mu, k;
    bool steam = false;
    std::string expected;  // the outcome the tables' equation gives (the cases across the critical line)
    // The case's free-convection calculation: its region, the correlation's number, its geometry
    // (degrees or H in ft) and L (ft); from IAPWS-95's properties Gr, Pr and Nu, and the bounds of
    // Nu and h (Btu/hr ft2 F) over the formulations' agreement (NaN where beta is not positive).
    std::string region;
    int correlation = 0;
    double geometry = 0, length = 0, gr = NAN, pr = NAN, nu = NAN, nuLo = NAN, nuHi = NAN, hLo = NAN, hHi = NAN;
};

double Number(const std::string& cell) { return cell.empty() ? NAN : std::strtod(cell.c_str(), nullptr); }

std::vector<Case> LoadCases() {
    std::ifstream in(kaw::testing::SourceFile("heattransfer/tests/free_convection_water_states.csv"));
    std::vector<Case> cases;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::stringstream ss(line);
        Case c;
        c.id = "w" + std::to_string(cases.size() + 1);
        std::string cell;
        std::getline(ss, c.group, ',');
        double* const fields[] = {&c.p, &c.fluid, &c.wall, &c.mean, &c.beta, &c.rho, &c.cp, &c.mu, &c.k};
        for (double* f : fields) {
            std::getline(ss, cell, ',');
            *f = std::strtod(cell.c_str(), nullptr);
        }
        std::getline(ss, cell, ',');
        c.steam = cell == "steam";
        std::getline(ss, c.expected, ',');
        std::getline(ss, c.region, ',');
        std::getline(ss, cell, ',');
        c.correlation = std::atoi(cell.c_str());
        double* const calculation[] = {&c.geometry, &c.length, &c.gr, &c.pr, &c.nu, &c.nuLo, &c.nuHi, &c.hLo, &c.hHi};
        for (double* f : calculation) {
            std::getline(ss, cell, ',');
            *f = Number(cell);
        }
        cases.push_back(c);
    }
    return cases;
}

std::vector<Case> Sample(const std::vector<Case>& all) {
    return kaw::testing::DrawSweep(
        all, [](const Case& c) { return c.group; }, [](std::size_t n) { return std::max<std::size_t>(25, n / 4); },
        kaw::testing::SweepSeed(62));
}

// The agreement of the formulations (as in the steam library's sweep): density 0.3 %, cp 2 %,
// viscosity (IAPS 1975 against IAPWS 2008) 4 %, conductivity (IAPS 1977 against IAPWS 2011, which
// part by 6 % in the liquid near 650 F and 3000 psia) 10 %, and the expansion coefficient, a
// difference of two densities, 4e-6 1/R + 2 % (HGK-1984 places the density maximum 0.36 K above
// IAPWS-95).
constexpr double kTolRho = 3e-3, kTolCp = 0.02, kTolMu = 0.04, kTolK = 0.10, kTolBeta = 4e-6, kTolBetaRel = 0.02;
// Steam's cp: HGK-1984's vapour near saturation at 1-5 MPa lies up to 7 % below IAPWS-95's (the
// steam library's sweep holds it to 8 %).
constexpr double kTolCpSteam = 0.08;
// Across the critical line, within 20 F of the tables' critical temperature (705.16 F), the
// formulations part further: density 3 %, cp 20 %, conductivity 20 % (IAPS 1977's critical part
// against IAPWS 2011's), the expansion coefficient, a difference over 10 F there, 40 %.
bool NearTheCriticalLine(const Case& c) { return !c.expected.empty() && std::fabs(c.mean - 705.16) < 20.0; }

const char* Name(FreeConvectionSteamOutcome o) {
    switch (o) {
        case FreeConvectionSteamOutcome::kProperties: return "properties";
        case FreeConvectionSteamOutcome::kTableError: return "table error";
        case FreeConvectionSteamOutcome::kCondensation: return "condensation";
        case FreeConvectionSteamOutcome::kBoiling: return "boiling";
        case FreeConvectionSteamOutcome::kExpansionNotPositive: return "expansion not positive";
        case FreeConvectionSteamOutcome::kExpansionBelowTables: return "below the tables";
    }
    return "?";
}

// What the steam library's pressure tolerance leaves open of a steam case's answer: the (P, T)
// solve meets the pressure within 1e-8 max(P, 0.1 MPa), so that a vapour's density is known to
// s = 1e-8 max(P, 0.1) / P of itself (1.5e-6 at 0.1 psia) and moves within that with the state the
// library's last call left; the expansion coefficient, a difference of two such densities over
// 10 F, within 2 s / 10 (1/R), and Nu and h with it. Twice these, and the baseline's rounding
// where it is larger. A liquid's density is known to far better (its dP/drho is large).
std::vector<kaw::testing::SweepRounding> Rounding(const Case& c) {
    if (!c.steam) return {};
    const double pMPa = c.p / 145.04, s = 1e-8 * std::max(pMPa, 0.1) / pMPa;
    const kaw::testing::SweepRounding property{std::max(1e-6, 2.0 * s), 1e-12};
    const double beta = 4.0 * s / 10.0;
    const kaw::testing::SweepRounding group{std::max(1e-6, beta / std::max(std::fabs(c.beta), 1e-12) + 2.0 * s), 1e-12};
    return {{1e-6, std::max(1e-12, beta)}, property, property, property, property, group, group};
}

// The correlation list's entries (what a user chooses), by number.
std::map<int, std::string> CorrelationEntries() {
    std::map<int, std::string> entries;
    for (int geometryClass = 0; geometryClass < 4; ++geometryClass)
        for (const FreeConvectionEntry& e : FreeConvectionEntries(geometryClass))
            entries[FreeConvectionCorrelationNumber(QString::fromLatin1(e.text))] = e.text;
    return entries;
}

// The cases by correlation, fluid, side of the wall (above or below the fluid's temperature) and
// region (a mean up to 50 F; within 20 F of saturation; between; across the critical line).
kaw::testing::SweepCoverage Coverage(const std::map<int, std::string>& entries) {
    std::vector<std::string> correlations;
    for (const auto& [number, text] : entries) correlations.push_back(text);
    return kaw::testing::SweepCoverage("free convection", {{"correlation", correlations},
                                                           {"fluid", {"water", "steam"}},
                                                           {"wall", {"above", "below"}},
                                                           {"region", {"cold", "mid", "near saturation", "critical line"}}});
}

// The free-convection calculation of a case with the step's properties, as the calculator makes
// it: Gr on L with |T_wall - T_fluid|, Pr = mu cp / k, Nu of the correlation, h = Nu k / (L m).
struct Calculation {
    std::optional<double> nu;
    double h = NAN;
};
Calculation Calculate(const Case& c, double beta, double rho, double cp, double mu, double k) {
    const double gr = FreeConvectionGrashof(beta, std::fabs(c.wall - c.fluid), c.length, rho, mu);
    const FreeConvectionResult r = FreeConvectionNusselt(c.correlation, mu * cp / k, gr, c.geometry, c.length, false);
    Calculation out{r.nusselt};
    if (r.nusselt) out.h = *r.nusselt * k / (c.length * r.charLengthMultiplier);
    return out;
}

TEST(FreeConvectionWaterSweep, ResultOrTheCauseOverTheWholeMeanTemperatureRange) {
    const std::vector<Case> all = LoadCases();
    ASSERT_GT(all.size(), 1000u) << "free_convection_water_states.csv not found under KAW_SOURCE_DIR";
    const SteamCall routine = [](int16_t& c1, int16_t& c2, int16_t out, double v1, double v2) {
        return steam::SteamProperty(c1, c2, out, v1, v2);
    };
    struct Figures {
        int cases = 0, properties = 0, notPositive = 0, belowTables = 0, phaseChange = 0, band = 0, failed = 0;
        double lowestMeanWithProperties = 1e9, maxBeta = 0, maxRho = 0, maxCp = 0, maxMu = 0, maxK = 0;
    };
    std::map<std::string, Figures> figures;
    const std::map<int, std::string> entries = CorrelationEntries();
    kaw::testing::SweepCoverage coverage = Coverage(entries);
    int calculations = 0, calculationsFailed = 0;
    // Each case's outcome and properties (beta, rho, cp, mu, k) against the committed answers of
    // the build before a change, beside what IAPWS-95 says of it.
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("heattransfer/tests/free_convection_water_answers.tsv"), {1e-6, 1e-12});
    for (const Case& c : Sample(all)) {
        Figures& f = figures[c.group];
        ++f.cases;
        const FreeConvectionSteamStep step = FreeConvectionSteamProperties(routine, c.steam, c.p, c.fluid, c.wall);
        const auto entry = entries.find(c.correlation);
        coverage.Count({entry == entries.end() ? std::to_string(c.correlation) : entry->second, c.steam ? "steam" : "water",
                        c.wall > c.fluid ? "above" : "below", c.region});
        const bool calculated = step.outcome == FreeConvectionSteamOutcome::kProperties;
        const Calculation calc = calculated ? Calculate(c, step.expansionCoefficient, step.density, step.specificHeat,
                                                        step.viscosity, step.conductivity)
                                            : Calculation{};
        {
            kaw::testing::SweepAnswer answer{Name(step.outcome), {}};
            if (calculated)
                answer.values = {step.expansionCoefficient, step.density, step.specificHeat, step.viscosity, step.conductivity,
                                 calc.nu.value_or(NAN), calc.h};
            const bool positive = c.beta > kTolBeta, negative = c.beta < -kTolBeta, inTables = c.mean - 10.0 >= 32.0;
            const std::string expected = !c.expected.empty() ? c.expected
                                         : negative          ? "expansion not positive"
                                         : !positive         ? ""
                                         : inTables          ? "properties"
                                                             : "below the tables";
            baseline.Compare(c.id, answer,
                             {expected, {c.beta, c.rho, c.cp, c.mu, c.k, c.nu, 0.5 * (c.hLo + c.hHi)}, Rounding(c)});
        }
        // What the case may give: the properties where the coefficient is positive and both
        // densities lie in the tables; the density-maximum refusal where it is not positive; the
        // tables' refusal where the colder density lies below them (there the density-maximum
        // refusal too, where the coefficient is not positive).
        const bool inBand = std::fabs(c.beta) <= kTolBeta;
        const bool inTables = c.mean - 10.0 >= 32.0;
        bool allowed = false;
        if (!c.expected.empty()) allowed = c.expected == Name(step.outcome);
        else switch (step.outcome) {
            case FreeConvectionSteamOutcome::kProperties: allowed = inTables && c.beta >= -kTolBeta; break;
            case FreeConvectionSteamOutcome::kExpansionNotPositive: allowed = c.beta <= kTolBeta; break;
            case FreeConvectionSteamOutcome::kExpansionBelowTables: allowed = !inTables; break;
            default: break;
        }
        if (!allowed) {
            if (++f.failed <= 8)
                ADD_FAILURE() << c.group << ", fluid " << c.fluid << " F, wall " << c.wall << " F: " << Name(step.outcome)
                              << " (IAPWS-95 beta " << c.beta << ", the step's " << step.expansionCoefficient << ")";
            continue;
        }
        if (inBand) ++f.band;
        switch (step.outcome) {
            case FreeConvectionSteamOutcome::kExpansionNotPositive: ++f.notPositive; continue;
            case FreeConvectionSteamOutcome::kExpansionBelowTables: ++f.belowTables; continue;
            case FreeConvectionSteamOutcome::kBoiling:
            case FreeConvectionSteamOutcome::kCondensation: ++f.phaseChange; continue;
            default: break;
        }
        ++f.properties;
        f.lowestMeanWithProperties = std::min(f.lowestMeanWithProperties, c.mean);
        const double dBeta = std::fabs(step.expansionCoefficient - c.beta), dRho = std::fabs(step.density / c.rho - 1.0),
                     dCp = std::fabs(step.specificHeat / c.cp - 1.0), dMu = std::fabs(step.viscosity / c.mu - 1.0),
                     dK = std::fabs(step.conductivity / c.k - 1.0);
        f.maxBeta = std::max(f.maxBeta, dBeta);
        f.maxRho = std::max(f.maxRho, dRho);
        f.maxCp = std::max(f.maxCp, dCp);
        f.maxMu = std::max(f.maxMu, dMu);
        f.maxK = std::max(f.maxK, dK);
        const bool near = NearTheCriticalLine(c);
        if (dBeta > kTolBeta + (near ? 0.4 : kTolBetaRel) * c.beta || dRho > (near ? 0.03 : kTolRho) ||
            dCp > (near ? 0.2 : c.steam ? kTolCpSteam : kTolCp) ||
            dMu > kTolMu || dK > (near ? 0.2 : kTolK)) {
            if (++f.failed <= 8)
                ADD_FAILURE() << c.group << ", fluid " << c.fluid << " F, wall " << c.wall << " F: beta "
                              << step.expansionCoefficient << " vs " << c.beta << ", rho " << step.density << " vs " << c.rho
                              << ", cp " << step.specificHeat << " vs " << c.cp << ", mu " << step.viscosity << " vs "
                              << c.mu << ", k " << step.conductivity << " vs " << c.k;
            continue;
        }
        // The calculation: Gr and the correlation at IAPWS-95's properties as the reference forms
        // them (to their rounding), and with the step's properties Nu and h within the bounds the
        // formulations' agreement leaves them.
        if (std::isnan(c.gr)) continue;
        ++calculations;
        const double grRef = FreeConvectionGrashof(c.beta, std::fabs(c.wall - c.fluid), c.length, c.rho, c.mu);
        const FreeConvectionResult atRef = FreeConvectionNusselt(c.correlation, c.pr, c.gr, c.geometry, c.length, false);
        const auto within = [](double x, double lo, double hi) { return x >= lo * (1.0 - 1e-9) && x <= hi * (1.0 + 1e-9); };
        const bool good = std::fabs(grRef / c.gr - 1.0) <= 1e-11 && atRef.nusselt && std::fabs(*atRef.nusselt / c.nu - 1.0) <= 1e-9 &&
                          calc.nu && within(*calc.nu, c.nuLo, c.nuHi) && within(calc.h, c.hLo, c.hHi);
        if (!good && ++calculationsFailed <= 8)
            ADD_FAILURE() << c.id << " " << c.group << ", fluid " << c.fluid << " F, wall " << c.wall << " F, correlation "
                          << c.correlation << " (geometry " << c.geometry << ", L " << c.length << " ft): Gr " << grRef << " vs "
                          << c.gr << ", Nu at IAPWS-95's properties " << atRef.nusselt.value_or(NAN) << " vs " << c.nu
                          << "; with the step's Nu " << calc.nu.value_or(NAN) << " in [" << c.nuLo << ", " << c.nuHi << "], h "
                          << calc.h << " in [" << c.hLo << ", " << c.hHi << "]";
    }
    std::printf("%-32s %6s %6s %8s %6s %6s %5s %6s %9s %9s %8s %8s %8s %8s\n", "group", "cases", "props", "not pos", "tables",
                "phase", "band", "failed", "lowest Tm", "max dbeta", "max drho", "max dcp", "max dmu", "max dk");
    for (const auto& [group, f] : figures)
        std::printf("%-32s %6d %6d %8d %6d %6d %5d %6d %9.1f %9.2e %8.1e %8.1e %8.1e %8.1e\n", group.c_str(), f.cases,
                    f.properties, f.notPositive, f.belowTables, f.phaseChange, f.band, f.failed, f.lowestMeanWithProperties,
                    f.maxBeta, f.maxRho, f.maxCp, f.maxMu, f.maxK);
    std::printf("props: the properties; not pos: the density-maximum refusal; tables: the refusal for the tables' end;\n"
                "phase: the boiling or condensation refusal; band: within 4e-6 1/R of the coefficient's zero; lowest Tm:\n"
                "the lowest mean (F) with properties; max d*: the largest deviation from IAPWS-95 (beta in 1/R, the others\n"
                "relative)\n");
    std::printf("free-convection calculations with the step's properties: %d, %d outside the reference's bounds\n", calculations,
                calculationsFailed);
    EXPECT_EQ(calculationsFailed, 0);
    baseline.Print(stdout);
    coverage.Print(stdout);
    EXPECT_TRUE(coverage.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(coverage.EmptyCells(), 0) << coverage.EmptyList();
    }
    EXPECT_EQ(baseline.MovedAway(), 0);
    EXPECT_EQ(baseline.WriteIfAsked("The free-convection water sweep's answers (free_convection_sweep_test.cpp), one a line of\n"
                                    "free_convection_water_states.csv: the step's outcome, and with properties beta (1/R),\n"
                                    "rho (lbm/ft3), cp (Btu/lbm F), mu (lbm/ft hr) and k (Btu/hr ft F), and the case's Nu and\n"
                                    "h (Btu/hr ft2 F)."),
              "");
}

}  // namespace
}  // namespace kaw::heattransfer
