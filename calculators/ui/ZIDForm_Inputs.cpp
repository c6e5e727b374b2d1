// ZIDForm: the check of each input box on every change of its text, the design-flow rule of the
// two flow boxes, the curve-point box, the thermal-expansion check box and the upstream option,
// the results reset, the unit-system options, the Edit menu and Help.
#include "calculators/ui/ZIDForm.h"

#include "calculators/ui/FlowCurveWindows.h"
#include "calculators/ui/ZID_AboutForm.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/UnitLists.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kaw::calculators {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

// A refused entry: the beep, the message in an exclamation box titled with the sizer's title.
void Refuse(const QString& text) {
    platform::Beep();
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

const char* const kResultCaptions[] = {"CdReturn", "ReDReturn", "BetaReturn", "FaReturn", "YReturn",
                                       "TXT_dReturn", "NoIt", "TXT_DPOut", "TXT_MassFlowOut", "TXT_VolFlowOut"};

}  // namespace

void ZIDForm::InputBox_Change(QLineEdit* box, const QString& quantity, int flowCode) {
    const QString text = box->text();
    if (!text.isEmpty() && text != QLatin1String(".") && !shell::IsLocaleNumber(text)) {
        Refuse(QStringLiteral("Enter only numeric values for ") + quantity + u'.');
        box->clear();
        return;
    }
    if (shell::TextToSingle(text) < 0) {
        Refuse(quantity + QStringLiteral(" must be greater than zero."));
        box->clear();
        return;
    }
    if (flowCode != 0) {
        // The design-flow rule: a flow typed into one box empties and greys the other.
        const bool mass = flowCode == 1;
        QLineEdit* other = Box(mass ? "TXT_MaxVolFlow" : "TXT_MaxFlow");
        ComboBox* otherUnits = List(mass ? "MaxVolFlowUnits" : "MaxFlowUnits");
        QLabel* otherLabel = Label(mass ? "MaxVolFlowLabel" : "MaxFlowLabel");
        const bool entered = !text.isEmpty();
        if (entered) flowInputCode_ = static_cast<int16_t>(flowCode);
        otherLabel->setEnabled(!entered);
        shell::SetTextBoxEnabled(other, !entered, true, entered);
        shell::SetComboBoxEnabled(otherUnits, !entered, true);
    }
    ClearSizerResults();
}

void ZIDForm::NInput_Change() {
    const QString text = nInput_->text();
    if (!text.isEmpty() && !shell::IsLocaleNumber(text)) {
        Refuse(text == QLatin1String(".") ? QStringLiteral("Enter only integer values for number of curve points.")
                                          : QStringLiteral("Enter only numeric values for number of curve points."));
        nInput_->clear();
        return;
    }
    if (shell::TextToSingle(text) < 0) {
        Refuse(QStringLiteral("Number of curve points must be greater than zero."));
        nInput_->clear();
    }
}

void ZIDForm::ClearSizerResults() {
    for (const char* name : kResultCaptions) Label(name)->clear();
    nInput_->clear();
    curveButton_->setEnabled(false);
    shell::SetTextBoxEnabled(nInput_, false, true, false);
    nInputLabel_->setEnabled(false);
    flowType_->setVisible(false);
    UnloadFlowCurveWindows();
}

void ZIDForm::TECheck_Click() {
    ClearSizerResults();
    for (const char* name : {"TXT_Temp", "TXT_PipeCoefTE", "TXT_ElementCoefTE"}) Box(name)->clear();
    shell::SetFrameEnabled(this, frmThermalExpansion_, teCheck_->isChecked(), false, true);
}

void ZIDForm::UpStreamOption_Click() { ClearSizerResults(); }

// --- Unit system --------------------------------------------------------------------------------

void ZIDForm::SetUnitSystem(SizerUnitSystemCode code, bool skipWhenChecked) {
    ClearSizerResults();
    QAction* chosen = code == suBoth ? mnuOptionsBoth_ : code == suSI ? mnuOptionsSI_ : mnuOptionsEnglish_;
    const bool wasChecked = chosen == mnuOptionsBoth_ ? unitSystem_ == suBoth
                            : chosen == mnuOptionsSI_ ? unitSystem_ == suSI
                                                      : unitSystem_ == suEnglish;
    unitSystem_ = code;
    mnuOptionsEnglish_->setChecked(code == suEnglish);
    mnuOptionsSI_->setChecked(code == suSI);
    mnuOptionsBoth_->setChecked(code == suBoth);
    if (skipWhenChecked && wasChecked) return;
    units::ApplyUnitSystemStatuses(code == suBoth ? units::usBoth : code == suSI ? units::usSI : units::usEnglish);
    FillSizerUnitLists();
}

