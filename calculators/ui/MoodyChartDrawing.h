#pragma once
// Draws a computed Moody chart (calculators/MoodyChart.h) on any drawing surface: the chart
// window's picture, a printer page, or a recording for tests. One routine for screen and paper;
// the device sets the scale, the line widths, the colours and the dot's outline:
//
//                 scale (left, top, right, bottom)   major lines   colours          current point
//   Screen        1.3, -0.9, 9, -2.3                  2 pixels      blue and black   filled, radius width/200
//   Printer       1.1, -0.88, 9.5, -2.45              3 dots        the pen's black  filled, radius width/200
//
// x = log10 Re, y = log10 f; the frame spans Re 10^2.5 to 10^8 and f 0.008 to 0.1. The curves,
// the laminar line with its leader and the point are clipped to the frame. A curve label stands
// beside the curve's end at Re 10^8, within the frame's height; a curve that leaves the frame
// through its bottom is labelled inside the frame where it leaves, above the labels of curves
// that left before it. The legend stands under the chart's title on both devices. Drawing never
// fails: the chart holds only what could be computed.
#include "calculators/MoodyChart.h"

#include <QColor>

namespace kaw::platform { class DrawingSurface; }

namespace kaw::calculators {

void DrawMoodyChart(platform::DrawingSurface& surface, const MoodyChart& chart, ChartDevice device,
                    const QColor& background = Qt::white);

}  // namespace kaw::calculators
