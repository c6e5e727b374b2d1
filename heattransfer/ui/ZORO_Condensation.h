#pragma once
// The film-condensation calculator: vertical tubes and plates, single horizontal or inclined
// tubes and horizontal tube bundles, with water and steam properties from the steam library
// ("Steam/Water") or typed in ("User Input"). Built on the calculator frame; the correlations
// are SolveCondensation's, the steam properties FilmSteamPropertiesAt's.
//
// Working units: °F (the superheat a °F difference), psia, ft, lbm/ft³, lbm/ft·hr,
// Btu/hr·ft·°F, Btu/lbm·°F, Btu/lbm. The liquid density and the pressure are kept in the shared
// block (FluidDensityValue, FluidPressureValue); the other working values are the boxes' own.
#include "heattransfer/CondensationProperties.h"
#include "heattransfer/ui/CalculatorFrame.h"

#include <optional>

namespace kaw::heattransfer {

struct CondensationInputs;

class ZORO_Condensation : public CalculatorFrame {
    Q_OBJECT
public:
    ZORO_Condensation();

    // The steam property routine the window calls; tests install one that fails on chosen
    // calls. An empty function restores the steam library. Returns the previous one.
    static SteamCall SetSteamCallForTesting(SteamCall call);

    QRadioButton* CylsAndSphere = nullptr;
    QRadioButton* HorTubeOption = nullptr;
    QRadioButton* TubeBundleOption = nullptr;
    // "Fluid Input": the fluid with its property step, and the pressure.
    QGroupBox* VelocityFrame = nullptr;
    QLabel* TsatLabel = nullptr;
    QLineEdit* InputTsat = nullptr;
    QLineEdit* InputThermalConductivity = nullptr;
    QLineEdit* InputViscosity = nullptr;
    QLineEdit* InputHfg = nullptr;
    QLineEdit* InputDensity = nullptr;
    QLineEdit* InputDensityVapor = nullptr;
    QLineEdit* InputSpecificHeat = nullptr;
    QLineEdit* InputSpecificHeatVapor = nullptr;
    platform::ComboBox* ThermalConductivityUnits = nullptr;
    platform::ComboBox* ViscosityUnits = nullptr;
    platform::ComboBox* LatentHeatUnits = nullptr;
    platform::ComboBox* DensityUnits = nullptr;
    platform::ComboBox* SpecificHeatUnits = nullptr;

    // Tubes in the vertical row of a bundle; 0 until the prompt has been answered.
    int TubeCount = 0;
    // The saturation temperature, °F, empty when unknown (the steam tables' error value stays
    // until the next pressure or saturation entry).
    const Variant& SaturationTemperature() const { return Working(InputTsat); }

    void CalcButton_Click() override;
    void CalculatePropertiesButton_Click() override;
    void UpdateCalcButton() override;
    void ApplyCorrelation(const QString& title) override;
    void InputBox_LostFocus(QLineEdit* box) override;
    void UnitList_Click(platform::ComboBox* list) override;
    void RecomputeGroups(QLineEdit* changed) override;
    void SetPropertyInputLocks() override;
    void ClearPropertyInputs() override;
    QString FluidHelpText() const override;
    QString InputHelpText(QLineEdit* box) const override;
    ReportLines GeometryLines() const override;
    ReportLines TemperatureLines() const override;
    ReportLines PropertyLines() const override;

private:
    void BuildInputs();
    void BuildFluidInput();
    bool SteamMode() const;
    double Factor(platform::ComboBox* list) const { return UnitFactor(list); }
    CondensationInputs EngineInputs() const;
    void RunCalculation();
    // The pressure's saturation temperature into InputTsat; otherwise a message was shown: the
    // library failed or gave its error value, or the saturation state is one phase.
    enum class SaturationLookup { kShown, kFailed, kOnePhase };
    SaturationLookup LookUpSaturation();
    void ShowSaturation();
    void SteamLibraryFailed(const QString& message);
    void RefuseOnePhase(double pressurePsia);
    bool SaturationAboveWall();
    bool AskTubeCount(bool small);
    // Every box Calculate needs is filled and the Prandtl number is shown.
    bool InputsComplete() const;
    void LeaveTemperature(QLineEdit* box);
    void LeaveSuperheat();
    void LeavePressure();
    void LeaveLength();
    void TemperatureUnits_Click();
    void PressureUnits_Click();
    void ClearAllResults();
    void ClearPrandtlGroup();
    void ClearReynoldsGroup();
    void Refuse(QLineEdit* box, const QString& text, const QString& title);
    // "Help .... Input Needed" for an empty box, which then takes the focus.
    void AskFor(const QString& text, QWidget* focus);

    double pressureFactor_ = 1;
    // While a box's LostFocus runs: whether Calculate was enabled before it (UpdateCalcButton).
    std::optional<bool> calcEnabledBeforeLeave_;
};

}  // namespace kaw::heattransfer
