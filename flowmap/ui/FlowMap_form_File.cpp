// FlowMap_form: File New, Save As and Open of ".map" projects, the Edit menu and Help.
#include "flowmap/ui/FlowMap_form.h"

#include "core/RunTimeError.h"
#include "flowmap/ui/FlowMap_PlotWindow.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace kaw::flowmap {

using shell::GLOBAL;

namespace {

constexpr const char* kMapFilter = "Map File (*.map)|*.map";
constexpr const char* kOpenError = "An error occurred opening your file.  Please make a new file.";
// The value boxes in the file's order.
constexpr const char* kFileBoxes[7][2] = {
    {"TXT_hyd_diam", "CMB_Diam"},     {"TXT_pipe_len", "CMB_Length"},   {"TXT_liq_dens", "CMB_Liq_Dens"},
    {"TXT_vap_dens", "CMB_Vap_Dens"}, {"TXT_liq_visc", "CMB_Liq_Visc"}, {"TXT_vap_visc", "CMB_Vap_Visc"},
    {"TXT_surf_tens", "CMB_Surf_Ten"},
};
constexpr const char* kFileLists[] = {"CMB_Out_Units", "CMB_GFlow", "CMB_LFlow", "CMB_GUnits", "CMB_LUnits"};

void Exclamation(const QString& text) {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

// A box text in file form ("." decimal point) and back in the locale's form.
QString FileText(const QString& boxText) { return shell::ConvertToDecimalPoint(shell::RemoveThousandsSeparators(boxText)); }
QString BoxText(const QString& fileText) { return shell::ConvertToLocaleDecimal(fileText); }

}  // namespace

void FlowMap_form::ClearFlowPointCells() {
    for (int row = 1; row <= kFlowPointCount; ++row)
        for (int col = 1; col <= 2; ++col) grid_->SetText(row, col, QString());
}

void FlowMap_form::MNU_FileNew_Click() {
    grid_->FinishEdit();  // a cell typed into and left by a menu key is no longer edited
    viewed_ = false;
    FillFlowTypeLists();
    FillPropertyUnitLists();
    shell::CenterForm(this);
    setWindowTitle(GLOBAL.MessageTitle + QStringLiteral("[Untitled]"));
    for (int row = 1; row <= kFlowPointCount; ++row) grid_->SetText(row, 0, QString::number(row));
    grid_->SetText(0, 2, QStringLiteral("Liquid"));
    grid_->SetText(0, 1, QStringLiteral("Vapor"));
    FormatFlowPointGrid();
    // The input states of the map type that stays selected (a horizontal map keeps its vapour
    // viscosity open).
    if (optHorz_->isChecked()) SetHorizontalMapInputs();
    else SetVerticalMapInputs();
    for (const auto& box : kFileBoxes) Box(box[0])->clear();
    title_->clear();
    ClearFlowPointCells();
    Box("TXT_hyd_diam")->setFocus();
}

MapProject FlowMap_form::CurrentProject() const {
    MapProject p;
    p.date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    p.mapType = QString::fromLatin1(optVertUp_->isChecked() ? kVerticalMapText : kHorizontalMapText);
    p.unitSystem = unitSystem_;
    p.title = title_->text();
    for (int i = 0; i < 7; ++i)
        p.boxes[i] = {FileText(Box(kFileBoxes[i][0])->text()), int16_t(List(kFileBoxes[i][1])->ListIndex())};
    int16_t* positions[] = {&p.plotUnit, &p.gasFlowType, &p.liquidFlowType, &p.gasFlowUnit, &p.liquidFlowUnit};
    for (int i = 0; i < 5; ++i) *positions[i] = int16_t(List(kFileLists[i])->ListIndex());
    // Only the rows whose two cells both read above zero, in row order.
    for (int row = 1; row <= kFlowPointCount; ++row) {
        const float gas = shell::TextToSingle(grid_->Text(row, 1).trimmed());
        const float liquid = shell::TextToSingle(grid_->Text(row, 2).trimmed());
        if (gas > 0 && liquid > 0) p.points.append({gas, liquid});
    }
    return p;
}

void FlowMap_form::MNU_FileSave_Click() {
    grid_->FinishEdit();  // the value being typed into a cell goes into the file
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kMapFilter));
    request.defaultSuffix = QStringLiteral("map");
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;  // cancelled: nothing written, the caption as it was
    QString cause;
    {
        platform::BusyCursor busy;
        cause = platform::SaveTextFileAtomically(answer.path, WriteMapProject(CurrentProject()));
    }
    if (!cause.isEmpty()) {
        Exclamation(QStringLiteral("An error occurred saving your file.\r\n\r\n") + cause);
        return;
    }
    setWindowTitle(GLOBAL.MessageTitle + u'[' + answer.path + u']');
}

