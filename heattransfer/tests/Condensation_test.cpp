// The film-condensation engine against closed forms evaluated here: Nusselt's laminar solutions
// for the vertical plate (h = 0.943 [rho_l (rho_l - rho_v) g h_fg k³ / (mu L dT)]^(1/4)) and the
// horizontal tube (0.725, on D), Kern's N^(-1/6) and the 1.24 N^(-1/4) bundle factors, and the
// wavy-laminar and turbulent Reynolds-number forms of the vertical surface.
#include "heattransfer/Condensation.h"

#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/Global.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::heattransfer;
using kaw::platform::testing::MessageRecorder;

namespace {

constexpr double kG = 32.174;                      // ft/s²
constexpr double kGHours = kG * 3600.0 * 3600.0;   // ft/hr²
constexpr double kPi = 3.14159265358979;

// The "User Input" set: water near 1 atm, a wall 12 °F below saturation, no superheat.
CondensationInputs UserSet(double length) {
    CondensationInputs in;
    in.conductivity = 0.393;   // Btu/hr·ft·°F
    in.vaporSpecificHeat = 0.48;
    in.viscosity = 0.70;       // lbm/ft·hr
    in.superheat = 0;
    in.saturationTemperature = 212;
    in.wallTemperature = 200;
    in.length = length;        // ft
    in.latentHeat = 970.3;     // Btu/lbm
    in.vaporDensity = 0.0373;  // lbm/ft³
    in.liquidDensity = 59.9;
    return in;
}

// Nusselt's closed forms in English units (h in Btu/hr·ft²·°F).
double NusseltVerticalPlate(const CondensationInputs& in, double latentHeat) {
    const double k = *in.conductivity, rl = *in.liquidDensity, rv = *in.vaporDensity;
    const double dT = *in.saturationTemperature - *in.wallTemperature;
    return 0.943 * std::pow(rl * (rl - rv) * kGHours * latentHeat * k * k * k / (*in.viscosity * *in.length * dT), 0.25);
}
double NusseltHorizontalTube(const CondensationInputs& in, double angleDegrees) {
    const double k = *in.conductivity, rl = *in.liquidDensity, rv = *in.vaporDensity;
    const double dT = *in.saturationTemperature - *in.wallTemperature;
    const double g = kGHours * std::cos(angleDegrees * kPi / 180);
    return 0.725 * std::pow(rl * (rl - rv) * g * *in.latentHeat * k * k * k / (*in.viscosity * *in.length * dT), 0.25);
}
// Film Reynolds number 4 Gamma / mu of a coefficient h; perimeter 1 (plate) or pi (tube).
double FilmReynolds(const CondensationInputs& in, double h, double perimeterFactor) {
    const double dT = *in.saturationTemperature - *in.wallTemperature;
    return 4 * h * dT * perimeterFactor * *in.length / (*in.latentHeat * *in.viscosity);
}
// [rho_l (rho_l - rho_v) g / nu-free form]^(1/3) of the Reynolds-number forms, 1/ft.
double FilmGroup(const CondensationInputs& in) {
    const double rl = *in.liquidDensity, rv = *in.vaporDensity, mu = *in.viscosity / 3600;
    return std::cbrt(rl * (rl - rv) * kG / (mu * mu));
}
double Coefficient(const CondensationInputs& in, const CondensationPoint& p) { return *in.conductivity * p.nusselt / *in.length; }

}  // namespace

