#pragma once
// PSU_MatNameForm / CPSU_MatNameForm: the "Add Material Data" dialog of the materials editors.
//
// It only collects and checks the values of one pipe-material entry; its result is the state of
// its controls, which the caller reads after exec(). OK hides it only after its checks pass;
// Cancel, Esc and the close box empty the five text boxes first, so an empty box that OK never
// leaves empty (the one the caller activated) means the user cancelled.
#include "pipesizing/MaterialEdits.h"
#include "platform/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::pipesizing {

class PSU_MatNameForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit PSU_MatNameForm(MaterialSide side, QWidget* parent = nullptr);

    MaterialSide Side() const { return side_; }

    void CMB_RoughnessType_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();

    // A caption label made inactive or active again: disabled / enabled in the incompressible
    // dialog, recoloured in the compressible one.
    void SetCaptionActive(QLabel* label, bool active);
    // Every input inactive (boxes, unit lists, the model list and their captions); the caller then
    // activates the one value to be changed.
    void DisableInputs();
    // Selects a stored unit in a unit list; a unit the list does not offer is added first, so that
    // an entry keeps its unit when OK is pressed without edits.
    static void SelectUnit(platform::ComboBox* list, const QString& unit);

    QLabel* LBL_Material = nullptr;
    QLineEdit* TXT_Material = nullptr;
    QLabel* LBL_Size = nullptr;
    QLineEdit* TXT_Size = nullptr;
    QLabel* LBL_Type = nullptr;
    QLineEdit* TXT_Type = nullptr;
    QLabel* LBL_PipeDiameter = nullptr;
    QLineEdit* TXT_Diameter = nullptr;
    platform::ComboBox* CMB_DiameterUnits = nullptr;
    QLabel* LBL_RoughnessModel = nullptr;
    platform::ComboBox* CMB_RoughnessType = nullptr;
    QLabel* LBL_Roughness = nullptr;
    QLineEdit* TXT_Roughness = nullptr;
    platform::ComboBox* CMB_RoughnessUnits = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;

public slots:
    void reject() override;  // the close box: Cancel

private:
    void BuildControls();
    void FillUnits(platform::ComboBox* list);
    bool Refuse(const QString& message, QLineEdit* box, bool clear);

    MaterialSide side_;
};

}  // namespace kaw::pipesizing
