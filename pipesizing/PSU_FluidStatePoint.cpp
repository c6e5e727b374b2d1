// PSU_FluidPropertiesForm: the state point and the property values (database fluid curves, the
// compound estimator for Databank fluids and mixtures), the checks of the state entries, the unit
// changes of the shown values, and the viscosity-model tab.
#include "pipesizing/PSU_FluidPropertiesForm.h"

#include "compound/Databank.h"
#include "fluids/FluidDatabases.h"
#include "pipesizing/FluidDialogEntry.h"
#include "pipesizing/OptionLists.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"
#include "units/ui/UnitListFill.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kaw::pipesizing {

using fluids::SystemData;
using shell::GLOBAL;

namespace {

constexpr double kLiquidOnlyPressurePsia = 500;
enum DatabankCode : int { kPressureCode = 0, kTemperatureCode = 1, kDensityCode = 2, kViscosityCode = 6 };
enum DatabankValue : int { kAtState = 0, kSaturation = -1, kUpperLimit = 1, kLowerLimit = 2 };

// The standard text of a number shown in a box.
QString StandardText(float value) { return shell::SingleToText(value); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Calculate

void PSU_FluidPropertiesForm::BTN_Calculate_Click() {
    const int source = SelectedSource();
    auto outOfRangeDeclined = [&](const QString& variable) {
        if (!IsTemperatureOutOfRange()) return false;
        const int answer = platform::ShowMessage(variable + QStringLiteral(" is outside range of ") + LBL_TempRange->text() +
                                                     QStringLiteral(". Do you want to calculate properties anyway?"),
                                                 GLOBAL.ProgramTitle, platform::Buttons::YesNo, platform::Icon::Exclamation);
        if (answer == platform::AnswerNo) {
            ClearComputedProperties();
            return true;
        }
        return false;
    };
    // A temperature or pressure that does not read as a number would be calculated as 0 degrees or
    // 0 psia: Calculate stops with the message its box gives on leaving, and no values are shown.
    auto temperatureRefused = [&] {
        if (shell::LocaleTextToSingle(TXT_Temperature->text())) return false;
        ClearComputedProperties();
        TXT_Temperature_LostFocus();
        return true;
    };
    auto pressureRefused = [&] {
        if (CheckLiquidOnlyCompound() || shell::LocaleTextToSingle(TXT_Pressure->text())) return false;
        ClearComputedProperties();
        TXT_Pressure_LostFocus();
        return true;
    };
    if (source == kSourceDatabase) {
        const int kind = currentFluid_ ? currentFluid_->IndependentVariableType : 0;
        if (TXT_Temperature->text().trimmed().isEmpty()) {
            platform::ShowMessage(QStringLiteral("First enter a ") + shell::GetIndependentVariableName(kind, false, 0) + QStringLiteral("."),
                                  GLOBAL.ProgramTitle);
            FocusIfUsable(TXT_Temperature);
            return;
        }
        if (temperatureRefused() || outOfRangeDeclined(shell::GetIndependentVariableName(kind, true, 0))) return;
        ShowDatabaseFluidValues();
    } else if (source == kSourceDatabank || source == kSourceMixture) {
        if (TXT_Pressure->text().isEmpty() && !CheckLiquidOnlyCompound()) {
            platform::ShowMessage(TXT_Temperature->text().isEmpty() ? QStringLiteral("First enter a pressure and temperature.")
                                                                    : QStringLiteral("First enter a pressure."),
                                  GLOBAL.ProgramTitle);
            platform::Beep();
            FocusIfUsable(TXT_Pressure);
            return;
        }
        if (TXT_Temperature->text().trimmed().isEmpty()) {
            platform::ShowMessage(QStringLiteral("First enter a temperature."), GLOBAL.ProgramTitle);
            platform::Beep();
            FocusIfUsable(TXT_Temperature);
            return;
        }
        if (pressureRefused() || temperatureRefused() || outOfRangeDeclined(QStringLiteral("Temperature"))) return;
        CalculateDatabankProperties();
    }
}

bool PSU_FluidPropertiesForm::IsTemperatureOutOfRange() {
    const int source = SelectedSource();
    const float typed = shell::TextToSingle(TXT_Temperature->text());
    if (source == kSourceDatabase) {
        if (!FirstTreeNode()) return false;
        int16_t status = 0;
        fluids::GetDatabaseFluid(FirstTreeNode()->text(0), *currentFluid_, 0, status);
        const float t = currentFluid_->IndependentVariableType == 0
                            ? units::ConvertTemperature(typed, CMB_TemperatureUnits->currentText(), currentFluid_->TemperatureUnits)
                            : typed;
        return t < currentFluid_->MinTemp || t > currentFluid_->MaxTemp;
    }
    if (source == kSourceDatabank || source == kSourceMixture) {
        if (CheckLiquidOnlyCompound()) return false;
        const float t = units::ConvertTemperature(typed, CMB_TemperatureUnits->currentText(), QStringLiteral("deg. F"));
        return t < databankMinTemperature_ || t > databankMaxTemperature_;
    }
    return false;
}

void PSU_FluidPropertiesForm::ShowDatabaseFluidValues() {
    if (!FirstTreeNode()) return;
    const QString alias = currentFluid_->FluidNameAlias;
    int16_t status = 0;
    fluids::GetDatabaseFluid(FirstTreeNode()->text(0), *currentFluid_, 0, status);
    currentFluid_->FluidNameAlias = alias;
    const fluids::CFluid& fluid = *currentFluid_;
    const float typed = shell::TextToSingle(TXT_Temperature->text());
    const float t = fluid.IndependentVariableType == 0
                        ? units::ConvertTemperature(typed, CMB_TemperatureUnits->currentText(), fluid.TemperatureUnits)
                        : typed;
    // A property whose equation failed has said so; its box stays empty, so OK stores nothing for it.
    auto show = [](QLineEdit* box, float raw, float converted) {
        box->setText(raw == fluids::kEquationErrorValue ? QString() : DatabaseValueText(converted));
    };
    float d = fluid.GetDensityValue(t);
    const float rawDensity = d;
    if (!CMB_DensityUnits->currentText().isEmpty())
        d = d * units::GetDensityToBaseFactor(fluid.DensityUnits) * units::GetDensityFromBaseFactor(CMB_DensityUnits->currentText());
    show(TXT_Density, rawDensity, d);
    const float rawViscosity = fluid.GetViscosityValue(t);
    show(TXT_Viscosity, rawViscosity,
         rawViscosity * units::GetViscosityToBaseFactor(fluid.ViscosityUnits) *
             units::GetViscosityFromBaseFactor(CMB_ViscosityUnits->currentText()));
    if (fluid.VaporPressureUnits.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ||
        shell::TextToInteger(CMB_TemperatureUnits->property("Tag").toString()) == 1)
        return;
    const float rawVapour = fluid.GetVaporPressureValue(t);
    show(TXT_VaporPressure, rawVapour, units::ConvertPressure(rawVapour, fluid.VaporPressureUnits, CMB_VaporPressureUnits->currentText()));
    for (platform::ComboBox* list : {CMB_DensityUnits, CMB_ViscosityUnits, CMB_VaporPressureUnits})
        list->setProperty("Tag", list->currentText());
}

bool PSU_FluidPropertiesForm::PassMixtureToDatabank() {
    int16_t status = 0;
    const bool loaded = compound::LoadDatabankComponents(1, 1, status);
    const int source = SelectedSource();
    const fluids::CFluid& fluid = *SystemData.Fluids[1];
    // The loader takes the mixture items with a fraction above zero, each name once: each loaded
    // component gets the fraction of its own items, so an item of fraction 0 shifts no fraction
    // onto the next component.
    const compound::DatabankComponentList& components = compound::DatabankComponents();
    const int count = source == kSourceDatabank ? 1 : source == kSourceMixture ? components.Count : 0;
    compound::FractionArray fractions(1, std::max(1, count));
    if (source == kSourceDatabank) fractions(1, 1) = 1.0;
    if (source == kSourceMixture)
        for (int i = 1; i <= count; ++i)
            for (int item = 1; item <= fluid.CPNumFluidsInMixture(); ++item)
                if (const auto m = fluid.CPMixture(item); m && m->MixtureFraction > 0 && m->Fluidname == components.Names[static_cast<size_t>(i)])
                    fractions(1, i) += m->MixtureFraction;
    // The estimator takes the fraction basis of the system data at a property call and normalises
    // the fractions on it when they are set: a limit query hands it the dialog's basis first.
    const int16_t savedBasis = SystemData.MixtureFractionBasis;
    if (const int basis = shell::GetSelectedOptionIndex(*OPT_MixtureFraction); basis == 1 || basis == 2)
        SystemData.MixtureFractionBasis = static_cast<int16_t>(basis);
    int error = 0;
    compound::DatabankProperty(kTemperatureCode, 14.696, 0, kUpperLimit, error, 0);
    const int code = loaded && count > 0 ? compound::DatabankSetMixture(fractions, count, 1) : compound::mvNoComponents;
    SystemData.MixtureFractionBasis = savedBasis;
    // A fluid the estimator cannot take has no properties: it says why, rather than show a 0.
    if (code != compound::mvOk) {
        ClearComputedProperties();
        QString why = QStringLiteral("its components and fractions make no mixture that can be calculated");
        if (!loaded && count > 0) why = compound::Estimator().LastLoadError();
        else if (code == compound::mvNoComponents) why = QStringLiteral("no component has a fraction above zero");
        else if (code == compound::mvBadCompoundNumber) why = QStringLiteral("a component is not a Databank compound that mixes");
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("Cannot calculate the properties of ") + fluid.Fluidname + QStringLiteral(": ") + why + u'.',
                              GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Critical);
        return false;
    }
    mixturePassed_ = true;
    return true;
}

bool PSU_FluidPropertiesForm::PrepareEstimator(int16_t& savedAccuracy) {
    // Only a Databank fluid or mixture goes to the estimator (the accuracy option and the pressure
    // box are set while a project of any fluid is shown).
    if (const int source = SelectedSource(); source != kSourceDatabank && source != kSourceMixture) return false;
    StoreProjectFluids();
    if (SystemData.NumberOfFluids == 0) return false;
    if (!mixturePassed_ && !PassMixtureToDatabank()) return false;
    // The estimator reads the accuracy of the system data: the dialog's choice while it works.
    savedAccuracy = SystemData.PropertyAccuracy;
    SystemData.PropertyAccuracy = static_cast<int16_t>(shell::GetSelectedOptionIndex(*OPT_PropertyAccuracy));
    return true;
}

void PSU_FluidPropertiesForm::CalculateDatabankProperties() {
    platform::BusyCursor busy;
    const int phase = shell::GetSelectedOptionIndex(*OPT_Phase);
    const bool liquidOnly = CheckLiquidOnlyCompound();
    // A state entry that is no number has had its message when its box was left: nothing is
    // calculated at 0 degrees or 0 psia (the option handlers come here without Calculate's checks).
    const std::optional<float> t = shell::LocaleTextToSingle(TXT_Temperature->text());
    const std::optional<float> typedPressure = shell::LocaleTextToSingle(TXT_Pressure->text());
    if (!t || (!liquidOnly && !typedPressure)) {
        ClearComputedProperties();
        return;
    }
    const double p = liquidOnly ? kLiquidOnlyPressurePsia
                                : units::ConvertPressure(*typedPressure, CMB_PressureUnits->currentText(), QStringLiteral("psia"));
    const double temperature = units::ConvertTemperature(*t, CMB_TemperatureUnits->currentText(), QStringLiteral("deg. R"));
    int16_t savedAccuracy = 0;
    if (!PrepareEstimator(savedAccuracy)) return;
    // A property the estimator cannot compute at this state is said so and shows no value.
    auto cannot = [&](const char* property) {
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("Cannot calculate %1 at this state.").arg(QLatin1String(property)), GLOBAL.ProgramTitle,
                              platform::Buttons::Ok, platform::Icon::Critical);
    };
    int error = 0;
    const double density = compound::DatabankProperty(kDensityCode, p, temperature, kAtState, error, phase);
    if (error != 0) {
        QString message;
        compound::FormatDatabankRangeError(error, message, 1);
        return;
    }
    if (compound::DatabankValueMissing()) {
        ClearComputedProperties();
        cannot("density");
        return;
    }
    double viscosity = compound::DatabankProperty(kViscosityCode, p, temperature, kAtState, error, phase);
    if (viscosity == 0 && phase == fluids::kLiquidPhase)
        viscosity = compound::DatabankProperty(kViscosityCode, p, temperature, kAtState, error, fluids::kGasPhase);
    const bool viscosityMissing = compound::DatabankValueMissing();
    std::optional<double> vapour;
    if (phase == fluids::kLiquidPhase) {
        vapour = compound::DatabankProperty(kPressureCode, 0, temperature, kSaturation, error, 0);
        // No saturation pressure (a liquid-only compound has no data for it) leaves the optional box empty.
        if (compound::DatabankValueMissing()) vapour.reset();
    }
    if (error == 2) {
        QString message;
        compound::FormatDatabankRangeError(2, message, 0);
        platform::SetDefaultPointer();
        platform::ShowMessage(message + QStringLiteral("\r\n\r\nAbove critical point. Cannot calculate vapor pressure."),
                              GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Critical);
        vapour.reset();  // no vapour pressure above the critical point: the box stays empty, not 0
    }
    TXT_Density->setText(StandardText(static_cast<float>(density) * units::GetDensityFromBaseFactor(CMB_DensityUnits->currentText())));
    if (viscosityMissing) {
        TXT_Viscosity->clear();
        cannot("viscosity");
    } else {
        TXT_Viscosity->setText(
            StandardText(static_cast<float>(viscosity) * units::GetViscosityFromBaseFactor(CMB_ViscosityUnits->currentText())));
    }
    if (!vapour)
        TXT_VaporPressure->clear();
    else
        TXT_VaporPressure->setText(StandardText(units::ConvertPressure(static_cast<float>(*vapour), QString(), CMB_VaporPressureUnits->currentText())));
    for (platform::ComboBox* list : {CMB_DensityUnits, CMB_ViscosityUnits, CMB_VaporPressureUnits})
        list->setProperty("Tag", list->currentText());
    SystemData.PropertyAccuracy = savedAccuracy;
}

