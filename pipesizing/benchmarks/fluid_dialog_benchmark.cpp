// Loading the fluid properties dialog and showing the Databank list of 750 compounds, offscreen:
// the first showing reads the compound list from the data files, later ones fill from memory.
// Target: under 50 ms for the whole load with the list.
#include "compound/Databank.h"
#include "compound/tests/DatabankFixture.h"
#include "fluids/SystemData.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "platform/OptionArray.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fluid_dialog_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// A data set of compounds 1 to 750, each with its name, synonyms, formula and structure.
kaw::compound::testing::DatabankFixture& Data() {
    static std::unique_ptr<kaw::compound::testing::DatabankFixture> data = [] {
        auto d = std::make_unique<kaw::compound::testing::DatabankFixture>();
        for (int n = 1; n <= 750; ++n) {
            kaw::compound::testing::FixtureCompound c;
            c.number = n;
            c.name = QStringLiteral("Compound %1").arg(n);
            c.synonym1 = QStringLiteral("Synonym %1").arg(n);
            c.formula = QStringLiteral("C%1H%2").arg(n % 20 + 1).arg(n % 40 + 2);
            c.structure = QStringLiteral("CH3(CH2)%1CH3").arg(n % 20);
            d->compounds.push_back(c);
        }
        d->Write();
        const QString folder = d->Folder();
        kaw::compound::SetDatabankDataFolderProvider([folder] { return folder; });
        return d;
    }();
    return *data;
}

// The dialog created, loaded and activated and the Databank source chosen, which fills the list of
// 750 compounds (kept in memory after the first read).
void BM_FluidDialogLoadWith750Compounds(benchmark::State& state) {
    EnsureApplication();
    Data();
    for (auto _ : state) {
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        kaw::pipesizing::PSU_FluidPropertiesForm dialog;
        dialog.Form_Load(true);
        dialog.Form_Activate();
        dialog.opt_Database->SetValue(kaw::pipesizing::kSourceDatabank);
        benchmark::DoNotOptimize(dialog.LVW_AvailableFluids->topLevelItemCount());
    }
    state.counters["compounds"] = static_cast<double>(kaw::compound::DatabankCompoundCount());
}
BENCHMARK(BM_FluidDialogLoadWith750Compounds)->Unit(benchmark::kMillisecond);

// The list view alone filled with the 750 compounds.
void BM_DatabankListFill(benchmark::State& state) {
    EnsureApplication();
    Data();
    QTreeWidget list;
    for (auto _ : state) {
        kaw::pipesizing::FillAvailableFluids(kaw::pipesizing::kSourceDatabank, &list, true);
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
}
BENCHMARK(BM_DatabankListFill)->Unit(benchmark::kMillisecond);

// The dialog created, loaded and activated with the typed-in source (no list).
void BM_FluidDialogLoad(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        kaw::pipesizing::PSU_FluidPropertiesForm dialog;
        dialog.Form_Load(true);
        dialog.Form_Activate();
        benchmark::DoNotOptimize(dialog.isVisible());
    }
}
BENCHMARK(BM_FluidDialogLoad)->Unit(benchmark::kMillisecond);

// The compound list read from its two data files, as the first Databank fill does.
void BM_DatabankCompoundListRead(benchmark::State& state) {
    EnsureApplication();
    Data();
    for (auto _ : state) {
        kaw::compound::LoadDatabankCompoundList();
        benchmark::DoNotOptimize(kaw::compound::DatabankCompoundCount());
    }
}
BENCHMARK(BM_DatabankCompoundListRead)->Unit(benchmark::kMillisecond);

}  // namespace
