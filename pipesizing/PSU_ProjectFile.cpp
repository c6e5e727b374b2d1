// PSU_PipeForm: the File menu's project commands and the ".psu" project file.
//
// The lines of a ".psu" file, in order (n = 37 for a Newtonian fluid; 42, 40, 41, 41 for the
// viscosity models 1 to 4):
//   1-10  the output units (LBL_DeltaPUnits, DeltaH, Velocity, VolFlow, MassFlow, Length, Diameter,
//         Perimeter, Roughness, Area)
//   11    the unknown (0..4)               12  unit system: 0 English, 1 SI, 2 both
//   13    OPT_DP, TXT_DP, CMB_DP           14  OPT_Flow, TXT_Flow, CMB_FlowUnits
//   15    friction model, TXT_Roughness, CMB_RoughnessUnits
//   16    geometry                         17-19 material, size, type
//   20    TXT_InnerDiameter, unit          21, 22 the non-cylindrical dimensions, unit
//   23    TXT_Length, unit                 24  fluid kind   25 fluid name
//   26    system temperature               27  system pressure
//   28    TXT_Density, unit                29  TXT_Viscosity, unit
//   30    atmospheric pressure as entered  31  gravity in g   32, 33 laminar / turbulent Reynolds
//   34    viscosity model, then its lines  n-2 TXT_TotalLosses   n-1 the fittings   n  empty
// Texts holding a comma or a double quote are written quoted (PsuProjectText.h). Numbers typed
// into boxes are written with "." and no grouping whatever the locale.
#include "pipesizing/PSU_PipeForm.h"

#include "fluids/SystemData.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/PsuProjectText.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "core/RunTimeError.h"
#include "shell/AtomicSave.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;
using fluids::SystemData;

