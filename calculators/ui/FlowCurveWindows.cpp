#include "calculators/ui/FlowCurveWindows.h"

#include "calculators/ui/SizerPrinting.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/Graph.h"
#include "platform/Grid.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/Global.h"

#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kaw::calculators {

namespace {

using shell::GLOBAL;

QPointer<ZID_FlowGridForm>& GridWindow() {
    static QPointer<ZID_FlowGridForm> window;
    return window;
}

QPointer<ZID_FlowCurveForm>& GraphWindow() {
    static QPointer<ZID_FlowCurveForm> window;
    return window;
}

// Left and top at (screen - window) / divisor, as each window places itself.
void PlaceOnScreen(QWidget* window, double divisor) {
    if (!window->screen()) return;
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(static_cast<int>((screen.width() - size.width()) / divisor),
                 static_cast<int>((screen.height() - size.height()) / divisor));
}

// A row of centred push buttons under a window's frame.
QList<QPushButton*> AddButtonRow(QWidget* window, QBoxLayout* layout, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    auto* row = new QHBoxLayout;
    QList<QPushButton*> made;
    row->addStretch();
    for (const auto& [name, caption] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), window);
        button->setObjectName(QString::fromLatin1(name));
        row->addWidget(button);
        made << button;
    }
    row->addStretch();
    layout->addLayout(row);
    return made;
}

// Column widths of the table in twips; a column is widened where its texts need more.
constexpr int kColumnTwips[] = {500, 900, 1000, 1000, 1000, 900, 900, 900, 500};
constexpr int kHeaderTwips = 600;

}  // namespace

// --- Table --------------------------------------------------------------------------------------

