// The fluid dialog's hand-offs: curve fits and raw-data references, the enthalpy table's buttons
// and its order at OK, and the property graphs of the dialog and of the database window.
#include "compressible/ui/CPSU_CurveFitForm.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "compressible/ui/tests/CpsuFluidFixture.h"
#include "fluids/CFluid.h"
#include "shell/Numbers.h"
#include "platform/Graph.h"

#include <QRadioButton>

#include <cmath>

using namespace fluid_editor_test;

namespace {

using DialogHandOffs = FluidFiles;

// A shown fluid dialog, driven without its modal loop.
std::unique_ptr<CPSU_FluidAddForm> ShownDialog() {
    auto d = std::make_unique<CPSU_FluidAddForm>();
    d->LST_EnthalpyRawDataFileNames = QStringList(10, QString());
    d->show();
    QApplication::setActiveWindow(d.get());
    return d;
}

void ClickCell(kaw::platform::Grid* grid, int row, int col) {
    const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(row, col).center());
    QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
}

TEST_F(DialogHandOffs, EnthalpyButtonsFollowTheCurrentRow) {
    auto d = ShownDialog();
    d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
    kaw::platform::Grid* g = d->GRD_Data;
    EXPECT_EQ(g->Text(0, 1), "Pressure");
    EXPECT_EQ(g->Text(10, 0), "10");
    g->SetText(2, 1, "250");
    g->SetText(3, 1, "-5");
    struct Row { int row; bool fit; } rows[] = {{1, false}, {2, true}, {3, false}};
    for (const Row& r : rows) {
        ClickCell(g, r.row, 1);
        EXPECT_EQ(d->BTN_FitCurve[cfpEnthalpy]->isEnabled(), r.fit) << r.row;
        EXPECT_TRUE(d->BTN_ViewRawData[cfpEnthalpy]->isEnabled()) << "any data row";
    }
    // Typing the pressure follows as the text changes.
    ClickCell(g, 2, 1);
    auto* editor = g->findChild<QLineEdit*>("TXT_GridInput");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "0");
    EXPECT_FALSE(d->BTN_FitCurve[cfpEnthalpy]->isEnabled());
    QTest::keyClicks(editor, ".5");
    EXPECT_EQ(g->Text(2, 1), "0.5");
    EXPECT_TRUE(d->BTN_FitCurve[cfpEnthalpy]->isEnabled());
}

