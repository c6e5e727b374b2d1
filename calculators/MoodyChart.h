#pragma once
// The content of the Moody chart of the friction factor calculator, computed before anything is
// drawn: twenty curves of constant relative roughness from the Colebrook equation of the
// calculator's form, the laminar line f = 64/Re, the legend with the calculator's current texts
// and the calculator's current point. Coordinates are x = log10 Re, y = log10 f.
//
// The screen steps along log10 Re by 0.2 from 3.4 and along the laminar line by 20 from Re 500;
// the printed page, finer, by 0.05 from 3.45 and by 5. Every curve begins at Re 3000. The loops
// run in single precision, as the chart has always stepped them.
//
// Whatever fails (an unknown unit, a diameter of zero in the legend, a current point that is zero
// or empty, a curve point that does not converge) leaves out only what it concerns; the first
// failure is kept for the window to report once.
#include "calculators/FrictionFactor.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

namespace kaw::calculators {

enum class ChartDevice { Screen, Printer };

// The relative roughness of each curve, curve 1 first.
inline constexpr std::array<float, 20> kMoodyRoughnessRatios = {
    0.000001f, 0.000005f, 0.00001f, 0.00005f, 0.0001f, 0.0002f, 0.0004f, 0.0006f, 0.0008f, 0.001f,
    0.002f,    0.004f,    0.006f,   0.008f,   0.01f,   0.015f,  0.02f,   0.03f,   0.04f,   0.05f};

struct MoodyCurve {
    float relativeRoughness = 0;
    QList<QPointF> points;  // the start at Re 3000, then the sweep; ends early at a failed point
};

// What the chart window reads of the calculator: its inputs and the result box's text.
struct MoodyChartInputs {
    FrictionInputs calculator;
    QString frictionFactor;
};

struct MoodyChartFailure {
    enum class Kind { RunTime, UnknownUnit, NotConverged };
    Kind kind = Kind::RunTime;
    QString description;  // the run-time failure's description, or the unknown unit's name
};

struct MoodyChart {
    // The legend's lines: line 1 stands lowest, line 2 above it; empty when there is none.
    QString legendLine1, legendLine2;
    std::array<MoodyCurve, 20> curves;
    QList<QPointF> laminar;       // every laminar point; a segment is drawn where f <= 0.1
    std::optional<QPointF> point;  // the calculator's current point
    std::optional<MoodyChartFailure> failure;
};

// The chart for the calculator's values; without them (the calculator is closed) only the
// curves and the laminar line, no legend, no point and no failure.
MoodyChart ComputeMoodyChart(const std::optional<MoodyChartInputs>& inputs, ChartDevice device);

// The log10 of the chart, ln x / ln 10, in single precision; x <= 0 raises RunTimeError.
float ChartLog10(float x);

}  // namespace kaw::calculators
