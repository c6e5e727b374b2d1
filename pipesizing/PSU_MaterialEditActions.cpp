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

bool AskDelete(const QString& question) {
    platform::Beep();
    return platform::ShowMessage(question, GLOBAL.MessageTitle, platform::Buttons::YesNo, platform::Icon::Question) ==
           platform::AnswerYes;
}

QString DeleteQuestion(const char* what, const QString& name, const char* scope) {
    return QStringLiteral("Deleting ") + QLatin1String(what) + QStringLiteral(" '") + name +
           QStringLiteral("' will remove from the user data file") + QLatin1String(scope);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Renaming

std::optional<QString> PSU_MaterialEditForm::AskNewName(const platform::ListBox* level, const char* noSelection,
                                                        const char* readOnly, QLabel* PSU_MatNameForm::*caption,
                                                        QLineEdit* PSU_MatNameForm::*box) {
    if (!Guard(level, noSelection, readOnly)) return std::nullopt;
    const QString old = Selected(level);
    const int i = FindSelectedMaterialRecord();
    auto d = NewDialog();
    // The entry's model first, so that what its handler enables is disabled again; then only the
    // name box of the level active, holding the old name all selected.
    const int16_t model = i ? List()[static_cast<size_t>(i)].RoughnessType : int16_t(-1);
    if (model >= 0 && model < d->CMB_RoughnessType->count()) d->CMB_RoughnessType->SetListIndex(model);
    d->DisableInputs();
    QLineEdit* edit = (*d).*box;
    edit->setEnabled(true);
    d->SetCaptionActive((*d).*caption, true);
    edit->setText(old);
    edit->selectAll();
    d->exec();
    const QString name = StoredMaterialName(edit->text());
    if (name.isEmpty() || name == old) return std::nullopt;
    return name;
}

void PSU_MaterialEditForm::RenameMaterial() {
    const QString old = Selected(LST_Material);
    const auto name = AskNewName(LST_Material, "No Material is selected.",
                                 "This material cannot be changed because it is from a read-only file.",
                                 &PSU_MatNameForm::LBL_Material, &PSU_MatNameForm::TXT_Material);
    if (!name) return;
    platform::BusyCursor busy;
    pipesizing::RenameMaterial(List(), Count(), old, *name);
    if (!Save()) return;
    RefillMaterialEditorLists();
    LST_Material->SetListIndex(shell::FindListItem(LST_Material, *name));
    LST_Size->SetListIndex(-1);
    LST_Type->SetListIndex(-1);
}

void PSU_MaterialEditForm::RenameSize() {
    const QString old = Selected(LST_Size);
    const auto name = AskNewName(LST_Size, "No Size is selected.",
                                 "This material size cannot be changed because it is from a read-only file.",
                                 &PSU_MatNameForm::LBL_Size, &PSU_MatNameForm::TXT_Size);
    if (name) {
        platform::BusyCursor busy;
        pipesizing::RenameSize(List(), Count(), Selected(LST_Material), old, *name);
        if (Save()) {
            LST_Size->Clear();
            LST_Material_Click();
            LST_Size->SetListIndex(shell::FindListItem(LST_Size, *name));
            LST_Type->SetListIndex(-1);
        }
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::RenameType() {
    const QString old = Selected(LST_Type);
    const auto name = AskNewName(LST_Type, "No Type is selected.",
                                 "This material type cannot be changed because it is from a read-only file.",
                                 &PSU_MatNameForm::LBL_Type, &PSU_MatNameForm::TXT_Type);
    if (name) {
        platform::BusyCursor busy;
        pipesizing::RenameType(List(), Count(), Selected(LST_Material), Selected(LST_Size), old, *name);
        if (Save()) {
            LST_Type->RemoveItem(LST_Type->ListIndex());
            LST_Type->AddItem(*name);
            LST_Type->SetListIndex(shell::FindListItem(LST_Type, *name));
        }
    }
    BTN_Close->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Deleting

bool PSU_MaterialEditForm::ConfirmDelete(const platform::ListBox* level, const char* noSelection, const char* readOnly,
                                         const char* what, const char* scope) {
    const bool yes = Guard(level, noSelection, readOnly) && AskDelete(DeleteQuestion(what, Selected(level), scope));
    if (!yes) BTN_Close->setFocus();
    return yes;
}

void PSU_MaterialEditForm::DeleteMaterial() {
    if (!ConfirmDelete(LST_Material, "No Material is selected.",
                       "This material cannot be deleted because it is from a read-only file.", "material",
                       " all data on this material. Are sure you want to delete this material?"))
        return;
    platform::BusyCursor busy;
    pipesizing::DeleteMaterial(List(), Count(), Selected(LST_Material));
    if (Save()) {
        LST_Material->RemoveItem(LST_Material->ListIndex());
        LST_Size->Clear();
        LST_Type->Clear();
        HideReadouts();
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::DeleteSize() {
    if (!ConfirmDelete(LST_Size, "No Size is selected.",
                       "This material size cannot be deleted because it is from a read-only file.", "material size",
                       " all data on this material size. Are sure you want to delete this material size?"))
        return;
    platform::BusyCursor busy;
    pipesizing::DeleteSize(List(), Count(), Selected(LST_Material), Selected(LST_Size));
    if (Save()) {
        LST_Size->RemoveItem(LST_Size->ListIndex());
        LST_Type->Clear();
        HideReadouts();
    }
    BTN_Close->setFocus();
}

void PSU_MaterialEditForm::DeleteType() {
    if (!ConfirmDelete(LST_Type, "No Type is selected.",
                       "This material type cannot be deleted because it is from a read-only file.",
                       "material size and type",
                       " the data on this material size and type. Are sure you want to delete this material size "
                       "and type?"))
        return;
    platform::BusyCursor busy;
    pipesizing::DeleteType(List(), Count(), Selected(LST_Material), Selected(LST_Size), Selected(LST_Type));
    if (Save()) {
        LST_Type->RemoveItem(LST_Type->ListIndex());
        HideReadouts();
    }
    BTN_Close->setFocus();
}

}  // namespace kaw::pipesizing
