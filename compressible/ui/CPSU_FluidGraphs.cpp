// The property graphs: a stored fluid's property from the fluid database window, in the units
// chosen there, and the polynomial being edited from the fluid dialog, as typed.
#include "compressible/ui/CPSU_FluidEditListForm.h"

#include "compressible/FluidEditing.h"
#include "compressible/ui/CPSU_FluidAddForm.h"
#include "compressible/ui/DataGridEditor.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "fluids/CFluid.h"
#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"
#include "units/ui/UnitListFill.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace kaw::compressible {

using fluids::CompressibleFluidRecord;
using shell::GLOBAL;

namespace {

// The stored properties that the database window graphs, by the text of CMB_Graph; any other
// text is an enthalpy curve.
using Constants = std::array<float, 5>;
struct StoredProperty {
    const char* choice;
    const QString CompressibleFluidRecord::*units;
    const Constants CompressibleFluidRecord::*constants;  // null: the chosen enthalpy curve
    void (*fill)(platform::ComboBox*);
    const char* symbol;   // of the y-axis title
    const char* heading;  // the listing's heading line of the property
    float (*fromBase)(const QString&);
    float (*toBase)(const QString&);
};
using R = CompressibleFluidRecord;
const StoredProperty kStoredProperties[] = {
    {"Dynamic Viscosity", &R::ViscosityUnits, &R::ViscosityCoefficients, &units::FillViscosityUnitList, "Mu",
     "Dynamic Viscosity:", &units::GetViscosityFromBaseFactor, &units::GetViscosityToBaseFactor},
    {"Thermal Conductivity", &R::ConductivityUnits, &R::ConductivityCoefficients, &units::FillConductivityUnitList,
     "kt", "Thermal Conductivity:", &units::GetConductivityFromBaseFactor, &units::GetConductivityToBaseFactor},
    {"Specific Heat", &R::SpecificHeatUnits, &R::SpecificHeatCoefficients, &units::FillSpecificHeatUnitList, "cp",
     "Specific Heat constant pressure:", &units::GetSpecificHeatFromBaseFactor, &units::GetSpecificHeatToBaseFactor},
    {"Sonic Speed", &R::SonicSpeedUnits, &R::SonicSpeedCoefficients, &units::FillVelocityUnitList, "a",
     "Sonic Speed:", &units::GetVelocityFromBaseFactor, &units::GetVelocityToBaseFactor},
};
const StoredProperty kEnthalpyCurve{nullptr, &R::EnthalpyUnits, nullptr, &units::FillEnthalpyUnitList, "h",
                                    nullptr, &units::GetEnthalpyFromBaseFactor, &units::GetEnthalpyToBaseFactor};

// The names of the dialog's polynomial tabs in the graph's texts (tab 5 graphs the viscosity).
const char* const kEditedNames[] = {"Viscosity", "Conductivity", "Specific Heat", "Sonic Speed"};

const QString kPolynomialLine = QStringLiteral("f(T) = a + bT + cT^2 + dT^3 + eT^4");

// The graph of a sweep, shown when its last value is above -9999; otherwise nothing at all.
void ShowSweep(FluidGraphRequest& request, float minimum, float maximum, const std::function<float(float)>& value,
               QWidget* parent) {
    const PropertySweep sweep = SweepProperty(minimum, maximum, value);
    if (!sweep.drawn) return;
    request.xRange = std::make_pair(double(minimum), double(maximum));
    for (int k = 0; k < kSweepPoints; ++k) request.curve << QPointF(sweep.temperature[k], sweep.value[k]);
    ShowFluidGraph(request, parent);
}

float Polynomial(const Constants& c, float t) { return fluids::EvaluatePropertyCurve(0, t, c, QString()); }

void Inform(const char* text) {
    platform::ShowMessage(QString::fromLatin1(text), GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Information);
}

const StoredProperty& PropertyOfChoice(const QString& text) {
    for (const StoredProperty& p : kStoredProperties)
        if (text == QLatin1String(p.choice)) return p;
    return kEnthalpyCurve;
}

}  // namespace

void CPSU_FluidEditListForm::CMB_Graph_Click() {
    const StoredProperty& p = PropertyOfChoice(CMB_Graph->currentText());
    p.fill(CMB_Units);
    const QString stored = currentFluid_.*p.units;
    if (stored == QLatin1String("None")) return;
    QStringList items;
    for (int i = 0; i < CMB_Units->count(); ++i) items << CMB_Units->itemText(i);
    int index = CMB_Units->currentIndex();
    if (fluids::SelectComboText(items, index, stored)) CMB_Units->SetListIndex(index);
}

