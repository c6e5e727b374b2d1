#pragma once
// The free-convection calculator: a surface in a quiescent fluid, eighteen correlations for
// plates, cylinders, spheres, a cone, vertical channels and gas-filled enclosures. Properties come
// from the built-in tables, the steam library or the user; Gr and Pr are shown as the inputs are
// entered; Calculate gives Nu and h of the user's point and a 100-point sweep over Ra = Gr Pr.
#include "heattransfer/Variant.h"
#include "heattransfer/ui/CalculatorFrame.h"

namespace kaw::heattransfer {

class ZORO_FreeConv : public CalculatorFrame {
    Q_OBJECT
public:
    ZORO_FreeConv();

    void CalcButton_Click() override;
    void CalculatePropertiesButton_Click() override;
    void UpdateCalcButton() override;
    void ApplyCorrelation(const QString& title) override;
    void RecomputeGroups(QLineEdit* changed) override;
    void InputBox_LostFocus(QLineEdit* box) override;
    void FluidOptions_Click() override;
    void SetPropertyInputLocks() override;
    void ClearPropertyInputs() override;
    QString FluidHelpText() const override;

    // The cone's half angle, the plate angle or the channel length of the last prompt; kept from
    // run to run so that the prompt offers it again. Empty until a prompt is answered.
    Variant ExtraGeometryValue;

    CalculatorFrame::InputRow Conductivity, SpecificHeat, Viscosity, Density, Compressibility;

private:
    // Asks for the value correlation needs (cone, inclined plates, channels); false: the run ends.
    bool AskGeometryValue(int correlation);
    void UpdateInputTexts();
    bool CheckInputs(bool propertyStep);
    void WaterSteamProperties(bool steam, double meanF, double& rho, double& cp, double& mu, double& k, double& beta);
};

}  // namespace kaw::heattransfer
