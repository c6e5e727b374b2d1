#include "pipe/Friction.h"

#include "fluids/SystemData.h"
#include "pipe/CPipe.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/TextHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kaw::pipe {


namespace {

constexpr double kGc = 32.17404;  // lbm ft / (lbf s2)

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }

int ViscosityModelCode() {
    const auto& model = fluids::SystemData.ViscosityModel;
    return model ? model->ViscosityModel() : fluids::kNewtonian;
}

// Whether the friction factor follows the model's own law (the paper stocks, power law, Bingham
// plastic); any other code is taken as Newtonian.
bool HasOwnFrictionLaw(int model) { return model >= fluids::kPaperStockDuffy && model <= fluids::kBinghamPlastic; }

float SystemDensity() {
    const fluids::SystemDataRecord& s = fluids::SystemData;
    return ToSingle(double(s.Density) * units::GetDensityToBaseFactor(s.DensityUnits));
}

// General method for a Newtonian fluid with the pipe's absolute roughness.
float GeneralFrictionFactor(CPipe& pipe, double massFlow) {
    const float laminar = fluids::SystemData.LaminarFlowReynolds;
    const RoughPipeResult r = RoughPipeDarcy(ReynoldsNumber(pipe, std::fabs(massFlow)), pipe.eps(), pipe.IDFeet(),
                                             laminar, fluids::SystemData.TurbulentFlowReynolds);
    if (pipe.Geometry() == kHelicalTube && r.colebrookReynolds > laminar)
        return ToSingle(r.factor * ItoCurvatureFactor(r.colebrookReynolds, pipe.Coil_D_Ratio()));
    return r.factor;
}

// The factor of a non-Newtonian fluid by its own Reynolds number, on the pattern of the general
// method: its laminar law below SystemData.LaminarFlowReynolds, its turbulent correlation from
// SystemData.TurbulentFlowReynolds on, and between them the straight line from the laminar law at
// the lower bound to the turbulent correlation at the upper bound; above the lower bound never less
// than the laminar law. A flow is turbulent only where its turbulent friction exceeds its laminar
// friction: a Bingham plastic of a large Hedstrom number stays laminar far beyond the bounds (its
// transition rises with the Hedstrom number; Darby's complete correlation, which blends the two
// laws, does the same). laminarFactor is the laminar law at the flow's own Reynolds number;
// laminarAt and turbulentAt give each law at a Reynolds number.
template <class Laminar, class Turbulent>
float NonNewtonianByFlowRegime(double reynolds, float laminarFactor, Laminar laminarAt, Turbulent turbulentAt) {
    const float laminar = fluids::SystemData.LaminarFlowReynolds, turbulent = fluids::SystemData.TurbulentFlowReynolds;
    if (reynolds < laminar) return laminarFactor;
    const float general = reynolds >= turbulent
                              ? ToSingle(turbulentAt(reynolds))
                              : TransitionLine(ToSingle(reynolds), laminar, turbulent, ToSingle(laminarAt(laminar)),
                                               ToSingle(turbulentAt(turbulent)));
    return std::max(laminarFactor, general);
}

// Power law by the Metzner-Reed Reynolds number: 64 / Re_MR laminar, Dodge-Metzner turbulent.
float PowerLawFrictionFactor(CPipe& pipe, double massFlow) {
    const float rhoS = SystemDensity();
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    pipe.OutputFlowPipe = massFlow;
    const float v = ToSingle(CheckedDivide(std::fabs(pipe.OutputFlowPipe), double(pipe.Area()) * rhoS));
    if (v <= 0) return 1.0f;
    const double k = model.KPowerLawSolver, n = model.nPowerLawSolver;
    const float laminar = ToSingle(PowerLawDarcy(k, n, v, pipe.IDFeet(), pipe.Area(), pipe.OutputFlowPipe));
    // A consistency of 0 (a K without a viscosity unit) has no Reynolds number: the laminar law's 0.
    if (laminar == 0) return laminar;
    const double reynolds =
        MassFlowReynolds(pipe.OutputFlowPipe, pipe.IDFeet(), pipe.Area(), PowerLawApparentViscosity(k, n, v, pipe.IDFeet()));
    return NonNewtonianByFlowRegime(
        reynolds, laminar, [](double re) { return LaminarDarcy(re); }, [n](double re) { return DodgeMetznerDarcy(re, n); });
}

