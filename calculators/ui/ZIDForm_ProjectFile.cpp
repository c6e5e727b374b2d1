// ZIDForm: the File menu: Save As and Open of ".zid" projects, and Print of the window's image.
#include "calculators/ui/ZIDForm.h"

#include "calculators/ui/SizerPrinting.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "shell/AtomicSave.h"
#include "shell/FixedTexts.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kaw::calculators {

using platform::ComboBox;
using shell::GLOBAL;

namespace {

constexpr const char* kZidFilter = "ZID File (*.zid)|*.zid";
constexpr int kFileAccessError = 75;  // the run-time's "Path/File access error"

void ShowExclamation(const QString& text) {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

QString OpenErrorText(const RunTimeError& e) {
    return QStringLiteral("An error occurred opening your file (") + QString::number(e.number()) + u' ' +
           QString::fromStdString(e.what()) + u')';
}

}  // namespace

ZidProject ZIDForm::CurrentProject() const {
    ZidProject p;
    p.date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    p.unitSystem = mnuOptionsBoth_->isChecked() ? suBoth : mnuOptionsSI_->isChecked() ? suSI : suEnglish;
    p.analysis = mnuAnalysisFlowRate_->isChecked() ? saFlowRate : mnuAnalysisPressureDrop_->isChecked() ? saPressureDrop
                                                                                                          : saThroatID;
    p.flowInputCode = flowInputCode_;
    p.flowElement = static_cast<int16_t>(flowElementType_->ListIndex());
    p.configuration = static_cast<int16_t>(feConfiguration_->ListIndex());
    p.fluidType = static_cast<int16_t>(fluidTypeOptions_->ListIndex());
    p.downstream = downStreamOption_->isChecked();
    p.upstream = upStreamOption_->isChecked();
    p.thermalExpansion = teCheck_->isChecked() ? 1 : 0;
    p.gasExpansion = geCheck_->isChecked() ? 1 : 0;
    auto box = [this](const char* text, const char* units) {
        return ZidBox{ZidFileText(Box(text)->text()), static_cast<int16_t>(List(units)->ListIndex())};
    };
    p.pipeId = box("TXT_PipeID", "PipeIDUnits");
    if (flowInputCode_ != 2) p.massFlow = box("TXT_MaxFlow", "MaxFlowUnits");
    if (flowInputCode_ != 1) p.volumeFlow = box("TXT_MaxVolFlow", "MaxVolFlowUnits");
    p.differential = box("TXT_MaxDP", "MaxDPUnits");
    p.pressure = box("TXT_Pressure", "PressureUnits");
    p.temperature = box("TXT_Temp", "TempUnits");
    p.density = box("TXT_Density", "DensityUnits");
    p.viscosity = box("TXT_Viscosity", "ViscosityUnits");
    p.pipeCoefTE = box("TXT_PipeCoefTE", "PipeCoefTEUnits");
    p.elementCoefTE = box("TXT_ElementCoefTE", "ElementCoefTEUnits");
    p.specificHeatRatio = ZidFileText(Box("TXT_SpecificHeatRatio")->text());
    p.throatResultUnit = static_cast<int16_t>(List("dReturnUnits")->ListIndex());
    p.throat = box("TXT_dInput", "dInputUnits");
    p.differentialResultUnit = static_cast<int16_t>(List("DPOutUnits")->ListIndex());
    p.massFlowResultUnit = static_cast<int16_t>(List("MassFlowOutUnits")->ListIndex());
    p.volumeFlowResultUnit = static_cast<int16_t>(List("VolFlowOutUnits")->ListIndex());
    return p;
}

void ZIDForm::MNU_FileSaveAs_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kZidFilter));
    request.defaultSuffix = QStringLiteral("zid");
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;  // cancelled: nothing written, the caption as it was

    QString cause;
    {
        platform::BusyCursor busy;
        cause = shell::SaveTextFileAtomically(answer.path, WriteZidProject(CurrentProject()));
    }
    if (!cause.isEmpty()) {
        ShowExclamation(shell::ErrorNumberMessage(kFileAccessError, cause));
        return;
    }
    setWindowTitle(GLOBAL.MessageTitle + QStringLiteral(" - [") + answer.path + u']');
}

