#pragma once
// The rules of the fluid properties dialog and its mixture dialog that need no window: the keys of
// the fluid lists and the model tree, the name and alias table, the texts of property values,
// ranges and mixture components, the arithmetic of a mixture's fractions, the Databank version
// message and the deep copy of the system data that Cancel restores.
#include "fluids/SystemData.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kaw::pipesizing {

// Key kinds of the lists and the tree: 0 pure fluid, 1 mixture, 2 mixture component.
enum FluidKeyKind : int { kPureFluidKey = 0, kMixtureKey = 1, kComponentKey = 2 };

// "PXXXXX" (kind 0, the number is not used), "MP" + number in four digits (kind 1), "MC" + number
// in four digits (kind 2); "" for any other kind.
QString BuildFluidKey(int kind, int number = 0);
// Key of a Databank compound in the available-fluids lists and of a pure compound in the tree.
QString CompoundKey(int compoundNumber);
// Key of a mixture component: "MC" + mixture number in four digits + compound number.
QString ComponentKey(int mixtureNumber, int compoundNumber);

// The dialog's table of names that carry an alias. Entries are appended without a test; every
// look-up and update takes the first entry of a name, compared without regard to case.
class ProjectAliasTable {
public:
    void AddNewAlias(const QString& name);
    // The alias of the first entry of the name; the name itself when there is none.
    QString LookUp(const QString& name) const;
    // Cuts the name before its last "(" and stores a non-empty alias in its first entry.
    void Set(const QString& name, const QString& alias);
    // Drops the first entry whose name equals the whole text: the last entry takes its place.
    void Remove(const QString& name);
    int Count() const { return static_cast<int>(names_.size()); }

private:
    int Find(const QString& name) const;
    QStringList names_;
    QStringList aliases_;
};

// A standard-database property value: "0.0000e+00" below 0.001 or from 10000 up, else "###0.0####"
// with a decimal more for each decade below 0.1, so that five significant digits are always shown.
QString DatabaseValueText(float value);
// "Range: " + lower + " to " + upper + " deg. F", each "#####.##" and trimmed; a lower limit of
// magnitude at most 0.01 is written "0" when zeroSmallLower is set (database fluids).
QString TemperatureRangeCaption(float lowerF, float upperF, bool zeroSmallLower);
// The percent text of a fraction 0..1: the single-precision product with 100 as standard text.
QString FractionPercentText(float fraction);
// Text of a component node: name + " (" + percent + "%)".
QString ComponentNodeText(const QString& name, float fraction);
// Text of a mixture node: name + " (mixture)".
QString MixtureNodeText(const QString& name);
// "New Mixture " + the smallest n from 1 that `taken` refuses.
QString NextNewMixtureName(const std::function<bool(const QString&)>& taken);

// --- The fractions of the mixture grid, in percent ---
// Sum in single precision, in row order.
float TotalFraction(const std::vector<float>& percents);
// OK is offered exactly when the total differs from 100 by less than 0.001 and no fraction is
// negative.
bool FractionsComplete(const std::vector<float>& percents);
// Ratio to 100 %: with a positive total each p becomes p * 100 / total; with none every component
// gets a third, quarter ... of 100 (1 / n written with 15 digits and read back); no components:
// nothing.
std::vector<float> RatioFractionsTo100(const std::vector<float>& percents);
// The remainder of row `row` (0-based): 100 minus the others; nullopt when it would be negative.
std::optional<float> RemainderFraction(const std::vector<float>& percents, int row);

// The message of a refused Databank data version.
QString DatabankVersionMessage(const QString& programTitle, const QString& required, const QString& installed);

// A copy of the record that owns its fluids, their mixture items and its viscosity model, so that
// changes made to the model's objects after the copy do not reach it.
fluids::SystemDataRecord DeepCopySystemData(const fluids::SystemDataRecord& record);

}  // namespace kaw::pipesizing