void PSU_FluidPropertiesForm::DatabankTemperatureLimits() {
    platform::BusyCursor busy;
    const int phase = shell::GetSelectedOptionIndex(*OPT_Phase);
    const double p = units::ConvertPressure(shell::TextToSingle(TXT_Pressure->text()), CMB_PressureUnits->currentText(), QString());
    int16_t savedAccuracy = 0;
    if (!PrepareEstimator(savedAccuracy)) return;
    int error = 0;
    const bool liquidOnly = CheckLiquidOnlyCompound();
    double upper = 0;
    if (liquidOnly)
        upper = compound::DatabankProperty(kTemperatureCode, p, 0, kUpperLimit, error, 0);
    else if (phase == fluids::kLiquidPhase)
        upper = compound::DatabankProperty(kTemperatureCode, p, 0, kSaturation, error, 0);
    else
        upper = compound::DatabankProperty(kTemperatureCode, p, 0, kUpperLimit, error, 1);
    const double lower = phase == fluids::kLiquidPhase ? compound::DatabankProperty(kTemperatureCode, p, 0, kLowerLimit, error, 0)
                                                       : compound::DatabankProperty(kTemperatureCode, p, 0, kSaturation, error, 1);
    databankMaxTemperature_ = static_cast<float>(upper);
    databankMinTemperature_ = static_cast<float>(lower);
    if (error == 0) {
        SystemData.PropertyAccuracy = savedAccuracy;
        databankMaxTemperature_ = units::ConvertTemperature(databankMaxTemperature_, QStringLiteral("deg. R"), QStringLiteral("deg. F"));
        databankMinTemperature_ = units::ConvertTemperature(databankMinTemperature_, QStringLiteral("deg. R"), QStringLiteral("deg. F"));
        ShowTemperatureRange();
        return;
    }
    QString message;
    compound::FormatDatabankRangeError(error, message, 1);
    FocusIfUsable(error <= 2 ? TXT_Temperature : TXT_Pressure);
}

