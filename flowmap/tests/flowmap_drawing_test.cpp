// The maps on the recording backend: the frame, the boundaries and names of both maps, the point
// numbers, and the printed page's input block and flow-point table.
#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "flowmap/tests/FlowMapCases.h"
#include "flowmap/ui/FlowMapPrint.h"
#include "platform/DrawingSurface.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kaw::flowmap {
namespace {

using platform::DrawnPrimitive;
using platform::RecordingSurface;
using Kind = DrawnPrimitive::Kind;
using testing::AirWaterWithPoints;
using testing::SteamWater;

const DrawnPrimitive* TextPrimitive(const RecordingSurface& s, const QString& text) {
    for (const DrawnPrimitive& p : s.Primitives())
        if (p.kind == Kind::Text && p.text == text) return &p;
    return nullptr;
}

bool HasLineFrom(const RecordingSurface& s, double x, double y) {
    for (const DrawnPrimitive& p : s.OfKind(Kind::Line))
        if (std::fabs(p.from.x() - x) < 1e-6 && std::fabs(p.from.y() - y) < 1e-6) return true;
    return false;
}

TEST(MapAxes, FourDecadesWithADottedMinorGrid) {
    RecordingSurface s;
    platform::testing::MessageRecorder messages;
    ASSERT_TRUE(DrawMapAxes(s, "feet/sec"));
    int dotted = 0;
    for (const DrawnPrimitive& p : s.OfKind(Kind::Line)) dotted += p.style == platform::LineStyle::Dotted;
    EXPECT_EQ(dotted, 32);                    // 16 vertical and 16 horizontal
    EXPECT_EQ(s.OfKind(Kind::Line).size(), 42u);  // and 5 + 5 decade lines
    ASSERT_EQ(s.OfKind(Kind::Box).size(), 1u);
    EXPECT_EQ(s.OfKind(Kind::Box)[0].from, QPointF(-2, 2));
    EXPECT_TRUE(s.Texts().contains("(feet/sec)"));
    EXPECT_TRUE(HasLineFrom(s, 1.90309, -2));  // the last minor line of the 8 run: 80 plot units
    EXPECT_EQ(messages.count(), 0);

    RecordingSurface bad;
    EXPECT_FALSE(DrawMapAxes(bad, "miles/hr"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Plot output units are not defined!");
    EXPECT_EQ(bad.OfKind(Kind::Line).size(), 42u);  // grid and decades stay
}

TEST(HorizontalMapDrawing, BoundariesNamesAndPointNumbers) {
    FlowMapData data;
    ASSERT_EQ(ConvertInputsToWorkingUnits(AirWaterWithPoints(), data).outcome, ConversionOutcome::Converted);
    ComputeHorizontalMap(data.working, data.plotUnitFactor, data.horizontal);
    RecordingSurface s;
    DrawMapAxes(s, "meters/sec");
    s.ClearRecord();
    DrawHorizontalBoundaries(s, data.horizontal, Medium::Screen);
    const HorizontalMapArrays& a = data.horizontal;
    // One segment of each of the four lines, where each is drawn.
    const auto lineAt = [&](const std::array<float, kHorizontalGridPoints + 1>& gas,
                            const std::array<float, kHorizontalGridPoints + 1>& liquid) {
        for (int n = 91; n < kHorizontalGridPoints; ++n)
            if (liquid[n] > 0.02f && liquid[n] < 50 && gas[n] > 0.02f && gas[n] < 50 &&
                HasLineFrom(s, MapLog10(gas[n]), MapLog10(liquid[n])))
                return true;
        return false;
    };
    EXPECT_TRUE(lineAt(a.gasVelocity, a.stratifiedLiquid));
    EXPECT_TRUE(lineAt(a.gasVelocity, a.annularLiquid));
    EXPECT_TRUE(lineAt(a.dispersedGas, a.dispersedLiquid));
    EXPECT_TRUE(lineAt(a.gasVelocity, a.wavyLiquid));
    for (const DrawnPrimitive& line : s.OfKind(Kind::Line)) EXPECT_EQ(line.lineWidth, 2);
    for (const char* name : {"Stratified", "Intermittent", "Dispersed", "Wavy", "Annular"}) {
        const DrawnPrimitive* label = TextPrimitive(s, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->colour, QColor(0, 0, 255)) << name;
    }
    EXPECT_NEAR(TextPrimitive(s, "Stratified")->from.x(), -1.9, 1e-9);

    s.ClearRecord();
    DrawFlowPointNumbers(s, data.points, Medium::Screen);
    // Only the points with both velocities in 0.01..100 get their number, in red below-left of it.
    EXPECT_EQ(s.Texts(), (QStringList{" 3", " 5", " 6", " 7"}));
    const DrawnPrimitive* five = TextPrimitive(s, " 5");
    EXPECT_EQ(five->colour, QColor(255, 0, 0));
    EXPECT_LT(five->from.x(), MapLog10(data.points.gas[5]));
}

TEST(HorizontalMapDrawing, PaperWithoutAnyMapKeepsTheLabelsWhereTheDrawingLeftThem) {
    FlowMapData none;  // no horizontal View Map yet: every array 0
    RecordingSurface page(QSizeF(1100, 850), 100);
    MapPrintInputs inputs;
    inputs.mapType = MapType::Horizontal;
    inputs.plotUnit = "feet/sec";
    EXPECT_NO_THROW(PrintHorizontalFlowMap(page, inputs, none));
    for (const char* name : {"Stratified", "Intermittent", "Annular"}) EXPECT_NE(TextPrimitive(page, name), nullptr);
    EXPECT_EQ(page.OfKind(Kind::EndDoc).size(), 1u);
    RecordingSurface vertical(QSizeF(850, 1100), 100);
    inputs.mapType = MapType::VerticalUpward;
    EXPECT_NO_THROW(PrintVerticalFlowMap(vertical, inputs, none));
}

TEST(VerticalMapDrawing, ChurnOnlyWhereTheCurrentMapHasASlugChurnLine) {
    VerticalMapResults r;
    ComputeVerticalMap(SteamWater(20), 1, r);
    RecordingSurface s;
    DrawVerticalBoundaries(s, r, Medium::Screen);
    for (const char* name : {"Bubble", "Dispersed", "Annular", "Slug", "Churn"}) EXPECT_NE(TextPrimitive(s, name), nullptr);
    EXPECT_NEAR(TextPrimitive(s, "Churn")->from.x(), std::log(4.9) / 2.302585, 1e-6);
    // The annular transition across the whole square.
    EXPECT_TRUE(HasLineFrom(s, MapLog10(r.annularGasVelocity), -2));

    ComputeVerticalMap(SteamWater(0.5f), 1, r);
    RecordingSurface again;
    DrawVerticalBoundaries(again, r, Medium::Screen);
    EXPECT_EQ(TextPrimitive(again, "Churn"), nullptr);
    EXPECT_NE(TextPrimitive(again, "Slug"), nullptr);
}

TEST(VerticalMapDrawing, ANameWithoutItsAnchorFailsTheScreenMap) {
    VerticalMapResults none;
    RecordingSurface s;
    EXPECT_THROW(DrawVerticalBoundaries(s, none, Medium::Screen), RunTimeError);
}

MapPrintInputs PrintedAirWaterWithPoints() {
    const FlowMapInputs in = AirWaterWithPoints();
    MapPrintInputs p;
    p.mapType = MapType::Horizontal;
    p.title = "Test loop";
    p.diameter = in.diameter;
    p.length = {"", "feet"};
    p.liquidDensity = in.liquidDensity;
    p.vaporDensity = in.vaporDensity;
    p.liquidViscosity = in.liquidViscosity;
    p.vaporViscosity = in.vaporViscosity;
    p.surfaceTension = {"", "N/m"};
    p.gasFlowUnit = p.liquidFlowUnit = p.plotUnit = "meters/sec";
    p.gasCells = in.gasCells;
    p.liquidCells = in.liquidCells;
    return p;
}

TEST(PrintedPage, InputBlockFollowsTheMapTypeAndTheOrientation) {
    struct Case {
        QSizeF page;
        MapType type;
        bool landscape;
    };
    for (const Case& c : {Case{{1100, 850}, MapType::Horizontal, true}, Case{{850, 1100}, MapType::VerticalUpward, false},
                          Case{{900, 900}, MapType::Horizontal, false}}) {
        RecordingSurface page(c.page, 100);
        PageLayout layout = PageSetUp(page);
        EXPECT_EQ(layout.landscape, c.landscape);
        MapPrintInputs in = PrintedAirWaterWithPoints();
        in.mapType = c.type;
        FlowPoints points;
        PrintHeaderAndInputs(page, layout, in, points);
        const QStringList texts = page.Texts();
        const bool horizontal = c.type == MapType::Horizontal;
        EXPECT_EQ(texts.contains("Vapor Viscosity = .018 centipoise"), horizontal);
        EXPECT_EQ(texts.contains("Pipe Length = feet"), !horizontal);  // an empty box: label and unit
        EXPECT_TRUE(texts.contains("Hydraulic Diameter = .1 meters"));
        EXPECT_TRUE(texts.contains("Liquid Density = 998. kg/m3"));
        EXPECT_TRUE(texts.contains("Surface Tension = N/m"));
        const DrawnPrimitive* diameter = TextPrimitive(page, "Hydraulic Diameter = .1 meters");
        const DrawnPrimitive* density = TextPrimitive(page, "Liquid Density = 998. kg/m3");
        // Portrait: two columns side by side; landscape: one column.
        if (c.landscape) {
            EXPECT_DOUBLE_EQ(density->from.x(), diameter->from.x());
            EXPECT_LT(density->from.y(), diameter->from.y());
        } else {
            EXPECT_DOUBLE_EQ(density->from.y(), diameter->from.y());
            EXPECT_DOUBLE_EQ(density->from.x(), 0);
        }
    }
}

TEST(PrintedPage, EveryPointRowStaysOnItsOwnLine) {
    RecordingSurface page(QSizeF(1100, 850), 100);
    PageLayout layout = PageSetUp(page);
    MapPrintInputs in = PrintedAirWaterWithPoints();
    in.liquidCells[2] = "";  // a vapour value without its liquid
    FlowMapData data;
    FlowMapInputs converted = AirWaterWithPoints();
    converted.liquidCells[2] = "";
    ConvertInputsToWorkingUnits(converted, data);
    PrintHeaderAndInputs(page, layout, in, data.points);
    const DrawnPrimitive* row3 = TextPrimitive(page, "  3");
    ASSERT_NE(row3, nullptr);
    // Row 3's liquid flow stands beside row 3's vapour flow, row 2's liquid cell is left blank.
    EXPECT_DOUBLE_EQ(TextPrimitive(page, ".05 ")->from.y(), row3->from.y());
    EXPECT_DOUBLE_EQ(TextPrimitive(page, "10. ")->from.y(), row3->from.y());
    const DrawnPrimitive* row2 = TextPrimitive(page, "  2");
    int onRow2 = 0;
    for (const DrawnPrimitive& p : page.OfKind(Kind::Text)) onRow2 += p.from.y() == row2->from.y();
    EXPECT_EQ(onRow2, 3);  // number, vapour flow and Jg
    EXPECT_EQ(TextPrimitive(page, "  8"), nullptr);
}

}  // namespace
}  // namespace kaw::flowmap
