#include "pipe/Friction.h"

#include "fluids/SystemData.h"
#include "pipe/CPipe.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <cmath>

namespace kaw::pipe {


namespace {

constexpr double kGc = 32.17404;  // lbm ft / (lbf s2)

float ToSingle(double v) { return CheckFinite(static_cast<float>(v)); }
double Pow(double x, double y) { return CheckFinite(std::pow(x, y)); }
// log10 as the friction formulas form it: ln x / 2.302585 in double precision.
double Log10d(double x) { return CheckedLog(x) / 2.302585; }

// Brecht & Heller stock factor by pulp type (Brecht & Heller, Tappi 33 (1950) 14P).
constexpr float kBrechtHellerFactor[] = {0.9f, 1.0f, 0.9f, 0.9f, 1.42f, 0.9f, 1.0f, 1.0f};

// Duffy head-loss correlation coefficients by pulp type: h = K Vm^alpha C^beta Dmm^gamma
// (m per 100 m), velocity cap a C^b m/s (Duffy, Tappi 59:8 (1976) 124; TAPPI TIS 0410-14).
struct DuffyRow {
    float K, alpha, beta, gamma, a, b;
};
constexpr DuffyRow kDuffy[] = {
    {970, 0.31f, 1.81f, -1.34f, 0.24f, 1.5f},   {970, 0.31f, 1.81f, -1.34f, 0.18f, 1.45f},
    {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},   {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {369, 0.43f, 2.31f, -1.2f, 0.18f, 1.8f},    {1291, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {236, 0.27f, 1.78f, -1.08f, 0.21f, 1.3f},   {1036, 0.31f, 1.81f, -1.34f, 0.15f, 1.8f},
    {1874, 0.31f, 1.81f, -1.34f, 0.23f, 1.8f},  {1334, 0.31f, 1.81f, -1.34f, 0.23f, 1.65f},
    {1246, 0.31f, 1.81f, -1.34f, 0.26f, 1.9f},  {1301, 0.31f, 1.81f, -1.34f, 0.3f, 1.85f},
    {1301, 0.31f, 1.81f, -1.34f, 0.27f, 1.5f},  {113, 0.36f, 1.91f, -0.82f, 1.22f, 1.4f},
    {143, 0.18f, 2.34f, -1.09f, 1.22f, 1.4f},   {196, 0.23f, 2.21f, -1.29f, 1.22f, 1.4f},
    {87, 0.32f, 2.19f, -1.16f, 1.22f, 1.4f},    {82, 0.27f, 2.37f, -0.85f, 1.22f, 1.4f},
    {235, 0.36f, 2.14f, -1.04f, 0.26f, 1.6f},   {646, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
    {1438, 0.36f, 1.89f, -1.33f, 0.3f, 1.2f},
};

int ViscosityModelCode() {
    const auto& model = fluids::SystemData.ViscosityModel;
    return model ? model->ViscosityModel() : fluids::kNewtonian;
}

float SystemDensity() {
    const fluids::SystemDataRecord& s = fluids::SystemData;
    return ToSingle(double(s.Density) * units::GetDensityToBaseFactor(s.DensityUnits));
}

// General method for a Newtonian fluid with the pipe's absolute roughness.
float GeneralFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    const float laminar = fluids::SystemData.LaminarFlowReynolds;
    const float turbulent = fluids::SystemData.TurbulentFlowReynolds;
    float re = ReynoldsNumber(n, std::fabs(massFlow));
    if (re < laminar) return ToSingle(CheckedDivide(64.0, double(re)));

    const float actualRe = re;
    const bool transition = re < turbulent;
    if (transition) re = turbulent;

    const double d = pipe.IDFeet();
    const double relRough = CheckedDivide(double(pipe.eps()), d);
    const double lg = Log10d(relRough + CheckedDivide(5.74, Pow(re, 0.9)));
    float f = ToSingle(CheckedDivide(0.25, lg * lg));
    float err = 1;
    for (int i = 0; std::fabs(err) >= 0.001f && i <= 20; ++i) {
        const float fOld = f;
        const double t = 1.14 - 2.0 * Log10d(relRough + CheckedDivide(9.35, double(re) * CheckedSqrt(double(fOld))));
        f = ToSingle(CheckedDivide(1.0, t * t));
        err = ToSingle(CheckedDivide(double(f) - fOld, double(f)));
    }
    if (transition) f = shell::LinearInterpolate(actualRe, laminar, turbulent, ToSingle(64.0 / laminar), f);

    if (pipe.Geometry() == kHelicalTube && re > laminar) {
        // Ito's turbulent curved-pipe factor, with the curvature ratio (d / Dc)^2.
        const double ratio = pipe.Coil_D_Ratio();
        const double x = ratio * ratio * re;
        if (x > 1.0) f = ToSingle(f * Pow(x, 0.05));
    }
    return f;
}

float PowerLawFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    const float rhoS = SystemDensity();
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    const double k = model.KPowerLawSolver, nf = model.nPowerLawSolver;
    pipe.OutputFlowPipe = massFlow;
    const float v = ToSingle(CheckedDivide(std::fabs(pipe.OutputFlowPipe), double(pipe.Area()) * rhoS));
    if (v <= 0) return 1.0f;
    const double d = pipe.IDFeet();
    const double muA = k * Pow(3.0 + CheckedDivide(1.0, nf), nf) * Pow(2.0, nf - 3.0) * Pow(CheckedDivide(double(v), d), nf - 1.0);
    return ToSingle(std::fabs(CheckedDivide(muA * 64.0 * pipe.Area(), d * pipe.OutputFlowPipe)));
}

float BinghamFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    const float rhoS = SystemDensity();
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    pipe.OutputFlowPipe = massFlow;
    const float v = ToSingle(CheckedDivide(std::fabs(massFlow), double(pipe.Area()) * rhoS));
    if (v <= 0) return 1.0f;
    const double d = pipe.IDFeet();
    const double term = CheckedDivide(double(model.SyBinghamSolver), 6.0 * v) + CheckedDivide(double(model.RcBinghamSolver), d);
    return ToSingle(term * CheckedDivide(64.0, double(rhoS) * v));
}

float BrechtHellerFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    float factor = 0;
    if (model.PulpType >= 0 && model.PulpType < int(std::size(kBrechtHellerFactor))) factor = kBrechtHellerFactor[model.PulpType];
    const double c = model.ViscosityConstant(1);
    const double v = CheckedDivide(CheckedDivide(massFlow, double(pipe.Area())), double(pipe.Rho()));
    const float x = ToSingle(CheckedDivide(Pow(pipe.IDFeet(), 0.205) * v * pipe.Rho(), Pow(c, 1.157)));
    const float f1 = ToSingle(CheckedDivide(3.97, Pow(x, 1.636)));
    return ToSingle(double(f1) * 64.34808 * factor);
}

float DuffyFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    const fluids::CViscosityModel& model = *fluids::SystemData.ViscosityModel;
    DuffyRow row{};
    if (model.PulpType >= 0 && model.PulpType < int(std::size(kDuffy))) row = kDuffy[model.PulpType];
    const float c = model.ViscosityConstant(1);
    float t = model.NumViscosityConstants() >= 2 ? model.ViscosityConstant(2) : 0.0f;
    if (t < 0) {
        const float tC = units::ConvertTemperature(fluids::SystemData.Temperature, fluids::SystemData.TemperatureUnits,
                                                   QStringLiteral("deg. C"));
        t = ToSingle((35.0 - tC) / 100.0 + 1.0);
    }
    const float dmm = ToSingle(pipe.IDFeet() / 0.00328084);
    const float v = ToSingle(CheckedDivide(CheckedDivide(massFlow, double(pipe.Area())), double(pipe.Rho())));
    float vm = ToSingle(v / 3.28084);
    const float vMax = ToSingle(Pow(c, row.b) * row.a);
    const float vTurbulent = ToSingle(Pow(c, 1.4) * 1.22);
    if (vm > vTurbulent) {
        // Turbulent stock flows like water. A rough pipe keeps its roughness: a relative roughness
        // stays relative, since re-typing it as absolute would re-read the roughness as a length in
        // the (empty) roughness unit and turn the pipe smooth.
        if (pipe.eps() > 0) {
            if (pipe.RoughnessType() != kRelativeRoughness) pipe.SetRoughnessType(kAbsoluteRoughness);
        } else {
            pipe.SetRoughnessType(kHydraulicallySmooth);
        }
        return FrictionFactor(n, massFlow, -1);
    }
    if (vm > vMax) vm = vMax;
    const float h = ToSingle(Pow(vm, row.alpha) * (double(t) * row.K) * Pow(c, row.beta) * Pow(dmm, row.gamma));
    return ToSingle(CheckedDivide(2.0 * (dmm * 0.00328084) * kGc * (h / 100.0), double(v) * v));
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
// The Darcy factor that gives the pressure drop dP (psi) over the pipe's length.
float DarcyFromPressureDrop(const CPipe& pipe, const CrudeOilFlow& c, double dP) {
    const double l = pipe.TotalLengthFeet();
    const double num = (2.0 * dP / (0.08333333 * 0.08333333)) * kGc * c.din * 0.08333333;
    return ToSingle(CheckedDivide(CheckedDivide(CheckedDivide(num, l), double(pipe.Rho())), c.v * c.v));
}

// Crude-oil pipeline loss by the modified Reynolds number with Saybolt viscosity (roughness type 5).
float ModifiedReynoldsFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    if (massFlow == 0) return 1.0f;
    const CrudeOilFlow c = CrudeOilInputs(pipe, massFlow);
    const double nu = CheckedDivide(double(pipe.mu()), double(pipe.Rho())) / (3.28084 * 3.28084) * 1e6;  // cSt
    const double cc = -nu / 0.22;
    const double s = -cc / 2.0 + CheckedSqrt(cc * cc + 4.0 * 180.0 / 0.22) / 2.0;  // Saybolt seconds
    const double r = CheckedDivide(c.q * 10059.0 * s, (s * s - 818.56) * c.din);
    double fs;
    if (r > 2000) {
        const double lnR = CheckedLog(r);
        const double t = 0.86859 * CheckedLog(CheckedDivide(r, 1.964 * lnR - 3.8215));
        fs = CheckedDivide(1.0, 4.0 * t * t);
    } else {
        fs = CheckedDivide(15.0, r);
    }
    const double pm = c.q * c.q * (fs * 139.212) * (pipe.Rho() / 62.375) / Pow(c.din, 5);
    const double dP = pipe.TotalLengthFeet() * pm / 5280.0;
    return DarcyFromPressureDrop(pipe, c, dP);
}

