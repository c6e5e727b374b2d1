#include "compressible/ui/CPSU_CurveFitForm.h"

#include "compressible/FluidEditing.h"
#include "compressible/ui/CPSU_FluidGraphForm.h"
#include "compressible/ui/DataGridEditor.h"
#include "compressible/ui/FluidEditControls.h"
#include "fluids/CFluid.h"
#include "fluids/CurveFit.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/TextHelpers.h"
#include "shell/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace kaw::compressible {

namespace {

constexpr int kHelpContext = 41;
constexpr int kCurveSegments = 100;  // line segments of the fitted curve on its graph

void Exclaim(const QString& text) {
    platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

}  // namespace

CPSU_CurveFitForm::CPSU_CurveFitForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_CurveFitForm"));
    setWindowTitle(QStringLiteral("Curve Fit"));
    SetClientTwips(this, 8040, 5190);
    // OK and Cancel answer no key (platform::Dialog): Escape and Enter keep the points typed; the
    // close box is Cancel.

    GRD_Data = new platform::Grid(this);
    GRD_Data->setObjectName(QStringLiteral("GRD_Data"));
    GRD_Data->SetRows(fluids::XYDataGrid::kDataRows + 1);
    GRD_Data->SetCols(3);
    GRD_Data->move(platform::TwipsToPixels(120), platform::TwipsToPixels(120));

    LBL_CurveOrder = MakeLabel(this, "LBL_CurveOrder", QStringLiteral("O&rder of Curve Fit Polynomial:"));
    PlaceTwips(LBL_CurveOrder, 3480, 165, 2700, 255);
    CMB_CurveOrder = new platform::ComboBox(this);
    CMB_CurveOrder->setObjectName(QStringLiteral("CMB_CurveOrder"));
    PlaceTwips(CMB_CurveOrder, 6240, 120, 720, 315);
    LBL_CurveOrder->setBuddy(CMB_CurveOrder);
    IMG_Equation = MakeLabel(this, "IMG_Equation", QString());
    PlaceTwips(IMG_Equation, 3480, 540, 4440, 420);
    LBL_ConstantHeader = MakeLabel(this, "LBL_ConstantHeader", QStringLiteral("Constants"));
    PlaceTwips(LBL_ConstantHeader, 3480, 1020, 1500, 255);
    const QString letters = QStringLiteral("abcde");
    for (int j = 0; j < 5; ++j) {
        LBL_Constants[j] = MakeLabel(this, "", QStringLiteral("&") + letters[j] + u':');
        LBL_Constants[j]->setObjectName(QStringLiteral("LBL_Constants_%1").arg(j));
        PlaceTwips(LBL_Constants[j], 3480, 1335 + j * 360, 360, 285);
        TXT_Constants[j] = new QLineEdit(this);
        TXT_Constants[j]->setObjectName(QStringLiteral("TXT_Constants_%1").arg(j));
        PlaceTwips(TXT_Constants[j], 3840, 1320 + j * 360, 1680, 300);
        LBL_Constants[j]->setBuddy(TXT_Constants[j]);
    }
    BTN_FitCurve = MakeButton(this, "BTN_FitCurve", QStringLiteral("&Fit Curve To Data"));
    PlaceTwips(BTN_FitCurve, 5760, 1320, 2160, 345);

    FRM_FileImport = new QGroupBox(QStringLiteral("Import File Format"), this);
    FRM_FileImport->setObjectName(QStringLiteral("FRM_FileImport"));
    PlaceTwips(FRM_FileImport, 120, 3195, 7800, 1290);
    CMB_SeparationType = new platform::ComboBox(FRM_FileImport);
    CMB_SeparationType->setObjectName(QStringLiteral("CMB_SeparationType"));
    PlaceTwips(CMB_SeparationType, 150, 330, 2100, 315);
    CHK_IgnoreFirstLine = new QCheckBox(QStringLiteral("I&gnore First Line"), FRM_FileImport);
    CHK_IgnoreFirstLine->setObjectName(QStringLiteral("CHK_IgnoreFirstLine"));
    PlaceTwips(CHK_IgnoreFirstLine, 150, 780, 2100, 285);
    OPT_ImportFileOrder = new platform::OptionArray(FRM_FileImport, QStringLiteral("OPT_ImportFileOrder"), 2);
    PlaceTwips(OPT_ImportFileOrder->Button(0), 2520, 345, 2700, 285);
    PlaceTwips(OPT_ImportFileOrder->Button(1), 2520, 780, 2700, 285);
    BTN_ImportFile = MakeButton(FRM_FileImport, "BTN_ImportFile", QStringLiteral("&Import File Data..."));
    PlaceTwips(BTN_ImportFile, 5400, 330, 2250, 345);

