// Escape pressed while typing in each grid a person edits, and Escape and Enter in every dialog,
// every window opened from the launcher as a person opens it. A point table whose window gives
// Escape no role (the curve fit) keeps every point typed and stays open; a grid with an editor of
// its own (the mixture's fractions, the flow map's points) drops the typing of the cell being
// edited and keeps the cells committed before, and its window stays; the fluid dialog, whose
// Cancel answers Escape, is cancelled by it while its enthalpy table is typed into. A second
// Escape, nothing more being typed, is the window's own: the mixture dialog's Cancel, nothing
// elsewhere. The dialogs' table (KeysInDialogs) is below.
#include "app/testing/ToolWindowTest.h"
#include "compressible/ui/CPSU_CurveFitForm.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "compressible/ui/CPSU_FluidEditListForm.h"
#include "compressible/ui/CPSU_PipeForm.h"
#include "flowmap/ui/FlowMap_form.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "pipesizing/PSU_CreateMixtureForm.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PSU_PipeForm.h"
#include "pipesizing/tests/MaterialEditorFixture.h"
#include "shell/Global.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

using kaw::compressible::CPSU_CurveFitForm;
using kaw::compressible::CPSU_FluidAddForm;
using kaw::compressible::CPSU_FluidEditListForm;
using kaw::compressible::CPSU_PipeForm;
using kaw::pipesizing::PSU_CreateMixtureForm;
using kaw::pipesizing::PSU_FluidPropertiesForm;
using kaw::pipesizing::PSU_PipeForm;
using kaw::platform::Grid;
using kaw::shell::GLOBAL;
using kaw::shell::Tool;

void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << qPrintable(button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Runs `body` on the modal window of class T that clicking `opener` shows; the body leaves it
// closed (a modal loop left running would hold the test).
template <typename T>
void InModal(QAbstractButton* opener, const std::function<void(T*)>& body) {
    bool ran = false;
    materials_test::WhenShown<T>([&](T* w) {
        ran = true;
        QApplication::setActiveWindow(w);
        body(w);
    });
    Click(opener);
    EXPECT_TRUE(ran) << "no " << T::staticMetaObject.className() << " came from " << qPrintable(opener->objectName());
}

void ClickCell(Grid* grid, int row, int col) {
    const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(row, col).center());
    QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
}

void ClickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(tabs->currentIndex(), index);
}

void ClickItem(QTreeWidget* list, const QString& text) {
    const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << qPrintable(list->objectName()) << " lists no " << qPrintable(text);
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    ASSERT_EQ(list->currentItem(), found[0]) << qPrintable(text);
}

// What the keyboard reaches: the focused control of the active window.
QWidget* Focus() { return QApplication::focusWidget(); }

// Types the text key by key wherever the focus is (a grid's first key opens its cell's editor).
void TypeKeys(const QString& text) {
    for (const QChar key : text) QTest::keyClick(Focus(), key.toLatin1());
}

// The grid's window, brought up from its tool's window; `atWindow` works it while it is open.
// Each reach closes what it opened on its way.
using AtWindow = std::function<void(QWidget* window, Grid* grid)>;
using Reach = std::function<void(QWidget* tool, const AtWindow& atWindow)>;

// The compressible tool's Add New Fluid, from Edit Fluids... and Add New Fluid....
void InAddNewFluid(QWidget* tool, const std::function<void(CPSU_FluidAddForm*)>& body) {
    auto* pipe = qobject_cast<CPSU_PipeForm*>(tool);
    ASSERT_NE(pipe, nullptr);
    InModal<CPSU_FluidEditListForm>(pipe->BTN_EditFluids, [&](CPSU_FluidEditListForm* list) {
        const int fluids = list->LST_Fluid->count();
        InModal<CPSU_FluidAddForm>(list->BTN_AddFluid, [&](CPSU_FluidAddForm* d) {
            body(d);
            if (d->isVisible()) Click(d->BTN_Cancel);
        });
        EXPECT_EQ(list->LST_Fluid->count(), fluids) << "a cancelled Add New Fluid added a fluid";
        Click(list->BTN_Close);
    });
}

// A property's Curve Fit... on its tab of Add New Fluid.
Reach PropertyCurveFit(int property) {
    return [property](QWidget* tool, const AtWindow& atWindow) {
        InAddNewFluid(tool, [&](CPSU_FluidAddForm* d) {
            ClickTab(d->TAB_AddFluid, property);
            InModal<CPSU_CurveFitForm>(d->BTN_FitCurve[property], [&](CPSU_CurveFitForm* fit) {
                atWindow(fit, fit->GRD_Data);
                if (fit->isVisible()) Click(fit->BTN_Cancel);
            });
        });
    };
}

