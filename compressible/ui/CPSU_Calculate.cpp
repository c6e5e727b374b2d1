// CPSU_PipeForm: Calculate. The inlet temperature is checked against the fluid's range, the
// compressible model is written for the unknown, and the solver runs inside the modal run window;
// a finished run's report goes into LST_Results.
#include "compressible/ui/CPSU_PipeForm.h"

#include "compressible/CompressibleReport.h"
#include "compressible/ui/CPSU_PipeResultsForm.h"
#include "compressible/ui/CPSU_RunForms.h"
#include "pipe/CompressibleTransfer.h"
#include "fluids/CompressibleFluids.h"
#include "pipesizing/PipePanel.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kaw::compressible {

using shell::GLOBAL;

using pipe::CompressibleUnknownHeading;

namespace {

constexpr const char* kCalculationsDone = "Calculations Done.";

// Used for boxes whose text has already passed FixedConditionAccepted, because this reader does
// not report text that isn't a number.
float Number(const QLineEdit* box) { return shell::TextToSingle(box->text()); }

// Clears the flag when the scope ends, however it ends.
struct Flag {
    // Keeps a reference, so the bool must outlive the guard. The destructor also runs when an
    // exception unwinds the scope, so a failed run cannot leave the form locked.
    explicit Flag(bool& f) : f_(f) { f_ = true; }
    ~Flag() { f_ = false; }
    bool& f_;
};

}  // namespace

