// The condensation calculator's generated sweep: cases over everything the window offers (every
// geometry and correlation, steam from below the steam tables' lowest pressure to above their
// critical constants, typed properties, every unit of every unit list, both signs and the edges of
// each input), entered into the window as a user enters them and calculated, held against an
// independent reference (condensation_sweep_reference.py: IAPWS-95 film properties by the
// calculator's rules and the cited correlations solved exactly; committed as
// condensation_sweep_cases.csv).
//
// Each case must end as the reference says: the calculated point, with its film properties and its
// coefficient within the agreement of the steam tables with IAPWS-95 (typed properties as their
// units give them, the coefficient within the settling of the fixed-point passes), or the one
// refusal its inputs call for, in the window's words. Every answer is also compared with the
// committed answers of the build before a change (condensation_sweep_answers.tsv, SweepBaseline.h):
// the moved ones are listed, and one that moved away from the reference fails the sweep.
//
// CI draws one case of every group; KAW_SWEEP=full runs them all (bash scripts/sweep.sh
// condensation), KAW_SWEEP_SEED=<n> draws another sample. A failing case prints its row.
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/ZORO_TubeAngleInput.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"
#include "platform/Grid.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"
#include "platform/testing/SweepTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace kaw::heattransfer::testing {
namespace {

using platform::testing::ChooseOption;
using Row = kaw::testing::SweepRow;

double Field(const Row& r, const char* name) {
    const QString& text = r.at(QString::fromLatin1(name));
    return text.isEmpty() ? std::nan("") : text.toDouble();
}

const std::map<QString, QString> kCorrelationTitles = {
    {"tube", "Tube-Side Condensing, Wall Temp Constant"},   {"plate", "Vertical Plate Condensing, Wall Temp Constant"},
    {"htube", "Horizontal/Inclined Tube, Wall Temp Constant"}, {"small", "Small Tube Bundle, Wall Temp Constant"},
    {"large", "Large Tube Bundle, Wall Temp Constant"}};
const std::map<QString, double> kCoefficientFactors = {
    {"Btu/hr/ft^2/F", 1.0}, {"W/cm^2/C", 1761.0}, {"cal/sec/cm^2/C", 7376.0}, {"kcal/hr/m^2/C", 0.20489}};

// The window's messages, by the outcome the sweep words them as.
const QString kSolved = QStringLiteral("solved");
const QString kNotConverged = QStringLiteral("not converged");
const std::pair<const char*, const char*> kRefusals[] = {
    {"refused: pressure not positive", "Absolute pressure entry invalid, zero, or negative.  Please re-enter non-zero and positive value."},
    {"refused: pressure outside the steam tables",
     "An error occurred in the water/steam table routine.  Please verify the fluid pressure is correct.  If error continues, then the "
     "steam table range has been exceeded and properties will have to be entered manually."},
    {"refused: state outside the steam tables",
     "An error occurred in the water/steam table routine.  Please verify the fluid temperature and pressure are correct and CALCULATE "
     "PROPERTIES when valid entries are present."},
    {"refused: saturation not above the wall",
     "For condensation to occur, the saturation temperature must be greater than the wall temperature ..... please correct "
     "saturation or wall temperature entry."},
    {"refused: fatal error",
     "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs.  If error persists, please document "
     "current input configuration and advise QVX."},
};
// The refusal of a pressure at or above the critical pressure of the steam tables' equation; its
// text names the pressure.
const QString kOnePhase = QStringLiteral("refused: no distinct liquid and vapor");
const QString kOnePhaseStart = QStringLiteral("For condensation to occur, the liquid and the vapor must be distinct phases");

// The invalid-entry message of each box, by the column that holds its text.
QString EntryText(const QString& box, const QString& lengthCaption) {
    const auto property = [](const char* what) {
        return QStringLiteral("Invalid %1 value, zero, or negative value entry.  Please re-enter non-zero and positive value.").arg(QLatin1String(what));
    };
    if (box == u"length") return lengthCaption + QStringLiteral(" invalid, zero, or negative value entry.  Please re-enter non-zero and positive value.");
    if (box == u"saturation temperature")
        return QStringLiteral("Invalid saturation temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and positive value.");
    if (box == u"wall temperature")
        return QStringLiteral("Invalid wall temperature, zero temperature, or negative temperature entry.  Please re-enter non-zero and positive value.");
    if (box == u"superheat") return QStringLiteral("Invalid vapor superheat temperature or negative temperature entry.  Please re-enter positive value.");
    if (box == u"k") return property("thermal conductivity");
    if (box == u"cp" || box == u"cpv") return property("specific heat");
    if (box == u"mu") return property("viscosity");
    if (box == u"hfg") return property("enthalpy (latent heat)");
    return property("density");  // rho, rhov
}

// The answer's values: the film properties (F, lbm/ft3, Btu/hr ft F, lbm/ft hr, Btu/lbm,
// Btu/lbm F), h (Btu/hr ft2 F), Nu, Re, Nu at the first and last sweep point, h in the list's unit.
const char* const kValueNames[] = {"tsat", "rho_l", "rho_v", "k", "mu", "hfg", "cp_l", "cp_v", "h", "nu", "re", "nu1", "nu100"};
constexpr int kValueCount = 14;
enum : int { kTsat, kRhoL, kRhoV, kK, kMu, kHfg, kCpL, kCpV, kH, kNu, kRe, kNu1, kNu100, kHShown };

// How far an answer may lie from the reference.
//  Typed properties: the unit factors, single precision (the conductivity as shown, which the
//  reference rounds as the box does).
constexpr double kTypedTolerance = 1e-6;
//  The coefficient: the passes h_new = k Nu(Re(h_old)) / L stop when two coefficients differ by
//  less than 0.1 Btu/hr ft2 F. Near the root each pass multiplies the error by the slope
//  q = d ln Nu / d ln Re there (-1/3 on the laminar films, about -0.22 on the wavy one, up to
//  nearly 1 on a turbulent film of a high Prandtl number), which leaves the last coefficient
//  within 0.1 |q| / (1 - q) of the root (0.1 |q| / (1 + |q|) where q < 0) and the Reynolds number,
//  taken from the coefficient before it, within 0.1 / (1 - q) (0.1 / (1 + |q|)); the bundles
//  scale the single tube's by their factor; the sweep's ends follow the point's Reynolds number.
//  With a margin of 1.5, and single precision on the typed inputs.
struct Settling {
    double h, re;  // absolute, Btu/hr ft2 F, and relative
};
Settling PassSettling(double h, double q, double bundle) {
    return {1.5 * 0.1 * bundle * std::fabs(q) / (1.0 - q) + 1e-3 + 2e-6 * h, 1.5 * 0.1 / (1.0 - q) / (h / bundle) + 2e-6};
}

// Steam's film properties against IAPWS-95 (the tables are HGK-1984 with the transport
// equations of 1975 and 1977, the reference IAPWS-95 with those of 2008 and 2011): the
// saturation temperature 0.1 F; the densities 0.3 %; the conductivity 10 %, the viscosity 4 %;
// h_fg 0.5 %, the 5 F specific heats 8 %. Near the critical point of the tables' equation
// (3198.71 psia, 705.16 F; IAPWS-95's lies at 3200.16 psia) the two part further: the bounds
// grow with c = 1 / max(dT, 0.5), dT the distance (F) of the saturation temperature to the
// tables' critical temperature.
struct SteamBounds {
    double tsat, rho, k, mu, hfg, cp;
};
SteamBounds SteamTolerance(double tsatF) {
    const double c = 1.0 / std::max(705.16 - tsatF, 0.5);
    return {0.1 + 0.5 * c, 3e-3 + 0.5 * c, 0.10 + 0.5 * c, 0.04 + 0.5 * c, 5e-3 + 2.0 * c, 0.08 + 2.0 * c};
}

// The correlations the calculator cites (Hemisphere Handbook of Heat Exchanger Design, 1990,
// 2.6.2), solved exactly for the film Reynolds number by bisection on ln Re, independently of the
// calculator's fixed-point passes on h: the coefficient of a steam case from the window's own film
// properties (held against IAPWS-95 apart) with the geometry and temperatures as typed. Nu(Re):
// vertical surface 1.47 C L Re^-1/3 (Re < 30), C L Re / (1.08 Re^1.22 - 5.2) (30 <= Re < 1600),
// C L Re / (8750 + 58 Pr^-0.5 (Re^0.75 - 253)); horizontal tube 1.51 C D Re^-1/3 with g cos(A);
// bundles Nu_o N^-1/6 and 1.24 Nu_o N^-1/4; C = [rho_l (rho_l - rho_v) g / (mu/3600)^2]^(1/3);
// Re = 4 h dT L / (mu h_fg') (pi D for the tubes), h_fg' = h_fg + cp_v superheat, h = k Nu / L.
struct Coefficient {
    double h, nu, re, nu1, nu100;
    double slope;   // d ln Nu / d ln Re at the root: what each of the calculator's passes does to an error
    double bundle;  // the bundle's factor on the single tube (1 for one tube)
    // How far the calculator's answers may lie from these.
    Settling Tolerance() const { return PassSettling(h, slope, bundle); }
};
Coefficient CitedCoefficient(const QString& corr, const std::vector<double>& v, double length, double dT, double superheat,
                             double angleDegrees, int tubes) {
    const bool vertical = corr == u"tube" || corr == u"plate";
    const double g = 32.174 * (corr == u"htube" ? std::cos(angleDegrees * M_PI / 180.0) : 1.0);
    const double c = std::cbrt(v[kRhoL] * (v[kRhoL] - v[kRhoV]) * g / std::pow(v[kMu] / 3600.0, 2));
    const double pr = v[kCpL] * v[kMu] / v[kK];
    const double hfg = v[kHfg] + v[kCpV] * superheat;
    const double wetted = vertical ? length : M_PI * length;
    const auto single = [&](double re) {
        if (!vertical) return 1.51 * c * length / std::cbrt(re);
        if (re < 30.0) return 1.47 * c * length / std::cbrt(re);
        if (re < 1600.0) return c * length * re / (1.08 * std::pow(re, 1.22) - 5.2);
        return c * length * re / (8750.0 + 58.0 / std::sqrt(pr) * (std::pow(re, 0.75) - 253.0));
    };
    const double bundle = corr == u"small" ? std::pow(tubes, -1.0 / 6.0) : corr == u"large" ? 1.24 * std::pow(tubes, -0.25) : 1.0;
    const auto residual = [&](double lnRe) {
        const double h = v[kK] * single(std::exp(lnRe)) / length;
        return std::log(4.0 * h * dT * wetted / (hfg * v[kMu])) - lnRe;
    };
    double lo = std::log(1e-12), hi = std::log(1e12);
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double mid = 0.5 * (lo + hi);
        (residual(mid) > 0 ? lo : hi) = mid;
    }
    const double re = std::exp(0.5 * (lo + hi)), nu = single(re);
    const double slope = std::log(single(re * 1.0001) / single(re / 1.0001)) / std::log(1.0001 * 1.0001);
    return {bundle * v[kK] * nu / length, bundle * nu, re, bundle * single(std::min(0.5 * re, 10.0)), bundle * single(1.5 * re),
            slope, bundle};
}

