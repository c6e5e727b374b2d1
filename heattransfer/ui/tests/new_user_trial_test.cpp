// The heat-transfer calculators opened from the launcher and tried as a new user tries them:
// boxes emptied and typed again, entries at the edge of what a box takes.
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/tests/HeatTransferFixture.h"

#include <functional>

namespace kaw::heattransfer::testing {
namespace {

class CondensationTrial : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        click(child<QPushButton>(menu, "CondButton"));
        w = static_cast<ZORO_Condensation*>(CalculatorWindow(Calculator::Condensation));
        ASSERT_TRUE(w && w->isVisible());
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        messages.clear();
    }
    void enter(QLineEdit* box, const QString& text) {
        type(box, text);
        leaveTo(w->ShowButton);
    }
    ZORO_Condensation* w = nullptr;
};

// Saturated steam at 212 F on a vertical plate 0.1 ft high at 200 F, the properties typed in.
// Nusselt's laminar film, h = 0.943 [rho_l (rho_l - rho_v) g hfg' k^3 / (mu L dT)]^1/4 with
// hfg' = hfg + 3/8 cp dT (g in ft/hr^2, mu in lbm/ft-hr): 3020.9 Btu/hr-ft2-F.
TEST_F(CondensationTrial, SuperheatEmptiedAndTypedAgainAsZeroIsKept) {
    choose(w->FluidOptions, QStringLiteral("User Input"));
    ASSERT_TRUE(platform::testing::ChooseOption(w->CylsAndSphere));
    choose(w->HTCoefficientList, QStringLiteral("Vertical Plate Condensing, Wall Temp Constant"));
    const std::pair<QLineEdit*, const char*> inputs[] = {
        {w->InputCharLength, "0.1"},     {w->InputTsat, "212"},      {w->InputWallTemperature, "200"},
        {w->InputThermalConductivity, "0.393"}, {w->InputSpecificHeat, "1"}, {w->InputViscosity, "0.70"},
        {w->InputHfg, "970.3"},          {w->InputDensity, "59.9"},  {w->InputDensityVapor, "0.0373"},
        {w->InputSpecificHeatVapor, "0.48"},
    };
    for (const auto& [box, text] : inputs) enter(box, QString::fromLatin1(text));
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // The superheat box is emptied on the way and 0 (or -0) typed into it again.
    for (const char* zero : {"0", "-0"}) {
        enter(w->InputFluidTemperature, QString());
        enter(w->InputFluidTemperature, QString::fromLatin1(zero));
        ASSERT_EQ(w->InputFluidTemperature->text(), QString::fromLatin1(zero));
        ASSERT_TRUE(w->CalcButton->isEnabled()) << zero;
        messages.clear();
        click(w->CalcButton);
        EXPECT_EQ(messages.count(), 0) << zero << ": " << messages.last().text.toStdString();
        EXPECT_NEAR(HT.CoefficientValue.Number(), 3020.9, 3020.9 * 1e-3) << zero;
        EXPECT_FALSE(w->HTCoeffValue->text().isEmpty()) << zero;
    }
}

// The four calculators from the menu, each correlation of each geometry chosen as a person
// chooses it, and the full printout of each: the reference texts run to about 130 characters a
// line, longer than a line of the page in most faces.
class EveryPrintout : public HeatTransferWindows {
protected:
    struct Tool {
        const char* button;
        Calculator kind;
    };
    static constexpr Tool kTools[] = {{"CondButton", Calculator::Condensation},
                                      {"FCExternalButton", Calculator::ExternalFlow},
                                      {"FCInternalButton", Calculator::InternalFlow},
                                      {"NatlConvectionButton", Calculator::FreeConvection}};