    BTN_OK = MakeButton(this, "BTN_OK", QStringLiteral("&OK"));
    PlaceTwips(BTN_OK, 3480, 4680, 1395, 345);
    BTN_Cancel = MakeButton(this, "BTN_Cancel", QStringLiteral("Cancel"));
    PlaceTwips(BTN_Cancel, 4995, 4680, 1395, 345);
    BTN_Help = MakeButton(this, "BTN_Help", QStringLiteral("&Help"));
    PlaceTwips(BTN_Help, 6510, 4680, 1395, 345);
    LBL_Cancel = MakeLabel(this, "LBL_Cancel", QStringLiteral("0"));
    LBL_Cancel->hide();

    connect(CMB_CurveOrder, &platform::ComboBox::Click, this, [this] { CMB_CurveOrder_Click(); });
    connect(BTN_FitCurve, &QPushButton::clicked, this, [this] { BTN_FitCurve_Click(); });
    connect(BTN_ImportFile, &QPushButton::clicked, this, [this] { BTN_ImportFile_Click(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });

    // Loading: the editor takes no focus until the dialog is up.
    editor_ = new DataGridEditor(GRD_Data);
    editor_->SetLoading(true);
    connect(editor_, &DataGridEditor::EditedByHand, this, [this] { fileName_.clear(); });
    shell::TrimSystemMenu(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const int top = s.height() / 2 > height() ? height() / 2 : s.height() / 2 - height() / 2;
        move(s.width() / 2 - width() / 2, top);
    }
    CMB_SeparationType->addItems({QStringLiteral("Comma Delimited"), QStringLiteral("Space Delimited"),
                                  QStringLiteral("Tab Delimited")});
    CMB_SeparationType->SetListIndex(0);
    for (int row = 1; row < GRD_Data->Rows(); ++row) GRD_Data->SetText(row, 0, QString::number(row));
    CMB_CurveOrder->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4")});
    // The import reads X first unless the user chooses otherwise.
    OPT_ImportFileOrder->SetValue(0);
    editor_->SetLoading(false);
}

CPSU_CurveFitForm::~CPSU_CurveFitForm() = default;

void CPSU_CurveFitForm::Fill(const CurveFitRequest& request) {
    editor_->SetLoading(true);
    setWindowTitle(request.caption);
    GRD_Data->SetText(0, 0, request.numberHeading);
    GRD_Data->SetText(0, 1, request.xHeading);
    GRD_Data->SetText(0, 2, request.yHeading);
    editor_->SetGridLayout();  // room for the headings
    const int rows = std::min(request.points.RowCount() - 1, GRD_Data->Rows() - 1);
    for (int row = 1; row <= rows; ++row) {
        GRD_Data->SetText(row, 1, request.points.X[row]);
        GRD_Data->SetText(row, 2, request.points.Y[row]);
    }
    fileName_ = request.rawDataFile;
    CMB_SeparationType->SetListIndex(std::clamp(request.format.separator, 0, 2));
    CHK_IgnoreFirstLine->setChecked(request.format.skipFirstLine == 1);
    OPT_ImportFileOrder->Button(0)->setText(request.xFirstCaption);
    OPT_ImportFileOrder->Button(1)->setText(request.yFirstCaption);
    OPT_ImportFileOrder->Button(1)->setEnabled(request.enableYFirstOption);
    FRM_FileImport->setVisible(request.showImportFrame);
    // Without the caller's picture the polynomial is written out.
    if (!request.equation.isNull())
        IMG_Equation->setPixmap(request.equation);
    else
        IMG_Equation->setText(QStringLiteral("y = a + bx + cx<sup>2</sup> + dx<sup>3</sup> + ex<sup>4</sup>"));
    CMB_CurveOrder->SelectAndClick(std::clamp(request.order, 0, 4));
    LBL_Cancel->setText(QStringLiteral("0"));
    editor_->SetLoading(false);
}

RawDataFormat CPSU_CurveFitForm::Format() const {
    RawDataFormat format;
    format.columnOrder = OPT_ImportFileOrder->Value() == 0 ? 0 : 1;
    format.separator = std::max(0, CMB_SeparationType->ListIndex());
    format.skipFirstLine = CHK_IgnoreFirstLine->isChecked() ? 1 : 0;
    return format;
}

CurveFitResult CPSU_CurveFitForm::Result() const {
    CurveFitResult result;
    result.dialogResult = shell::GLOBAL.DialogResult;
    for (int k = 0; k < 5; ++k) result.constants[k] = TXT_Constants[k]->text();
    result.rawDataFile = fileName_;
    result.format = Format();
    return result;
}

fluids::XYDataGrid CPSU_CurveFitForm::GridPoints() const {
    fluids::XYDataGrid grid(GRD_Data->Rows());
    for (int row = 1; row < GRD_Data->Rows(); ++row) {
        grid.X[row] = GRD_Data->Text(row, 1);
        grid.Y[row] = GRD_Data->Text(row, 2);
    }
    return grid;
}

void CPSU_CurveFitForm::CMB_CurveOrder_Click() {
    const int k = CMB_CurveOrder->ListIndex();
    for (int j = 0; j < 5; ++j) {
        TXT_Constants[j]->clear();
        shell::SetLabelActive(LBL_Constants[j], j <= k);
        TXT_Constants[j]->setEnabled(j <= k);
    }
}

void CPSU_CurveFitForm::BTN_FitCurve_Click() {
    if (!editor_->CheckPoints()) return;  // no fit on a cell that holds no number
    {
        platform::BusyCursor busy;
        for (QLineEdit* box : TXT_Constants) box->clear();
        int m = shell::TextToInteger(CMB_CurveOrder->currentText());
        const int n = editor_->PointCount();
        if (n < 2) {
            platform::SetDefaultPointer();
            platform::Beep();
            Exclaim(QStringLiteral("At least two data points are required to perform a curve fit."));
            return;
        }
        if (m + 1 >= n) {
            m = n - 1;
            CMB_CurveOrder->SetListIndex(m);
        }
        std::vector<float> x(n), y(n);
        for (int i = 0; i < n; ++i) {
            x[i] = shell::TextToSingle(GRD_Data->Text(i + 1, 1));
            y[i] = shell::TextToSingle(GRD_Data->Text(i + 1, 2));
        }
        std::array<float, 5> c{};
        // A fit the points do not determine, or whose curve its kept constants cannot hold, is
        // refused with its reason; the boxes then stay empty. A fit shown at a lower degree than
        // the order says so once its constants are in their boxes.
        const fluids::CurveFitResult fit = fluids::PolynomialCurveFit(x, y, n, m, c, true, KeptFitConstant);
        if (!fit.ok) return;
        for (int k = 0; k <= m; ++k) TXT_Constants[k]->setText(FitConstantText(c[k]));
        if (!fit.message.isEmpty()) {
            platform::SetDefaultPointer();
            Exclaim(fit.message);
        }
    }
    if (CMB_CurveOrder->ListIndex() >= 1) GraphCurveFit();
    BTN_OK->setFocus(Qt::OtherFocusReason);
}

void CPSU_CurveFitForm::GraphCurveFit() {
    const QString yHeading = shell::ReplaceLineBreaksWithSpaces(GRD_Data->Text(0, 2));
    const QString xHeading = shell::ReplaceLineBreaksWithSpaces(GRD_Data->Text(0, 1));
    FluidGraphRequest graph;
    graph.caption = QStringLiteral("Graph of Curve Fit");
    graph.textLines = {QStringLiteral("Polynomial curve fit cross-plotted against raw data."),
                       yHeading + QStringLiteral(" vs. ") + xHeading,
                       yHeading + QStringLiteral(" = a + bx + cx^2 + dx^3 + ex^4"),
                       QStringLiteral("a: ") + TXT_Constants[0]->text(),
                       QStringLiteral("b: ") + TXT_Constants[1]->text(),
                       QStringLiteral("c: ") + TXT_Constants[2]->text(),
                       QStringLiteral("d: ") + TXT_Constants[3]->text(),
                       QStringLiteral("e: ") + TXT_Constants[4]->text()};
    graph.xAxisTitle = xHeading;
    graph.yAxisTitle = yHeading;
    const float largestX = editor_->GetLargestX();
    graph.xRange = std::pair<double, double>(0.0, largestX);
    const int n = editor_->PointCount();
    for (int i = 1; i <= n; ++i)
        graph.points << QPointF(shell::TextToSingle(GRD_Data->Text(i, 1)), shell::TextToSingle(GRD_Data->Text(i, 2)));
    // The curve the fluid will use: the constants read back from their boxes' text.
    std::array<float, 5> kept{};
    for (int k = 0; k < 5; ++k) kept[k] = shell::TextToSingle(TXT_Constants[k]->text());
    for (int s = 0; s <= kCurveSegments; ++s) {
        const float t = largestX * static_cast<float>(s) / kCurveSegments;
        graph.curve << QPointF(t, fluids::EvaluatePropertyCurve(fluids::kPolynomialFit, t, kept, QString()));
    }
    platform::SetDefaultPointer();
    ShowFluidGraph(graph, this);
}

void CPSU_CurveFitForm::BTN_ImportFile_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Import File");
    request.filter = platform::QtFilterFromPipeFilter(
        QStringLiteral("All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv"));
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    editor_->ClearGridData();
    const RawDataFormat format = Format();
    fluids::XYDataGrid points;
    int status = -1;
    fluids::ImportDataFile(answer.path, format.columnOrder, format.separator, format.skipFirstLine, status, points);
    if (status != 0) platform::Beep();  // with the reader's message
    // The file's numbers ("." decimals) become the text a person of this locale would type.
    FileCellsToLocaleText(points);
    for (int row = 1; row < GRD_Data->Rows() && row < points.RowCount(); ++row) {
        GRD_Data->SetText(row, 1, points.X[row]);
        GRD_Data->SetText(row, 2, points.Y[row]);
    }
    // Points of a file read only in part count as typed: OK offers to save them.
    fileName_ = status == 0 ? answer.path : QString();
}

