#pragma once
// The velocity help of the forced-convection calculators: the mean velocity (ft/sec) from one
// flow quantity (velocity, volumetric or mass flow rate, mass flux) and, where needed, the
// cross-section (circular: radius, diameter, wetted perimeter or flow area; non-circular: flow
// area, or hydraulic diameter with wetted perimeter). The result is kept in FlowVelocityValue;
// Use writes it into the opener's velocity box. Use and Cancel only hide the dialog, so it keeps
// its inputs for the next opening; its close box discards it.
#include "heattransfer/Variant.h"
#include "platform/Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::heattransfer {

class ZORO_Velocity : public platform::Dialog {
    Q_OBJECT
public:
    explicit ZORO_Velocity(QWidget* parent = nullptr);

    void SetOpener(QLineEdit* velocityBox) { opener_ = velocityBox; }
    // The opener's velocity (ft/sec) written into the velocity box in the unit chosen beside it,
    // as typing it there does, so that the dialog opens with that velocity as its result (it
    // wrote the number of feet per second beside meters/sec under SI units, and Use handed back
    // 3.28 times the velocity).
    void ShowCurrentVelocity(const Variant& feetPerSecond);
    bool Discarded() const { return discarded_; }

    void OptionsCylinder_Click();
    void OptionsNon_Click();
    void TXT_Flow_Change(int index);
    void TXT_Geometry_Change(int index);
    void CMB_Flow_Click(int index);
    void CMB_Geometry_Click(int index);
    void BTN_ClearFlow_Click();
    void BTN_ClearGeometry_Click();
    void BTN_Calculate_Click();
    void BTN_Use_Click();
    void BTN_Cancel_Click();
    void ChooseUnitSystem(int item);  // 0 English, 1 SI, 2 both

    QLineEdit* TXT_Flow[4] = {};
    platform::ComboBox* CMB_Flow[4] = {};
    QLabel* LBL_Flow[4] = {};
    QLineEdit* TXT_Geometry[4] = {};
    platform::ComboBox* CMB_Geometry[4] = {};
    QLabel* LBL_Geometry[4] = {};
    QLabel* LBL_Velocity = nullptr;
    QLabel* LBL_GeometrySelect = nullptr;
    QRadioButton* OptionsCylinder = nullptr;
    QRadioButton* OptionsNon = nullptr;
    QPushButton* BTN_Calculate = nullptr;
    QPushButton* BTN_Use = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QAction* MNU_Options[3] = {};

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { BTN_Cancel_Click(); }

private:
    void Form_Load();
    void FillUnitLists();
    // F1 on a flow or geometry box: what to enter there, in the unit chosen beside it.
    void EntryHelp(bool flow, int i);
    bool Circular() const;
    void SetGeometryPrompt();
    void ClearResult();
    void SetResult(double velocity);
    void OpenRow(bool flow, int i, bool empty = true);
    void CloseRow(bool flow, int i);
    void OpenGeometryRowsWithoutEmptying();
    void EmptyGeometryBoxes();
    void CircularVelocity();
    void NonCircularVelocity();
    double Read(bool flow, int i) const;
    double Factor(bool flow, int i) const;
    void SetText(QLineEdit* box, const QString& text);

    QLineEdit* opener_ = nullptr;
    bool discarded_ = false;
    bool flowEntered_ = false;
    bool geometryEntered_ = false;
};

}  // namespace kaw::heattransfer
