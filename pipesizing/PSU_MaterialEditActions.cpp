// PSU_MaterialEditForm: renaming and deleting the selected material, size or type.
#include "pipesizing/PSU_MatNameForm.h"
#include "pipesizing/PSU_MaterialEditForm.h"

#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kaw::pipesizing {

using shell::GLOBAL;

namespace {

// The dialog of a rename: the selected entry's model chosen first (so that what its handler
// enables is disabled again), every input inactive, then only the name box of the level active,
// holding the old name all selected.
void PrepareRename(PSU_MatNameForm& d, int16_t roughnessType, bool found, QLabel* caption, QLineEdit* box,
                   const QString& oldName) {
    if (found && roughnessType >= 0 && roughnessType < d.CMB_RoughnessType->count())
        d.CMB_RoughnessType->SetListIndex(roughnessType);
    d.DisableInputs();
    box->setEnabled(true);
    d.SetCaptionActive(caption, true);
    box->setText(oldName);
    box->selectAll();
}

bool AskDelete(const QString& question) {
    platform::Beep();
    return platform::ShowMessage(question, GLOBAL.MessageTitle, platform::Buttons::YesNo, platform::Icon::Question) ==
           platform::AnswerYes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Renaming

void PSU_MaterialEditForm::RenameMaterial() {
    if (!Guard(LST_Material, "No Material is selected.",
               "This material cannot be changed because it is from a read-only file."))
        return;
    const QString old = Selected(LST_Material);
    const int i = FindSelectedMaterialRecord();
    auto d = NewDialog();
    PrepareRename(*d, i ? List()[static_cast<size_t>(i)].RoughnessType : 0, i > 0, d->LBL_Material, d->TXT_Material,
                  old);
    d->exec();
    const QString typed = d->TXT_Material->text();
    if (typed.isEmpty() || typed == old) return;
    platform::BusyCursor busy;
    const QString name = shell::ReplaceDelimitersWithSpaces(typed);
    d->TXT_Material->setText(name);
    pipesizing::RenameMaterial(List(), Count(), old, name);
    if (!Save()) return;
    RefillMaterialEditorLists();
    LST_Material->SetListIndex(shell::FindListItem(LST_Material, name));
    LST_Size->SetListIndex(-1);
    LST_Type->SetListIndex(-1);
}

void PSU_MaterialEditForm::RenameSize() {
    if (!Guard(LST_Size, "No Size is selected.",
               "This material size cannot be changed because it is from a read-only file.")) {
        BTN_Close->setFocus();
        return;
    }
    const QString old = Selected(LST_Size);
    const int i = FindSelectedMaterialRecord();
    auto d = NewDialog();
    PrepareRename(*d, i ? List()[static_cast<size_t>(i)].RoughnessType : 0, i > 0, d->LBL_Size, d->TXT_Size, old);
    d->exec();
    const QString typed = d->TXT_Size->text();
    if (!typed.isEmpty() && typed != old) {
        platform::BusyCursor busy;
        const QString name = shell::ReplaceDelimitersWithSpaces(typed);
        d->TXT_Size->setText(name);
        pipesizing::RenameSize(List(), Count(), Selected(LST_Material), old, name);
        if (Save()) {
            LST_Size->Clear();
            LST_Material_Click();
            LST_Size->SetListIndex(shell::FindListItem(LST_Size, name));
            LST_Type->SetListIndex(-1);
        }
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::RenameType() {
    if (!Guard(LST_Type, "No Type is selected.",
               "This material type cannot be changed because it is from a read-only file.")) {
        BTN_Close->setFocus();
        return;
    }
    const QString old = Selected(LST_Type);
    const int i = FindSelectedMaterialRecord();
    auto d = NewDialog();
    PrepareRename(*d, i ? List()[static_cast<size_t>(i)].RoughnessType : 0, i > 0, d->LBL_Type, d->TXT_Type, old);
    d->exec();
    const QString typed = d->TXT_Type->text();
    if (!typed.isEmpty() && typed != old) {
        platform::BusyCursor busy;
        const QString name = shell::ReplaceDelimitersWithSpaces(typed);
        d->TXT_Type->setText(name);
        pipesizing::RenameType(List(), Count(), Selected(LST_Material), Selected(LST_Size), old, name);
        if (Save()) {
            LST_Type->RemoveItem(LST_Type->ListIndex());
            LST_Type->AddItem(name);
            LST_Type->SetListIndex(shell::FindListItem(LST_Type, name));
        }
    }
    BTN_Close->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Deleting

void PSU_MaterialEditForm::DeleteMaterial() {
    if (!Guard(LST_Material, "No Material is selected.",
               "This material cannot be deleted because it is from a read-only file.")) {
        BTN_Close->setFocus();
        return;
    }
    const QString material = Selected(LST_Material);
    if (AskDelete(QStringLiteral("Deleting material '") + material + QStringLiteral("' will remove from the user data file") +
                  QStringLiteral(" all data on this material. Are sure you want to delete this material?"))) {
        platform::BusyCursor busy;
        pipesizing::DeleteMaterial(List(), Count(), material);
        if (Save()) {
            LST_Material->RemoveItem(LST_Material->ListIndex());
            LST_Size->Clear();
            LST_Type->Clear();
            LBL_Diameter->hide();
            LBL_Roughness->hide();
        }
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::DeleteSize() {
    if (!Guard(LST_Size, "No Size is selected.",
               "This material size cannot be deleted because it is from a read-only file.")) {
        BTN_Close->setFocus();
        return;
    }
    const QString size = Selected(LST_Size);
    if (AskDelete(QStringLiteral("Deleting material size '") + size +
                  QStringLiteral("' will remove from the user data file") +
                  QStringLiteral(" all data on this material size. Are sure you want to delete this material size?"))) {
        platform::BusyCursor busy;
        pipesizing::DeleteSize(List(), Count(), Selected(LST_Material), size);
        if (Save()) {
            LST_Size->RemoveItem(LST_Size->ListIndex());
            LST_Type->Clear();
            LBL_Diameter->hide();
            LBL_Roughness->hide();
        }
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::DeleteType() {
    if (!Guard(LST_Type, "No Type is selected.",
               "This material type cannot be deleted because it is from a read-only file.")) {
        BTN_Close->setFocus();
        return;
    }
    const QString type = Selected(LST_Type);
    if (AskDelete(QStringLiteral("Deleting material size and type '") + type +
                  QStringLiteral("' will remove from the user data file") +
                  QStringLiteral(" the data on this material size and type. Are sure you want to delete this material "
                                 "size and type?"))) {
        platform::BusyCursor busy;
        pipesizing::DeleteType(List(), Count(), Selected(LST_Material), Selected(LST_Size), type);
        if (Save()) {
            LST_Type->RemoveItem(LST_Type->ListIndex());
            LBL_Diameter->hide();
            LBL_Roughness->hide();
        }
    }
    BTN_Close->setFocus();
}

}  // namespace kaw::pipesizing
