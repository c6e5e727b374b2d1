// CPSU_PipeForm: the File menu's New and Exit, Clear All Input, what Open does after the file, and
// the mapping of the controls to and from the ".cps" project value (CpsProject.h); the core opens
// and saves the file (pipesizing::PipeSizingWindow).
// Numbers typed into boxes are written with "." and no grouping whatever the locale, and shown
// in the locale's form again when a project is opened.
#include "compressible/ui/CPSU_PipeForm.h"

#include "fluids/CompressibleFluids.h"
#include "fluids/SystemData.h"
#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace kaw::compressible {

using pipesizing::BoxNumberForFile;
using pipesizing::FileNumberForBox;
using platform::ComboBox;

namespace {

// The first item equal to the text, else the first that begins with it (letter case ignored);
// no match keeps the selection.
void SelectText(ComboBox* list, const QString& text) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    int index = list->currentIndex();
    if (fluids::SelectComboText(items, index, text)) list->SetListIndex(index);
}

void SetOption(platform::OptionArray* options, int index, const std::function<void(int)>& click) {
    if (options->Value() == index)
        click(index);
    else
        options->SetValue(index);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The project value

CpsProject CPSU_PipeForm::CurrentProject() const {
    const pipesizing::PipePanel& p = *panel_;
    CpsProject project;
    for (int i = 0; i < kCpsOutputUnitCount; ++i) project.outputUnits[i] = OutputUnitText(OutputUnitLabelNames()[i]);
    project.unknown = std::max(0, SelectedCompressibleUnknown());
    project.unitSystem = MNU_OptionsEnglish->isChecked() ? 0 : MNU_OptionsSI->isChecked() ? 1 : 2;
    project.exitPressure = pipesizing::BoxValue(TXT_DP, CMB_DP);
    project.flowOption = std::max(0, OPT_Flow->Value());
    project.flow = pipesizing::BoxValue(TXT_Flow, CMB_FlowUnits);
    static_cast<pipesizing::PipePanelFields&>(project) = p.ProjectFields();
    project.temperatureType = std::max(0, OPT_TemperatureType->Value());
    project.inletTemperature = pipesizing::BoxValue(TXT_InletTemperature, CMB_InletTemperature);
    project.pressureType = std::max(0, OPT_PressureType->Value());
    project.inletPressure = pipesizing::BoxValue(TXT_InletPressure, CMB_InletPressure);
    project.heatTransferModel = CMB_HeatTransferModel->currentIndex();
    project.heatTransferValue = BoxNumberForFile(TXT_U->text());
    project.heatTransferUnits = CMB_HUnits->currentText();
    project.ambient = BoxNumberForFile(TXT_TAmb->text());
    project.ambientUnits = CMB_TAmbUnits->currentText();
    project.internalConvection = CHK_InternalConvection->isChecked() ? 1 : 0;
    const pipe::SolutionControlSettings& s = CpsuState().settings;
    project.solverMethod = s.SolverMethod;
    project.segmentUnits = s.SolverSegmentUnits;
    project.segments = s.SolverSegments;
    const bool hasFluid = fluids::ProjectFluids.size() > 1 && fluids::ProjectFluids[1];
    project.fluidName = hasFluid ? fluids::ProjectFluids[1]->Name : CMB_DatabaseFluids->currentText();
    project.equationOfState = CMB_EquationOfState->currentText();
    project.enthalpyModel = CMB_EnthalpyModel->currentText();
    project.sonicSpeedModel = CMB_SonicSpeedModel->currentText();
    project.totalLosses = BoxNumberForFile(p.TXT_TotalLosses->text());
    project.fittings = p.CurrentLossInputString();
    // Stored, so that a reopened project computes the same answer.
    project.exitPressureType = std::max(0, OPT_ExitPressureType->Value());
    return project;
}

// In the order of the file: each choice's click runs as the user's would (the unknown and the
// unit system come before any unit, an option before its box and unit).
void CPSU_PipeForm::ApplyProject(const CpsProject& project) {
    pipesizing::PipePanel& p = *panel_;
    for (int i = 0; i < kCpsOutputUnitCount; ++i) SetOutputUnitText(OutputUnitLabelNames()[i], project.outputUnits[i]);
    SetOption(opt_Unknown, project.unknown, [this](int i) { opt_Unknown_Click(i); });
    switch (project.unitSystem) {
    case 0: MNU_OptionsEnglish_Click(); break;
    case 1: MNU_OptionsSI_Click(); break;
    case 2: MNU_OptionsBoth_Click(); break;
    default: break;
    }
    pipesizing::ShowBoxValue(TXT_DP, CMB_DP, project.exitPressure);
    if (project.exitPressureType) OPT_ExitPressureType->SetValue(*project.exitPressureType);

    SetOption(OPT_Flow, project.flowOption, [this](int i) { OPT_Flow_Click(i); });
    pipesizing::ShowBoxValue(TXT_Flow, CMB_FlowUnits, project.flow);
    p.ApplyProjectFields(project);

    SetOption(OPT_TemperatureType, project.temperatureType, [this](int i) { OPT_TemperatureType_Click(i); });
    pipesizing::ShowBoxValue(TXT_InletTemperature, CMB_InletTemperature, project.inletTemperature);
    SetOption(OPT_PressureType, project.pressureType, [this](int i) { OPT_PressureType_Click(i); });
    pipesizing::ShowBoxValue(TXT_InletPressure, CMB_InletPressure, project.inletPressure);

    if (project.heatTransferModel == CMB_HeatTransferModel->currentIndex())
        CMB_HeatTransferModel_Click();
    else
        CMB_HeatTransferModel->SetListIndex(project.heatTransferModel);
    if (!project.heatTransferValue.isEmpty()) TXT_U->setText(FileNumberForBox(project.heatTransferValue));
    SelectText(CMB_HUnits, project.heatTransferUnits);
    if (!project.ambient.isEmpty()) TXT_TAmb->setText(FileNumberForBox(project.ambient));
    SelectText(CMB_TAmbUnits, project.ambientUnits);
    CHK_InternalConvection->setChecked(project.internalConvection == 1);

    pipe::SolutionControlSettings& s = CpsuState().settings;
    s.SolverMethod = static_cast<int16_t>(project.solverMethod);
    s.LocalIterationLimit = 500;
    s.SolverSegmentUnits = project.segmentUnits;
    s.SolverSegments = project.segments;

    fluids::NumberOfProjectFluids = 1;
    if (fluids::ProjectFluids.size() < 2) fluids::ProjectFluids.resize(2);
    if (!fluids::ProjectFluids[1]) fluids::ProjectFluids[1] = std::make_shared<fluids::CompressibleFluidRecord>();
    fluids::ProjectFluids[1]->Name = project.fluidName;
    if (CMB_DatabaseFluids->currentText().compare(project.fluidName, Qt::CaseInsensitive) == 0)
        CMB_DatabaseFluids_Click();  // the same fluid is set up again from the database
    else
        SelectText(CMB_DatabaseFluids, project.fluidName);
    SelectText(CMB_EquationOfState, project.equationOfState);
    SelectText(CMB_EnthalpyModel, project.enthalpyModel);
    SelectText(CMB_SonicSpeedModel, project.sonicSpeedModel);
    p.TXT_TotalLosses->setText(FileNumberForBox(project.totalLosses));
    p.SetCurrentLossInputString(project.fittings);
}

void CPSU_PipeForm::ReadProject(const QByteArray& content) { ApplyProject(ReadCpsProject(content)); }

// ---------------------------------------------------------------------------------------------
// Commands

void CPSU_PipeForm::MNU_FileNew_Click() {
    try {
        pipesizing::PipePanel& p = *panel_;
        p.ClearFittings();
        p.CMB_Material->SetListIndex(0);
        TXT_Flow->clear();
        p.TXT_Roughness->clear();
        p.CMB_Geometry->SetListIndex(0);
        for (QLineEdit* box : {p.TXT_InnerDiameter, p.TXT_Length, TXT_DP, TXT_InletPressure, TXT_InletTemperature, TXT_TAmb, TXT_U})
            box->clear();
        CHK_InternalConvection->setChecked(false);
    } catch (const std::exception&) {
    }
    ForgetProjectFile();
}

void CPSU_PipeForm::MNU_FileClear_Click() {
    const pipesizing::PipePanel& p = *panel_;
    for (QLineEdit* box : {TXT_InletPressure, TXT_InletTemperature, TXT_DP, TXT_Flow, p.TXT_Roughness, p.TXT_InnerDiameter,
                           p.TXT_Length, TXT_TAmb, TXT_U})
        box->clear();
}

void CPSU_PipeForm::ProjectOpened(bool) {
    // Read or not, the results of the project before are gone: the list shows the heading of the
    // unknown and the solver's arrays are erased.
    ResetResults();
}

void CPSU_PipeForm::MNU_FileExit_Click() {
    if (calculating_) return;
    close();  // the exit steps are the close's, so that closing by the frame is the same (closeEvent)
}

}  // namespace kaw::compressible