void ZIDForm::MNU_OptionsEnglishUnits_Click() { SetUnitSystem(suEnglish, true); }
void ZIDForm::MNU_OptionsSIUnits_Click() { SetUnitSystem(suSI, true); }
void ZIDForm::MNU_OptionsBoth_Click() { SetUnitSystem(suBoth, true); }

// --- Edit ---------------------------------------------------------------------------------------

void ZIDForm::MNU_Edit_Click() {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    mnuEditCopy_->setEnabled(box && box->hasSelectedText());
    mnuEditPaste_->setEnabled(box && !platform::ClipboardText().isEmpty());
}

void ZIDForm::MNU_EditCopy_Click() {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) platform::SetClipboardText(box->selectedText());
}

void ZIDForm::MNU_EditPaste_Click() {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        Refuse(QStringLiteral("There is no text on the Clipboard to Paste."));
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    if (!box) return;
    shell::PasteIntoTextBox(box, clip);
}

void ZIDForm::MNU_EditClear_Click() {
    flowInputCode_ = 1;
    for (const char* name : {"TXT_MaxVolFlow", "TXT_MaxFlow"}) Box(name)->clear();
    for (const char* name : {"MaxFlowLabel", "MaxVolFlowLabel"}) {
        Label(name)->setEnabled(true);
        SetLabelColour(Label(name), palette().color(QPalette::WindowText));
    }
    for (const char* name : {"TXT_MaxFlow", "TXT_MaxVolFlow"}) shell::SetTextBoxEnabled(Box(name), true, true, false);
    for (const char* name : {"MaxFlowUnits", "MaxVolFlowUnits"}) shell::SetComboBoxEnabled(List(name), true, true);
    for (const char* name : kResultCaptions) Label(name)->clear();
    for (const char* name : {"TXT_PipeID", "TXT_MaxDP", "TXT_Density", "TXT_Viscosity", "TXT_PipeCoefTE",
                             "TXT_ElementCoefTE", "TXT_Temp", "TXT_SpecificHeatRatio", "TXT_Pressure", "TXT_dInput"})
        Box(name)->clear();

    const QColor grey(0x80, 0x80, 0x80);
    geCheck_->setChecked(false);
    for (const char* name : {"SpecificHeatRatioLabel", "PressureLabel"}) SetLabelColour(Label(name), grey);
    shell::SetTextBoxEnabled(Box("TXT_SpecificHeatRatio"), false, true, false);
    shell::SetTextBoxEnabled(Box("TXT_Pressure"), false, true, false);
    shell::SetComboBoxEnabled(List("PressureUnits"), false, true);
    teCheck_->setChecked(false);
    for (const char* name : {"CoefTELabel", "PipeCoefTELabel", "ElementCoefTELabel", "TempLabel"})
        SetLabelColour(Label(name), grey);
    for (const char* name : {"TXT_PipeCoefTE", "TXT_ElementCoefTE", "TXT_Temp"})
        shell::SetTextBoxEnabled(Box(name), false, true, false);
    for (const char* name : {"PipeCoefTEUnits", "ElementCoefTEUnits", "TempUnits"})
        shell::SetComboBoxEnabled(List(name), false, true);

    fluidTypeOptions_->SetListIndex(fkLiquid);
    upStreamOption_->setChecked(true);
    upStreamOption_->setEnabled(false);
    downStreamOption_->setEnabled(false);
    flowType_->setVisible(false);
    setWindowTitle(GLOBAL.MessageTitle + QStringLiteral(" - [Untitled]"));
    UnloadFlowCurveWindows();
}

// --- Help ---------------------------------------------------------------------------------------

void ZIDForm::MNU_HelpContents_Click() { shell::ShowHelpTopic(100); }

void ZIDForm::MNU_HelpAbout_Click() {
    if (!about_) about_ = new ZID_AboutForm(this);
    about_->show();
    about_->raise();
}

}  // namespace kaw::calculators