// ---------------------------------------------------------------------------------------------
// State entries and unit changes

void PSU_FluidPropertiesForm::ClearComputedProperties() {
    for (QLineEdit* box : {TXT_Density, TXT_Viscosity, TXT_VaporPressure}) box->clear();
}

void PSU_FluidPropertiesForm::TXT_Temperature_LostFocus() {
    int16_t valid = entriesValid_ ? -1 : 0;
    if (shell::TextToInteger(CMB_TemperatureUnits->property("Tag").toString()) == 1) {
        bool ok = true;
        shell::ValidateTextBoxValue(TXT_Temperature, shell::GetIndependentVariableName(1, true, 0), 0, shell::kBoundStrict, 100,
                                    shell::kBoundStrict, ok);
        if (!ok) entriesValid_ = false;
        return;
    }
    LineEntryBox box(TXT_Temperature, CMB_TemperatureUnits);
    CheckFluidTemperatureEntry(box, valid);
    if (valid == 0) entriesValid_ = false;
}

void PSU_FluidPropertiesForm::TXT_Pressure_LostFocus() {
    entriesValid_ = true;
    int16_t valid = -1;
    LineEntryBox box(TXT_Pressure, CMB_PressureUnits);
    CheckPressureEntry(box, QStringLiteral("Pressure"), valid);
    if (valid == 0) entriesValid_ = false;
    if (entriesValid_ && !TXT_Pressure->text().isEmpty()) DatabankTemperatureLimits();
}