// The enthalpy row's Curve Fit...: row 1 given a pressure, then its button.
void EnthalpyCurveFit(QWidget* tool, const AtWindow& atWindow) {
    InAddNewFluid(tool, [&](CPSU_FluidAddForm* d) {
        ClickTab(d->TAB_AddFluid, kaw::compressible::cfpEnthalpy);
        ClickCell(d->GRD_Data, 1, 1);
        TypeKeys("14.7");
        ASSERT_EQ(d->GRD_Data->Text(1, 1), "14.7");
        InModal<CPSU_CurveFitForm>(d->BTN_FitCurve[kaw::compressible::cfpEnthalpy], [&](CPSU_CurveFitForm* fit) {
            EXPECT_EQ(fit->windowTitle(), "Curve Fit Enthalpy at 14.7 psia");
            atWindow(fit, fit->GRD_Data);
            if (fit->isVisible()) Click(fit->BTN_Cancel);
        });
    });
}

// Add New Fluid's enthalpy table itself.
void EnthalpyTable(QWidget* tool, const AtWindow& atWindow) {
    InAddNewFluid(tool, [&](CPSU_FluidAddForm* d) {
        ClickTab(d->TAB_AddFluid, kaw::compressible::cfpEnthalpy);
        GLOBAL.CancelFlag = 0;
        atWindow(d, d->GRD_Data);
    });
}

// Incompressible System Properties with the Databank mixture source, mass fractions.
void InMixtureSource(QWidget* tool, const std::function<void(PSU_FluidPropertiesForm*)>& body) {
    auto* pipe = qobject_cast<PSU_PipeForm*>(tool);
    ASSERT_NE(pipe, nullptr);
    InModal<PSU_FluidPropertiesForm>(pipe->BTN_FluidProperties, [&](PSU_FluidPropertiesForm* d) {
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(d->opt_Database->Button(kaw::pipesizing::kSourceMixture)));
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(d->OPT_MixtureFraction->Button(1)));
        body(d);
        if (d->isVisible()) Click(d->BTN_Cancel);
    });
}

// The mixture's project tree as its texts, parents before their children.
QStringList TreeTexts(const QTreeWidget* tree) {
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = tree->topLevelItem(i);
        texts << node->text(0);
        for (int c = 0; c < node->childCount(); ++c) texts << node->child(c)->text(0);
    }
    return texts;
}

// Methane 60 % and ethane 40 % added to the mixture dialog.
void AddMethaneAndEthane(PSU_CreateMixtureForm* m) {
    for (const auto& [name, percent] : {std::pair{"Methane", "60"}, std::pair{"Ethane", "40"}}) {
        ClickItem(m->LVW_AvailableFluids, name);
        QLineEdit* fraction = m->CMB_Fraction->lineEdit();
        QTest::mouseClick(fraction, Qt::LeftButton);
        fraction->selectAll();
        QTest::keyClicks(fraction, percent);
        ASSERT_EQ(fraction->text(), percent);
        Click(m->BTN_AddtoMixture);
    }
    ASSERT_EQ(m->ComponentCount(), 2);
}

// Create Mixture with methane and ethane in its grid; a cancelled dialog leaves the tree empty.
void CreateMixture(QWidget* tool, const AtWindow& atWindow) {
    InMixtureSource(tool, [&](PSU_FluidPropertiesForm* d) {
        InModal<PSU_CreateMixtureForm>(d->BTN_CreateMixture, [&](PSU_CreateMixtureForm* m) {
            AddMethaneAndEthane(m);
            atWindow(m, m->GRD_Data);
            if (m->isVisible()) Click(m->BTN_Cancel);
        });
        QApplication::setActiveWindow(d);
        EXPECT_EQ(TreeTexts(d->TVW_ProjectFluids), QStringList()) << "a cancelled Create Mixture changed the tree";
    });
}

// Edit Mixture on a methane and ethane mixture made before; a cancelled dialog leaves it as it was.
void EditMixture(QWidget* tool, const AtWindow& atWindow) {
    InMixtureSource(tool, [&](PSU_FluidPropertiesForm* d) {
        InModal<PSU_CreateMixtureForm>(d->BTN_CreateMixture, [&](PSU_CreateMixtureForm* m) {
            AddMethaneAndEthane(m);
            Click(m->BTN_OK);
        });
        QApplication::setActiveWindow(d);
        const QStringList made = TreeTexts(d->TVW_ProjectFluids);
        ASSERT_EQ(made.size(), 3) << qPrintable(made.join(", "));
        QTreeWidget* tree = d->TVW_ProjectFluids;
        QTreeWidgetItem* mixture = tree->topLevelItem(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(mixture).center());
        ASSERT_EQ(tree->currentItem(), mixture);
        InModal<PSU_CreateMixtureForm>(d->BTN_EditMixture, [&](PSU_CreateMixtureForm* m) {
            EXPECT_EQ(m->windowTitle(), "Edit Mixture");
            atWindow(m, m->GRD_Data);
            if (m->isVisible()) Click(m->BTN_Cancel);
        });
        QApplication::setActiveWindow(d);
        EXPECT_EQ(TreeTexts(d->TVW_ProjectFluids), made) << "a cancelled Edit Mixture changed the tree";
    });
}

// The flow map's points, in the tool's own window.
void FlowMapPoints(QWidget* tool, const AtWindow& atWindow) {
    atWindow(tool, tool->findChild<Grid*>("GRD_Data"));
}

struct Place {
    int row, col;
};
struct Cell {
    int row, col;
    const char* text;
};