struct Tally {
    int cases = 0, solved = 0, refused = 0, notConverged = 0, failed = 0;
    double maxProperty = 0, maxH = 0, maxRe = 0, seconds = 0;
};

// The runs by what a user chooses and types, a table for each unit list of the window: the
// correlation, the unit, the sign of what was typed in it (every entry of the list's boxes
// positive, or one of them zero or negative) and the properties (from the steam tables or typed);
// the coefficient's list, an output, without a sign. A list counts a run whose entries in its
// boxes were made (a refusal ends the entries).
struct UnitList {
    const char* name;
    platform::ComboBox* (*list)(ZORO_Condensation&);
    std::vector<QString> columns;  // its boxes' columns in the cases (none: the coefficient)
};
const std::vector<UnitList>& UnitLists() {
    static const std::vector<UnitList> lists = {
        {"length", [](ZORO_Condensation& w) { return w.CharLenghtUnitsConverter; }, {"length"}},
        {"pressure", [](ZORO_Condensation& w) { return w.PressureUnitsConverter; }, {"pressure"}},
        {"temperature", [](ZORO_Condensation& w) { return w.TemperatureUnitsConverter; }, {"tsat", "wall"}},
        {"conductivity", [](ZORO_Condensation& w) { return w.ThermalConductivityUnits; }, {"k"}},
        {"specific heat", [](ZORO_Condensation& w) { return w.SpecificHeatUnits; }, {"cp", "cpv"}},
        {"viscosity", [](ZORO_Condensation& w) { return w.ViscosityUnits; }, {"mu"}},
        {"latent heat", [](ZORO_Condensation& w) { return w.LatentHeatUnits; }, {"hfg"}},
        {"density", [](ZORO_Condensation& w) { return w.DensityUnits; }, {"rho", "rhov"}},
        {"coefficient", [](ZORO_Condensation& w) { return w.HUnitsConversion; }, {}},
    };
    return lists;
}
// The column of the case that holds a list's unit.
QString UnitColumn(const UnitList& list) {
    static const std::map<QString, QString> columns = {
        {"length", "length_u"},   {"pressure", "pressure_u"}, {"temperature", "temp_u"}, {"conductivity", "k_u"},
        {"specific heat", "cp_u"}, {"viscosity", "mu_u"},      {"latent heat", "hfg_u"},  {"density", "rho_u"},
        {"coefficient", "h_u"}};
    return columns.at(QLatin1String(list.name));
}

