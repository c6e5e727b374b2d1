#pragma once
// The internal forced-convection calculator: circular pipes and ducts (long and short, wall
// temperature or heat flux constant, McAdams' short pipe), helical coils, the general tube
// correlations, liquid metals, concentric annuli and parallel-plate ducts, on the shared
// forced-convection window. The annulus and plate geometries take their dimensions from a dialog,
// which writes the hydraulic diameter into the length box and locks it.
#include "heattransfer/InternalFlowNusselt.h"
#include "heattransfer/ui/ForcedConvectionWindow.h"

namespace kaw::heattransfer {

class ZORO_ForConv1 : public ForcedConvectionWindow {
    Q_OBJECT
public:
    ZORO_ForConv1();

    QRadioButton* PipesAndDucts = nullptr;
    QRadioButton* Annulus = nullptr;
    QRadioButton* ParallelPlate = nullptr;
    QPushButton* AnnulusGeometryButton = nullptr;

    // The extra input of the chosen correlation: L/D of a short pipe, d/D of a coil, the plate
    // spacing in ft; the answer text as typed, kept as the next prompt's default.
    Variant GeometryRatioValue;

    void PipesAndDucts_Click();
    void Annulus_Click();
    void ParallelPlate_Click();
    void AnnulusGeometryButton_Click();
    void ApplyCorrelation(const QString& title) override;

    // The duct dimensions the engine reads: the window's length and the dialogs' stored values.
    DuctGeometry Geometry() const;

protected:
    std::optional<int> ChooseCorrelation() override;
    ForcedConvectionResult EvaluatePoint(bool showWarnings, int correlation, double reynolds) override;
    double ExtraInputValue() const override;
    QWidget* FocusAfterCorrelation() const override;

private:
    enum class LengthSource { Typed, Dialog };
    void SetLengthSource(LengthSource source);
    // Each option's own steps after the frame's (list filled, first correlation chosen).
    void PipesAndDuctsSteps();
    void AnnulusSteps();
    void ParallelPlateSteps();
    void ReadDialogLength();
    bool AskGeometryRatio(int prompt);
};

// The correlation number of an internal-flow list text (0: none).
int InternalCorrelationNumber(const QString& listText);

}  // namespace kaw::heattransfer