void FlowMap_form::MNU_FileOpen_Click() {
    grid_->FinishEdit();  // an open cell editor would write its text over the opened project
    const platform::FileDialogAnswer answer =
        platform::ShowOpenDialog(QStringLiteral("Open File"), platform::QtFilterFromPipeFilter(QString::fromLatin1(kMapFilter)),
                                 QString(), this);
    if (!answer.accepted) return;
    MapProject project;
    try {
        platform::BusyCursor busy;
        QFile file(answer.path);
        if (!file.open(QIODevice::ReadOnly)) throw RunTimeError(53, "File not found");
        project = ReadMapProject(file.read(kMapLongestFile + 1));
    } catch (const RunTimeError&) {
        Exclamation(QString::fromLatin1(kOpenError));
        return;
    }
    // A list position beyond its list shows only while the project is applied: the window then
    // goes back to what it held.
    const MapProject before = CurrentProject();
    QList<std::array<QString, 2>> cells;
    for (int row = 1; row <= kFlowPointCount; ++row) cells.append({grid_->Text(row, 1), grid_->Text(row, 2)});
    const QString caption = windowTitle();
    try {
        ApplyProject(project);
        setWindowTitle(GLOBAL.MessageTitle + QStringLiteral("- ") + answer.path);
    } catch (const RunTimeError&) {
        try {
            ApplyProject(before);
        } catch (const RunTimeError&) {
        }
        for (int row = 1; row <= kFlowPointCount; ++row) {
            grid_->SetText(row, 1, cells[row - 1][0]);
            grid_->SetText(row, 2, cells[row - 1][1]);
        }
        setWindowTitle(caption);
        Exclamation(QString::fromLatin1(kOpenError));
    }
}

void FlowMap_form::ApplyProject(const MapProject& p) {
    platform::BusyCursor busy;
    if (p.mapType == QLatin1String(kVerticalMapText)) optVertUp_->setChecked(true);
    else optHorz_->setChecked(true);
    // The stored unit system first, so that the stored positions index the lists it offers.
    if (p.unitSystem == muBoth || p.unitSystem == muSI || p.unitSystem == muEnglish)
        SetUnitSystem(static_cast<MapUnitSystemCode>(p.unitSystem), true);
    else
        FillPropertyUnitLists();
    title_->setText(p.title);
    for (int i = 0; i < 7; ++i) {
        Box(kFileBoxes[i][0])->setText(BoxText(p.boxes[i].text));
        List(kFileBoxes[i][1])->SetListIndex(p.boxes[i].unit);
    }
    const int16_t positions[] = {p.plotUnit, p.gasFlowType, p.liquidFlowType, p.gasFlowUnit, p.liquidFlowUnit};
    for (int i = 0; i < 5; ++i) List(kFileLists[i])->SetListIndex(positions[i]);
    ClearFlowPointCells();
    for (int i = 0; i < p.points.size(); ++i) {
        grid_->SetText(i + 1, 1, shell::SingleToText(p.points[i].gas));
        grid_->SetText(i + 1, 2, shell::SingleToText(p.points[i].liquid));
    }
    if (optVertUp_->isChecked()) SetVerticalMapInputs();
    else SetHorizontalMapInputs();
}

// --- Edit ---------------------------------------------------------------------------------------

void FlowMap_form::MNU_Edit_Click() {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    // The grid's cell editor is no text box of the window.
    if (box && box->objectName() == QLatin1String(platform::Grid::kEditorName)) box = nullptr;
    mnuEditCopy_->setEnabled(box && box->hasSelectedText());
    mnuEditPaste_->setEnabled(box && !platform::ClipboardText().isEmpty());
}

void FlowMap_form::MNU_EditCopy_Click() {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) platform::SetClipboardText(box->selectedText());
}

void FlowMap_form::MNU_EditPaste_Click() {
    const QString clip = platform::ClipboardText();
    if (clip.isEmpty()) {
        platform::Beep();
        Exclamation(QStringLiteral("There is no text on the Clipboard to Paste."));
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    if (!box) return;
    shell::PasteIntoTextBox(box, clip);
}

// --- Help ---------------------------------------------------------------------------------------

void FlowMap_form::MNU_HelpContents_Click() { shell::ShowHelpTopic(500); }

void FlowMap_form::MNU_HelpAbout_Click() {
    auto* about = new FlowMap_AboutForm(this);
    about->setModal(true);
    about->show();
}

}  // namespace kaw::flowmap