void PSU_FluidPropertiesForm::CMB_TemperatureUnits_Click() {
    ClearComputedProperties();
    TXT_Temperature_LostFocus();
}

void PSU_FluidPropertiesForm::CMB_PressureUnits_Click() {
    if (!TXT_Pressure->text().isEmpty()) TXT_Pressure_LostFocus();
}

void PSU_FluidPropertiesForm::ConvertShownValue(platform::ComboBox* list, QLineEdit* box, int kind) {
    const QString oldUnit = list->property("Tag").toString();
    const QString newUnit = list->currentText();
    const int source = SelectedSource();
    if (source >= kSourceDatabase && source <= kSourceMixture && !box->text().isEmpty() && !oldUnit.isEmpty()) {
        const float value = shell::TextToSingle(box->text());
        float converted = value;
        if (kind == 0) converted = value * units::GetDensityToBaseFactor(oldUnit) / units::GetDensityToBaseFactor(newUnit);
        else if (kind == 1) converted = value * units::GetViscosityToBaseFactor(oldUnit) / units::GetViscosityToBaseFactor(newUnit);
        else converted = units::ConvertPressure(value, oldUnit, newUnit);
        const QSignalBlocker quiet(box);
        box->setText(StandardText(converted));
    }
    list->setProperty("Tag", newUnit);
}

