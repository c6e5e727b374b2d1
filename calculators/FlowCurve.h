#pragma once
// The flow curve of a sized element: the flow it passes at N differentials in equal steps from
// MaxDP / N up to MaxDP, with the coefficient iterated at each point, and the permanent pressure
// loss; and the table, graph and printed rows that show it in the user's units.
#include "calculators/FlowMeterModel.h"

#include <QList>
#include <QPointF>
#include <QStringList>

#include <vector>

namespace kaw::calculators {

inline constexpr int kMaximumCurvePoints = 110;

struct FlowCurvePoint {
    double differential = 0;  // hw, in of water
    double dischargeCoefficient = 0;
    double thermalFactor = 1;
    double expansionFactor = 1;
    double massFlow = 0;      // lbm/hr
    double reynolds = 0;
    int iterations = 0;       // coefficient passes after the first (0 for the venturi)
    double pressureLoss = 0;  // permanent loss h, in of water
};

// What the curve starts from: beta and the throat as the last results show them (so they carry
// the rounding of their captions), and the point count N.
struct FlowCurveInputs {
    double beta = 0;
    double throat = 0;  // in
    int pointCount = 0;
};

enum class FlowCurveStatus {
    Done,          // points 1..N computed
    NotConverged,  // "Loop did not Converge": no table
    Failed,        // a run-time error (a count of 0 or above 110 among them): no table
    NoResult,      // a venturi of no known type: nothing, no message
};

struct FlowCurveResult {
    FlowCurveStatus status = FlowCurveStatus::NoResult;
    SizerMessages messages;
    std::vector<FlowCurvePoint> points;  // point i at index i - 1
};

// The curve. For each point C starts again from its start value; Fa and Y follow the point. An
// orifice or nozzle point iterates until two passes differ by at most 0.001 of the newer flow:
//   qm = 358.9268 C Fa Y d^2 sqrt(rho hw) / sqrt(1 - b^4),  ReD = qm D / (A 12 mu 32.17405 3600)
// Permanent loss: orifice hw (sqrt(1 - b^4) - C b^2) / (sqrt(1 - b^4) + C b^2); venturi
// hw (0.436 - 0.86 b + 0.59 b^2); nozzle hw (1 + 0.014 b - 2.06 b^2 + 1.18 b^3).
// A point count outside 1..110 fails at once (0 divides the range by zero, more than 110 points
// do not fit the curve's tables) with the "Error Number" message.
FlowCurveResult ComputeFlowCurve(const FlowCurveInputs& curve, const SizerWorkingInputs& inputs,
                                 const SizerSelections& selections);

// The units the curve is shown in (the sizer's input unit lists).
struct FlowCurveUnits {
    QString differential;  // MaxDPUnits
    QString massFlow;      // MaxFlowUnits
    QString volumeFlow;    // MaxVolFlowUnits
};

// Shown values: hw and h as ConvertPressure(value, "psia", unit) / 27.73; qm x mass-flow factor
// from lbm/sec / 3600; qv = qm / rho / 3600 ft3/sec x volumetric factor.
double ShownDifferential(double inchesOfWater, const QString& unit);

// The curve as the table and graph windows and the printed table show it. Mass flow when
// flowInputCode is 1, else volumetric flow.
struct FlowCurveTable {
    QStringList headers;               // the nine column heads (two lines: CR LF)
    QList<QStringList> rows;           // per point: No., hw, qm|qv, RD, C, h, Fa, Y, Itt
    QList<QStringList> printedRows;    // per point: hw, qm|qv, RD, C, Fa, Y, h
    QList<QPointF> graphPoints;        // (0, 0), then (shown hw, shown flow) per point
    QString xAxisTitle, yAxisTitle;
    QString unitsLine;                 // "Units =  hw (...)    qm (...)    h (...)"
    QStringList printedHeads;          // "hw", "qm"|"qv", "RD", "C", "Fa", "Y", "h"
};
FlowCurveTable BuildFlowCurveTable(const std::vector<FlowCurvePoint>& points, int16_t flowInputCode, double density,
                                   const FlowCurveUnits& units);

}  // namespace kaw::calculators
