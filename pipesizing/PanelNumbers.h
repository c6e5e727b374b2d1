#pragma once
// The two number texts that the pipe panel writes back into its boxes.
//
// Both carry the shortest digits that read back as the same value (a typed value keeps its at
// most seven significant digits), no grouping and no blanks, and use the locale's decimal
// separator: the panel reads its boxes with TextToSingle, which takes the locale's separators, so
// a "." written into a box in a comma locale would read back as a thousands separator. Writing
// with the locale's separator makes every value that code writes into a box read back the same
// in every locale.
#include <QString>

namespace kaw::pipesizing {

// Plain number text: no digit before the separator below 1 (0.5 -> ".5", -0.5 -> "-.5").
QString PlainNumberText(float value);
QString PlainNumberText(double value);
// The user's number format: a 0 before the separator below 1 (0.5 -> "0.5", or "0,5").
QString UserNumberText(float value);

// The written form of a derived hydraulic diameter: "0.0000E+00" below 0.001, else "0.#####" with a
// decimal more for each decade below 0.1 (five significant digits at every magnitude).
QString HydraulicDiameterText(float value);

}  // namespace kaw::pipesizing