class UnitCoverage {
public:
    // The tables, with the units the window's lists offer.
    explicit UnitCoverage(ZORO_Condensation& w) {
        for (const UnitList& list : UnitLists()) {
            std::vector<std::string> units;
            platform::ComboBox* box = list.list(w);
            for (int i = 0; i < box->count(); ++i) units.push_back(box->itemText(i).toStdString());
            std::vector<kaw::testing::CoverageAxis> axes = {{"correlation", {"tube", "plate", "htube", "small", "large"}},
                                                            {"unit", units}};
            if (!list.columns.empty()) axes.push_back({"sign", {"positive", "zero or negative"}});
            axes.push_back({"properties", {"steam", "typed"}});
            auto table = std::make_unique<kaw::testing::SweepCoverage>(std::string("condensation, ") + list.name + " unit", axes);
            const std::string name = list.name;
            if (name == "pressure")
                table->Impossible([](const kaw::testing::CoverageCell& c) { return c.back() == "typed"; },
                                  "typed properties take a saturation temperature, no pressure");
            else if (name != "length" && name != "temperature" && name != "coefficient")
                table->Impossible([](const kaw::testing::CoverageCell& c) { return c.back() == "steam"; },
                                  "steam's film properties come from the tables");
            tables_.push_back(std::move(table));
        }
    }
    // A run: the columns whose boxes it entered, and whether it reached the coefficient's list.
    void Count(const Row& r, const std::set<QString>& entered, bool calculated) {
        const std::string corr = r.at("corr").toStdString(), fluid = r.at("fluid") == u"steam" ? "steam" : "typed";
        for (std::size_t i = 0; i < UnitLists().size(); ++i) {
            const UnitList& list = UnitLists()[i];
            const std::string unit = r.at(UnitColumn(list)).toStdString();
            if (list.columns.empty()) {
                if (calculated) tables_[i]->Count({corr, unit, fluid});
                continue;
            }
            bool any = false, positive = true;
            for (const QString& column : list.columns) {
                if (!entered.count(column)) continue;
                any = true;
                bool number = false;
                const double v = r.at(column).toDouble(&number);
                positive = positive && number && v > 0;
            }
            if (any) tables_[i]->Count({corr, unit, positive ? "positive" : "zero or negative", fluid});
        }
    }
    int EmptyCells() const {
        int n = 0;
        for (const auto& t : tables_) n += t->EmptyCells() + static_cast<int>(t->Undeclared().size());
        return n;
    }
    std::string EmptyList() const {
        std::string text;
        for (const auto& t : tables_) text += t->EmptyList();
        return text;
    }
    void Print(std::FILE* out) const {
        for (const auto& t : tables_) t->Print(out);
    }

private:
    std::vector<std::unique_ptr<kaw::testing::SweepCoverage>> tables_;
};

