// CPSU_PipeForm: the File menu's project commands (New, Open, Save, Save As, Clear All Input,
// Exit) and the mapping of the controls to and from the ".cps" project value (CpsProject.h).
// Numbers typed into boxes are written with "." and no grouping whatever the locale, and shown
// in the locale's form again when a project is opened.
#include "compressible/ui/CPSU_PipeForm.h"

#include "fluids/CompressibleFluids.h"
#include "fluids/SystemData.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/PipeWindowCommands.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "platform/Programs.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kaw::compressible {

using pipesizing::BoxNumberForFile;
using pipesizing::FileNumberForBox;
using platform::ComboBox;
using shell::GLOBAL;

namespace {

constexpr const char* kCpsFilter = "Comp. Pipe Sizer (*.cps)|*.cps";
constexpr const char* kCpsOpenFilter = "Comp. Pipe Sizer (*.cps)|*.cps|All (*.*)|*.*";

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
    projectFileName_.clear();
    projectFileTitle_.clear();
    SetCaption();
}

void CPSU_PipeForm::MNU_FileClear_Click() {
    const pipesizing::PipePanel& p = *panel_;
    for (QLineEdit* box : {TXT_InletPressure, TXT_InletTemperature, TXT_DP, TXT_Flow, p.TXT_Roughness, p.TXT_InnerDiameter,
                           p.TXT_Length, TXT_TAmb, TXT_U})
        box->clear();
}

void CPSU_PipeForm::MNU_FileOpen_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Open Comp. Pipe Sizer Input");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kCpsOpenFilter));
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;

    MNU_FileNew_Click();
    projectFileName_ = answer.path;
    projectFileTitle_ = QFileInfo(answer.path).fileName();
    SetCaption();
    const QString failure = pipesizing::ReadProjectFile(answer.path, [this](const QByteArray& content) { ReadProject(content); });
    if (!failure.isEmpty()) {
        // A project that could not be read whole is not the window's project: Save asks for a
        // name instead of writing the partial inputs over the file.
        projectFileName_.clear();
        projectFileTitle_.clear();
        SetCaption();
        ResetResults();
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred while opening file:\r\n\r\n      ") + failure,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    ResetResults();
}

void CPSU_PipeForm::ReportSaveFailure(const QString& header, const QString& description) {
    platform::SetDefaultPointer();
    platform::Beep();
    platform::ShowMessage(header + QStringLiteral("\r\n\r\n      ") + description, GLOBAL.MessageTitle,
                          platform::Buttons::Ok, platform::Icon::Information);
}

void CPSU_PipeForm::MNU_FileSave_Click() {
    if (projectFileName_.isEmpty()) {
        MNU_FileSaveAs_Click();
        return;
    }
    QString error;
    {
        platform::BusyCursor busy;
        error = platform::SaveTextFileAtomically(projectFileName_, ProjectText());
    }
    if (!error.isEmpty()) ReportSaveFailure(QStringLiteral("The following error occurred while saving to disk:"), error);
}

void CPSU_PipeForm::MNU_FileSaveAs_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Input As");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kCpsFilter));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cps");
    projectFileName_ = path;
    projectFileTitle_ = QFileInfo(path).fileName();
    SetCaption();
    MNU_FileSave_Click();
}

void CPSU_PipeForm::MNU_FileExit_Click() {
    if (calculating_) return;
    close();  // the exit steps are the close's, so that closing by the frame is the same (closeEvent)
}

}  // namespace kaw::compressible
