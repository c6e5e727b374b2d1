// The incompressible pipe-sizing window's files, byte for byte: each committed project of
// tests/golden/ is opened from the File menu and saved again to the same bytes, then calculated and
// its results saved to the committed ".out" text (the date line and the project path masked).
#include "app/tests/GoldenFiles.h"

#include "fluids/SystemData.h"
#include "pipesizing/PSU_PipeForm.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "app/MainForm.h"
#include "shell/Numbers.h"
#include "app/RegisterTools.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using kaw::platform::testing::DialogResponder;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::Tool;
using kaw::testing::ExpectGolden;
using kaw::testing::ReadGolden;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The results file with its date line and project path replaced by fixed texts.
QByteArray MaskedResults(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 2) {
        lines[1] = "<date>\r";
        lines[2] = "<project>\r";
    }
    return lines.join('\n');
}

TEST(GoldenPsuWindow, ProjectsAndResultsKeepTheirBytes) {
    kaw::testing::FixedLocale locale;
    kaw::shell::GetLocaleSeparators();
    ASSERT_EQ(kaw::shell::GLOBAL.DecimalSeparator, ".");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MessageRecorder messages;
    DialogResponder dialogs;
    kaw::app::RegisterBuiltTools();
    auto launcher = std::make_unique<kaw::app::MainForm>();
    launcher->show();

    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("project-%1").arg(n);
        const QByteArray committed = ReadGolden(name + ".psu");
        ASSERT_FALSE(committed.isEmpty()) << "missing committed project " << n;

        kaw::fluids::SystemData = {};
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_3"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        auto* w = qobject_cast<kaw::pipesizing::PSU_PipeForm*>(kaw::shell::ToolWindow(Tool::IncompressiblePipeSizing));
        ASSERT_NE(w, nullptr);
        auto menu = [w](const char* action) {
            auto* a = w->findChild<QAction*>(QString::fromLatin1(action));
            ASSERT_NE(a, nullptr) << action;
            ASSERT_TRUE(a->isEnabled()) << action;
            a->trigger();
        };

        const QString project = dir.filePath(name + ".psu");
        {
            QFile f(project);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(committed);
        }
        dialogs.queuePath(project);
        menu("MNU_FileOpen");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        menu("MNU_FileSave");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        ExpectGolden(name + ".psu", ReadAll(project));

        auto* calculate = w->findChild<QPushButton*>(QStringLiteral("BTN_Calculate"));
        ASSERT_NE(calculate, nullptr);
        ASSERT_TRUE(calculate->isEnabled());
        QTest::mouseClick(calculate, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        const QString out = dir.filePath(name + ".out");
        dialogs.queuePath(out);
        menu("MNU_FileSaveResults");
        ASSERT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
        ExpectGolden(name + ".out", MaskedResults(ReadAll(out)));

        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    kaw::shell::DestroyToolWindows();
    launcher.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
