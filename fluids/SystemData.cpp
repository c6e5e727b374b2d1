#include "fluids/SystemData.h"

#include "shell/TextHelpers.h"
#include "units/Conversion.h"
#include "core/RunTimeError.h"

#include <cmath>

namespace kaw::fluids {

SystemDataRecord SystemData;

void SetDefaultSystemData(SystemDataRecord& record) {
    record.NumberOfFluids = 1;
    record.Fluids.assign(2, nullptr);
    auto fluid = std::make_shared<CFluid>();
    fluid->FluidType = kUnspecifiedFluid;
    fluid->Fluidname = QStringLiteral("Unspecified");
    record.Fluids[1] = std::move(fluid);

    record.TemperatureUnits = QStringLiteral("None");
    record.PressureUnits = QStringLiteral("None");
    if (record.DensityUnits.isEmpty()) record.DensityUnits = QStringLiteral("None");
    if (record.ViscosityUnits.isEmpty()) record.ViscosityUnits = QStringLiteral("None");
    if (record.VaporPressureUnits.isEmpty()) record.VaporPressureUnits = QStringLiteral("None");

    record.MixtureFractionBasis = kMassFractions;
    record.PropertyAccuracy = kStandardAccuracy;
    record.AtmosphericPressure = 1;
    record.AtmosphericPressureUnits = QStringLiteral("atm");
    record.Gravity = 1;
    record.FluidPropertyOption = kConstantFluidProperties;
    // From the record being set up (both callers pass the program's SystemData).
    record.AtmosphericPressurePsia =
        units::ConvertPressure(record.AtmosphericPressure, record.AtmosphericPressureUnits, QStringLiteral("psia"));
    record.LaminarFlowReynolds = 2300;
    record.TurbulentFlowReynolds = 4000;
    record.ViscosityModel = std::make_shared<CViscosityModel>();
    record.ViscosityModel->SetViscosityModel(kNewtonian);
    record.NonNewtonianCorrections = 0;
    record.FluidPhase = kLiquidPhase;
}

int16_t GetFluidKeyType(const QString& key) {
    const QString prefix = key.left(2).toUpper();
    if (prefix == QLatin1String("MP")) return 1;
    if (prefix == QLatin1String("MC")) return 2;
    return 0;  // "PX" and every other key
}

int32_t GetFluidKeyNumber(const QString& key) {
    if (key.size() < 7) return 0;
    bool ok = false;
    const double value = key.mid(6).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw RunTimeError(RunTimeError::kTypeMismatch, "Type mismatch");
    const double rounded = std::nearbyint(value);  // halves to the even neighbour
    if (rounded < -2147483648.0 || rounded > 2147483647.0) throw RunTimeError::Overflow();
    return static_cast<int32_t>(rounded);
}

QString GetFluidAlias(const QString& name) {
    const int last = std::min<int>(SystemData.NumberOfFluids, static_cast<int>(SystemData.Fluids.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto& fluid = SystemData.Fluids[i];
        if (!fluid) continue;
        if (fluid->CPMixtureNumber != 0) {
            for (int k = 1; k <= fluid->CPNumFluidsInMixture(); ++k) {
                const auto item = fluid->CPMixture(k);
                if (item && item->Fluidname.compare(name, Qt::CaseInsensitive) == 0) return item->FluidNameAlias;
            }
        } else if (fluid->Fluidname.compare(name, Qt::CaseInsensitive) == 0) {
            return fluid->FluidNameAlias;
        }
    }
    return name;
}

bool SelectComboText(const QStringList& items, int& listIndex, const QString& text) {
    const int index = shell::FindListItem(items, text);
    if (index < 0) return false;
    listIndex = index;
    return true;
}

int FindComboItemData(const std::vector<int32_t>& itemData, int32_t value) {
    for (std::size_t i = 0; i < itemData.size(); ++i)
        if (itemData[i] == value) return static_cast<int>(i);
    return -1;
}

}  // namespace kaw::fluids
