// Both flow-regime maps over generated cases, against the independent reference of
// flowmap_sweep_reference.py (its output flowmap_sweep_cases.csv; how to regenerate it is in the
// script's header). The cases cover both maps, seven classes of fluid, three classes of pipe,
// every input in a unit of its list, both plot units, all three kinds of flow point and the
// English and SI unit choices.
//
// Each case goes the way View Map takes it: its texts and units converted to working values,
// the chosen map computed and drawn with the flow points on a recorded picture. Checked:
//   - no run-time error and no message box, for any case;
//   - each flow point reads, on the computed map, as the regime the reference gives it (the
//     reference places points only where a 10 % move and its lines' presence tolerances leave
//     the regime as it is);
//   - the boundary values at the reference's grid points (some spread over the grid, some at the
//     end of the stratified boundary's curve fit) agree with it and are present where it has them;
//   - the vertical map's annular transition.
// The flow points are counted into a table over what a person chooses (map, unit-system choice,
// plot unit, flow kinds) and the regime each is given; the whole sweep fails on an empty cell.
// In CI three cases of each of the 46 groups run (seed KAW_SWEEP_SEED, default 1); KAW_SWEEP=full
// runs every case (24 of each of the first 42 groups); KAW_SWEEP_CASE=<id> replays one.
#include "core/RunTimeError.h"
#include "flowmap/FlowMapModel.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "platform/DrawingSurface.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/SweepCoverage.h"
#include "units/UnitFamily.h"
#include "units/UnitFamilyTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace kaw::flowmap {
namespace {

struct SweepPoint {
    int row = 0;
    QString gas, liquid, regime;
};

struct SweepCase {
    int id = 0;
    QString group, line;
    bool horizontal = true;
    FlowMapInputs inputs;
    QList<SweepPoint> points;
    QList<QStringList> grid;  // grid index, then the reference's values ("-": not compared)
    double annular = 0;       // the vertical map's Uann, plot unit
};

FlowType KindOf(const QString& code) {
    return code == u'0' ? FlowType::Velocity : code == u'1' ? FlowType::Volumetric : FlowType::Mass;
}

SweepCase ParseCase(const QString& line) {
    const QStringList f = line.split(u',');
    SweepCase c;
    c.line = line;
    c.id = f[0].toInt();
    c.group = f[1];
    c.horizontal = f[2] == u'H';
    FlowMapInputs& in = c.inputs;
    in.mapType = c.horizontal ? MapType::Horizontal : MapType::VerticalUpward;
    in.plotUnit = f[3];
    FlowMapInput* boxes[] = {&in.diameter, &in.length, &in.liquidDensity, &in.vaporDensity,
                             &in.liquidViscosity, &in.vaporViscosity, &in.surfaceTension};
    for (int i = 0; i < 7; ++i) *boxes[i] = {f[4 + 2 * i], f[5 + 2 * i]};
    in.gasFlowType = KindOf(f[18]);
    in.gasFlowUnit = f[19];
    in.liquidFlowType = KindOf(f[20]);
    in.liquidFlowUnit = f[21];
    for (const QString& p : f[22].split(u';', Qt::SkipEmptyParts)) {
        const QStringList q = p.split(u':');
        SweepPoint point{q[0].toInt(), q[1], q[2], q[3]};
        in.gasCells[point.row] = point.gas;
        in.liquidCells[point.row] = point.liquid;
        c.points.append(point);
    }
    for (const QString& g : f[23].split(u';', Qt::SkipEmptyParts)) c.grid.append(g.split(u':'));
    c.annular = f[24].toDouble();
    return c;
}

QList<SweepCase> LoadCases() {
    QFile file(QString::fromStdString(kaw::testing::SourceFile("flowmap/tests/flowmap_sweep_cases.csv")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<SweepCase> cases;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) cases.append(ParseCase(QString::fromLatin1(lines[i].trimmed())));
    return cases;
}

// The cases of this run: all of them (KAW_SWEEP=full), one (KAW_SWEEP_CASE), or a few drawn from
// each group.
constexpr int kCiCasesPerGroup = 3;
QList<SweepCase> SampleCases(const QList<SweepCase>& all) {
    if (const int only = qEnvironmentVariableIntValue("KAW_SWEEP_CASE"); only > 0) {
        for (const SweepCase& c : all)
            if (c.id == only) return {c};
        return {};
    }
    return kaw::testing::DrawSweep(
        all, [](const SweepCase& c) { return c.group; }, [](std::size_t) { return kCiCasesPerGroup; },
        kaw::testing::SweepSeed(1));
}

// ---------------------------------------------------------------------------------------------
// Reading a point's regime off a computed map: the lines are the polylines the map draws,
// straight in log-log between neighbouring grid points where both values are present (above 0).
// Grid arrays are indexed from 1 to `count`. These readers mirror regime_horizontal and
// regime_vertical of the reference script; "" where the map does not say.

// n with grid[n] <= v < grid[n + 1], or 0.
int Interval(const float* grid, int count, double v) {
    for (int n = 1; n < count; ++n)
        if (grid[n] <= v && v < grid[n + 1]) return n;
    return 0;
}

std::optional<double> LineAt(const float* grid, const float* values, int n, double v) {
    if (!(values[n] > 0 && values[n + 1] > 0)) return std::nullopt;
    const double t = std::log(v / grid[n]) / std::log(double(grid[n + 1]) / grid[n]);
    return std::exp(std::log(double(values[n])) + t * std::log(double(values[n + 1]) / values[n]));
}

bool OneEndOnly(const float* values, int n) { return (values[n] > 0) != (values[n + 1] > 0); }

QString HorizontalRegime(const HorizontalMapArrays& a, double jg, double jl) {
    constexpr int N = kHorizontalGridPoints;
    const float* grid = a.gasVelocity.data();
    const int n = Interval(grid, N, jg);
    if (n == 0 || OneEndOnly(a.stratifiedLiquid.data(), n)) return {};
    if (jl < LineAt(grid, a.stratifiedLiquid.data(), n, jg).value_or(0)) {
        if (OneEndOnly(a.wavyLiquid.data(), n)) return {};
        const std::optional<double> w = LineAt(grid, a.wavyLiquid.data(), n, jg);
        return w && jl >= *w ? QStringLiteral("Wavy") : QStringLiteral("Stratified");
    }
    if (OneEndOnly(a.annularLiquid.data(), n)) return {};
    if (const std::optional<double> an = LineAt(grid, a.annularLiquid.data(), n, jg); an && jl < *an)
        return QStringLiteral("Annular");
    // The dispersed-bubble line: its gas velocity over the liquid velocities of the same grid.
    std::array<float, N + 1> gas{};
    int low = 0, high = 0;
    for (int k = 1; k <= N; ++k)
        if (a.dispersedLiquid[k] > 0 && a.dispersedGas[k] > 0) {
            gas[k] = a.dispersedGas[k];
            if (low == 0) low = k;
            high = k;
        }
    if (low == 0) return QStringLiteral("Intermittent");
    for (int k = low; k <= high; ++k)
        if (gas[k] <= 0) return {};
    if (jl >= grid[high]) return high < N && jl >= grid[high + 1] ? QStringLiteral("Dispersed") : QString();
    if (jl < grid[low]) return low > 1 && jl < grid[low - 1] ? QStringLiteral("Intermittent") : QString();
    const std::optional<double> g = LineAt(grid, gas.data(), Interval(grid, N, jl), jl);
    if (!g) return {};
    return jg < *g ? QStringLiteral("Dispersed") : QStringLiteral("Intermittent");
}

QString VerticalRegime(const VerticalMapResults& r, double jg, double jl) {
    if (jg > r.annularGasVelocity) return QStringLiteral("Annular");
    const float* grid = r.gasVelocity.data();
    int count = 0;
    while (count < kVerticalGridPoints && grid[count + 1] > 0) ++count;
    const int n = Interval(grid, count, jg);
    if (n == 0 || grid[n + 1] > r.annularGasVelocity) return {};
    std::optional<double> upper = LineAt(grid, r.dispersedBubble.data(), n, jg);
    if (!upper) upper = LineAt(grid, r.maximumPacking.data(), n, jg);
    if (!upper) return {};
    if (jl > *upper) return QStringLiteral("Dispersed");
    // First and last grid points at which a line is drawn.
    const auto drawn = [&](const auto& values) {
        int first = 0, last = 0;
        for (int j = 1; j <= count; ++j)
            if (values[j] > 0) {
                if (first == 0) first = j;
                last = j;
            }
        return std::pair{first, last};
    };
    if (OneEndOnly(r.bubbleSlug.data(), n)) return {};
    if (const std::optional<double> a = LineAt(grid, r.bubbleSlug.data(), n, jg)) {
        if (jl > *a) return QStringLiteral("Bubble");
    } else {
        const auto [first, last] = drawn(r.bubbleSlug);
        if (first == 0) return {};
        if (jg < grid[first]) return QStringLiteral("Bubble");
        if (jg < grid[last]) return {};
    }
    if (OneEndOnly(r.slugChurn.data(), n)) return {};
    if (const std::optional<double> e = LineAt(grid, r.slugChurn.data(), n, jg))
        return jl < *e ? QStringLiteral("Slug") : QStringLiteral("Churn");
    const auto [first, last] = drawn(r.slugChurn);
    if (first == 0) return {};
    if (jg < grid[first]) return QStringLiteral("Slug");
    if (jg > grid[last]) return QStringLiteral("Churn");
    return {};
}

// ---------------------------------------------------------------------------------------------
// The table of counts over what a person chooses and types: the map, the unit-system choice of
// the Options menu whose lists hold every unit of the case (English, SI; Both where it mixes
// them), the plot unit, the kinds of the vapour and the liquid flow, and the regime each flow
// point is given, a point a count.

const std::vector<std::string> kHorizontalRegimes = {"Stratified", "Wavy", "Intermittent"};
const std::vector<std::string> kVerticalRegimes = {"Bubble", "Slug", "Churn"};

kaw::testing::SweepCoverage FlowMapCoverage() {
    const std::vector<std::string> kinds = {"velocity", "volumetric", "mass"};
    kaw::testing::SweepCoverage cover(
        "flowmap", {{"map", {"horizontal", "vertical"}},
                    {"units", {"both", "english", "si"}},
                    {"plot", {"feet/sec", "meters/sec"}},
                    {"vapour flow", kinds},
                    {"liquid flow", kinds},
                    {"regime", {"Stratified", "Wavy", "Intermittent", "Annular", "Dispersed", "Bubble", "Slug", "Churn"}}});
    const auto among = [](const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    cover.Impossible([&](const kaw::testing::CoverageCell& c) {
        return (c[0] == "horizontal" && among(kVerticalRegimes, c[5])) || (c[0] == "vertical" && among(kHorizontalRegimes, c[5]));
    }, "the horizontal map has no bubble, slug or churn flow, the vertical one no stratified, wavy or intermittent flow");
    cover.Impossible([](const kaw::testing::CoverageCell& c) {
        return (c[1] == "english" && c[2] != "feet/sec") || (c[1] == "si" && c[2] != "meters/sec");
    }, "the English choice lists feet/sec alone as the plot unit, the SI choice meters/sec");
    return cover;
}

// The unit-system choice whose lists hold every unit of the case: English or SI where each unit
// belongs to that system or to both, else Both; "?" for a unit no list holds.
std::string UnitChoiceOf(const SweepCase& c) {
    const FlowMapInputs& in = c.inputs;
    const QString flowUnits[] = {in.gasFlowUnit, in.liquidFlowUnit};
    const FlowType flowTypes[] = {in.gasFlowType, in.liquidFlowType};
    std::vector<std::pair<int, QString>> used = {
        {units::ufDiameter, in.diameter.unit},        {units::ufLength, in.length.unit},
        {units::ufDensity, in.liquidDensity.unit},    {units::ufDensity, in.vaporDensity.unit},
        {units::ufViscosity, in.liquidViscosity.unit}, {units::ufViscosity, in.vaporViscosity.unit},
        {units::ufSurfaceTension, in.surfaceTension.unit}, {units::ufSuperficialVelocity, in.plotUnit}};
    for (int i = 0; i < 2; ++i)
        used.push_back({flowTypes[i] == FlowType::Velocity     ? units::ufVelocity
                        : flowTypes[i] == FlowType::Volumetric ? units::ufVolumetricFlowRate
                                                               : units::ufMassFlowRate,
                        flowUnits[i]});
    bool english = true, si = true;
    for (const auto& [family, name] : used) {
        const units::CUnitFamily& f = units::UnitFamilies(family);
        const units::CUnitType* unit = f.UnitType(f.PositionOf(name));
        if (!unit) return "?";
        english = english && unit->System != units::usSI;
        si = si && unit->System != units::usEnglish;
    }
    return english ? "english" : si ? "si" : "both";
}

void CountPoints(kaw::testing::SweepCoverage& cover, const SweepCase& c) {
    const auto kind = [](FlowType t) {
        return t == FlowType::Velocity ? "velocity" : t == FlowType::Volumetric ? "volumetric" : "mass";
    };
    const std::string units = UnitChoiceOf(c);
    for (const SweepPoint& p : c.points)
        cover.Count({c.horizontal ? "horizontal" : "vertical", units, c.inputs.plotUnit.toStdString(),
                     kind(c.inputs.gasFlowType), kind(c.inputs.liquidFlowType), p.regime.toStdString()});
}

// ---------------------------------------------------------------------------------------------

// What a failing case prints: its line of the reference file, which replays it.
std::string Replay(const SweepCase& c) {
    return "case " + std::to_string(c.id) + " (" + c.group.toStdString() + "; KAW_SWEEP_CASE=" + std::to_string(c.id) +
           "): " + c.line.toStdString();
}

struct Tally {
    int cases = 0, points = 0, gridValues = 0;
    std::map<std::string, int> regimes;     // as read off the computed maps
    std::map<std::string, int> failures;      // by check
    std::map<std::string, double> deviation;  // the largest relative deviation from the reference, by line
    void Fail(const std::string& check, const SweepCase& c, const std::string& what) {
        if (failures[check]++ < 10) ADD_FAILURE() << check << ": " << what << "\n  " << Replay(c);
    }
};

std::string Number(double v) { return QString::number(v, 'g', 6).toStdString(); }

// A grid value against the reference's text ("-": not compared; "0": no line there), within
// tolerance times the larger of the reference and `scale` (the size of the terms whose difference
// a line is, where they nearly cancel).
void CompareValue(Tally& t, const SweepCase& c, const char* line, int index, const QString& reference, float value,
                  double tolerance, double scale = 0) {
    if (reference == u'-') return;
    ++t.gridValues;
    const double ref = reference.toDouble();
    const std::string where = std::string(line) + " at grid point " + std::to_string(index) + ": " + Number(value) +
                              ", reference " + reference.toStdString();
    if ((ref > 0) != (value > 0)) return t.Fail(std::string("presence: ") + line, c, where);
    if (ref == 0) return;
    const double dev = std::fabs(value - ref) / std::max(ref, scale);
    t.deviation[line] = std::max(t.deviation[line], dev);
    if (dev > tolerance) t.Fail(std::string("value: ") + line, c, where);
}

void CheckHorizontalGrid(Tally& t, const SweepCase& c, const HorizontalMapArrays& a) {
    for (const QStringList& g : c.grid) {
        const int n = g[0].toInt();
        CompareValue(t, c, "stratified", n, g[1], a.stratifiedLiquid[n], 0.05);
        CompareValue(t, c, "annular", n, g[2], a.annularLiquid[n], 0.01);
        CompareValue(t, c, "smooth-wavy", n, g[3], a.wavyLiquid[n], 1e-3);
        CompareValue(t, c, "dispersed", n, g[4], a.dispersedLiquid[n] > 0 ? a.dispersedGas[n] : 0.0f, 0.05);
    }
}

void CheckVerticalGrid(Tally& t, const SweepCase& c, const VerticalMapResults& r) {
    for (const QStringList& g : c.grid) {
        const int j = g[0].toInt();
        const double jg = r.gasVelocity[j];
        CompareValue(t, c, "bubble-slug", j, g[1], r.bubbleSlug[j], 1e-5, 3 * jg);
        CompareValue(t, c, "dispersed bubble", j, g[2], r.dispersedBubble[j], 1e-5, jg);
        CompareValue(t, c, "maximum packing", j, g[3], r.maximumPacking[j], 1e-5);
        CompareValue(t, c, "slug-churn", j, g[4], r.slugChurn[j], 1e-5, jg);
    }
    const double dev = std::fabs(r.annularGasVelocity / c.annular - 1);
    t.deviation["annular transition"] = std::max(t.deviation["annular transition"], dev);
    if (dev > 1e-5)
        t.Fail("annular transition", c, Number(r.annularGasVelocity) + ", reference " + Number(c.annular));
}

// One case as View Map runs it.
void RunCase(Tally& t, const SweepCase& c) {
    ++t.cases;
    platform::testing::MessageRecorder messages;
    FlowMapData data;
    try {
        const ConversionResult conversion = ConvertInputsToWorkingUnits(c.inputs, data);
        if (conversion.outcome != ConversionOutcome::Converted)
            return t.Fail("conversion", c, conversion.message.toStdString());
        platform::RecordingSurface picture;
        DrawMapAxes(picture, c.inputs.plotUnit);
        if (c.horizontal) {
            ComputeHorizontalMap(data.working, data.plotUnitFactor, data.horizontal);
            DrawHorizontalBoundaries(picture, data.horizontal, Medium::Screen);
        } else {
            ComputeVerticalMap(data.working, data.plotUnitFactor, data.vertical);
            DrawVerticalBoundaries(picture, data.vertical, Medium::Screen);
        }
        DrawFlowPointNumbers(picture, data.points, Medium::Screen);
    } catch (const RunTimeError& e) {
        return t.Fail("run-time error", c, e.what());
    }
    if (messages.count() > 0) return t.Fail("message", c, messages.last().text.toStdString());

    for (const SweepPoint& p : c.points) {
        ++t.points;
        const double jg = data.points.gas[p.row], jl = data.points.liquid[p.row];
        const QString regime = c.horizontal ? HorizontalRegime(data.horizontal, jg, jl) : VerticalRegime(data.vertical, jg, jl);
        ++t.regimes[(c.horizontal ? "horizontal " : "vertical ") + (regime.isEmpty() ? std::string("(none)") : regime.toStdString())];
        if (regime != p.regime)
            t.Fail("regime", c,
                   "row " + std::to_string(p.row) + " (" + p.gas.toStdString() + ", " + p.liquid.toStdString() +
                       "; Jg " + Number(jg) + ", Jl " + Number(jl) + " " + c.inputs.plotUnit.toStdString() +
                       ") reads " + (regime.isEmpty() ? std::string("nothing") : regime.toStdString()) + ", reference " +
                       p.regime.toStdString());
    }
    if (c.horizontal) CheckHorizontalGrid(t, c, data.horizontal);
    else CheckVerticalGrid(t, c, data.vertical);
}

TEST(FlowMapSweep, EveryCaseDrawsAndPlacesEveryPointInItsRegime) {
    const QList<SweepCase> all = LoadCases();
    ASSERT_GT(all.size(), 1000) << "flowmap/tests/flowmap_sweep_cases.csv not found under KAW_SOURCE_DIR";
    const QList<SweepCase> run = SampleCases(all);
    ASSERT_FALSE(run.isEmpty());
    Tally t;
    kaw::testing::SweepCoverage cover = FlowMapCoverage();
    QElapsedTimer clock;
    clock.start();
    for (const SweepCase& c : run) {
        RunCase(t, c);
        CountPoints(cover, c);
    }
    const double seconds = clock.nsecsElapsed() * 1e-9;

    std::printf("flow-map sweep: %d cases, %d points, %d grid values in %.2f s (%.2f ms a case)\n", t.cases, t.points,
                t.gridValues, seconds, 1e3 * seconds / std::max(t.cases, 1));
    for (const auto& [regime, count] : t.regimes) std::printf("  %-26s %6d points\n", regime.c_str(), count);
    for (const auto& [line, dev] : t.deviation) std::printf("  %-26s largest deviation %.2e\n", line.c_str(), dev);
    for (const auto& [check, count] : t.failures) std::printf("  failed %-26s %6d\n", check.c_str(), count);
    cover.Print(stdout);
    EXPECT_TRUE(t.failures.empty());
    EXPECT_TRUE(cover.Undeclared().empty());
    if (kaw::testing::WholeSweep() && std::getenv("KAW_SWEEP_CASE") == nullptr) {
        EXPECT_EQ(cover.EmptyCells(), 0) << cover.EmptyList();
    }
}

}  // namespace
}  // namespace kaw::flowmap
