// The dialogs of the heat-transfer tool driven as a person drives them: the annulus, parallel-plate
// and inclined-tube geometry, the velocity help, the print set-up with the printout, and the viewer.
#include "heattransfer/ui/tests/HeatTransferFixture.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/ZORO_AnnulusInput.h"
#include "heattransfer/ui/ZORO_HelpForm.h"
#include "heattransfer/ui/ZORO_ParallelPlateForm.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "heattransfer/ui/ZORO_TubeAngleInput.h"
#include "heattransfer/ui/ZORO_Velocity.h"
#include "platform/LinePrinter.h"
#include "shell/Numbers.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/Responders.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QMap>
#include <QPageSize>
#include <QSet>
#include <QScrollArea>
#include <QTemporaryDir>

namespace kaw::heattransfer::testing {
namespace {

class Dialogs : public TestCalculatorWindow {
protected:
    // Shows a dialog through its entry point with the driver acting at it.
    template <typename D>
    void Drive(const std::function<void()>& open, const std::function<void(D&)>& act) {
        bool reached = false;
        SetModalDriver([&](QDialog& d) {
            auto* dialog = qobject_cast<D*>(&d);
            ASSERT_NE(dialog, nullptr);
            reached = true;
            QApplication::setActiveWindow(dialog);
            act(*dialog);
        });
        open();
        SetModalDriver({});
        EXPECT_TRUE(reached);
    }
};

// --- annulus ---------------------------------------------------------------------------------

TEST_F(Dialogs, AnnulusUseStoresFeetAndWritesTheHydraulicDiameterInInches) {
    Drive<ZORO_AnnulusInput>([&] { ShowAnnulusInput(*w); }, [&](ZORO_AnnulusInput& d) {
        type(d.IDText, QStringLiteral("1"));
        type(d.ODText, QStringLiteral("3"));
        type(d.LengthText, QStringLiteral("10"));
        click(child<QPushButton>(&d, "ExitButton"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(HT.PlateSpacingValue.Number()), 1.0f / 12);
    EXPECT_FLOAT_EQ(static_cast<float>(HT.AnnulusOuterDiameterValue.Number()), 0.25f);
    EXPECT_DOUBLE_EQ(HT.PlateLengthValue.Number(), 10);
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("2.000E+00"));
    EXPECT_EQ(w->CharLenghtUnitsConverter->currentText(), QStringLiteral("in"));
    EXPECT_NEAR(w->Value(w->InputCharLength), 2.0 / 12, 1e-7);  // read again in inches

    // The next opening shows the stored dimensions in inches.
    Drive<ZORO_AnnulusInput>([&] { ShowAnnulusInput(*w); }, [&](ZORO_AnnulusInput& d) {
        EXPECT_EQ(d.IDText->text(), QStringLiteral("1"));
        EXPECT_EQ(d.ODText->text(), QStringLiteral("3"));
        messages.queueAnswer(platform::AnswerYes);
        click(child<QPushButton>(&d, "CancelButton"));
    });
}

TEST_F(Dialogs, AnnulusUseRefusesEntriesThatAreNotPositiveNumbers) {
    struct Case {
        const char* id;
        const char* od;
        const char* title;
        const char* start;
    };
    const Case cases[] = {
        {"abc", "3", "INPUT ERROR", "An invalid user entry has been detected.  Input annulus inside diameter = abc must"},
        {"1", "-3", "INPUT ERROR", "An invalid user entry has been detected.  Input annulus outside diameter = -3 must"},
        {"2", "2", "OD or ID Entry Error", "Error ... the annulus ID of 2 inches is greater than or equal to the OD of 2 inches."},
    };
    for (const Case& c : cases) {
        HT.PlateSpacingValue.Clear();
        Drive<ZORO_AnnulusInput>([&] { ShowAnnulusInput(*w); }, [&](ZORO_AnnulusInput& d) {
            d.IDText->setText(QString::fromLatin1(c.id));
            d.ODText->setText(QString::fromLatin1(c.od));
            d.LengthText->setText(QStringLiteral("10"));
            messages.clear();
            d.ExitButton_Click();
            ASSERT_GE(messages.count(), 1) << c.id;
            EXPECT_EQ(messages.last().title, QString::fromLatin1(c.title));
            EXPECT_TRUE(messages.last().text.startsWith(QString::fromLatin1(c.start))) << messages.last().text.toStdString();
            EXPECT_TRUE(d.isVisible());  // stays open
            messages.queueAnswer(platform::AnswerYes);
            d.CancelButton_Click();
        });
        EXPECT_TRUE(HT.PlateSpacingValue.IsEmpty()) << c.id;
    }
}

// --- parallel plates -------------------------------------------------------------------------

TEST_F(Dialogs, PlateUseAsksForTheSeparationFirstThenStoresFeet) {
    Drive<ZORO_ParallelPlateForm>([&] { ShowParallelPlateInput(*w); }, [&](ZORO_ParallelPlateForm& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Parallel Plate Geometry"));
        EXPECT_TRUE(d.IDText->text().isEmpty());  // nothing stored yet
        EXPECT_TRUE(d.LengthText->text().isEmpty());
        d.ExitButton_Click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, QStringLiteral("Enter the separation of the plates with units of inches."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Distance Needed"));
        EXPECT_EQ(messages.last().icon, platform::Icon::Information);
        type(d.IDText, QStringLiteral("0.5"));
        d.ExitButton_Click();
        EXPECT_EQ(messages.last().title, QStringLiteral("Plate Length Needed"));
        EXPECT_TRUE(d.LengthText->hasFocus());
        type(d.LengthText, QStringLiteral("10"));
        click(child<QPushButton>(&d, "ExitButton"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FLOAT_EQ(static_cast<float>(HT.PlateSpacingValue.Number()), 0.5f / 12);
    EXPECT_DOUBLE_EQ(HT.PlateLengthValue.Number(), 10);
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("1.000E+00"));  // Dh = twice the separation
    EXPECT_EQ(w->CharLenghtUnitsConverter->currentText(), QStringLiteral("in"));

    // Reopened: the last values; Cancel answered No keeps the typing, Yes leaves everything alone.
    Drive<ZORO_ParallelPlateForm>([&] { ShowParallelPlateInput(*w); }, [&](ZORO_ParallelPlateForm& d) {
        EXPECT_EQ(d.IDText->text(), QStringLiteral("0.5"));
        EXPECT_EQ(d.LengthText->text(), QStringLiteral("10"));
        type(d.IDText, QStringLiteral("2"));
        messages.queueAnswer(platform::AnswerNo);
        click(child<QPushButton>(&d, "CancelButton"));
        EXPECT_EQ(messages.last().title, QStringLiteral("About to Exit Geometry Input"));
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("Geometry changes will not be saved.  Do you really want to quit the plate geometry input?"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.IDText->text(), QStringLiteral("2"));
        messages.queueAnswer(platform::AnswerYes);
        click(child<QPushButton>(&d, "CancelButton"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FLOAT_EQ(static_cast<float>(HT.PlateSpacingValue.Number()), 0.5f / 12);
    EXPECT_EQ(w->InputCharLength->text(), QStringLiteral("1.000E+00"));
}

TEST_F(Dialogs, PlateDialogRefusesEntriesThatAreNotPositiveNumbers) {
    // What the annulus dialog stored is what the plate dialog shows.
    HT.PlateSpacingValue = static_cast<double>(1.0f / 12.0f);
    HT.PlateLengthValue = 20.0;
    Drive<ZORO_ParallelPlateForm>([&] { ShowParallelPlateInput(*w); }, [&](ZORO_ParallelPlateForm& d) {
        EXPECT_EQ(d.IDText->text(), QStringLiteral("1"));
        EXPECT_EQ(d.LengthText->text(), QStringLiteral("20"));
        for (const char* text : {"0", "-2", "abc"}) {
            messages.clear();
            type(d.LengthText, QString::fromLatin1(text));
            leaveTo(d.IDText);
            ASSERT_EQ(messages.count(), 1) << text;
            EXPECT_EQ(messages.last().text, QStringLiteral("An invalid user entry has been detected.  Input plate length = ") +
                                                QString::fromLatin1(text) +
                                                QStringLiteral(" must be greater than zero or is an invalid entry.  Please re-enter "
                                                               "non-zero and positive value with units of feet."));
            EXPECT_EQ(messages.last().title, QStringLiteral("INPUT ERROR"));
            EXPECT_TRUE(d.LengthText->hasFocus()) << text;
            EXPECT_EQ(d.LengthText->text(), QString::fromLatin1(text));
        }
        // Use refuses a separation that is not a number rather than store a spacing of 0.
        d.LengthText->setText(QStringLiteral("20"));
        d.IDText->setText(QStringLiteral("abc"));
        messages.clear();
        d.ExitButton_Click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("An invalid user entry has been detected.  Input plate separation = abc")));
        EXPECT_TRUE(d.isVisible());
        d.close();  // the close box stores nothing and asks nothing
        EXPECT_EQ(messages.count(), 1);
    });
    EXPECT_FLOAT_EQ(static_cast<float>(HT.PlateSpacingValue.Number()), 1.0f / 12);
    EXPECT_TRUE(w->InputCharLength->text().isEmpty());
}

// --- inclined tube ---------------------------------------------------------------------------

TEST_F(Dialogs, TubeDialogRefusesBadAnglesAndCancelRestoresTheOpeningValues) {
    HT.TubeAngle = 30;
    HT.TubeOuterDiameter = 1;
    HT.TubeLength = 0;
    Drive<ZORO_TubeAngleInput>([] { ShowTubeAngleInput(); }, [&](ZORO_TubeAngleInput& d) {
        EXPECT_EQ(d.LengthText->text(), QStringLiteral("10"));  // a length of 0 opens as 10 ft
        EXPECT_EQ(d.LoverDLabel->text(), QStringLiteral("1.200E+02"));
        for (const char* angle : {"90", "-1", "abc"}) {
            messages.clear();
            d.AngleText->setText(QString::fromLatin1(angle));
            EXPECT_FALSE(d.AngleText_LostFocus()) << angle;
            EXPECT_EQ(messages.last().title, QStringLiteral("INPUT ERROR"));
            EXPECT_FLOAT_EQ(HT.TubeAngle, 30);
        }
        d.AngleText->setText(QStringLiteral("0"));
        EXPECT_TRUE(d.AngleText_LostFocus());
        EXPECT_EQ(d.AngleValueLabel->text(), QStringLiteral("0.000E+00"));
        // A refused diameter is refused again by Use: the dialog stays open.
        d.ODText->setText(QStringLiteral("x"));
        messages.clear();
        d.ExitButton_Click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(messages.last().text.contains(QStringLiteral("outside diameter = x")));
        messages.queueAnswer(platform::AnswerYes);
        click(child<QPushButton>(&d, "CancelButton"));
    });
    EXPECT_FLOAT_EQ(HT.TubeAngle, 30);
    EXPECT_FLOAT_EQ(HT.TubeOuterDiameter, 1);
    EXPECT_FLOAT_EQ(HT.TubeLength, 0);
}

TEST_F(Dialogs, TubeDialogAsksWhenLOverDIsBelowTheRange) {
    HT.TubeAngle = 80;  // 1.8 tan 80° = 10.21
    HT.TubeOuterDiameter = 12;
    HT.TubeLength = 5;  // L/D = 5
    Drive<ZORO_TubeAngleInput>([] { ShowTubeAngleInput(); }, [&](ZORO_TubeAngleInput& d) {
        messages.queueAnswer(platform::AnswerNo);
        d.ExitButton_Click();
        EXPECT_EQ(messages.last().title, QStringLiteral("Valid Correlation Range Exceeded"));
        EXPECT_TRUE(d.isVisible());
        messages.queueAnswer(platform::AnswerYes);
        d.ExitButton_Click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FLOAT_EQ(HT.TubeLength, 5);
}

// --- velocity help ---------------------------------------------------------------------------

TEST_F(Dialogs, VelocityHelpFromAFlowRateAndADiameterByContinuity) {
    HT.FluidDensityValue = 62.4;
    Drive<ZORO_Velocity>([&] { ShowVelocityHelp(w->InputCharLength); }, [&](ZORO_Velocity& d) {
        EXPECT_TRUE(HT.FlowVelocityValue.IsEmpty());
        choose(d.CMB_Flow[1], QStringLiteral("gal/min"));
        type(d.TXT_Flow[1], QStringLiteral("100"));
        choose(d.CMB_Geometry[1], QStringLiteral("inches"));
        type(d.TXT_Geometry[1], QStringLiteral("2.067"));
        ASSERT_TRUE(d.BTN_Calculate->isEnabled());
        click(d.BTN_Calculate);
        // V = Q / (pi D^2 / 4): 100 gal/min = 0.222801 ft3/s, D = 0.172250 ft -> 9.561 ft/s.
        EXPECT_EQ(d.LBL_Velocity->text(), QStringLiteral("9.561E+00"));
        EXPECT_NEAR(HT.FlowVelocityValue.Number(), 9.561, 0.001);
        click(d.BTN_Use);
    });
    // Handed over to single precision (9.5611174 by continuity), not cut to three decimals.
    EXPECT_NEAR(shell::TextToSingle(w->InputCharLength->text()), 9.5611174, 2e-5) << w->InputCharLength->text().toStdString();
}

// F1 on an entry box names its quantity and the unit beside it; on a unit list, how to choose a
// unit and where the unit system is chosen.
TEST_F(Dialogs, VelocityHelpExplainsEachBoxAndUnitList) {
    HT.FluidDensityValue = 62.4;
    Drive<ZORO_Velocity>([&] { ShowVelocityHelp(w->InputCharLength); }, [&](ZORO_Velocity& d) {
        choose(d.CMB_Flow[2], QStringLiteral("lbm/sec"));
        choose(d.CMB_Geometry[1], QStringLiteral("inches"));
        const QString unitList = QStringLiteral(
            "Click the down arrow in the current selection to display available units.  Make units selection.\r\n\r\n"
            "Verify the units selected correspond to the user input number to the left of the units.  If not, edit the input number."
            "\r\n\r\n( NOTE:  Select SI, English or Both units from the menu item at the top of the form. )");
        const std::pair<QWidget*, QString> cases[] = {
            {d.TXT_Flow[2], QStringLiteral("Enter the fluid mass flow rate with units of (lbm/sec) .... or enter the mass flow rate and click "
                                           "on the units list to select the desired units.")},
            {d.TXT_Geometry[1], QStringLiteral("Enter the diameter with units of (inches) .... or enter the diameter and click on the units "
                                               "list to select the desired units.")},
            {d.CMB_Flow[0], unitList},
            {d.CMB_Geometry[3], unitList},
        };
        for (const auto& [control, text] : cases) {
            messages.clear();
            control->setFocus();
            QTest::keyRelease(control, Qt::Key_F1);
            ASSERT_EQ(messages.count(), 1) << control->objectName().toStdString();
            EXPECT_EQ(messages.last().text, text);
            EXPECT_EQ(messages.last().title, QStringLiteral("Help Information Requested"));
            EXPECT_EQ(messages.last().icon, platform::Icon::Information);
        }
        messages.queueAnswer(platform::AnswerYes);
        click(d.BTN_Cancel);
    });
}

TEST_F(Dialogs, VelocityHelpRefusesFlowDataOfZeroOrBelow) {
    HT.FluidDensityValue = 62.4;
    Drive<ZORO_Velocity>([&] { ShowVelocityHelp(w->InputCharLength); }, [&](ZORO_Velocity& d) {
        // A typed velocity of zero gives no result.
        type(d.TXT_Flow[0], QStringLiteral("0"));
        EXPECT_TRUE(d.LBL_Velocity->text().isEmpty());
        click(child<QPushButton>(&d, "BTN_ClearFlow"));
        // Non-circular: a hydraulic diameter and wetted perimeter with a negative flow rate.
        ASSERT_TRUE(platform::testing::ChooseOption(d.OptionsNon));
        type(d.TXT_Flow[1], QStringLiteral("-5"));
        type(d.TXT_Geometry[1], QStringLiteral("2"));
        type(d.TXT_Geometry[2], QStringLiteral("6"));
        ASSERT_TRUE(d.BTN_Calculate->isEnabled());
        messages.clear();
        click(d.BTN_Calculate);
        EXPECT_EQ(messages.last().title, QStringLiteral("Flow Data Error"));
        EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Flow data cannot be negative or zero.")));
        EXPECT_TRUE(d.LBL_Velocity->text().isEmpty());
        EXPECT_TRUE(HT.FlowVelocityValue.IsEmpty());
        messages.queueAnswer(platform::AnswerYes);
        click(d.BTN_Cancel);
    });
    EXPECT_TRUE(w->InputCharLength->text().isEmpty());
}

// --- print set-up and printout ---------------------------------------------------------------

TEST_F(Dialogs, PrinterFontPreselection) {
    // Where neither a preferred face, a stand-in nor DejaVu Sans is offered: the platform's general
    // face, never the alphabetically first family (a wide serif such as "C059" on many machines).
    const QString general = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    struct Case {
        QStringList fonts;
        const char* expected;  // null: the general face
    };
    const Case cases[] = {
        {{"Times New Roman", "Courier New", "Arial"}, "Arial"},
        {{"Times New Roman", "Courier New"}, "Courier New"},
        {{"Liberation Sans", "Courier New"}, "Courier New"},  // a face the reports were laid out for comes first
        {{"C059", "Liberation Serif", "Liberation Sans"}, "Liberation Sans"},
        {{"C059", "Liberation Serif", "Liberation Mono [1ASC]"}, "Liberation Mono [1ASC]"},
        {{"Zapf", "ARIAL Black", "Bitstream", "C059"}, nullptr},  // capitals do not match
        {{"Liberation Sans Narrow", "C059"}, nullptr},
        // Then DejaVu Sans, which every installation has, before whatever the general face is.
        {{"C059", "DejaVu Sans", "DejaVu Serif", "Noto Sans"}, "DejaVu Sans"},
        {{"DejaVu Sans", "Liberation Serif"}, "Liberation Serif"},
        {{"DejaVu Sans Mono", "C059"}, nullptr},
    };
    for (const Case& c : cases) {
        platform::SetPrinterFontSource([&] { return c.fonts; });
        PrintSetup().ListPrinterFonts();
        const QString expected = c.expected ? QString::fromLatin1(c.expected) : general;
        EXPECT_EQ(HT.PrinterFontName, expected) << c.fonts.join(u',').toStdString();
        ASSERT_NE(PrintSetup().lstMatchFonts()->currentItem(), nullptr);
        EXPECT_EQ(PrintSetup().lstMatchFonts()->currentItem()->text(), expected);
    }
    EXPECT_FALSE(general.isEmpty());
    EXPECT_NE(general, QStringLiteral("C059"));
}

class Printout : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        ASSERT_TRUE(platform::testing::ChooseOption(w->flatPlate));
        w->CalcButton->setEnabled(true);
        click(w->CalcButton);
        ASSERT_TRUE(w->PrintButton->isEnabled());
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    }
    // Print with only the given sections checked in the set-up.
    void PrintSections(std::initializer_list<int> sections) {
        Drive<ZORO_PrintSetup>([&] { click(w->PrintButton); }, [&](ZORO_PrintSetup& d) {
            EXPECT_TRUE(d.Check1(0)->isEnabled());
            ChooseTestPrinterFace(d);
            for (int i = 0; i < 5; ++i) d.Check1(i)->setChecked(std::find(sections.begin(), sections.end(), i) != sections.end());
            click(child<QPushButton>(&d, "UseButton"));
        });
    }
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(Printout, TheOutputTableAloneIsOnePageWithTheSweepInTwoHalves) {
    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = i == 4 ? 1 : 0;
    const PrintedReport report(*w);
    const platform::LinePrinter& out = *report.out;
    int pages = 1;
    for (const auto& e : out.Record()) {
        EXPECT_NE(e.kind, platform::LinePrinter::Entry::Kind::NewPage);
        pages = std::max(pages, e.page);
    }
    EXPECT_EQ(pages, 1);
    const QList<platform::LinePrinter::Entry> texts = out.TextsOnPage(1);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first().text, QStringLiteral("Heat Transfer Coefficient Output"));
    EXPECT_DOUBLE_EQ(texts.first().column, 19);
    // The first table row: point 1 on the left, point 51 on the right.
    const QString x1 = Sci(HT.GraphAbscissaValues.Value(1));
    int row = -1;
    for (const auto& e : texts)
        if (e.text == x1 && e.column == 5) row = e.row;
    ASSERT_GT(row, 0);
    QList<double> columns;
    QStringList cells;
    for (const auto& e : texts)
        if (e.row == row) {
            columns.append(e.column);
            cells.append(e.text);
        }
    EXPECT_EQ(columns, (QList<double>{5, 20, 35, 56, 71, 86}));
    EXPECT_EQ(cells[3], Sci(HT.GraphAbscissaValues.Value(51)));
    EXPECT_EQ(cells[4], Sci(51));
    EXPECT_EQ(texts.first().fontName, HT.PrinterFontName);

    PrintSections({4});
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));
}

TEST_F(Printout, InputsAndTableTakeTwoPagesAndCancelPrintsNothing) {
    PrintSections({1, 4});
    EXPECT_EQ(platform::testing::PdfPageCount(pdf), 2);

    QFile::remove(pdf);
    Drive<ZORO_PrintSetup>([&] { click(w->PrintButton); }, [&](ZORO_PrintSetup& d) { click(child<QPushButton>(&d, "CancelButton")); });
    EXPECT_EQ(HT.PrintMode.Number(), 3);
    EXPECT_FALSE(QFile::exists(pdf));

    // No section: the question; No keeps the set-up open, Yes closes it and nothing is printed.
    Drive<ZORO_PrintSetup>([&] { click(w->PrintButton); }, [&](ZORO_PrintSetup& d) {
        for (int i = 0; i < 5; ++i) d.Check1(i)->setChecked(false);
        messages.queueAnswer(platform::AnswerNo);
        click(child<QPushButton>(&d, "UseButton"));
        EXPECT_EQ(messages.last().title, QStringLiteral("No Print Output Selected"));
        EXPECT_TRUE(d.isVisible());
        messages.queueAnswer(platform::AnswerYes);
        click(child<QPushButton>(&d, "UseButton"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(QFile::exists(pdf));
}

// Pages too small for the report, in whatever face was picked: A6 holds each section but not
// page 1 or the table; a 2.5-inch page holds not even the input section. The report makes every
// break itself, keeps a section whole where the page holds it, never ends a page on a heading,
// heads every page of the table with its column heading and keeps every row in its columns. Both
// pages are narrower than the table's 95 columns: a row's right half goes on in the next line, in
// its own spacing near the left edge, on the row's page; every text stays inside the printable
// width.
TEST_F(Printout, SmallPagesKeepSectionsWholeAndHeadEveryPageOfTheTable) {
    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = 1;
    const QString title = QStringLiteral("Heat Transfer Coefficient Output");
    const QStringList headings = {QStringLiteral("Heat Transfer Correlation -- "), QStringLiteral("Geometry"),
                                  QStringLiteral("Temperatures and Pressure"), QStringLiteral("Fluid Properties for Air"),
                                  QStringLiteral("Nusselt Number and Heat Transfer Coefficient")};
    struct Case {
        QPageSize size;
        bool sectionsFit;
    };
    const Case cases[] = {{QPageSize(QPageSize::A6), true}, {QPageSize(QSizeF(4, 2.5), QPageSize::Inch), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.name().toStdString());
        const PrintedReport report(*w, c.size);
        const auto& record = report.out->Record();
        for (const auto& e : record) EXPECT_FALSE(e.kind == platform::LinePrinter::Entry::Kind::NewPage && e.automatic) << e.page;
        ASSERT_GT(report.Pages(), 2);
        EXPECT_EQ(report.PdfPages(), report.Pages());

        // Sections: the title with the reference, then one from each section's heading on, up to
        // the table's title.
        QMap<int, QSet<int>> sectionPages;
        int section = 0, tablePage = 0;
        for (const auto& e : record) {
            if (e.kind != platform::LinePrinter::Entry::Kind::Text) continue;
            if (e.text == title && e.column == 19) {
                tablePage = e.page;
                break;
            }
            if (e.text == QStringLiteral("Heat Transfer Correlation -- ") || e.text.startsWith(QStringLiteral("Fluid Properties for ")) ||
                e.text == QStringLiteral("Nusselt Number and Heat Transfer Coefficient"))
                ++section;
            sectionPages[section].insert(e.page);
        }
        EXPECT_EQ(section, 3);
        if (c.sectionsFit) {
            for (auto it = sectionPages.cbegin(); it != sectionPages.cend(); ++it)
                EXPECT_EQ(it.value().size(), 1) << "section " << it.key() << " split across pages";
        }
        ASSERT_GT(tablePage, 1);
        const QList<platform::LinePrinter::Entry> first = report.Page(1);
        ASSERT_FALSE(first.isEmpty());
        QStringList firstTexts;
        for (const auto& e : first) firstTexts << e.text;
        EXPECT_TRUE(firstTexts.join(u' ').startsWith(title));  // broken in two where the page is too narrow for it
        EXPECT_DOUBLE_EQ(first.first().column, 24);
        for (const auto& e : record)
            if (e.kind == platform::LinePrinter::Entry::Kind::Text) {
                EXPECT_LE(e.right, report.out->PrintableWidth() + 0.01) << e.text.toStdString();
            }

        int rows = 0;
        for (int page = 1; page <= report.Pages(); ++page) {
            const QList<platform::LinePrinter::Entry> texts = report.Page(page);
            ASSERT_FALSE(texts.isEmpty()) << page;
            EXPECT_FALSE(headings.contains(texts.last().text)) << "page " << page << " ends on " << texts.last().text.toStdString();
            if (page <= tablePage) continue;
            EXPECT_EQ(texts.first().text, QStringLiteral("       h")) << page;
            EXPECT_DOUBLE_EQ(texts.first().column, 33);
            ASSERT_GT(texts.size(), 8);
            EXPECT_EQ(texts[2].text, QStringLiteral("   Re"));
            EXPECT_DOUBLE_EQ(texts[2].column, 5);
        }
        // Every row once, in order, in its six columns: the left half at 5, 20 and 35, the right
        // half on the line below, 15 columns apart as on a wide page, where every other row has it.
        QList<platform::LinePrinter::Entry> cells;
        for (const auto& e : record)
            if (e.kind == platform::LinePrinter::Entry::Kind::Text && e.page >= tablePage &&
                (e.text.contains(QStringLiteral("E+")) || e.text.contains(QStringLiteral("E-"))))
                cells.append(e);
        ASSERT_EQ(cells.size(), 300);
        for (qsizetype i = 0; i < cells.size(); i += 6) {
            ++rows;
            SCOPED_TRACE(rows);
            QList<double> columns;
            for (qsizetype k = i; k < i + 6; ++k) columns.append(cells[k].column);
            const double right = cells[3].column;
            EXPECT_LT(right, 10);
            EXPECT_EQ(right, cells.last().column - 30);
            EXPECT_EQ(columns, (QList<double>{5, 20, 35, right, right + 15, right + 30}));
            EXPECT_EQ(cells[i].row, cells[i + 2].row);
            EXPECT_EQ(cells[i + 3].row, cells[i].row + 1);
            EXPECT_EQ(cells[i + 5].row, cells[i].row + 1);
            EXPECT_EQ(cells[i + 5].page, cells[i].page);
            EXPECT_EQ(cells[i].text, Sci(HT.GraphAbscissaValues.Value(rows)));
            EXPECT_EQ(cells[i + 3].text, Sci(HT.GraphAbscissaValues.Value(rows + 50)));
        }
        EXPECT_EQ(rows, 50);
    }
}

// No close box, and Escape is no Cancel (the dialog gives it no button): Use and Cancel close it.
TEST_F(Printout, PrintSetUpHasNoCloseBoxAndClosesByItsButtonsAlone) {
    Drive<ZORO_PrintSetup>([&] { click(w->PrintButton); }, [&](ZORO_PrintSetup& d) {
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(HT.PrintMode.Number(), 1);
        click(d.findChild<QPushButton*>("CancelButton"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(HT.PrintMode.Number(), 3);
}

// --- help and reference viewer ---------------------------------------------------------------

TEST_F(Dialogs, ReferenceViewerScrollsALongTextAndPrintsItInFull) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->flatPlate));
    for (int i = 0; i < 80; ++i) w->ReferenceText += QStringLiteral("\r\nformula line %1").arg(i);
    click(w->ShowButton);
    auto* viewer = qobject_cast<ZORO_HelpForm*>(HelpViewerWindow());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Heat Transfer Coefficient Reference"));
    EXPECT_TRUE(viewer->HelpLabel()->text().endsWith(QStringLiteral("formula line 79")));
    auto* scroll = viewer->findChild<QScrollArea*>(QStringLiteral("HelpScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(viewer->HelpLabel()->sizeHint().height(), scroll->viewport()->height());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
    platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
    click(child<QPushButton>(viewer, "PrintButton"));
    EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));
    EXPECT_GE(platform::testing::PdfPageCount(pdf), 1);
    click(child<QPushButton>(viewer, "ExitButton"));
}

}  // namespace
// No printer configured: Print Results and the reference viewer's Print open the print dialog,
// which prints to a PDF file; a cancel prints nothing and says nothing.
TEST_F(Printout, WithNoPrinterPrintAsksTheDialog) {
    const auto print = platform::testing::PressPrintWithoutPrinter([&] { PrintSections({0, 3}); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_EQ(print.pages, 1);
    EXPECT_EQ(print.messages, QStringList({QStringLiteral("Print job sent to your printer.")}));
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
}

TEST_F(Dialogs, WithNoPrinterTheReferenceViewerPrintAsksTheDialog) {
    ASSERT_TRUE(platform::testing::ChooseOption(w->flatPlate));
    click(w->ShowButton);
    auto* viewer = qobject_cast<ZORO_HelpForm*>(HelpViewerWindow());
    ASSERT_NE(viewer, nullptr);
    const auto print = platform::testing::PressPrintWithoutPrinter([&] { click(child<QPushButton>(viewer, "PrintButton")); });
    EXPECT_EQ(print.dialogs.size(), 2);
    EXPECT_EQ(print.pages, 1);
    EXPECT_EQ(print.messages, QStringList({QStringLiteral("Print job sent to your printer.")}));
    EXPECT_TRUE(print.messagesAfterCancel.isEmpty());
    EXPECT_FALSE(print.printedAfterCancel);
    click(child<QPushButton>(viewer, "ExitButton"));
}

}  // namespace kaw::heattransfer::testing