// A stored fluid whose curves are out of order comes back sorted, each curve with its constants
// and its raw-data reference; an unused curve comes back empty.
TEST_F(DialogHandOffs, ChangeSortsTheEnthalpyCurvesWithTheirRawData) {
    CompressibleFluidRecord f = TestGas("Curves");
    f.EnthalpyCurvePressure = {300, 100, 200, 0, 50};
    f.EnthalpyCurveCoefficients[0] = {3, 0, 0, 0, 0};
    f.EnthalpyCurveCoefficients[1] = {1, 0, 0, 0, 0};
    f.EnthalpyCurveCoefficients[2] = {2, 0, 0, 0, 0};
    f.EnthalpyCurveCoefficients[4] = {5, 0, 0, 0, 0};
    f.EnthalpyCurveRawDataFile = {"300000/h300.txt", "100.0011/h100.txt", "", "", "50000/h50.txt"};
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, Crlf(FluidSection({Line(f)})));
    kaw::fluids::LoadCompressibleFluidList();
    Open();
    Select("Curves", 0);
    WithFluidDialog(window->BTN_ChangeFluidConstants, [](CPSU_FluidAddForm* d) {
        EXPECT_EQ(d->LST_EnthalpyRawDataFileNames,
                  (QStringList{"300000/h300.txt", "100011/h100.txt", "", "", "50000/h50.txt", "", "", "", "", ""}));
        EXPECT_EQ(d->GRD_Data->Text(5, 1), "50");
        Click(d->BTN_OK);
        // Rows 1 to 3 sorted; row 5, after the empty row 4, keeps its place.
        EXPECT_EQ(d->GRD_Data->Text(1, 1), "100");
        EXPECT_EQ(d->GRD_Data->Text(1, 0), "1");
        EXPECT_EQ(d->GRD_Data->Text(5, 1), "50");
        EXPECT_EQ(d->LST_EnthalpyRawDataFileNames.mid(0, 5),
                  (QStringList{"100011/h100.txt", "", "300000/h300.txt", "", "50000/h50.txt"}));
    });
    CompressibleFluidRecord stored;
    ASSERT_TRUE(kaw::fluids::FindCompressibleFluid("Curves", stored, 0));
    EXPECT_EQ(stored.EnthalpyCurvePressure, (std::array<float, 10>{100, 200, 300, 0, 50, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stored.EnthalpyCurveCoefficients[0][0], 1);
    EXPECT_EQ(stored.EnthalpyCurveCoefficients[2][0], 3);
    EXPECT_EQ(stored.EnthalpyCurveRawDataFile[0], "100011/h100.txt");
    EXPECT_EQ(stored.EnthalpyCurveRawDataFile[1], "");
    EXPECT_EQ(stored.EnthalpyCurveRawDataFile[2], "300000/h300.txt");
    EXPECT_EQ(stored.EnthalpyCurveRawDataFile[4], "50000/h50.txt");
}

// The enthalpy table is a point table too: OK does not store a cell that holds no number (here
// pasted in as 1e39, beyond a Single); it names the row, shows the table and stays open.
TEST_F(DialogHandOffs, EnthalpyTableCellWithoutANumberStopsOK) {
    CompressibleFluidRecord f = TestGas("Table");
    f.EnthalpyCurvePressure = {100, 200, 0, 0, 0};
    f.EnthalpyCurveCoefficients[0] = {1, 0, 0, 0, 0};
    f.EnthalpyCurveCoefficients[1] = {2, 0, 0, 0, 0};
    WriteBytes(GLOBAL.UserCompressibleDatabaseFile, Crlf(FluidSection({Line(f)})));
    kaw::fluids::LoadCompressibleFluidList();
    Open();
    Select("Table", 0);
    WithFluidDialog(window->BTN_ChangeFluidConstants, [&](CPSU_FluidAddForm* d) {
        d->TAB_AddFluid->setCurrentIndex(0);
        d->GRD_Data->SetText(2, 3, "1e39");
        messages.clear();
        Click(d->BTN_OK);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.contains("\"1e39\" in row 2 ")) << messages.last().text.toStdString();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->TAB_AddFluid->currentIndex(), cfpEnthalpy);
        EXPECT_EQ(d->GRD_Data->Row(), 2);
        EXPECT_EQ(d->GRD_Data->Col(), 3);
        d->GRD_Data->SetText(2, 3, "0");
        Click(d->BTN_OK);
    });
    CompressibleFluidRecord stored;
    ASSERT_TRUE(kaw::fluids::FindCompressibleFluid("Table", stored, 0));
    EXPECT_EQ(stored.EnthalpyCurveCoefficients[1][1], 0);
}

// The molecular-weight tab's symbols Z, Tc and Pc are captions with access keys: they show no
// "&", and their keys take the focus to their boxes.
TEST_F(DialogHandOffs, CriticalDataSymbolsCarryAccessKeys) {
    auto d = ShownDialog();
    d->TAB_AddFluid->setCurrentIndex(kMolecularWeightTab);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    struct Symbol {
        const char* caption;
        QLineEdit* box;
        Qt::Key key;
    };
    for (const Symbol& s : {Symbol{"&Z", d->TXT_Z, Qt::Key_Z}, Symbol{"&Tc", d->TXT_Tc, Qt::Key_T}}) {
        SCOPED_TRACE(s.caption);
        QLabel* label = nullptr;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->text() == s.caption) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->buddy(), s.box);
        d->TXT_Mw->setFocus();
        QTest::keyClick(d.get(), s.key, Qt::AltModifier);
        EXPECT_TRUE(s.box->hasFocus());
    }
    QLabel* pc = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text() == "&Pc") pc = l;
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->buddy(), d->TXT_Pc);
}

