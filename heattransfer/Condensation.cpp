// Film condensation correlations and the iteration on the heat transfer coefficient.
#include "heattransfer/Condensation.h"

#include "core/RunTimeError.h"
#include "shell/Numbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace kaw::heattransfer {
namespace {

constexpr double kGravity = 32.174;    // ft/s²
constexpr double kSecondsPerHour = 3600.0;
constexpr double kPi = 3.141593;       // as the calculator has always used it (angle conversion, tube perimeter)
constexpr double kStartCoefficient = 1000.0;  // Btu/hr·ft²·°F
constexpr double kTolerance = 0.1;            // Btu/hr·ft²·°F
constexpr int kMaxPasses = 100;
constexpr double kLaminarFilmReynoldsLimit = 3200.0;  // horizontal-tube film, checked for a given Re

// Regime limits and constants of the vertical-surface forms.
constexpr double kWaveFreeLimit = 30.0;
constexpr double kTurbulentLimit = 1600.0;
constexpr double kWaveFreeConstant = 1.47;
constexpr double kHorizontalTubeConstant = 1.51;
constexpr double kLargeBundleConstant = 1.24;

struct CorrelationTitle {
    std::string_view title;
    int number;
};
constexpr std::array<CorrelationTitle, 5> kCorrelationTitles{{
    {"Tube-Side Condensing, Wall Temp Constant", kVerticalSurface},
    {"Vertical Plate Condensing, Wall Temp Constant", kVerticalSurface},
    {"Horizontal/Inclined Tube, Wall Temp Constant", kHorizontalTube},
    {"Small Tube Bundle, Wall Temp Constant", kSmallTubeBundle},
    {"Large Tube Bundle, Wall Temp Constant", kLargeTubeBundle},
}};

double Need(const std::optional<double>& value) {
    if (!value) throw RunTimeError(RunTimeError::kTypeMismatch, "Type mismatch");
    return *value;
}

double Pow(double base, double exponent) { return CheckedPow(base, exponent); }
double Divide(double numerator, double denominator) { return CheckedDivide(numerator, denominator); }

// What stays fixed during one point's iteration.
struct Film {
    int correlation;
    double c;               // film group, 1/ft
    double length;          // L or D, ft
    double conductivity;    // Btu/hr·ft·°F
    double viscosity;       // lbm/ft·hr
    double deltaT;          // T_sat - T_w, °F
    double latentHeat;      // h_fg + cp_v ΔT_sh, Btu/lbm
    double prandtl;
    int tubeCount;
};

Film MakeFilm(int correlation, const CondensationInputs& in, double tubeAngleDegrees, double prandtl) {
    if (correlation < kVerticalSurface || correlation > kLargeTubeBundle) throw RunTimeError::InvalidCall();
    const double rhoL = Need(in.liquidDensity);
    const double rhoV = Need(in.vaporDensity);
    const double mu = Need(in.viscosity);
    const double g = correlation == kHorizontalTube ? kGravity * std::cos(tubeAngleDegrees * kPi / 180.0) : kGravity;
    const double muPerSecond = mu / kSecondsPerHour;
    Film film;
    film.correlation = correlation;
    film.c = Pow(Divide(rhoL * (rhoL - rhoV) * g, muPerSecond * muPerSecond), 1.0 / 3.0);
    film.length = Need(in.length);
    film.conductivity = Need(in.conductivity);
    film.viscosity = mu;
    film.deltaT = Need(in.saturationTemperature) - Need(in.wallTemperature);
    film.latentHeat = CheckFinite(Need(in.latentHeat) + Need(in.vaporSpecificHeat) * Need(in.superheat));
    film.prandtl = prandtl;
    film.tubeCount = in.tubeCount;
    return film;
}

// Nusselt number of a vertical surface (1) or of a single horizontal tube (2 to 4) at film
// Reynolds number re.
double FilmNusselt(const Film& f, double re) {
    const double cl = f.c * f.length;
    if (f.correlation != kVerticalSurface) return Divide(kHorizontalTubeConstant * cl, Pow(re, 1.0 / 3.0));
    if (re < kWaveFreeLimit) return Divide(kWaveFreeConstant * cl, Pow(re, 1.0 / 3.0));
    if (re < kTurbulentLimit) return Divide(cl * re, 1.08 * Pow(re, 1.22) - 5.2);
    return Divide(cl * re, 8750.0 + Divide(58.0, Pow(f.prandtl, 0.5)) * (Pow(re, 0.75) - 253.0));
}

// The bundle's Nusselt number from the single-tube value.
double BundleNusselt(const Film& f, double singleTube) {
    const double n = f.tubeCount;
    if (f.correlation == kSmallTubeBundle) return Divide(singleTube, Pow(n, 1.0 / 6.0));
    if (f.correlation == kLargeTubeBundle) return Divide(kLargeBundleConstant * singleTube, Pow(n, 0.25));
    return singleTube;
}

// Film Reynolds number 4 Gamma / mu at coefficient h (Btu/hr·ft²·°F).
double FilmReynolds(const Film& f, double h) {
    const double wetted = f.correlation == kVerticalSurface ? f.length : kPi * f.length;  // ft per ft of width
    const double gamma = Divide(h * f.deltaT * wetted, f.latentHeat);                      // lbm/hr·ft
    return Divide(4.0 * gamma, f.viscosity);
}

QString FatalText(const CondensationInputs& in) {
    if (in.wallTemperature && *in.wallTemperature < 32.0) {
        return QStringLiteral(
                   "Error occurred during the calculation of the heat transfer coefficient.  Check all inputs and "
                   "assigned units (especially temperature and pressure).  In the current input, a user input wall "
                   "temperature of ") +
               shell::SingleToText(static_cast<float>(*in.wallTemperature)) +
               QStringLiteral(
                   "F is present.  Please examine and correct if required.  If error persists, please document current "
                   "input configuration and advise QVX.");
    }
    return FatalCalculationText();
}

}  // namespace