// ---------------------------------------------------------------------------------------------
// Viscosity model tab

void PSU_FluidPropertiesForm::FillViscosityModelList(bool newtonianOnly) {
    {
        platform::ComboBox::FillGuard guard(*CMB_ViscModel);
        CMB_ViscModel->clear();
        for (const OptionListItem& item : ViscosityModelListItems(newtonianOnly)) CMB_ViscModel->addItem(item.text, item.itemData);
    }
    CMB_ViscModel->SelectAndClick(0);
}

int PSU_FluidPropertiesForm::SelectedViscosityModel() const {
    const int i = CMB_ViscModel->currentIndex();
    return i < 0 ? fluids::kNewtonian : CMB_ViscModel->itemData(i).toInt();
}

void PSU_FluidPropertiesForm::CMB_ViscModel_Click() {
    const int code = SelectedViscosityModel();
    IMG_PowerLaw->hide();
    IMG_Bingham->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_VaporPressure, TXT_VaporPressure, CMB_VaporPressureUnits, LBL_Optional}) w->hide();
    auto fillStocks = [&](const QStringList& stocks) {
        {
            platform::ComboBox::FillGuard guard(*CMB_PulpModel);
            CMB_PulpModel->clear();
            CMB_PulpModel->addItems(stocks);
        }
        CMB_PulpModel->SelectAndClick(0);
    };
    switch (code) {
    case fluids::kNewtonian:
        FRM_PulpStock->hide();
        FRM_Nonnewtonian->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{LBL_VaporPressure, TXT_VaporPressure, CMB_VaporPressureUnits, LBL_Optional})
            w->show();
        FRM_KNonNewtonian->hide();
        break;
    case fluids::kPaperStockDuffy:
        FRM_PulpStock->show();
        FRM_Nonnewtonian->hide();
        FRM_Correction->show();
        FRM_KNonNewtonian->show();
        fillStocks(DuffyStockListTexts());
        if (OPT_CorrectionFactor->Value() != 0) OPT_CorrectionFactor->SetValue(0);
        shell::SetBackColour(TXT_Dryness, true);
        FocusIfUsable(TXT_Dryness);
        break;
    case fluids::kPaperStockBrechtHeller:
        FRM_PulpStock->show();
        FRM_Nonnewtonian->hide();
        FRM_Correction->hide();
        FRM_KNonNewtonian->show();
        fillStocks(BrechtHellerStockListTexts());
        shell::SetBackColour(TXT_Dryness, true);
        FocusIfUsable(TXT_Dryness);
        break;
    case fluids::kPowerLaw:
    case fluids::kBinghamPlastic: {
        const bool bingham = code == fluids::kBinghamPlastic;
        FRM_PulpStock->hide();
        FRM_Nonnewtonian->show();
        FRM_KNonNewtonian->show();
        (bingham ? IMG_Bingham : IMG_PowerLaw)->show();
        LBL_ViscModelValue[1]->setText(bingham ? QStringLiteral("Coefficent of Rigidity (Rc)") : QStringLiteral("K"));
        LBL_ViscModelValue[2]->setText(bingham ? QStringLiteral("Yield Stress (Sy)") : QStringLiteral("n"));
        units::FillViscosityUnitList(CMB_ViscModelUnits[1]);
        if (bingham) {
            units::FillPressureUnitList(CMB_ViscModelUnits[2]);
            CMB_ViscModelUnits[2]->show();
        } else {
            CMB_ViscModelUnits[2]->clear();
            CMB_ViscModelUnits[2]->hide();
        }
        for (int i = 1; i <= 2; ++i) shell::SetBackColour(TXT_ViscModelValue[i], true);
        FocusIfUsable(TXT_ViscModelValue[1]);
        break;
    }
    default: break;
    }
}