// A row's remembered raw data, reused: the file read with its stored settings, the fit's constants
// into the row, and the reference written back to describe the same file.
TEST_F(DialogHandOffs, EnthalpyFitReusesTheRowsRawData) {
    const QString path = user.filePath("h250.txt");
    WriteBytes(path, "T h title line\r\n300 10\r\n400 20\r\n500 40\r\n");
    auto d = ShownDialog();
    d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
    kaw::platform::Grid* g = d->GRD_Data;
    g->SetText(1, 1, "250");
    d->LST_EnthalpyRawDataFileNames[0] = "250011" + path;
    ClickCell(g, 1, 1);
    ASSERT_TRUE(d->BTN_FitCurve[cfpEnthalpy]->isEnabled());
    EXPECT_EQ(d->GetEnthalpyRowReference(), "011" + path);

    // Cancel in the question: no fit dialog.
    messages.queueAnswer(kaw::platform::AnswerCancel);
    Click(d->BTN_FitCurve[cfpEnthalpy]);
    EXPECT_EQ(messages.last().text, "Use current raw data?");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    messages.queueAnswer(kaw::platform::AnswerYes);
    bool shown = false;
    WhenShown<CPSU_CurveFitForm>([&](CPSU_CurveFitForm* fit) {
        shown = true;
        EXPECT_EQ(fit->windowTitle(), "Curve Fit Enthalpy at 250 " + d->CMB_Pressure_EnthalpyUnits->currentText());
        EXPECT_EQ(fit->GRD_Data->Text(1, 1), "300") << "the title line skipped";
        EXPECT_EQ(fit->GRD_Data->Text(3, 2), "40");
        EXPECT_EQ(fit->GRD_Data->Text(4, 1), "");
        EXPECT_EQ(fit->findChild<QRadioButton*>("OPT_ImportFileOrder_0")->text(), "T vs. h");
        WhenShown<CPSU_FluidGraphForm>([](CPSU_FluidGraphForm* graph) { Click(graph->BTN_Close); });
        Click(fit->BTN_FitCurve);
        Click(fit->BTN_OK);
    });
    Click(d->BTN_FitCurve[cfpEnthalpy]);
    ASSERT_TRUE(shown);
    // h = 40 - 0.25 T + 0.0005 T^2 through the three points.
    EXPECT_NEAR(kaw::shell::TextToDouble(g->Text(1, 2)), 40, 1e-3);
    EXPECT_NEAR(kaw::shell::TextToDouble(g->Text(1, 3)), -0.25, 1e-5);
    EXPECT_NEAR(kaw::shell::TextToDouble(g->Text(1, 4)), 5e-4, 1e-8);
    EXPECT_EQ(d->LST_EnthalpyRawDataFileNames[0], "250011" + path);
    EXPECT_EQ(g->Col(), 1);
}