// Crude-oil pipeline loss by the logarithmic-gradient formula (roughness type 6).
float LogGradientFrictionFactor(int n, double massFlow) {
    CPipe& pipe = PipeObject(n);
    if (massFlow == 0) return 1.0f;
    const CrudeOilFlow c = CrudeOilInputs(pipe, massFlow);
    const double z = pipe.mu() / 0.00067197;  // centipoise
    const double sg = pipe.Rho() / 62.375;
    float p = 10;
    float err = 1;
    for (int i = 1; err >= 0.0001f && i <= 100;) {
        ++i;
        const float pOld = p;
        const double m = shell::Log10(ToSingle(CheckedDivide(c.din * c.din * c.din * sg * p, z * z))) + 4.35;
        const double t = CheckedDivide(c.q * 5.9113, m);
        p = ToSingle(t * t * sg / Pow(c.din, 5));
        err = ToSingle(std::fabs(CheckedDivide(double(p) - pOld, double(p))));
    }
    const double dP = pipe.TotalLengthFeet() * double(p) / 5280.0;
    return DarcyFromPressureDrop(pipe, c, dP);
}

}  // namespace

float HazenWilliamsFrictionFactor(float c, double diameter, float velocity) {
    return ToSingle(2.0 * kGc * Pow(0.55, -1.0 / 0.54) * Pow(c, -1.0 / 0.54) * Pow(diameter, 1.0 - 0.63 / 0.54) *
                    Pow(velocity, 1.0 / 0.54 - 2.0));
}

