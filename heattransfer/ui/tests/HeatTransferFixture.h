#pragma once
// The heat-transfer menu opened from the launcher's tile 2 as a person opens it, a small test
// calculator on the frame, and helpers that type, choose and click the way a person does.
#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/InputUnits.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/CalculatorPrintout.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "heattransfer/ui/HeatTransferWindows.h"
#include "heattransfer/ui/ZORO_Launcher.h"
#include "heattransfer/ui/ZORO_PrintSetup.h"
#include "platform/ComboBox.h"
#include "platform/LinePrinter.h"
#include "platform/Printing.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Clicks.h"
#include "platform/testing/PdfPages.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/ui/ToolRegistry.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kaw::heattransfer::testing {

// A calculator with the common inputs, the four property rows and one geometry with two
// correlations; its "engine" gives Nu = Pr·Re-independent numbers the tests can check.
class TestCalculator : public CalculatorFrame {
public:
    static Traits MakeTraits(Calculator kind) {
        Traits t;
        t.kind = kind;
        t.windowName = CalculatorWindowName(kind);
        t.caption = QStringLiteral("ZORO Test Calculator");
        t.correlationPrefix = QStringLiteral("Forced Convection: ");
        t.fluids = {QStringLiteral(" GASES..."), QStringLiteral("Air"), QStringLiteral("User Input-Gas")};
        t.geometryImageCount = 1;
        if (kind == Calculator::InternalFlow) {  // closing it unloads it, as the internal-flow window does
            t.returnName = QStringLiteral("ReturnButton");
            t.closeUnloads = true;
        }
        t.instructions = &HeatTransferBlock::ExternalFlowInstructions;
        return t;
    }
    explicit TestCalculator(Calculator kind = Calculator::ExternalFlow) : CalculatorFrame(MakeTraits(kind)) {
        flatPlate = AddGeometryOption(QStringLiteral("FlatPlate"), QStringLiteral("Flat plate"),
                                      {QStringLiteral("Laminar flow"), QStringLiteral("Turbulent flow")});
        BindInputBox(InputCharLength, CharLenghtUnitsConverter,
                     {QStringLiteral("Invalid length value, zero, or negative value entry.  Please re-enter non-zero and positive value."),
                      QStringLiteral("INPUT ERROR"), QStringLiteral("Enter the length with units of (%1).")});
        BindInputBox(InputWallTemperature, TemperatureUnitsConverter, {QStringLiteral("Invalid wall temperature."), QStringLiteral("Input Error")});
        BindInputBox(InputFluidTemperature, TemperatureUnitsConverter, {QStringLiteral("Invalid fluid temperature."), QStringLiteral("Input Error")});
        BindInputBox(InputPressure, PressureUnitsConverter, {QStringLiteral("Invalid pressure."), QStringLiteral("INPUT ERROR"), QString(),
                                                             &HT.FluidPressureValue});
        k = AddInputRow(QStringLiteral("ThermalCondLabel"), QStringLiteral("Thermal Conductivity"), QStringLiteral("InputThermalConductivity"),
                        QStringLiteral("ThermalConductivityUnits"), ConductivityUnits());
        cp = AddInputRow(QStringLiteral("SpecificHeatLabel"), QStringLiteral("Specific Heat"), QStringLiteral("InputSpecificHeat"),
                         QStringLiteral("SpecificHeatUnits"), SpecificHeatUnits());
        mu = AddInputRow(QStringLiteral("ViscosityLabel"), QStringLiteral("Viscosity"), QStringLiteral("InputViscosity"),
                         QStringLiteral("ViscosityUnits"), ViscosityUnits());
        rho = AddInputRow(QStringLiteral("DensityLabel"), QStringLiteral("Density"), QStringLiteral("InputDensity"),
                          QStringLiteral("DensityUnits"), DensityUnits());
        BindInputBox(k.box, k.units, {QStringLiteral("Invalid thermal conductivity value.")});
        BindInputBox(cp.box, cp.units, {QStringLiteral("Invalid specific heat value.")});
        BindInputBox(mu.box, mu.units, {QStringLiteral("Invalid viscosity value.")});
        BindInputBox(rho.box, rho.units,
                     {QStringLiteral("Invalid density value, zero, or negative value entry.  Please re-enter non-zero and positive value."),
                      QStringLiteral("INPUT ERROR"),
                      QStringLiteral("Enter the fluid density with units of (%1) .... or enter the value and click on the units list to select the desired units."),
                      &HT.FluidDensityValue});
        SetPrandtlInputs(k.box, cp.box, mu.box);
        SetGeometryImage(0, QStringLiteral(":/images/heattransfer/annulus.svg"));
        SetTabOrder({flatPlate, HTCoefficientList, ShowButton, CharacteristicLengthLabel, InputCharLength, CharLenghtUnitsConverter,
                     FluidOptions, InputWallTemperature, InputFluidTemperature, TemperatureUnitsConverter, InputPressure,
                     PressureUnitsConverter, k.box, k.units, k.label, cp.box, cp.units, mu.box, mu.units, rho.box, rho.units, CalcButton,
                     ReturnButton});
        Form_Load();
    }