// Bingham plastic by the plastic Reynolds number rho V D / Rc: Buckingham's law without its
// fourth-power term laminar, the turbulent part of Darby's correlation turbulent.
float BinghamFrictionFactor(CPipe& pipe, double massFlow) {
    const float rhoS = SystemDensity();
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    pipe.OutputFlowPipe = massFlow;
    const float v = ToSingle(CheckedDivide(std::fabs(massFlow), double(pipe.Area()) * rhoS));
    if (v <= 0) return 1.0f;
    const double sy = model.SyBinghamSolver, rc = model.RcBinghamSolver, d = pipe.IDFeet();
    const float laminar = ToSingle(BinghamDarcy(sy, rc, rhoS, v, d));
    // A rigidity of 0 (an Rc without a viscosity unit) has no Reynolds number: the laminar law stands.
    if (rc <= 0) return laminar;
    const double hedstrom = HedstromNumber(rhoS, sy, d, rc);
    return NonNewtonianByFlowRegime(
        BinghamReynolds(rhoS, v, d, rc), laminar,
        [&](double re) { return BinghamDarcy(sy, rc, rhoS, CheckedDivide(re * rc, double(rhoS) * d), d); },
        [hedstrom](double re) { return DarbyBinghamTurbulentDarcy(re, hedstrom); });
}

// Mean velocity of the pipe's own density, ft/s.
double PipeVelocity(const CPipe& pipe, double massFlow) {
    return CheckedDivide(CheckedDivide(massFlow, double(pipe.Area())), double(pipe.Rho()));
}

float BrechtHellerFrictionFactor(CPipe& pipe, double massFlow) {
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    const float factor = BrechtHellerStockFactor(model.PulpType);
    const double c = model.ViscosityConstant(1);
    return BrechtHellerDarcy(factor, c, pipe.IDFeet(), PipeVelocity(pipe, massFlow), pipe.Rho());
}

float DuffyFrictionFactor(CPipe& pipe, double massFlow) {
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    const DuffyCoefficients stock = DuffyCoefficientsFor(model.PulpType);
    const float c = model.ViscosityConstant(1);
    float t = model.NumViscosityConstants() >= 2 ? model.ViscosityConstant(2) : 0.0f;
    if (t < 0) {
        // The automatic correction reads the fluid's temperature. A fluid without one (a typed-in
        // fluid, an empty temperature box: unit "None") would be read at 0 deg. R, and a fluid
        // described by its solids concentration (unit "Percent") at its concentration.
        const QString& unit = fluids::SystemData.TemperatureUnits;
        if (!units::IsTemperatureUnit(unit)) throw RunTimeError(RunTimeError::kInvalidCall, kDuffyNeedsTemperature);
        t = DuffyTemperatureFactor(units::ConvertTemperature(fluids::SystemData.Temperature, unit, QStringLiteral("deg. C")));
    }
    const float v = ToSingle(PipeVelocity(pipe, massFlow));
    if (ToSingle(v / 3.28084) > DuffyTurbulentOnset(c)) {
        // Turbulent stock flows like water. A rough pipe keeps its roughness: a relative roughness
        // stays relative, since re-typing it as absolute would re-read the roughness as a length in
        // the (empty) roughness unit and turn the pipe smooth.
        if (pipe.eps() > 0) {
            if (pipe.RoughnessType() != kRelativeRoughness) pipe.SetRoughnessType(kAbsoluteRoughness);
        } else {
            pipe.SetRoughnessType(kHydraulicallySmooth);
        }
        return FrictionFactor(pipe, massFlow, -1);
    }
    return DuffyDarcy(stock, c, t, pipe.IDFeet(), v);
}

// Common inputs of the two crude-oil pipeline formulas.
struct CrudeOilFlow {
    double din, q, v;
};
CrudeOilFlow CrudeOilInputs(const CPipe& pipe, double massFlow) {
    CrudeOilFlow c;
    c.din = pipe.IDFeet() / 0.08333333;
    c.q = CheckedDivide(massFlow, double(pipe.Rho())) / 0.0015595627777777777;  // barrels per hour
    c.v = CheckedDivide(CheckedDivide(massFlow, double(pipe.Rho())), double(pipe.Area()));
    return c;
}
// The Darcy factor that gives the pressure gradient (psi per mile) over the pipe's length.
float DarcyFromPressureGradient(const CPipe& pipe, const CrudeOilFlow& c, double psiPerMile) {
    const double l = pipe.TotalLengthFeet();
    const double dP = l * psiPerMile / 5280.0;
    const double num = (2.0 * dP / (0.08333333 * 0.08333333)) * kGc * c.din * 0.08333333;
    return ToSingle(CheckedDivide(CheckedDivide(CheckedDivide(num, l), double(pipe.Rho())), c.v * c.v));
}

// Crude-oil pipeline loss by the modified Reynolds number with Saybolt viscosity (roughness type 5).
float ModifiedReynoldsFrictionFactor(CPipe& pipe, double massFlow) {
    if (massFlow == 0) return 1.0f;
    const CrudeOilFlow c = CrudeOilInputs(pipe, massFlow);
    const double nu = CheckedDivide(double(pipe.mu()), double(pipe.Rho())) / (3.28084 * 3.28084) * 1e6;  // cSt
    const double gradient = ModifiedReynoldsPressureGradient(c.q, c.din, pipe.Rho() / 62.375, SayboltUniversalSeconds(nu));
    return DarcyFromPressureGradient(pipe, c, gradient);
}

