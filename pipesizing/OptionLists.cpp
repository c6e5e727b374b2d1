#include "pipesizing/OptionLists.h"

#include "fluids/CViscosityModel.h"

#include <iterator>

namespace kaw::pipesizing {

namespace {
constexpr const char* kFrictionModels[] = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                           "Hazen-Williams Factor", "Explicit Friction Factor"};
constexpr const char* kCompressibleFrictionModels[] = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                                       "Explicit Friction Factor"};
// Default roughness of the built-in materials, ft (Moody, Trans. ASME 66 (1944) 671; PVC: drawn tubing).
struct MaterialRoughness {
    const char* name;
    float feet;
};
constexpr MaterialRoughness kMaterialRoughness[] = {{"Steel", 0.00015f}, {"Ductile Iron", 0.0004f}, {"PVC", 0.000005f}};

QStringList Texts(const char* const* first, const char* const* last) {
    QStringList list;
    for (auto p = first; p != last; ++p) list << QString::fromLatin1(*p);
    return list;
}
}  // namespace

QString UnspecifiedMaterialText() { return QStringLiteral("(Unspecified)"); }

QStringList RoughnessTypeListTexts() { return Texts(std::begin(kFrictionModels), std::end(kFrictionModels)); }

QStringList CompressibleRoughnessTypeListTexts() {
    return Texts(std::begin(kCompressibleFrictionModels), std::end(kCompressibleFrictionModels));
}

std::vector<OptionListItem> ViscosityModelListItems(bool newtonianOnly) {
    const fluids::CViscosityModel names;  // the texts do not depend on a model's state
    std::vector<OptionListItem> items{{names.GetViscText(fluids::kNewtonian), fluids::kNewtonian}};
    if (!newtonianOnly)
        for (int code = fluids::kPaperStockDuffy; code <= fluids::kBinghamPlastic; ++code) items.push_back({names.GetViscText(code), code});
    return items;
}

QStringList BrechtHellerStockListTexts() {
    QStringList list;
    for (int i = 0; i < fluids::CViscosityModel::NumStockTextsBH(); ++i) list << fluids::CViscosityModel::StockTextBH(i);
    return list;
}

QStringList DuffyStockListTexts() {
    QStringList list;
    for (int i = 0; i < fluids::CViscosityModel::NumStockTextsDuffy(); ++i) list << fluids::CViscosityModel::StockTextDuffy(i);
    return list;
}

float DefaultMaterialRoughness(const QString& material) {
    const QString name = material.trimmed();
    for (const MaterialRoughness& m : kMaterialRoughness)
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return m.feet;
    return 0.0f;
}

}  // namespace kaw::pipesizing
