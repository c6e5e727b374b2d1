#pragma once
// PSU_CreateMixtureForm: composes a mixture of Databank compounds, or edits the composition of the
// mixture selected in the fluid dialog's model tree. The user adds compounds with a fraction in
// percent, balances the fractions to 100 % and names the mixture; OK writes one mixture node with
// a child node per component into the fluid dialog's tree. The model itself is never touched.
#include "fluids/CFluid.h"
#include "platform/Dialog.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace kaw::platform {
class ComboBox;
class Grid;
}  // namespace kaw::platform

namespace kaw::pipesizing {

class PSU_FluidPropertiesForm;

class PSU_CreateMixtureForm : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kComponentRows = 50;

    explicit PSU_CreateMixtureForm(PSU_FluidPropertiesForm* owner);

    bool EditMode = false;
    bool Cancelled = false;
    void SetupEditMixtures();
    void SetupMixtureName();
    void BTN_Search_Click();
    void BTN_AddtoMixture_Click();
    void BTN_Remainder_Click();
    void BTN_Ratio_Click();
    void BTN_MixRemove_Click();
    void BTN_Clear_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    const fluids::CFluid& MixtureFluid() const { return *mixture_; }
    int ComponentCount() const;

    QTreeWidget* LVW_AvailableFluids = nullptr;
    QPushButton* BTN_Search = nullptr;
    QPushButton* BTN_AddtoMixture = nullptr;
    QLabel* LBL_Fraction = nullptr;
    platform::ComboBox* CMB_Fraction = nullptr;
    QLineEdit* TXT_NewMixtureName = nullptr;
    platform::Grid* GRD_Data = nullptr;
    QPushButton* BTN_Remainder = nullptr;
    QPushButton* BTN_Ratio = nullptr;
    QPushButton* BTN_MixRemove = nullptr;
    QPushButton* BTN_Clear = nullptr;
    QLabel* LBL_TotalFraction = nullptr;
    QLineEdit* TXT_Check = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Help = nullptr;

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SetupComponentGrid();
    void ClearComponentGrid();
    void FillFractionList();
    bool IsComponentInGrid(const QString& name) const;
    std::vector<float> GridFractions() const;
    void SetRowFraction(int row, float percent);
    void Refresh();
    void ValidateEdit(int row, int col, QString* text, bool* cancel);

    PSU_FluidPropertiesForm* owner_;
    std::shared_ptr<fluids::CFluid> mixture_;
};

}  // namespace kaw::pipesizing
