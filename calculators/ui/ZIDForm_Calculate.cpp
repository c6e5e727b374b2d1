// ZIDForm: Calculate (the input checks, the conversion to working units, the analysis and its
// results) and Flow Curve.
#include "calculators/ui/ZIDForm.h"

#include "calculators/ui/FlowCurveWindows.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/FixedTexts.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/ConversionFactors.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kaw::calculators {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

// One input check: the messages of its three tests (nullptr: the test is not made).
struct BoxCheck {
    const char* box;
    const char* empty;
    const char* invalid;
    const char* notPositive;
};

constexpr BoxCheck kCommonChecks[] = {
    {"TXT_PipeID", "Pipe ID Input Required", "Invalid Entry for Pipe ID.  Please Try Again",
     "Pipe ID must be greater than zero"},
    {"TXT_Density", "Density Input Required", "Invalid Entry for Density.  Please Try Again",
     "Density must be greater than zero"},
    {"TXT_Viscosity", "Viscosity Input Required", "Invalid Entry for Viscosity.  Please Try Again",
     "Viscosity must be greater than zero"},
};
constexpr BoxCheck kDifferentialCheck = {"TXT_MaxDP", "Pressure Drop Input Required",
                                         "Invalid Entry for Pressure Drop.  Please Try Again",
                                         "Pressure Drop must be greater than zero"};
constexpr BoxCheck kThroatCheck = {"TXT_dInput", "Throat ID Input Required",
                                   "Invalid Entry for Throat ID.  Please Try Again", "Throat ID must be greater than zero"};
constexpr BoxCheck kThermalChecks[] = {
    {"TXT_Temp", "Temperature Input Required", "Invalid Entry for Temperature.  Please Try Again", nullptr},
    {"TXT_PipeCoefTE", "Pipe Coefficient of Thermal Expansion Input Required",
     "Invalid Entry for Pipe Coefficient of Thermal Expansion.  Please Try Again",
     "Pipe Coefficient of Thermal Expansion must be greater than zero"},
    {"TXT_ElementCoefTE", "Flow Element Coefficient of Thermal Expansion Input Required",
     "Invalid Entry for Flow Element Coefficient of Thermal Expansion.  Please Try Again",
     "Flow Element Coefficient of Thermal Expansion must be greater than zero"},
};
constexpr BoxCheck kGasChecks[] = {
    {"TXT_Pressure", "Pressure Input Required", "Invalid Entry for Pressure.  Please Try Again",
     "Pressure must be greater than zero"},
    {"TXT_SpecificHeatRatio", "Specific Heat Ratio Input Required",
     "Invalid Entry for Specific Heat Ratio.  Please Try Again", "Specific Heat Ratio must be greater than zero"},
};

bool IsPositive(const QString& text) { return shell::TextToSingle(text) > 0.0f; }

// The refusal of Calculate: a question box titled "ZID - Error", then the focus to the box.
void RefuseEntry(QLineEdit* box, const char* message) {
    platform::ShowMessage(QString::fromLatin1(message), QString::fromLatin1(kSizerErrorTitle), platform::Buttons::Ok,
                          platform::Icon::Question);
    box->setFocus();
}

void ShowMessages(const SizerMessages& messages) {
    for (const platform::MessageRequest& m : messages) platform::ShowMessage(m);
}

}  // namespace