// The curve-fit dialog opens with its point table focused on row 1's T: what a keyboard user
// types first goes into that cell, as into a table reached by Tab. Typed straight away, "100 Tab
// 0.0484 Tab 200 Tab 0.0562" fills two rows; Enter or F2 puts the editor on the cell; an arrow
// moves the current cell and the digits typed next land in the cell it moved to.
TEST_F(DialogHandOffs, TheCurveFitTableTakesWhatIsTypedFirst) {
    struct Start {
        const char* name;
        QList<QPair<int, Qt::KeyboardModifiers>> keys;  // pressed before the points
        int row, col;                                   // the cell the first value lands in
    };
    const Start starts[] = {
        {"digits", {}, 1, 1},
        {"Enter", {{Qt::Key_Return, Qt::NoModifier}}, 1, 1},
        {"F2", {{Qt::Key_F2, Qt::NoModifier}}, 1, 1},
        {"Down", {{Qt::Key_Down, Qt::NoModifier}}, 2, 1},
        {"Right", {{Qt::Key_Right, Qt::NoModifier}}, 1, 2},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        auto d = ShownDialog();
        messages.clear();
        bool shown = false;
        WhenShown<CPSU_CurveFitForm>([&](CPSU_CurveFitForm* fit) {
            shown = true;
            kaw::platform::Grid* grid = fit->GRD_Data;
            ASSERT_TRUE(QTest::qWaitForWindowActive(fit));
            QWidget* first = QApplication::focusWidget();
            ASSERT_NE(first, nullptr);
            EXPECT_TRUE(grid->isAncestorOf(first)) << first->objectName().toStdString();
            EXPECT_EQ(grid->Row(), 1);
            EXPECT_EQ(grid->Col(), 1);
            for (const auto& [key, modifiers] : start.keys)
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
            const QStringList typed{"100", "0.0484", "200", "0.0562"};
            // Each key to the control that has the focus then, as the keyboard sends it.
            for (const QString& text : typed) {
                for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (int i = 0; i < typed.size(); ++i) {
                const int at = (start.row - 1) * 2 + start.col - 1 + i;
                EXPECT_EQ(grid->Text(1 + at / 2, 1 + at % 2).toStdString(), typed[i].toStdString()) << "value " << i;
            }
            if (start.row == 1 && start.col == 1) {
                fit->CMB_CurveOrder->SetListIndex(1);
                WhenShown<CPSU_FluidGraphForm>([](CPSU_FluidGraphForm* graph) { Click(graph->BTN_Close); });
                Click(fit->BTN_FitCurve);
                // Mu = 0.0406 + 7.8e-5 T through the two points.
                EXPECT_NEAR(kaw::shell::TextToDouble(fit->TXT_Constants[1]->text()), 7.8e-5, 1e-9);
            }
            Click(fit->BTN_Cancel);
        });
        Click(d->BTN_FitCurve[cfpViscosity]);
        ASSERT_TRUE(shown);
        EXPECT_EQ(messages.count(), 0) << (messages.count() ? messages.last().text.toStdString() : "");
        EXPECT_EQ(messages.beeps(), 0);
    }
}

TEST_F(DialogHandOffs, TypedPointsNotSavedLeaveNoReference) {
    auto d = ShownDialog();
    d->SetRawDataReference(cfpViscosity, "000" + user.filePath("old.txt"));
    d->BTN_ViewRawData[cfpViscosity]->setEnabled(true);
    messages.queueAnswer(kaw::platform::AnswerNo);  // "Use current raw data?": new points
    messages.queueAnswer(kaw::platform::AnswerNo);  // do not save the typed points
    WhenShown<CPSU_CurveFitForm>([&](CPSU_CurveFitForm* fit) {
        EXPECT_EQ(fit->windowTitle(), "Curve Fit Viscosity");
        EXPECT_EQ(fit->GRD_Data->Text(1, 1), "");
        fit->GRD_Data->SetText(1, 1, "300");
        fit->GRD_Data->SetText(1, 2, "0.018");
        fit->GRD_Data->SetText(2, 1, "400");
        fit->GRD_Data->SetText(2, 2, "0.022");
        fit->CMB_CurveOrder->SetListIndex(1);
        WhenShown<CPSU_FluidGraphForm>([](CPSU_FluidGraphForm* graph) { Click(graph->BTN_Close); });
        Click(fit->BTN_FitCurve);
        Click(fit->BTN_OK);
    });
    Click(d->BTN_FitCurve[cfpViscosity]);
    EXPECT_NEAR(kaw::shell::TextToDouble(d->ConstantBox(cfpViscosity, 1)->text()), 4e-5, 1e-9);
    EXPECT_EQ(d->RawDataReference(cfpViscosity), "");
    EXPECT_FALSE(d->BTN_ViewRawData[cfpViscosity]->isEnabled());
}

// ----- property graphs -----

struct GraphRefusal {
    const char* name;
    const char* maximum;
    const char* minimum;
    const char* a;
    const char* message;
    const char* focus;
};

TEST_F(DialogHandOffs, DialogGraphChecksThenPlotsTheTabShown) {
    const GraphRefusal refusals[] = {
        {"no limits", "", "", "1", "Please enter a maximum temperature before showing the graph.", "TXT_MaxTemp"},
        {"no minimum", "100", "", "1", "Please enter a minimum temperature before showing the graph.", "TXT_MinTemp"},
        {"equal limits", "100", "100", "1", "Minimum temperature must be less than maximum.", "TXT_MaxTemp"},
        {"no constants", "100", "0", "abc", "No constants are entered. Cannot create graph.", nullptr},
    };
    auto d = ShownDialog();
    for (const GraphRefusal& r : refusals) {
        SCOPED_TRACE(r.name);
        d->TXT_MaxTemp->setText(r.maximum);
        d->TXT_MinTemp->setText(r.minimum);
        d->ConstantBox(cfpViscosity, 0)->setText(r.a);
        messages.clear();
        Click(d->BTN_Graph);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, r.message);
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Information);
        if (r.focus) {
            EXPECT_EQ(d->focusWidget()->objectName(), r.focus);
        }
    }

    // Tab 5 plots the viscosity: 0..50 in steps of 1.
    Type(d->TXT_FluidName, "Gas");
    d->TXT_MaxTemp->setText("50");
    d->TXT_MinTemp->setText("0");
    d->ConstantBox(cfpViscosity, 0)->setText("1");
    d->ConstantBox(cfpViscosity, 1)->setText("0.5");
    d->TAB_AddFluid->setCurrentIndex(kMolecularWeightTab);
    bool shown = false;
    WhenShown<CPSU_FluidGraphForm>([&](CPSU_FluidGraphForm* g) {
        shown = true;
        EXPECT_EQ(g->LBL_Text[0]->text(), "Gas");
        EXPECT_TRUE(g->LBL_Text[1]->text().startsWith("Polynomial, Viscosity ("));
        EXPECT_EQ(g->LBL_Text[4]->text(), "b: .5");
        const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
        ASSERT_EQ(curve.size(), 51);
        for (int k = 0; k < 51; ++k) EXPECT_EQ(curve[k], QPointF(k, 1 + 0.5 * k)) << k;
        Click(g->BTN_Close);
    });
    Click(d->BTN_Graph);
    EXPECT_TRUE(shown);

    // The enthalpy tab plots the current row; a value below -9999 shows nothing, not even a message.
    d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
    d->GRD_Data->SetText(3, 1, " 75 ");
    d->GRD_Data->SetText(3, 2, "10");
    d->GRD_Data->SetRow(3);
    shown = false;
    WhenShown<CPSU_FluidGraphForm>([&](CPSU_FluidGraphForm* g) {
        shown = true;
        EXPECT_EQ(g->GRA_Curve->YAxisTitle(), "Enthalpy  (" + d->CMB_EnthalpyUnits->currentText() + ") at 75 " +
                                                  d->CMB_Pressure_EnthalpyUnits->currentText());
        Click(g->BTN_Close);
    });
    Click(d->BTN_Graph);
    EXPECT_TRUE(shown);
    EXPECT_EQ(d->GRD_Data->Row(), 3);
    EXPECT_EQ(d->GRD_Data->Col(), 1);
    d->GRD_Data->SetText(3, 2, "-20000");
    messages.clear();
    Click(d->BTN_Graph);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The dialog is destroyed by its opener with the focus still in the enthalpy table: the table's