    CalculatorFrame* Open(const Tool& tool) {
        click(child<QPushButton>(menu, tool.button));
        CalculatorFrame* w = CalculatorWindow(tool.kind);
        EXPECT_TRUE(w && w->isVisible()) << tool.button;
        if (w) QApplication::setActiveWindow(w);
        return w;
    }
    void BackToMenu(CalculatorFrame* w) {
        click(w->ReturnButton);
        ASSERT_TRUE(menu->isVisible());
    }
    // Runs check for every correlation of every geometry option of the window; the geometry
    // dialogs that an option opens are cancelled.
    void ForEachCorrelation(CalculatorFrame* w, const std::function<void()>& check) {
        SetModalDriver([this](QDialog& d) {
            messages.queueAnswer(platform::AnswerYes);
            if (auto* cancel = d.findChild<QPushButton*>(QStringLiteral("CancelButton")))
                click(cancel);
            else
                d.reject();
        });
        for (QRadioButton* option : w->GeometryFrame->findChildren<QRadioButton*>()) {
            ASSERT_TRUE(platform::testing::ChooseOption(option)) << option->objectName().toStdString();
            for (int i = 0; i < w->HTCoefficientList->count(); ++i) {
                pick(w->HTCoefficientList, w->HTCoefficientList->itemText(i));
                SCOPED_TRACE(w->HTCoefficientList->currentText().toStdString());
                check();
            }
        }
        SetModalDriver({});
    }
};

// In the face the print set-up offers and in a fixed-pitch face (the widest lines of the
// installed faces), on A4 and on Letter, every text of the printout ends inside the printable
// width and every word of the reference text is printed, in order; in the face offered the
// printout keeps its two pages.
TEST_F(EveryPrintout, KeepsEveryWordOfEachReferenceInsideThePage) {
    for (int i = 0; i < 5; ++i) HT.PrintSectionFlags[i] = 1;
    const QString offered = HT.PrinterFontName;
    ASSERT_FALSE(offered.isEmpty());
    int reports = 0;
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.button);
        CalculatorFrame* w = Open(tool);
        ASSERT_NE(w, nullptr);
        ForEachCorrelation(w, [&] {
            const QString words = w->ReferenceText.simplified();
            ASSERT_FALSE(words.isEmpty());
            for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter})
                for (const QString& face : {offered, QStringLiteral("DejaVu Sans Mono")}) {
                    SCOPED_TRACE((face + u' ' + QPageSize::name(size)).toStdString());
                    const PrintedReport report(*w, QPageSize(size), face);
                    ++reports;
                    QStringList printed;
                    for (const platform::LinePrinter::Entry& e : report.out->Record()) {
                        if (e.kind != platform::LinePrinter::Entry::Kind::Text) continue;
                        EXPECT_LE(e.right, report.out->PrintableWidth() + 0.01) << "page " << e.page << ", row " << e.row << ": "
                                                                                  << e.text.toStdString();
                        printed << e.text;
                    }
                    const QString all = u' ' + printed.join(u' ').simplified() + u' ';
                    EXPECT_TRUE(all.contains(u' ' + words + u' ')) << words.toStdString();
                    if (face == offered) {
                        EXPECT_EQ(report.Pages(), 2);  // the sections on page 1, the table on page 2
                    }
                }
        });
        BackToMenu(w);
    }
    EXPECT_GT(reports, 4 * 4 * 4);
}