// Crude-oil pipeline loss by Miller's logarithmic formula (roughness type 6).
float LogGradientFrictionFactor(CPipe& pipe, double massFlow) {
    if (massFlow == 0) return 1.0f;
    const CrudeOilFlow c = CrudeOilInputs(pipe, massFlow);
    const double z = pipe.mu() / 0.00067197;  // centipoise
    return DarcyFromPressureGradient(pipe, c, MillerPressureGradient(c.q, c.din, pipe.Rho() / 62.375, z));
}

}  // namespace

int PipeNumber(const CPipe& pipe) {
    for (size_t n = 0; n < PipeObjects.size(); ++n)
        if (PipeObjects[n].get() == &pipe) return static_cast<int>(n);
    throw RunTimeError::SubscriptOutOfRange();
}

float FrictionFactor(CPipe& pipe, double massFlow, int forceNewtonian) {
    if (std::fabs(massFlow) < 1E-13) return 1.0f;
    const int model = forceNewtonian != 0 ? fluids::kNewtonian : ViscosityModelCode();
    const double absFlow = std::fabs(massFlow);

    if (model == fluids::kNewtonian) {
        switch (pipe.RoughnessType()) {
        case kHazenWilliamsFactor: {
            const double q = CheckedDivide(massFlow, double(pipe.Rho()));
            if (q == 0) return 1.0f;
            const float v = ToSingle(CheckedDivide(std::fabs(q), double(pipe.Area())));
            return HazenWilliamsFrictionFactor(pipe.Roughness(), pipe.IDFeet(), v);
        }
        case kExplicitFrictionFactor:
            return pipe.Roughness();
        case kModifiedReynoldsCrudeOil:
            return ModifiedReynoldsFrictionFactor(pipe, absFlow);
        case kLogGradientCrudeOil:
            return LogGradientFrictionFactor(pipe, absFlow);
        case kNoFriction:
            return 0.0f;
        default:
            return GeneralFrictionFactor(pipe, massFlow);
        }
    }
    if (HasOwnFrictionLaw(model)) {
        if (pipe.RoughnessType() == kNoFriction) return 0.0f;
        switch (model) {
        case fluids::kPaperStockDuffy: return DuffyFrictionFactor(pipe, absFlow);
        case fluids::kPaperStockBrechtHeller: return BrechtHellerFrictionFactor(pipe, absFlow);
        case fluids::kPowerLaw: return PowerLawFrictionFactor(pipe, massFlow);
        default: return BinghamFrictionFactor(pipe, massFlow);
        }
    }
    return GeneralFrictionFactor(pipe, massFlow);
}

float ReynoldsNumber(const CPipe& pipe, double massFlow) {
    if (massFlow == 0) return 0.0f;
    return ToSingle(MassFlowReynolds(massFlow, pipe.IDFeet(), pipe.Area(), pipe.mu()));
}

float LossCorrectionRatio(CPipe& pipe) {
    if (shell::GetBitValue(1, fluids::SystemData.NonNewtonianCorrections) == 0) return 1.0f;
    // A fluid that the factor treats as Newtonian has the ratio of its factor to itself: 1, also
    // where the pipe's friction model gives no factor (the friction unknown with an empty C).
    if (!HasOwnFrictionLaw(ViscosityModelCode())) return 1.0f;
    const double flow = pipe.OutputFlowPipe;
    const float fm = FrictionFactor(pipe, flow, 0);
    const float fn = FrictionFactor(pipe, flow, -1);
    if (fn <= 0 || fm <= 0) return 1.0f;
    return ToSingle(double(fm) / fn);
}

float TotalLossFactor(CPipe& pipe) {
    const int n = PipeNumber(pipe);
    if (n >= static_cast<int>(PipeLossFactors.size())) throw RunTimeError::SubscriptOutOfRange();
    return ToSingle(double(PipeLossFactors[n]) * LossCorrectionRatio(pipe));
}