float EquivalentHazenWilliamsFactor(float f, double diameter, float velocity) {
    if (f == 0) throw RunTimeError::DivisionByZero();
    const double inner = 2.0 * kGc * Pow(0.55, -1.0 / 0.54) / double(f) * Pow(diameter, 1.0 - 0.63 / 0.54) *
                         Pow(velocity, 1.0 / 0.54 - 2.0);
    return ToSingle(Pow(inner, 0.54));
}

float FrictionFactor(int n, double massFlow, int forceNewtonian) {
    CPipe& pipe = PipeObject(n);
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
            return ModifiedReynoldsFrictionFactor(n, absFlow);
        case kLogGradientCrudeOil:
            return LogGradientFrictionFactor(n, absFlow);
        case kNoFriction:
            return 0.0f;
        default:
            return GeneralFrictionFactor(n, massFlow);
        }
    }
    if (model >= fluids::kPaperStockDuffy && model <= fluids::kBinghamPlastic) {
        if (pipe.RoughnessType() == kNoFriction) return 0.0f;
        switch (model) {
        case fluids::kPaperStockDuffy: return DuffyFrictionFactor(n, absFlow);
        case fluids::kPaperStockBrechtHeller: return BrechtHellerFrictionFactor(n, absFlow);
        case fluids::kPowerLaw: return PowerLawFrictionFactor(n, massFlow);
        default: return BinghamFrictionFactor(n, massFlow);
        }
    }
    return GeneralFrictionFactor(n, massFlow);
}

float ReynoldsNumber(int n, double massFlow) {
    const CPipe& pipe = PipeObject(n);
    if (massFlow == 0) return 0.0f;
    return ToSingle(CheckedDivide(std::fabs(massFlow) * pipe.IDFeet(), double(pipe.Area()) * pipe.mu()));
}

float LossCorrectionRatio(int n) {
    if (shell::GetBitValue(1, fluids::SystemData.NonNewtonianCorrections) == 0) return 1.0f;
    const double flow = PipeObject(n).OutputFlowPipe;
    const float fm = FrictionFactor(n, flow, 0);
    const float fn = FrictionFactor(n, flow, -1);
    if (fn <= 0 || fm <= 0) return 1.0f;
    return ToSingle(double(fm) / fn);
}

float TotalLossFactor(int n) {
    if (n < 0 || n >= static_cast<int>(PipeLossFactors.size())) throw RunTimeError::SubscriptOutOfRange();
    return ToSingle(double(PipeLossFactors[n]) * LossCorrectionRatio(n));
}

float MassFlowReynoldsNumber(float massFlow, float diameter, float area, float viscosity) {
    return ToSingle(CheckedDivide(double(std::fabs(massFlow)) * diameter, double(area) * viscosity));
}

}  // namespace kaw::pipe