class CondensationSweep : public HeatTransferWindows {
protected:
    void TearDown() override {
        SetModalDriver({});
        HeatTransferWindows::TearDown();
    }

    // A fresh window from the menu, as a user opens it.
    ZORO_Condensation* Open() {
        if (QWidget* open = CalculatorWindow(Calculator::Condensation); open && open->isVisible())
            click(static_cast<ZORO_Condensation*>(open)->ReturnButton);
        UnloadCalculator(Calculator::Condensation);
        click(child<QPushButton>(menu, "CondButton"));
        auto* w = static_cast<ZORO_Condensation*>(CalculatorWindow(Calculator::Condensation));
        EXPECT_TRUE(w && w->isVisible());
        if (w) QApplication::setActiveWindow(w);
        return w;
    }

    void Enter(ZORO_Condensation* w, QLineEdit* box, const QString& text) {
        type(box, text);
        leaveTo(w->ShowButton);
    }
    // The columns of the case the last run entered, and whether it reached Calculate.
    std::set<QString> entered;
    bool calculated = false;
    std::unique_ptr<UnitCoverage> coverage;

    // Enters the case; returns its outcome and fills the values of a calculated point.
    kaw::testing::SweepAnswer Run(const Row& r, std::vector<QString>& problems) {
        kaw::testing::SweepAnswer answer;
        answer.values.assign(kValueCount, std::nan(""));
        ZORO_Condensation* w = Open();
        entered.clear();
        calculated = false;
        if (!w) {
            answer.outcome = QStringLiteral("no window").toStdString();
            return answer;
        }
        if (!coverage) coverage = std::make_unique<UnitCoverage>(*w);
        platform::testing::MessageRecorder rec;
        int seen = 0;
        QString outcome;
        // The first message since the last step, worded as an outcome; empty when none was shown.
        const auto after = [&](const QString& step) -> bool {
            for (; seen < rec.count(); ++seen) {
                const platform::MessageRequest& m = rec.messages()[seen];
                if (m.title == u"Valid Correlation Range Exceeded") continue;  // the tube dialog's L/D question
                if (!step.isEmpty() && m.text == EntryText(step, w->CharacteristicLengthLabel->text())) {
                    outcome = QStringLiteral("refused: entry ") + step;
                } else if (m.text.startsWith(kOnePhaseStart)) {
                    outcome = kOnePhase;
                    if (m.title != u"INPUT ERROR") problems.push_back(QStringLiteral("the one-phase refusal is titled ") + m.title);
                } else if (m.text == u"Condensation heat transfer coefficient did not converge after 100 iterations.") {
                    outcome = kNotConverged;
                    continue;
                } else {
                    outcome = QStringLiteral("refused: other: ") + m.title + QStringLiteral(": ") + m.text;
                    for (const auto& [key, text] : kRefusals)
                        if (m.text == QLatin1String(text)) outcome = QLatin1String(key);
                }
                return true;
            }
            return false;
        };
        const bool steam = r.at("fluid") == u"steam";
        const QString corr = r.at("corr");
        // The temperature unit is chosen in "User Input" (the steam tables' mode locks the list).
        choose(w->FluidOptions, QStringLiteral("User Input"));
        choose(w->TemperatureUnitsConverter, r.at("temp_u"));
        if (steam) choose(w->FluidOptions, QStringLiteral("Steam/Water"));
        // Geometry, correlation, and the bundle's tube count when asked.
        QRadioButton* option = corr == u"tube" || corr == u"plate" ? w->CylsAndSphere : corr == u"htube" ? w->HorTubeOption : w->TubeBundleOption;
        // The bundle option lists the small bundle first and asks its count: a large bundle's
        // user cancels that prompt and chooses the large bundle, which asks again.
        if (corr == u"small") rec.queueInput(r.at("tubes"));
        if (corr == u"large") rec.queueInput(QString(), false);
        if (!ChooseOption(option)) problems.push_back(QStringLiteral("the geometry option was not chosen"));
        if (corr == u"large") rec.queueInput(r.at("tubes"));
        if (w->HTCoefficientList->currentText() != kCorrelationTitles.at(corr)) choose(w->HTCoefficientList, kCorrelationTitles.at(corr));
        if (w->HTCoefficientList->currentText() != kCorrelationTitles.at(corr)) problems.push_back(QStringLiteral("the correlation was not chosen"));
        if (!r.at("tubes").isEmpty() && w->TubeCount != r.at("tubes").toInt())
            problems.push_back(QStringLiteral("the tube count is %1").arg(w->TubeCount));
        choose(w->CharLenghtUnitsConverter, r.at("length_u"));
        Enter(w, w->InputCharLength, r.at("length"));
        entered.insert(QStringLiteral("length"));
        if (after(QStringLiteral("length"))) return Finish(answer, outcome);
        if (steam) {
            choose(w->PressureUnitsConverter, r.at("pressure_u"));
            Enter(w, w->InputPressure, r.at("pressure"));
            entered.insert(QStringLiteral("pressure"));
            if (after(QString())) return Finish(answer, outcome);
        } else {
            Enter(w, w->InputTsat, r.at("tsat"));
            entered.insert(QStringLiteral("tsat"));
            if (after(QStringLiteral("saturation temperature"))) return Finish(answer, outcome);
        }
        Enter(w, w->InputFluidTemperature, r.at("superheat"));
        if (after(QStringLiteral("superheat"))) return Finish(answer, outcome);
        Enter(w, w->InputWallTemperature, r.at("wall"));
        entered.insert(QStringLiteral("wall"));
        if (after(QStringLiteral("wall temperature"))) return Finish(answer, outcome);
        if (steam) {
            click(w->CalculatePropertiesButton);
            if (after(QString())) return Finish(answer, outcome);
        } else {
            const std::pair<platform::ComboBox*, const char*> units[] = {
                {w->ThermalConductivityUnits, "k_u"}, {w->ViscosityUnits, "mu_u"}, {w->LatentHeatUnits, "hfg_u"},
                {w->DensityUnits, "rho_u"},           {w->SpecificHeatUnits, "cp_u"}};
            for (const auto& [list, column] : units) choose(list, r.at(QLatin1String(column)));
            const std::pair<QLineEdit*, const char*> boxes[] = {
                {w->InputThermalConductivity, "k"}, {w->InputViscosity, "mu"},           {w->InputHfg, "hfg"},
                {w->InputDensityVapor, "rhov"},     {w->InputDensity, "rho"},            {w->InputSpecificHeatVapor, "cpv"},
                {w->InputSpecificHeat, "cp"}};
            for (const auto& [box, column] : boxes) {
                Enter(w, box, r.at(QLatin1String(column)));
                entered.insert(QLatin1String(column));
                if (after(QLatin1String(column))) return Finish(answer, outcome);
            }
        }
        choose(w->HUnitsConversion, r.at("h_u"));
        if (!w->CalcButton->isEnabled()) {
            problems.push_back(QStringLiteral("Calculate is not enabled"));
            return Finish(answer, QStringLiteral("not calculable"));
        }
        calculated = true;
        bool dialog = false;
        SetModalDriver([&](QDialog& d) {
            auto* tube = qobject_cast<ZORO_TubeAngleInput*>(&d);
            if (!tube) return;
            dialog = true;
            const std::pair<QLineEdit*, const char*> boxes[] = {{tube->AngleText, "angle"}, {tube->ODText, "tube_od"}, {tube->LengthText, "tube_length"}};
            for (const auto& [box, column] : boxes) {
                if (r.at(QLatin1String(column)).isEmpty()) continue;
                type(box, r.at(QLatin1String(column)));
                leaveTo(tube->AngleText == box ? tube->LengthText : tube->AngleText);
            }
            rec.queueAnswer(platform::AnswerYes);  // L/D below 1.8 tan(A): go on with the geometry as entered
            click(child<QPushButton>(tube, "ExitButton"));
        });
        click(w->CalcButton);
        SetModalDriver({});
        if (corr == u"htube" && !dialog) problems.push_back(QStringLiteral("the tube dialog was not shown"));
        if (after(QString()) && outcome != kNotConverged) return Finish(answer, outcome);
        if (outcome.isEmpty()) outcome = kSolved;
        if (w->HTCoeffValue->text().isEmpty()) {
            problems.push_back(QStringLiteral("no coefficient shown"));
            return Finish(answer, outcome);
        }
        // The point: the film properties in working units, the results and what the window shows.
        std::vector<double>& v = answer.values;
        v[kTsat] = w->SaturationTemperature().Number();
        v[kRhoL] = HT.FluidDensityValue.Number();
        v[kRhoV] = w->Value(w->InputDensityVapor);
        v[kK] = w->Value(w->InputThermalConductivity);
        v[kMu] = w->Value(w->InputViscosity);
        v[kHfg] = w->Value(w->InputHfg);
        v[kCpL] = w->Value(w->InputSpecificHeat);
        v[kCpV] = w->Value(w->InputSpecificHeatVapor);
        v[kH] = HT.CoefficientValue.Number();
        v[kNu] = HT.NusseltResult.Number();
        v[kRe] = HT.ReynoldsResult.Number();
        v[kNu1] = HT.GraphNusseltValues.Value(1);
        v[kNu100] = HT.GraphNusseltValues.Value(100);
        const double factor = kCoefficientFactors.at(r.at("h_u"));
        v[kHShown] = v[kH] / factor;
        if (w->HTCoeffValue->text() != Sci(v[kH] / factor)) problems.push_back(QStringLiteral("the coefficient shows ") + w->HTCoeffValue->text());
        if (w->NusseltValue->text() != Sci(v[kNu])) problems.push_back(QStringLiteral("Nu shows ") + w->NusseltValue->text());
        if (w->GroupValue->text() != Sci(v[kRe])) problems.push_back(QStringLiteral("Re shows ") + w->GroupValue->text());
        if (w->ResultsGrid->Text(100, 0) != Sci(1.5 * v[kRe])) problems.push_back(QStringLiteral("the sweep ends at ") + w->ResultsGrid->Text(100, 0));
        return Finish(answer, outcome);
    }