void ZIDForm::MNU_FileOpen_Click() {
    const platform::FileDialogAnswer answer =
        platform::ShowOpenDialog(QStringLiteral("Open File"),
                                 platform::QtFilterFromPipeFilter(QString::fromLatin1(kZidFilter)), QString(), this);
    if (!answer.accepted) return;  // cancelled: the window as it was

    ZidProject project;
    try {
        platform::BusyCursor busy;
        QFile file(answer.path);
        if (!file.open(QIODevice::ReadOnly)) throw RunTimeError(53, "File not found");
        // No project is longer than its 39 longest records; the whole file is checked before
        // anything of it is applied.
        constexpr qint64 kLongestFile = 39 * (kZidMaximumText + 4);
        const QByteArray bytes = file.read(kLongestFile + 1);
        if (bytes.size() > kLongestFile) throw RunTimeError(RunTimeError::kTypeMismatch, "Type mismatch");
        project = ReadZidProject(bytes);
    } catch (const RunTimeError& e) {
        ShowExclamation(OpenErrorText(e));
        return;
    }
    try {
        ApplyProject(project, QFileInfo(answer.path).fileName());
    } catch (const RunTimeError& e) {
        // A position beyond its list: what was applied stays, but the window is no longer that file.
        ShowExclamation(OpenErrorText(e));
        setWindowTitle(GLOBAL.MessageTitle + QStringLiteral(" - [Untitled]"));
    }
}

void ZIDForm::SetFlowBoxesFor(int16_t code) {
    // 1: the mass flow is the design flow, 2: the volumetric flow, any other: both offered.
    const auto group = [this](bool mass, bool enable) {
        QLabel* label = Label(mass ? "MaxFlowLabel" : "MaxVolFlowLabel");
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, enable ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
        label->setPalette(p);
        label->setEnabled(enable);
        shell::SetTextBoxEnabled(Box(mass ? "TXT_MaxFlow" : "TXT_MaxVolFlow"), enable, true, !enable);
        shell::SetComboBoxEnabled(List(mass ? "MaxFlowUnits" : "MaxVolFlowUnits"), enable, true);
    };
    group(true, code != 2);
    group(false, code != 1);
}

void ZIDForm::ApplyProject(const ZidProject& p, const QString& fileName) {
    platform::BusyCursor busy;
    setWindowTitle(GLOBAL.MessageTitle + QStringLiteral("- [") + fileName + u']');
    // The stored unit system first, so that the stored positions index the lists it offers.
    if (p.unitSystem == suBoth || p.unitSystem == suSI || p.unitSystem == suEnglish)
        SetUnitSystem(static_cast<SizerUnitSystemCode>(p.unitSystem), false);
    if (p.analysis == saFlowRate || p.analysis == saPressureDrop || p.analysis == saThroatID)
        SetAnalysis(static_cast<SizerAnalysis>(p.analysis), false);
    ClearSizerResults();
    flowInputCode_ = p.flowInputCode;
    SetFlowBoxesFor(p.flowInputCode);
    FillSizerUnitLists();

    // Each value goes in as the user would put it, and the window reacts before the next.
    auto box = [this](const char* text, const char* units, const ZidBox& value) {
        Box(text)->setText(ZidBoxText(value.text));
        List(units)->SetListIndex(value.unit);
    };
    flowElementType_->SetListIndex(p.flowElement);
    feConfiguration_->SetListIndex(p.configuration);
    fluidTypeOptions_->SetListIndex(p.fluidType);
    auto setOption = [](QRadioButton* option, bool on) {
        if (option->isChecked() == on) return;
        if (on) {
            option->setChecked(true);
        } else {  // an option of the pair switched off alone
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    };
    setOption(downStreamOption_, p.downstream);
    setOption(upStreamOption_, p.upstream);
    teCheck_->setChecked(p.thermalExpansion == 1);
    geCheck_->setChecked(p.gasExpansion == 1);
    box("TXT_PipeID", "PipeIDUnits", p.pipeId);
    if (p.flowInputCode != 2) box("TXT_MaxFlow", "MaxFlowUnits", p.massFlow);
    if (p.flowInputCode != 1) box("TXT_MaxVolFlow", "MaxVolFlowUnits", p.volumeFlow);
    box("TXT_MaxDP", "MaxDPUnits", p.differential);
    box("TXT_Pressure", "PressureUnits", p.pressure);
    box("TXT_Temp", "TempUnits", p.temperature);
    box("TXT_Density", "DensityUnits", p.density);
    box("TXT_Viscosity", "ViscosityUnits", p.viscosity);
    box("TXT_PipeCoefTE", "PipeCoefTEUnits", p.pipeCoefTE);
    box("TXT_ElementCoefTE", "ElementCoefTEUnits", p.elementCoefTE);
    Box("TXT_SpecificHeatRatio")->setText(ZidBoxText(p.specificHeatRatio));
    List("dReturnUnits")->SetListIndex(p.throatResultUnit);
    box("TXT_dInput", "dInputUnits", p.throat);
    List("DPOutUnits")->SetListIndex(p.differentialResultUnit);
    List("MassFlowOutUnits")->SetListIndex(p.massFlowResultUnit);
    List("VolFlowOutUnits")->SetListIndex(p.volumeFlowResultUnit);
}

void ZIDForm::MNU_FilePrint_Click() {
    PrintSizerPages(this, 8.25, [this](platform::LinePrinter& printer) {
        printer.PrintWindowImage(*this);
        printer.EndDoc();
    });
}

}  // namespace kaw::calculators
