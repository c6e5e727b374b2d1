// The built-in fluid property tables: the look-up's edge cases, its message, and the tables
// against independent references (the ideal gas, 1/T for the gases' expansion coefficient, the
// IAPWS dry-air formulation, the aniline table's own density column).
#include "heattransfer/PropertyTables.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kaw::heattransfer;
using kaw::platform::testing::MessageRecorder;

namespace {

constexpr double kUnchanged = 12345.0;  // what the caller's outputs held before an out-of-range call

QString RangeText(const QString& temperature, const QString& word, const QString& range) {
    return "The user input temperature of " + temperature + " deg F is outside the " + word + " property table range of " +
           range + ".  Properties cannot be evaluated.  Suggest user input of properties.";
}

// Published rows of the tables (°F, lbm/ft³, Btu/lbm·°F, lbm/ft·s, Btu/hr·ft·°F, 1/°R).
struct Row {
    double t, density, cp, mu, k, beta;
};
FluidProperties Mean(const Row& a, const Row& b, double f) {
    const auto at = [f](double lo, double hi) { return (hi - lo) * f + lo; };
    return {at(a.density, b.density), at(a.cp, b.cp), at(a.mu, b.mu) * 3600.0, at(a.k, b.k), at(a.beta, b.beta)};
}
constexpr Row kAir0{0, 0.086, 0.239, 1.11e-5, 0.0133, 0.00218};
constexpr Row kAir32{32, 0.081, 0.24, 1.17e-5, 0.014, 0.00203};
constexpr Row kAir200{200, 0.06, 0.241, 1.44e-5, 0.0174, 0.00152};
constexpr Row kAir300{300, 0.052, 0.243, 1.61e-5, 0.0193, 0.00132};
constexpr Row kAir500{500, 0.0412, 0.247, 1.89e-5, 0.0231, 0.00104};
constexpr Row kAir600{600, 0.0373, 0.25, 2e-5, 0.025, 0.000943};
constexpr Row kAir1000{1000, 0.0271, 0.262, 2.47e-5, 0.0319, 0.000685};
constexpr Row kAir1500{1500, 0.0202, 0.276, 3e-5, 0.04, 0.00051};
constexpr Row kAir2500{2500, 0.0133, 0.292, 3.69e-5, 0.051, 0.000338};
constexpr Row kAir3000{3000, 0.0114, 0.297, 3.86e-5, 0.054, 0.000289};
constexpr Row kMercury50{50, 847, 0.033, 0.00107, 4.7, 0.0001};
constexpr Row kMercury200{200, 834, 0.033, 0.00084, 6, 0.0001};

void ExpectProperties(const FluidProperties& expected, const FluidProperties& actual, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(actual.density, expected.density);
    EXPECT_DOUBLE_EQ(actual.specificHeat, expected.specificHeat);
    EXPECT_DOUBLE_EQ(actual.viscosity, expected.viscosity);
    EXPECT_DOUBLE_EQ(actual.conductivity, expected.conductivity);
    EXPECT_DOUBLE_EQ(actual.expansion, expected.expansion);
}

}  // namespace

// In range: the rows that bracket the temperature, the fraction in single precision.
TEST(PropertyTables, InterpolatesBetweenTheBracketingRows) {
    struct Case {
        const char* what;
        TableFluid fluid;
        double t;
        FluidProperties expected;
    };
    const Case cases[] = {
        {"air 250 F: the mean of the 200 and 300 F rows", TableFluid::Air, 250, Mean(kAir200, kAir300, 0.5)},
        {"air 500 F, an inner row: that row", TableFluid::Air, 500, Mean(kAir500, kAir600, 0.0)},
        {"air 0.5 F: rows 0 and 32", TableFluid::Air, 0.5, Mean(kAir0, kAir32, static_cast<float>(0.5 / 32))},
        {"air 1100 F: f = 0.2 rounded to single", TableFluid::Air, 1100, Mean(kAir1000, kAir1500, static_cast<float>(0.2))},
        {"air 2999.9 F: the last two rows", TableFluid::Air, 2999.9, Mean(kAir2500, kAir3000, static_cast<float>(499.9 / 500))},
        {"mercury 50.5 F: the first two rows", TableFluid::Mercury, 50.5, Mean(kMercury50, kMercury200, static_cast<float>(0.5 / 150))},
    };
    for (const Case& c : cases) {
        const std::optional<FluidProperties> p = LookUpProperties(c.fluid, c.t);
        ASSERT_TRUE(p.has_value()) << c.what;
        ExpectProperties(c.expected, *p, c.what);
    }
    EXPECT_DOUBLE_EQ(LookUpProperties(TableFluid::Air, 500)->viscosity, 3600 * 1.89e-5);
    // The single-precision fraction shows in the last digits against the exact one.
    EXPECT_NE(LookUpProperties(TableFluid::Air, 1100)->density, (0.0202 - 0.0271) * 0.2 + 0.0271);
}

