// One calculation of each unknown on a 2-inch schedule 40 water line (100 ft, 5 ft/s, 60 deg. F),
// and the flow unknown of each fluid model in a turbulent 24-inch line.
#include "fluids/SystemData.h"
#include "pipe/Solutions.h"
#include "pipe/tests/WaterPipe.h"

#include <benchmark/benchmark.h>

using namespace kaw::pipe;
namespace fl = kaw::fluids;

namespace {

// The reference line with a loss factor of 2.5 and a pressure drop of 2.6 psid for the inverse solutions.
PipeInputValues WaterPipe(int unknown) {
    PipeInputValues in = test::WaterPipe(unknown);
    in.SetBox(PipeBox::TotalLosses, "2.5").SetBox(PipeBox::DP, "2.6");
    return in;
}

void Solve(benchmark::State& state) {
    kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
    const PipeInputValues in = WaterPipe(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SetUpCalculationPipe(in);
        QStringList lines;
        benchmark::DoNotOptimize(SolveSelectedUnknown(in, lines));
        benchmark::DoNotOptimize(lines);
    }
}
// 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length.
BENCHMARK(Solve)->DenseRange(0, 4)->ArgName("unknown");

// The flow through 1000 ft of 24-inch smooth pipe (K 2.5) of the pressure drop that 20 ft/s gives,
// for a fluid of 62.4 lbm/ft3: Newtonian of 1 cP (Re 3.7E6), power law of K 0.0003 lbm s^(n-2)/ft
// and n 0.9 (Metzner-Reed Re 1.3E7), Bingham plastic of 1 cP rigidity and 0.1 Pa yield stress
// (Re 3.7E6, He 3.7E7).
void FlowOfEachFluid(benchmark::State& state) {
    const int model = static_cast<int>(state.range(0));
    fl::SystemData = fl::SystemDataRecord{};
    fl::SetDefaultSystemData(fl::SystemData);
    fl::SystemData.Density = 62.4f;
    fl::SystemData.DensityUnits = QStringLiteral("lbm/ft3");
    fl::CViscosityModel& viscosity = *fl::SystemData.ViscosityModel;
    viscosity.SetViscosityModel(model);
    if (model == fl::kPowerLaw) {
        viscosity.SetViscosityConstantUnits(1, QStringLiteral("lbm/s-ft"));
        viscosity.SetViscosityConstant(1, 0.0003f);
        viscosity.SetViscosityConstant(2, 0.9f);
    } else if (model == fl::kBinghamPlastic) {
        viscosity.SetViscosityConstantUnits(1, QStringLiteral("centipoise"));
        viscosity.SetViscosityConstantUnits(2, QStringLiteral("psia"));
        viscosity.SetViscosityConstant(1, 1.0f);
        viscosity.SetViscosityConstant(2, 0.1f / 6894.757f);
    }
    PipeInputValues in = test::WaterPipe(kUnknownPressureDrop);
    in.SetBox(PipeBox::Flow, "20").SetBox(PipeBox::InnerDiameter, "24").SetBox(PipeBox::Length, "1000");
    in.SetBox(PipeBox::Density, "62.4").SetBox(PipeBox::Viscosity, "1").SetBox(PipeBox::TotalLosses, "2.5");
    in.SetCombo(PipeCombo::RoughnessType, "Hydraulically Smooth", 2).SetBox(PipeBox::Roughness, "");
    SetUpCalculationPipe(in);
    QStringList forward;
    if (!SolveDeltaP(in, forward)) state.SkipWithError("no pressure drop");
    const QString dp = forward.value(0).section(QLatin1Char('='), 1).trimmed().section(QLatin1Char(' '), 0, 0);
    in.SelectOption(PipeOption::Unknowns, kUnknownFlow).SetBox(PipeBox::DP, dp).SetBox(PipeBox::Flow, "");
    for (auto _ : state) {
        SetUpCalculationPipe(in);
        QStringList lines;
        benchmark::DoNotOptimize(SolveFlowRate(in, lines));
        benchmark::DoNotOptimize(lines);
    }
}
// 0 Newtonian, 3 power law, 4 Bingham plastic.
BENCHMARK(FlowOfEachFluid)->Arg(fl::kNewtonian)->Arg(fl::kPowerLaw)->Arg(fl::kBinghamPlastic)->ArgName("model");

}  // namespace
