// The fluid editor end to end from the launcher, as a person defines a gas: Add New Fluid "Test
// Nitrogen" in deg. K from 300 to 1000, its specific heat fitted by a cubic to the ideal-gas cp
// of nitrogen (NIST Chemistry WebBook Shomate coefficients, Chase 1998, NIST-JANAF 4th ed.,
// M = 28.0134; 15 values at 300, 350 ... 1000 K), the fit's graph, the raw data saved, the fluid
// stored, listed, graphed, changed without an edit (also under a decimal comma) and refused a
// rename in other letters; the compressible window lists it when the editor closes.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "compressible/ui/CPSU_CurveFitForm.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "compressible/ui/CPSU_PipeForm.h"
#include "compressible/ui/CPSU_RawDataViewForm.h"
#include "compressible/ui/tests/CpsuFluidFixture.h"
#include "compressible/ui/tests/NitrogenCp.h"
#include "platform/Graph.h"
#include "platform/OptionArray.h"
#include "platform/Printing.h"
#include "platform/testing/PdfPages.h"
#include "shell/testing/CommaLocale.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QRadioButton>

#include <cmath>

using namespace fluid_editor_test;

namespace {

void Screenshot(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("KAW_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(QDir(folder).filePath(name + ".png")));
}

// Clicks a cell of a point table and checks that its editor took the focus there.
void ClickCell(kaw::platform::Grid* grid, int row, int col) {
    const QPoint at = grid->Viewport()->mapFrom(grid, grid->CellRect(row, col).center());
    QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
}

// The curve-fit dialog as the person uses it: the points typed, order 3, Fit, the graph looked
// at, switched and printed, then OK with the raw data saved to rawFile.
void FitNitrogen(CPSU_CurveFitForm* fit, const QString& rawFile, const QString& pdf,
                 kaw::platform::testing::MessageRecorder& messages, kaw::platform::testing::DialogResponder& dialogs) {
    EXPECT_EQ(fit->windowTitle(), "Curve Fit Specific Heat");
    EXPECT_EQ(fit->GRD_Data->Text(0, 2), "cp\r\n(kJ/kg-K)");
    EXPECT_EQ(fit->GRD_Data->Text(0, 1), "T\r\n(deg. K)");
    auto* xFirst = fit->findChild<QRadioButton*>("OPT_ImportFileOrder_0");
    auto* yFirst = fit->findChild<QRadioButton*>("OPT_ImportFileOrder_1");
    EXPECT_EQ(xFirst->text(), "T vs. cp");
    EXPECT_EQ(yFirst->text(), "cp vs. T");
    EXPECT_TRUE(xFirst->isChecked()) << "the file order is chosen at opening";
    EXPECT_FALSE(yFirst->isEnabled());
    EXPECT_EQ(fit->CMB_CurveOrder->currentText(), "2");

    ClickCell(fit->GRD_Data, 1, 1);
    auto* editor = fit->findChild<QLineEdit*>("TXT_GridInput");
    for (int i = 0; i < 15; ++i) {
        QTest::keyClicks(editor, QString::number(300 + 50 * i));
        QTest::keyClick(editor, Qt::Key_Right);
        QTest::keyClicks(editor, kaw::shell::SingleToText(kNitrogenCp[i]));
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Home);
    }
    ASSERT_EQ(fit->GRD_Data->Text(15, 2), kaw::shell::SingleToText(kNitrogenCp[14]));
    fit->CMB_CurveOrder->SetListIndex(3);
    ASSERT_EQ(fit->CMB_CurveOrder->currentText(), "3");

    kaw::platform::SetPdfOutput(kaw::platform::CurrentPrinter(), pdf);
    bool graphed = false;
    WhenShown<CPSU_FluidGraphForm>([&](CPSU_FluidGraphForm* g) {
        graphed = true;
        EXPECT_EQ(g->GRA_Curve->SeriesPoints(0).size(), 15);
        const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
        ASSERT_GE(curve.size(), 2);
        EXPECT_EQ(curve.first().x(), 0);
        EXPECT_FLOAT_EQ(curve.last().x(), 1000);
        ASSERT_TRUE(g->CHK_YAxisStyle->isChecked());
        kaw::platform::testing::ClickIndicator(g->CHK_YAxisStyle);
        EXPECT_EQ(g->GRA_Curve->CurrentYAxisStyle(), kaw::platform::Graph::YAxisStyle::FitData);
        Click(g->BTN_Print);
        Screenshot(g, "cpsu_fluid_nitrogen_fit_graph");
        Click(g->BTN_Close);
    });
    Click(fit->BTN_FitCurve);
    EXPECT_TRUE(graphed);
    EXPECT_GE(kaw::platform::testing::PdfPageCount(pdf), 1);

    for (int k = 0; k < 4; ++k) {
        const double exact = kNitrogenCubic[k];
        const double lastDigit = 1e-4 * std::pow(10.0, std::floor(std::log10(std::abs(exact))));
        EXPECT_LE(std::abs(kaw::shell::TextToDouble(fit->TXT_Constants[k]->text()) - exact), 2 * lastDigit) << k;
    }
    EXPECT_EQ(fit->TXT_Constants[0]->text(), kaw::shell::FormatByPicture(1.1048f, "0.0000E+00"));
    double worst = 0;
    for (int i = 0; i < 15; ++i) {
        double fitted = 0;
        for (int k = 3; k >= 0; --k) fitted = fitted * (300 + 50 * i) + kaw::shell::TextToDouble(fit->TXT_Constants[k]->text());
        worst = std::max(worst, std::abs(fitted / kNitrogenCp[i] - 1));
    }
    EXPECT_LT(worst, 0.001);
    Screenshot(fit, "cpsu_fluid_nitrogen_curve_fit");

    messages.queueAnswer(kaw::platform::AnswerYes);
    dialogs.queuePath(rawFile);
    Click(fit->BTN_OK);
}

class NitrogenFromTheLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedUser = qgetenv("KAW_USER_DIR");
        qputenv("KAW_USER_DIR", home.path().toLocal8Bit());
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_0"));
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        pipe = qobject_cast<CPSU_PipeForm*>(kaw::shell::ToolWindow(kaw::shell::Tool::CompressiblePipeSizing));
        ASSERT_NE(pipe, nullptr);
        QApplication::setActiveWindow(pipe);
        ASSERT_FALSE(QFileInfo::exists(GLOBAL.UserCompressibleDatabaseFile));
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("KAW_USER_DIR", savedUser);
    }

    QTemporaryDir home;
    QByteArray savedUser;
    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
    std::unique_ptr<kaw::app::MainForm> launcher;
    CPSU_PipeForm* pipe = nullptr;
};