// At or beyond a range end: the message (exclamation icon, OK, its title), density -999 and the
// other four outputs as the caller held them.
TEST(PropertyTables, RefusesTemperaturesAtAndBeyondTheRangeEnds) {
    struct Case {
        TableFluid fluid;
        double t;
        QString message;
    };
    const Case cases[] = {
        {TableFluid::Air, 0, RangeText(" 0", "air", "0 < T(F) < 3000")},
        {TableFluid::Air, 3000, RangeText(" 3000", "air", "0 < T(F) < 3000")},
        {TableFluid::Air, 3500, RangeText(" 3500", "air", "0 < T(F) < 3000")},
        {TableFluid::Mercury, 50, RangeText(" 50", "mercury", "50 < T(F) < 600")},
        {TableFluid::Helium, 800, RangeText(" 800", "helium", "0 < T(F) < 800")},
        {TableFluid::Helium, 1000, RangeText(" 1000", "helium", "0 < T(F) < 800")},
        {TableFluid::Nitrogen, -40, RangeText("-40", "nitrogen", "0 < T(F) < 1500")},
        {TableFluid::CarbonDioxide, -0.25, RangeText("-0.25", "carbon dioxide", "0 < T(F) < 3000")},
        {TableFluid::LightOil, 300.5, RangeText(" 300.5", "light oil", "60 < T(F) < 300")},
        {TableFluid::Sodium, 1e-7 + 100, RangeText(" 100.0000001", "sodium", "200 < T(F) < 1300")},
    };
    MessageRecorder recorder;
    for (const Case& c : cases) {
        recorder.clear();
        EXPECT_FALSE(LookUpProperties(c.fluid, c.t).has_value()) << c.t;
        double rho = kUnchanged, cp = kUnchanged, mu = kUnchanged, k = kUnchanged, beta = kUnchanged;
        TableFluidProperties(c.fluid, c.t, rho, cp, mu, k, beta);
        ASSERT_EQ(recorder.count(), 1) << c.t;
        EXPECT_EQ(recorder.last().text, c.message);
        EXPECT_EQ(recorder.last().title, "Input Temperature Outside Property Range");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(recorder.last().buttons, kaw::platform::Buttons::Ok);
        EXPECT_EQ(rho, -999);
        EXPECT_EQ(cp, kUnchanged);
        EXPECT_EQ(mu, kUnchanged);
        EXPECT_EQ(k, kUnchanged);
        EXPECT_EQ(beta, kUnchanged);
    }
    // The whole text, two blanks before a positive temperature, the minus sign after one blank.
    EXPECT_EQ(PropertyRangeMessage(TableFluid::Air, 3500),
              "The user input temperature of  3500 deg F is outside the air property table range of 0 < T(F) < 3000.  "
              "Properties cannot be evaluated.  Suggest user input of properties.");
    EXPECT_TRUE(PropertyRangeMessage(TableFluid::Nitrogen, -40).startsWith("The user input temperature of -40 deg F is outside the nitrogen"));
    // The fluid's own routine does the same work; in range it writes all five and shows nothing.
    recorder.clear();
    double rho = 0, cp = 0, mu = 0, k = 0, beta = 0;
    AirProperties(250, rho, cp, mu, k, beta);
    EXPECT_EQ(recorder.count(), 0);
    ExpectProperties(Mean(kAir200, kAir300, 0.5), {rho, cp, mu, k, beta}, "AirProperties 250 F");
    HeliumProperties(800, rho, cp, mu, k, beta);
    EXPECT_EQ(rho, -999);
    EXPECT_EQ(recorder.count(), 1);
}

TEST(PropertyTables, FluidListEntriesSelectTheirTables) {
    EXPECT_EQ(TableFluidFromOption("Light Oil"), TableFluid::LightOil);
    EXPECT_EQ(TableFluidFromOption("Carbon Monoxide"), TableFluid::CarbonMonoxide);
    EXPECT_FALSE(TableFluidFromOption("Water").has_value());
    EXPECT_FALSE(TableFluidFromOption("air").has_value());  // exact text
    EXPECT_EQ(TableInfo(TableFluid::Hydrogen).phase, "Gas");
    EXPECT_EQ(TableInfo(TableFluid::Sodium).phase, "Liquid");
}

namespace {

// The tabulated temperatures of a table, found by walking the look-up (a row's own temperature
// returns that row; the range ends are probed a micro-degree inside).
struct GasCase {
    TableFluid fluid;
    double molarMass;  // g/mol (lbm/lbmol)
    double tolerance;  // relative
    std::vector<double> temperatures;
};

}  // namespace