// A calculation in each calculator and its Print button with the print set-up as it comes: the
// set-up offers DejaVu Sans where none of the faces before it in its order is installed, whatever
// the machine's general face is, and in the face it offers the printout keeps its plan on A4 and
// on Letter: the four sections on page 1, the table with its heading and its 50 rows on page 2.
// (CTest runs this once more on a font set-up whose general face is another one, as Noto Sans is
// on a machine with fonts-noto-core: heattransfer/ui/tests/other-general-face.conf.)
TEST_F(EveryPrintout, TakesTwoPagesInTheFaceThePrintSetUpOffers) {
    struct Case {
        Tool tool;
        const char* option;
        const char* fluid;
        QList<std::pair<const char*, const char*>> inputs;
        bool lookUpProperties;
    };
    const QList<std::pair<const char*, const char*>> typedGas = {
        {"InputWallTemperature", "100"}, {"InputFluidTemperature", "100"}, {"InputCharLength", "1"}, {"InputVelocity", "10"},
        {"InputDensity", "1"},           {"InputViscosity", "3.6"},       {"InputSpecificHeat", "0.7"}, {"InputThermalConductivity", "3.6"}};
    const Case cases[] = {
        {kTools[0], "CylsAndSphere", "User Input",
         {{"InputCharLength", "0.1"}, {"InputTsat", "212"}, {"InputWallTemperature", "200"}, {"InputThermalConductivity", "0.393"},
          {"InputSpecificHeat", "1"}, {"InputViscosity", "0.70"}, {"InputHfg", "970.3"}, {"InputDensity", "59.9"},
          {"InputDensityVapor", "0.0373"}, {"InputSpecificHeatVapor", "0.48"}},
         false},
        {kTools[1], "FlatPlate", "User Input-Gas", typedGas, false},
        {kTools[2], "PipesAndDucts", "User Input-Gas", typedGas, false},
        {kTools[3], "VertandInclPlatesCylinders", "Air",
         {{"InputWallTemperature", "150"}, {"InputFluidTemperature", "70"}, {"InputCharLength", "1"}}, true},
    };
    QString expectedFace = QStringLiteral("DejaVu Sans");
    for (const QString& face : platform::PrinterFontNames())
        for (const char* earlier : {"Arial", "Couri", "Times", "Liberation Sans", "Liberation Mono", "Liberation Serif"})
            if (face.startsWith(QLatin1String(earlier))) expectedFace.clear();  // a face the set-up prefers is installed
    if (!expectedFace.isEmpty()) {
        EXPECT_EQ(HT.PrinterFontName, expectedFace);
    }
    const QString offered = HT.PrinterFontName;

    QPrinter& printer = platform::CurrentPrinter();
    const QPageSize pageBefore = printer.pageLayout().pageSize();
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool.button);
        CalculatorFrame* w = Open(c.tool);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(platform::testing::ChooseOption(child<QRadioButton>(w, c.option)));
        pick(w->FluidOptions, QString::fromLatin1(c.fluid));
        for (const auto& [name, text] : c.inputs) {
            type(child<QLineEdit>(w, name), QString::fromLatin1(text));
            leaveTo(w->ShowButton);
        }
        if (c.lookUpProperties) click(w->CalculatePropertiesButton);
        messages.clear();
        click(w->CalcButton);
        ASSERT_TRUE(w->PrintButton->isEnabled()) << messages.last().text.toStdString();

        for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            SCOPED_TRACE(QPageSize::name(size).toStdString());
            printer.setPageSize(QPageSize(size));
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(c.tool.button).arg(size));
            platform::SetPdfOutput(printer, pdf);
            SetModalDriver([](QDialog& d) {
                auto* setup = qobject_cast<ZORO_PrintSetup*>(&d);
                ASSERT_NE(setup, nullptr);
                for (int i = 0; i < 5; ++i) ASSERT_TRUE(setup->Check1(i)->isChecked());
                click(child<QPushButton>(setup, "UseButton"));
            });
            click(w->PrintButton);
            SetModalDriver({});
            EXPECT_EQ(HT.PrinterFontName, offered);
            EXPECT_EQ(messages.last().text, QStringLiteral("Print job sent to your printer."));
            EXPECT_EQ(platform::testing::PdfPageCount(pdf), 2);

            // What went where, in that face.
            const PrintedReport report(*w, QPageSize(size), offered);
            ASSERT_EQ(report.Pages(), 2);
            QStringList first;
            for (const auto& e : report.Page(1)) first << e.text;
            for (const char* heading : {"Heat Transfer Correlation -- ", "Geometry", "Temperatures and Pressure",
                                        "Nusselt Number and Heat Transfer Coefficient"})
                EXPECT_TRUE(first.contains(QString::fromLatin1(heading))) << heading;
            const QList<platform::LinePrinter::Entry> second = report.Page(2);
            ASSERT_FALSE(second.isEmpty());
            EXPECT_EQ(second.first().text, QStringLiteral("Heat Transfer Coefficient Output"));
            EXPECT_EQ(second.last().text, Sci(HT.GraphCoefficientValues.Value(100)));
            int rows = 0;
            for (const auto& e : second)
                if (e.column == 5 && (e.text.contains(QStringLiteral("E+")) || e.text.contains(QStringLiteral("E-")))) ++rows;
            EXPECT_EQ(rows, 50);
        }
        BackToMenu(w);
    }
    printer.setPageSize(pageBefore);
}

}  // namespace
}  // namespace kaw::heattransfer::testing
