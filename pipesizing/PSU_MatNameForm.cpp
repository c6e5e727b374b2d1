/*
 * Collects one pipe entry typed by hand and leaves the answers in its controls; nothing here
 * stores them. BuildControls connects the signals before the constructor fills the lists, so the
 * first roughness model chosen already passes through CMB_RoughnessType_Click, which keeps the
 * roughness box and its unit list in step with the model. BTN_OK_Click accepts only when its
 * checks pass and otherwise reports through Refuse, leaving the dialog open. Cancelling goes
 * through reject, which empties the text boxes first.
 */
#include "pipesizing/PSU_MatNameForm.h"

#include "pipesizing/PanelOptionLists.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;

PSU_MatNameForm::PSU_MatNameForm(MaterialSide side, QWidget* parent) : platform::Dialog(parent), side_(side) {
    setObjectName(side == MaterialSide::Compressible ? QStringLiteral("CPSU_MatNameForm")
                                                     : QStringLiteral("PSU_MatNameForm"));
    setWindowTitle(QStringLiteral("Add Material Data"));
    BuildControls();
    shell::CenterFormUpperThird(this);
    shell::TrimSystemMenu(this);
    FillUnits(CMB_DiameterUnits);
    FillUnits(CMB_RoughnessUnits);
    // The filler selects "Absolute Roughness", which runs the model handler.
    if (side_ == MaterialSide::Compressible)
        FillCompressibleRoughnessTypeList(CMB_RoughnessType);
    else
        FillRoughnessTypeList(CMB_RoughnessType);
    platform::SetDefaultPointer();
}

