// Internal forced convection. Sources of the equations:
//  - Pipes, annuli, coils and plate ducts: Gnielinski in the Hemisphere Handbook of Heat Exchanger
//    Design (1990), section 2.5.1, and the VDI Heat Atlas, sections G1 to G3: Gnielinski, Int.
//    Chem. Eng. 16 (1976) 359 with the Konakov friction factor; the laminar combination
//    (3.66^3 + 1.61^3 Gz)^(1/3) of 3.66 (Graetz) and Leveque's 1.61 Gz^(1/3); Stephan's developing
//    form; Schmidt (1967) for the coil; Shah and London, Laminar Flow Forced Convection in Ducts
//    (1978) for the plate ducts.
//  - Dittus and Boelter (1930) as in the Handbook of Heat Transfer (1973); Sieder and Tate (1936),
//    McAdams' short-pipe factor and Lubarsky and Kaufman (1955) as in Gebhart, Heat Transfer, 2nd
//    ed.; the liquid-metal wall-temperature form as in Kreith, Principles of Heat Transfer, 3rd ed.
// Gz denotes Pe (diameter)/(length); for the pipes Gz = Pe / (L/D).
#include "heattransfer/InternalFlowNusselt.h"

#include "core/RunTimeError.h"

#include <algorithm>

namespace kaw::heattransfer {

namespace {

double Pow(double base, double exponent) { return CheckedPow(base, exponent); }

constexpr double kLongPipeLengthRatio = 1000;  // L/D of a "long" pipe
constexpr double kLaminarLimit = 2300;         // laminar below, transition from here
constexpr double kTurbulentLimit = 10000;      // turbulent from here

// One call: its inputs, the Nusselt number reached so far and the warning collected.
class Call {
public:
    Call(bool showWarnings, double prandtl, double reynolds, const FluidWallValues& fluid)
        : pr(prandtl), re(reynolds), pe(reynolds * prandtl), fluid_(fluid), showWarnings_(showWarnings) {}

    const double pr, re, pe;
    double nu = 0;

    // A later warning replaces an earlier one; the texts are only built for the user's point.
    template <class MakeWarning>
    void Warn(MakeWarning make) {
        if (showWarnings_) warning_ = make();
    }
    void Warn(const char* text, const char* title) {
        Warn([&] { return RangeWarning(QLatin1String(text), QLatin1String(title)); });
    }
    EngineMessage TakeWarning() { return std::move(warning_); }

    // Laminar viscosity correction (Sieder-Tate), liquids only: Nu (mu_b/mu_w)^0.14 for a ratio of
    // 0.004 to 20. False when the ratio is outside: the call ends at once, without the correction.
    bool LaminarViscosityCorrection() {
        if (!fluid_.liquid) return true;
        const double r = CheckedDivide(fluid_.viscosity, fluid_.wallViscosity);
        if (r < 0.004 || r > 20) return false;
        nu *= Pow(r, 0.14);
        return true;
    }

    // Wall correction of Gnielinski's forms: liquids (Pr/Pr_w)^0.11 for 0.1 <= Pr/Pr_w <= 10; gases
    // (T_b/T_w)^0.45 (deg R) when heated, T_b/T_w < 1 (exponent 0 for a cooled gas). False when the
    // call ends at once, without it: a liquid ratio outside its range, a gas not heated.
    bool WallCorrection() {
        if (fluid_.liquid) {
            const double q = CheckedDivide(pr, fluid_.wallPrandtl);
            if (q < 0.1 || q > 10) return false;
            nu *= Pow(q, 0.11);
            return true;
        }
        const double t =
            CheckedDivide(fluid_.fluidTemperature + kRankineOffset, fluid_.wallTemperature + kRankineOffset);
        if (t >= 1) return false;
        nu *= Pow(t, 0.45);
        return true;
    }

    // The pipe and annulus forms are meant for Re up to 1E+06 (their text names 1E+07).
    void HighReynoldsWarning() {
        if (re > 1e6) Warn([&] { return ReynoldsRangeWarning(IntegerPart(re), "10 < Re < 1.E+07"); });
    }

    // The Prandtl range 0.7 to 120 of the general tube correlations (Dittus-Boelter, Sieder-Tate, McAdams).
    void GeneralTubePrandtlWarning() {
        if (pr > 120 || pr < 0.7)
            Warn([&] { return PrandtlRangeWarning("The Prandtl Number is ", pr, "0.7 < Pr < 120"); });
    }

