#pragma once
// The printed flow-regime map: one page with the header, the input block, the flow-point table,
// the map square with its grid, the boundaries and region names of the chosen map and the point
// numbers, black only. The page follows the printer's orientation: wider than high is landscape
// (map left, text block right from x = 2.15), otherwise portrait (map above, block below).
#include "flowmap/FlowMapModel.h"

#include <QString>

#include <array>

namespace kaw::platform { class DrawingSurface; }

namespace kaw::flowmap {

// What the page shows of the map window, as it stands at the time of printing.
struct MapPrintInputs {
    MapType mapType = MapType::VerticalUpward;
    QString title;
    // Typed texts and unit texts: diameter, length, liquid and vapour density, liquid and vapour
    // viscosity, surface tension.
    FlowMapInput diameter, length, liquidDensity, vaporDensity, liquidViscosity, vaporViscosity, surfaceTension;
    QString gasFlowUnit, liquidFlowUnit, plotUnit;
    std::array<QString, kFlowPointCount + 1> gasCells, liquidCells;  // grid rows 1..15
};

// The layout values of a page orientation, in page coordinates.
struct PageLayout {
    bool landscape = true;
    double headerX = -2.5, headerY = 2.5, dateX = 1.5;
    double inputBlockTopY = 1.25, inputLeftX = 2.15, inputRightX = 2.15;
    double gasFlowColumnX = 2.6, gasVelocityColumnX = 3.1, liquidFlowColumnX = 3.6, liquidVelocityColumnX = 4.1;
    double tableFontSize = 8;
    double tableTopY = 0;  // set by PrintHeaderAndInputs
};

// Reads the page's shape, puts the page coordinates of its orientation on it ((-3, 3) to (5, -3)
// landscape, (-3, 3) to (3, -6) portrait) and gives its layout.
PageLayout PageSetUp(platform::DrawingSurface& page);

// The header line with the date, the header comment, the inputs the map type uses (the vertical
// map the pipe length and the surface tension, the horizontal map the vapour viscosity) and the
// table of every flow point whose vapour cell reads above 0, one row per point (a cell that does
// not read above 0 left blank). Numbers are printed with a leading zero and without a trailing
// decimal separator (0.05, 998, 1).
void PrintHeaderAndInputs(platform::DrawingSurface& page, PageLayout& layout, const MapPrintInputs& inputs,
                          const FlowPoints& points);

// A typed value with at most four decimals (shell FormatDecimals) and a trailing blank; text that
// is not a number unchanged.
QString PageNumberText(const QString& typed);

// The whole page of either map from the arrays as the last View Map of that type left them; ends
// the document. Printer failures raise kaw::RunTimeError.
void PrintHorizontalFlowMap(platform::DrawingSurface& page, const MapPrintInputs& inputs, const FlowMapData& data);
void PrintVerticalFlowMap(platform::DrawingSurface& page, const MapPrintInputs& inputs, const FlowMapData& data);

}  // namespace kaw::flowmap