void CPSU_FluidEditListForm::BTN_Graph_Click() {
    if (LST_Fluid->ListIndex() < 0) return Inform("No Fluid is currently selected.");
    const CompressibleFluidRecord& f = currentFluid_;
    const StoredProperty& p = PropertyOfChoice(CMB_Graph->currentText());
    const QString unit = CMB_Units->currentText();
    FluidGraphRequest request;
    request.textLines[0] = f.Name;
    // The listing lines that follow a line of this text (the symbol, equation and constant lines).
    auto linesAfter = [this](const QString& text, int first, int count, FluidGraphRequest& r) {
        const int at = shell::FindListItem(LST_Properties, text);
        for (int k = 0; k < count && at >= 0 && at + 1 + k < LST_Properties->count(); ++k)
            r.textLines[first + k] = LST_Properties->item(at + 1 + k)->text();
    };
    Constants constants{};
    if (p.constants) {
        constants = f.*p.constants;
        request.yAxisTitle = QString::fromLatin1(p.symbol) + " (" + unit + ")";
        linesAfter(QString::fromLatin1(p.heading), 1, 7, request);
    } else {
        const int curve = std::clamp(CMB_Graph->currentData().toInt(), 0, 9);
        constants = f.EnthalpyCurveCoefficients[curve];
        const QString at = NumberText(f.EnthalpyCurvePressure[curve]) + " " + f.Pressure_EnthalpyUnits;
        request.yAxisTitle = "h (" + unit + ")";
        request.textLines[1] = "h (" + unit + ") at " + at + " at P= " + at;
        request.textLines[2] = QStringLiteral("h(P,T) = a + bT + cT^2 + dT^3 + eT^4");
        linesAfter("at P= " + at, 3, 5, request);
    }
    const float factor = p.fromBase(unit) * p.toBase(f.*p.units);
    const QString shownUnit = CMB_TemperatureUnits->currentText();
    request.xAxisTitle = "Temperature (" + shownUnit + ")";
    const float minimum = units::ConvertTemperature(f.MinTemp, f.TemperatureUnits, shownUnit);
    const float maximum = units::ConvertTemperature(f.MaxTemp, f.TemperatureUnits, shownUnit);
    ShowSweep(request, minimum, maximum, [&](float t) {
        return factor * Polynomial(constants, units::ConvertTemperature(t, shownUnit, f.TemperatureUnits));
    }, this);
}

void CPSU_FluidAddForm::BTN_Graph_Click() {
    const int tab = TAB_AddFluid->currentIndex();
    const bool enthalpy = tab == cfpEnthalpy;
    const int property = tab >= cfpConductivity && tab <= cfpSonicSpeed ? tab : cfpViscosity;
    if (enthalpy && !enthalpyEditor_->CheckPoints()) return;
    Constants c{};
    for (int k = 0; k < 5; ++k) {
        if (enthalpy) GRD_Data->SetCol(k + 2);
        c[k] = shell::TextToSingle(enthalpy ? GRD_Data->Text(GRD_Data->Row(), k + 2) : constants_[property][k]->text());
    }
    if (TXT_MaxTemp->text().isEmpty()) {
        TXT_MaxTemp->setFocus(Qt::OtherFocusReason);
        return Inform("Please enter a maximum temperature before showing the graph.");
    }
    if (TXT_MinTemp->text().isEmpty()) {
        TXT_MinTemp->setFocus(Qt::OtherFocusReason);
        return Inform("Please enter a minimum temperature before showing the graph.");
    }
    const float maximum = shell::TextToSingle(TXT_MaxTemp->text()), minimum = shell::TextToSingle(TXT_MinTemp->text());
    if (!(maximum > minimum)) {
        TXT_MaxTemp->setFocus(Qt::OtherFocusReason);
        return Inform("Minimum temperature must be less than maximum.");
    }
    if (AllCoefficientsZero(c, 0, 4)) return Inform("No constants are entered. Cannot create graph.");

    FluidGraphRequest request;
    request.textLines[0] = TXT_FluidName->text();
    request.textLines[2] = kPolynomialLine;
    static const char* const kNames[] = {"a: ", "b: ", "c: ", "d: ", "e: "};
    for (int k = 0; k < 5; ++k) request.textLines[3 + k] = QString::fromLatin1(kNames[k]) + NumberText(c[k]);
    const QString temperature = CMB_TemperatureUnits->currentText();
    request.xAxisTitle = "Temperature (" + temperature + ")";
    const QString name = enthalpy ? QStringLiteral("Enthalpy") : QString::fromLatin1(kEditedNames[property]);
    const QString unit = enthalpy ? CMB_EnthalpyUnits->currentText() : propertyUnits_[property]->currentText();
    if (enthalpy) {
        GRD_Data->SetCol(1);
        request.yAxisTitle = "Enthalpy  (" + unit + ") at " + GRD_Data->Text(GRD_Data->Row(), 1).trimmed() + " " +
                             CMB_Pressure_EnthalpyUnits->currentText();
    } else {
        request.yAxisTitle = name + " (" + unit + ")";
    }
    request.textLines[1] = "Polynomial, " + name + " (" + unit + ") vs. Temperature (" + temperature + ")";
    ShowSweep(request, minimum, maximum, [&](float t) { return Polynomial(c, t); }, this);
}

}  // namespace kaw::compressible