void PSU_FluidPropertiesForm::OPT_CorrectionFactor_Click(int index) {
    if (index == 0) {
        shell::SetTextBoxEnabled(TXT_Correction, false, false, false);
        TXT_Correction->clear();
    } else {
        shell::SetTextBoxEnabled(TXT_Correction, true, false, false);
        if (TXT_Correction->isVisible()) TXT_Correction->setFocus(Qt::OtherFocusReason);
    }
}

void PSU_FluidPropertiesForm::OPT_PropertyAccuracy_Click(int) {
    mixturePassed_ = false;
    if (!TXT_Temperature->text().isEmpty() && !TXT_Pressure->text().isEmpty()) CalculateDatabankProperties();
}

void PSU_FluidPropertiesForm::OPT_Constant_Click(int index) {
    switch (index) {
    case fluids::kConstantFluidProperties:
        CHK_ConstantDensity->setEnabled(false);
        CHK_ConstantDensity->setChecked(false);
        LBL_PropNote->hide();
        FRM_KNonNewtonian->setVisible(SelectedViscosityModel() != fluids::kNewtonian);
        break;
    case fluids::kVariableFluidProperties:
        CHK_ConstantDensity->setEnabled(true);
        CHK_ConstantDensity->setChecked(false);
        FRM_KNonNewtonian->hide();
        break;
    case fluids::kHeatTransferEnergyBalance:
        CHK_ConstantDensity->setEnabled(true);
        CHK_ConstantDensity->setChecked(false);
        FillViscosityModelList(true);
        FRM_KNonNewtonian->hide();
        break;
    default: break;
    }
}

}  // namespace kaw::pipesizing
