// The free-convection correlations, one function per correlation over the shared forms; their
// equations and sources are listed in FreeConvection.h.
#include "heattransfer/FreeConvection.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace kaw::heattransfer {
namespace {

constexpr double kPi = 3.141593;
constexpr double kLaminarLimit = 1e9;  // Ra (Nos. 6, 7: Ra (pi/2)^3) up to which the laminar form applies

// a/b as the single-precision constant the forms are written with.
constexpr double Fraction(float a, float b) { return static_cast<double>(a / b); }
constexpr double k1_3 = Fraction(1, 3);
constexpr double k1_9 = Fraction(1, 9);
constexpr double k2_3 = Fraction(2, 3);
constexpr double k4_3 = Fraction(4, 3);
constexpr double k4_9 = Fraction(4, 9);
constexpr double k4_11 = Fraction(4, 11);
constexpr double k9_8 = Fraction(9, 8);
constexpr double k9_16 = Fraction(9, 16);
constexpr double k11_20 = Fraction(11, 20);
constexpr double k16_9 = Fraction(16, 9);
constexpr double k16_27 = Fraction(16, 27);
constexpr double k20_33 = Fraction(20, 33);

double Pow(double base, double exponent) { return CheckedPow(base, exponent); }
double Divide(double numerator, double denominator) { return CheckedDivide(numerator, denominator); }

// [1 + (a/Pr)^(9/16)]^e, the Prandtl-number function of the Churchill-Chu forms.
double PrandtlFunction(double a, double pr, double e) { return Pow(1.0 + Pow(Divide(a, pr), k9_16), e); }

// --- Vertical and inclined plates and cylinders (Churchill & Chu) ------------------------------
struct PlateForm {
    double additive;  // laminar additive term
    double a;         // Prandtl constant of the laminar form
};
constexpr PlateForm kIsothermalPlate{0.68, 0.492};
constexpr PlateForm kUniformFluxPlate{0.0, 0.437};
constexpr double kPlateLaminar = 0.67;
constexpr double kPlateTurbulent = 0.15;
constexpr double kPlateTurbulentPrandtl = 0.492;

// cosA: 1 for the vertical plate; the laminar/turbulent switch compares Ra itself.
double PlateNusselt(const PlateForm& form, double pr, double ra, double cosA) {
    const double raCos = ra * cosA;
    if (ra <= kLaminarLimit) return form.additive + kPlateLaminar * Pow(raCos, 0.25) * PrandtlFunction(form.a, pr, -k4_9);
    return kPlateTurbulent * Pow(raCos, k1_3) * PrandtlFunction(kPlateTurbulentPrandtl, pr, -k16_27);
}

double CosDegrees(float angle) { return std::cos(static_cast<double>(angle) * kPi / 180.0); }

double VerticalPlateIsothermal(double pr, double ra) { return PlateNusselt(kIsothermalPlate, pr, ra, 1.0); }       // No. 1
double VerticalPlateUniformFlux(double pr, double ra) { return PlateNusselt(kUniformFluxPlate, pr, ra, 1.0); }     // No. 2
double InclinedPlateIsothermal(double pr, double ra, float angle) {                                                 // No. 13
    return PlateNusselt(kIsothermalPlate, pr, ra, CosDegrees(angle));
}
double InclinedPlateUniformFlux(double pr, double ra, float angle) {                                                // No. 14
    return PlateNusselt(kUniformFluxPlate, pr, ra, CosDegrees(angle));
}

// --- Horizontal plates (VDI Heat Atlas) --------------------------------------------------------
double HotPlateFacingUp(double pr, double ra) {  // No. 4
    const double f = 1.0 + Pow(Divide(0.322, pr), k11_20);
    const double laminar = Divide(0.766 * Pow(ra, 0.2), Pow(f, k4_11));
    const double turbulent = Divide(0.15 * Pow(ra, k1_3), Pow(f, k20_33));
    return turbulent > laminar ? turbulent : laminar;
}

double HotPlateFacingDown(double pr, double ra) {  // No. 5
    return 0.6 * Pow(ra * PrandtlFunction(0.492, pr, -k16_9), 0.2);
}

// --- Horizontal cylinder and sphere on the length (pi/2) D -------------------------------------
constexpr double kHalfCircumference = kPi / 2.0;
constexpr double kCylinderTerm = 1.13097348;  // 0.36 pi
constexpr double kSphereTerm = kPi;           // Nu_D = 2 of a sphere in still fluid, on (pi/2) D

double BluntBodyNusselt(double laminarTerm, double pr, double ra) {
    const double raHalf = ra * Pow(kHalfCircumference, 3.0);
    const double g = PrandtlFunction(0.5, pr, -k16_9);
    if (raHalf <= kLaminarLimit) return laminarTerm + Pow(raHalf, 0.25) * Pow(g / 5.0, 0.25);
    return Pow(raHalf, k1_3) * Pow(g / 300.0, k1_3);
}

double HorizontalCylinder(double pr, double ra) { return BluntBodyNusselt(kCylinderTerm, pr, ra); }  // No. 6
double Sphere(double pr, double ra) { return BluntBodyNusselt(kSphereTerm, pr, ra); }               // No. 7

double VerticalCone(double pr, double ra, float halfAngle) {  // No. 8
    return Divide(0.71 * Pow(ra * CosDegrees(halfAngle), 0.25), Pow(1.0 + Pow(Divide(0.352, pr), k9_16), k4_9));
}

// --- Vertical channels (Churchill 1977) --------------------------------------------------------
struct ChannelForm {
    int number;
    double c;  // fully developed limit Nu = C Ra r
    double a;  // Prandtl constant
};
constexpr std::array<ChannelForm, 4> kChannels{{
    {9, Fraction(1, 24), 0.492},   // parallel plates, T_w constant
    {15, Fraction(1, 12), 0.437},  // parallel plates, q_w constant
    {16, Fraction(1, 128), 0.492}, // inside a vertical cylinder, T_w constant
    {17, Fraction(1, 64), 0.437},  // inside a vertical cylinder, q_w constant
}};
constexpr double kChannelLowest = 0.01;   // E = C^(4/3) Ra r
constexpr double kChannelHighest = 1000.0;

QString Scientific(double x) { return shell::FormatByPicture(x, QStringLiteral("0.000E+00")); }

double ChannelNusselt(const ChannelForm& form, double pr, double ra, double r, bool composeWarnings, EngineMessage& warning) {
    const double x = ra * r;
    const double c = form.c;
    const double nu = Divide(c * x, Pow(1.0 + Pow(4.0 * c / 3.0, 1.5) * Pow(1.0 + Pow(Divide(form.a, pr), k9_16), k2_3) * Pow(x, k9_8), k2_3));
    const double e = Pow(c, k4_3) * x;
    if (composeWarnings && (e > kChannelHighest || e < kChannelLowest)) {
        const double scale = r * Pow(c, k4_3);
        warning = RangeWarning(QStringLiteral("The calculated Rayleigh No. (GrPr) = ") + Scientific(ra) +
                                   QStringLiteral(" exceeds the correlation range of about ") + Scientific(Divide(kChannelLowest, scale)) +
                                   QStringLiteral(" < Ra < ") + Scientific(Divide(kChannelHighest, scale)) +
                                   QStringLiteral(" .  The correlation will be used."),
                               QStringLiteral("Warning: Correlation Range Exceeded"));
    }
    return nu;
}

// --- Gas-filled enclosures (Jakob) -------------------------------------------------------------
// Between horizontal walls (No. 10). At exactly 400,000 the form below applies.
double HorizontalEnclosure(double gr, bool composeWarnings, EngineMessage& warning) {
    if (composeWarnings && gr < 10000.0) {
        QString grashof = shell::FormatByPicture(gr, QStringLiteral("#.###E+##"));
        warning = RangeWarning(QStringLiteral("Calculated Grashof Number ") + grashof +
                                   QStringLiteral(" is below the correlation minimum range of 10,000.  Laminar correlation "
                                                  "range has been lowered for this calculation."),
                               QStringLiteral("Grashof Below Correlation Minimum"));
    }
    if (gr <= 400000.0) return 0.195 * Pow(gr, 0.25);
    return 0.068 * Pow(gr, k1_3);
}

// Between vertical walls (No. 18), r = L/H. At exactly 2,000 and 20,000 the form below applies.
double VerticalEnclosure(double gr, double r, bool composeWarnings, EngineMessage& warning) {
    double nu = 1.0;
    if (gr > 20000.0) nu = 0.065 * Pow(gr, k1_3) * Pow(r, k1_9);
    else if (gr > 2000.0) nu = 0.18 * Pow(gr, 0.25) * Pow(r, k1_9);
    if (composeWarnings && gr > 1.1e7) {
        warning = RangeWarning(QStringLiteral("The calculated Grashof No. = ") + Scientific(gr) +
                                   QStringLiteral(" exceeds the correlation range maximum value of 1.1E+07.  The correlation "
                                                  "will be used."),
                               QStringLiteral("Warning: Correlation Range Exceeded"));
    }
    return nu;
}

// --- Kreith's simple power forms ----------------------------------------------------------------
struct PowerForm {
    double laminar;    // C of C Ra^0.25 up to 1e9
    double turbulent;  // C of C Ra^(1/3) above
};
constexpr PowerForm kKreithPlate{0.548, 0.1};
constexpr PowerForm kKreithCylinder{0.53, 0.13};

double PowerNusselt(const PowerForm& form, double ra) {
    return ra <= kLaminarLimit ? form.laminar * Pow(ra, 0.25) : form.turbulent * Pow(ra, k1_3);
}
double KreithVerticalPlate(double ra) { return PowerNusselt(kKreithPlate, ra); }        // No. 19
double KreithHorizontalCylinder(double ra) { return PowerNusselt(kKreithCylinder, ra); }  // No. 20
double KreithSphere(double ra) { return 2.0 + 0.45 * Pow(ra, 0.25); }                     // No. 21

struct EntryNumber {
    std::string_view text;
    int number;
};
// The entries of the calculator's correlation list and their numbers (3, 11 and 12 belong to none).
constexpr std::array<EntryNumber, 18> kEntries{{
    {"Vertical Plate/Cylinder, Constant Temperature", 1},
    {"Vertical Plate/Cyl, T|wall = Const (Kreith)", 19},
    {"Vertical Plate/Cylinder, Constant Heat Flux", 2},
    {"Inclined Plate, Constant Temperature", 13},
    {"Inclined Plate, Constant Heat Flux", 14},
    {"Isothermal Horizontal Cylinder", 6},
    {"Isothermal Horizontal Cylinder (Kreith)", 20},
    {"Isothermal Sphere", 7},
    {"Isothermal Sphere (Kreith)", 21},
    {"Vertical Cone", 8},
    {"Hot Horizontal Plate Facing Up (Down if Cooled)", 4},
    {"Hot Horizontal Plate Facing Down (Up if Cooled)", 5},
    {"Vertical Parallel Plates, Constant Temperature", 9},
    {"Vertical Parallel Plates, Constant Heat Flux", 15},
    {"Inside Vertical Cylinder, Constant Temperature", 16},
    {"Inside Vertical Cylinder, Constant Heat Flux", 17},
    {"Enclosed Gas Space Between Horizontal Walls", 10},
    {"Enclosed Gas Space Between Vertical Walls", 18},
}};

const ChannelForm* FindChannel(int number) {
    for (const ChannelForm& c : kChannels)
        if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

int FreeConvectionCorrelationNumber(const QString& entryText) {
    for (const EntryNumber& e : kEntries)
        if (entryText == QLatin1StringView(e.text.data(), static_cast<qsizetype>(e.text.size()))) return e.number;
    return 0;
}

FreeConvectionResult FreeConvectionNusselt(int correlation, double prandtl, double grashof, double geometryValue,
                                           double charLength, bool composeWarnings) {
    FreeConvectionResult result;
    EngineMessage warning;
    try {
        const double ra = grashof * prandtl;
        const float angle = static_cast<float>(geometryValue);  // Nos. 8, 13, 14 compute with the stored single
        std::optional<double> nu;
        switch (correlation) {
            case 1: nu = VerticalPlateIsothermal(prandtl, ra); break;
            case 2: nu = VerticalPlateUniformFlux(prandtl, ra); break;
            case 4: nu = HotPlateFacingUp(prandtl, ra); break;
            case 5: nu = HotPlateFacingDown(prandtl, ra); break;
            case 6:
                result.charLengthMultiplier = kHalfCircumference;
                nu = HorizontalCylinder(prandtl, ra);
                break;
            case 7:
                result.charLengthMultiplier = kHalfCircumference;
                nu = Sphere(prandtl, ra);
                break;
            case 8:
                result.tubeAngle = angle;
                nu = VerticalCone(prandtl, ra, angle);
                break;
            case 9:
            case 15:
            case 16:
            case 17:
                nu = ChannelNusselt(*FindChannel(correlation), prandtl, ra, Divide(charLength, geometryValue), composeWarnings, warning);
                break;
            case 10: nu = HorizontalEnclosure(grashof, composeWarnings, warning); break;
            case 13:
                result.tubeAngle = angle;
                nu = InclinedPlateIsothermal(prandtl, ra, angle);
                break;
            case 14:
                result.tubeAngle = angle;
                nu = InclinedPlateUniformFlux(prandtl, ra, angle);
                break;
            case 18: nu = VerticalEnclosure(grashof, Divide(charLength, geometryValue), composeWarnings, warning); break;
            case 19: nu = KreithVerticalPlate(ra); break;
            case 20: nu = KreithHorizontalCylinder(ra); break;
            case 21: nu = KreithSphere(ra); break;
            default: break;  // 3, 11, 12 and any other number: no formula
        }
        if (nu) result.nusselt = CheckFinite(*nu);
        result.message = warning;
    } catch (const RunTimeError&) {
        result.nusselt.reset();
        result.message = FatalError(FatalCalculationText());
    }
    return result;
}

double FreeConvectionGrashof(double beta, double deltaT, double charLength, double density, double viscosity) {
    constexpr double kGravity = 32.174;                  // ft/s^2
    constexpr double kSecondsPerHourSquared = 12960000.0;
    const double l = charLength;
    return CheckedDivide(kGravity * beta * deltaT * l * l * l * kSecondsPerHourSquared * density * density, viscosity * viscosity);
}

}  // namespace kaw::heattransfer
