#pragma once
// Window layouts are designed in twips (1/1440 inch). On the screen a pixel is 15 twips (96 dots
// per inch, the design resolution of every window), whatever the display reports, so that a
// layout looks the same on every machine.
#include <cmath>

namespace kaw::platform {

constexpr int kTwipsPerPixel = 15;
constexpr double kTwipsPerInch = 1440.0;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace kaw::platform
