// Escape pressed while typing in each grid a person edits, every window opened from the launcher
// as a person opens it. A point table whose window gives Escape no role (the curve fit) keeps
// every point typed and stays open; a grid with an editor of its own (the mixture's fractions,
// the flow map's points) drops the typing of the cell being edited and keeps the cells committed
// before, and its window stays; the fluid dialog, whose Cancel answers Escape, is cancelled by it
// while its enthalpy table is typed into. A second Escape, nothing more being typed, is the
// window's own: the mixture dialog's Cancel, nothing elsewhere.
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

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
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

}  // namespace
