#include "flowmap/ui/FlowMapPrint.h"

#include "flowmap/ui/FlowMapDrawing.h"
#include "platform/DrawingSurface.h"
#include "shell/Numbers.h"

#include <QDate>
#include <QLocale>

namespace kaw::flowmap {

using platform::DrawingSurface;

namespace {

void PrintAt(DrawingSurface& s, double x, double y, const QString& text) {
    s.MoveTo(x, y);
    s.Print(text);
}

// A velocity with at most three decimals.
QString VelocityText(float v) { return shell::FormatDecimals(v, 3); }

}  // namespace

QString PageNumberText(const QString& typed) {
    if (!shell::IsLocaleNumber(typed)) return typed;
    return shell::FormatDecimals(shell::TextToSingle(typed), 4) + u' ';
}

PageLayout PageSetUp(DrawingSurface& page) {
    const QSizeF size = page.DeviceSize();
    PageLayout l;
    l.landscape = qRound(size.width()) > qRound(size.height());
    if (l.landscape) {
        page.SetScale(-3, 3, 5, -3);
    } else {
        page.SetScale(-3, 3, 3, -6);
        l.inputBlockTopY = -2.5;
        l.inputLeftX = -2.5;
        l.inputRightX = 0;
        l.gasFlowColumnX = -1.75;
        l.gasVelocityColumnX = -0.75;
        l.liquidFlowColumnX = 0.25;
        l.liquidVelocityColumnX = 1.25;
        l.tableFontSize = 10;
    }
    return l;
}

void PrintHeaderAndInputs(DrawingSurface& s, PageLayout& l, const MapPrintInputs& in, const FlowPoints& points) {
    s.SetForeColor(Qt::black);
    s.SetFontSize(12);
    s.SetFontBold(true);
    PrintAt(s, l.headerX, l.headerY, QStringLiteral("Two-Phase Flow Map Utility"));
    PrintAt(s, l.dateX, l.headerY, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    s.SetFontSize(10);
    s.SetFontBold(false);
    const double th = s.TextHeight();
    PrintAt(s, l.headerX, l.headerY - 1.5 * th, in.title);

    // The input block, only what the map uses: the left column one line below the line before,
    // the right one beside it (portrait) or below it (landscape).
    const bool vertical = in.mapType == MapType::VerticalUpward;
    double y = l.inputBlockTopY;
    bool first = true;
    const auto left = [&](const QString& text) {
        if (!first) y -= th;
        first = false;
        PrintAt(s, l.inputLeftX, y, text);
    };
    const auto right = [&](const QString& text) {
        if (l.landscape) y -= th;
        PrintAt(s, l.inputRightX, y, text);
    };
    const auto item = [](const char* label, const FlowMapInput& input) {
        return QString::fromLatin1(label) + PageNumberText(input.text) + input.unit;
    };
    left(vertical ? QStringLiteral("Map Type = Vertical Upward Flow") : QStringLiteral("Map Type = Horizontal Flow"));
    if (vertical) right(item("Pipe Length = ", in.length));
    left(item("Hydraulic Diameter = ", in.diameter));
    right(item("Liquid Density = ", in.liquidDensity));
    left(item("Vapor Density = ", in.vaporDensity));
    right(item("Liquid Viscosity = ", in.liquidViscosity));
    if (vertical) left(item("Surface Tension = ", in.surfaceTension));
    else left(item("Vapor Viscosity = ", in.vaporViscosity));

    // The flow-point table: one line per point whose vapour cell reads above 0.
    y -= 2 * th;
    s.SetFontSize(l.tableFontSize);
    s.SetFontBold(false);
    l.tableTopY = y;
    const double rowHeight = s.TextHeight();
    const double columns[] = {l.inputLeftX, l.gasFlowColumnX, l.gasVelocityColumnX, l.liquidFlowColumnX,
                              l.liquidVelocityColumnX};
    const QString titles[][2] = {{"Flow", "Point"},
                                 {"Gas Flow", in.gasFlowUnit},
                                 {"J gas ", in.plotUnit},
                                 {"Liq. Flow", in.liquidFlowUnit},
                                 {"J liq ", in.plotUnit}};
    for (int c = 0; c < 5; ++c) {
        PrintAt(s, columns[c], y, titles[c][0]);
        PrintAt(s, columns[c], y - rowHeight, titles[c][1]);
    }
    double rowY = y - rowHeight;
    for (int n = 1; n <= kFlowPointCount; ++n) {
        if (!(shell::TextToSingle(in.gasCells[n]) > 0)) continue;
        rowY -= rowHeight;
        PrintAt(s, columns[0], rowY, QStringLiteral("  ") + QString::number(n));
        PrintAt(s, columns[1], rowY, PageNumberText(in.gasCells[n]));
        if (points.gas[n] > 0) PrintAt(s, columns[2], rowY, VelocityText(points.gas[n]));
        if (shell::TextToSingle(in.liquidCells[n]) > 0) PrintAt(s, columns[3], rowY, PageNumberText(in.liquidCells[n]));
        if (points.liquid[n] > 0) PrintAt(s, columns[4], rowY, VelocityText(points.liquid[n]));
    }
}

namespace {

// The page's composition, the same for both maps: layout, header and inputs, the map square, the
// map's own boundaries and names, the point numbers, the end of the document.
template <typename Boundaries>
void PrintMapPage(DrawingSurface& page, const MapPrintInputs& inputs, const FlowMapData& data, Boundaries boundaries) {
    PageLayout layout = PageSetUp(page);
    PrintHeaderAndInputs(page, layout, inputs, data.points);
    DrawMapAxes(page, inputs.plotUnit, Medium::Paper);
    boundaries();
    DrawFlowPointNumbers(page, data.points, Medium::Paper);
    page.EndDoc();
}

}  // namespace

void PrintHorizontalFlowMap(DrawingSurface& page, const MapPrintInputs& inputs, const FlowMapData& data) {
    PrintMapPage(page, inputs, data, [&] { DrawHorizontalBoundaries(page, data.horizontal, Medium::Paper); });
}

void PrintVerticalFlowMap(DrawingSurface& page, const MapPrintInputs& inputs, const FlowMapData& data) {
    PrintMapPage(page, inputs, data, [&] { DrawVerticalBoundaries(page, data.vertical, Medium::Paper); });
}

}  // namespace kaw::flowmap