ZID_FlowGridForm::ZID_FlowGridForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZID_FlowGridForm"));
    setWindowTitle(QStringLiteral("ZID - Output Grid"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("TXT_Title"));
    title_->setAlignment(Qt::AlignCenter);
    layout->addWidget(title_);
    auto* frame = new QGroupBox(QStringLiteral("Flow Curve Output Table"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    grid_ = new platform::Grid(frame);
    grid_->setObjectName(QStringLiteral("FlowCurveGrid"));
    grid_->setMinimumHeight(420);
    frameLayout->addWidget(grid_);
    layout->addWidget(frame, 1);
    const QList<QPushButton*> buttons =
        AddButtonRow(this, layout, {{"CopyToClipboard", "&Copy to Clipboard"}, {"PrintGridButton", "&Print"}});
    connect(buttons[0], &QPushButton::clicked, this, [this] { CopyToClipboard_Click(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { PrintGridButton_Click(); });
}

void ZID_FlowGridForm::Form_Load() {
    show();
    PlaceOnScreen(this, 1.2);
}

void ZID_FlowGridForm::Fill(const FlowCurveDisplay& display) {
    display_ = display;
    const FlowCurveTable& t = display.table;
    title_->setText(display.elementText + QStringLiteral("   ") + display.configurationText);
    grid_->SetCols(9);
    grid_->SetRows(static_cast<int>(t.rows.size()) + 1);
    const QFontMetrics metrics(grid_->font());
    int total = 0;
    for (int c = 0; c < 9; ++c) {
        int pixels = 0;
        for (const QString& line : t.headers[c].split(QStringLiteral("\r\n")))
            pixels = std::max(pixels, metrics.horizontalAdvance(line));
        for (const QStringList& row : t.rows) pixels = std::max(pixels, metrics.horizontalAdvance(row[c]));
        const int twips = std::max(kColumnTwips[c], platform::PixelsToTwips(pixels + 12));
        grid_->SetColumnWidth(c, twips);
        grid_->SetColumnAlignment(c, Qt::AlignCenter);
        grid_->SetFixedAlignment(c, Qt::AlignCenter);
        total += twips;
    }
    grid_->SetRowHeight(0, std::max(kHeaderTwips, platform::PixelsToTwips(2 * metrics.lineSpacing() + 8)));
    for (int c = 0; c < 9; ++c) {
        grid_->SetRow(0);
        grid_->SetCol(c);
        grid_->SetCellText(t.headers[c]);
    }
    for (int k = 0; k < t.rows.size(); ++k)
        for (int c = 0; c < 9; ++c) grid_->SetText(k + 1, c, t.rows[k][c]);
    grid_->SetRow(std::min(1, grid_->Rows() - 1));
    grid_->SetCol(1);
    grid_->setMinimumWidth(platform::TwipsToPixels(total) + 40);
    if (!isVisible()) Form_Load();
}

void ZID_FlowGridForm::CopyToClipboard_Click() {
    try {
        grid_->Select(1, 1, grid_->Rows() - 1, grid_->Cols() - 1);
        platform::SetClipboardText(grid_->SelectedText());
    } catch (const std::exception& e) {
        platform::ShowMessage(QString::fromStdString(e.what()), GLOBAL.ProgramTitle, platform::Buttons::Ok,
                              platform::Icon::Exclamation);
    }
}

void ZID_FlowGridForm::PrintGridButton_Click() {
    PrintSizerPages(this, 10, [this](platform::LinePrinter& printer) {
        const FlowCurveTable& t = display_.table;
        for (const QString& line : display_.printedInputs) printer.PrintLine(line);
        printer.PrintLine(t.unitsLine);
        printer.PrintLine();
        auto zones = [&printer](const QStringList& items) {
            for (int i = 0; i < items.size(); ++i) {
                if (i > 0) printer.NextZone();
                printer.Print(items[i]);
            }
            printer.EndLine();
        };
        zones(t.printedHeads);
        printer.PrintLine();
        for (const QStringList& row : t.printedRows) zones(row);
        printer.EndDoc();
    });
}

// --- Graph --------------------------------------------------------------------------------------

ZID_FlowCurveForm::ZID_FlowCurveForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZID_FlowCurveForm"));
    setWindowTitle(QStringLiteral("ZID - Flow Curve"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Flow Curve Output Chart"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setVisible(false);
    auto* frameLayout = new QVBoxLayout(frame);
    graph_ = new platform::Graph(frame);
    graph_->setObjectName(QStringLiteral("FlowCurveGraph"));
    graph_->setMinimumSize(560, 380);
    frameLayout->addWidget(graph_);
    layout->addWidget(frame, 1);
    const QList<QPushButton*> buttons =
        AddButtonRow(this, layout, {{"SaveCurveButton", "&Save Graph..."}, {"PrintGraphButton", "&Print"}});
    connect(buttons[0], &QPushButton::clicked, this, [this] { SaveCurveButton_Click(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { PrintGraphButton_Click(); });
}

void ZID_FlowCurveForm::Form_Load() {
    findChild<QGroupBox*>(QStringLiteral("Frame2"))->setVisible(true);
    show();
    PlaceOnScreen(this, 1.05);
}

void ZID_FlowCurveForm::Plot(const FlowCurveDisplay& display) {
    const FlowCurveTable& t = display.table;
    graph_->SetTitle(display.elementText + QStringLiteral("  ") + display.configurationText);
    graph_->SetYAxisTitle(t.yAxisTitle);
    graph_->SetXAxisTitle(t.xAxisTitle);
    graph_->ClearSeries();
    graph_->SetSeries(0, t.graphPoints, platform::Graph::SeriesStyle::Line);
}

void ZID_FlowCurveForm::SaveCurveButton_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Graph As");
    request.directory = QDir::currentPath();
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kSaveFilter));
    request.filterIndex = 2;  // JPEG
    request.defaultSuffix = QStringLiteral("jpg");
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;  // cancelled: nothing written, nothing shown

    QString cause;
    {
        platform::BusyCursor busy;
        const std::optional<platform::Graph::ImageFormat> format = platform::Graph::FormatFromFileName(answer.path);
        cause = format ? graph_->SaveImage(answer.path, *format)
                       : QStringLiteral("The file name must end in .svg, .bmp, .jpg or .gif.");
    }
    if (cause.isEmpty()) return;
    platform::Beep();
    platform::ShowMessage(QStringLiteral("The following error occurred while saving to file:\r\n\r\n      ") + cause,
                          GLOBAL.ProgramTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

void ZID_FlowCurveForm::PrintGraphButton_Click() {
    PrintSizerPages(this, 8.25, [this](platform::LinePrinter& printer) {
        printer.PrintWindowImage(*this);
        printer.EndDoc();
    });
}

// --- The pair -----------------------------------------------------------------------------------

ZID_FlowGridForm* FlowGridForm() { return GridWindow().data(); }
ZID_FlowCurveForm* FlowCurveForm() { return GraphWindow().data(); }

void FillFlowCurveTable(const FlowCurveDisplay& display) {
    if (!GridWindow()) GridWindow() = new ZID_FlowGridForm;
    GridWindow()->Fill(display);
    PlotFlowCurve(display);
}

void PlotFlowCurve(const FlowCurveDisplay& display) {
    if (!GraphWindow()) GraphWindow() = new ZID_FlowCurveForm;
    GraphWindow()->Plot(display);
    GridWindow()->show();
    GraphWindow()->Form_Load();
    GraphWindow()->raise();
}

void UnloadFlowCurveWindows() {
    for (QWidget* w : {static_cast<QWidget*>(GraphWindow().data()), static_cast<QWidget*>(GridWindow().data())}) {
        if (!w) continue;
        w->close();  // deletes itself
    }
    GraphWindow() = nullptr;
    GridWindow() = nullptr;
}

}  // namespace kaw::calculators