    static kaw::testing::SweepAnswer& Finish(kaw::testing::SweepAnswer& a, const QString& outcome) {
        a.outcome = outcome.toStdString();
        return a;
    }
};

// Whether an answer agrees with the reference; the worst relative deviations of the properties,
// the coefficient and the Reynolds number go to the tally.
void Judge(const Row& r, const kaw::testing::SweepAnswer& a, Tally& t, std::vector<QString>& problems) {
    const QString ref = r.at("ref");
    const QString outcome = QString::fromStdString(a.outcome);
    const bool limit = ref == u"not converged or solved";
    if (outcome == kSolved || outcome == kNotConverged) {
        if (ref != kSolved && !limit) {
            problems.push_back(QStringLiteral("calculated, where the reference says ") + ref);
            return;
        }
        if (outcome == kNotConverged && !limit) problems.push_back(QStringLiteral("the passes did not settle"));
    } else {
        if (outcome != ref) problems.push_back(QStringLiteral("ended \"") + outcome + QStringLiteral("\", where the reference says ") + ref);
        return;
    }
    const std::vector<double>& v = a.values;
    const bool steam = r.at("fluid") == u"steam";
    const SteamBounds b = SteamTolerance(Field(r, "ref_tsat"));
    const std::pair<int, double> properties[] = {
        {kRhoL, steam ? b.rho : kTypedTolerance}, {kRhoV, steam ? b.rho : kTypedTolerance}, {kK, steam ? b.k : kTypedTolerance},
        {kMu, steam ? b.mu : kTypedTolerance},    {kHfg, steam ? b.hfg : kTypedTolerance},  {kCpL, steam ? b.cp : kTypedTolerance},
        {kCpV, steam ? b.cp : kTypedTolerance}};
    const double tsat = Field(r, "ref_tsat");
    if (!(std::fabs(v[kTsat] - tsat) <= (steam ? b.tsat : 1e-9 * std::fabs(tsat) + 1e-9)))
        problems.push_back(QStringLiteral("T_sat %1 against %2").arg(v[kTsat], 0, 'g', 8).arg(tsat, 0, 'g', 8));
    for (const auto& [i, tolerance] : properties) {
        const double want = Field(r, (std::string("ref_") + kValueNames[i]).c_str());
        const double dev = std::fabs(v[i] / want - 1.0);
        t.maxProperty = std::max(t.maxProperty, steam ? dev / tolerance : dev);
        if (!(dev <= tolerance))
            problems.push_back(QStringLiteral("%1 %2 against %3").arg(QLatin1String(kValueNames[i])).arg(v[i], 0, 'g', 8).arg(want, 0, 'g', 8));
    }
    const double h = Field(r, "ref_h"), re = Field(r, "ref_re");
    t.maxH = std::max(t.maxH, std::fabs(v[kH] / h - 1.0));
    t.maxRe = std::max(t.maxRe, std::fabs(v[kRe] / re - 1.0));
    // The coefficient against the cited correlations, from the window's film properties with the
    // geometry and temperatures as typed (steam); typed properties also against the reference's
    // own solution, which the exact root here must meet.
    const Coefficient exact = CitedCoefficient(r.at("corr"), v, Field(r, "ref_length"), v[kTsat] - Field(r, "ref_wall"),
                                               Field(r, "ref_superheat"), r.at("angle").toDouble(), std::max(1, r.at("tubes").toInt()));
    if (!steam && !(std::fabs(exact.h / h - 1.0) <= 1e-6))
        problems.push_back(QStringLiteral("the test's exact root %1 against the reference's %2").arg(exact.h, 0, 'g', 10).arg(h, 0, 'g', 10));
    const Settling settle = exact.Tolerance();
    if (steam) {
        const std::pair<int, double> values[] = {{kH, exact.h}, {kNu, exact.nu}, {kRe, exact.re}, {kNu1, exact.nu1}, {kNu100, exact.nu100}};
        const double tolerances[] = {settle.h / exact.h, settle.h / exact.h, settle.re, settle.re + 1e-5, settle.re + 1e-5};
        for (int i = 0; i < 5; ++i)
            if (!(std::fabs(v[values[i].first] / values[i].second - 1.0) <= tolerances[i]))
                problems.push_back(QStringLiteral("%1 %2 against the cited correlations' %3 with the window's properties")
                                       .arg(QLatin1String(kValueNames[values[i].first]))
                                       .arg(v[values[i].first], 0, 'g', 10)
                                       .arg(values[i].second, 0, 'g', 10));
        return;
    }
    if (!(std::fabs(v[kH] - h) <= settle.h))
        problems.push_back(QStringLiteral("h %1 against %2").arg(v[kH], 0, 'g', 10).arg(h, 0, 'g', 10));
    if (!(std::fabs(v[kNu] / Field(r, "ref_nu") - 1.0) <= settle.h / h))
        problems.push_back(QStringLiteral("Nu %1 against %2").arg(v[kNu], 0, 'g', 10).arg(Field(r, "ref_nu"), 0, 'g', 10));
    if (!(std::fabs(v[kRe] / re - 1.0) <= settle.re))
        problems.push_back(QStringLiteral("Re %1 against %2").arg(v[kRe], 0, 'g', 10).arg(re, 0, 'g', 10));
    for (const auto& [i, column] : {std::pair<int, const char*>{kNu1, "ref_nu1"}, {kNu100, "ref_nu100"}})
        if (!(std::fabs(v[i] / Field(r, column) - 1.0) <= settle.re + 1e-5))
            problems.push_back(QStringLiteral("%1 %2 against %3").arg(QLatin1String(column)).arg(v[i], 0, 'g', 10).arg(Field(r, column), 0, 'g', 10));
}