// The user's point (Re found by the iteration) against the closed forms, within 0.3 %, and the
// issue-listed values of those closed forms.
TEST(Condensation, UserPointMatchesNusseltsClosedForms) {
    struct Case {
        const char* what;
        int correlation;
        double length;
        double angle;
        int tubes;
        double superheat;
        double listed;  // h of the closed form, Btu/hr·ft²·°F
    };
    const Case cases[] = {
        {"vertical plate L 0.1 ft", kVerticalSurface, 0.1, 0, 0, 0, 3016.8},
        {"vertical plate L 0.02 ft", kVerticalSurface, 0.02, 0, 0, 0, 4511.2},
        {"horizontal tube D 1 in", kHorizontalTube, 1.0 / 12, 0, 0, 0, 2428.1},
        {"inclined tube D 1 in at 60 deg", kHorizontalTube, 1.0 / 12, 60, 0, 0, 2041.7},
        {"small bundle N 4", kSmallTubeBundle, 1.0 / 12, 0, 4, 0, 1927.1},
        {"large bundle N 16", kLargeTubeBundle, 1.0 / 12, 0, 16, 0, 1505.4},
        {"vertical plate, superheat 50 F, cp_v 0.48", kVerticalSurface, 0.1, 0, 0, 50, 3035.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CondensationInputs in = UserSet(c.length);
        in.tubeCount = c.tubes;
        in.superheat = c.superheat;
        const CondensationPoint p = SolveCondensation(c.correlation, in, c.angle, 4.0, 0, true);
        ASSERT_TRUE(p.message.isEmpty());
        double reference = 0;
        switch (c.correlation) {
            case kVerticalSurface: reference = NusseltVerticalPlate(in, *in.latentHeat + 0.48 * c.superheat); break;
            case kHorizontalTube: reference = NusseltHorizontalTube(in, c.angle); break;
            case kSmallTubeBundle: reference = NusseltHorizontalTube(in, 0) * std::pow(c.tubes, -1.0 / 6); break;
            case kLargeTubeBundle: reference = 1.24 * NusseltHorizontalTube(in, 0) * std::pow(c.tubes, -0.25); break;
        }
        const double h = Coefficient(in, p);
        EXPECT_NEAR(h, reference, 0.003 * reference);
        EXPECT_NEAR(h, c.listed, 0.003 * c.listed);
        EXPECT_LE(p.passes, 100);
    }
    // The film Reynolds numbers of the plate and the tube (the bundles iterate on the single tube).
    const CondensationInputs plate = UserSet(0.1), tube = UserSet(1.0 / 12);
    const CondensationPoint pp = SolveCondensation(kVerticalSurface, plate, 0, 4.0, 0, true);
    const CondensationPoint pt = SolveCondensation(kHorizontalTube, tube, 0, 4.0, 0, true);
    EXPECT_NEAR(pp.reynolds, FilmReynolds(plate, NusseltVerticalPlate(plate, 970.3), 1), 0.003 * 21.3);
    EXPECT_NEAR(pp.reynolds, 21.3, 0.003 * 21.3);
    EXPECT_NEAR(pt.reynolds, FilmReynolds(tube, NusseltHorizontalTube(tube, 0), kPi), 0.003 * 44.8);
    EXPECT_NEAR(pt.reynolds, 44.8, 0.003 * 44.8);
}

// Given film Reynolds numbers: the vertical surface's three regimes switch at 30 and 1600; the
// tube forms hold for every Re; a given Re comes back unchanged.
TEST(Condensation, GivenReynoldsNumbersUseTheirRegime) {
    const CondensationInputs plate = UserSet(0.1);
    const double cl = FilmGroup(plate) * 0.1;
    const double pr = 1.75;
    const auto waveFree = [&](double re) { return 1.47 * cl / std::cbrt(re); };
    const auto wavy = [&](double re) { return cl * re / (1.08 * std::pow(re, 1.22) - 5.2); };
    const auto turbulent = [&](double re) { return cl * re / (8750 + 58 / std::sqrt(pr) * (std::pow(re, 0.75) - 253)); };
    struct Case {
        double re;
        double expected;
    };
    const Case cases[] = {{10, waveFree(10)},       {29.999, waveFree(29.999)}, {30, wavy(30)},       {500, wavy(500)},
                          {1599.9, wavy(1599.9)},   {1600, turbulent(1600)},    {5000, turbulent(5000)}};
    for (const Case& c : cases) {
        const CondensationPoint p = SolveCondensation(kVerticalSurface, plate, 0, pr, c.re, true);
        EXPECT_NEAR(p.nusselt, c.expected, 1e-9 * c.expected) << "Re " << c.re;
        EXPECT_EQ(p.reynolds, c.re);
        EXPECT_EQ(p.passes, 0);
        EXPECT_TRUE(p.message.isEmpty()) << "no range warning for the vertical surface";
    }

    // Single tube Nu_o = 1.51 C D Re^(-1/3); with N = 1 the bundles give Nu_o and 1.24 Nu_o; at
    // 60 degrees the tube sees half the gravity, C times 0.5^(1/3).
    CondensationInputs tube = UserSet(1.0 / 12);
    tube.tubeCount = 1;
    const double nuO = 1.51 * FilmGroup(tube) / 12 / std::cbrt(200.0);
    EXPECT_NEAR(SolveCondensation(kHorizontalTube, tube, 0, pr, 200, true).nusselt, nuO, 1e-9 * nuO);
    EXPECT_NEAR(SolveCondensation(kSmallTubeBundle, tube, 30, pr, 200, true).nusselt, nuO, 1e-9 * nuO);
    EXPECT_NEAR(SolveCondensation(kLargeTubeBundle, tube, 30, pr, 200, true).nusselt, 1.24 * nuO, 1e-9 * nuO);
    EXPECT_NEAR(SolveCondensation(kHorizontalTube, tube, 60, pr, 200, true).nusselt, nuO * std::cbrt(0.5), 1e-6 * nuO);
}

// The laminar-film range of the tube forms: Re / cos A above 3200 warns, only when asked.
TEST(Condensation, RangeWarningOnlyWithWarningsAsked) {
    CondensationInputs tube = UserSet(1.0 / 12);
    tube.tubeCount = 4;
    const QString text = "Reynolds No. = 5.000E+03 exceeds 3,200 for the laminar film correlation.  The calculated Re will "
                         "be used to compute Nu and the heat transfer coefficient.";
    MessageRecorder recorder;
    for (int correlation : {kHorizontalTube, kSmallTubeBundle}) {
        recorder.clear();
        CondensationStatus status = CondensationStatus::ShowWarnings;
        double nu = 0, re = 5000;
        float angle = 0;
        ComputeCondensationNusselt(status, correlation, nu, 3.0, re, tube, angle);
        EXPECT_EQ(status, CondensationStatus::ShowWarnings);
        EXPECT_EQ(re, 5000);
        EXPECT_GT(nu, 0);
        ASSERT_EQ(recorder.count(), 1) << correlation;
        EXPECT_EQ(recorder.last().text, text);
        EXPECT_EQ(recorder.last().title, "Valid Correlation Range Exceeded");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);

        recorder.clear();
        status = CondensationStatus::Silent;
        ComputeCondensationNusselt(status, correlation, nu, 3.0, re, tube, angle);
        EXPECT_EQ(status, CondensationStatus::Silent);
        EXPECT_EQ(recorder.count(), 0);
    }
    // Re 2000 on a tube inclined at 60 degrees: the ratio 2000 / cos 60 = 4000 exceeds the limit.
    EXPECT_TRUE(SolveCondensation(kHorizontalTube, tube, 0, 3.0, 2000, true).message.isEmpty());
    EXPECT_EQ(SolveCondensation(kHorizontalTube, tube, 60, 3.0, 2000, true).message.kind, EngineMessage::Kind::Warning);
    // The iteration composes no range warning, nor does a silent call.
    EXPECT_TRUE(SolveCondensation(kHorizontalTube, tube, 0, 3.0, 5000, false).message.isEmpty());
}

