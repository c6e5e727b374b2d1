#pragma once
// PSU_MaterialEditForm / CPSU_MaterialEditForm: the "Materials Database" window of a pipe-sizing
// tool, which edits that tool's pipe-material list (PsuMaterials or CpsuMaterials) through the
// three cascading lists material, nominal size, type; every edit is written to the user file at
// once. The pipe window shows it modally and refills its own material lists when it closes.
//
// The window keeps no state but its lists: each LST_Material item carries, as its item data
// (Qt::UserRole), the read-only mark of its material (the Source of its first entry; 0 editable).
//   PSU_MaterialEditForm.cpp     the window, the cascade and its readouts, add, diameter, roughness
//   PSU_MaterialEditActions.cpp  renaming and deleting materials, sizes and types
#include "pipesizing/MaterialEdits.h"
#include "platform/Dialog.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform {
class ListBox;
class OptionArray;
}  // namespace kaw::platform

namespace kaw::pipesizing {

class PSU_MatNameForm;

class PSU_MaterialEditForm : public platform::Dialog {
    Q_OBJECT
public:
    // parent: the pipe window, over which the import asks for its file.
    explicit PSU_MaterialEditForm(MaterialSide side, QWidget* parent = nullptr);
    ~PSU_MaterialEditForm() override;

    MaterialSide Side() const { return side_; }

    void RefillMaterialEditorLists();
    void LST_Material_Click();
    void LST_Size_Click();
    void LST_Type_Click();
    // The entry named by the three selections (the highest index); 0 when none.
    int FindSelectedMaterialRecord() const;

    void BTN_Add_Click();
    void BTN_Change_Click();
    void BTN_Delete_Click();
    void BTN_ChangeDiameter_Click();
    void BTN_ChangeRoughness_Click();
    void BTN_ImportFile_Click();
    void BTN_Close_Click();
    void BTN_Help_Click();

    void AddNewMaterial();
    void AddNewSize();
    void AddNewType();
    void RenameMaterial();
    void RenameSize();
    void RenameType();
    void DeleteMaterial();
    void DeleteSize();
    void DeleteType();

    QLabel* LBL_Material = nullptr;
    platform::ListBox* LST_Material = nullptr;
    QLabel* LBL_Size = nullptr;
    platform::ListBox* LST_Size = nullptr;
    QLabel* LBL_Type = nullptr;
    platform::ListBox* LST_Type = nullptr;
    QGroupBox* FRM_Edit = nullptr;
    platform::OptionArray* OPT_Edit = nullptr;
    QPushButton* BTN_Add = nullptr;
    QPushButton* BTN_Change = nullptr;
    QPushButton* BTN_Delete = nullptr;
    QLabel* LBL_DiameterHeader = nullptr;
    QLabel* LBL_Diameter = nullptr;
    QLabel* LBL_RoughnessModel = nullptr;
    QLabel* LBL_Roughness = nullptr;
    QLabel* LBL_ReadOnly = nullptr;
    QPushButton* BTN_ChangeDiameter = nullptr;
    QPushButton* BTN_ChangeRoughness = nullptr;
    QPushButton* BTN_ImportFile = nullptr;
    QPushButton* BTN_Close = nullptr;
    QPushButton* BTN_Help = nullptr;

private:
    void BuildControls();
    MaterialList& List() const { return SideMaterials(side_); }
    int16_t& Count() const { return SideMaterialCount(side_); }
    bool IsCompressible() const { return side_ == MaterialSide::Compressible; }
    // The read-only mark of the selected material; 0 when none is selected.
    int SelectedMark() const;
    QString Selected(const platform::ListBox* list) const;
    std::unique_ptr<PSU_MatNameForm> NewDialog();
    // Appends the dialog's entry, sorts and saves; the entry as stored, or nothing when it could
    // not be added or saved.
    std::optional<fluids::MaterialRecord> AppendMaterialFromDialog(const PSU_MatNameForm& dialog);
    // An add: the dialog (material, and size, preset and inactive when asked), then the append;
    // the entry as stored, or nothing when cancelled or not saved.
    std::optional<fluids::MaterialRecord> AddFromDialog(bool presetMaterial, bool presetSize);
    // The side's save; a failed save has reloaded the list from the files, so the lists are
    // rebuilt from it. False then.
    bool Save();
    // Selects a row and runs the list's handler even when the row was already selected.
    void SelectRow(platform::ListBox* list, int row, void (PSU_MaterialEditForm::*handler)());
    void ShowRoughnessCaption(const fluids::MaterialRecord& record);
    // The guards of the edit actions: a selection at the level, a material that is not
    // read-only. False (after the beep and message) when the action must not go on.
    bool Guard(const platform::ListBox* level, const char* noSelection, const char* readOnly);
    void Tell(const QString& text) const;
    void HideReadouts();
    // The dialog of a change of diameter or roughness, over the selected entry (its model chosen,
    // every input inactive); nothing when the guards refuse. index: the selected entry.
    std::unique_ptr<PSU_MatNameForm> OpenChangeDialog(const char* readOnly, int& index);
    // A rename: the guards, then the dialog with the level's name box active. The new name as
    // stored, or nothing when refused, cancelled or unchanged.
    std::optional<QString> AskNewName(const platform::ListBox* level, const char* noSelection, const char* readOnly,
                                      QLabel* PSU_MatNameForm::*caption, QLineEdit* PSU_MatNameForm::*box);
    // A delete: the guards, then its question; false (focus to Close) unless answered Yes.
    bool ConfirmDelete(const platform::ListBox* level, const char* noSelection, const char* readOnly, const char* what,
                       const char* scope);
    template <class Handler>
    void DispatchByLevel(Handler material, Handler size, Handler type);

    MaterialSide side_;
};

}  // namespace kaw::pipesizing
