// Adding one material in the materials editor to a list of 10,000 user entries: the sort, the
// save of the user file and the refill of the editor's material list (offscreen).
#include "fluids/PipeMaterials.h"
#include "pipesizing/MaterialEdits.h"
#include "pipesizing/PSU_MaterialEditForm.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kaw::pipesizing;
using kaw::fluids::MaterialRecord;
using kaw::shell::GLOBAL;

void FillSorted(int n) {
    auto& list = SideMaterials(MaterialSide::Incompressible);
    list.assign(1, MaterialRecord{});
    for (int i = 0; i < n; ++i)
        list.push_back(MaterialRecord{QStringLiteral("Material %1").arg(i / 10, 4, 10, QChar(u'0')),
                                      QString::number(i % 10), "40", 1.049f, "inches", 0, 0.00015f, "feet", 0});
    SideMaterialCount(MaterialSide::Incompressible) = static_cast<int16_t>(n);
    SortMaterialRecords(list, n);
}

void BM_AddOneMaterial(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "material_editor_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KAW_PROGRAM_DIR", dir.path().toLocal8Bit());  // no built-in file
    GLOBAL.UserFluidDatabaseFile = dir.filePath("KAW_user2.dat");
    GLOBAL.NetworkFluidDatabaseFile = dir.filePath("KAW_net.dat");
    const int n = static_cast<int>(state.range(0));
    FillSorted(n);
    PSU_MaterialEditForm editor(MaterialSide::Incompressible);
    auto& list = SideMaterials(MaterialSide::Incompressible);
    auto& count = SideMaterialCount(MaterialSide::Incompressible);
    for (auto _ : state) {
        // A name in the middle of the list.
        AppendUserMaterial(list, count, MaterialRecord{"Material 0500 new", "3", "40", 3.068f, "inches", 0, 0.00015f,
                                                       "feet", 0});
        benchmark::DoNotOptimize(SaveSideMaterials(MaterialSide::Incompressible));
        editor.RefillMaterialEditorLists();
        state.PauseTiming();
        DeleteMaterial(list, count, "Material 0500 new");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddOneMaterial)->Arg(10000)->Unit(benchmark::kMillisecond);

// The three steps on their own.
void BM_AddSortOnly(benchmark::State& state) {
    FillSorted(static_cast<int>(state.range(0)));
    auto& list = SideMaterials(MaterialSide::Incompressible);
    auto& count = SideMaterialCount(MaterialSide::Incompressible);
    for (auto _ : state) {
        AppendUserMaterial(list, count, MaterialRecord{"Material 0500 new", "3", "40", 3.068f, "inches", 0, 0.00015f,
                                                       "feet", 0});
        state.PauseTiming();
        DeleteMaterial(list, count, "Material 0500 new");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddSortOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveOnly(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("KAW_PROGRAM_DIR", dir.path().toLocal8Bit());
    GLOBAL.UserFluidDatabaseFile = dir.filePath("KAW_user2.dat");
    FillSorted(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SaveSideMaterials(MaterialSide::Incompressible));
}
BENCHMARK(BM_SaveOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RefillOnly(benchmark::State& state) {
    FillSorted(static_cast<int>(state.range(0)));
    PSU_MaterialEditForm editor(MaterialSide::Incompressible);
    for (auto _ : state) editor.RefillMaterialEditorLists();
}
BENCHMARK(BM_RefillOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