// Bundles compute with a horizontal tube and leave the shared angle at 0; the single tube keeps it.
TEST(Condensation, BundlesResetTheTubeAngle) {
    CondensationInputs tube = UserSet(1.0 / 12);
    tube.tubeCount = 12;
    CondensationStatus status = CondensationStatus::Silent;
    double nu = 0, re = 0;
    float angle = 45;
    ComputeCondensationNusselt(status, kLargeTubeBundle, nu, 3.0, re, tube, angle);
    EXPECT_EQ(angle, 0.0f);
    const double horizontal = 1.24 * NusseltHorizontalTube(tube, 0) * std::pow(12, -0.25);
    EXPECT_NEAR(*tube.conductivity * nu / *tube.length, horizontal, 0.003 * horizontal);
    angle = 45;
    re = 0;
    ComputeCondensationNusselt(status, kHorizontalTube, nu, 3.0, re, tube, angle);
    EXPECT_EQ(angle, 45.0f);
}

// A tall plate of a very viscous liquid (Pr 1e4) whose turbulent film map has a slope near 1: the
// iteration does not settle in 100 passes. The notice shows once; the result is the last pass's
// pair (its Nusselt number is the turbulent form's at its Reynolds number).
TEST(Condensation, NonConvergenceKeepsTheLastPass) {
    CondensationInputs in = UserSet(1.0);
    const double pr = 1e4;
    const double k = *in.conductivity, dT = 12;
    // Gain of the linear part of the map: Re' = [4 k dT / (h_fg mu)] C L Re / 8750; 1.01 puts the
    // fixed point where the map's slope is about 0.98.
    const double perLength = 4 * k * dT / (*in.latentHeat * *in.viscosity) * FilmGroup(in);
    in.length = 1.01 * 8750 / perLength;
    MessageRecorder recorder;
    CondensationStatus status = CondensationStatus::ShowWarnings;
    double nu = 0, re = 0;
    float angle = 0;
    ComputeCondensationNusselt(status, kVerticalSurface, nu, pr, re, in, angle);
    EXPECT_EQ(status, CondensationStatus::ShowWarnings);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, "Condensation heat transfer coefficient did not converge after 100 iterations.");
    EXPECT_EQ(recorder.last().title, "Convergence Error");
    EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Information);
    const double cl = FilmGroup(in) * *in.length;
    EXPECT_GT(re, 1600);
    EXPECT_NEAR(nu, cl * re / (8750 + 58 / std::sqrt(pr) * (std::pow(re, 0.75) - 253)), 1e-9 * nu);
    EXPECT_EQ(SolveCondensation(kVerticalSurface, in, 0, pr, 0, false).passes, 100);
}

