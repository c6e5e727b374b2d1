// The flow-meter sizer's ".zid" projects, byte for byte: two fixed projects (the 37-record form
// with its mass flow and the 39-record form with both flows) are written to the committed bytes,
// and each committed file opened in the sizer window and saved again gives the same bytes (the
// date of saving aside).
#include "app/tests/GoldenFiles.h"

#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "calculators/ZidProject.h"
#include "calculators/ui/ZIDForm.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using kaw::calculators::ZidProject;
using kaw::testing::ExpectGolden;
using kaw::testing::ReadGolden;

namespace {

// A liquid through a D and D/2 orifice, sized for 300,000 lbm/hr at 2 psid, English units.
ZidProject MassFlowProject() {
    ZidProject p;
    p.date = "06-01-2011";
    p.unitSystem = kaw::calculators::suEnglish;
    p.analysis = 3;
    p.flowInputCode = 1;
    p.flowElement = 1;
    p.configuration = 1;
    p.fluidType = 1;
    p.upstream = true;
    p.pipeId = {"6.065", 1};        // inches
    p.massFlow = {"300000", 1};     // lbm/hr
    p.differential = {"2", 6};      // psid
    p.pressure = {"", 11};          // psia
    p.temperature = {"", 0};        // deg. F
    p.density = {"62.37", 0};       // lbm/ft3
    p.viscosity = {"1.12", 0};      // centipoise
    p.pipeCoefTE = {"", 0};         // in/in/deg. F
    p.elementCoefTE = {"", 0};
    p.throatResultUnit = 1;         // inches
    p.throat = {"", 1};
    p.differentialResultUnit = 6;   // psid
    p.massFlowResultUnit = 1;       // lbm/hr
    p.volumeFlowResultUnit = 11;    // ft3/sec
    return p;
}

// Natural gas through a machined venturi with both corrections, both flows stored, all units.
ZidProject BothFlowsProject() {
    ZidProject p;
    p.date = "06-01-2011";
    p.unitSystem = kaw::calculators::suBoth;
    p.analysis = 2;
    p.flowInputCode = 0;
    p.flowElement = 2;
    p.configuration = 1;
    p.fluidType = 0;
    p.downstream = true;
    p.upstream = false;
    p.thermalExpansion = 1;
    p.gasExpansion = 1;
    p.pipeId = {"154.05", 4};       // mm
    p.differential = {"", 7};       // kPa
    p.pressure = {"7.5", 1};        // bar
    p.temperature = {"60", 0};      // deg. C
    p.density = {"4.1", 4};         // kg/m3
    p.viscosity = {"0.011", 0};     // centipoise
    p.pipeCoefTE = {"0.0000062", 2};  // mm/mm/deg. C
    p.elementCoefTE = {"0.0000096", 2};
    p.specificHeatRatio = "1.31";
    p.throatResultUnit = 4;         // mm
    p.throat = {"98.4", 4};
    p.differentialResultUnit = 7;   // kPa
    p.massFlowResultUnit = 5;       // kg/sec
    p.volumeFlowResultUnit = 0;
    return p;
}

const struct {
    const char* file;
    ZidProject (*project)();
} kProjects[] = {{"flowmeter-mass.zid", MassFlowProject}, {"flowmeter-both.zid", BothFlowsProject}};

QByteArray WithoutDate(QByteArray bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 1) lines[1] = "<date>\r";
    return lines.join('\n');
}

TEST(GoldenZid, FixedProjectsKeepTheirBytes) {
    kaw::testing::FixedLocale locale;
    kaw::shell::GetLocaleSeparators();
    for (const auto& k : kProjects) ExpectGolden(QString::fromLatin1(k.file), WriteZidProject(k.project()));
}

TEST(GoldenZid, TheWindowSavesWhatItOpened) {
    kaw::testing::FixedLocale locale;
    kaw::shell::GetLocaleSeparators();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
    kaw::app::RegisterBuiltTools();
    auto launcher = std::make_unique<kaw::app::MainForm>();
    for (const auto& k : kProjects) {
        SCOPED_TRACE(k.file);
        const QByteArray committed = ReadGolden(QString::fromLatin1(k.file));
        ASSERT_FALSE(committed.isEmpty());
        const QString opened = dir.filePath(QStringLiteral("opened.zid"));
        {
            QFile f(opened);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(committed);
        }
        auto* w = qobject_cast<kaw::calculators::ZIDForm*>(kaw::shell::ShowToolWindow(kaw::shell::Tool::FlowMeter));
        ASSERT_NE(w, nullptr);
        dialogs.queuePath(opened);
        w->findChild<QAction*>(QStringLiteral("MNU_FileOpen"))->trigger();
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        const QString saved = dir.filePath(QStringLiteral("saved.zid"));
        dialogs.queuePath(saved);
        w->findChild<QAction*>(QStringLiteral("MNU_FileSaveAs"))->trigger();
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(WithoutDate(f.readAll()), WithoutDate(committed));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    kaw::shell::DestroyToolWindows();
    launcher.reset();
    kaw::units::ApplyUnitSystemStatuses(kaw::units::usBoth);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
