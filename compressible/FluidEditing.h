#pragma once
// What the compressible fluid editor computes without a window: the property listing of a stored
// fluid, the 51-point sweep of a property polynomial for its graph, the order of the enthalpy
// table's curves, and the enthalpy raw-data entries (a curve's pressure text followed by its raw-
// data reference).
#include "fluids/CompressibleFluids.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>

namespace kaw::compressible {

// The model codes a fluid added in the editor starts with: ideal gas, reference-state enthalpy,
// sonic speed calculated from gamma and temperature (those of the shipped fluids).
inline constexpr int16_t kNewFluidEquationOfState = 3;
inline constexpr int16_t kNewFluidEnthalpyModel = 1;
inline constexpr int16_t kNewFluidSonicSpeedModel = 1;
// The reference enthalpy of a record stored without a reference state; any value not above
// kNoReferenceStateLimit counts as none.
inline constexpr float kNoReferenceState = -1.1e30f;
inline constexpr float kNoReferenceStateLimit = -1e30f;

// An empty record with the editor's model codes.
fluids::CompressibleFluidRecord NewFluidRecord();

// True when values[first..last] are all exactly 0 (also when first > last).
bool AllCoefficientsZero(std::span<const float> values, int first, int last);

// One entry of the graph property list: its text and its item data (the enthalpy curve's index
// 0..9; 0 for the four named properties).
struct GraphChoice {
    QString text;
    int curve = 0;
};
struct PropertyListing {
    QStringList lines;
    QList<GraphChoice> graphChoices;
};
// The lines of the fluid database window's property list, values as stored (number text, no
// conversion), with the properties that can be graphed.
PropertyListing ListFluidProperties(const fluids::CompressibleFluidRecord& fluid);
// The steam library's line carries no data: the listing is its name alone, nothing to graph.
PropertyListing ListSteamLibrary(const QString& name);
// The stored number text of the listing and the graph texts (".25", "1E+07").
QString NumberText(float value);

// A curve fit's constants are kept as the text the fit writes into their boxes, "0.0000E+00" (five
// significant digits, the locale's decimal separator), and the fluid takes the value read back from
// that text. FitConstantText is that text; KeptFitConstant the value the fluid will use.
QString FitConstantText(float value);
float KeptFitConstant(float value);

// The 51 points of a property graph from minimum to maximum in single-precision steps of
// (maximum - minimum) / 50. A value below -9999 ends the sweep; points after the last computed
// one repeat its value at the temperature the sweep ended on. `drawn` is false when the last
// computed value is not above -9999 (the graph is then not shown).
inline constexpr int kSweepPoints = 51;
struct PropertySweep {
    std::array<float, kSweepPoints> temperature{};
    std::array<float, kSweepPoints> value{};
    bool drawn = false;
};
PropertySweep SweepProperty(float minimum, float maximum, const std::function<float(float)>& valueAt);

// The enthalpy table's data cells: rows[r][c] is table row r + 1, column c + 1 (column 1 the
// pressure, columns 2..6 the constants a..e).
using EnthalpyTableRows = std::array<std::array<QString, 6>, 10>;
// Puts the leading used rows (pressure read above 0, up to the first row that is not) in
// ascending order of pressure, each with its six texts and its entry of `entries` (entry k for
// row k + 1; missing entries are left alone). Pressures within 0.01 % of each other match the
// first row found; a sorted pressure that no later row matches leaves that row in place.
void SortEnthalpyCurves(EnthalpyTableRows& rows, QStringList& entries);

// The raw-data reference of an enthalpy entry whose prefix is a pressure text as long as
// `pressureText` trimmed (the empty text for an empty entry).
QString EnthalpyEntryReference(const QString& entry, const QString& pressureText);
// The stored entry of a curve: the pressure's number text followed by the reference ("" for none).
QString StoredEnthalpyEntry(float pressure, const QString& reference);
// The reference of a stored entry whose prefix is any text of the curve's pressure ("100",
// "100.0", "1E+02"; the longest such prefix); the entry after a prefix of the number text's
// length when none reads so.
QString StoredEntryReference(const QString& entry, float pressure);

}  // namespace kaw::compressible