// Ideal gas at 14.696 psia: rho = P M / (R T), R = 10.7316 psia·ft³/(lbmol·°R); the gases'
// expansion coefficient is that of the ideal gas, 1/(T + 459.67).
TEST(PropertyTables, GasesAgreeWithTheIdealGasAtOneAtmosphere) {
    constexpr double kR = 10.731577;  // psia·ft³/(lbmol·°R), CODATA 2018 gas constant in US units
    const std::vector<double> airRows{0, 32, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000};
    const std::vector<double> sparse{0, 100, 200, 400, 600, 800, 1000, 1500};
    const GasCase cases[] = {
        {TableFluid::Air, 28.9647, 0.01, airRows},
        {TableFluid::Oxygen, 31.9988, 0.01, sparse},
        {TableFluid::Nitrogen, 28.0134, 0.01, sparse},
        {TableFluid::CarbonDioxide, 44.0095, 0.01, {0, 100, 200, 500, 1000, 1500, 2000, 3000}},
        {TableFluid::CarbonMonoxide, 28.0101, 0.01, {0, 200, 400, 600, 800, 1000, 1500}},
        {TableFluid::Helium, 4.002602, 0.01, {0, 200, 400, 600, 800}},
        {TableFluid::Hydrogen, 2.01588, 0.03, {0, 100, 200, 500, 1000, 1500, 2000, 3000}},  // printed to two digits
    };
    for (const GasCase& c : cases) {
        const TableFluidInfo& info = TableInfo(c.fluid);
        for (double t : c.temperatures) {
            const double probe = t == info.lowestF ? t + 1e-6 : t == info.highestF ? t - 1e-6 : t;
            const std::optional<FluidProperties> p = LookUpProperties(c.fluid, probe);
            ASSERT_TRUE(p.has_value()) << info.word.data() << " " << t;
            const double idealDensity = 14.696 * c.molarMass / (kR * (t + 459.67));
            EXPECT_NEAR(p->density, idealDensity, c.tolerance * idealDensity) << info.word.data() << " " << t << " F";
            const double idealExpansion = 1.0 / (t + 459.67);
            EXPECT_NEAR(p->expansion, idealExpansion, 0.005 * idealExpansion) << info.word.data() << " " << t << " F";
        }
    }
}

// Dry air at 1 atm from python3-iapws (iapws.humidAir.Air: Lemmon et al. 2000, transport
// properties of Lemmon & Jacobsen 2004), converted to lbm/ft³, Btu/lbm·°F, lbm/ft·s and
// Btu/hr·ft·°F. Tolerances: 1 % density and specific heat, 3 % viscosity, 5 % conductivity (the
// table's conductivity lies up to 4.8 % low at 500 °F).
TEST(PropertyTables, AirAgreesWithTheIapwsDryAirFormulation) {
    struct Case {
        double t, density, cp, mu, k;
    };
    constexpr Case cases[] = {
        {100, 0.0709, 0.2405, 1.281e-5, 0.01571},
        {500, 0.0413, 0.2476, 1.905e-5, 0.02427},
        {1000, 0.0272, 0.2630, 2.534e-5, 0.03342},
    };
    for (const Case& c : cases) {
        const FluidProperties p = *LookUpProperties(TableFluid::Air, c.t);
        EXPECT_NEAR(p.density, c.density, 0.01 * c.density) << c.t;
        EXPECT_NEAR(p.specificHeat, c.cp, 0.01 * c.cp) << c.t;
        EXPECT_NEAR(p.viscosity, 3600 * c.mu, 0.03 * 3600 * c.mu) << c.t;
        EXPECT_NEAR(p.conductivity, c.k, 0.05 * c.k) << c.t;
    }
}

// Aniline's expansion coefficient against its own density column: -(1/rho) d(rho)/dT over each
// interval lies between 3.9e-4 and 4.9e-4 1/°R; the tabulated 0.49 and 0.492 were a thousand
// times too large.
TEST(PropertyTables, AnilineExpansionMatchesItsDensityColumn) {
    const double t[] = {60, 100, 150, 200, 300};
    for (size_t i = 0; i + 1 < std::size(t); ++i) {
        const double lo = t[i] + 1e-6, hi = t[i + 1] - 1e-6, mid = (t[i] + t[i + 1]) / 2;
        const FluidProperties a = *LookUpProperties(TableFluid::Aniline, lo);
        const FluidProperties b = *LookUpProperties(TableFluid::Aniline, hi);
        const FluidProperties m = *LookUpProperties(TableFluid::Aniline, mid);
        const double fromDensity = -(b.density - a.density) / (hi - lo) / m.density;
        EXPECT_GT(m.expansion, 0.75 * fromDensity) << mid;
        EXPECT_LT(m.expansion, 1.3 * fromDensity) << mid;
    }
    EXPECT_DOUBLE_EQ(LookUpProperties(TableFluid::Aniline, 100)->expansion, 0.00049);
    EXPECT_DOUBLE_EQ(LookUpProperties(TableFluid::Aniline, 200)->expansion, 0.000492);
}
