#pragma once
// The compressible pipe-sizing window opened from the launcher as a new user opens it, on a
// database that holds the test gas, with the hands of the trials: typing and leaving a box,
// choosing in a list or an option, Calculate answering every incomplete-convergence question,
// the report, the results file and the along-the-pipe table read back.
#include "compressible/ui/CPSU_PipeForm.h"

#include "app/MainForm.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "compressible/ui/CPSU_FluidEditListForm.h"
#include "pipesizing/tests/MaterialEditorFixture.h"
#include "app/RegisterTools.h"
#include "compressible/tests/GasCase.h"
#include "compressible/ui/tests/ReportLines.h"
#include "fluids/CompressibleFluids.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"
#include "shell/Global.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kaw::compressible::trial {

using kaw::platform::ComboBox;
using kaw::platform::testing::MessageRecorder;
using kaw::shell::GLOBAL;
using kaw::shell::Tool;
using kaw::compressible::test::LineValue;

// The report lines of a list joined by "|".
inline QString Joined(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out.join(u'|');
}

class NewUserTrial : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::fluids::SetCpsuDatabasePaths();
        QFile::remove(GLOBAL.UserCompressibleDatabaseFile);
        ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(test::TestGas()));
        for (const auto& f : moreFluids) ASSERT_TRUE(kaw::fluids::AddCompressibleFluidToDatabase(f));
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_0"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        w = qobject_cast<CPSU_PipeForm*>(kaw::shell::ToolWindow(Tool::CompressiblePipeSizing));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        messages.clear();
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T>
    T* child(const char* name) const {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QListWidget* results() const { return child<QListWidget>("LST_Results"); }
    void pick(const char* list, const QString& text) {
        auto* c = child<ComboBox>(list);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << list << " has no " << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QCoreApplication::processEvents();
    }
    void type(const char* name, const QString& text) {
        auto* b = child<QLineEdit>(name);
        ASSERT_TRUE(b->isEnabled()) << name;
        QApplication::setActiveWindow(w);
        b->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(b->hasFocus()) << name;
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << name;
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void choose(const char* option) {
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(child<QRadioButton>(option)));
    }
    bool done() const { return child<QLabel>("LBL_Results")->text() == "Calculations Done."; }
    // Presses Calculate when it is enabled (by a click, or with the focus left where it is, as its
    // access key does); answers every incomplete-convergence dialog with "Ignore Always" so that
    // a run never waits on a person.
    bool calculate(bool keepFocus = false) {
        auto* b = child<QPushButton>("BTN_Calculate");
        if (!b->isEnabled()) return false;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("CPSU_IncompleteConvergenceForm")) {
                ++convergenceQuestions;
                QTest::mouseClick(modal->findChild<QPushButton*>("BTN_AlwaysIgnore"), Qt::LeftButton);
            }
        });
        stopper.start(5);
        if (keepFocus)
            b->click();
        else
            QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    // 0.8 lbm/sec into 50 ft of 1 in pipe, f 0.02, 50 psia static at the exit, 70 F.
    void fillFanno() {
        w->TAB_Pipe->setCurrentIndex(1);
        type("TXT_Flow", "0.8");
        type("TXT_InletPressure", "50");
        choose("OPT_PressureType_1");
        fillPipe();
    }
    // The test gas at 70 F in 50 ft of 1 in pipe with the friction factor 0.02.
    void fillPipe(const char* diameter = "1", const char* length = "50", const char* friction = "0.02",
                  const QString& fluid = "Test Air") {
        pick("CMB_DatabaseFluids", fluid);
        w->TAB_Pipe->setCurrentIndex(3);
        type("TXT_InnerDiameter", diameter);
        w->TAB_Pipe->setCurrentIndex(4);
        type("TXT_Length", length);
        w->TAB_Pipe->setCurrentIndex(2);
        pick("CMB_RoughnessType", "Explicit Friction Factor");
        type("TXT_Roughness", friction);
        type("TXT_InletTemperature", "70");
    }
    // Calculate: the run finishes without an incomplete-convergence question or any message.
    void calculateWithoutQuestions() {
        convergenceQuestions = 0;
        messages.clear();
        ASSERT_TRUE(calculate());
        ASSERT_TRUE(done()) << Joined(results()).toStdString();
        EXPECT_EQ(convergenceQuestions, 0);
        EXPECT_EQ(messages.count(), 0);
    }

    // File, Save Results to name in the test folder: the lines of the file written.
    QStringList saveResults(const char* name) {
        const QString out = dir.filePath(name);
        dialogs.queuePath(out);
        w->findChild<QAction*>("MNU_FileSaveResults")->trigger();
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no results file " << name;
            return {};
        }
        return QString::fromLatin1(file.readAll()).split("\r\n");
    }
    // The pipe held at 70 F: the "Isothermal" heat-transfer model with its fluid temperature.
    void holdAt70F() {
        pick("CMB_HeatTransferModel", "Isothermal");
        type("TXT_TAmb", "70");
        ASSERT_EQ(child<ComboBox>("CMB_TAmbUnits")->currentText(), "deg. F");
    }

    QTemporaryDir dir;
    std::vector<kaw::fluids::CompressibleFluidRecord> moreFluids;  // database fluids besides the test gas
    int convergenceQuestions = 0;  // incomplete-convergence dialogs shown by calculate()
    MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
    std::unique_ptr<kaw::app::MainForm> launcher;
    CPSU_PipeForm* w = nullptr;
};

// The unit after the number of the report line that begins with label.
inline QString LineUnit(const QListWidget* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(label)) return list->item(i)->text().mid(label.size()).section(u' ', 1);
    return {};
}

// The internal results window's grid, read while it is open.
inline std::vector<QStringList> InternalResultsRows(QPushButton* button) {
    std::vector<QStringList> rows;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d && d->objectName() == "CPSU_PipeResultsForm") << (d ? qPrintable(d->objectName()) : "none");
        const auto* g = d->findChild<kaw::platform::Grid*>("GRD_PipeResults");
        ASSERT_NE(g, nullptr);
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g->Cols(); ++c) row << g->Text(r, c);
            rows.push_back(row);
        }
        d->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return rows;
}

inline double Number(QString cell) { return cell.remove(u',').toDouble(); }

}  // namespace kaw::compressible::trial