// loss of focus on the way out reaches no part of the form already gone.
TEST_F(DialogHandOffs, DestroyedWithTheFocusInTheEnthalpyTable) {
    auto d = ShownDialog();
    d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
    d->GRD_Data->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(d->GRD_Data->isAncestorOf(QApplication::focusWidget()));
    d.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(DialogHandOffs, DatabaseGraphConvertsTheValuesNotTheTexts) {
    Open();
    messages.clear();
    Click(window->BTN_Graph);
    EXPECT_EQ(messages.last().text, "No Fluid is currently selected.");
    Select("Test Gas", 0);
    ASSERT_EQ(window->CMB_Graph->currentText(), "Dynamic Viscosity");
    materials_test::Pick(window->CMB_Units, "lbm/s-ft");
    materials_test::Pick(window->CMB_TemperatureUnits, "deg. F");
    const CompressibleFluidRecord f = TestGas();
    bool shown = false;
    WhenShown<CPSU_FluidGraphForm>([&](CPSU_FluidGraphForm* g) {
        shown = true;
        EXPECT_EQ(g->LBL_Text[1]->text(), "Mu (centipoise) vs. Temperature (deg. R)") << "the stored units";
        EXPECT_EQ(g->LBL_Text[3]->text(), "a= \t-.00062");
        EXPECT_EQ(g->GRA_Curve->YAxisTitle(), "Mu (lbm/s-ft)");
        const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
        ASSERT_EQ(curve.size(), 51);
        // 400.5 deg. R is -59.17 deg. F; 1 centipoise is 6.719689e-4 lbm/ft-sec.
        EXPECT_NEAR(curve.first().x(), 400.5 - 459.67, 1e-3);
        const double cp = kaw::fluids::EvaluatePropertyCurve(0, 400.5f, f.ViscosityCoefficients, QString());
        EXPECT_NEAR(curve.first().y(), cp * 6.719689e-4, 1e-5 * std::abs(cp * 6.719689e-4));
        Click(g->BTN_Close);
    });
    Click(window->BTN_Graph);
    EXPECT_TRUE(shown);
}

}  // namespace
