// Opening the fittings dialog on a pipe with 40 fittings: the activation empties the lists,
// refills the catalogue tabs, restores every fitting with its K and builds the summary.
// Target: under 20 ms per opening.
#include "pipesizing/AddLossPipeForm.h"

#include "pipe/LossCatalog.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fittings_dialog_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The shipped catalogue lies in the program folder of the build.
    if (qEnvironmentVariableIsEmpty("KAW_PROGRAM_DIR")) qputenv("KAW_PROGRAM_DIR", QByteArray(KAW_BENCHMARK_PROGRAM_DIR));
    static QApplication app(argc, argv);
}

// 40 fittings of every category: 4 area changes, 12 bends, 12 valves, 4 check valves, 8 entrances and exits.
QString FortyFittings() {
    QString s = QStringLiteral(" 0100005001 0203015001 0304515001 0409015001");
    for (int i = 0; i < 12; ++i) s += QStringLiteral(" %1").arg(1201 + i) + QStringLiteral("090") + QStringLiteral("%1").arg(i % 9 + 1, 2, 10, QLatin1Char('0'));
    const int valves[] = {2001, 2101, 2201, 2202, 2203, 2401, 2501, 2601, 2801, 2802, 2401, 2501};
    for (int id : valves) s += QStringLiteral(" %1%2").arg(id).arg(2, 2, 10, QLatin1Char('0'));
    for (int id : {3001, 3002, 3101, 3102}) s += QLatin1Char(' ') + QString::number(id) + QStringLiteral("01");
    for (int id : {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5101}) s += QLatin1Char(' ') + QString::number(id) + QStringLiteral("01");
    return s + QStringLiteral(" 81.5");
}

void BM_OpenOnFortyFittings(benchmark::State& state) {
    EnsureApplication();
    kaw::pipesizing::AddLossPipeForm dialog(kaw::pipesizing::FittingsDialogKind::Incompressible);
    dialog.SetPipeDiameterFeet(2.067f / 12.0f);
    const QString fittings = FortyFittings();
    int restored = 0;
    for (auto _ : state) {
        dialog.TXT_InputString->setText(fittings);
        dialog.Form_Activate();
        restored = dialog.LST_Summary->count();
        benchmark::DoNotOptimize(restored);
    }
    state.counters["summary_lines"] = restored;
    if (restored < 45) state.SkipWithError("the fittings were not restored");
}
BENCHMARK(BM_OpenOnFortyFittings)->Unit(benchmark::kMillisecond);

}  // namespace