// A bundle whose iteration does not settle (a coefficient so large that successive passes cycle
// between neighbouring doubles) still carries the bundle factor: its last single-tube pass times
// N^(-1/6).
TEST(Condensation, NonConvergedBundleKeepsItsFactor) {
    CondensationInputs tube = UserSet(1.0 / 12);
    tube.tubeCount = 4;
    int found = 0;
    for (int e = 14; e <= 24; ++e) {
        for (double m : {1.0, 2.0, 3.0, 5.0, 7.0}) {
            tube.conductivity = m * std::pow(10.0, e);
            const CondensationPoint p = SolveCondensation(kSmallTubeBundle, tube, 0, 3.0, 0, true);
            if (p.message.kind != EngineMessage::Kind::Notice) continue;
            ++found;
            const double nuO = 1.51 * FilmGroup(tube) / 12 / std::cbrt(p.reynolds);
            EXPECT_NEAR(p.nusselt, nuO * std::pow(4.0, -1.0 / 6), 1e-9 * p.nusselt) << *tube.conductivity;
        }
    }
    EXPECT_GT(found, 0);
}

// A failed calculation: status Error, the fatal message once, its text left in MessageText; below
// a 32 °F wall the long text names the wall temperature.
TEST(Condensation, FailuresReportTheFatalError) {
    const QString shortText =
        "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs.  If error persists, "
        "please document current input configuration and advise QVX.";
    const QString longText =
        "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs and assigned units "
        "(especially temperature and pressure).  In the current input, a user input wall temperature of 20F is present.  "
        "Please examine and correct if required.  If error persists, please document current input configuration and "
        "advise QVX.";
    struct Case {
        const char* what;
        CondensationInputs in;
        int correlation;
        double reynolds;
        QString text;
    };
    CondensationInputs denseVapor = UserSet(0.1);  // rho_v > rho_l: a cube root of a negative number
    denseVapor.vaporDensity = 70;
    CondensationInputs coldWall = denseVapor;
    coldWall.wallTemperature = 20;
    coldWall.saturationTemperature = 40;
    CondensationInputs coolWall = coldWall;
    coolWall.wallTemperature = 40;
    coolWall.saturationTemperature = 52;
    CondensationInputs missing = UserSet(0.1);
    missing.conductivity.reset();
    CondensationInputs noTubes = UserSet(1.0 / 12);  // N = 0: division by zero
    CondensationInputs noFilm = UserSet(0.1);        // T_sat = T_w: Re = 0 in the wave-free form
    noFilm.saturationTemperature = 200;
    const Case cases[] = {
        {"rho_v above rho_l", denseVapor, kVerticalSurface, 0, shortText},
        {"wall at 20 F", coldWall, kVerticalSurface, 0, longText},
        {"wall at 40 F", coolWall, kVerticalSurface, 0, shortText},
        {"conductivity not entered", missing, kVerticalSurface, 0, shortText},
        {"bundle without tubes", noTubes, kSmallTubeBundle, 0, shortText},
        {"no temperature difference", noFilm, kVerticalSurface, 0, shortText},
        {"given Re of 0 is iterated; a negative given Re fails", UserSet(0.1), kVerticalSurface, -5, shortText},
        {"correlation 5", UserSet(0.1), 5, 0, shortText},
    };
    MessageRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        CondensationStatus status = CondensationStatus::Silent;
        double nu = -1, re = c.reynolds;
        float angle = 0;
        ComputeCondensationNusselt(status, c.correlation, nu, 3.0, re, c.in, angle);
        EXPECT_EQ(status, CondensationStatus::Error);
        ASSERT_EQ(recorder.count(), 1);
        EXPECT_EQ(recorder.last().text, c.text);
        EXPECT_EQ(recorder.last().title, "Fatal Error Detected");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Information);
        EXPECT_EQ(kaw::shell::GLOBAL.MessageText, c.text);
        EXPECT_EQ(nu, -1) << "no result on failure";
    }
}

TEST(Condensation, CorrelationTitlesGiveTheirNumbers) {
    EXPECT_EQ(CondensationCorrelationNumber("Tube-Side Condensing, Wall Temp Constant"), 1);
    EXPECT_EQ(CondensationCorrelationNumber("Vertical Plate Condensing, Wall Temp Constant"), 1);
    EXPECT_EQ(CondensationCorrelationNumber("Horizontal/Inclined Tube, Wall Temp Constant"), 2);
    EXPECT_EQ(CondensationCorrelationNumber("Small Tube Bundle, Wall Temp Constant"), 3);
    EXPECT_EQ(CondensationCorrelationNumber("Large Tube Bundle, Wall Temp Constant"), 4);
    EXPECT_EQ(CondensationCorrelationNumber("Large Tube Bundle"), 0);
}