    void CalcButton_Click() override {
        ++calculations;
        HT.NusseltResult = 100.0;
        HT.CoefficientValue = 1761.0;
        HT.ReynoldsResult = 5000.0;
        GraphSweep(1000, 10900, [](int i, double) -> std::optional<SweepPoint> {
            return SweepPoint{static_cast<double>(i), 17.61 * i};
        });
        ShowResults();
    }
    void CalculatePropertiesButton_Click() override {}
    void UpdateCalcButton() override { CalcButton->setEnabled(!InputPrandtl->text().isEmpty()); }
    void ApplyCorrelation(const QString& title) override {
        GeometryImage[0]->show();
        ReferenceText = ReferenceHeading(2) + QStringLiteral("p. 1") + QStringLiteral("\r\n") + title;
        CharacteristicLengthLabel->setText(QStringLiteral("Plate length"));
    }

    QRadioButton* flatPlate = nullptr;
    InputRow k, cp, mu, rho;
    int calculations = 0;
};

// The program-wide unit system for one test (the pipe-sizing windows' Options menu sets it), both
// again after.
struct UnitSystem {
    explicit UnitSystem(int system) { units::ApplyUnitSystemChoice(system); }
    ~UnitSystem() { units::ApplyUnitSystemChoice(units::usBoth); }
    UnitSystem(const UnitSystem&) = delete;
    UnitSystem& operator=(const UnitSystem&) = delete;
};

class HeatTransferWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHeatTransferBlock();
        // The printer offers the installed faces, whatever they are on this machine: the print
        // set-up maps its preference onto them and the printouts lay out in the face it picks.
        // (Tests of the preference itself offer lists of their own.)
        previousFonts_ = platform::SetPrinterFontSource({});
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_2"));
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->isEnabled());
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        menu = LauncherWindow();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        messages.clear();
    }
    void TearDown() override {
        SetModalDriver({});
        for (int i = 0; i < kCalculatorCount; ++i) RegisterCalculator(static_cast<Calculator>(i), {});
        UnloadHeatTransferWindows();
        shell::DestroyToolWindows();
        launcher.reset();
        platform::SetPrinterFontSource(previousFonts_);
        ResetHeatTransferBlock();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T>
    static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QAbstractButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Types text into an emptied box, key by key, and checks it arrived.
    static void type(QLineEdit* b, const QString& text) {
        QApplication::setActiveWindow(b->window());
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        EXPECT_EQ(b->text(), text) << b->objectName().toStdString();
    }
    // Leaves the box by clicking into another one.
    static void leaveTo(QWidget* next) {
        next->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Chooses a list entry with the keyboard and checks the choice.
    static void choose(platform::ComboBox* l, const QString& text) {
        const int target = l->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        QApplication::setActiveWindow(l->window());
        l->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(l, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->currentText(), text);
    }
    // A pick from the open list: one selection, as a click on the item makes it (the keyboard
    // would pass over the header lines on its way).
    static void pick(platform::ComboBox* list, const QString& text) {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list->SetListIndex(i);
        ASSERT_EQ(list->currentText(), text);
    }
    // Opens a registered calculator from its menu button and makes it the active window.
    template <typename Window>
    Window* OpenFromMenu(const char* button, Calculator kind) {
        click(child<QPushButton>(menu, button));
        auto* w = qobject_cast<Window*>(CalculatorWindow(kind));
        EXPECT_TRUE(w && w->isVisible()) << button;
        if (!w) return nullptr;
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // The face the printout tests choose in the print set-up: one the install script installs,
    // so that what a page holds is the same on every machine, whatever other fonts it has (the
    // face the set-up picks by itself depends on them).
    static constexpr const char* kTestPrinterFace = "DejaVu Sans";
    static void ChooseTestPrinterFace(ZORO_PrintSetup& setup) {
        QListWidget* faces = setup.lstMatchFonts();
        const QList<QListWidgetItem*> found = faces->findItems(QString::fromLatin1(kTestPrinterFace), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << kTestPrinterFace << " is not installed";
        faces->scrollToItem(found.first());
        QTest::mouseClick(faces->viewport(), Qt::LeftButton, {}, faces->visualItemRect(found.first()).center());
        ASSERT_EQ(HT.PrinterFontName, QString::fromLatin1(kTestPrinterFace));
    }
    // Presses the print button with every section of the print set-up checked, in the test face;
    // the job goes to the PDF file. Returns its page count.
    static int PrintEverySection(QAbstractButton* printButton, const QString& pdf) {
        platform::SetPdfOutput(platform::CurrentPrinter(), pdf);
        SetModalDriver([](QDialog& d) {
            auto* setup = qobject_cast<ZORO_PrintSetup*>(&d);
            ASSERT_NE(setup, nullptr);
            ChooseTestPrinterFace(*setup);
            for (int i = 0; i < 5; ++i) setup->Check1(i)->setChecked(true);
            click(child<QPushButton>(setup, "UseButton"));
        });
        click(printButton);
        SetModalDriver({});
        return platform::testing::PdfPageCount(pdf);
    }
    // The report of a window with the sections of PrintSectionFlags, printed to a PDF file on a
    // page of the given size in the face; out records what went where.
    struct PrintedReport {
        explicit PrintedReport(const CalculatorFrame& w, const QPageSize& size = QPageSize(QPageSize::A4),
                               const QString& face = QString::fromLatin1(kTestPrinterFace)) {
            HT.PrinterFontName = face;
            printer.setPageSize(size);
            platform::SetPdfOutput(printer, dir.filePath(QStringLiteral("report.pdf")));
            out = std::make_unique<platform::LinePrinter>(printer);
            PrintCalculatorReport(w, *out, printer);
        }
        int PdfPages() const { return platform::testing::PdfPageCount(dir.filePath(QStringLiteral("report.pdf"))); }
        // The texts of a page, in the order printed.
        QList<platform::LinePrinter::Entry> Page(int page) const { return out->TextsOnPage(page); }
        int Pages() const { return out->Record().isEmpty() ? 0 : out->Record().last().page; }

        QTemporaryDir dir;
        QPrinter printer{QPrinter::HighResolution};
        std::unique_ptr<platform::LinePrinter> out;
    };
    TestCalculator* OpenTestCalculator(Calculator kind = Calculator::ExternalFlow) {
        RegisterCalculator(kind, [kind] { return new TestCalculator(kind); });
        static const char* kButtons[] = {"CondButton", "FCExternalButton", "FCInternalButton", "NatlConvectionButton"};
        auto* button = menu->findChild<QPushButton*>(QString::fromLatin1(kButtons[static_cast<int>(kind)]));
        EXPECT_TRUE(button && button->isEnabled());
        if (!button) return nullptr;
        click(button);
        auto* w = static_cast<TestCalculator*>(CalculatorWindow(kind));
        EXPECT_TRUE(w && w->isVisible());
        if (w) {
            QApplication::setActiveWindow(w);
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    platform::testing::MessageRecorder messages;
    std::unique_ptr<kaw::app::MainForm> launcher;
    ZORO_Launcher* menu = nullptr;

private:
    platform::PrinterFontSource previousFonts_;
};

// The menu with the test calculator open on top of it.
class TestCalculatorWindow : public HeatTransferWindows {
protected:
    void SetUp() override {
        HeatTransferWindows::SetUp();
        w = OpenTestCalculator();
        ASSERT_NE(w, nullptr);
        messages.clear();
    }
    TestCalculator* w = nullptr;
};

}  // namespace kaw::heattransfer::testing