namespace {

const std::vector<FlowRange> kEveryFlow{{0.0, std::numeric_limits<double>::infinity()}};

std::vector<FlowRange> RangesWhereTheLossMayFall(const CPipe& pipe) {
    const double reL = fluids::SystemData.LaminarFlowReynolds, reT = fluids::SystemData.TurbulentFlowReynolds;
    const double d = pipe.IDFeet(), a = pipe.Area();
    if (!(d > 0 && a > 0 && reL > 0 && reT >= reL)) return kEveryFlow;
    const int type = pipe.RoughnessType();
    const bool generalMethod = type != kHazenWilliamsFactor && type != kExplicitFrictionFactor &&
                               type != kModifiedReynoldsCrudeOil && type != kLogGradientCrudeOil && type != kNoFriction;
    std::vector<FlowRange> ranges;
    // The flows at which a Reynolds number proportional to flow^exponent is reL and reT.
    auto band = [&](double flowAtReL, double exponent) {
        const double flowAtReT = flowAtReL * std::pow(reT / reL, 1.0 / exponent);
        ranges.push_back({flowAtReL / 1.02, flowAtReT * 1.02, {flowAtReL, flowAtReT}});
    };
    // Newtonian: Re = W D / (A mu); the line falls where the Colebrook factor at reT is below 64 / reL.
    auto newtonianBand = [&](bool always) {
        if (!(pipe.mu() > 0)) return false;
        if (always || ColebrookDarcy(reT, double(pipe.eps()) / d).factor < 64.0 / reL) band(reL * a * pipe.mu() / d, 1.0);
        return true;
    };

    const int model = ViscosityModelCode();
    if (!HasOwnFrictionLaw(model)) {
        if (type == kModifiedReynoldsCrudeOil || type == kLogGradientCrudeOil) return kEveryFlow;
        if (generalMethod && !newtonianBand(false)) return kEveryFlow;
        return ranges;
    }
    if (type == kNoFriction) return ranges;  // the fittings' K q alone
    const fluids::CViscosityModel& viscosity = *fluids::SystemData.ViscosityModel;
    // The fittings' correction divides by the Newtonian factor, which rises across its band.
    if (shell::GetBitValue(1, fluids::SystemData.NonNewtonianCorrections) != 0 && generalMethod && !newtonianBand(true))
        return kEveryFlow;
    switch (model) {
    case fluids::kPaperStockDuffy: {
        // Water-like above the onset velocity, by the pipe's own density, and then Newtonian.
        const double onset = DuffyTurbulentOnset(viscosity.ViscosityConstant(1)) * 3.28084 * a * pipe.Rho();
        ranges.push_back({onset / 1.02, onset * 1.02, {onset}});
        if (!newtonianBand(true)) return kEveryFlow;
        break;
    }
    case fluids::kPowerLaw: {
        const double k = viscosity.KPowerLawSolver, n = viscosity.nPowerLawSolver, rho = SystemDensity();
        if (!(n > 0 && n < 2) || !(rho > 0)) return kEveryFlow;
        if (!(k > 0)) break;  // no consistency: no friction
        if (DodgeMetznerDarcy(reT, n) < LaminarDarcy(reL)) {
            // Re_MR = rho V D / mu_a(V) = rho V^(2-n) D^n / (K (3 + 1/n)^n 2^(n-3)).
            const double v = std::pow(reL * k * std::pow(3.0 + 1.0 / n, n) * std::pow(2.0, n - 3.0) / (rho * std::pow(d, n)),
                                      1.0 / (2.0 - n));
            band(v * a * rho, 2.0 - n);
        }
        break;
    }
    case fluids::kBinghamPlastic: {
        const double sy = viscosity.SyBinghamSolver, rc = viscosity.RcBinghamSolver, rho = SystemDensity();
        if (!(rc > 0)) break;  // the laminar law alone
        if (!(rho > 0)) return kEveryFlow;
        // Re_B = rho V D / Rc.
        const double vL = reL * rc / (rho * d);
        if (DarbyBinghamTurbulentDarcy(reT, HedstromNumber(rho, sy, d, rc)) < BinghamDarcy(sy, rc, rho, vL, d))
            band(vL * a * rho, 1.0);
        break;
    }
    default:
        break;  // Brecht & Heller: one law
    }
    std::sort(ranges.begin(), ranges.end(), [](const FlowRange& x, const FlowRange& y) { return x.low < y.low; });
    std::vector<FlowRange> merged;
    for (const FlowRange& r : ranges) {
        if (!merged.empty() && r.low <= merged.back().high) {
            merged.back().high = std::max(merged.back().high, r.high);
            merged.back().corners.insert(merged.back().corners.end(), r.corners.begin(), r.corners.end());
        } else {
            merged.push_back(r);
        }
    }
    return merged;
}

}  // namespace

std::vector<FlowRange> FlowRangesWhereTheLossMayFall(const CPipe& pipe) {
    try {
        return RangesWhereTheLossMayFall(pipe);
    } catch (const RunTimeError&) {
        return kEveryFlow;  // a law that fails at a bound tells nothing
    }
}

float MassFlowReynoldsNumber(float massFlow, float diameter, float area, float viscosity) {
    return ToSingle(MassFlowReynolds(massFlow, diameter, area, viscosity));
}

}  // namespace kaw::pipe