struct EscapeCase {
    const char* window;      // the grid's window, as its caption names it
    Tool tool;
    Reach reach;
    Place start;             // the cell clicked first
    QStringList typed;       // typed from there, Tab between
    bool escapeCloses;       // Escape while typing closes the window (as its Cancel)
    std::vector<Cell> after;  // the cells afterwards, where it stays open
    bool secondEscapeCloses;  // Escape again with nothing typed
    // The window closed by Escape was cancelled: what its Cancel leaves.
    std::function<bool(QWidget*)> cancelled = nullptr;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.window; }

bool MixtureCancelled(QWidget* w) { return qobject_cast<PSU_CreateMixtureForm*>(w)->Cancelled; }

const std::vector<EscapeCase>& Cases() {
    using namespace kaw::compressible;
    // The curve fit's editor writes every keystroke into its cell, and Tab walks X, Y, X, ...
    const QStringList points{"100", "0.0484", "200", "0.0562", "300"};
    const std::vector<Cell> typedPoints{
        {1, 1, "100"}, {1, 2, "0.0484"}, {2, 1, "200"}, {2, 2, "0.0562"}, {3, 1, "300"}};
    const auto curveFit = [&](const char* window, Reach reach) {
        return EscapeCase{
            window, Tool::CompressiblePipeSizing, std::move(reach), {1, 1}, points, false, typedPoints, false};
    };
    static const std::vector<EscapeCase> cases = {
        curveFit("Curve Fit Viscosity", PropertyCurveFit(cfpViscosity)),
        curveFit("Curve Fit Conductivity", PropertyCurveFit(cfpConductivity)),
        curveFit("Curve Fit Specific Heat", PropertyCurveFit(cfpSpecificHeat)),
        curveFit("Curve Fit Sonic Speed", PropertyCurveFit(cfpSonicSpeed)),
        curveFit("Curve Fit Enthalpy at 14.7 psia", EnthalpyCurveFit),
        {"Add New Fluid", Tool::CompressiblePipeSizing, EnthalpyTable, {1, 1}, {"14.7", "-0.5"}, true, {}, false,
         [](QWidget*) { return GLOBAL.CancelFlag == -1; }},
        // 30 committed by Tab; the 55 being typed over ethane's 40 dropped.
        {"Create Mixture", Tool::IncompressiblePipeSizing, CreateMixture, {1, 2}, {"30", "55"}, false,
         {{1, 2, "30"}, {2, 2, "40"}}, true, MixtureCancelled},
        {"Edit Mixture", Tool::IncompressiblePipeSizing, EditMixture, {1, 2}, {"30", "55"}, false,
         {{1, 2, "30"}, {2, 2, "40"}}, true, MixtureCancelled},
        {"Two-Phase Flow Map", Tool::FlowMap, FlowMapPoints, {1, 1}, {"12.5", "3.2", "20"}, false,
         {{1, 1, "12.5"}, {1, 2, "3.2"}, {2, 1, ""}}, false},
    };
    return cases;
}

class EscapeInGrids : public kaw::app::testing::LauncherTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeInGrids, DoesWhatItsWindowSays) {
    const EscapeCase& c = GetParam();
    QWidget* tool = OpenFromTile(c.tool);
    ASSERT_NE(tool, nullptr);
    bool reached = false;
    c.reach(tool, [&](QWidget* window, Grid* grid) {
        reached = true;
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(window->windowTitle(), c.window);
        ClickCell(grid, c.start.row, c.start.col);
        for (int i = 0; i < c.typed.size(); ++i) {
            if (i > 0) QTest::keyClick(Focus(), Qt::Key_Tab);
            TypeKeys(c.typed[i]);
        }
        // The last text is in the cell's editor, with the focus.
        auto* editor = qobject_cast<QLineEdit*>(Focus());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << "the typing left the grid";
        ASSERT_EQ(editor->text(), c.typed.back());

        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->isVisible(), !c.escapeCloses) << "Escape while typing";
        if (c.escapeCloses) {
            ASSERT_TRUE(c.cancelled);
            EXPECT_TRUE(c.cancelled(window)) << "closed, but not as its Cancel";
            return;
        }
        for (const Cell& cell : c.after)
            EXPECT_EQ(grid->Text(cell.row, cell.col), cell.text) << "row " << cell.row << " column " << cell.col;
        EXPECT_TRUE(Focus() && window->isAncestorOf(Focus())) << "the focus left the window";

        QTest::keyClick(Focus(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->isVisible(), !c.secondEscapeCloses) << "Escape with nothing typed";
        if (c.secondEscapeCloses) {
            EXPECT_TRUE(c.cancelled(window)) << "closed, but not as its Cancel";
        }
        for (const Cell& cell : c.after)
            EXPECT_EQ(grid->Text(cell.row, cell.col), cell.text) << "row " << cell.row << " column " << cell.col;
    });
    EXPECT_TRUE(reached);
    EXPECT_EQ(messages.count(), 0) << qPrintable(messages.last().text);
}