// The curve-fit table typed key by key from row 1, X: "3", then "O" twice (a letter O for a
// zero), Right, "1.0397", Down, Home, "1000", Right, "1.1670", Down. A character no number can
// hold where it is typed is refused with a beep and leaves the cell's text and caret as they
// were, so Right at the end of "3" takes the next value to the Y cell; a key that would leave a
// cell holding an unfinished number ("1e") is refused with its message and the caret stays, so
// the next keys go on at the caret. Fit at order 1 then runs through (3, 1.0397) and (1000,
// 1.167). The refused entries once sent "1.0397" over the selected X cell: row 1 lost its 3 and
// the fit ran through (1.0397, 0). The enthalpy table of the fluid dialog types alike.
TEST_F(NitrogenFromTheLauncher, RefusedKeysKeepThePointTableInStep) {
    bool listShown = false;
    WhenShown<CPSU_FluidEditListForm>([&](CPSU_FluidEditListForm* w) {
        listShown = true;
        WhenShown<CPSU_FluidAddForm>([&](CPSU_FluidAddForm* d) {
            d->TAB_AddFluid->setCurrentIndex(cfpSpecificHeat);
            bool fitted = false;
            WhenShown<CPSU_CurveFitForm>([&](CPSU_CurveFitForm* fit) {
                fitted = true;
                kaw::platform::Grid* grid = fit->GRD_Data;
                auto* editor = fit->findChild<QLineEdit*>("TXT_GridInput");
                QApplication::setActiveWindow(fit);
                // The editor on the cell, with the keyboard focus.
                const auto at = [&](int row, int col) {
                    EXPECT_EQ(grid->Row(), row);
                    EXPECT_EQ(grid->Col(), col);
                    EXPECT_TRUE(editor->hasFocus());
                    EXPECT_EQ(editor->pos(), grid->CellRect(row, col).topLeft());
                };
                // Types the keys; the cell then reads cell (the keys when empty).
                const auto typeKeys = [&](const QString& keys, int row, int col, const QString& cell = {}) {
                    QTest::keyClicks(editor, keys);
                    EXPECT_EQ(grid->Text(row, col), cell.isEmpty() ? keys : cell);
                };
                ClickCell(grid, 1, 1);
                at(1, 1);
                messages.clear();
                typeKeys("3", 1, 1);
                for (int refused = 1; refused <= 2; ++refused) {
                    QTest::keyClicks(editor, "O");
                    EXPECT_EQ(grid->Text(1, 1), "3");
                    EXPECT_EQ(editor->cursorPosition(), 1);
                    EXPECT_EQ(messages.beeps(), refused);
                }
                QTest::keyClick(editor, Qt::Key_Right);
                at(1, 2);
                typeKeys("1.0397", 1, 2);
                QTest::keyClick(editor, Qt::Key_Down);
                at(2, 2);
                QTest::keyClick(editor, Qt::Key_Home);
                at(2, 1);
                typeKeys("1000", 2, 1);
                QTest::keyClick(editor, Qt::Key_Right);
                at(2, 2);
                typeKeys("1.1670", 2, 2);
                QTest::keyClick(editor, Qt::Key_Down);
                at(3, 2);
                EXPECT_EQ(messages.count(), 0);
                EXPECT_EQ(grid->Text(1, 1), "3");
                EXPECT_EQ(grid->Text(1, 2), "1.0397");

                fit->CMB_CurveOrder->SetListIndex(1);
                ASSERT_EQ(fit->CMB_CurveOrder->currentText(), "1");
                WhenShown<CPSU_FluidGraphForm>([](CPSU_FluidGraphForm* g) { Click(g->BTN_Close); });
                Click(fit->BTN_FitCurve);
                EXPECT_EQ(messages.count(), 0);
                QApplication::setActiveWindow(fit);
                // The line through the two points: b = 0.1273/997, a = 1.0397 - 3 b.
                const double b = 0.1273 / 997, a = 1.0397 - 3 * b;
                EXPECT_NEAR(kaw::shell::TextToDouble(fit->TXT_Constants[0]->text()), a, a * 1e-4);
                EXPECT_NEAR(kaw::shell::TextToDouble(fit->TXT_Constants[1]->text()), b, b * 1e-4);

                // An unfinished number refused by Right: the caret stays at its end.
                ClickCell(grid, 3, 1);
                at(3, 1);
                typeKeys("1e", 3, 1);
                QTest::keyClick(editor, Qt::Key_Right);
                ASSERT_EQ(messages.count(), 1);
                EXPECT_TRUE(messages.last().text.startsWith("The entry \"1e\" in row 3 ")) << qPrintable(messages.last().text);
                at(3, 1);
                EXPECT_FALSE(editor->hasSelectedText());
                EXPECT_EQ(editor->cursorPosition(), 2);
                typeKeys("3", 3, 1, "1e3");
                QTest::keyClick(editor, Qt::Key_Right);
                at(3, 2);
                typeKeys("2", 3, 2);
                EXPECT_EQ(messages.count(), 1);
                Click(fit->BTN_Cancel);
            });
            Click(d->BTN_FitCurve[cfpSpecificHeat]);
            ASSERT_TRUE(fitted);

            d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
            ClickCell(d->GRD_Data, 1, 1);
            auto* editor = d->findChild<QLineEdit*>("TXT_GridInput");
            messages.clear();
            QTest::keyClicks(editor, "14O");
            EXPECT_EQ(d->GRD_Data->Text(1, 1), "14");
            EXPECT_EQ(messages.beeps(), 1);
            Click(d->BTN_Cancel);
        });
        Click(w->BTN_AddFluid);
        Click(w->BTN_Close);
    });
    Click(pipe->findChild<QPushButton*>("BTN_EditFluids"));
    EXPECT_TRUE(listShown);
}