bool ZIDForm::CheckInputs() {
    auto fails = [this](const BoxCheck& check) {
        QLineEdit* box = Box(check.box);
        const QString text = box->text();
        const char* message = nullptr;
        if (check.empty && text.isEmpty()) message = check.empty;
        else if (check.invalid && !shell::IsLocaleNumber(text)) message = check.invalid;
        else if (check.notPositive && !IsPositive(text)) message = check.notPositive;
        if (message) RefuseEntry(box, message);
        return message != nullptr;
    };
    for (const BoxCheck& check : kCommonChecks)
        if (fails(check)) return false;

    // The design flow of the unknown-throat and unknown-pressure-drop analyses.
    auto flowFails = [this](const char* volumetricNotPositive) {
        QLineEdit* mass = Box("TXT_MaxFlow");
        QLineEdit* volume = Box("TXT_MaxVolFlow");
        const char* message = nullptr;
        QLineEdit* focus = mass;
        if (mass->text().isEmpty() && volume->text().isEmpty()) {
            message = "Mass Flow or Volumetric Flow Input Required";
        } else if (flowInputCode_ == 1 && !shell::IsLocaleNumber(mass->text())) {
            message = "Invalid Entry for Mass Flow.  Please Try Again";
        } else if (flowInputCode_ == 2 && !shell::IsLocaleNumber(volume->text())) {
            message = "Invalid Entry for Volumetric Flow.  Please Try Again";
            focus = volume;
        } else if (flowInputCode_ == 1 && !IsPositive(mass->text())) {
            message = "Mass Flow must be greater than zero";
        } else if (flowInputCode_ == 2 && !IsPositive(volume->text())) {
            message = volumetricNotPositive;
            focus = volume;
        }
        if (message) RefuseEntry(focus, message);
        return message != nullptr;
    };
    switch (Analysis()) {
    case saThroatID:
        if (flowFails("Volumetric Flow must be greater than zero") || fails(kDifferentialCheck)) return false;
        break;
    case saPressureDrop:
        if (flowFails("Volumetric must be greater than zero") || fails(kThroatCheck)) return false;
        break;
    case saFlowRate:
        if (fails(kDifferentialCheck) || fails(kThroatCheck)) return false;
        break;
    }

    if (teCheck_->isChecked())
        for (const BoxCheck& check : kThermalChecks)
            if (fails(check)) return false;
    if (geCheck_->isChecked() && fluidTypeOptions_->currentText() == QLatin1String(kFluidTexts[fkGas]))
        for (const BoxCheck& check : kGasChecks)
            if (fails(check)) return false;
    return true;
}

void ZIDForm::ConvertSizerInputs() {
    // An empty design-flow or differential box is given "0" (its check accepts it and clears the
    // results, which the computation then writes anew).
    QLineEdit* flowBox = Box(flowInputCode_ == 1 ? "TXT_MaxFlow" : "TXT_MaxVolFlow");
    if (flowBox->text().isEmpty()) flowBox->setText(QStringLiteral("0"));
    if (Box("TXT_MaxDP")->text().isEmpty()) Box("TXT_MaxDP")->setText(QStringLiteral("0"));

    auto typed = [this](const char* box, const char* units) {
        return TypedValue{Box(box)->text(), List(units)->currentText()};
    };
    SizerInputTexts t;
    t.pipeId = typed("TXT_PipeID", "PipeIDUnits");
    t.throat = typed("TXT_dInput", "dInputUnits");
    t.density = typed("TXT_Density", "DensityUnits");
    t.viscosity = typed("TXT_Viscosity", "ViscosityUnits");
    t.massFlow = typed("TXT_MaxFlow", "MaxFlowUnits");
    t.volumeFlow = typed("TXT_MaxVolFlow", "MaxVolFlowUnits");
    t.differential = typed("TXT_MaxDP", "MaxDPUnits");
    t.pipeCoefTE = typed("TXT_PipeCoefTE", "PipeCoefTEUnits");
    t.elementCoefTE = typed("TXT_ElementCoefTE", "ElementCoefTEUnits");
    t.pressure = typed("TXT_Pressure", "PressureUnits");
    t.temperature = typed("TXT_Temp", "TempUnits");
    // The temperature has no sign test, so a magnitude beyond single precision (read as 0) would
    // pass as 0 deg. and size the element for the wrong expansion: it overflows instead.
    if (teCheck_->isChecked()) shell::TextToSingleOrOverflow(t.temperature.text);
    t.specificHeatRatio = Box("TXT_SpecificHeatRatio")->text();
    calculators::ConvertSizerInputs(t, flowInputCode_, Analysis(), working_);
}

