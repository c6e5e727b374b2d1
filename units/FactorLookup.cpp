#include "units/FactorLookup.h"

#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "units/ConversionFactors.h"
#include "shell/Global.h"

namespace kaw::units::detail {
namespace {
const FactorRow* find(const FactorTable& table, const QString& trimmed) {
    for (const FactorRow& row : table.rows)
        if (trimmed.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

// The to-base factor of a row in double precision, before its one rounding to single.
double toBaseOf(const FactorRow& row) {
    switch (row.kind) {
    case FactorKind::Fixed: return row.toBase;
    case FactorKind::StandardDensity: return double(StandardGasDensity()) * row.toBase;
    case FactorKind::NormalDensity: return double(NormalGasDensity()) * row.toBase;
    case FactorKind::AirDensity: return double(AirReferenceDensity()) * row.toBase;
    }
    return 1.0;
}

float toSingle(double v) {
    const float f = static_cast<float>(v);
    return CheckFinite(f);
}
}  // namespace

QString UnknownUnitMessage(const char* quantity, const QString& trimmedName) {
    return QStringLiteral("An incorrect set of units was passed to the %1 conversion routine. Subsequent processing "
                          "may be in error. Unknown units are:\r\n\r\n      %2")
        .arg(QLatin1String(quantity), trimmedName);
}

void ReportUnknownUnit(const char* quantity, const QString& trimmedName) {
    platform::Beep();
    platform::ShowMessage(UnknownUnitMessage(quantity, trimmedName), shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                          platform::Icon::Exclamation);
}

namespace {
// The table's row of the unit (trimmed); an unknown unit is reported and gives no row.
const FactorRow* FindOrReport(const FactorTable& table, const QString& unitName) {
    const QString trimmed = unitName.trimmed();
    const FactorRow* row = find(table, trimmed);
    if (!row) ReportUnknownUnit(table.quantity, trimmed);
    return row;
}
}  // namespace

float ToBase(const FactorTable& table, const QString& unitName) {
    const FactorRow* row = FindOrReport(table, unitName);
    if (!row) return 1.0f;
    return toSingle(toBaseOf(*row));
}

float FromBase(const FactorTable& table, const QString& unitName) {
    const FactorRow* row = FindOrReport(table, unitName);
    if (!row) return 1.0f;
    if (row->kind == FactorKind::Fixed) return toSingle(row->fromBase);
    return toSingle(CheckedDivide(1.0, toBaseOf(*row)));
}

}  // namespace kaw::units::detail
