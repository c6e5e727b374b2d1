#include "fluids/CViscosityModel.h"

#include "fluids/RecordNumber.h"
#include "shell/RecordFields.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"
#include "core/RunTimeError.h"

#include <array>

namespace kaw::fluids {
namespace {

struct ModelInfo {
    const char* name;
    int constants;
};
// Model names and their number of constants, by model code.
constexpr std::array<ModelInfo, 5> kModels = {{
    {"Newtonian", 0},
    {"Paper Stock - Duffy", 2},
    {"Paper Stock - Brecht & Heller", 1},
    {"Power Law", 2},
    {"Bingham Plastic", 2},
}};

// Paper stocks of the Duffy friction correlation; the index is the row of the stock's
// coefficients in the friction code, so the order is fixed.
constexpr std::array<const char*, 21> kStocksDuffy = {
    "Bleached kraft pine dried and reslurried - PVC pipe",
    "Bleached kraft pine dried and reslurried - SS pipe",
    "Bleached straw - copper pipe",
    "Bleached sulfite - copper pipe",
    "Hardwood NSSC CSF = 620 - PVC pipe",
    "Kraft - copper pipe",
    "Kraft birch dried and reslurried - PVC pipe",
    "Long-fibered kraft dried and reslurried - PVC pipe",
    "Long-fibered kraft never dried CSF = 260 - PVC pipe",
    "Long-fibered kraft never dried CSF = 550 - PVC pipe",
    "Long-fibered kraft never dried CSF = 650 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - SS pipe",
    "Newsprint broke CSF = 75 - PVC pipe",
    "Refiner groundwood CSF = 150 - PVC pipe",
    "Refiner groundwood (hardboard) - PVC pipe",
    "Refiner groundwood (insulating board) - PVC pipe",
    "Stone groundwood CSF = 114 - PVC pipe",
    "Unbeaten aspen sulfite never dried - SS pipe",
    "Unbleached straw - copper pipe",
    "Unbleached sulfite - copper pipe",
};

// Paper stocks of the Brecht & Heller friction correlation, in coefficient-row order.
constexpr std::array<const char*, 8> kStocksBH = {
    "Bleached sulfite - SW, CSF = 560",
    "Pre-steamed groundwood - SW, CSF = 200",
    "Reclaimed fiber",
    "Soda - HW",
    "Stone groundwood - SW, CSF = 70",
    "Unbleached kraft - SW, CSF = 730",
    "Unbleached sulfite - SW, CSF = 640",
    "Unbleached, unrefined sulfite SW",
};

// psi -> lbm/(ft s^2) is a division by this factor: 1 / (144 in^2/ft^2 x 32.17404 lbm ft/(lbf s^2)).
constexpr double kPsiPerLbmFtS2 = 0.0002158399718807119;

bool HasUnit(const QString& unit) { return unit != QLatin1String("None") && !unit.isEmpty(); }

}  // namespace

void CViscosityModel::SetViscosityModel(int code) {
    model_ = static_cast<int16_t>(code);
    int count = static_cast<int>(constants_.size());
    if (code >= 0 && code < static_cast<int>(kModels.size())) count = kModels[code].constants;
    PulpType = 0;
    constants_.assign(count, 0.0f);
    units_.assign(count, QString());
}

void CViscosityModel::CheckIndex(int index) const {
    if (index < 1 || index > NumViscosityConstants()) throw RunTimeError::SubscriptOutOfRange();
}

float CViscosityModel::ViscosityConstant(int index) const {
    CheckIndex(index);
    return constants_[index - 1];
}

void CViscosityModel::SetViscosityConstant(int index, float value) {
    CheckIndex(index);
    constants_[index - 1] = value;
    UpdateSolverConstants();
}

QString CViscosityModel::ViscosityConstantUnits(int index) const {
    CheckIndex(index);
    return units_[index - 1];
}

void CViscosityModel::SetViscosityConstantUnits(int index, const QString& units) {
    CheckIndex(index);
    units_[index - 1] = units;
    UpdateSolverConstants();
}

void CViscosityModel::UpdateSolverConstants() {
    SyBinghamSolver = RcBinghamSolver = KPowerLawSolver = nPowerLawSolver = 0;
    const int n = NumViscosityConstants();
    if (model_ == kPowerLaw && n >= 2) {
        if (HasUnit(units_[0])) KPowerLawSolver = constants_[0] * units::GetViscosityToBaseFactor(units_[0]);
        if (constants_[1] > 0) nPowerLawSolver = constants_[1];
    } else if (model_ == kBinghamPlastic && n >= 2) {
        if (HasUnit(units_[0])) RcBinghamSolver = constants_[0] * units::GetViscosityToBaseFactor(units_[0]);
        if (HasUnit(units_[1])) {
            // A stress: by the unit's factor alone, a gauge unit like its absolute form.
            const double psi = units::PressureDifferenceInPsi(constants_[1], units_[1]);
            SyBinghamSolver = static_cast<float>(psi / kPsiPerLbmFtS2);
        }
    }
}

QString CViscosityModel::BuildData() const {
    shell::RecordWriter w(kFluidRecordPolicy);
    w.Integer(model_);
    if (model_ != kNewtonian) {
        w.Integer(PulpType).Integer(NumViscosityConstants());
        for (int i = 0; i < NumViscosityConstants(); ++i) w.Single(constants_[i]).Text(units_[i]);
    }
    return w.Line();
}

void CViscosityModel::ParseData(const QString& dataString, int& position) {
    FluidFieldReader r(dataString, position);
    int16_t code = model_;
    r.Integer(code);
    SetViscosityModel(code);
    if (code != kNewtonian) {
        r.Integer(PulpType);
        int16_t unusedCount = 0;  // the model fixes the number of constants
        r.Integer(unusedCount);
        for (int i = 1; i <= NumViscosityConstants(); ++i) {
            float value = constants_[i - 1];
            r.Single(value);
            SetViscosityConstant(i, value);
            QString unit = units_[i - 1];
            r.Text(unit);
            SetViscosityConstantUnits(i, unit);
        }
    }
}

QString CViscosityModel::GetViscText(int index) const {
    if (index == -1) index = model_;
    if (index >= 0 && index < static_cast<int>(kModels.size())) return QString::fromLatin1(kModels[index].name);
    return QString();
}

QString CViscosityModel::StockTextDuffy(int index) {
    if (index < 0 || index >= NumStockTextsDuffy()) return QString();
    return QString::fromLatin1(kStocksDuffy[index]);
}

QString CViscosityModel::StockTextBH(int index) {
    if (index < 0 || index >= NumStockTextsBH()) return QString();
    return QString::fromLatin1(kStocksBH[index]);
}

int CViscosityModel::NumStockTextsDuffy() { return static_cast<int>(kStocksDuffy.size()); }
int CViscosityModel::NumStockTextsBH() { return static_cast<int>(kStocksBH.size()); }

void CViscosityModel::CopyMeFrom(const CViscosityModel& other) {
    if (&other == this) return;
    const QString line = other.BuildData();
    int position = 1;
    ParseData(line, position);
}

}  // namespace kaw::fluids