// Inputs are created before their labels because each label takes its input as buddy, which is
// where the caption's Alt key moves the focus. Creation order also sets Qt's default Tab order, so
// moving these lines changes how the keyboard walks through the form.
void PSU_MatNameForm::BuildControls() {
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* name, const char* caption, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    auto box = [this](const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto list = [this](const char* name) {
        auto* c = new ComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    TXT_Material = box("TXT_Material");
    TXT_Size = box("TXT_Size");
    TXT_Type = box("TXT_Type");
    TXT_Diameter = box("TXT_Diameter");
    CMB_DiameterUnits = list("CMB_DiameterUnits");
    CMB_RoughnessType = list("CMB_RoughnessType");
    TXT_Roughness = box("TXT_Roughness");
    CMB_RoughnessUnits = list("CMB_RoughnessUnits");
    LBL_Material = label("LBL_Material", "Material &Name:", TXT_Material);
    LBL_Size = label("LBL_Size", "Nominal &Size:", TXT_Size);
    LBL_Type = label("LBL_Type", "Material &Type:", TXT_Type);
    LBL_PipeDiameter = label("LBL_PipeDiameter", "&Pipe Diameter:", TXT_Diameter);
    LBL_RoughnessModel = label("LBL_RoughnessModel", "Roughness &Model:", CMB_RoughnessType);
    LBL_Roughness = label("LBL_Roughness", "&Roughness:", TXT_Roughness);

    // row advances on the last widget of each line: the three names take rows 0 to 2, diameter 3,
    // model 4, roughness 5, and the buttons end up in row 6.
    int row = 0;
    for (auto [l, b] : {std::pair{LBL_Material, TXT_Material}, {LBL_Size, TXT_Size}, {LBL_Type, TXT_Type}}) {
        grid->addWidget(l, row, 0);
        grid->addWidget(b, row++, 1, 1, 2);
    }
    grid->addWidget(LBL_PipeDiameter, row, 0);
    grid->addWidget(TXT_Diameter, row, 1);
    grid->addWidget(CMB_DiameterUnits, row++, 2);
    grid->addWidget(LBL_RoughnessModel, row, 0);
    grid->addWidget(CMB_RoughnessType, row++, 1, 1, 2);
    grid->addWidget(LBL_Roughness, row, 0);
    grid->addWidget(TXT_Roughness, row, 1);
    grid->addWidget(CMB_RoughnessUnits, row++, 2);

    BTN_OK = new QPushButton(QStringLiteral("&OK"), this);
    BTN_OK->setObjectName(QStringLiteral("BTN_OK"));
    SetDefaultButton(BTN_OK);
    BTN_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BTN_Cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    SetCancelButton(BTN_Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    grid->addLayout(buttons, row, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(CMB_RoughnessType, &ComboBox::Click, this, [this] { CMB_RoughnessType_Click(); });
}

void PSU_MatNameForm::FillUnits(ComboBox* list) {
    units::FillUnitList(list, side_ == MaterialSide::Compressible ? units::ufDiameter : units::ufLength);
}

// Selects a unit by name. One that is not in the list is appended and selected, so in a list of 8
// it gets index 8. A blank unit adds nothing and passes the negative search result on to
// SetListIndex.
void PSU_MatNameForm::SelectUnit(ComboBox* list, const QString& unit) {
    int i = shell::FindComboBoxItem(list, unit);
    if (i < 0 && !unit.trimmed().isEmpty()) {
        list->addItem(unit.trimmed());
        i = list->count() - 1;
    }
    list->SetListIndex(i);
}

void PSU_MatNameForm::SetCaptionActive(QLabel* label, bool active) {
    if (side_ == MaterialSide::Compressible)
        shell::SetLabelActive(label, active);
    else
        label->setEnabled(active);
}

// Locks all inputs and leaves OK and Cancel usable. BTN_OK_Click skips the checks of disabled
// boxes, though the reserved-name check still applies. Choosing a roughness model afterwards would
// enable the roughness box again, because the handler starts by doing so.
void PSU_MatNameForm::DisableInputs() {
    for (QLineEdit* b : {TXT_Material, TXT_Size, TXT_Type, TXT_Diameter, TXT_Roughness}) b->setEnabled(false);
    for (QLabel* l : {LBL_Size, LBL_Type, LBL_Material, LBL_PipeDiameter}) SetCaptionActive(l, false);
    CMB_DiameterUnits->setEnabled(false);
    CMB_RoughnessUnits->setEnabled(false);
    for (QLabel* l : {LBL_Roughness, LBL_RoughnessModel}) SetCaptionActive(l, false);
    CMB_RoughnessType->setEnabled(false);
}

// Adapts the roughness inputs to the model's list index. Only index 0 uses a unit. Starting from
// "0.05", index 1 keeps the text, index 2 replaces it with "0", and going back to index 0 clears
// that "0". The comparison is on exact text, so "0.0" stays.
void PSU_MatNameForm::CMB_RoughnessType_Click() {
    const int m = CMB_RoughnessType->ListIndex();
    TXT_Roughness->setEnabled(true);
    CMB_RoughnessUnits->setEnabled(true);
    // The compressible list has no Hazen-Williams factor: its code 3 is the explicit friction factor.
    const bool emptiesBox = side_ == MaterialSide::Compressible ? m == 3 : (m == 3 || m == 4);
    if (m != 0) {
        // The unit is deselected as well as disabled, so no earlier choice remains showing for a
        // model that has none.
        CMB_RoughnessUnits->SetListIndex(-1);
        CMB_RoughnessUnits->setEnabled(false);
        if (m == 1 && TXT_Roughness->text() == QLatin1String("0")) TXT_Roughness->clear();
        if (m == 2) TXT_Roughness->setText(QStringLiteral("0"));
        if (emptiesBox) TXT_Roughness->clear();
    } else {
        if (TXT_Roughness->text() == QLatin1String("0")) TXT_Roughness->clear();
        FillUnits(CMB_RoughnessUnits);
    }
    // Index 2 has its value filled in already, so focus stays put. The visibility test also skips
    // the call made while the constructor fills the list, before the window is shown.
    if (m != 2 && TXT_Roughness->isEnabled() && TXT_Roughness->isVisible()) TXT_Roughness->setFocus();
}

// Reports a failed check and returns focus to the box at fault, after the message has closed. The
// name checks pass clear as false so the text can be corrected; the numeric checks wipe it. The
// result is false on each call.
bool PSU_MatNameForm::Refuse(const QString& message, QLineEdit* box, bool clear) {
    platform::Beep();
    platform::ShowMessage(message, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
    if (clear && !box->text().isEmpty()) box->clear();
    if (box->isEnabled() && box->isVisible()) box->setFocus();
    return false;
}

// Checks run from top to bottom and stop at the first failure, so one message appears per click. A
// disabled box is skipped because the user could not correct it.
void PSU_MatNameForm::BTN_OK_Click() {
    struct NameCheck {
        QLineEdit* box;
        const char* message;
    };
    for (const NameCheck& c : {NameCheck{TXT_Material, "No Material name was entered."},
                               NameCheck{TXT_Size, "No Size name was entered."},
                               NameCheck{TXT_Type, "No Type name was entered."}}) {
        if (c.box->isEnabled() && c.box->text().isEmpty()) {
            Refuse(QString::fromLatin1(c.message), c.box, false);
            return;
        }
    }
    if (TXT_Diameter->isEnabled() && !(shell::TextToSingle(TXT_Diameter->text()) > 0)) {
        Refuse(QStringLiteral("Valid Diameter was not entered."), TXT_Diameter, true);
        return;
    }
    // Unlike the diameter, zero passes here; roughness model 2 depends on that, since it puts "0"
    // in the box.
    if (TXT_Roughness->isEnabled() && !(shell::TextToSingle(TXT_Roughness->text()) >= 0)) {
        Refuse(QStringLiteral("Valid Roughness was not entered."), TXT_Roughness, true);
        return;
    }
    // Applies also to the preset, inactive name of an added size or type.
    if (IsReservedMaterialName(StoredMaterialName(TXT_Material->text()))) {
        // When the name box is disabled, Refuse shows the message but leaves the focus where it
        // was.
        Refuse(QStringLiteral("Invalid material name."), TXT_Material, false);
        return;
    }
    accept();
}

void PSU_MatNameForm::BTN_Cancel_Click() { reject(); }

// Overrides the virtual method, so a rejection that does not come from the Cancel button clears
// the boxes too. They are emptied before the base class closes the dialog, so whoever reads them
// afterwards finds no text; the list selections are left as they are.
void PSU_MatNameForm::reject() {
    for (QLineEdit* b : {TXT_Material, TXT_Size, TXT_Type, TXT_Diameter, TXT_Roughness}) b->clear();
    QDialog::reject();
}

}  // namespace kaw::pipesizing
