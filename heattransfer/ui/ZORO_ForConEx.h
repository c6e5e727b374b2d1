#pragma once
// The external forced-convection calculator: flat plates, cylinders in cross flow (also inclined
// to the flow) and spheres, on the shared forced-convection window.
#include "heattransfer/ui/ForcedConvectionWindow.h"

namespace kaw::heattransfer {

class ZORO_ForConEx : public ForcedConvectionWindow {
    Q_OBJECT
public:
    ZORO_ForConEx();

    QRadioButton* FlatPlate = nullptr;
    QRadioButton* CylsAndSphere = nullptr;

    // Degrees between the cylinder axis and the flow (90: across the axis); kept between
    // calculations as the next default answer.
    double FlowAngleValue = 0;

    void ApplyCorrelation(const QString& title) override;

protected:
    std::optional<int> ChooseCorrelation() override;
    ForcedConvectionResult EvaluatePoint(bool showWarnings, int correlation, double reynolds) override;
    double ExtraInputValue() const override { return FlowAngleValue; }

private:
    bool AskFlowAngle();
};

// The correlation number of an external-flow list text (0: none).
int ExternalCorrelationNumber(const QString& listText);

}  // namespace kaw::heattransfer
