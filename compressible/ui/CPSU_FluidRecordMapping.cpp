// A stored compressible fluid into the fluid dialog and the confirmed dialog back into a record.
#include "compressible/ui/CPSU_FluidAddForm.h"

#include "compressible/FluidEditing.h"
#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QLineEdit>
#include <QPushButton>

namespace kaw::compressible {

using fluids::CompressibleFluidRecord;

namespace {

using Constants = std::array<float, 5>;

// The four polynomials of the record by CompressibleFluidProperty.
struct PolynomialFields {
    QString CompressibleFluidRecord::*units;
    Constants CompressibleFluidRecord::*constants;
    QString CompressibleFluidRecord::*rawData;
};
const PolynomialFields kPolynomials[] = {
    {&CompressibleFluidRecord::ViscosityUnits, &CompressibleFluidRecord::ViscosityCoefficients,
     &CompressibleFluidRecord::ViscosityRawDataFile},
    {&CompressibleFluidRecord::ConductivityUnits, &CompressibleFluidRecord::ConductivityCoefficients,
     &CompressibleFluidRecord::ConductivityRawDataFile},
    {&CompressibleFluidRecord::SpecificHeatUnits, &CompressibleFluidRecord::SpecificHeatCoefficients,
     &CompressibleFluidRecord::SpecificHeatRawDataFile},
    {&CompressibleFluidRecord::SonicSpeedUnits, &CompressibleFluidRecord::SonicSpeedCoefficients,
     &CompressibleFluidRecord::SonicSpeedRawDataFile},
};

// Typed-number text in the locale: seven digits, the locale's decimal separator, no grouping, so
// that TextToSingle reads an unedited box back as the same value.
QString BoxText(float value) { return shell::SingleToText(value); }
float Read(const QString& text) { return shell::TextToSingle(text); }

// The first item equal to the text less its outer blanks; none keeps the selection.
void Select(platform::ComboBox* list, const QString& text) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    int index = list->currentIndex();
    if (fluids::SelectComboText(items, index, text)) list->SetListIndex(index);
}

bool Given(const QString& units) { return !units.isEmpty() && units != QLatin1String("None"); }

}  // namespace

void LoadFluidIntoDialog(const CompressibleFluidRecord& f, CPSU_FluidAddForm& d) {
    d.TXT_FluidName->setText(f.Name);
    shell::SetTextBoxEditable(false, d.TXT_FluidName);
    d.TXT_MaxTemp->setText(BoxText(f.MaxTemp));
    d.TXT_MinTemp->setText(BoxText(f.MinTemp));
    Select(d.CMB_TemperatureUnits, f.TemperatureUnits);
    for (int p = 0; p < 4; ++p) {
        const PolynomialFields& fields = kPolynomials[p];
        for (int k = 0; k < 5; ++k) d.ConstantBox(p, k)->setText(BoxText((f.*fields.constants)[k]));
        Select(d.PropertyUnits(p), f.*fields.units);
        d.SetRawDataReference(p, f.*fields.rawData);
    }
    d.LST_EnthalpyRawDataFileNames.clear();
    for (int n = 0; n < 10; ++n) {
        const float pressure = f.EnthalpyCurvePressure[n];
        if (!(pressure > 0)) {
            d.LST_EnthalpyRawDataFileNames << QString();
            continue;
        }
        const QString shown = BoxText(pressure);
        d.GRD_Data->SetText(n + 1, 1, shown);
        for (int k = 0; k < 5; ++k) d.GRD_Data->SetText(n + 1, k + 2, BoxText(f.EnthalpyCurveCoefficients[n][k]));
        const QString reference = StoredEntryReference(f.EnthalpyCurveRawDataFile[n], pressure);
        d.LST_EnthalpyRawDataFileNames << (reference.isEmpty() ? QString() : shown + reference);
    }
    Select(d.CMB_EnthalpyUnits, f.EnthalpyUnits);
    Select(d.CMB_Pressure_EnthalpyUnits, f.Pressure_EnthalpyUnits);
    d.TXT_RefEnthalpy->setText(BoxText(f.RefEnthalpy));
    d.TXT_RefTemperature->setText(BoxText(f.RefTemperature));
    d.TXT_Mw->setText(BoxText(f.MolecularWeight));
    if (f.Z > 0) d.TXT_Z->setText(BoxText(f.Z));
    if (Given(f.TcUnits)) {
        d.TXT_Tc->setText(BoxText(f.Tc));
        Select(d.CMB_TcUnits, f.TcUnits);
    }
    if (Given(f.PcUnits)) {
        d.TXT_Pc->setText(BoxText(f.Pc));
        Select(d.CMB_PcUnits, f.PcUnits);
    }
    if (f.AcentricFactor != 0) d.TXT_w->setText(BoxText(f.AcentricFactor));
}

