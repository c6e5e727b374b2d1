// ReynoldsForm: the rules that run as the boxes are typed. Each rule refuses text that is not a
// number, and negative values; then it keeps the group's rows consistent (one flow quantity; the
// geometry the conduit mode and the flow need; the fluid properties the flow kind needs), sets the
// group's ready flag and enables Calculate once all three groups are ready.
//
//   flow by velocity or volumetric flow: nu, or mu with rho (nu = mu / rho)
//   flow by mass flow or mass flux:      mu, or nu with rho (mu = nu rho)
//   non-circular conduit: Dh alone, or P with A; with a volumetric or mass flow, any two of them.
#include "calculators/ui/ReynoldsForm.h"

#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::calculators {
namespace {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

const char* const kFlowNames[4] = {"Velocity", "Volumetric Flow Rate", "Mass Flow Rate", "Mass Flux"};
const char* const kGeometryNames[4] = {"Radius", "Diameter", "Wetted Perimeter", "Flow Area"};
const char* const kPropertyNames[3] = {"Kinematic Viscosity", "Dynamic Viscosity", "Density"};

bool Filled(const QLineEdit* box) { return !box->text().isEmpty(); }
bool EmptyOrDisabled(const QLineEdit* box) { return box->text().isEmpty() || !box->isEnabled(); }

// The state of a box or list in use (window colour, a tab stop) or out of use (button face, out
// of the tab order); enabled only where the operation says so.
void SetInUse(QWidget* control, bool inUse) {
    shell::SetBackColour(control, inUse);
    control->setFocusPolicy(inUse ? Qt::StrongFocus : Qt::ClickFocus);
}

void SetRow(QLabel* caption, QLineEdit* box, QComboBox* list, bool inUse) {
    caption->setEnabled(inUse);
    box->setEnabled(inUse);
    SetInUse(box, inUse);
    list->setEnabled(inUse);
    SetInUse(list, inUse);
}

void ShowRefusal(const QString& text) {
    platform::Beep();
    platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace

// ---- Row operations --------------------------------------------------------------------------------

void ReynoldsForm::OpenFlowRow(int i) { SetRow(LBL_Flow[i], TXT_Flow[i], CMB_Flow[i], true); }
void ReynoldsForm::CloseFlowRow(int i) { SetRow(LBL_Flow[i], TXT_Flow[i], CMB_Flow[i], false); }
void ReynoldsForm::OpenGeometryRow(int i) { SetRow(LBL_Geometry[i], TXT_Geometry[i], CMB_Geometry[i], true); }
void ReynoldsForm::GreyGeometryRow(int i) { SetRow(LBL_Geometry[i], TXT_Geometry[i], CMB_Geometry[i], false); }

void ReynoldsForm::OpenPropertyRow(int i, Greek greek) {
    SetRow(LBL_Properties[i], TXT_Properties[i], CMB_Properties[i], true);
    if (greek != Greek::Keep) LBL_Prop_Greek[i]->setEnabled(greek == Greek::Follow);
}

void ReynoldsForm::GreyPropertyRow(int i, Greek greek) {
    SetRow(LBL_Properties[i], TXT_Properties[i], CMB_Properties[i], false);
    if (greek != Greek::Keep) LBL_Prop_Greek[i]->setEnabled(false);
}

// The flow rules' property operations leave the unit list's enabled state, and the density row's
// Greek letter, as they are.
void ReynoldsForm::OpenPropertyRowForFlow(int i) {
    LBL_Properties[i]->setEnabled(true);
    if (i < 2) LBL_Prop_Greek[i]->setEnabled(true);
    TXT_Properties[i]->setEnabled(true);
    SetInUse(TXT_Properties[i], true);
    SetInUse(CMB_Properties[i], true);
}

void ReynoldsForm::GreyPropertyRowForFlow(int i) {
    LBL_Properties[i]->setEnabled(false);
    if (i < 2) LBL_Prop_Greek[i]->setEnabled(false);
    TXT_Properties[i]->setEnabled(false);
    SetInUse(TXT_Properties[i], false);
    SetInUse(CMB_Properties[i], false);
}

// Calculate is enabled, and the default button, exactly when all three groups are ready.
void ReynoldsForm::UpdateCalculateButton() {
    const bool ready = flowReady_ == kTrue && geometryReady_ == kTrue && propertiesReady_ == kTrue;
    BTN_Calculate->setEnabled(ready);
    if (ready) BTN_Calculate->setDefault(true);
}

// The entry checks of every box: text that is not a number (the empty text and a lone "." pass as
// unfinished input) and negative values are refused, and the box is emptied (which runs its rule
// again). Returns true when the entry was refused.
bool ReynoldsForm::RefuseEntry(QLineEdit* box, const QString& what) {
    const QString t = box->text();
    if (!t.isEmpty() && t != QLatin1String(".") && !shell::IsLocaleNumber(t)) {
        ShowRefusal(QStringLiteral("Enter only numeric values for ") + what + u'.');
        box->clear();
        return true;
    }
    if (shell::TextToSingle(t, false, false) < 0.0f) {
        ShowRefusal(what + QStringLiteral(" must be greater than zero."));
        box->clear();
        return true;
    }
    return false;
}

// ---- Fluid properties and the result box -----------------------------------------------------------

void ReynoldsForm::TXT_Properties_Change(int index) {
    TXT_Results->clear();
    fluidName_ = QStringLiteral("Unspecified Fluid");
    if (RefuseEntry(TXT_Properties[index], QString::fromLatin1(kPropertyNames[index]))) return;

    auto inUse = [this](int i) { return TXT_Properties[i]->isEnabled() && Filled(TXT_Properties[i]); };
    if (!inUse(0) && !inUse(1) && !inUse(2)) {
        for (int i = 0; i < 3; ++i) {
            OpenPropertyRow(i);
            TXT_Properties[i]->clear();
        }
        propertiesReady_ = kFalse;
        BTN_Calculate->setEnabled(false);
        return;
    }
    if (!TXT_Properties[index]->isEnabled()) return;  // emptied by another rule

    const bool velocityKind = Filled(TXT_Flow[0]) || Filled(TXT_Flow[1]) || flowReady_ == kFalse;
    const bool massKind = Filled(TXT_Flow[2]) || Filled(TXT_Flow[3]);
    auto filled = [this](int i) { return Filled(TXT_Properties[i]); };
    if (index == 0 && velocityKind) {
        GreyPropertyRow(1);
        GreyPropertyRow(2);
        propertiesReady_ = kTrue;
    } else if (index == 1 && velocityKind) {
        GreyPropertyRow(0);
        propertiesReady_ = filled(1) && filled(2) ? kTrue : kFalse;
    } else if (index == 0 && massKind) {
        GreyPropertyRow(1);
        OpenPropertyRow(2, Greek::Disable);
        propertiesReady_ = filled(0) && filled(2) ? kTrue : kFalse;
    } else if (index == 1 && massKind) {
        GreyPropertyRow(0);
        GreyPropertyRow(2, Greek::Keep);
        propertiesReady_ = kTrue;
    } else if (index == 2 && massKind && filled(0)) {
        GreyPropertyRow(1);
        TXT_Properties[1]->clear();
        propertiesReady_ = filled(0) && filled(2) ? kTrue : kFalse;
    } else if (index == 2) {
        GreyPropertyRow(0);
        TXT_Properties[0]->clear();
        propertiesReady_ = filled(1) && filled(2) ? kTrue : kFalse;
    }
    UpdateCalculateButton();
}

void ReynoldsForm::TXT_Properties_LostFocus(int index) {
    if (TXT_Properties[index]->hasSelectedText()) MNU_EditCopy->setEnabled(true);
}

// The output items follow the result box.
void ReynoldsForm::TXT_Results_Change() {
    const bool shown = !TXT_Results->text().isEmpty();
    for (QAction* item : {MNU_FilePrint, MNU_FileFile, MNU_EditClip}) item->setEnabled(shown);
}

void ReynoldsForm::TXT_Results_LostFocus() {
    if (TXT_Results->hasSelectedText()) MNU_EditCopy->setEnabled(true);
}

// ---- Flow data -------------------------------------------------------------------------------------

void ReynoldsForm::TXT_Flow_Change(int index) {
    TXT_Results->clear();
    if (RefuseEntry(TXT_Flow[index], QString::fromLatin1(kFlowNames[index]))) return;

    // One row out of four.
    bool allOpen = true;
    for (const QLineEdit* box : TXT_Flow) allOpen = allOpen && EmptyOrDisabled(box);
    if (allOpen) {
        for (int i = 0; i < 4; ++i) {
            OpenFlowRow(i);
            TXT_Flow[i]->clear();
        }
        flowReady_ = kFalse;
    } else {
        for (int i = 0; i < 4; ++i)
            if (i != index) CloseFlowRow(i);
        flowReady_ = kTrue;
    }

    // A non-circular conduit needs its flow area for a volumetric or mass flow.
    if (MNU_OptionsNon->isChecked()) {
        if (Filled(TXT_Flow[1]) || Filled(TXT_Flow[2])) {
            LBL_GeometrySelect->setText(QString::fromLatin1(kGeometryHintTwoOfThree));
            TXT_Geometry_Change(1);
        } else {
            LBL_GeometrySelect->setText(QString::fromLatin1(kGeometryHintNonCylinder));
            if (Filled(TXT_Geometry[1]) && (Filled(TXT_Geometry[2]) || Filled(TXT_Geometry[3])))
                AskGeometryQuestion(index);
        }
    }
    ApplyFlowPropertyRules(index);
    UpdateCalculateButton();
}

// A velocity or mass flux needs the hydraulic diameter alone: clear the perimeter and the area,
// or withdraw the flow value just entered.
void ReynoldsForm::AskGeometryQuestion(int index) {
    const QString missing = Filled(TXT_Geometry[2]) ? QStringLiteral("Wetted Perimeter") : QStringLiteral("Flow Area");
    QString question;
    if (Filled(TXT_Flow[0]) || Filled(TXT_Flow[3])) {
        question = QStringLiteral("Non-cylindrical flow data based on Velocity or Mass Flux\r\n"
                                  "only requires Hydraulic Diameter.  Do you want to clear \r\n"
                                  "the ") + missing + QStringLiteral(" input?");
    } else {
        question = QStringLiteral("Default non-cylindrical flow data only requires Hydraulic\r\n"
                                  " Diameter. Do you want to clear the ") + missing + QStringLiteral(" input?");
    }
    const int answer = platform::ShowMessage(question, QStringLiteral("Reynolds Number Calculator"),
                                             platform::Buttons::OkCancel, platform::Icon::Question);
    if (answer == platform::AnswerOk) {
        TXT_Geometry[2]->clear();
        TXT_Geometry[3]->clear();
        TXT_Geometry_Change(1);
    } else {
        TXT_Flow[index]->clear();
    }
}

// The fluid-property rows the flow kind needs.
void ReynoldsForm::ApplyFlowPropertyRules(int index) {
    auto filled = [this](int i) { return Filled(TXT_Properties[i]); };
    const bool massRow = (index == 2 && Filled(TXT_Flow[2])) || (index == 3 && Filled(TXT_Flow[3]));
    if (massRow) {
        if (filled(1) && filled(2)) {
            AskDensityQuestion(index);
            return;
        }
        if (filled(1)) {
            GreyPropertyRowForFlow(0);
            GreyPropertyRowForFlow(2);
            propertiesReady_ = kTrue;
        } else if (filled(0) || filled(2)) {
            OpenPropertyRowForFlow(0);
            GreyPropertyRowForFlow(1);
            OpenPropertyRowForFlow(2);
            propertiesReady_ = filled(0) && filled(2) ? kTrue : kFalse;
        } else {
            for (int i = 0; i < 3; ++i) OpenPropertyRowForFlow(i);
        }
        LBL_FluidSelect->setText(QString::fromLatin1(kFluidHintMassFlow));
        flowReady_ = kTrue;
        return;
    }
    if (!filled(0) && !filled(1) && !filled(2)) {
        for (int i = 0; i < 3; ++i) OpenPropertyRowForFlow(i);
        propertiesReady_ = kFalse;
    } else if (filled(0) && filled(2)) {
        GreyPropertyRowForFlow(2);
        TXT_Properties[2]->clear();
        propertiesReady_ = kTrue;
    } else if (filled(0)) {
        OpenPropertyRowForFlow(0);
        GreyPropertyRowForFlow(1);
        GreyPropertyRowForFlow(2);
        propertiesReady_ = kTrue;
    } else {
        GreyPropertyRowForFlow(0);
        OpenPropertyRowForFlow(1);
        OpenPropertyRowForFlow(2);
        propertiesReady_ = filled(1) && filled(2) ? kTrue : kFalse;
    }
    LBL_FluidSelect->setText(QString::fromLatin1(kFluidHintVelocity));
}

// A mass flow or mass flux needs no density beside the dynamic viscosity: clear it, or withdraw
// the flow value just entered.
void ReynoldsForm::AskDensityQuestion(int index) {
    const int answer = platform::ShowMessage(QStringLiteral("Flow data based on Mass Flow Rate or Mass Flux\r\n"
                                                            "does not require Density as an input. Do you \r\n"
                                                            "want to clear the Density input?"),
                                             QStringLiteral("Reynolds Number Calculator"), platform::Buttons::OkCancel,
                                             platform::Icon::Question);
    if (answer == platform::AnswerOk) {
        GreyPropertyRowForFlow(2);
        TXT_Properties[2]->clear();
        LBL_FluidSelect->setText(QString::fromLatin1(kFluidHintMassFlow));
        propertiesReady_ = kTrue;
        flowReady_ = kTrue;
    } else {
        TXT_Flow[index]->clear();
    }
}

void ReynoldsForm::TXT_Flow_LostFocus(int index) {
    if (TXT_Flow[index]->hasSelectedText()) MNU_EditCopy->setEnabled(true);
}

// ---- Geometry ----------------------------------------------------------------------------------------

void ReynoldsForm::TXT_Geometry_Change(int index) {
    TXT_Results->clear();
    pipeData_ = QStringLiteral("(Unspecified) Pipe");
    if (RefuseEntry(TXT_Geometry[index], QString::fromLatin1(kGeometryNames[index]))) return;

    auto filled = [this](int i) { return Filled(TXT_Geometry[i]); };
    auto greyAndEmpty = [this](int i) {
        GreyGeometryRow(i);
        TXT_Geometry[i]->clear();
    };
    const bool cylinder = MNU_OptionsCylinder->isChecked();
    if (cylinder) {
        bool allOpen = true;
        for (const QLineEdit* box : TXT_Geometry) allOpen = allOpen && EmptyOrDisabled(box);
        if (allOpen) {
            for (int i = 0; i < 4; ++i) {
                OpenGeometryRow(i);
                TXT_Geometry[i]->clear();
            }
            geometryReady_ = kFalse;
            BTN_Calculate->setEnabled(false);
            return;
        }
        // One row out of four.
        if (filled(index))
            for (int i = 0; i < 4; ++i)
                if (i != index) greyAndEmpty(i);
        geometryReady_ = kTrue;
        UpdateCalculateButton();
        return;
    }

    // Non-circular: the radius row is out of use.
    if (EmptyOrDisabled(TXT_Geometry[1]) && EmptyOrDisabled(TXT_Geometry[2]) && EmptyOrDisabled(TXT_Geometry[3])) {
        greyAndEmpty(0);
        for (int i = 1; i < 4; ++i) {
            OpenGeometryRow(i);
            TXT_Geometry[i]->clear();
        }
        geometryReady_ = kFalse;
        BTN_Calculate->setEnabled(false);
        return;
    }
    if (LBL_Geometry[0]->isEnabled()) greyAndEmpty(0);
    const bool flowGiven = flowReady_ == kTrue;
    if (flowGiven && !(Filled(TXT_Flow[0]) || Filled(TXT_Flow[3]))) {
        // A volumetric or mass flow: any two of hydraulic diameter, perimeter and area.
        const int count = int(filled(1)) + int(filled(2)) + int(filled(3));
        if (count <= 1) {
            for (int i = 1; i < 4; ++i) OpenGeometryRow(i);
            geometryReady_ = kFalse;
        } else {
            if (filled(1) && filled(2)) GreyGeometryRow(3);
            else if (filled(1) && filled(3)) GreyGeometryRow(2);
            else GreyGeometryRow(1);
            geometryReady_ = kTrue;
        }
    } else if (index == 1 && (flowGiven || filled(1))) {
        // The hydraulic diameter alone.
        greyAndEmpty(2);
        greyAndEmpty(3);
        geometryReady_ = kTrue;
    } else if (index == 2 || index == 3) {
        // The perimeter with the area.
        if (filled(2) || filled(3)) {
            greyAndEmpty(1);
            if (flowGiven) {
                OpenGeometryRow(2);
                OpenGeometryRow(3);
            }
        }
        if (flowGiven || filled(2) || filled(3)) geometryReady_ = filled(2) && filled(3) ? kTrue : kFalse;
    }
    UpdateCalculateButton();
}

void ReynoldsForm::TXT_Geometry_LostFocus(int index) {
    if (TXT_Geometry[index]->hasSelectedText()) MNU_EditCopy->setEnabled(true);
}

}  // namespace kaw::calculators
