// Regression pin of the pipe model's friction adapter. FrictionFactor, ReynoldsNumber and
// TotalLossFactor must give exactly the single-precision values they gave before their formulas
// moved into the correlation kernels (pipe/FrictionCorrelations.h): same float roundings, same
// iteration counts and tolerances. The expected values below are the code's own output, recorded
// once from the unchanged functions: they pin the adapter bit for bit and are no reference for the
// physics (friction_correlations_test checks each kernel against independent values).
#include "pipe/Friction.h"

#include "pipe/tests/PipeTestSupport.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kaw::pipe;
namespace fl = kaw::fluids;

namespace {

// One evaluation on pipe 1: the set-up of the pipe and the system data, then the value.
struct PinCase {
    std::string what;
    std::function<void(CPipe&)> setUp;
    std::function<float(CPipe&)> value;
};

// The reference pipe of the friction tests: 2-inch schedule 40, water-like fluid.
void ReferencePipe(CPipe& p) {
    p.SetIDFeet(2.067 / 12.0);
    p.Setmu(7.5e-4f);
    p.SetRho(62.37f);
}
double FlowFor(const CPipe& p, double re) { return re * p.Area() * p.mu() / p.IDFeet(); }

void SystemDensity(float rho) {
    fl::SystemData.Density = rho;
    fl::SystemData.DensityUnits = QStringLiteral("lbm/ft3");
}

// The reference pipe with a fluid of the viscosity model and system density rho.
fl::CViscosityModel& ModelFluid(CPipe& p, int model, float rho) {
    ReferencePipe(p);
    SystemDensity(rho);
    fl::SystemData.ViscosityModel->SetViscosityModel(model);
    return *fl::SystemData.ViscosityModel;
}
void PowerLawFluid(CPipe& p, float rho, float k, float n) {
    fl::CViscosityModel& m = ModelFluid(p, fl::kPowerLaw, rho);
    m.KPowerLawSolver = k;
    m.nPowerLawSolver = n;
}
void BinghamFluid(CPipe& p, float rho, float sy, float rc) {
    fl::CViscosityModel& m = ModelFluid(p, fl::kBinghamPlastic, rho);
    m.SyBinghamSolver = sy;
    m.RcBinghamSolver = rc;
}

std::vector<PinCase> Cases() {
    std::vector<PinCase> cases;
    auto add = [&](std::string what, std::function<void(CPipe&)> setUp, std::function<float(CPipe&)> value) {
        cases.push_back({std::move(what), std::move(setUp), std::move(value)});
    };
    auto friction = [](double flow, int force = 0) { return [=](CPipe&) { return FrictionFactor(PipeObject(1), flow, force); }; };

    // Newtonian general method over the Moody chart: laminar, both transition bounds, turbulent.
    const double reynolds[] = {100, 2299, 2300, 3000, 3999, 4000, 1e4, 1e5, 1e6, 1e7, 1e8};
    const float relative[] = {0.0f, 1e-5f, 1e-4f, 1e-3f, 0.01f, 0.05f};
    for (double re : reynolds) {
        for (float r : relative) {
            auto setUp = [=](CPipe& p) {
                ReferencePipe(p);
                p.SetRoughnessType(kRelativeRoughness);
                p.SetRoughness(r);
            };
            CPipe probe;
            ReferencePipe(probe);
            add("relative " + std::to_string(r) + " Re " + std::to_string(re), setUp, friction(FlowFor(probe, re)));
            add("relative, reversed", setUp, friction(-FlowFor(probe, re)));
        }
        auto absolute = [](CPipe& p) {
            ReferencePipe(p);
            p.SetRoughnessType(kAbsoluteRoughness);
            p.SetRoughnessUnits(QStringLiteral("inches"));
            p.SetRoughness(0.0018f);
        };
        CPipe probe;
        ReferencePipe(probe);
        add("absolute Re " + std::to_string(re), absolute, friction(FlowFor(probe, re)));
        add("Reynolds " + std::to_string(re), absolute, [=](CPipe&) { return ReynoldsNumber(PipeObject(1), FlowFor(probe, re)); });
        // Helical tube, coil diameters of 10 and 50 tube diameters.
        for (float coil : {20.67f, 103.35f}) {
            add("helical " + std::to_string(coil) + " Re " + std::to_string(re),
                [=](CPipe& p) {
                    ReferencePipe(p);
                    p.SetRoughnessType(kHydraulicallySmooth);
                    p.SetNonCylinderDimension1(coil);
                    p.SetNonCylinderDimension1Units(QStringLiteral("inches"));
                    p.SetGeometry(kHelicalTube);
                },
                friction(FlowFor(probe, re)));
        }
    }
    // Other transition bounds.
    for (double re : {1500.0, 2000.0, 2500.0, 5000.0}) {
        CPipe probe;
        ReferencePipe(probe);
        add("bounds 2000/3000 Re " + std::to_string(re),
            [](CPipe& p) {
                ReferencePipe(p);
                p.SetRoughnessType(kHydraulicallySmooth);
                fl::SystemData.LaminarFlowReynolds = 2000;
                fl::SystemData.TurbulentFlowReynolds = 3000;
            },
            friction(FlowFor(probe, re)));
    }

    // Hazen-Williams conversion.
    for (float c : {100.0f, 130.0f, 150.0f})
        for (double d : {0.5, 1.0, 2.0})
            for (double v : {2.0, 5.0, 10.0}) {
                auto setUp = [=](CPipe& p) {
                    ReferencePipe(p);
                    p.SetRoughnessType(kHazenWilliamsFactor);
                    p.SetRoughness(c);
                    p.SetIDFeet(d);
                };
                CPipe probe;
                setUp(probe);
                add("Hazen-Williams", setUp, friction(v * probe.Area() * probe.Rho()));
            }

    // Explicit factor and no friction.
    add("explicit", [](CPipe& p) { ReferencePipe(p); p.SetRoughnessType(kExplicitFrictionFactor); p.SetRoughness(0.0234f); },
        friction(3.0));
    add("no friction", [](CPipe& p) { ReferencePipe(p); p.SetRoughnessType(kNoFriction); }, friction(3.0));
    add("no flow", [](CPipe& p) { ReferencePipe(p); }, friction(1e-14));

    // Crude-oil formulas: 10, 100 and 1000 cSt crude of S.G. 0.85 in 6-inch line, 1 mile.
    for (int16_t type : {kModifiedReynoldsCrudeOil, kLogGradientCrudeOil})
        for (float cSt : {10.0f, 100.0f, 1000.0f})
            for (double w : {5.0, 50.0, 500.0}) {
                add("crude " + std::to_string(type) + " " + std::to_string(cSt) + " cSt " + std::to_string(w),
                    [=](CPipe& p) {
                        p.SetIDFeet(0.5);
                        p.SetRho(0.85f * 62.375f);
                        p.Setmu(cSt * 1.0763911e-5f * 0.85f * 62.375f);
                        p.SetLengthUnits(QStringLiteral("feet"));
                        p.AddSegment(5280.0f, 0.0f);
                        p.SetRoughnessType(type);
                    },
                    friction(w));
            }

    // Power law and Bingham plastic with the system density, laminar and (by their own Reynolds
    // numbers, from 2300 on) in the transition range and turbulent: the values of the flows that
    // are not laminar were recorded again when these took their turbulent correlations.
    for (float n : {0.4f, 0.8f, 1.0f, 1.3f})
        for (double v : {0.5, 3.0, 12.0}) {
            CPipe probe;
            ReferencePipe(probe);
            const double flow = v * probe.Area() * 62.37;
            add("power law n " + std::to_string(n),
                [=](CPipe& p) { PowerLawFluid(p, 62.37f, 0.02f, n); }, friction(flow));
            add("power law reversed", cases.back().setUp, friction(-flow));
        }
    for (float sy : {0.0f, 0.5f, 5.0f})
        for (double v : {0.5, 3.0, 12.0}) {
            CPipe probe;
            ReferencePipe(probe);
            const double flow = v * probe.Area() * 62.37;
            add("Bingham Sy " + std::to_string(sy),
                [=](CPipe& p) { BinghamFluid(p, 62.37f, sy, 0.01f); }, friction(flow));
            add("Bingham forced Newtonian", cases.back().setUp, friction(flow, -1));
        }

    // Paper stock: Brecht & Heller by stock; Duffy by stock, below the velocity cap, capped, and
    // above the turbulent onset; the temperature correction from the system temperature.
    for (int16_t pulp = 0; pulp < 9; ++pulp)
        for (float c : {1.5f, 3.0f})
            add("Brecht-Heller stock " + std::to_string(pulp),
                [=](CPipe& p) {
                    ReferencePipe(p);
                    auto& m = *fl::SystemData.ViscosityModel;
                    m.SetViscosityModel(fl::kPaperStockBrechtHeller);
                    m.SetViscosityConstant(1, c);
                    m.PulpType = pulp;
                },
                friction(4.0));
    for (int16_t pulp = 0; pulp < 22; ++pulp)
        for (float c : {1.0f, 3.0f})
            for (double vm : {0.1, 0.6, 2.5, 6.0}) {
                CPipe probe;
                ReferencePipe(probe);
                add("Duffy stock " + std::to_string(pulp),
                    [=](CPipe& p) {
                        ReferencePipe(p);
                        p.SetRoughnessType(kAbsoluteRoughness);
                        p.SetRoughnessUnits(QStringLiteral("inches"));
                        p.SetRoughness(0.0018f);
                        auto& m = *fl::SystemData.ViscosityModel;
                        m.SetViscosityModel(fl::kPaperStockDuffy);
                        m.SetViscosityConstant(1, c);
                        m.SetViscosityConstant(2, pulp % 2 ? -1.0f : 1.1f);
                        m.PulpType = pulp;
                        fl::SystemData.Temperature = 95.0f;
                        fl::SystemData.TemperatureUnits = QStringLiteral("deg. F");
                    },
                    friction(vm * 3.28084 * probe.Area() * probe.Rho()));
            }

    // The fittings' factor with and without the non-Newtonian correction.
    for (int16_t flag : {0, 1})
        for (double v : {0.5, 3.0}) {
            CPipe probe;
            ReferencePipe(probe);
            const double flow = v * probe.Area() * 62.37;
            add("total loss factor",
                [=](CPipe& p) {
                    BinghamFluid(p, 62.37f, 0.5f, 0.01f);
                    PipeLossFactors.assign(2, 2.5f);
                    p.OutputFlowPipe = flow;
                    fl::SystemData.NonNewtonianCorrections = flag;
                },
                [](CPipe&) { return TotalLossFactor(PipeObject(1)); });
        }

    // Arithmetic faults keep their kind (the window shows the error's text).
    add("no diameter", [](CPipe& p) { ReferencePipe(p); p.SetIDFeet(0); }, friction(1.0));
    add("no viscosity", [](CPipe& p) { ReferencePipe(p); p.Setmu(0); }, friction(1.0));
    add("laminar bound 0",
        [](CPipe& p) {
            ReferencePipe(p);
            fl::SystemData.LaminarFlowReynolds = 0;
        },
        friction(0.1));
    add("power law without consistency", [](CPipe& p) { PowerLawFluid(p, 62.37f, 0.0f, 0.5f); }, friction(1.0));
    add("power law without index", [](CPipe& p) { PowerLawFluid(p, 62.37f, 0.02f, 0.0f); }, friction(1.0));
    add("Bingham without system density", [](CPipe& p) { BinghamFluid(p, 0.0f, 0.0f, 0.0f); }, friction(1.0));
    add("crude oil without length", [](CPipe& p) { ReferencePipe(p); p.SetRoughnessType(kLogGradientCrudeOil); }, friction(5.0));
    add("Brecht-Heller without consistency",
        [](CPipe& p) {
            ReferencePipe(p);
            fl::SystemData.ViscosityModel->SetViscosityModel(fl::kPaperStockBrechtHeller);
        },
        friction(4.0));
    add("Duffy without consistency",
        [](CPipe& p) {
            ReferencePipe(p);
            fl::SystemData.ViscosityModel->SetViscosityModel(fl::kPaperStockDuffy);
        },
        friction(4.0));
    add("Hazen-Williams without C",
        [](CPipe& p) { ReferencePipe(p); p.SetRoughnessType(kHazenWilliamsFactor); }, friction(4.0));
    return cases;
}

// The recorded value of each case in Cases() order, or the text of the run-time error it raised.
struct Recorded {
    float value;
    const char* error = nullptr;
};
const Recorded kRecorded[] = {
    {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f},
    {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f}, {0.639999986f},
    {0.639999986f}, {100}, {0.639999986f}, {0.639999986f}, {0.027838191f}, {0.027838191f},
    {0.027838191f}, {0.027838191f}, {0.027838191f}, {0.027838191f}, {0.027838191f}, {0.027838191f},
    {0.027838191f}, {0.027838191f}, {0.027838191f}, {0.027838191f}, {0.027838191f}, {2299},
    {0.027838191f}, {0.027838191f}, {0.0278260875f}, {0.0278260875f}, {0.0278260875f}, {0.0278260875f},
    {0.0278260875f}, {0.0278260875f}, {0.0278260875f}, {0.0278260875f}, {0.0278260875f}, {0.0278260875f},
    {0.0278260875f}, {0.0278260875f}, {0.0278260875f}, {2300}, {0.0334622525f}, {0.0284877494f},
    {0.0328120142f}, {0.0328120142f}, {0.0328161046f}, {0.0328161046f}, {0.0328529067f}, {0.0328529067f},
    {0.0332253277f}, {0.0332253277f}, {0.0365745276f}, {0.0365745276f}, {0.0480212122f}, {0.0480212122f},
    {0.0331727117f}, {3000}, {0.0394580737f}, {0.0335922353f}, {0.0399276428f}, {0.0399276428f},
    {0.0399375781f}, {0.0399375781f}, {0.0400268957f}, {0.0400268957f}, {0.040930815f}, {0.040930815f},
    {0.0490598008f}, {0.0490598008f}, {0.076842539f}, {0.076842539f}, {0.0408031046f}, {3999},
    {0.0480149724f}, {0.0408770628f}, {0.0399347655f}, {0.0399347655f}, {0.0399447046f}, {0.0399447046f},
    {0.0400340781f}, {0.0400340781f}, {0.0409385264f}, {0.0409385264f}, {0.0490722992f}, {0.0490722992f},
    {0.0768713877f}, {0.0768713877f}, {0.0408107415f}, {4000}, {0.0480235368f}, {0.0408843532f},
    {0.0309059676f}, {0.0309059676f}, {0.0309225135f}, {0.0309225135f}, {0.031055944f}, {0.031055944f},
    {0.0323966332f}, {0.0323966332f}, {0.0430966131f}, {0.0430966131f}, {0.0736741126f}, {0.0736741126f},
    {0.032209143f}, {10000}, {0.0389083065f}, {0.0331241973f}, {0.0179977436f}, {0.0179977436f},
    {0.0180537831f}, {0.0180537831f}, {0.0185194574f}, {0.0185194574f}, {0.0221654084f}, {0.0221654084f},
    {0.038453646f}, {0.038453646f}, {0.0716446787f}, {0.0716446787f}, {0.0217223987f}, {100000},
    {0.0254224893f}, {0.0216431804f}, {0.0116498861f}, {0.0116498861f}, {0.0118731707f}, {0.0118731707f},
    {0.0134382825f}, {0.0134382825f}, {0.0199254006f}, {0.0199254006f}, {0.0379120521f}, {0.0379120521f},
    {0.0714363903f}, {0.0714363903f}, {0.0193142705f}, {1000000}, {0.0184638258f}, {0.0157189909f},
    {0.00810597185f}, {0.00810597185f}, {0.0089944955f}, {0.0089944955f}, {0.0121577214f}, {0.0121577214f},
    {0.0196474604f}, {0.0196474604f}, {0.0378568321f}, {0.0378568321f}, {0.0714155212f}, {0.0714155212f},
    {0.0190071538f}, {10000000}, {0.014414683f}, {0.0122717954f}, {0.00594279123f}, {0.00594279123f},
    {0.00818307605f}, {0.00818307605f}, {0.0119897407f}, {0.0119897407f}, {0.0196188726f}, {0.0196188726f},
    {0.0378513001f}, {0.0378513001f}, {0.071413435f}, {0.071413435f}, {0.0189754218f}, {100000000},
    {0.0118574277f}, {0.0100947013f}, {0.0426666662f}, {0.0320000015f}, {0.0377743393f}, {0.0374189168f},
    {0.0390136279f}, {0.0340613835f}, {0.0307372659f}, {0.0347571932f}, {0.0303452425f}, {0.0273837913f},
    {0.0309651382f}, {0.0270345379f}, {0.0243961848f}, {0.0239999387f}, {0.0209534764f}, {0.0189085845f},
    {0.021381516f}, {0.0186674241f}, {0.0168456342f}, {0.0190487653f}, {0.0166307837f}, {0.0150077539f},
    {0.0184128676f}, {0.0160756055f}, {0.0145067563f}, {0.0164039992f}, {0.014321737f}, {0.0129240509f},
    {0.0146143027f}, {0.0127592171f}, {0.0115140202f}, {0.0233999994f}, {0}, {1},
    {0.0473899022f}, {0.0251679383f}, {0.0152902883f}, {0.268487841f}, {0.0473919585f}, {0.0251687821f},
    {2.68488336f}, {0.268488318f}, {0.0473919846f}, {0.0477853008f}, {0.0252311062f}, {0.0153275589f},
    {0.114470765f}, {0.0477849431f}, {0.0252315085f}, {0.427513003f}, {0.114468023f}, {0.0477843508f},
    {0.0410096087f}, {0.0410096087f}, {0.0122173466f}, {0.0122173466f}, {0.00685392693f}, {0.00685392693f},
    {0.13334845f}, {0.13334845f}, {0.0347780399f}, {0.0347780399f}, {0.021746628f}, {0.021746628f},
    {0.238289535f}, {0.238289535f}, {0.039714925f}, {0.039714925f}, {0.0348276235f}, {0.0348276235f},
    {0.5666641f}, {0.5666641f}, {0.161666408f}, {0.161666408f}, {0.0612601116f}, {0.0612601116f},
    {0.119144775f}, {0.03381956f}, {0.0217755828f}, {0.0216254164f}, {0.0133091081f}, {0.0161183979f},
    {0.461189568f}, {0.03381956f}, {0.0314202011f}, {0.0216254164f}, {0.0149505753f}, {0.0161183979f},
    {3.53959274f}, {0.03381956f}, {0.114869907f}, {0.0216254164f}, {0.0210912246f}, {0.0161183979f},
    {0.197319552f}, {0.732782841f}, {0.219243959f}, {0.814203203f}, {0.197319552f}, {0.732782841f},
    {0.197319552f}, {0.732782841f}, {0.311326414f}, {1.15616846f}, {0.197319552f}, {0.732782841f},
    {0.219243959f}, {0.814203203f}, {0.219243959f}, {0.814203203f}, {0}, {0},
    {2.66597271f}, {0.0971446112f}, {0.0213830769f}, {0.0200996455f}, {19.4735508f}, {0.942691445f},
    {0.0681227222f}, {0.0200996455f}, {2.42361188f}, {0.0807783604f}, {0.0213830769f}, {0.0200996455f},
    {17.7032299f}, {0.856992304f}, {0.0556894615f}, {0.0200996455f}, {3.29012132f}, {0.135729134f},
    {0.0213830769f}, {0.0200996455f}, {26.2404385f}, {1.3893224f}, {0.100223862f}, {0.0200996455f},
    {2.99101973f}, {0.123390138f}, {0.0213830769f}, {0.0200996455f}, {23.8549461f}, {1.26302052f},
    {0.0911126211f}, {0.0200996455f}, {1.33947527f}, {0.0479070432f}, {0.0213830769f}, {0.0200996455f},
    {16.9466858f}, {1.01715541f}, {0.0817078501f}, {0.0200996455f}, {2.99101973f}, {0.123390138f},
    {0.0213830769f}, {0.0200996455f}, {23.8549461f}, {1.26302052f}, {0.0911126211f}, {0.0200996455f},
    {1.99177945f}, {0.0675986409f}, {0.0213830769f}, {0.0200996455f}, {14.0772257f}, {0.634330213f},
    {0.0404674485f}, {0.0200996455f}, {2.58851719f}, {0.0815336555f}, {0.0213830769f}, {0.0200996455f},
    {18.9077797f}, {0.915303051f}, {0.0633260608f}, {0.0200996455f}, {5.15054941f}, {0.185219496f},
    {0.0213830769f}, {0.0200996455f}, {37.622097f}, {1.8212409f}, {0.143857434f}, {0.0200996455f},
    {3.33309078f}, {0.119861662f}, {0.0213830769f}, {0.0200996455f}, {24.3465023f}, {1.17858517f},
    {0.0884585381f}, {0.0200996455f}, {3.42453814f}, {0.127920821f}, {0.0213830769f}, {0.0200996455f},
    {25.0144787f}, {1.21092105f}, {0.102796324f}, {0.0200996455f}, {3.25063801f}, {0.126932755f},
    {0.0213830769f}, {0.0200996455f}, {23.7442303f}, {1.1494298f}, {0.100280084f}, {0.0200996455f},
    {3.57570171f}, {0.135139272f}, {0.0213830769f}, {0.0200996455f}, {26.1186485f}, {1.26437259f},
    {0.0947665051f}, {0.0200996455f}, {1.97360575f}, {0.104494236f}, {0.0213830769f}, {0.0200996455f},
    {16.0902195f}, {0.851910412f}, {0.0820238963f}, {0.0200996455f}, {1.42712998f}, {0.0547303557f},
    {0.0213830769f}, {0.0200996455f}, {18.6606693f}, {0.715635657f}, {0.053293772f}, {0.0200996455f},
    {0.717721939f}, {0.0301043f}, {0.0213830769f}, {0.0200996455f}, {8.13568687f}, {0.341245174f},
    {0.0272923168f}, {0.0200996455f}, {0.476688534f}, {0.023493113f}, {0.0213830769f}, {0.0200996455f},
    {5.28603792f}, {0.260517061f}, {0.0236914195f}, {0.0200996455f}, {1.56455398f}, {0.0704999641f},
    {0.0213830769f}, {0.0200996455f}, {21.1430607f}, {0.952722013f}, {0.0806736425f}, {0.0200996455f},
    {1.88887918f}, {0.0740102902f}, {0.0213830769f}, {0.0200996455f}, {19.8263931f}, {1.04972541f},
    {0.0842511803f}, {0.0200996455f}, {1.49666834f}, {0.0617428608f}, {0.0213830769f}, {0.0200996455f},
    {11.9367123f}, {0.631999433f}, {0.0455915965f}, {0.0200996455f}, {3.66475177f}, {0.151183978f},
    {0.0213830769f}, {0.0200996455f}, {29.2283115f}, {1.54751801f}, {0.111635879f}, {0.0200996455f},
    {0}, {0}, {0.0213830769f}, {0.0200996455f}, {0}, {0},
    {0}, {0.0200996455f}, {2.5f}, {2.5f}, {34.0919266f}, {3.63232327f},
    {0, "Division by zero"}, {0, "Division by zero"}, {0, "Overflow"}, {0}, {0, "Division by zero"}, {0, "Division by zero"},
    {0, "Division by zero"}, {0, "Division by zero"}, {0.0220538825f}, {0, "Overflow"},
};

TEST(FrictionAdapterPin, GivesExactlyTheRecordedFloats) {
    const std::vector<PinCase> cases = Cases();
    ASSERT_EQ(cases.size(), std::size(kRecorded));
    for (size_t i = 0; i < cases.size(); ++i) {
        test::ResetSystemData();
        CPipe& pipe = test::NewPipeOne();
        kaw::platform::testing::MessageRecorder messages;
        cases[i].setUp(pipe);
        const Recorded& expected = kRecorded[i];
        try {
            const float value = cases[i].value(pipe);
            EXPECT_EQ(expected.error, nullptr) << i << " " << cases[i].what << ": no error, gave " << value;
            EXPECT_EQ(value, expected.value) << i << " " << cases[i].what;
        } catch (const kaw::RunTimeError& e) {
            EXPECT_STREQ(e.what(), expected.error) << i << " " << cases[i].what;
        }
        EXPECT_EQ(messages.count(), 0) << i << " " << cases[i].what << ": " << messages.last().text.toStdString();
    }
}

}  // namespace