    // Wall-to-bulk ratios the fluid gives.
    double BulkOverWallViscosity() const { return CheckedDivide(fluid_.viscosity, fluid_.wallViscosity); }
    double WallOverBulkViscosity() const { return CheckedDivide(fluid_.wallViscosity, fluid_.viscosity); }
    double BulkOverWallPrandtl() const { return CheckedDivide(pr, fluid_.wallPrandtl); }

private:
    const FluidWallValues& fluid_;
    const bool showWarnings_;
    EngineMessage warning_;
};

// Gnielinski's transition and turbulent pipe value with Hausen's length factor (1 + (d/L)^(2/3)):
//   Nu = (f/8)(Re - 1000) Pr (1 + (d/L)^e) / (1 + 12.7 (f/8)^0.5 (Pr^0.66667 - 1)),
// for 2300 < Re < 1E+06, 0.6 < Pr < 2000, 0 < d/L < 1; the pipes take e = 0.66667, the annulus 2/3.
double GnielinskiNusselt(double re, double pr, double lengthRatio, double lengthExponent) {
    const double f8 = KonakovFrictionFactor(re) / 8;
    return CheckedDivide(f8 * (re - 1000) * pr * (1 + Pow(CheckedDivide(1.0, lengthRatio), lengthExponent)),
                         1 + 12.7 * Pow(f8, 0.5) * (Pow(pr, 0.66667) - 1));
}

// Laminar pipe at constant wall temperature. A = (3.66^3 + 1.61^3 Gz)^(1/3), Graetz's 3.66 with
// Leveque's 1.61 Gz^(1/3), is the long pipe's value. A short pipe, thermally and hydrodynamically
// developing, takes the largest of A, Stephan's 3.66 + 0.19 Gz^0.8 / (1 + 0.117 Gz^0.467) and
// Pohlhausen's 0.664 Gz^0.5 / Pr^(1/6) at every Gz (the developing-flow superposition; the last
// one rules above Gz of about 200 Pr). At Gz 0.1 and below, where the three are within 1 % of
// 3.66, a pipe of L/D 10 or more warns and takes A.
double LaminarWallTemperatureNusselt(Call& call, double gz, double lengthRatio, bool shortPipe) {
    const double a = Pow(3.66 * 3.66 * 3.66 + 1.61 * 1.61 * 1.61 * gz, 1.0 / 3.0);
    const bool developing = gz > 0.1 ? shortPipe : CheckedDivide(1.0, lengthRatio) > 0.1;
    if (developing) {
        const double b = 3.66 + CheckedDivide(0.19 * Pow(gz, 0.8), 1 + 0.117 * Pow(gz, 0.467));
        const double c = CheckedDivide(0.664 * Pow(gz, 0.5), Pow(call.pr, 1.0 / 6.0));
        return std::max({a, b, c});
    }
    if (gz > 0.1) return a;
    call.Warn("You have input either a very short pipe length or a very low velocity. The short pipe correlation "
              "has been used for this computation.",
              "Laminar Flow Regime Error");
    return a;
}

// Laminar pipe at constant wall heat flux. The long pipe: 1.953 Gz^(1/3) above Gz 100, 4.36 below
// Gz 10; between, 4.36 for L/D above 10, otherwise 1.953 Gz^(1/3) with a warning titled `title`.
// A short pipe takes the larger of that and Pohlhausen's developing-flow 0.664 Gz^0.5 / Pr^(1/6);
// the warning stands only when the long-pipe value is the one taken.
double LaminarHeatFluxNusselt(Call& call, double gz, double lengthRatio, bool shortPipe, const char* title) {
    const bool between = gz >= 10 && gz <= 100 && lengthRatio <= 10;
    const double longPipe = gz > 100 || between ? 1.953 * Pow(gz, 1.0 / 3.0) : 4.36;
    if (shortPipe) {
        const double developing = CheckedDivide(0.664 * Pow(gz, 0.5), Pow(call.pr, 1.0 / 6.0));
        if (developing > longPipe) return developing;
    }
    if (between) call.Warn("The correlation is between short- and long-pipe regime.  Long pipe correlation used.", title);
    return longPipe;
}

// Correlations 1 and 2, circular pipes, long (no L/D given) or short: laminar below Re 2300 (then
// the viscosity correction), the larger of the laminar and Gnielinski values up to 10,000,
// Gnielinski above; then (2 only) the high-Reynolds warning, and the wall correction. False when
// the call ended at once.
bool PipeNusselt(Call& call, bool heatFlux, double geometryRatio) {
    const bool shortPipe = geometryRatio != 0;
    const double ld = shortPipe ? geometryRatio : kLongPipeLengthRatio;
    const double gz = CheckedDivide(call.pe, ld);
    auto laminar = [&](const char* heatFluxTitle) {
        return heatFlux ? LaminarHeatFluxNusselt(call, gz, ld, shortPipe, heatFluxTitle)
                        : LaminarWallTemperatureNusselt(call, gz, ld, shortPipe);
    };
    if (call.re < kLaminarLimit) {
        call.nu = laminar("Laminar Flow Regime Warning");
        if (!call.LaminarViscosityCorrection()) return false;
    } else if (call.re < kTurbulentLimit) {
        const double laminarNu = laminar("Transition Flow Regime Warning");
        const double turbulentNu = GnielinskiNusselt(call.re, call.pr, ld, 0.66667);
        call.nu = laminarNu > turbulentNu ? laminarNu : turbulentNu;
    } else {
        call.nu = GnielinskiNusselt(call.re, call.pr, ld, 0.66667);
    }
    if (heatFlux) call.HighReynoldsWarning();
    return call.WallCorrection();
}

// Correlations 3 to 5, concentric annulus (Gnielinski; the constants as printed in the handbook).
// ri = ID/OD, Gz = Re Pr Dh/L, L/D = L/Dh. Laminar (Re < 2300): Nu_long + F 0.19 Gz^0.8 / (1 + 0.117
// Gz^0.467), then the viscosity correction; from 2300 on: K times the Gnielinski tube value. Then
// the high-Reynolds warning and the wall correction.
bool AnnulusNusselt(Call& call, int number, const DuctGeometry& g) {
    const double ri = CheckedDivide(g.annulusInnerDiameter, g.annulusOuterDiameter);
    const double gz = CheckedDivide(call.pe * g.characteristicLength, g.length);
    const double ld = CheckedDivide(g.length, g.characteristicLength);
    double nuLong, f, k;
    switch (number) {
    case kAnnulusInnerWall:
        nuLong = 3.66 + CheckedDivide(1.2, Pow(ri, 0.8));
        f = 1 + CheckedDivide(0.14, Pow(ri, 0.5));
        k = CheckedDivide(0.86, Pow(ri, 0.16));
        break;
    case kAnnulusOuterWall:
        nuLong = 3.66 + 1.2 * Pow(ri, 0.5);
        f = 1 + 0.14 * Pow(ri, 1.0 / 3.0);
        k = 1 - 0.14 * Pow(ri, 0.6);
        break;
    default:  // kAnnulusBothWalls
        nuLong = 3.66 + (4 - CheckedDivide(0.102, ri + 0.2)) * Pow(ri, 0.04);
        f = 1 + 0.14 * Pow(ri, 0.1);
        k = CheckedDivide(0.86 * Pow(ri, 0.84) + (1 - 0.14 * Pow(ri, 0.6)), 1 + ri);
        break;
    }
    if (call.re < kLaminarLimit) {
        call.nu = nuLong + f * CheckedDivide(0.19 * Pow(gz, 0.8), 1 + 0.117 * Pow(gz, 0.467));
        if (!call.LaminarViscosityCorrection()) return false;
    } else {
        call.nu = k * GnielinskiNusselt(call.re, call.pr, ld, 2.0 / 3.0);
    }
    call.HighReynoldsWarning();
    return call.WallCorrection();
}

// Correlations 7 to 9, parallel-plate ducts in laminar flow, Nu on the plate spacing s (Shah and
// London: fully developed Nu_Dh = 7.541 at constant wall temperature and 8.235 at constant heat
// flux, 3.77 and 4.12 on s = Dh/2), with PeCon = Re_s Pr s/L and Re_s = Re_Dh/2:
//   7: 3.78 for PeCon < 100, else 1.468 PeCon^(1/3) (Leveque's 1.849 Gz_Dh^(1/3) on s);
//   8: 3.78 + 0.0156 PeCon^1.14 / (1 + 0.058 PeCon^0.64 Pr^0.17), 0.1 < Pr < 1000 (Stephan);
//   9: 4.12 for PeCon < 100, else 1.775 PeCon^(1/3).
// Then the laminar viscosity correction. The Reynolds number is not tested.
bool PlateDuctNusselt(Call& call, int number, double spacing, const DuctGeometry& g) {
    const double peCon = CheckedDivide(call.re / 2 * call.pr * spacing, g.length);
    switch (number) {
    case kPlatesLongWallTemperature:
        call.nu = peCon < 100 ? 3.78 : 1.468 * Pow(peCon, 1.0 / 3.0);
        break;
    case kPlatesShortWallTemperature:
        call.nu = 3.78 + CheckedDivide(0.0156 * Pow(peCon, 1.14), 1 + 0.058 * Pow(peCon, 0.64) * Pow(call.pr, 0.17));
        if (call.pr < 0.1 || call.pr > 1000)
            call.Warn([&] { return PrandtlRangeWarning("The fluid Prandtl Number is ", call.pr, "0.1 < Pr < 1,000"); });
        break;
    default:  // kPlatesLongHeatFlux
        call.nu = peCon < 100 ? 4.12 : 1.775 * Pow(peCon, 1.0 / 3.0);
        break;
    }
    return call.LaminarViscosityCorrection();
}

// Correlation 6, helically coiled tube (Schmidt's laminar form; Gnielinski's turbulent form with
// the Mishra-Gupta coil friction factor), delta = d/D, P = (Pr/Pr_w)^0.14:
//   laminar Re < Re_crit: 3.65 + 0.08 (1 + 0.8 delta^0.9) Re^m Pr^(1/3) P, m = 0.5 + 0.2903 delta^0.194;
//   turbulent Re > 22,000: (fc/8) Re Pr P / (1 + 12.7 (fc/8)^0.5 (Pr^(2/3) - 1)),
//     fc = (0.3164 Re^-0.25 + 0.03 delta^0.5) (mu_w/mu_b)^0.27;
//   between: linear in Re from the laminar value at Re_crit to the turbulent value at 22,000.
void HelicalCoilNusselt(Call& call, double delta) {
    const double rc = HelicalCoilCriticalReynolds(delta);
    const double m = 0.5 + 0.2903 * Pow(delta, 0.194);
    const double p = Pow(call.BulkOverWallPrandtl(), 0.14);
    auto laminar = [&](double x) {
        return 3.65 + 0.08 * (1 + 0.8 * Pow(delta, 0.9)) * Pow(x, m) * Pow(call.pr, 1.0 / 3.0) * p;
    };
    auto turbulent = [&](double x) {
        const double f8 =
            (CheckedDivide(0.3164, Pow(x, 0.25)) + 0.03 * Pow(delta, 0.5)) * Pow(call.WallOverBulkViscosity(), 0.27) / 8;
        return CheckedDivide(f8 * x * call.pr * p, 1 + 12.7 * Pow(f8, 0.5) * (Pow(call.pr, 2.0 / 3.0) - 1));
    };
    if (call.re < rc) {
        call.nu = laminar(call.re);
    } else if (call.re < 22000) {
        const double a = CheckedDivide(22000 - call.re, 22000 - rc);
        call.nu = a * laminar(rc) + (1 - a) * turbulent(22000);
    } else {
        call.nu = turbulent(call.re);
    }
}

// Correlations 12 and 13 warn when the fluid is unlikely to be a liquid metal.
void LiquidMetalWarning(Call& call) {
    if (call.pr > 0.1)
        call.Warn("The Prandtl Number is larger than expected for a liquid metal.  Please verify you have selected a "
                  "liquid metal as this correlation is specific to liquid metals.  The Peclet Number will be used "
                  "according to the user input.",
                  "Pr Higher Than Expected for Liquid Metal");
}

// Correlations 10 to 14: no laminar viscosity or wall correction of Gnielinski's kind.
void GeneralTubeNusselt(Call& call, int number, double geometryRatio) {
    switch (number) {
    case kDittusBoelter:  // 0.023 Re^0.8 Pr^0.4 (n = 0.4 heating or cooling), 1E+04 < Re < 1.2E+05
        call.nu = 0.023 * Pow(call.re, 0.8) * Pow(call.pr, 0.4);
        if (call.re > 120000 || call.re < 10000)
            call.Warn([&] { return ReynoldsRangeWarning(IntegerPart(call.re), "10,000 < Re < 120,000"); });
        call.GeneralTubePrandtlWarning();
        break;
    case kSiederTate:  // 0.023 Re^0.8 Pr^(1/3) (mu_b/mu_w)^0.14, Re > 2300
        call.nu = 0.023 * Pow(call.re, 0.8) * Pow(call.pr, 1.0 / 3.0) * Pow(call.BulkOverWallViscosity(), 0.14);
        if (call.re < 2300) call.Warn([&] { return ReynoldsRangeWarning(IntegerPart(call.re), "Re > 2,300"); });
        call.GeneralTubePrandtlWarning();
        break;
    case kLiquidMetalHeatFlux:  // Lubarsky and Kaufman: 0.625 Pe^0.4, 100 < Pe < 10,000
        call.nu = 0.625 * Pow(call.pe, 0.4);
        if (call.pe < 100 || call.pe > 10000)
            call.Warn([&] {
                return RangeWarning(
                    QStringLiteral("The Peclet (Re Pr) Number is ") + WarningNumberText(IntegerPart(call.pe)) +
                        QStringLiteral(" and is outside the correlation range of 100 < Pe < 10,000.  The Pe will be "
                                       "used according to the user input and has not been set to the min or max "
                                       "correlation value for this calculation."),
                    QStringLiteral("Peclet (Re Pr) Number Outside Correlation Range"));
            });
        LiquidMetalWarning(call);
        break;
    case kLiquidMetalWallTemperature:  // 4 + 0.025 Pe^0.8
        call.nu = 4 + 0.025 * Pow(call.pe, 0.8);
        LiquidMetalWarning(call);
        break;
    default:  // kShortPipeMcAdams: Sieder-Tate times (1 + (D/L)^0.7), L/D < 60, Re > 1E+04
        call.nu = 0.023 * Pow(call.re, 0.8) * Pow(call.pr, 1.0 / 3.0) * Pow(call.BulkOverWallViscosity(), 0.14) *
                  (1 + CheckedDivide(1.0, Pow(geometryRatio, 0.7)));
        if (call.re < 10000) call.Warn([&] { return ReynoldsRangeWarning(IntegerPart(call.re), "Re > 10,000"); });
        call.GeneralTubePrandtlWarning();
        break;
    }
}

}  // namespace

double KonakovFrictionFactor(double reynolds) {
    if (!(reynolds > 0)) throw RunTimeError::InvalidCall();  // log10 of a non-positive number
    const double bracket = 1.82 * std::log10(reynolds) - 1.64;
    return CheckedDivide(1.0, bracket * bracket);
}

double HelicalCoilCriticalReynolds(double diameterRatio) { return 2300 * (1 + 8.6 * Pow(diameterRatio, 0.45)); }

ForcedConvectionResult InternalFlowNusselt(bool showWarnings, int correlationNumber, double prandtl, double reynolds,
                                          double geometryRatio, const FluidWallValues& fluid,
                                          const DuctGeometry& geometry) {
    ForcedConvectionResult result;
    if (correlationNumber < 1 || correlationNumber > 14) return result;
    Call call(showWarnings, prandtl, reynolds, fluid);
    try {
        bool completed = true;  // false: a correction ended the call at once
        switch (correlationNumber) {
        case kPipeWallTemperature:
        case kPipeWallHeatFlux:
            completed = PipeNusselt(call, correlationNumber == kPipeWallHeatFlux, geometryRatio);
            break;
        case kAnnulusInnerWall:
        case kAnnulusOuterWall:
        case kAnnulusBothWalls:
            completed = AnnulusNusselt(call, correlationNumber, geometry);
            break;
        case kHelicalCoil:
            HelicalCoilNusselt(call, geometryRatio);
            break;
        case kPlatesLongWallTemperature:
        case kPlatesShortWallTemperature:
        case kPlatesLongHeatFlux:
            // h = Nu k / s: a spacing that is not positive has no coefficient.
            if (!(geometryRatio > 0)) throw RunTimeError::DivisionByZero();
            result.lengthScaleFactor = CheckedDivide(geometryRatio, geometry.characteristicLength);
            completed = PlateDuctNusselt(call, correlationNumber, geometryRatio, geometry);
            break;
        default:
            GeneralTubeNusselt(call, correlationNumber, geometryRatio);
            break;
        }
        result.nusselt = CheckFinite(call.nu);
        if (completed) result.message = call.TakeWarning();
    } catch (const RunTimeError&) {
        result.nusselt.reset();
        result.message = FatalError(FatalCalculationText());
    }
    return result;
}

}  // namespace kaw::heattransfer
