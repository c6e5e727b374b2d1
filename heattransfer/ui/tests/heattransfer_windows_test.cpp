// The heat-transfer menu from the launcher: its caption and buttons, the one-calculator rule,
// the instructions, the about box, the font set-up and closing and reopening.
#include "heattransfer/ui/tests/HeatTransferFixture.h"
#include "heattransfer/ui/ZORO_AboutForm.h"
#include "heattransfer/ui/ZORO_HelpForm.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "platform/Grid.h"
#include "shell/ui/AboutBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace kaw::heattransfer::testing {
namespace {

using Windows = HeatTransferWindows;

// The menu's button of each calculator.
const std::pair<const char*, Calculator> kCalculators[] = {{"CondButton", Calculator::Condensation},
                                                           {"FCExternalButton", Calculator::ExternalFlow},
                                                           {"FCInternalButton", Calculator::InternalFlow},
                                                           {"NatlConvectionButton", Calculator::FreeConvection}};

TEST_F(Windows, MenuShowsItsCaptionWithTheCalculatorsNotYetBuiltDisabled) {
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Heat Transfer Coefficient Calculator"));
    for (const auto& [name, kind] : kCalculators) {
        QPushButton* b = child<QPushButton>(menu, name);
        EXPECT_EQ(b->isEnabled(), IsCalculatorRegistered(kind)) << name;
        if (!IsCalculatorRegistered(kind)) {
            EXPECT_EQ(b->toolTip(), QStringLiteral("not in this build")) << name;
        }
    }
    EXPECT_TRUE(child<QPushButton>(menu, "CondButton")->isEnabled());
    RegisterCalculator(Calculator::FreeConvection, {});
    EXPECT_FALSE(child<QPushButton>(menu, "NatlConvectionButton")->isEnabled());
    EXPECT_EQ(child<QPushButton>(menu, "NatlConvectionButton")->toolTip(), QStringLiteral("not in this build"));
    EXPECT_EQ(child<QPushButton>(menu, "FCExternalButton")->text(), QStringLiteral("Forced Convection: &External Flow"));
    RegisterCalculator(Calculator::FreeConvection, {});
    EXPECT_FALSE(child<QPushButton>(menu, "NatlConvectionButton")->isEnabled());
    RegisterCalculator(Calculator::FreeConvection, [] { return new TestCalculator(Calculator::FreeConvection); });
    EXPECT_TRUE(child<QPushButton>(menu, "NatlConvectionButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(menu, "NatlConvectionButton")->toolTip().isEmpty());
    if (const QString dir = qEnvironmentVariable("KAW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        menu->grab().save(dir + QStringLiteral("/heattransfer_menu.png"));
    }
}

TEST_F(Windows, ChoosingACalculatorUnloadsTheOthersAndHidesTheMenu) {
    TestCalculator* external = OpenTestCalculator(Calculator::ExternalFlow);
    ASSERT_NE(external, nullptr);
    EXPECT_FALSE(menu->isVisible());
    type(external->InputCharLength, QStringLiteral("2"));
    leaveTo(external->InputWallTemperature);
    ASSERT_EQ(external->InputCharLength->text(), QStringLiteral("2.000E+00"));

    // Back to the menu and into the same calculator: its inputs are still there.
    click(external->ReturnButton);
    EXPECT_FALSE(external->isVisible());
    EXPECT_TRUE(menu->isVisible());
    click(child<QPushButton>(menu, "FCExternalButton"));
    EXPECT_EQ(CalculatorWindow(Calculator::ExternalFlow), external);
    EXPECT_EQ(external->InputCharLength->text(), QStringLiteral("2.000E+00"));

    // Another calculator: the first one is unloaded with its inputs.
    click(external->ReturnButton);
    TestCalculator* condensation = OpenTestCalculator(Calculator::Condensation);
    ASSERT_NE(condensation, nullptr);
    EXPECT_EQ(CalculatorWindow(Calculator::ExternalFlow), nullptr);
    EXPECT_TRUE(condensation->InputCharLength->text().isEmpty());
}

// The results grid of every calculator shows its three columns whole at the window's load size:
// each as wide as its heading (in the longest coefficient unit too) and its widest number, with
// nothing to scroll sideways to.
TEST_F(Windows, EveryResultsGridShowsItsColumnsWholeAtTheLoadSize) {
    for (const auto& [button, kind] : kCalculators) {
        SCOPED_TRACE(button);
        click(child<QPushButton>(menu, button));
        CalculatorFrame* w = CalculatorWindow(kind);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QCoreApplication::processEvents();
        auto* table = w->ResultsGrid->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        const QFontMetrics cells(table->font()), headings(table->horizontalHeader()->font());
        const auto check = [&] {
            for (int col = 0; col < 3; ++col) {
                const int need = std::max(headings.horizontalAdvance(w->ResultsGrid->Text(0, col)),
                                          cells.horizontalAdvance(QStringLiteral("-8.888E+88")));
                EXPECT_GE(table->columnWidth(col), need) << "column " << col;
            }
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        };
        check();
        choose(w->HUnitsConversion, QStringLiteral("cal/sec/cm^2/C"));
        check();
        click(w->ReturnButton);
        ASSERT_TRUE(menu->isVisible());
    }
}

// A control as the Tab key meets it: a grid's table as the grid, an option button as the group
// of options it belongs to (Tab enters the group once; the arrow keys walk it).
QString TabStopName(const QWidget* w) {
    while (w->parentWidget() && w->parentWidget()->focusProxy() == w) w = w->parentWidget();
    if (qobject_cast<const QRadioButton*>(w) && w->parentWidget()) return w->parentWidget()->objectName() + QStringLiteral(" options");
    return w->objectName();
}

// "Move between inputs by TAB (SHIFT TAB backs up), ENTER, or point and click.": Tab walks each
// calculator's controls in the order Enter follows (their tabIndex), over the labels and frames
// and through the results grid, and comes back to the first; Shift+Tab walks the same way back.
TEST_F(Windows, TabFollowsTheOrderOfEnterInEveryCalculator) {
    for (const auto& [button, kind] : kCalculators) {
        SCOPED_TRACE(button);
        click(child<QPushButton>(menu, button));
        CalculatorFrame* w = CalculatorWindow(kind);
        ASSERT_TRUE(w && w->isVisible());
        QApplication::setActiveWindow(w);
        QList<QWidget*> numbered;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->property("tabIndex").isValid()) numbered << c;
        std::sort(numbered.begin(), numbered.end(),
                  [](const QWidget* a, const QWidget* b) { return a->property("tabIndex").toInt() < b->property("tabIndex").toInt(); });
        QList<QWidget*> stops;
        QStringList order;
        for (QWidget* c : numbered) {
            if ((c->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !c->isVisible() || !c->isEnabled()) continue;
            if (!order.isEmpty() && order.last() == TabStopName(c)) continue;
            stops << c;
            order << TabStopName(c);
        }
        ASSERT_GE(order.size(), 15);
        EXPECT_TRUE(order.contains(w->ResultsGrid->objectName()));
        const auto walk = [&](bool forward) {
            stops.front()->setFocus(Qt::TabFocusReason);
            QStringList went;
            for (qsizetype i = 0; i < order.size(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (forward)
                    QTest::keyClick(focus, Qt::Key_Tab);
                else
                    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
                went << (QApplication::focusWidget() ? TabStopName(QApplication::focusWidget()) : QString());
            }
            return went;
        };
        QStringList ahead = order.mid(1);
        ahead << order.front();
        EXPECT_EQ(walk(true), ahead);
        EXPECT_EQ(walk(false), QStringList(order.rbegin(), order.rend()));
        click(w->ReturnButton);
        ASSERT_TRUE(menu->isVisible());
    }
}

TEST_F(Windows, ClosingACalculatorReturnsToTheMenu) {
    // Its close box hides it with its inputs, as Return to Menu does...
    TestCalculator* external = OpenTestCalculator(Calculator::ExternalFlow);
    ASSERT_NE(external, nullptr);
    external->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(external->isVisible());
    EXPECT_EQ(CalculatorWindow(Calculator::ExternalFlow), external);
    EXPECT_TRUE(menu->isVisible());
    // ...except the internal-flow window, which is unloaded.
    TestCalculator* internal = OpenTestCalculator(Calculator::InternalFlow);
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal->findChild<QPushButton*>(QStringLiteral("ReturnButton")), internal->ReturnButton);
    internal->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CalculatorWindow(Calculator::InternalFlow), nullptr);
    EXPECT_TRUE(LauncherWindow()->isVisible());
}

TEST_F(Windows, InstructionsShowInTheViewerWithTheHelpCaption) {
    QString caption, text;
    SetModalDriver([&](QDialog& d) {
        auto* help = qobject_cast<ZORO_HelpForm*>(&d);
        ASSERT_NE(help, nullptr);
        caption = help->windowTitle();
        text = help->HelpLabel()->text();
        click(child<QPushButton>(help, "ExitButton"));
    });
    menu->findChild<QAction*>(QStringLiteral("Instructions"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Heat Transfer Coefficient Calculator Help"));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(HT.HelpText, HT.MenuInstructions);
    EXPECT_EQ(HelpViewerWindow(), nullptr);  // unloaded by Close
}

TEST_F(Windows, AboutBoxIsModalWithItsText) {
    QString caption;
    int lines = 0;
    SetModalDriver([&](QDialog& d) {
        auto* about = qobject_cast<ZORO_AboutForm*>(&d);
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->isModal());
        caption = about->windowTitle();
        lines = static_cast<int>(about->PIC_Text()->lines().size());
        click(child<QPushButton>(about, "BTN_OK"));
        EXPECT_FALSE(about->isVisible());
    });
    menu->findChild<QAction*>(QStringLiteral("About"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("About Heat Transfer Coefficient Calculator"));
    EXPECT_GT(lines, 3);
}

TEST_F(Windows, FontSetupFromTheMenuOffersFontsOnlyAndUseStillCopiesTheChecks) {
    // A printer that offers these faces, listed afresh as the menu's load lists them.
    platform::SetPrinterFontSource(
        [] { return QStringList{QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")}; });
    PrintSetup().ListPrinterFonts();
    bool sectionsEnabled = true;
    QString preselected;
    SetModalDriver([&](QDialog& d) {
        auto* setup = qobject_cast<ZORO_PrintSetup*>(&d);
        ASSERT_NE(setup, nullptr);
        sectionsEnabled = setup->findChild<QGroupBox*>(QStringLiteral("OutputFrame"))->isEnabled() || setup->Check1(4)->isEnabled();
        preselected = setup->lstMatchFonts()->currentItem()->text();
        click(child<QPushButton>(setup, "UseButton"));
    });
    menu->findChild<QAction*>(QStringLiteral("DefineFont"))->trigger();
    EXPECT_EQ(HT.PrintMode.Number(), 0);
    EXPECT_FALSE(sectionsEnabled);
    EXPECT_EQ(preselected, QStringLiteral("Arial"));  // the first "Arial" face of the sorted list
    EXPECT_EQ(HT.PrinterFontName, QStringLiteral("Arial"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(HT.PrintSectionFlags.Value(i), 1) << i;
}

TEST_F(Windows, ClosingTheMenuAndReopeningItBuildsTheInstructionsOnce) {
    const QString first = HT.MenuInstructions;
    ASSERT_FALSE(first.isEmpty());
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LauncherWindow(), nullptr);
    QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_2"));
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_NE(LauncherWindow(), nullptr);
    EXPECT_EQ(HT.MenuInstructions, first);
}

}  // namespace
}  // namespace kaw::heattransfer::testing
