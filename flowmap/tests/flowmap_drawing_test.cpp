// The maps on the recording backend: the frame, the boundaries and names of both maps, the point
// numbers, and the printed page's input block and flow-point table.
#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "flowmap/tests/FlowMapCases.h"
#include "flowmap/tests/SquareInk.h"
#include "flowmap/ui/FlowMapPrint.h"
#include "platform/DrawingSurface.h"
#include "platform/PictureBox.h"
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
using testing::EdgeDistances;
using testing::InkDistances;
using testing::IsRedInk;
using testing::SquareOnDevice;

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
    SetMapScale(s);
    DrawVerticalBoundaries(s, r, Medium::Screen);
    for (const char* name : {"Bubble", "Dispersed", "Annular", "Slug", "Churn"}) EXPECT_NE(TextPrimitive(s, name), nullptr);
    EXPECT_NEAR(TextPrimitive(s, "Churn")->from.x(), std::log(4.9) / 2.302585, 1e-6);
    // The annular transition across the whole square.
    EXPECT_TRUE(HasLineFrom(s, MapLog10(r.annularGasVelocity), -2));

    ComputeVerticalMap(SteamWater(0.5f), 1, r);
    RecordingSurface again;
    SetMapScale(again);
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

// The rectangle of a recorded text in its own font; with y up its top() is the text's lower edge.
QRectF TextRect(RecordingSurface& s, const DrawnPrimitive& t) {
    s.SetFontSize(t.fontSize);
    s.SetFontBold(t.bold);
    const double h = s.TextHeight(t.text);
    return QRectF(t.from.x(), t.from.y() - h, s.TextWidth(t.text), h);
}

// Every line of the recording, and every text from the first of the map's own, inside the square.
void ExpectInsideTheSquare(RecordingSurface& s, const char* what) {
    SCOPED_TRACE(what);
    const QRectF square = QRectF(-2, -2, 4, 4).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    int lines = 0, texts = 0;
    bool mapTexts = false;
    for (const DrawnPrimitive& p : s.Primitives()) {
        if (p.kind == Kind::Line) {
            ++lines;
            EXPECT_TRUE(square.contains(p.from) && square.contains(p.to))
                << p.from.x() << "," << p.from.y() << " to " << p.to.x() << "," << p.to.y();
        }
        if (p.kind != Kind::Text) continue;
        for (const char* name : {"Stratified", "Intermittent", "Dispersed", "Wavy", "Annular", "Bubble", "Slug", "Churn"})
            mapTexts = mapTexts || p.text == name;
        if (!mapTexts) continue;
        ++texts;
        EXPECT_TRUE(square.contains(TextRect(s, p))) << p.text.toStdString() << " at " << p.from.x() << "," << p.from.y();
    }
    EXPECT_GT(lines, 100);
    EXPECT_GE(texts, 6);  // the names and the point numbers
}

// Air and water in a 0.1 ft riser (the vertical map's air-water case, annular transition near
// 48 ft/s, so its name has no room right of the line) and the horizontal map, each with a point on
// the lowest liquid velocity the square shows, on the picture and on both page orientations.
TEST(MapDrawing, NothingOfEitherMapStandsOutsideTheSquare) {
    FlowMapData data;
    ASSERT_EQ(ConvertInputsToWorkingUnits(AirWaterWithPoints(), data).outcome, ConversionOutcome::Converted);
    data.points.gas[8] = 1;
    data.points.liquid[8] = 0.01f;  // Jl = 0.01: the bottom edge
    data.points.gas[9] = 0.01f;
    data.points.liquid[9] = 50;  // Jg = 0.01: the left edge
    ComputeHorizontalMap(data.working, data.plotUnitFactor, data.horizontal);
    ComputeVerticalMap(testing::AirWaterRiser(), 1, data.vertical);
    ASSERT_GT(MapLog10(data.vertical.annularGasVelocity), 1.6);

    RecordingSurface horizontal;
    DrawMapAxes(horizontal, "meters/sec");
    DrawHorizontalBoundaries(horizontal, data.horizontal, Medium::Screen);
    DrawFlowPointNumbers(horizontal, data.points, Medium::Screen);
    ExpectInsideTheSquare(horizontal, "horizontal, picture");
    RecordingSurface vertical;
    DrawMapAxes(vertical, "feet/sec");
    DrawVerticalBoundaries(vertical, data.vertical, Medium::Screen);
    DrawFlowPointNumbers(vertical, data.points, Medium::Screen);
    ExpectInsideTheSquare(vertical, "vertical, picture");
    // The name of the annular region stays beside its transition line, left of it here.
    const DrawnPrimitive* annular = TextPrimitive(vertical, "Annular");
    ASSERT_NE(annular, nullptr);
    EXPECT_LT(TextRect(vertical, *annular).right(), MapLog10(data.vertical.annularGasVelocity));

    MapPrintInputs inputs = PrintedAirWaterWithPoints();
    for (const QSizeF size : {QSizeF(1100, 850), QSizeF(850, 1100)}) {
        RecordingSurface h(size, 100), v(size, 100);
        inputs.mapType = MapType::Horizontal;
        PrintHorizontalFlowMap(h, inputs, data);
        ExpectInsideTheSquare(h, size.width() > size.height() ? "horizontal, landscape" : "horizontal, portrait");
        inputs.mapType = MapType::VerticalUpward;
        PrintVerticalFlowMap(v, inputs, data);
        ExpectInsideTheSquare(v, size.width() > size.height() ? "vertical, landscape" : "vertical, portrait");
    }
}