namespace {

constexpr const char* kUnspecifiedMaterial = "(Unspecified)";
constexpr const char* kPsuFilter = "Pipe Size Util. (*.psu)|*.psu";
constexpr const char* kPsuOpenFilter = "Pipe Size Util. (*.psu)|*.psu|All (*.*)|*.*";

fluids::CFluid& SystemFluid() {
    if (SystemData.Fluids.size() < 2) SystemData.Fluids.resize(2);
    if (!SystemData.Fluids[1]) SystemData.Fluids[1] = std::make_shared<fluids::CFluid>();
    return *SystemData.Fluids[1];
}

fluids::CViscosityModel& SystemViscosityModel() {
    if (!SystemData.ViscosityModel) SystemData.ViscosityModel = std::make_shared<fluids::CViscosityModel>();
    return *SystemData.ViscosityModel;
}

// The number boxes hold the user's number format (the locale's decimal and grouping separators);
// the file holds "." and no grouping in every locale, so a project opens with the same values on
// another machine. A text that is no number is kept as typed.
QString BoxNumberForFile(const QString& text) {
    if (GLOBAL.DecimalSeparator == QStringLiteral(".") || !shell::IsLocaleNumber(text)) return text;
    return shell::ConvertToDecimalPoint(shell::RemoveThousandsSeparators(text).trimmed());
}

QString FileNumberForBox(const QString& text) {
    if (GLOBAL.DecimalSeparator == QStringLiteral(".") || !shell::FileTextToSingle(text)) return text;
    return shell::ConvertToLocaleDecimal(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

QByteArray PSU_PipeForm::ProjectText() const {
    QStringList lines;
    for (const QString& name : OutputUnitLabelNames()) lines << PsuTextField(OutputUnitLabel(name));
    lines << QString::number(std::max(0, SelectedIncompressibleUnknown()));
    if (MNU_OptionsEnglish->isChecked())
        lines << QStringLiteral("0");
    else if (MNU_OptionsSI->isChecked())
        lines << QStringLiteral("1");
    else if (MNU_OptionsBoth->isChecked())
        lines << QStringLiteral("2");
    auto firstSet = [](const platform::OptionArray* options) {
        for (int i = 0; i < options->Count(); ++i)
            if (options->Button(i)->isChecked()) return i;
        return 0;
    };
    const PipePanel& p = *panel_;
    lines << PsuJoined({QString::number(firstSet(OPT_DP)), PsuTextField(BoxNumberForFile(TXT_DP->text())), PsuTextField(CMB_DP->currentText())});
    lines << PsuJoined({QString::number(firstSet(OPT_Flow)), PsuTextField(BoxNumberForFile(TXT_Flow->text())),
                        PsuTextField(CMB_FlowUnits->currentText())});
    const int friction = p.CMB_RoughnessType->currentIndex();
    lines << PsuJoined({(friction >= 0 ? QStringLiteral(" ") : QString()) + QString::number(friction),
                        PsuTextField(BoxNumberForFile(p.TXT_Roughness->text())), PsuTextField(p.CMB_RoughnessUnits->currentText())});
    lines << PsuPrintedInteger(p.CMB_Geometry->currentIndex());
    lines << PsuTextField(p.CMB_Material->currentText());
    lines << PsuTextField(p.CMB_Size->currentText());
    lines << PsuTextField(p.CMB_Type->currentText());
    lines << PsuJoined({PsuTextField(BoxNumberForFile(p.TXT_InnerDiameter->text())), PsuTextField(p.CMB_InnerDiameter->currentText())});
    lines << PsuJoined({PsuTextField(BoxNumberForFile(p.TXT_NonCylinder1->text())), PsuTextField(p.CMB_NonCylinder1->currentText())});
    lines << PsuJoined({PsuTextField(BoxNumberForFile(p.TXT_NonCylinder2->text())), PsuTextField(p.CMB_NonCylinder2->currentText())});
    lines << PsuJoined({PsuTextField(BoxNumberForFile(p.TXT_Length->text())), PsuTextField(p.CMB_Length->currentText())});

    const fluids::CFluid* fluid = SystemData.Fluids.size() > 1 ? SystemData.Fluids[1].get() : nullptr;
    lines << PsuPrintedInteger(fluid ? fluid->FluidType : 0);
    lines << PsuTextField(fluid ? fluid->Fluidname : QStringLiteral("Unspecified"));
    lines << PsuPrintedSingle(SystemData.Temperature);
    lines << PsuPrintedSingle(SystemData.Pressure);
    lines << PsuJoined({PsuTextField(BoxNumberForFile(TXT_Density->text())), PsuTextField(CMB_DensityUnits->currentText())});
    lines << PsuJoined({PsuTextField(BoxNumberForFile(TXT_Viscosity->text())), PsuTextField(CMB_ViscosityUnits->currentText())});
    lines << PsuPrintedSingle(SystemData.AtmosphericPressure);
    lines << PsuPrintedSingle(SystemData.Gravity);
    lines << PsuPrintedSingle(SystemData.LaminarFlowReynolds);
    lines << PsuPrintedSingle(SystemData.TurbulentFlowReynolds);

    const fluids::CViscosityModel* model = SystemData.ViscosityModel.get();
    const int code = model ? model->ViscosityModel() : 0;
    lines << PsuPrintedInteger(code);
    if (model) {
        switch (code) {
        case fluids::kPaperStockDuffy:
            lines << PsuPrintedInteger(model->PulpType) << PsuPrintedSingle(model->ViscosityConstant(1))
                  << model->ViscosityConstantUnits(1) << PsuPrintedSingle(model->ViscosityConstant(2))
                  << model->ViscosityConstantUnits(2);
            break;
        case fluids::kPaperStockBrechtHeller:
            lines << PsuPrintedInteger(model->PulpType) << PsuPrintedSingle(model->ViscosityConstant(1))
                  << model->ViscosityConstantUnits(1);
            break;
        case fluids::kPowerLaw:
        case fluids::kBinghamPlastic:
            lines << model->ViscosityConstantUnits(1) << model->ViscosityConstantUnits(2)
                  << PsuPrintedSingle(model->ViscosityConstant(1)) << PsuPrintedSingle(model->ViscosityConstant(2));
            break;
        default: break;
        }
    }
    lines << BoxNumberForFile(p.TXT_TotalLosses->text());
    lines << CurrentLossInputString();
    lines << QString();
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text.toLatin1();
}

// ---------------------------------------------------------------------------------------------
// Reading

void PSU_PipeForm::ApplyUnitText(ComboBox* list, const QString& text) {
    const int i = shell::FindComboBoxItem(list, text);
    if (i >= 0) list->SetListIndex(i);
}

void PSU_PipeForm::ReadModelLines(PsuReader& in, int model) {
    fluids::CViscosityModel& m = SystemViscosityModel();
    if (model < fluids::kNewtonian || model > fluids::kBinghamPlastic)
        throw RunTimeError(RunTimeError::kInvalidPropertyValue, "Invalid property value");
    m.SetViscosityModel(model);
    auto pulpType = [&in](int count) {
        const int type = shell::TextToInteger(in.ReadLine());
        if (type < 0 || type >= count) throw RunTimeError(RunTimeError::kInvalidPropertyValue, "Invalid property value");
        return static_cast<int16_t>(type);
    };
    switch (model) {
    case fluids::kPaperStockDuffy: {
        m.PulpType = pulpType(fluids::CViscosityModel::NumStockTextsDuffy());
        m.SetViscosityConstant(1, in.ReadSingleLine());
        m.SetViscosityConstantUnits(1, in.ReadLine().trimmed());
        const float correction = in.ReadSingleLine();  // applied when above 0, read as a number
        const QString unit = in.ReadLine().trimmed();
        if (correction > 0.0f) {
            m.SetViscosityConstant(2, correction);
            m.SetViscosityConstantUnits(2, unit);
        }
        break;
    }
    case fluids::kPaperStockBrechtHeller:
        m.PulpType = pulpType(fluids::CViscosityModel::NumStockTextsBH());
        m.SetViscosityConstant(1, in.ReadSingleLine());
        m.SetViscosityConstantUnits(1, in.ReadLine().trimmed());
        break;
    case fluids::kPowerLaw:
    case fluids::kBinghamPlastic: {
        const QString unit1 = in.ReadLine().trimmed();
        const QString unit2 = in.ReadLine().trimmed();
        const float c1 = in.ReadSingleLine();
        const float c2 = in.ReadSingleLine();
        m.SetViscosityConstantUnits(1, unit1);
        m.SetViscosityConstantUnits(2, unit2);
        m.SetViscosityConstant(1, c1);
        m.SetViscosityConstant(2, c2);
        break;
    }
    default: break;
    }
}

void PSU_PipeForm::ReadProject(const QByteArray& content) {
    PsuReader in(content);
    PipePanel& p = *panel_;
    for (const QString& name : OutputUnitLabelNames()) SetOutputUnitLabel(name, in.ReadField().trimmed());

    const int unknown = in.ReadIntegerField();
    if (unknown == OPT_Unknowns->Value())
        OPT_Unknowns_Click(unknown);
    else
        OPT_Unknowns->SetValue(unknown);  // out of range: RunTimeError

    switch (in.ReadIntegerField()) {
    case 0: MNU_OptionsEnglish_Click(); break;
    case 1: MNU_OptionsSI_Click(); break;
    case 2: MNU_OptionsBoth_Click(); break;
    default: break;
    }

    OPT_DP->SetValue(in.ReadIntegerField());
    TXT_DP->setText(FileNumberForBox(in.ReadField().trimmed()));
    ApplyUnitText(CMB_DP, in.ReadField());

    const int flow = in.ReadIntegerField();
    if (flow == OPT_Flow->Value())
        OPT_Flow_Click(flow);
    else
        OPT_Flow->SetValue(flow);
    TXT_Flow->setText(FileNumberForBox(in.ReadField().trimmed()));
    ApplyUnitText(CMB_FlowUnits, in.ReadField());

    p.CMB_RoughnessType->SetListIndex(static_cast<int>(std::lround(shell::TextToSingle(in.ReadField()))));
    p.TXT_Roughness->setText(FileNumberForBox(in.ReadField().trimmed()));
    ApplyUnitText(p.CMB_RoughnessUnits, in.ReadField());

    p.CMB_Geometry->SetListIndex(in.ReadIntegerField());

    const QString material = in.ReadField();
    if (material.compare(QLatin1String(kUnspecifiedMaterial), Qt::CaseInsensitive) != 0) {
        ApplyUnitText(p.CMB_Material, material);
        ApplyUnitText(p.CMB_Size, in.ReadField());
        ApplyUnitText(p.CMB_Type, in.ReadField());
    } else {
        in.ReadLine();
        in.ReadLine();
    }

    p.TXT_InnerDiameter->setText(FileNumberForBox(in.ReadField().trimmed()));
    ApplyUnitText(p.CMB_InnerDiameter, in.ReadField());
    for (auto [box, list] : {std::pair{p.TXT_NonCylinder1, p.CMB_NonCylinder1}, std::pair{p.TXT_NonCylinder2, p.CMB_NonCylinder2}}) {
        const QString value = in.ReadField().trimmed();
        const QString unit = in.ReadField();
        if (!value.isEmpty()) {
            box->setText(FileNumberForBox(value));
            ApplyUnitText(list, unit);
        }
    }
    p.TXT_Length->setText(FileNumberForBox(in.ReadField().trimmed()));
    ApplyUnitText(p.CMB_Length, in.ReadField());

    // The fluid. A database, Databank compound or mixture fluid is restored by the fluid
    // properties dialog, which this build does not have: such a project is refused whole rather
    // than opened with its fluid silently replaced by typed values.
    const int fluidKind = in.ReadIntegerField();
    if (fluidKind < fluids::kUnspecifiedFluid || fluidKind > fluids::kDatabankMixture)
        throw RunTimeError(RunTimeError::kInvalidPropertyValue, "Invalid property value");
    if (fluidKind != fluids::kUnspecifiedFluid)
        throw RunTimeError(RunTimeError::kInvalidPropertyValue,
                           "The project's fluid comes from a fluid database, which this version cannot restore.");
    in.ReadField();  // the name of the unspecified fluid
    const float temperature = in.ReadSingleField();
    const float pressure = in.ReadSingleField();
    const QString density = FileNumberForBox(in.ReadField().trimmed());
    const QString densityUnit = in.ReadField();
    const QString viscosity = FileNumberForBox(in.ReadField().trimmed());
    const QString viscosityUnit = in.ReadField();
    const float atmospheric = in.ReadSingleLine();
    const float gravity = in.ReadSingleLine();
    const float laminar = in.ReadSingleLine();
    const float turbulent = in.ReadSingleLine();
    const int model = shell::TextToInteger(in.ReadLine());
    ReadModelLines(in, model);
    const QString totalLosses = FileNumberForBox(in.ReadLine().trimmed());
    const QString fittings = in.ReadLine().trimmed();

    SystemData.Temperature = temperature;
    if (pressure > 0.0f) SystemData.Pressure = pressure;
    if (atmospheric > 0.0f) SystemData.AtmosphericPressure = atmospheric;
    if (gravity > 0.0f) SystemData.Gravity = gravity;
    if (laminar > 0.0f) SystemData.LaminarFlowReynolds = laminar;
    if (turbulent > 0.0f) SystemData.TurbulentFlowReynolds = turbulent;
    SystemFluid().FluidType = fluids::kUnspecifiedFluid;
    ApplyUnitText(CMB_DensityUnits, densityUnit);
    TXT_Density->setText(density);
    ApplyUnitText(CMB_ViscosityUnits, viscosityUnit);
    TXT_Viscosity->setText(viscosity);
    p.TXT_TotalLosses->setText(totalLosses);
    p.SetCurrentLossInputString(fittings);
}

// ---------------------------------------------------------------------------------------------
// Commands

void PSU_PipeForm::MNU_FileNew_Click() {
    try {
        PipePanel& p = *panel_;
        p.ClearFittings();
        p.CMB_Material->SetListIndex(0);
        TXT_Flow->clear();
        p.TXT_Roughness->clear();
        p.CMB_Geometry->SetListIndex(0);
        p.TXT_InnerDiameter->clear();
        p.TXT_Length->clear();
        TXT_DP->clear();
        TXT_Density->clear();
        TXT_Viscosity->clear();
        LBL_FluidName->setText(QStringLiteral("Fluid Properties Not Defined"));
        SystemFluid().FluidType = fluids::kUnspecifiedFluid;
        LST_Results->clear();
    } catch (const std::exception&) {
    }
    projectFileName_.clear();
    projectFileTitle_.clear();
    GLOBAL.IncompressibleProject.ProjectFileName.clear();
    GLOBAL.IncompressibleProject.ProjectFileTitle.clear();
    SetCaptionForProject();
}

void PSU_PipeForm::MNU_FileOpen_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Open PSU Input");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kPsuOpenFilter));
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;

    MNU_FileNew_Click();
    projectFileName_ = answer.path;
    projectFileTitle_ = QFileInfo(answer.path).fileName();
    GLOBAL.IncompressibleProject.ProjectFileName = projectFileName_;
    GLOBAL.IncompressibleProject.ProjectFileTitle = projectFileTitle_;
    SetCaptionForProject();
    QString failure;
    {
        platform::BusyCursor busy;
        QFile file(answer.path);
        if (!file.open(QIODevice::ReadOnly)) {
            failure = file.errorString();
        } else {
            const QByteArray content = file.readAll();
            file.close();
            try {
                ReadProject(content);
            } catch (const std::exception& e) {
                failure = QString::fromLocal8Bit(e.what());
            }
        }
    }
    if (!failure.isEmpty()) {
        // A project that could not be read is not the window's project: a later Save asks for a
        // name instead of writing the partial inputs over the file.
        projectFileName_.clear();
        projectFileTitle_.clear();
        GLOBAL.IncompressibleProject.ProjectFileName.clear();
        GLOBAL.IncompressibleProject.ProjectFileTitle.clear();
        SetCaptionForProject();
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred while opening file:\r\n\r\n      ") + failure,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    ResetResults();
    ShowSystemData();
}

void PSU_PipeForm::ReportSaveFailure(const QString& description) {
    platform::SetDefaultPointer();
    platform::ShowMessage(QStringLiteral("The following error occurred while saving to disk:\r\n\r\n      ") + description,
                          GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

bool PSU_PipeForm::WriteTextFile(const QString& path, const QByteArray& bytes, QString* error) const {
    const QString cause = shell::SaveTextFileAtomically(path, bytes);
    if (!cause.isEmpty() && error) *error = cause;
    return cause.isEmpty();
}

void PSU_PipeForm::MNU_FileSave_Click() {
    if (projectFileName_.isEmpty()) {
        MNU_FileSaveAs_Click();
        return;
    }
    QString error;
    bool written = false;
    {
        platform::BusyCursor busy;
        written = WriteTextFile(projectFileName_, ProjectText(), &error);
    }
    if (!written) ReportSaveFailure(error);
}

void PSU_PipeForm::MNU_FileSaveAs_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Input As");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kPsuFilter));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".psu");
    projectFileName_ = path;
    projectFileTitle_ = QFileInfo(path).fileName();
    GLOBAL.IncompressibleProject.ProjectFileName = projectFileName_;
    GLOBAL.IncompressibleProject.ProjectFileTitle = projectFileTitle_;
    SetCaptionForProject();
    MNU_FileSave_Click();
}

void PSU_PipeForm::MNU_FileExit_Click() {
    // The fluid properties dialog, the fittings pictures and the fittings dialog are not part of
    // this build; the window closes alone. Nothing is asked about unsaved changes.
    close();
}

}  // namespace kaw::pipesizing
