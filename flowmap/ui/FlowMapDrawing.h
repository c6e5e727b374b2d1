#pragma once
// The flow-regime maps drawn on a DrawingSurface: the log-log frame of superficial velocities, the
// boundary lines and region names of either map, and the numbers of the flow points. The same
// routines draw the plot window's picture and the printed page; `Medium` picks the constants of
// each (line widths, fonts, the gates that differ). Velocities are in the plot unit; a point
// (Jg, Jl) lies at x = log10 Jg, y = log10 Jl, the map square -2..2 on both axes (0.01 to 100).
// Texts are placed by their top-left corner, y upwards. The boundary lines are clipped to the map
// square, and every region name and point number is kept inside it, clear of its frame line.
#include "flowmap/HorizontalMap.h"
#include "flowmap/VerticalMap.h"

#include <QString>

namespace kaw::platform { class DrawingSurface; }

namespace kaw::flowmap {

struct FlowPoints;

enum class Medium { Screen, Paper };

// The picture's coordinate system: x -3..2.5, y -3..2.3.
void SetMapScale(platform::DrawingSurface& s);

// The frame, grid, decade labels and axis titles in the plot unit ("feet/sec" or "meters/sec").
// Another unit text shows "Plot output units are not defined!" and ends the drawing there
// (returns false).
bool DrawMapAxes(platform::DrawingSurface& s, const QString& plotUnit, Medium medium = Medium::Screen);

// The four horizontal boundaries and the five region names from the arrays as they stand. A name
// whose anchor value is 0 keeps the vertical position the drawing left.
void DrawHorizontalBoundaries(platform::DrawingSurface& s, const HorizontalMapArrays& a, Medium medium);

// The vertical-upward boundaries and region names. On screen a name whose anchor is not positive
// raises kaw::RunTimeError (the map then failed); on paper it keeps the position the drawing left.
void DrawVerticalBoundaries(platform::DrawingSurface& s, const VerticalMapResults& r, Medium medium);

// The numbers of the points with 0.01 <= Jg, Jl < 100, in red on screen, in the current colour on
// paper.
void DrawFlowPointNumbers(platform::DrawingSurface& s, const FlowPoints& points, Medium medium);

// The numeric print form of a whole number: a leading blank when not negative.
QString PrintForm(int value);

}  // namespace kaw::flowmap