// What the reference says of a case's answer, with each value's rounding: the properties to 1e-6
// (steam's specific heats, differences of two solved enthalpies 5 F apart, to 2e-4), the
// coefficient, Nusselt and Reynolds numbers to the settling of the passes. A steam case's
// coefficient is judged against the cited correlations with its own film properties.
kaw::testing::SweepReference ReferenceOf(const Row& r, const kaw::testing::SweepAnswer& a) {
    kaw::testing::SweepReference ref;
    const QString outcome = r.at("ref");
    ref.outcome = outcome == u"not converged or solved" ? std::string() : outcome.toStdString();
    ref.values.assign(kValueCount, std::nan(""));
    for (int i = 0; i < kHShown; ++i) ref.values[i] = Field(r, (std::string("ref_") + kValueNames[i]).c_str());
    const double factor = kCoefficientFactors.at(r.at("h_u"));
    const bool steam = r.at("fluid") == u"steam";
    ref.rounding.assign(kValueCount, {1e-6, 1e-9});
    if (steam) ref.rounding[kCpL] = ref.rounding[kCpV] = {2e-4, 1e-9};
    if (std::isfinite(ref.values[kH]) && a.values.size() == kValueCount && std::isfinite(a.values[kH])) {
        const Coefficient exact = CitedCoefficient(r.at("corr"), steam ? a.values : ref.values, Field(r, "ref_length"),
                                                   (steam ? a.values[kTsat] : ref.values[kTsat]) - Field(r, "ref_wall"),
                                                   Field(r, "ref_superheat"), r.at("angle").toDouble(), std::max(1, r.at("tubes").toInt()));
        if (steam) {
            ref.values[kH] = exact.h;
            ref.values[kNu] = exact.nu;
            ref.values[kRe] = exact.re;
            ref.values[kNu1] = exact.nu1;
            ref.values[kNu100] = exact.nu100;
        }
        const Settling t = exact.Tolerance();
        ref.rounding[kH] = {0, t.h};
        ref.rounding[kHShown] = {0, t.h / factor};
        ref.rounding[kNu] = {t.h / exact.h, 1e-9};
        ref.rounding[kRe] = {t.re, 1e-9};
        ref.rounding[kNu1] = ref.rounding[kNu100] = {t.re + 1e-5, 1e-9};
    }
    ref.values[kHShown] = ref.values[kH] / factor;
    return ref;
}