// Change Fluid Data and OK without an edit; the user file afterwards.
QByteArray ChangeWithoutEditing(CPSU_FluidEditListForm* w) {
    WhenShown<CPSU_FluidAddForm>([](CPSU_FluidAddForm* d) { Click(d->BTN_OK); });
    Click(w->BTN_ChangeFluidConstants);
    return ReadBytes(GLOBAL.UserCompressibleDatabaseFile);
}

TEST_F(NitrogenFromTheLauncher, DefinedFittedStoredGraphedAndListed) {
    auto* fluids = pipe->findChild<ComboBox*>("CMB_DatabaseFluids");
    materials_test::Pick(fluids, "Methane");
    const QString rawFile = home.filePath("n2 cp.txt");
    const QString pdf = home.filePath("fit graph.pdf");
    bool listShown = false;
    WhenShown<CPSU_FluidEditListForm>([&](CPSU_FluidEditListForm* w) {
        listShown = true;
        Screenshot(w, "cpsu_fluid_database");
        WhenShown<CPSU_FluidAddForm>([&](CPSU_FluidAddForm* d) {
            Type(d->TXT_FluidName, "Test Nitrogen");
            materials_test::Pick(d->CMB_TemperatureUnits, "deg. K");
            Type(d->TXT_MaxTemp, "1000");
            Type(d->TXT_MinTemp, "300");
            d->TAB_AddFluid->setCurrentIndex(cfpSpecificHeat);
            materials_test::Pick(d->CMB_SpecificHeatUnits, "kJ/kg-K");
            bool fitted = false;
            WhenShown<CPSU_CurveFitForm>([&](CPSU_CurveFitForm* fit) {
                fitted = true;
                FitNitrogen(fit, rawFile, pdf, messages, dialogs);
            });
            Click(d->BTN_FitCurve[cfpSpecificHeat]);
            ASSERT_TRUE(fitted);
            EXPECT_EQ(d->ConstantBox(cfpSpecificHeat, 0)->text(), kaw::shell::FormatByPicture(1.1048f, "0.0000E+00"));
            EXPECT_EQ(d->RawDataReference(cfpSpecificHeat), "000" + rawFile);
            ASSERT_TRUE(d->BTN_ViewRawData[cfpSpecificHeat]->isEnabled());
            WhenShown<CPSU_RawDataViewForm>([](CPSU_RawDataViewForm* v) {
                EXPECT_EQ(v->LBL_FileHeader->text(), "Specific Heat Raw Data Filename");
                EXPECT_EQ(v->GRD_Data->Text(15, 1), "1000");
                EXPECT_EQ(v->GRD_Data->Text(16, 1), "");
                // Close is neither a default nor a cancel button: Escape and Enter at the grid (which
                // takes no keys of its own) leave the viewer up.
                ClickCell(v->GRD_Data, 3, 1);
                for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                    QTest::keyClick(v->GRD_Data, key);
                    EXPECT_TRUE(v->isVisible()) << (key == Qt::Key_Escape ? "Escape" : "Enter");
                }
                Click(v->BTN_Close);
            });
            Click(d->BTN_ViewRawData[cfpSpecificHeat]);

            // The other tabs.
            d->TAB_AddFluid->setCurrentIndex(cfpViscosity);
            Type(d->ConstantBox(cfpViscosity, 0), "0.0178");
            d->TAB_AddFluid->setCurrentIndex(kMolecularWeightTab);
            Type(d->TXT_Mw, "28.0134");
            d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
            Type(d->TXT_RefEnthalpy, "309.2");
            Type(d->TXT_RefTemperature, "298.15");
            for (int tab = 0; tab < d->TAB_AddFluid->count(); ++tab) {
                d->TAB_AddFluid->setCurrentIndex(tab);
                Screenshot(d, QStringLiteral("cpsu_fluid_dialog_tab%1").arg(tab));
            }
            Click(d->BTN_OK);
        });
        Click(w->BTN_AddFluid);

        // Stored, listed and selected; the record reads back from the user file.
        ASSERT_EQ(w->LST_Fluid->ItemText(w->LST_Fluid->ListIndex()), "Test Nitrogen");
        CompressibleFluidRecord stored;
        ASSERT_TRUE(kaw::fluids::FindCompressibleFluid("Test Nitrogen", stored, 0));
        EXPECT_EQ(Items(w->LST_Properties), ListFluidProperties(stored).lines);
        EXPECT_EQ(stored.SpecificHeatRawDataFile, "000" + rawFile);
        EXPECT_EQ(stored.SpecificHeatUnits, "kJ/kg-K");
        EXPECT_EQ(stored.EquationOfState, kNewFluidEquationOfState);
        Screenshot(w, "cpsu_fluid_database_listing");

        // Its specific heat against temperature: 51 points over 300 to 1000 K, 650 K the 26th.
        materials_test::Pick(w->CMB_Graph, "Specific Heat");
        EXPECT_EQ(w->CMB_Units->currentText(), "kJ/kg-K");
        EXPECT_EQ(w->CMB_TemperatureUnits->currentText(), "deg. K");
        bool graphed = false;
        WhenShown<CPSU_FluidGraphForm>([&](CPSU_FluidGraphForm* g) {
            graphed = true;
            const QList<QPointF> curve = g->GRA_Curve->SeriesPoints(1);
            ASSERT_EQ(curve.size(), 51);
            EXPECT_FLOAT_EQ(curve.first().x(), 300);
            EXPECT_FLOAT_EQ(curve[25].x(), 650);
            EXPECT_NEAR(curve[25].y(), 1.0859, 5e-5);
            EXPECT_EQ(g->LBL_Text[0]->text(), "Test Nitrogen");
            EXPECT_EQ(g->LBL_Text[1]->text(), "cp (kJ/kg-K) vs. Temperature (deg. K)");
            Screenshot(g, "cpsu_fluid_property_graph");
            Click(g->BTN_Close);
        });
        Click(w->BTN_Graph);
        EXPECT_TRUE(graphed);

        // Write, read, write: the same bytes, also under a decimal comma; the fluid stays once.
        const QByteArray written = ReadBytes(GLOBAL.UserCompressibleDatabaseFile);
        EXPECT_EQ(ChangeWithoutEditing(w), written);
        {
            kaw::shell::testing::CommaLocale comma;
            EXPECT_EQ(ChangeWithoutEditing(w), written);
        }
        EXPECT_EQ(UserRecords().size(), 1);

        // In the change dialog: an enthalpy row without raw data.
        WhenShown<CPSU_FluidAddForm>([&](CPSU_FluidAddForm* d) {
            d->TAB_AddFluid->setCurrentIndex(cfpEnthalpy);
            ClickCell(d->GRD_Data, 1, 1);
            ASSERT_TRUE(d->BTN_ViewRawData[cfpEnthalpy]->isEnabled());
            EXPECT_FALSE(d->BTN_FitCurve[cfpEnthalpy]->isEnabled()) << "no pressure in the row";
            messages.clear();
            Click(d->BTN_ViewRawData[cfpEnthalpy]);
            EXPECT_EQ(messages.last().text, "No raw data was found.");
            Click(d->BTN_Cancel);
        });
        Click(w->BTN_ChangeFluidConstants);

        // A rename that differs in letter case only.
        WhenShown<kaw::shell::NameForm>([](kaw::shell::NameForm* n) {
            n->TXT_Name()->setText("test NITROGEN");
            Click(n->findChild<QPushButton*>("BTN_OK"));
        });
        Click(w->BTN_ChangeFluidName);
        EXPECT_EQ(messages.last().text, "That name is already being used for a fluid.");
        EXPECT_EQ(ReadBytes(GLOBAL.UserCompressibleDatabaseFile), written);
        Click(w->BTN_Close);
    });
    Click(pipe->findChild<QPushButton*>("BTN_EditFluids"));
    EXPECT_TRUE(listShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GE(fluids->findText("Test Nitrogen"), 0) << "listed in the compressible window once the editor closed";
    EXPECT_EQ(fluids->currentText(), "Methane") << "the fluid chosen before stays chosen";

    // The Edit menu's Fluid Database opens the same window.
    bool again = false;
    WhenShown<CPSU_FluidEditListForm>([&](CPSU_FluidEditListForm* w) {
        again = true;
        EXPECT_GE(Items(w->LST_Fluid).indexOf("Test Nitrogen"), 0);
        Click(w->BTN_Close);
    });
    auto* item = pipe->findChild<QAction*>("MNU_EditFluid");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(again);
}

}  // namespace