// Runs one calculation from the boxes to the report: check the entries, write the model, run the
// solver, then write the report. Each stage that fails returns before BTN_InternalResults is
// enabled at the end, so the button is enabled here only after a complete report.
void CPSU_PipeForm::BTN_Calculate_Click() {
    if (calculating_) return;  // a run is on: Calculate is not entered twice
    // Every message of Calculate belongs to this window, also those shown after the run window
    // has closed (the window manager may have handed the focus elsewhere by then).
    const platform::MessageOwnerScope owner(this);
    const int unknown = SelectedCompressibleUnknown();
    // Checked before the model and the list are touched, so a refused entry leaves the previous
    // report on screen.
    if (!FixedConditionsAccepted(unknown)) return;
    CpsuToolState& state = CpsuState();
    // One fresh record replaces whatever the last run left in the pipe, and the setup methods
    // below fill it as Pipe(1). It has to be in place before SetUpModel, which takes a reference
    // to it.
    state.model.ModelPipes.assign(1, pipe::CompressiblePipeRecord{});
    LST_Results->clear();
    LST_Results->addItem(CompressibleUnknownHeading(unknown));
    LBL_Results->clear();
    try {
        StoreThermoModelChoices();
        // The method has already shown its message and moved the focus, so nothing more is
        // reported here.
        if (!InletTemperatureInRange()) return;
        // The model must be complete before the run window opens, because the solver reads it from
        // the shared state rather than from an argument of RunInRunWindow.
        SetUpModel(unknown);
        RunInRunWindow();
    } catch (const std::exception& e) {
        calculating_ = false;
        DisableInternalResults();
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred during calculation:\r\n\r\n      ") +
                                  QString::fromLocal8Bit(e.what()),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    // A run can end without an exception and still have no solution, so the status is tested
    // separately. Lines the solver produced have already been added to LST_Results by
    // RunInRunWindow and stay there.
    if (state.solver.State().SolverStatusCode != 0) {
        // A failed or cancelled run leaves no arrays behind for the internal results.
        DisableInternalResults();
        return;
    }
    // The report has its own try block because it is written only after the status test has
    // passed.
    try {
        WriteReport();
    } catch (const std::exception& e) {
        DisableInternalResults();
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred during calculation:\r\n\r\n      ") +
                                  QString::fromLocal8Bit(e.what()),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    BTN_InternalResults->setEnabled(true);
    LBL_Results->setText(QString::fromLatin1(kCalculationsDone));
    platform::SetDefaultPointer();
}

// Checks one box and returns true when the run may go on. A blank box passes; otherwise the first
// problem found is put in message, shown, and the focus goes back to the box. The units pointer is
// read only for a pressure, so the flow and temperature calls leave it out.
bool CPSU_PipeForm::FixedConditionAccepted(QLineEdit* box, FixedCondition kind, const platform::ComboBox* units) {
    const QString text = box->text();
    if (text.trimmed().isEmpty()) return true;
    // The whole text is one number, or it is refused: a reader that takes the number in front
    // would run "3OO" as 3 and "abc" as 0.
    const std::optional<float> value = shell::LocaleTextToSingle(text);
    QString message;
    switch (kind) {
    case FixedCondition::Flow:
        // The order matters: the value is dereferenced only once it is known to exist. Writing the
        // test as !(value > 0) rather than value <= 0 also refuses a NaN.
        if (!value)
            message = QStringLiteral("Improper entry for flow rate.");
        else if (!(*value > 0))
            message = QStringLiteral("The flow rate must be greater than zero. Please enter a new flow rate.");
        break;
    case FixedCondition::Pressure:
        // The sign is judged after conversion to psia, not on the typed number, so the limit is
        // absolute zero pressure whichever unit is selected.
        if (!value)
            message = QStringLiteral("Improper entry for pressure.");
        else if (!(units::ConvertPressure(*value, units->currentText(), QStringLiteral("psia")) > 0))
            message = QStringLiteral("Absolute pressures of zero or less are not physically possible. Please enter a "
                                     "new pressure.");
        break;
    case FixedCondition::Temperature:
        // Only the form of the number is checked here; InletTemperatureInRange compares it with
        // the limits of the fluid later.
        if (!value) message = QStringLiteral("Improper entry for temperature.");
        break;
    }
    if (message.isEmpty()) return true;
    platform::Beep();
    platform::ShowMessage(message, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    // The box is focused only when it can take the focus, that is, when it is both enabled and
    // visible.
    if (box->isEnabled() && box->isVisible()) shell::FocusWithTextSelected(box);
    return false;
}

// Checks the boxes that the chosen unknown needs, where 0 is the pressure drop and 1 the flow. The
// first refusal ends the chain, so the user sees one message at a time.
bool CPSU_PipeForm::FixedConditionsAccepted(int unknown) {
    // The flow of the flow unknown and the exit pressure of the pressure-drop unknown are not read.
    if (unknown != 0 && !FixedConditionAccepted(TXT_DP, FixedCondition::Pressure, CMB_DP)) return false;
    if (unknown != 1 && !FixedConditionAccepted(TXT_Flow, FixedCondition::Flow)) return false;
    return FixedConditionAccepted(TXT_InletPressure, FixedCondition::Pressure, CMB_InletPressure) &&
           FixedConditionAccepted(TXT_InletTemperature, FixedCondition::Temperature);
}

// Returns true when the inlet temperature lies within MinTemp and MaxTemp of project fluid 1,
// limits included. Otherwise it shows a message, empties the box and returns false. Fluids are
// counted from 1, so the list needs at least two slots and a fluid in slot 1.
bool CPSU_PipeForm::InletTemperatureInRange() {
    if (fluids::ProjectFluids.size() < 2 || !fluids::ProjectFluids[1]) throw RunTimeError::SubscriptOutOfRange();
    const fluids::CompressibleFluidRecord& fluid = *fluids::ProjectFluids[1];
    // Through degrees Rankine: below absolute zero the conversion warns and hands back the
    // Rankine value rather than one in the fluid's unit, and such a temperature is outside every
    // fluid's range.
    const float rankine = units::ConvertTemperature(Number(TXT_InletTemperature),
                                                    CMB_InletTemperature->currentText(), QStringLiteral("deg. R"));
    const bool belowAbsoluteZero = rankine < 0.0f;
    const float t = belowAbsoluteZero ? rankine
                                      : units::ConvertTemperature(Number(TXT_InletTemperature),
                                                                  CMB_InletTemperature->currentText(), fluid.TemperatureUnits);
    // The round trip through Rankine in single precision moves a temperature typed at a limit
    // by a few units in the last place (1000 F comes back as 1000.00006 F); the limits are valid.
    const float slack = 4.0f * std::numeric_limits<float>::epsilon() * std::max(std::fabs(rankine), 1.0f);
    if (!belowAbsoluteZero && t >= fluid.MinTemp - slack && t <= fluid.MaxTemp + slack) return true;
    platform::SetDefaultPointer();
    platform::ShowMessage(
        QStringLiteral("The Inlet Temperature is outside the valid temperature limits for the selected fluid."),
        GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
    TXT_InletTemperature->clear();
    TXT_InletTemperature->setFocus(Qt::OtherFocusReason);
    return false;
}

// Runs the solver on the prepared model and blocks until the run window closes. Its output is
// collected in a local list, which reaches LST_Results once the window is gone.
void CPSU_PipeForm::RunInRunWindow() {
    CpsuToolState& state = CpsuState();
    std::vector<fluids::CompressibleFluidRecord> projectFluids;
    // The loop is bounded by both the fluid count and the real size of the list, and empty slots
    // are skipped. The fluids are copied by value, so the solver works on its own list of them.
    for (int i = 1; i <= fluids::NumberOfProjectFluids && i < int(fluids::ProjectFluids.size()); ++i)
        if (fluids::ProjectFluids[i]) projectFluids.push_back(*fluids::ProjectFluids[i]);
    QStringList lines;
    CpsuRunHost host(this);
    {
        // The modal window keeps processing events, so a click could arrive during the run; both
        // click handlers return at once while this flag is set. It is declared before the window
        // and therefore cleared after the window is destroyed.
        Flag running(calculating_);
        // The callback captures locals by reference. That holds because exec() does not return
        // before the window closes, and those locals outlive the window.
        CPSU_CancelForm runWindow([&] {
            state.solver.RunSolver(state.model, state.settings, projectFluids, *this, host, lines);
        }, this);
        // The host must know the window before exec() starts, since the solver reports through the
        // host while the window is open.
        host.SetRunWindow(&runWindow);
        runWindow.exec();
        // A failure inside the window arrives as text. It is thrown again here so that the catch
        // block of BTN_Calculate_Click shows it; the collected lines are then not added to the
        // list.
        if (!runWindow.Failure().isEmpty()) throw RunTimeError(RunTimeError::kInvalidCall, runWindow.Failure().toStdString());
    }
    LST_Results->addItems(lines);
}

// ---------------------------------------------------------------------------------------------
// The model by unknown

void CPSU_PipeForm::SetUpModel(int unknown) {
    pipe::CompressiblePipeRecord& pipe = CpsuState().model.Pipe(1);
    switch (unknown) {
    case 0: SetUpDeltaPSolution(); break;
    case 1: SetUpFlowSolution(); break;
    case 2:
        SetUpFlowSolution();
        pipe.RoughnessType = pipe::kCompressibleAbsoluteRoughness;
        pipe.RoughnessUnits = OutputUnitText(QStringLiteral("LBL_RoughnessUnits"));
        // The starting size is set in base units and scaled to the output unit. With a unit factor
        // of 12, the roughness would be 0.012, the diameter below 1.2 and the length 12.
        pipe.Roughness = 0.001f * units::GetLengthFromBaseFactor(pipe.RoughnessUnits);
        break;
    case 3:
        SetUpFlowSolution();
        pipe.IDUnits = OutputUnitText(QStringLiteral("LBL_DiameterUnits"));
        pipe.ID = 0.1f * units::GetLengthFromBaseFactor(pipe.IDUnits);
        break;
    case 4:
        SetUpFlowSolution();
        pipe.LengthUnits = OutputUnitText(QStringLiteral("LBL_LengthUnits"));
        pipe.Length = units::GetLengthFromBaseFactor(pipe.LengthUnits);
        break;
    default: break;
    }
}

namespace {

// The boundary number counts within the table for the junction's type. In the flow setup the
// junctions use pressure boundaries 1 and 2; in the pressure-drop setup both use 1, one in the
// flow table and one in the pressure table.
void SetJunction(pipe::JunctionRecord& j, int16_t type, int16_t number, int16_t boundary, const QString& noGuess) {
    j.Number = number;
    j.Type = type;
    j.IsDefined = true;
    j.BoundaryIndex = boundary;
    j.PipeCount = 1;
    j.InitialPressureUnits = noGuess;
    j.InitialTemperatureUnits = noGuess;
}

}  // namespace

// Models the pipe between two known pressures, inlet at junction 1 and exit at junction 2, leaving
// the flow to the solver. The sign is -1 where the pipe leaves a junction and 1 where it arrives.
void CPSU_PipeForm::SetUpFlowSolution() {
    pipe::CompressibleModel& m = CpsuState().model;
    const QString noGuess = QStringLiteral("None");
    TransferPipeInputs(m.Pipe(1), noGuess);
    const QString fluid = CMB_DatabaseFluids->currentText();
    SetJunction(m.Junction(1), pipe::kPressureBoundaryJunction, 1, 1, noGuess);
    FillPressureBoundary(m.PressureBoundary(1), 1, fluid, TXT_InletPressure, CMB_InletPressure,
                         OPT_PressureType->Value() == 0, -1);
    SetJunction(m.Junction(2), pipe::kPressureBoundaryJunction, 2, 2, noGuess);
    FillPressureBoundary(m.PressureBoundary(2), 2, fluid, TXT_DP, CMB_DP, OPT_ExitPressureType->Value() == 0, 1);
}

// A pressure boundary from a pressure box and its unit, at the inlet temperature.
void CPSU_PipeForm::FillPressureBoundary(pipe::PressureBoundaryRecord& b, int16_t kind, const QString& fluid,
                                         QLineEdit* box, platform::ComboBox* unit, bool stagnation, int16_t sign) {
    b.Kind = kind;
    b.FluidName = fluid;
    b.Pressure = Number(box);
    b.PressureUnits = unit->currentText();
    b.Temperature = Number(TXT_InletTemperature);
    b.TemperatureUnits = CMB_InletTemperature->currentText();
    b.PipeSigns = {sign};
    b.IsStagnation = stagnation;
}

// Models the pipe with a known flow at one end and a known pressure at the other, so the pressure
// at the flow end is what the solver finds. OPT_Flow decides which end gets which.
void CPSU_PipeForm::SetUpDeltaPSolution() {
    pipe::CompressibleModel& m = CpsuState().model;
    const QString noGuess;
    TransferPipeInputs(m.Pipe(1), noGuess);
    const QString fluid = CMB_DatabaseFluids->currentText();
    auto flow = [&](int16_t direction, int16_t sign) {
        pipe::FlowBoundaryRecord& b = m.FlowBoundary(1);
        b.Direction = direction;
        b.Flow = Number(TXT_Flow);
        b.FlowUnits = CMB_FlowUnits->currentText();
        b.Temperature = Number(TXT_InletTemperature);
        b.TemperatureUnits = CMB_InletTemperature->currentText();
        b.PipeSigns = {sign};
        b.FluidName = fluid;
    };
    // There is one pressure boundary in this setup, so the record is number 1 at either end, while
    // kind follows the junction: 1 upstream, 2 downstream.
    auto pressure = [&](int16_t kind, int16_t sign) {
        FillPressureBoundary(m.PressureBoundary(1), kind, fluid, TXT_InletPressure, CMB_InletPressure,
                             OPT_PressureType->Value() == 0, sign);
    };
    // Options 0 and 2 assign the flow at junction 1 and the pressure at junction 2; other values
    // swap them. The pressure is read from TXT_InletPressure in both cases.
    if (OPT_Flow->Value() == 0 || OPT_Flow->Value() == 2) {
        SetJunction(m.Junction(1), pipe::kAssignedFlowJunction, 1, 1, noGuess);
        flow(0, -1);
        SetJunction(m.Junction(2), pipe::kPressureBoundaryJunction, 2, 1, noGuess);
        pressure(2, 1);
    } else {
        SetJunction(m.Junction(1), pipe::kPressureBoundaryJunction, 1, 1, noGuess);
        pressure(1, -1);
        SetJunction(m.Junction(2), pipe::kAssignedFlowJunction, 2, 1, noGuess);
        flow(1, 1);
    }
}

// Copies the panel's geometry, length, roughness and heat transfer into the record, then ties the
// pipe to junctions 1 and 2. Those numbers must match the ones SetJunction assigns in both setups.
void CPSU_PipeForm::TransferPipeInputs(pipe::CompressiblePipeRecord& p, const QString& noGuess) {
    pipe::TransferGeometryToModel(*this, p);
    pipe::TransferLengthToModel(*this, p);
    pipe::TransferRoughnessToModel(*this, p);
    pipe::TransferHeatTransferToModel(*this, p);
    p.Number = 1;
    p.Active = true;
    p.UpstreamJunction = 1;
    p.DownstreamJunction = 2;
    p.InitialFlowUnits = noGuess;
    p.TotalLosses = Number(panel_->TXT_TotalLosses);
}

void CPSU_PipeForm::WriteReport() {
    // The choke notes, the unknown's section, " ", "Input Data" and the other sections.
    QStringList lines;
    try {
        WriteCompressibleReport(CpsuState().solver, *this, lines);
    } catch (...) {
        // A report that breaks off still shows the sections written so far. The exception is then
        // passed on, so BTN_Calculate_Click shows its message.
        LST_Results->addItems(lines);
        throw;
    }
    LST_Results->addItems(lines);
}



// ---------------------------------------------------------------------------------------------
// Internal results

void CPSU_PipeForm::BTN_InternalResults_Click() {
    if (calculating_) return;
    InternalResultsTable table;
    InternalResultsOutcome outcome = InternalResultsOutcome::NoPoints;
    {
        platform::BusyCursor busy;
        // Reset so that a cancel left over from an earlier run does not count against this one.
        GLOBAL.CancelFlag = 0;
        SolverHost host;  // the re-solve shows no run window
        Flag running(calculating_);
        outcome = FillInternalResultsGrid(CpsuState().solver, *this, host, table);
    }
    // The inner scope has ended by now, so the busy cursor and the running flag are released
    // before a window opens. Only SolveFailed stops here; NoPoints goes on to the results window.
    if (outcome == InternalResultsOutcome::SolveFailed) {
        DisableInternalResults();
        platform::ShowMessage(QStringLiteral("The pipe could not be solved again for its internal results. Please "
                                             "calculate again."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    CPSU_PipeResultsForm results(table, this);
    platform::SetDefaultPointer();
    results.exec();
}

}  // namespace kaw::compressible
