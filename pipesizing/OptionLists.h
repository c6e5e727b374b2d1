#pragma once
// The fixed option lists of the pipe-sizing windows and the fluid properties dialog, and the two
// pipe-material look-ups. A window fills a combo from these lists: clear it, add the texts in order
// (with the item data where given), then select index 0 through the combo's index so that its
// click handling runs as for a user's choice; the material list ("(Unspecified)" only) is left
// without a selection.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kaw::pipesizing {

struct OptionListItem {
    QString text;
    int itemData = 0;
};

// "(Unspecified)": the one item of a reset material list.
QString UnspecifiedMaterialText();
// FrictionModel texts 0..4 ("Absolute Roughness" ... "Explicit Friction Factor").
QStringList RoughnessTypeListTexts();
// CompressibleFrictionModel texts 0..3 (no Hazen-Williams).
QStringList CompressibleRoughnessTypeListTexts();
// "Newtonian" (item data 0), and unless newtonianOnly the models 1..4 with their codes.
std::vector<OptionListItem> ViscosityModelListItems(bool newtonianOnly);
QStringList BrechtHellerStockListTexts();  // 8 texts, list index = stock index
QStringList DuffyStockListTexts();         // 21 texts

// Default absolute roughness in ft of a built-in material name (trimmed, case ignored, whole name):
// "Steel" 0.00015, "Ductile Iron" 0.0004, "PVC" 0.000005, any other 0.
float DefaultMaterialRoughness(const QString& material);

// Index 1..count of the first entry of a 1-based material list whose Material, Size and Type equal
// the arguments (case ignored, not trimmed); 0 when none. Use with PsuMaterials /
// NumberOfPsuMaterials (FindMaterialRecord) or CpsuMaterials / NumberOfCpsuMaterials
// (FindCompressibleMaterialRecord).
template <class MaterialList>
int16_t FindMaterialRecord(const MaterialList& materials, int count, const QString& material, const QString& size,
                           const QString& type) {
    const int last = std::min<int>(count, static_cast<int>(std::size(materials)) - 1);
    for (int i = 1; i <= last && i <= 32767; ++i) {
        const auto& m = materials[i];
        if (m.Material.compare(material, Qt::CaseInsensitive) == 0 && m.Size.compare(size, Qt::CaseInsensitive) == 0 &&
            m.Type.compare(type, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    }
    return 0;
}

}  // namespace kaw::pipesizing