SizerResultUnits ZIDForm::ResultUnits() const {
    // The solvers show the given throat in the unit it was entered in (dReturnUnits takes that unit).
    const char* throatUnits = Analysis() == saThroatID ? "dReturnUnits" : "dInputUnits";
    SizerResultUnits units{List(throatUnits)->currentText(), List("DPOutUnits")->currentText(),
                           List("MassFlowOutUnits")->currentText(), List("VolFlowOutUnits")->currentText()};
    // A refusal quotes its critical values in the units of the design inputs.
    units.designDifferential = List("MaxDPUnits")->currentText();
    units.designFlowVolumetric = flowInputCode_ != 1;
    units.designFlow = List(units.designFlowVolumetric ? "MaxVolFlowUnits" : "MaxFlowUnits")->currentText();
    return units;
}

void ZIDForm::CalcBoreButton_Click() {
    if (!CheckInputs()) return;
    try {
        ConvertSizerInputs();
        platform::BusyCursor busy;
        const SizerSelections selections = Selections();
        switch (Analysis()) {
        case saThroatID: ShowResults(SizeThroat(working_, selections, ResultUnits())); break;
        case saPressureDrop: ShowResults(SolveElementPressureDrop(working_, selections, ResultUnits())); break;
        case saFlowRate: ShowResults(SolveElementFlowRate(working_, selections, ResultUnits())); break;
        }
    } catch (const RunTimeError& e) {
        GLOBAL.MessageText = shell::ErrorNumberMessage(e);
        platform::ShowMessage(GLOBAL.MessageText, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void ZIDForm::ShowResults(const SizerRunResult& r) {
    ShowMessages(r.messages);
    if (r.status != SizerRunStatus::Results) return;
    const SizerAnalysis analysis = Analysis();
    const SizerResultTexts& t = r.texts;
    if (analysis == saPressureDrop) {
        List("MaxDPUnits")->SetListIndex(List("DPOutUnits")->ListIndex());
        List("dReturnUnits")->SetListIndex(List("dInputUnits")->ListIndex());
        working_.MaxDP = r.differential;
        Box("TXT_MaxDP")->setText(t.differential);  // its check clears the results
        Label("TXT_DPOut")->setText(t.differential);
    } else if (analysis == saFlowRate) {
        List("dReturnUnits")->SetListIndex(List("dInputUnits")->ListIndex());
        List("MaxFlowUnits")->SetListIndex(List("MassFlowOutUnits")->ListIndex());
        List("MaxVolFlowUnits")->SetListIndex(List("VolFlowOutUnits")->ListIndex());
        // Each write runs the design-flow rule: the volumetric box keeps the flow, code 2.
        Box("TXT_MaxFlow")->setText(t.massFlow);
        Box("TXT_MaxVolFlow")->setText(t.volumeFlow);
        Label("TXT_MassFlowOut")->setText(t.massFlow);
        Label("TXT_VolFlowOut")->setText(t.volumeFlow);
    }
    Label("BetaReturn")->setText(t.beta);
    Label("ReDReturn")->setText(t.reynolds);
    Label("CdReturn")->setText(t.dischargeCoefficient);
    Label("FaReturn")->setText(t.thermalFactor);
    Label("YReturn")->setText(t.expansionFactor);
    Label("TXT_dReturn")->setText(t.throat);
    Label("NoIt")->setText(t.iterations);
    EnableFlowCurve();
    if (analysis == saFlowRate) flowType_->setVisible(true);
}

void ZIDForm::EnableFlowCurve() {
    curveButton_->setEnabled(true);
    shell::SetTextBoxEnabled(nInput_, true, true, false);
    nInput_->setText(QStringLiteral("30"));
    nInput_->setSelection(0, 2);
    nInput_->setFocus();
    nInputLabel_->setEnabled(true);
}

void ZIDForm::CurveButton_Click() {
    const QString text = nInput_->text();
    if (text.isEmpty()) {
        RefuseEntry(nInput_, "Number of Flow Curve Points Required");
        return;
    }
    if (!IsPositive(text)) {
        RefuseEntry(nInput_, "Invalid Entry for Number of Flow Curve Points");
        return;
    }
    try {
        if (Analysis() == saFlowRate)
            flowInputCode_ = flowType_->currentText() == QLatin1String(kFlowCurveTexts[fckMass]) ? 1 : 2;
        ComputeFlowCurve();
    } catch (const RunTimeError& e) {
        GLOBAL.MessageText = shell::ErrorNumberMessage(e);
        platform::ShowMessage(GLOBAL.MessageText, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void ZIDForm::ComputeFlowCurve() {
    platform::BusyCursor busy;
    FlowCurveInputs curve;
    curve.beta = shell::TextToDouble(Label("BetaReturn")->text());
    // The throat caption back to inches through the unit it is shown in.
    curve.throat = shell::TextToDouble(Label("TXT_dReturn")->text()) * 12 /
                   units::GetLengthFromBaseFactor(List("dReturnUnits")->currentText());
    bool failed = false;
    curve.pointCount = shell::TextToInteger(nInput_->text(), false, &failed);
    if (failed) throw RunTimeError::Overflow();  // beyond a 16-bit count

    const FlowCurveResult result = calculators::ComputeFlowCurve(curve, working_, Selections());
    ShowMessages(result.messages);
    if (result.status != FlowCurveStatus::Done) return;

    FlowCurveDisplay display;
    display.table = BuildFlowCurveTable(result.points, flowInputCode_, working_.FluidDensity,
                                        {List("MaxDPUnits")->currentText(), List("MaxFlowUnits")->currentText(),
                                         List("MaxVolFlowUnits")->currentText()});
    display.elementText = flowElementType_->currentText();
    display.configurationText = feConfiguration_->currentText();
    // The inputs above the printed table, as they stand in this window.
    auto withUnit = [this](const char* box, const char* units) {
        return Box(box)->text() + u' ' + List(units)->currentText();
    };
    QStringList& p = display.printedInputs;
    p << QString() << QStringLiteral("ZID - ASME Nozzle, Orifice, and Venturi Sizer Flow Data") << QString();
    p << QStringLiteral("Flow Element Type = ") + display.elementText
      << QStringLiteral("Configuration = ") + display.configurationText << QString();
    p << QStringLiteral("Pipe ID = ") + withUnit("TXT_PipeID", "PipeIDUnits");
    p << QStringLiteral("Throat ID = ") + Label("TXT_dReturn")->text() + u' ' + List("dReturnUnits")->currentText();
    p << QStringLiteral("Beta = ") + Label("BetaReturn")->text() << QString();
    const bool gas = fluidTypeOptions_->currentText() == QLatin1String(kFluidTexts[fkGas]);
    p << QStringLiteral("Fluid Type = ") + fluidTypeOptions_->currentText() << QString();
    if (gas)
        p << (upStreamOption_->isChecked() ? QStringLiteral("Up Stream Fluid Property Reference")
                                           : QStringLiteral("Down Stream Fluid Property Reference"))
          << QString();
    if (teCheck_->isChecked())
        p << QStringLiteral("Fluid Temperature = ") + withUnit("TXT_Temp", "TempUnits")
          << QStringLiteral("Pipe Coefficient of Thermal Expansion = ") + withUnit("TXT_PipeCoefTE", "PipeCoefTEUnits")
          << QStringLiteral("Element Coefficient of Thermal Expansion = ") +
                 withUnit("TXT_ElementCoefTE", "ElementCoefTEUnits")
          << QString();
    if (gas && geCheck_->isChecked())
        p << QStringLiteral("Fluid Pressure = ") + withUnit("TXT_Pressure", "PressureUnits")
          << QStringLiteral("Specific Heat Ratio = ") + Box("TXT_SpecificHeatRatio")->text() << QString();
    p << QStringLiteral("Fluid Density = ") + withUnit("TXT_Density", "DensityUnits")
      << QStringLiteral("Fluid Viscosity = ") + withUnit("TXT_Viscosity", "ViscosityUnits") << QString();
    FillFlowCurveTable(display);
}

}  // namespace kaw::calculators
