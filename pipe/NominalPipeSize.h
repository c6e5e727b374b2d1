#pragma once
// Nominal pipe sizes (NPS, inches) of the pipe a fittings dialog is opened for. Crane's sized K
// tables for valves and check valves (TP-410, A-27 and A-28: "2 to 8 in", "10 to 14 in" ...) are
// ranges of nominal size, so a pipe is placed in a range by its nominal size, never by its bore:
// thin-wall 8-inch pipe (sch 5S, 8.407 in) is still 8-inch pipe although its bore exceeds 8 in.
//
// The nominal size comes from the chosen material entry when the pipe has one whose size text
// names a nominal size ("8", "1-1/2", "3/4", "2\"") that the entry's bore fits, otherwise from the
// bores of the shipped pipe data: the size whose bores, across its schedules, span the diameter,
// or the nearest such span for a diameter between two spans. A bore fits a named size when it
// lies between the heaviest and the thinnest standard wall of that size's outside diameter
// (ASME B36.10M, B36.19M: schedule 160 and XXS down to 5S) or among the shipped bores of it.
#include "fluids/PipeMaterials.h"

#include <QString>

#include <optional>
#include <vector>

namespace kaw::pipe {

// One schedule of one nominal size: the bore of that pipe.
struct PipeBore {
    float nominalInches = 0;
    float innerInches = 0;
};

// The smallest and the largest nominal size of the published pipe and tube tables, in inches:
// NPS 1/8 to NPS 80 (ASME B36.10M-2018; B36.19M runs from 1/8 to 30, copper tube to ASTM B88
// from 1/4 to 12).
inline constexpr float kSmallestNominalInches = 0.125f;
inline constexpr float kLargestNominalInches = 80.0f;

// The nominal size written in a material entry's size text: a whole number, a fraction or a whole
// number and a fraction joined by "-" or a blank, optionally followed by an inch mark ("\"" or
// "in"); nullopt for any other text or a size outside kSmallestNominalInches to
// kLargestNominalInches (a user's "200" for DN 200, a fraction too small to be any pipe's size).
std::optional<float> NominalSizeInches(const QString& sizeText);

// The bores of the built-in material entries (Source 2, the shipped "KAW2.dat") whose size text
// reads as a nominal size and whose diameter unit converts to inches.
std::vector<PipeBore> ShippedPipeBores(const std::vector<fluids::MaterialRecord>& materials);

// The nominal size of a pipe of bore `innerInches`: among the sizes whose bores span it, the one
// with the bore nearest to it (the smaller size on a tie); with none spanning it, the size whose
// span is nearest. 0 when there are no bores or the bore is not above 0.
float NominalSizeForBore(float innerInches, const std::vector<PipeBore>& bores);

// The nominal size of the pipe for the fittings dialog: the size text of the chosen material
// entry when it reads as a nominal size that the pipe's bore fits (a "4" entry of 4.026 in, a
// "10" of 8.500 in, 10-inch schedule 160), else NominalSizeForBore: a user entry "200" of 8.13 in
// (DN 200) is 8-inch pipe, not 200-inch.
// 0 when neither gives a size.
float PipeNominalSize(const QString& chosenSizeText, float innerInches, const std::vector<PipeBore>& bores);

// The standard nominal size after `nominalInches` (ASME B36.10M: ... 8, 10, 12, 14, 16 ...);
// the size itself beyond the largest.
float NextNominalSize(float nominalInches);

}  // namespace kaw::pipe
