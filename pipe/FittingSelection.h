#pragma once
// The engineering side of the fittings dialogs of both pipe-sizing windows: which catalogue
// entries a category tab offers for a pipe, the K shown for a chosen fitting and for an area
// change, the texts of K and totals, and the rebuilding of a pipe's fitting lists from its loss
// input string with every K recomputed for the current diameter.
//
// Categories follow the thousands digit of the catalogue identifier: 1 bends, 2 valves, 3 check
// valves, 4 orifices, 5 entrances and exits, 6 other components. Crane valves and check valves
// carry a multiplier of fT (Crane TP-410, A-26), fT of the pipe's inner diameter in inches.
#include "pipe/LossInputString.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace kaw::pipe {

enum class FittingCategory { Bends = 1, Valves = 2, CheckValves = 3, Orifices = 4, EntrancesExits = 5, Others = 6 };

// Literature sources by check-box index: 0 Crane "C", 1 Idelchik "I", 2 Miller "M", 3 user "U".
inline constexpr int kFittingSourceCount = 4;
QString FittingSourceLetter(int index);

// The valve and other-component type filters, position 0 "All Types" first.
const QStringList& ValveTypeNames();
const QStringList& OtherTypeNames();

// What a category tab offers.
struct AvailableFilter {
    FittingCategory category = FittingCategory::Bends;
    std::array<bool, kFittingSourceCount> sources{};  // ticked source boxes
    int typePosition = 0;                              // valves and others: the type filter, -1 none
    float diameterFeet = 0;                            // inner diameter of the pipe
    float nominalInches = 0;                           // nominal size of the pipe, 0 when unknown
};

// Catalogue indexes (1-based, catalogue order) of the entries a tab lists: identifier strictly
// inside the category (and type) range, source ticked (letter case ignored), and on the valves and
// check-valves tabs one entry per sized series of one description: Idelchik the size nearest the
// pipe, Crane the first size not below the pipe's nominal size (a Crane size is the upper end of a
// range of nominal sizes; the inner diameter stands in when the nominal size is unknown) or the
// last one for a larger pipe, Miller and user data the first. Unsized entries are always listed.
QList<int> AvailableCatalogIndexes(const AvailableFilter& filter);

// The range of nominal sizes a sized Crane entry covers, "2 to 8 in", "10 to 14 in": from the size
// after the previous entry of its series (2 in for the first, where Crane's tables begin) to its
// own; empty for an entry of another source or without a size.
QString CraneSizeRangeText(int index);
// The text of entry `index` in an available list: its entry text with the range of a sized Crane
// entry before the source ("Butterfly valve, 2 to 8 in (C)").
QString AvailableEntryText(int index, const QString& entryText);

// K of catalogue entry `index` chosen on a category tab: the catalogue K, times fT for Crane valves
// and check valves. Bends take CatalogFittingK at their angle instead.
float ChosenFittingK(FittingCategory category, int index, float diameterFeet);

// "###0.00" (a fitting's K) and "0.0#" (a total), in the locale's decimal separator.
QString LossKText(float k);
QString LossTotalText(float total);

// ---- Area changes (kinds 0..3 as ComputeAreaChangeK; item data = kind + 1) ----

// "Contraction to Smaller Area, " ... by kind; empty for another kind.
QString AreaChangePrefix(int kind);
// K shown for an area change of the dialog: kind 2 refers the contraction to the pipe's velocity
// head (divided by ratio^2), kind 3 takes the smaller-over-larger ratio (1/ratio above 1).
// Throws kaw::RunTimeError for a ratio of 0.
float AreaChangeDialogK(int kind, int angle, float ratio);
// Ratio items of the kinds: 0.05..0.95 (kinds 0, 1), 1.05..2.00 then 2.10..4.00 (kinds 2, 3).
QStringList AreaRatioItems(int kind);

// ---- Rebuilding the lists from a loss input string ----

struct RestoredFittings {
    LossFittingLists lists;
    bool refused = false;  // the string is not in the format: nothing restored
    QString error;         // why, when refused
};

// The entry texts of catalogue entries (CatalogEntryText with the window's unit flag).
using EntryTextFunction = std::function<QString(int index)>;

// Rebuilds the lists: each catalogue fitting found in the catalogue with its K for `diameterFeet`,
// each area change with its K, texts as the dialog writes them ("Angle= 90 deg." for a restored
// bend, "AR=.5" for a ratio, "Abrupt" for an area change stored with angle 0 or 180 and more).
// Fittings missing from the catalogue, and area changes with a ratio of 0, are dropped. The
// catalogue is never loaded here: with an empty catalogue every catalogue fitting is dropped.
RestoredFittings RestoreFittingLists(const QString& lossInputString, float diameterFeet, const EntryTextFunction& entryText);

}  // namespace kaw::pipe