INSTANTIATE_TEST_SUITE_P(EveryEditedGrid, EscapeInGrids, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) {
                             QString name = QString::fromLatin1(info.param.window);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Escape and Enter in every dialog, each opened from its tool's window as a person opens it: a key
// presses the button its dialog's design gives it (the cancel button Escape, the default button
// Enter from a control that leaves Enter alone, a focused button Enter itself) and no other; where
// the design gives it none, the dialog stays up with what was typed into it and shows nothing.

// A person's hand on the way to a dialog, at the window the hands before it opened.
struct Hand {
    enum What { Type, Pick, Option, Click, ListItem, Tab, Open, OpenByHeading };
    What what;
    const char* control;
    // Type, Pick, ListItem: the text; Tab: the tab's index; Open: the objectName of the window
    // the control (a button, a menu item or an option button) opens; OpenByHeading: the same, by a
    // double-click on the heading of the grid's column 4.
    const char* value = nullptr;
};
using Way = std::vector<Hand>;

QWidget* Named(QWidget* window, const char* name) {
    for (QObject* o : window->findChildren<QObject*>(QString::fromLatin1(name)))
        if (o->isWidgetType()) return static_cast<QWidget*>(o);
    return nullptr;
}

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    return shown;
}

// A window left up at the end of the way is closed by its close box (a modal loop left running
// would hold the test); one that refuses (a question answered No) is ended.
void CloseByFrame(QWidget* w) {
    if (!w || !w->isVisible()) return;
    w->close();
    if (!w->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->done(QDialog::Rejected);
    else
        w->hide();
}

void Apply(QWidget* window, const Hand& h) {
    const QString value = QString::fromLatin1(h.value);
    if (h.what == Hand::Open) {
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(h.control))) {
            ASSERT_TRUE(action->isEnabled()) << h.control;
            action->trigger();
            return;
        }
    }
    QWidget* c = Named(window, h.control);
    ASSERT_NE(c, nullptr) << qPrintable(window->objectName()) << " has no " << h.control;
    switch (h.what) {
    case Hand::Type: {
        auto* box = qobject_cast<QLineEdit*>(c);
        ASSERT_TRUE(box && box->isEnabled()) << h.control;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        box->selectAll();
        if (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, value);
        ASSERT_EQ(box->text(), value) << h.control;
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    }
    case Hand::Pick:
        ASSERT_TRUE(kaw::platform::testing::PickEntry(qobject_cast<QComboBox*>(c), value)) << h.control;
        break;
    case Hand::Option:
        ASSERT_TRUE(kaw::platform::testing::ChooseOption(qobject_cast<QRadioButton*>(c))) << h.control;
        break;
    case Hand::Click:
    case Hand::Open: {
        if (auto* option = qobject_cast<QRadioButton*>(c)) {
            ASSERT_TRUE(kaw::platform::testing::ChooseOption(option)) << h.control;
            break;
        }
        auto* b = qobject_cast<QAbstractButton*>(c);
        ASSERT_NE(b, nullptr) << h.control;
        Click(b);
        break;
    }
    case Hand::ListItem: {
        auto* list = qobject_cast<kaw::platform::ListBox*>(c);
        ASSERT_NE(list, nullptr) << h.control;
        materials_test::ClickItem(list, value);
        break;
    }
    case Hand::Tab:
        ClickTab(qobject_cast<QTabWidget*>(c), value.toInt());
        break;
    case Hand::OpenByHeading: {
        auto* table = c->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr) << h.control;
        kaw::platform::testing::DoubleClickHeading(table, 4);
        break;
    }
    }
    QCoreApplication::processEvents();
}

// Works the way's hands from `from` at `window`; each Open hands the rest to the window it opens
// (modal or not, now or once the window that asked for it has gone: a search's results come after
// its name dialog), and closes that window again when it is left up. The last window opened is
// the dialog, given to `atDialog`; `done` is set when it has been or the way broke.
void Walk(QWidget* window, std::shared_ptr<const Way> way, size_t from,
          std::shared_ptr<std::function<void(QWidget*)>> atDialog, std::shared_ptr<bool> done) {
    for (size_t i = from; i < way->size(); ++i) {
        const Hand& h = (*way)[i];
        if (h.what != Hand::Open && h.what != Hand::OpenByHeading) {
            Apply(window, h);
            if (::testing::Test::HasFatalFailure()) {
                *done = true;
                return;
            }
            continue;
        }
        // Guarded: a window destroyed meanwhile may leave its address to the one opened.
        QList<QPointer<QWidget>> before;
        for (QWidget* w : ShownWindows()) before << w;
        auto* catcher = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        catcher->setInterval(1);
        QObject::connect(catcher, &QTimer::timeout, [=] {
            QWidget* opened = nullptr;
            for (QWidget* w : ShownWindows())
                if (!before.contains(QPointer<QWidget>(w)) && w->objectName() == QLatin1String(h.value)) opened = w;
            if (!opened && clock->elapsed() < 5000) return;
            catcher->stop();
            catcher->deleteLater();
            delete clock;
            if (!opened) {
                QStringList up;
                for (QWidget* w : ShownWindows()) up << w->objectName();
                ADD_FAILURE() << "no " << h.value << " came from " << h.control
                              << "; up: " << qPrintable(up.join(", "));
                *done = true;
                return;
            }
            QPointer<QWidget> guard(opened);
            QApplication::setActiveWindow(opened);
            Walk(opened, way, i + 1, atDialog, done);
            CloseByFrame(guard);
        });
        catcher->start();
        Apply(window, h);
        if (::testing::Test::HasFatalFailure()) *done = true;
        return;
    }
    (*atDialog)(window);
    *done = true;
}