TEST_F(CondensationSweep, EveryCaseEndsAsTheReferenceSays) {
    const std::vector<Row> rows = kaw::testing::ReadSweepTable("heattransfer/tests/condensation_sweep_cases.csv");
    ASSERT_GT(rows.size(), 1000u) << "condensation_sweep_cases.csv not found under KAW_SOURCE_DIR";
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("heattransfer/tests/condensation_sweep_answers.tsv"), {1e-6, 1e-9});
    std::map<QString, Tally> tallies;
    int failures = 0;
    for (const Row* r : kaw::testing::DrawOneOfEachGroup(rows, 68)) {
        Tally& t = tallies[r->at("group")];
        ++t.cases;
        std::vector<QString> problems;
        const auto start = std::chrono::steady_clock::now();
        const kaw::testing::SweepAnswer answer = Run(*r, problems);
        if (coverage) coverage->Count(*r, entered, calculated);
        t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const QString outcome = QString::fromStdString(answer.outcome);
        if (outcome == kSolved) ++t.solved;
        else if (outcome == kNotConverged) ++t.notConverged;
        else ++t.refused;
        Judge(*r, answer, t, problems);
        baseline.Compare(r->at("id").toStdString(), answer, ReferenceOf(*r, answer));
        if (problems.empty()) continue;
        ++t.failed;
        if (++failures <= 20) ADD_FAILURE() << qPrintable(problems.front() + (problems.size() > 1 ? QStringLiteral(" (and %1 more)").arg(problems.size() - 1) : QString())) << "\n  case: " << qPrintable(kaw::testing::DescribeSweepRow(*r));
    }
    std::printf("%-34s %5s %6s %7s %6s %6s %9s %9s %9s %8s\n", "group", "cases", "solved", "refused", "unset", "failed", "max prop",
                "max dh", "max dRe", "ms/case");
    for (const auto& [group, t] : tallies)
        std::printf("%-34s %5d %6d %7d %6d %6d %9.2e %9.2e %9.2e %8.1f\n", qPrintable(group), t.cases, t.solved, t.refused, t.notConverged,
                    t.failed, t.maxProperty, t.maxH, t.maxRe, 1000.0 * t.seconds / t.cases);
    std::printf("refused: a refusal (as the reference says it); unset: the passes did not settle; max prop: the largest property\n"
                "deviation from the reference (steam: as a share of its bound; typed: relative); max dh, dRe: relative to the\n"
                "reference (steam: IAPWS-95's film)\n");
    baseline.Print(stdout);
    ASSERT_TRUE(coverage);
    coverage->Print(stdout);
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(coverage->EmptyCells(), 0) << coverage->EmptyList();
    }
    EXPECT_EQ(baseline.MovedAway(), 0);
    EXPECT_EQ(baseline.WriteIfAsked("The condensation sweep's answers (condensation_sweep_test.cpp): the outcome, then T_sat (F),\n"
                                    "rho_l, rho_v (lbm/ft3), k (Btu/hr ft F), mu (lbm/ft hr), h_fg (Btu/lbm), cp_l, cp_v (Btu/lbm F),\n"
                                    "h (Btu/hr ft2 F), Nu, Re, Nu at the first and last sweep point, h in the chosen unit."),
              "");
}

}  // namespace
}  // namespace kaw::heattransfer::testing