bool CPSU_CurveFitForm::SaveRawDataFile() {
    if (!editor_->CheckPoints()) return true;  // the dialog stays open on the cell to mend
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Raw Data As");
    request.filter = platform::QtFilterFromPipeFilter(QStringLiteral("Text (*.txt)|*.txt|Data (*.dat)|*.dat"));
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return true;
    QString failure;
    {
        platform::BusyCursor busy;
        failure = compressible::SaveRawDataFile(answer.path, GridPoints(), Format());
    }
    if (!failure.isEmpty()) {
        // The file was not written: the dialog stays open with the points, so nothing is lost.
        platform::Beep();
        Exclaim(QStringLiteral("The raw data could not be saved to ") + answer.path + QStringLiteral(":\r\n\r\n      ") +
                failure);
        return true;
    }
    fileName_ = answer.path;
    return false;
}

bool CPSU_CurveFitForm::PromptSaveRawData() {
    const int answer = platform::ShowMessage(
        QStringLiteral("Curve fit constants will be saved but raw table data entered by hand will be lost unless "
                       "saved to file. Do you want to save the raw data?"),
        shell::GLOBAL.MessageTitle, platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (answer == platform::AnswerCancel) return true;
    if (answer == platform::AnswerYes) return SaveRawDataFile();
    return false;
}

void CPSU_CurveFitForm::BTN_OK_Click() {
    if (!FRM_FileImport->isHidden() && fileName_.isEmpty() && !GRD_Data->Text(1, 1).isEmpty()) {
        if (PromptSaveRawData()) return;
    }
    LBL_Cancel->setText(QStringLiteral("0"));
    shell::GLOBAL.DialogResult = 0;
    accept();
}

void CPSU_CurveFitForm::BTN_Cancel_Click() { reject(); }

void CPSU_CurveFitForm::reject() {
    LBL_Cancel->setText(QStringLiteral("-1"));
    shell::GLOBAL.DialogResult = -1;
    QDialog::reject();
}

void CPSU_CurveFitForm::BTN_Help_Click() { shell::ShowHelpTopic(kHelpContext); }

int RunCurveFitDialog(const CurveFitRequest& request, CurveFitResult& result, QWidget* parent) {
    CPSU_CurveFitForm form(parent);
    form.Fill(request);
    shell::GLOBAL.DialogResult = -1;
    form.exec();
    result = form.Result();
    return result.dialogResult;
}

}  // namespace kaw::compressible