CompressibleFluidRecord RecordFromDialog(const CPSU_FluidAddForm& d, CompressibleFluidRecord r) {
    r.Name = shell::ReplaceDelimitersWithSpaces(d.TXT_FluidName->text().trimmed());
    r.MaxTemp = Read(d.TXT_MaxTemp->text());
    r.MinTemp = Read(d.TXT_MinTemp->text());
    r.TemperatureUnits = d.CMB_TemperatureUnits->currentText();
    for (int p = 0; p < 4; ++p) {
        const PolynomialFields& fields = kPolynomials[p];
        Constants& c = r.*fields.constants;
        for (int k = 0; k < 5; ++k) c[k] = Read(d.ConstantBox(p, k)->text());
        r.*fields.units = AllCoefficientsZero(c, 0, 4) ? QString() : d.PropertyUnits(p)->currentText();
        r.*fields.rawData = d.RawDataReference(p);
    }
    for (int n = 0; n < 10; ++n) {
        const QString pressureText = d.GRD_Data->Text(n + 1, 1);
        float pressure = Read(pressureText);
        Constants& c = r.EnthalpyCurveCoefficients[n];
        for (int k = 0; k < 5; ++k) c[k] = Read(d.GRD_Data->Text(n + 1, k + 2));
        const bool used = pressure > 0 && !AllCoefficientsZero(c, 0, 4);
        if (!used) pressure = 0;
        r.EnthalpyCurvePressure[n] = pressure;
        const QString entry = n < d.LST_EnthalpyRawDataFileNames.size() ? d.LST_EnthalpyRawDataFileNames[n] : QString();
        r.EnthalpyCurveRawDataFile[n] = used ? StoredEnthalpyEntry(pressure, EnthalpyEntryReference(entry, pressureText))
                                             : QString();
        if (n == 0) {
            r.EnthalpyUnits = used ? d.CMB_EnthalpyUnits->currentText() : QStringLiteral("None");
            r.Pressure_EnthalpyUnits = used ? d.CMB_Pressure_EnthalpyUnits->currentText() : QString();
        }
    }
    if (d.TXT_RefEnthalpy->text().isEmpty()) {
        r.RefEnthalpy = kNoReferenceState;
        r.RefTemperature = 0;
    } else {
        r.RefEnthalpy = Read(d.TXT_RefEnthalpy->text());
        r.RefTemperature = Read(d.TXT_RefTemperature->text());
        r.EnthalpyUnits = d.CMB_EnthalpyUnits->currentText();
    }
    r.MolecularWeight = Read(d.TXT_Mw->text());
    r.Z = Read(d.TXT_Z->text());
    r.Tc = Read(d.TXT_Tc->text());
    r.TcUnits = d.TXT_Tc->text().isEmpty() ? QString() : d.CMB_TcUnits->currentText();
    r.Pc = Read(d.TXT_Pc->text());
    r.PcUnits = d.TXT_Pc->text().isEmpty() ? QString() : d.CMB_PcUnits->currentText();
    r.AcentricFactor = Read(d.TXT_w->text());
    return r;
}

}  // namespace kaw::compressible