int CondensationCorrelationNumber(const QString& title) {
    for (const CorrelationTitle& t : kCorrelationTitles)
        if (title == QLatin1StringView(t.title.data(), static_cast<qsizetype>(t.title.size()))) return t.number;
    return 0;
}

CondensationPoint SolveCondensation(int correlation, const CondensationInputs& inputs, double tubeAngleDegrees,
                                    double prandtl, double reynolds, bool composeWarnings) {
    CondensationPoint point;
    point.reynolds = reynolds;
    try {
        const bool bundle = correlation == kSmallTubeBundle || correlation == kLargeTubeBundle;
        const Film film = MakeFilm(correlation, inputs, bundle ? 0.0 : tubeAngleDegrees, prandtl);
        if (reynolds != 0) {
            point.nusselt = BundleNusselt(film, FilmNusselt(film, reynolds));
            if (composeWarnings && correlation != kVerticalSurface) {
                const double angle = bundle ? 0.0 : tubeAngleDegrees * kPi / 180.0;
                const double ratio = Divide(reynolds, std::cos(angle));
                if (ratio > kLaminarFilmReynoldsLimit) {
                    point.message = RangeWarning(
                        QStringLiteral("Reynolds No. = ") + shell::FormatByPicture(ratio, QStringLiteral("0.000E+00")) +
                            QStringLiteral(" exceeds 3,200 for the laminar film correlation.  The calculated Re will be "
                                           "used to compute Nu and the heat transfer coefficient."),
                        QStringLiteral("Valid Correlation Range Exceeded"));
                }
            }
            return point;
        }
        // Iterate on h: Re from the coefficient, Nu (single tube for the bundles) from Re, and the
        // coefficient again from Nu.
        double hOld = kStartCoefficient;
        double singleTube = 0;
        for (point.passes = 1; point.passes <= kMaxPasses; ++point.passes) {
            point.reynolds = FilmReynolds(film, hOld);
            singleTube = FilmNusselt(film, point.reynolds);
            point.nusselt = singleTube;
            const double hNew = Divide(film.conductivity * singleTube, film.length);
            if (std::fabs(hOld - hNew) < kTolerance) break;
            hOld = hNew;
        }
        if (point.passes > kMaxPasses) {
            point.passes = kMaxPasses;
            point.message = Notice(QStringLiteral("Condensation heat transfer coefficient did not converge after 100 iterations."),
                                   QStringLiteral("Convergence Error"));
        }
        // The bundle factor applies to the last pass as well when the iteration did not converge:
        // a single-tube value returned as the bundle's would overstate its coefficient.
        point.nusselt = BundleNusselt(film, singleTube);
    } catch (const RunTimeError&) {
        point.message = FatalError(FatalText(inputs));
    }
    return point;
}

void ComputeCondensationNusselt(CondensationStatus& status, int correlation, double& nusselt, double prandtl,
                                double& reynolds, const CondensationInputs& inputs, float& tubeAngle) {
    if (correlation == kSmallTubeBundle || correlation == kLargeTubeBundle) tubeAngle = 0.0f;
    const bool warnings = status == CondensationStatus::ShowWarnings;
    const CondensationPoint point = SolveCondensation(correlation, inputs, tubeAngle, prandtl, reynolds, warnings);
    EngineMessageGate gate;
    gate.Show(point.message, warnings);
    if (point.message.isFatal()) {
        status = CondensationStatus::Error;
        return;
    }
    nusselt = point.nusselt;
    reynolds = point.reynolds;
}

}  // namespace kaw::heattransfer
