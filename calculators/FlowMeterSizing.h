#pragma once
// The three analyses of the flow-meter sizer on the working inputs: the throat for a design flow
// and differential (SizeThroat), the differential for a throat and flow (SolveElementPressureDrop)
// and the flow for a throat and differential (SolveElementFlowRate).
//
// Flow equation (FlowMeterEquation.h), with K = 358.9268 C Fa Y D^2 sqrt(rho hw):
//   qm = K b^2 / sqrt(1 - b^4)      qm lbm/hr, D in, rho lbm/ft3, hw in of water
// and the pipe Reynolds number ReD of the flow. C, Fa and Y iterate with the unknown until it
// settles (beta to 1e-7, hw to 1e-7 in of water, qm to 1e-5 of itself); pass 101 fails.
//
// A run returns its messages in the order the window shows them (the coefficient and factor
// errors met while iterating, then the range warnings), and on success the values and the
// captions' texts in the locale's number format. A run-time error of the arithmetic ends the run
// with the "Error Number" message; nan or infinity never reaches a text.
#include "calculators/FlowMeterModel.h"

namespace kaw::calculators {

enum class SizerRunStatus {
    Results,       // converged: values and texts are set
    NotConverged,  // "Loop did not Converge.  Please check your input variables"
    Failed,        // a run-time error: the "Error Number" message
    NoResult,      // an element or venturi type without a coefficient: nothing computed or shown
    Refused,       // the inputs have no answer (a choked throat, a throat as wide as the pipe): one message says why
};

// The result captions as the window shows them.
struct SizerResultTexts {
    QString beta, dischargeCoefficient, reynolds, thermalFactor, expansionFactor, throat, iterations;
    QString differential;  // pressure-drop solver: the differential in its result unit ("###,###.0000")
    QString massFlow;      // flow-rate solver: "###,###"
    QString volumeFlow;    // flow-rate solver: "###,###.000"
};

struct SizerRunResult {
    SizerRunStatus status = SizerRunStatus::NoResult;
    SizerMessages messages;
    double beta = 0, dischargeCoefficient = 0, reynolds = 0, thermalFactor = 1, expansionFactor = 1;
    int iterations = 0;       // passes after the first
    double differential = 0;  // in of water (pressure-drop solver: the solved MaxDP)
    double massFlow = 0;      // lbm/hr (flow-rate solver)
    double volumeFlow = 0;    // ft3/sec (flow-rate solver)
    SizerResultTexts texts;
};

// The units the results are shown in, by name as their lists show them, and those of the design
// inputs, in which a refusal quotes its critical values.
struct SizerResultUnits {
    QString throat;        // dReturnUnits (the solvers show the throat in its input unit)
    QString differential;  // DPOutUnits
    QString massFlow;      // MassFlowOutUnits
    QString volumeFlow;    // VolFlowOutUnits
    QString designDifferential = QStringLiteral("psid");  // MaxDPUnits
    QString designFlow = QStringLiteral("lbm/hr");        // MaxFlowUnits, or MaxVolFlowUnits when volumetric
    bool designFlowVolumetric = false;
};

// A gas whose expansion factor is corrected chokes (FlowMeterFactors.h, CriticalPressureRatio):
// below the critical tap ratio the equation's flow falls as the differential grows, so a design
// beyond it has no answer. Each analysis then refuses with one message ("ZID - Error") that
// quotes the critical value, in place of passes that meet a negative pressure ratio:
//   throat: "The differential exceeds the critical (choked) differential of the throat, <dP>." when
//     no throat is unchoked at MaxDP, or "The flow exceeds the critical (choked) flow of the throat,
//     <qm>." when MaxFlow needs a throat wider than the widest unchoked one (qm its flow at MaxDP);
//   pressure drop: "The flow exceeds the critical (choked) flow of the throat, <qm>." (qm the flow
//     at the critical ratio);
//   flow rate: "The differential exceeds the critical (choked) differential of the throat, <dP>;
//     the throat passes at most <qm>.";
// each followed by "  Please check your input variables", dP in the design differential's unit,
// qm in the design flow's (the mass-flow result's in the flow-rate analysis). The two solvers
// refuse a throat not smaller than the pipe: "Throat ID must be less than Pipe ID".
//
// The thermal factor can turn the throats' flow down too (FlowMeterFactors.h, ThermalFactorZero):
// its flow then has a largest value below the widest unchoked throat, and a throat beyond the turn's
// Fa = 0 passes no flow. The unknown throat refuses a design flow above the largest with "The flow
// exceeds the largest flow of any throat at this differential, <qm> (the thermal-expansion factor
// falls as the throat widens).", and its passes keep to the rising side of the turn, where they
// find the smallest throat that carries the flow. A nozzle's discharge coefficient turns the flow
// down the same way at the lowest Reynolds numbers (FlowMeterFactors.h, DischargeCoefficientZero):
// the unknown throat refuses a design flow above the largest flow of the throats whose C is
// positive with "The flow exceeds the largest flow of any throat at this Reynolds number, <qm>
// (the discharge coefficient falls to zero as the throat widens)."; below it the passes find the
// smallest throat that carries the flow. The solvers refuse a given throat whose factor
// is not positive: "The thermal-expansion factor of the throat is not positive, Fa = <Fa>."; the
// pressure drop one whose coefficient is negative (a nozzle at the lowest Reynolds numbers): "The
// discharge coefficient of the throat is not positive, C = <C>: the pipe Reynolds number lies below
// the element's range."; and the unknown throat a flow whose throat is as wide as the pipe in the
// factors' single precision: "The flow needs a throat as wide as the pipe." Each with "  Please
// check your input variables".

// The unknown-throat analysis: beta and the throat d = D b for MaxFlow at MaxDP. The throat text
// is D times the beta text read back (beta rounded to six decimals), in units.throat.
SizerRunResult SizeThroat(const SizerWorkingInputs& inputs, const SizerSelections& selections,
                          const SizerResultUnits& units);

// The unknown pressure drop: hw for MaxFlow through ThroatID; C once from the design flow, Y
// iterated on hw. texts.differential is hw in units.differential. The passes have settled when two
// differentials lie within 1e-7 in of water, or when the single-precision differential that the
// expansion factor receives repeats one of an earlier pass: from there the passes repeat exactly,
// between neighbouring singles where a factor that rises with hw makes them alternate.
SizerRunResult SolveElementPressureDrop(const SizerWorkingInputs& inputs, const SizerSelections& selections,
                                        const SizerResultUnits& units);

// The unknown flow rate: qm through ThroatID at MaxDP, C iterated on ReD of the flow (the venturi
// converges at once). texts.massFlow and texts.volumeFlow in their result units.
SizerRunResult SolveElementFlowRate(const SizerWorkingInputs& inputs, const SizerSelections& selections,
                                    const SizerResultUnits& units);

// The non-convergence box of the three analyses.
platform::MessageRequest NotConvergedBox();

}  // namespace kaw::calculators