// Points on every edge and corner of the square, (0.01, 50) and (0.011, 0.011) among them.
FlowPoints PointsOnTheEdges() {
    const std::pair<float, float> at[] = {{0.01f, 50}, {0.011f, 0.011f}, {99.9f, 1}, {99.9f, 99.9f},
                                          {99.9f, 0.01f}, {1, 99.9f}, {1, 0.01f}, {0.01f, 99.9f}};
    FlowPoints points;
    for (int i = 0; i < 8; ++i) {
        points.gas[i + 1] = at[i].first;
        points.liquid[i + 1] = at[i].second;
    }
    return points;
}

// Every point number's ink stays clear of every edge of the square and of the frame line drawn on
// it: 2 pixels from the edge on pictures of three sizes (the frame line reaches 1 pixel in), 3 on
// both page orientations at 96 dpi (it reaches 2), on either map. The numbers at Jg 0.01 keep
// their leading blank; the ink is measured, not the text box.
TEST(MapDrawing, PointNumbersKeepTheirInkOffEveryEdgeOfTheSquare) {
    FlowMapData data;
    ASSERT_EQ(ConvertInputsToWorkingUnits(AirWaterWithPoints(), data).outcome, ConversionOutcome::Converted);
    data.points = PointsOnTheEdges();
    ComputeHorizontalMap(data.working, data.plotUnitFactor, data.horizontal);
    ComputeVerticalMap(testing::AirWaterRiser(), 1, data.vertical);
    const auto expectClear = [](const EdgeDistances& d, double least, const std::string& what) {
        EXPECT_GE(d.left, least) << what;
        EXPECT_GE(d.right, least) << what;
        EXPECT_GE(d.top, least) << what;
        EXPECT_GE(d.bottom, least) << what;
        EXPECT_LT(d.Least(), 40) << what << ": no number found near an edge";
    };
    for (const bool horizontal : {true, false}) {
        const std::string map = horizontal ? "horizontal" : "vertical";
        for (const QSize size : {QSize(400, 270), QSize(615, 417), QSize(1400, 950)}) {
            platform::PictureBox picture;
            picture.setFixedSize(size);
            picture.SetBackColor(Qt::white);
            picture.Clear();
            DrawMapAxes(picture, "meters/sec");
            if (horizontal) DrawHorizontalBoundaries(picture, data.horizontal, Medium::Screen);
            else DrawVerticalBoundaries(picture, data.vertical, Medium::Screen);
            DrawFlowPointNumbers(picture, data.points, Medium::Screen);
            const QImage image = picture.Picture();
            expectClear(InkDistances(image, SquareOnDevice(picture), [&](int x, int y) { return IsRedInk(image.pixel(x, y)); }), 2,
                        map + " picture " + std::to_string(size.width()));
        }
        // On paper the numbers are black like the rest: their ink is what a page without them lacks.
        MapPrintInputs inputs = PrintedAirWaterWithPoints();
        inputs.mapType = horizontal ? MapType::Horizontal : MapType::VerticalUpward;
        FlowMapData withoutPoints = data;
        withoutPoints.points = FlowPoints();
        for (const QSize size : {QSize(1056, 816), QSize(816, 1056)}) {
            platform::PictureBox page, bare;
            for (platform::PictureBox* p : {&page, &bare}) {
                p->setFixedSize(size);
                p->SetBackColor(Qt::white);
                p->Clear();
                const FlowMapData& drawn = p == &page ? data : withoutPoints;
                if (horizontal) PrintHorizontalFlowMap(*p, inputs, drawn);
                else PrintVerticalFlowMap(*p, inputs, drawn);
            }
            const QImage with = page.Picture(), without = bare.Picture();
            expectClear(InkDistances(with, SquareOnDevice(page), [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); }), 3,
                        map + (size.width() > size.height() ? " landscape page" : " portrait page"));
        }
    }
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
        // Each map lists only what it uses: no pipe length or surface tension for the horizontal
        // map, no vapour viscosity for the vertical one.
        EXPECT_EQ(texts.contains("Vapor Viscosity = 0.018 centipoise"), horizontal);
        EXPECT_EQ(texts.contains("Pipe Length = feet"), !horizontal);  // an empty box: label and unit
        EXPECT_EQ(texts.contains("Surface Tension = N/m"), !horizontal);
        for (const QString& t : texts) {
            if (horizontal) EXPECT_FALSE(t.startsWith("Surface Tension") || t.startsWith("Pipe Length")) << t.toStdString();
            else EXPECT_FALSE(t.startsWith("Vapor Viscosity")) << t.toStdString();
        }
        EXPECT_TRUE(texts.contains("Hydraulic Diameter = 0.1 meters"));
        EXPECT_TRUE(texts.contains("Liquid Density = 998 kg/m3"));
        EXPECT_TRUE(texts.contains("Liquid Viscosity = 1 centipoise"));
        const DrawnPrimitive* diameter = TextPrimitive(page, "Hydraulic Diameter = 0.1 meters");
        const DrawnPrimitive* density = TextPrimitive(page, "Liquid Density = 998 kg/m3");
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
    EXPECT_DOUBLE_EQ(TextPrimitive(page, "0.05 ")->from.y(), row3->from.y());
    EXPECT_DOUBLE_EQ(TextPrimitive(page, "10 ")->from.y(), row3->from.y());
    const DrawnPrimitive* row2 = TextPrimitive(page, "  2");
    int onRow2 = 0;
    for (const DrawnPrimitive& p : page.OfKind(Kind::Text)) onRow2 += p.from.y() == row2->from.y();
    EXPECT_EQ(onRow2, 3);  // number, vapour flow and Jg
    EXPECT_EQ(TextPrimitive(page, "  8"), nullptr);
}

}  // namespace
}  // namespace kaw::flowmap