// The launcher's own window, where a way starts at none of the tools.
constexpr Tool kLauncher = static_cast<Tool>(-1);

struct KeyCase {
    const char* window;  // the dialog's objectName
    Tool tool;
    Way way;             // from the tool's window (the launcher for kLauncher) to the dialog
    // Where the key is pressed: a box typed into first, a button tabbed to; nullptr: the control
    // that has the focus when the dialog opens.
    const char* at;
    Qt::Key key;
    const char* presses;  // the button the key presses; nullptr: none
    bool closes = false;  // the dialog closes by it
};

const char* KeyName(Qt::Key key) { return key == Qt::Key_Escape ? "Escape" : "Enter"; }

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.window << ' ' << KeyName(c.key) << " at " << (c.at ? c.at : "the first focus");
}

constexpr const char* kTyped = "42";

const std::vector<KeyCase>& KeyCases() {
    using H = Hand;
    constexpr Qt::Key Esc = Qt::Key_Escape;
    constexpr Qt::Key Enter = Qt::Key_Return;
    constexpr Tool None = kLauncher;
    constexpr Tool Cps = Tool::CompressiblePipeSizing;
    constexpr Tool Psu = Tool::IncompressiblePipeSizing;
    constexpr Tool Heat = Tool::HeatTransfer;
    const Way frictionAbout{{H::Open, "MNU_HelpAbout", "Friction_AboutForm"}};
    const Way reynoldsAbout{{H::Open, "MNU_FileAbout", "Reynolds_AboutForm"}};
    const Way solutionControl{{H::Open, "MNU_OptionsSolution", "CPSU_ConvergenceForm"}};
    const Way fluidList{{H::Open, "MNU_EditFluid", "CPSU_FluidEditListForm"}};
    Way addFluid = fluidList;
    addFluid.push_back({H::Open, "BTN_AddFluid", "CPSU_FluidAddForm"});
    Way curveFit = addFluid;
    curveFit.push_back({H::Open, "BTN_FitCurve_0", "CPSU_CurveFitForm"});
    Way graph = fluidList;
    graph.insert(graph.end(), {{H::ListItem, "LST_Fluid", "Air"}, {H::Open, "BTN_Graph", "CPSU_FluidGraphForm"}});
    const Way airLine{{H::Tab, "TAB_Pipe", "1"},
                      {H::Type, "TXT_Flow", "0.8"},
                      {H::Type, "TXT_InletPressure", "50"},
                      {H::Option, "OPT_PressureType_1"},
                      {H::Pick, "CMB_DatabaseFluids", "Air"},
                      {H::Tab, "TAB_Pipe", "3"},
                      {H::Type, "TXT_InnerDiameter", "1"},
                      {H::Tab, "TAB_Pipe", "4"},
                      {H::Type, "TXT_Length", "50"},
                      {H::Tab, "TAB_Pipe", "2"},
                      {H::Pick, "CMB_RoughnessType", "Explicit Friction Factor"},
                      {H::Type, "TXT_Roughness", "0.02"},
                      {H::Type, "TXT_InletTemperature", "70"},
                      {H::Click, "BTN_Calculate"},
                      {H::Open, "BTN_InternalResults", "CPSU_PipeResultsForm"}};
    Way unitChange = airLine;
    unitChange.push_back({H::OpenByHeading, "GRD_PipeResults", "CPSU_UnitChangeDetailedResultsForm"});
    const Way materials{{H::Open, "MNU_EditMaterials", "PSU_MaterialEditForm"}};
    Way matName = materials;
    matName.push_back({H::Open, "BTN_Add", "PSU_MatNameForm"});
    Way import = materials;
    import.push_back({H::Open, "BTN_ImportFile", "PSU_ImportMaterialForm"});
    const Way fluidProperties{{H::Open, "BTN_FluidProperties", "PSU_FluidPropertiesForm"}, {H::Tab, "SSTab", "2"}};
    const Way searchName{{H::Open, "BTN_FluidProperties", "PSU_FluidPropertiesForm"},
                         {H::Option, "opt_Database_2"},
                         {H::Open, "BTN_Search", "NameForm"}};
    Way searchResults = searchName;
    searchResults.insert(searchResults.end(),
                         {{H::Type, "TXT_Name", "Meth"}, {H::Open, "BTN_OK", "PSU_SearchResultsForm"}});
    const Way mixture{{H::Open, "BTN_FluidProperties", "PSU_FluidPropertiesForm"},
                      {H::Option, "opt_Database_3"},
                      {H::Option, "OPT_MixtureFraction_1"},
                      {H::Open, "BTN_CreateMixture", "PSU_CreateMixtureForm"}};
    const Way fittings{
        {H::Tab, "TAB_Pipe", "3"}, {H::Type, "TXT_InnerDiameter", "4"}, {H::Open, "BTN_Losses", "PSU_AddLossPipeForm"}};
    // The save dialogs save a result: the friction factor's Colebrook case, a Reynolds number.
    const Way frictionSave{{H::Type, "TXT_Reynolds", "300000"},   {H::Type, "TXT_Roughness", "0.0018"},
                           {H::Pick, "CMB_Roughness", "inches"},  {H::Type, "TXT_Diameter", "102.26"},
                           {H::Click, "BTN_Calculate"},           {H::Open, "MNU_FileFile", "Friction_SaveAsForm"}};
    const Way reynoldsSave{{H::Type, "TXT_Geometry_1", "102.26"},  {H::Pick, "CMB_Geometry_1", "mm"},
                           {H::Type, "TXT_Flow_0", "2"},           {H::Pick, "CMB_Flow_0", "meters/sec"},
                           {H::Type, "TXT_Properties_0", "0.01"},  {H::Pick, "CMB_Properties_0", "cm2/sec"},
                           {H::Click, "BTN_Calculate"},            {H::Open, "MNU_FileFile", "Reynolds_SaveAsForm"}};
    const Way tube{{H::Open, "CondButton", "ZORO_Condensation"},
                   {H::Pick, "FluidOptions", "User Input"},
                   {H::Option, "HorTubeOption"},
                   {H::Pick, "CharLenghtUnitsConverter", "in"},
                   {H::Type, "InputCharLength", "1"},
                   {H::Type, "InputTsat", "212"},
                   {H::Type, "InputWallTemperature", "200"},
                   {H::Type, "InputThermalConductivity", "0.393"},
                   {H::Type, "InputSpecificHeat", "1"},
                   {H::Type, "InputViscosity", "0.70"},
                   {H::Type, "InputHfg", "970.3"},
                   {H::Type, "InputDensity", "59.9"},
                   {H::Type, "InputDensityVapor", "0.0373"},
                   {H::Type, "InputSpecificHeatVapor", "0.48"},
                   {H::Open, "CalcButton", "ZORO_TubeAngleInput"}};
    const Way velocity{{H::Open, "FCExternalButton", "ZORO_ForConEx"},
                       {H::Option, "FlatPlate"},
                       {H::Type, "InputWallTemperature", "200"},
                       {H::Type, "InputFluidTemperature", "100"},
                       {H::Click, "CalculatePropertiesButton"},
                       {H::Open, "AssistButton", "ZORO_Velocity"}};
    const Way annulus{{H::Open, "FCInternalButton", "ZORO_ForConv1"}, {H::Open, "Annulus", "ZORO_AnnulusInput"}};
    const Way plates{{H::Open, "FCInternalButton", "ZORO_ForConv1"},
                     {H::Open, "ParallelPlate", "ZORO_ParallelPlateForm"}};

    static const std::vector<KeyCase> cases = {
        // The about boxes: OK alone, with the focus.
        {"AboutForm", None, {{H::Open, "BTN_About", "AboutForm"}}, nullptr, Esc, nullptr},
        {"AboutForm", None, {{H::Open, "BTN_About", "AboutForm"}}, nullptr, Enter, "BTN_OK", true},
        {"CPSU_AboutForm", Cps, {{H::Open, "MNU_HelpAbout", "CPSU_AboutForm"}}, nullptr, Esc, nullptr},
        {"PSU_AboutForm", Psu, {{H::Open, "MNU_HelpAbout", "PSU_AboutForm"}}, nullptr, Esc, nullptr},
        {"Friction_AboutForm", Tool::FrictionFactor, frictionAbout, nullptr, Esc, nullptr},
        {"Friction_AboutForm", Tool::FrictionFactor, frictionAbout, nullptr, Enter, "BTN_OK", true},
        {"Reynolds_AboutForm", Tool::Reynolds, reynoldsAbout, nullptr, Esc, nullptr},
        {"ZORO_AboutForm", Heat, {{H::Open, "About", "ZORO_AboutForm"}}, nullptr, Esc, nullptr},
        {"ZID_AboutForm", Tool::FlowMeter, {{H::Open, "MNU_HelpAbout", "ZID_AboutForm"}}, nullptr, Esc, nullptr},
        {"FlowMap_AboutForm", Tool::FlowMap, {{H::Open, "MNU_HelpAbout", "FlowMap_AboutForm"}}, nullptr, Esc, nullptr},

        // The fluid editor: the list's Close is its default and cancel button; Add New Fluid's OK
        // the default and its Cancel answers Escape; the curve fit gives neither key a button; the
        // graph window's Close is its default button only.
        {"CPSU_FluidEditListForm", Cps, fluidList, nullptr, Esc, "BTN_Close", true},
        {"CPSU_FluidEditListForm", Cps, fluidList, "LST_Fluid", Enter, "BTN_Close", true},
        {"CPSU_FluidAddForm", Cps, addFluid, "TXT_FluidName", Esc, "BTN_Cancel", true},
        {"CPSU_FluidAddForm", Cps, addFluid, "TXT_FluidName", Enter, "BTN_OK"},
        {"CPSU_FluidAddForm", Cps, addFluid, "BTN_Cancel", Enter, "BTN_Cancel", true},
        {"CPSU_CurveFitForm", Cps, curveFit, "TXT_Constants_0", Esc, nullptr},
        {"CPSU_CurveFitForm", Cps, curveFit, "TXT_Constants_0", Enter, nullptr},
        {"CPSU_FluidGraphForm", Cps, graph, nullptr, Esc, nullptr},
        {"CPSU_FluidGraphForm", Cps, graph, "CHK_YAxisStyle", Enter, "BTN_Close", true},

        // The compressible window's own dialogs: none gives a key a button.
        {"CPSU_ConvergenceForm", Cps, solutionControl, "TXT_Segments", Esc, nullptr},
        {"CPSU_ConvergenceForm", Cps, solutionControl, "TXT_Segments", Enter, nullptr},
        {"CPSU_OutputPrefForm", Cps, {{H::Open, "MNU_OptionsOutput", "CPSU_OutputPrefForm"}}, nullptr, Esc, nullptr},
        {"CPSU_OutputPrefForm", Cps, {{H::Open, "MNU_OptionsOutput", "CPSU_OutputPrefForm"}}, nullptr, Enter, nullptr},
        {"CPSU_PipeResultsForm", Cps, airLine, nullptr, Esc, nullptr},
        {"CPSU_PipeResultsForm", Cps, airLine, nullptr, Enter, nullptr},
        {"CPSU_UnitChangeDetailedResultsForm", Cps, unitChange, "LST_Units", Esc, nullptr},
        {"CPSU_UnitChangeDetailedResultsForm", Cps, unitChange, "LST_Units", Enter, nullptr},

        // The materials editor and its dialogs: Close is the default and cancel button of the editor
        // and of the import; Add Material Data's OK the default, its Cancel Escape's.
        {"PSU_MaterialEditForm", Psu, materials, nullptr, Esc, "BTN_Close", true},
        {"PSU_MaterialEditForm", Psu, materials, "LST_Material", Enter, "BTN_Close", true},
        {"PSU_MatNameForm", Psu, matName, "TXT_Material", Esc, "BTN_Cancel", true},
        {"PSU_MatNameForm", Psu, matName, "TXT_Material", Enter, "BTN_OK"},
        {"PSU_ImportMaterialForm", Psu, import, "TXT_Roughness", Esc, "BTN_Close", true},
        {"PSU_ImportMaterialForm", Psu, import, "TXT_Roughness", Enter, "BTN_Close", true},

        // The incompressible window's dialogs: System Properties' Cancel answers Escape and it has no
        // default button; the mixture dialog's OK (greyed while it holds no component) is its
        // default, its Cancel Escape's; the name and search dialogs and Output Preferences give the
        // keys no button; the fittings dialog's OK is its default, and no button answers Escape.
        {"PSU_FluidPropertiesForm", Psu, fluidProperties, "TXT_Laminar", Esc, "BTN_Cancel", true},
        {"PSU_FluidPropertiesForm", Psu, fluidProperties, "TXT_Laminar", Enter, nullptr},
        {"PSU_CreateMixtureForm", Psu, mixture, "TXT_NewMixtureName", Esc, "BTN_Cancel", true},
        {"PSU_CreateMixtureForm", Psu, mixture, "TXT_NewMixtureName", Enter, nullptr},
        {"NameForm", Psu, searchName, "TXT_Name", Esc, nullptr},
        {"NameForm", Psu, searchName, "TXT_Name", Enter, nullptr},
        {"NameForm", Psu, searchName, "BTN_OK", Enter, "BTN_OK", true},
        {"PSU_SearchResultsForm", Psu, searchResults, "LST_Results", Esc, nullptr},
        {"PSU_SearchResultsForm", Psu, searchResults, "LST_Results", Enter, nullptr},
        {"PSU_OutputPrefForm", Psu, {{H::Open, "MNU_OptionsOutput", "PSU_OutputPrefForm"}}, nullptr, Esc, nullptr},
        {"PSU_OutputPrefForm", Psu, {{H::Open, "MNU_OptionsOutput", "PSU_OutputPrefForm"}}, nullptr, Enter, nullptr},
        {"PSU_AddLossPipeForm", Psu, fittings, nullptr, Esc, nullptr},
        {"PSU_AddLossPipeForm", Psu, fittings, nullptr, Enter, "BTN_OK", true},
        {"PSU_AddLossPipeForm", Psu, fittings, "BTN_Cancel", Enter, "BTN_Cancel", true},

        // The small calculators' save dialogs: OK is the default; Cancel answers no key.
        {"Friction_SaveAsForm", Tool::FrictionFactor, frictionSave, "TXT_FileBox", Esc,
         nullptr},
        {"Friction_SaveAsForm", Tool::FrictionFactor, frictionSave, "TXT_FileBox",
         Enter, "BTN_OK", true},
        {"Reynolds_SaveAsForm", Tool::Reynolds, reynoldsSave, "TXT_FileBox", Esc,
         nullptr},
        {"Reynolds_SaveAsForm", Tool::Reynolds, reynoldsSave, "BTN_Cancel", Enter,
         "BTN_Cancel", true},

        // The heat-transfer tool: no dialog gives Escape a button; the geometry dialogs take Enter to
        // the next box; the velocity help makes Cancel its default once a velocity is typed, and has
        // none before.
        {"ZORO_PrintSetup", Heat, {{H::Open, "DefineFont", "ZORO_PrintSetup"}}, nullptr, Esc, nullptr},
        {"ZORO_PrintSetup", Heat, {{H::Open, "DefineFont", "ZORO_PrintSetup"}}, nullptr, Enter, nullptr},
        {"ZORO_HelpForm", Heat, {{H::Open, "Instructions", "ZORO_HelpForm"}}, nullptr, Esc, nullptr},
        {"ZORO_TubeAngleInput", Heat, tube, "AngleText", Esc, nullptr},
        {"ZORO_TubeAngleInput", Heat, tube, "AngleText", Enter, nullptr},
        {"ZORO_AnnulusInput", Heat, annulus, "IDText", Esc, nullptr},
        {"ZORO_ParallelPlateForm", Heat, plates, "IDText", Esc, nullptr},
        {"ZORO_ParallelPlateForm", Heat, plates, "IDText", Enter, nullptr},
        {"ZORO_Velocity", Heat, velocity, "TXT_Flow_1", Esc, nullptr},
        {"ZORO_Velocity", Heat, velocity, "TXT_Flow_1", Enter, nullptr},
        // Cancel asks first; the person answers Yes.
        {"ZORO_Velocity", Heat, velocity, "TXT_Flow_0", Enter, "BTN_Cancel", true},
    };
    return cases;
}

