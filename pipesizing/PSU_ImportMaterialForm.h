#pragma once
// PSU_ImportMaterialForm / CPSU_ImportMaterialForm: the "Import Material Data File" window of the
// materials editors. It reads a text file of pipe entries, one a line (material, nominal size,
// type, inner diameter, separated by a comma or a tab), gives each the diameter unit and the
// absolute roughness chosen in the window, appends them to its side's list as user entries
// (unsorted) and rewrites the user file. A file that cannot be read adds nothing.
#include "pipesizing/MaterialEdits.h"
#include "platform/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::pipesizing {

class PSU_ImportMaterialForm : public platform::Dialog {
    Q_OBJECT
public:
    // fileDialogOwner: the pipe window over which the file dialog opens.
    explicit PSU_ImportMaterialForm(MaterialSide side, QWidget* fileDialogOwner, QWidget* parent = nullptr);

    void BTN_Import_Click();
    void BTN_Close_Click();

    platform::ComboBox* CMB_SeparationType = nullptr;
    platform::ComboBox* CMB_DiameterUnits = nullptr;
    QLineEdit* TXT_Roughness = nullptr;
    platform::ComboBox* CMB_RoughnessUnits = nullptr;
    QPushButton* BTN_Import = nullptr;
    QPushButton* BTN_Close = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Position();
    // The entries of the file's lines, asking about each line without a diameter; reading stops
    // at a No.
    std::vector<fluids::MaterialRecord> ReadEntries(const QStringList& lines) const;

    MaterialSide side_;
    QWidget* fileDialogOwner_;
};

}  // namespace kaw::pipesizing
