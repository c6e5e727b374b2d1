#pragma once
// The forced-convection calculators (external flow ZORO_ForConEx, internal flow ZORO_ForConv1):
// what both windows share on top of the calculator frame. The velocity group with its help
// dialog, the four property rows, the leave-the-box checks in the order each box needs them, the
// unit lists, the fluid choice with its property-input locks, the property step (the built-in
// tables at one atmosphere, water and steam from the steam library), the calculation of the
// user's point with its 100-point sweep over the Reynolds number, and the printout's geometry
// lines.
//
// A window derives from it, adds its geometry options and calls FinishLoad with the controls of
// its geometry group in tab order; it supplies the correlation number of the list text (asking
// for an extra input where the correlation needs one) and the engine call of one point.
//
// Working units: length ft, velocity ft/s, density lbm/ft^3, viscosity lbm/(ft hr), specific heat
// Btu/(lbm F), conductivity Btu/(hr ft F), pressure psia, temperature F. Re = 3600 rho V L / mu,
// Pr = cp mu / k.
#include "heattransfer/ForcedConvectionResult.h"
#include "heattransfer/ui/CalculatorFrame.h"

#include <optional>

namespace kaw::heattransfer {

enum class ForcedFlow { External, Internal };

class ForcedConvectionWindow : public CalculatorFrame {
    Q_OBJECT
public:
    ForcedFlow Flow() const { return flow_; }

    // The velocity group and the property rows (objectNames as the names).
    QGroupBox* VelocityFrame = nullptr;
    QLineEdit* InputVelocity = nullptr;
    platform::ComboBox* VelocityUnits = nullptr;
    QPushButton* AssistButton = nullptr;
    QLabel* ThermalCondLabel = nullptr;
    QLineEdit* InputThermalConductivity = nullptr;
    platform::ComboBox* ThermalConductivityUnits = nullptr;
    QLabel* SpecificHeatLabel = nullptr;
    QLineEdit* InputSpecificHeat = nullptr;
    platform::ComboBox* SpecificHeatUnits = nullptr;
    QLabel* ViscosityLabel = nullptr;
    QLineEdit* InputViscosity = nullptr;
    platform::ComboBox* ViscosityUnits = nullptr;
    QLabel* DensityLabel = nullptr;
    QLineEdit* InputDensity = nullptr;
    platform::ComboBox* DensityUnits = nullptr;

    // Window values: the wall state of the property-ratio corrections (set by the property step,
    // or equal to the bulk values for a typed-in fluid), the extra input of the last calculation
    // with its printed caption, and the length factor of the last engine call.
    Variant WallPrandtlValue;
    Variant WallViscosityValue;
    QString ExtraInputCaption;
    double LengthScaleFactor = 1;

    // The handlers.
    void CalcButton_Click() override;
    void CalculatePropertiesButton_Click() override;
    void UpdateCalcButton() override;
    void InputBox_LostFocus(QLineEdit* box) override;
    void UnitList_Click(platform::ComboBox* list) override;
    void FluidOptions_Click() override;
    void SetPropertyInputLocks() override;
    void AssistButton_Click();

    // Withdrawing what depends on an input.
    void InvalidateReynoldsNumber();
    void InvalidatePrandtlNumber();
    void InvalidateFluidProperties();
    // A temperature or the pressure changed: the looked-up properties go, typed ones stay.
    void InvalidateForNewState();
    void ClearResultDisplays();

    // The bulk and wall values the engines read.
    FluidWallValues WallValues() const;

protected:
    ForcedConvectionWindow(ForcedFlow flow, Traits traits);

    // The correlation number of the chosen list text (0: none matches), after the extra input the
    // correlation needs; nullopt when the person cancelled that input (the results stay clear).
    virtual std::optional<int> ChooseCorrelation() = 0;
    // One engine call for the chosen correlation at the Reynolds number.
    virtual ForcedConvectionResult EvaluatePoint(bool showWarnings, int correlation, double reynolds) = 0;
    // The extra input's value for the printout (the flow angle, or the geometry ratio).
    virtual double ExtraInputValue() const = 0;

    // Tab order of the geometry group's controls, then the common ones; loads the window.
    void FinishLoad(const QList<QWidget*>& geometryGroup);

    // When density, velocity, viscosity and length are all entered: ReynoldsResult = 3600 L V rho / mu,
    // shown in InputReynolds; otherwise nothing changes.
    void ReynoldsRefresh();

    void RecomputeGroups(QLineEdit* changed) override;
    QString FluidHelpText() const override;
    QString InputHelpText(QLineEdit* box) const override;
    ReportLines GeometryLines() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LeaveBox(QLineEdit* box);
    bool AcceptEntry(QLineEdit* box, const QString& text);
    void PrandtlRefresh();
    bool EnteredForReynolds() const;
    bool EnteredForPrandtl() const;
    void ShowProperties(double density, double specificHeat, double viscosity, double conductivity);
    bool TableProperties(const QString& fluid);
    bool SteamProperties();
    void RunCalculation();

    ForcedFlow flow_;
    bool refreshGroups_ = true;
};

// The fluid list of both windows, header lines (a leading blank) included.
QStringList ForcedConvectionFluids();
// Locks a supplied input (read-only but focusable, blue on the button face, its unit list off) or
// frees it (black on the window colour, the list on).
void SetInputLocked(QLineEdit* box, platform::ComboBox* list, bool locked);
// The temperature in F of x typed in the unit ("F", "C", "R"; any other text is taken as K).
double FahrenheitFrom(const QString& unit, double x);

}  // namespace kaw::heattransfer