class KeysInDialogs : public kaw::app::testing::LauncherTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        // A save dialog's OK writes where the program runs.
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        LauncherTest::TearDown();
    }
    QTemporaryDir folder;
    QString previous;
};

TEST_P(KeysInDialogs, PressOnlyTheButtonTheDesignGivesThem) {
    const KeyCase& c = GetParam();
    QWidget* start = c.tool == kLauncher ? static_cast<QWidget*>(launcher.get()) : OpenFromTile(c.tool);
    ASSERT_NE(start, nullptr);
    bool reached = false;
    auto atDialog = std::make_shared<std::function<void(QWidget*)>>([&](QWidget* dialog) {
        reached = true;
        ASSERT_EQ(dialog->objectName(), c.window);
        QApplication::setActiveWindow(dialog);
        QWidget* at = c.at ? Named(dialog, c.at) : Focus();
        ASSERT_NE(at, nullptr) << (c.at ? c.at : "no control has the focus");
        ASSERT_TRUE(dialog->isAncestorOf(at)) << qPrintable(at->objectName()) << " is not the dialog's";
        auto* box = qobject_cast<QLineEdit*>(at);
        if (box) {
            ASSERT_TRUE(box->isEnabled()) << c.at;
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(kTyped));
            ASSERT_EQ(box->text(), kTyped) << c.at;
        } else if (c.at) {
            // Tabbed to, as a person reaches a control with the keyboard.
            for (int i = 0; i < 80 && Focus() != at; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
        }
        ASSERT_EQ(Focus(), at) << "the focus is on " << qPrintable(Focus() ? Focus()->objectName() : "nothing");

        QStringList pressed;
        QObject watch;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, &watch, [&pressed, b] { pressed << b->objectName(); });
        const int shown = messages.count();
        QPointer<QWidget> alive(dialog);  // a window that closes may go at once
        QTest::keyClick(at, c.key);
        QCoreApplication::processEvents();
        const bool up = alive && alive->isVisible();

        EXPECT_EQ(pressed, c.presses ? QStringList{QString::fromLatin1(c.presses)} : QStringList{});
        if (c.presses) {
            EXPECT_EQ(up, !c.closes);
            return;
        }
        ASSERT_TRUE(up) << KeyName(c.key) << " closed the dialog";
        EXPECT_EQ(messages.count(), shown) << KeyName(c.key) << " asked " << qPrintable(messages.last().text);
        if (box) {
            EXPECT_EQ(box->text(), kTyped);
        }
    });
    auto done = std::make_shared<bool>(false);
    // Once the key has been pressed, whatever window it brought up (a search's results after its
    // name dialog's OK) is closed, and the windows of the way after it.
    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
        if (*done) CloseByFrame(QApplication::activeModalWidget());
    });
    sweeper.start(5);
    Walk(start, std::make_shared<const Way>(c.way), 0, atDialog, done);
    QElapsedTimer clock;
    clock.start();
    while ((!*done || QApplication::activeModalWidget()) && clock.elapsed() < 20000) QTest::qWait(5);
    EXPECT_TRUE(reached) << "the dialog was not reached"
                         << (messages.count() ? ", after " + messages.last().text.toStdString() : "");
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, KeysInDialogs, ::testing::ValuesIn(KeyCases()),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             QString name = QStringLiteral("%1_%2_%3")
                                                .arg(QString::fromLatin1(info.param.window),
                                                     QString::fromLatin1(KeyName(info.param.key)),
                                                     QString::fromLatin1(info.param.at ? info.param.at : "FirstFocus"));
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
                             return name.toStdString();
                         });

}  // namespace
