#include "compressible/ui/CPSU_PipeResultsForm.h"

#include "compressible/print/InternalResultsPrint.h"
#include "core/RunTimeError.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"
#include "units/UnitFamily.h"
#include "units/ui/UnitListFill.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMargins>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kaw::compressible {

using shell::GLOBAL;

namespace {

constexpr const char* kHeaderNames[4][2] = {{"LBL_PipeDiameterHeader", "LBL_PipeDiameter"},
                                            {"LBL_PipeLengthHeader", "LBL_PipeLength"},
                                            {"LBL_PipeFlowrateHeader", "LBL_PipeFlowrate"},
                                            {"LBL_PipeHeatTransferHeader", "LBL_PipeHeatTransfer"}};
constexpr const char* kHeaderCaptions[4] = {"Diameter:", "Length:", "Flow Rate:", "Heat Transfer Model:"};

// The unit family of a column (-1: no unit).
int ColumnFamily(int column) {
    switch (column) {
    case 1: return units::ufLength;
    case 2:
    case 3: return units::ufTemperature;
    case 4:
    case 5: return units::ufPressure;
    case 6: return units::ufDensity;
    case 8: return units::ufVelocity;
    case 9:
    case 10: return units::ufEnthalpy;
    case 12: return units::ufVolumetricFlowRate;
    default: return -1;
    }
}

float ToBaseFactor(int family, const QString& unit) {
    switch (family) {
    case units::ufLength: return units::GetLengthToBaseFactor(unit);
    case units::ufDensity: return units::GetDensityToBaseFactor(unit);
    case units::ufVelocity: return units::GetVelocityToBaseFactor(unit);
    case units::ufEnthalpy: return units::GetEnthalpyToBaseFactor(unit);
    case units::ufVolumetricFlowRate: return units::GetVolumetricFlowRateToBaseFactor(unit);
    default: return 1;
    }
}

QString Blanked(QString text, bool comma) {
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    if (comma) text.replace(u',', u' ');
    return text;
}

// The height of a point's row, in twips.
constexpr int kPointRowTwips = 225;

QPrinter& ResultsPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace

CPSU_PipeResultsForm::CPSU_PipeResultsForm(const InternalResultsTable& table, QWidget* parent)
    : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_PipeResultsForm"));
    setWindowTitle(QStringLiteral("Internal Pipe Results"));
    setModal(true);
    const QString texts[4] = {table.pipeDiameter, table.pipeLength, table.pipeFlowrate, table.pipeHeatTransfer};
    auto* heading = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        headers[i] = new QLabel(QString::fromLatin1(kHeaderCaptions[i]), this);
        headers[i]->setObjectName(QString::fromLatin1(kHeaderNames[i][0]));
        values[i] = new QLabel(texts[i], this);
        values[i]->setObjectName(QString::fromLatin1(kHeaderNames[i][1]));
        heading->addWidget(headers[i], i, 0);
        heading->addWidget(values[i], i, 1);
    }
    heading->setColumnStretch(1, 1);

    GRD_PipeResults = new platform::Grid(this);
    GRD_PipeResults->setObjectName(QStringLiteral("GRD_PipeResults"));
    GRD_PipeResults->SetCols(kInternalResultsColumns);
    GRD_PipeResults->SetRows(std::max<int>(1, int(table.cells.size())));
    GRD_PipeResults->SetFixedRows(1);
    GRD_PipeResults->SetFixedCols(0);
    for (int r = 0; r < int(table.cells.size()); ++r)
        for (int c = 0; c < kInternalResultsColumns && c < table.cells[r].size(); ++c)
            GRD_PipeResults->SetText(r, c, table.cells[r][c]);
    LST_Units = new QListWidget(this);
    LST_Units->setObjectName(QStringLiteral("LST_Units"));
    LST_Units->addItems(table.units);
    LST_Units->hide();

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    BTN_Export = button("BTN_Export", "&Export To File...");
    BTN_Copy = button("BTN_Copy", "Copy &All");
    BTN_Print = button("BTN_Print", "&Print...");
    BTN_Close = button("BTN_Close", "&Close");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BTN_Export, BTN_Copy, BTN_Print}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(BTN_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(GRD_PipeResults, 1);
    layout->addLayout(buttons);

    connect(BTN_Export, &QPushButton::clicked, this, [this] { BTN_Export_Click(); });
    connect(BTN_Copy, &QPushButton::clicked, this, [this] { BTN_Copy_Click(); });
    connect(BTN_Print, &QPushButton::clicked, this, [this] { BTN_Print_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] { BTN_Close_Click(); });
    connect(GRD_PipeResults, &platform::Grid::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) { lastMouseUpY_ = p.y() * 15; });
    connect(GRD_PipeResults, &platform::Grid::DblClick, this, [this] { GRD_PipeResults_DblClick(); });
    SizeResultsGrid();
    shell::CenterForm(this);
}

std::vector<QStringList> CPSU_PipeResultsForm::Cells() const {
    std::vector<QStringList> cells;
    for (int r = 0; r < GRD_PipeResults->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < GRD_PipeResults->Cols(); ++c) row << GRD_PipeResults->Text(r, c);
        cells.push_back(row);
    }
    return cells;
}

void CPSU_PipeResultsForm::SizeResultsGrid() {
    GRD_PipeResults->SetRowHeight(0, 425);
    for (int r = 1; r < GRD_PipeResults->Rows(); ++r) GRD_PipeResults->SetRowHeight(r, kPointRowTwips);
    GRD_PipeResults->SetFixedAlignment(0, Qt::AlignCenter);
    for (int c = 1; c < kInternalResultsColumns; ++c) {
        GRD_PipeResults->SetFixedAlignment(c, Qt::AlignCenter);
        GRD_PipeResults->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    std::vector<QStringList> cells = Cells();
    const QFontMetrics metrics(font());
    const int margin = 2 * metrics.horizontalAdvance(u'A') * 15;
    for (int c = 0; c < kInternalResultsColumns; ++c) {
        const double width = MeasureColumnWidth(cells, c, [&](const QString& t) { return metrics.horizontalAdvance(t) * 15.0; });
        GRD_PipeResults->SetColumnWidth(c, int(width) + margin);
    }
    // The grid shows every column and every row of a short table. A long one keeps the design
    // height, that of the default run's table (20 length segments, 21 points), and scrolls, so
    // that the window is as tall for 1600 segments as for 20; nor does any table take the grid
    // past what the largest window leaves it beside the header lines and the buttons.
    int widthTwips = 0;
    for (int c = 0; c < kInternalResultsColumns; ++c) widthTwips += GRD_PipeResults->ColumnWidth(c);
    int heightTwips = GRD_PipeResults->RowHeight(0) + 60;
    for (int r = 1; r < GRD_PipeResults->Rows(); ++r) heightTwips += GRD_PipeResults->RowHeight(r) + 15;
    constexpr int kDesignPoints = 21;
    const int designTwips = GRD_PipeResults->RowHeight(0) + 60 + kDesignPoints * (kPointRowTwips + 15);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    GRD_PipeResults->setMinimumSize(0, 0);
    layout()->invalidate();
    const QLayoutItem* gridItem = layout()->itemAt(layout()->indexOf(GRD_PipeResults));
    const QMargins margins = layout()->contentsMargins();
    const QSize room(shell::kLargestClientArea.width() - margins.left() - margins.right(),
                     shell::kLargestClientArea.height() - (layout()->sizeHint().height() - gridItem->sizeHint().height()));
    GRD_PipeResults->setMinimumSize(std::min(room.width(), widthTwips / 15 + scrollBar),
                                    std::min({room.height(), heightTwips / 15 + scrollBar, designTwips / 15 + scrollBar}));
    adjustSize();
}

QString CPSU_PipeResultsForm::CopyAllText() const {
    QString text;
    for (int i = 0; i < 4; ++i) text += headers[i]->text() + u'\t' + values[i]->text() + u'\r';
    for (int r = 0; r < GRD_PipeResults->Rows(); ++r) {
        for (int c = 0; c < kInternalResultsColumns; ++c) {
            const QString cell = GRD_PipeResults->Text(r, c);
            text += (r == 0 ? Blanked(cell, false) : cell) + (c < kInternalResultsColumns - 1 ? u'\t' : u'\r');
        }
    }
    return text;
}

void CPSU_PipeResultsForm::BTN_Copy_Click() { platform::SetClipboardText(CopyAllText()); }

QByteArray CPSU_PipeResultsForm::ExportBytes() const {
    QString text;
    for (int i = 0; i < 4; ++i) text += headers[i]->text() + u',' + values[i]->text() + QStringLiteral("\r\n");
    for (int r = 0; r < GRD_PipeResults->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < kInternalResultsColumns; ++c) row << Blanked(GRD_PipeResults->Text(r, c), true);
        text += row.join(u',') + QStringLiteral("\r\n");
    }
    return text.toLatin1();
}

void CPSU_PipeResultsForm::BTN_Export_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Export Pipe Results");
    request.filter = platform::QtFilterFromPipeFilter(QStringLiteral("Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv"));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
    QString error;
    {
        platform::BusyCursor busy;
        error = platform::SaveTextFileAtomically(path, ExportBytes());
    }
    if (!error.isEmpty()) {
        platform::SetDefaultPointer();
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occurred while saving to file:\r\n\r\n      ") + error,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

void CPSU_PipeResultsForm::BTN_Print_Click() {
    QPrinter& printer = ResultsPrinter();
    printer.setDocName(QStringLiteral("Print Internal Pipe Results"));
    if (!platform::ShowPrintDialog(printer, this, QStringLiteral("Print Internal Pipe Results"))) return;
    std::vector<QStringList> cells = Cells();
    PrintInternalResults(printer, cells);
    platform::SetDefaultPointer();
}

void CPSU_PipeResultsForm::BTN_Close_Click() { accept(); }

void CPSU_PipeResultsForm::GRD_PipeResults_DblClick() {
    const int column = GRD_PipeResults->Col();
    if (lastMouseUpY_ >= GRD_PipeResults->RowHeight(0) || ColumnFamily(column) < 0) return;
    GRD_PipeResults->SetRow(0);
    CPSU_UnitChangeDetailedResultsForm dialog(*this);
    dialog.exec();
}

void CPSU_PipeResultsForm::ConvertResultsColumn(const QString& newUnit) {
    const int c = GRD_PipeResults->Col();
    const int family = ColumnFamily(c);
    if (family < 0 || c >= LST_Units->count()) return;
    const QString w = newUnit.trimmed();
    const QString u = LST_Units->item(c)->text().trimmed();
    const QString heading = ResultsColumnHeader(c, w);
    const float k = ToBaseFactor(family, u) / ToBaseFactor(family, w);
    std::vector<float> converted;
    for (int r = 1; r < GRD_PipeResults->Rows(); ++r) {
        const float shown = shell::TextToSingle(BlankThousandsSeparators(GRD_PipeResults->Text(r, c)));
        float v = 0;
        if (family == units::ufTemperature)
            v = units::ConvertTemperature(shown, u, w);
        else if (family == units::ufPressure)
            v = units::ConvertPressure(shown, u, w);
        else
            v = shown * k;
        if (!std::isfinite(v)) throw RunTimeError(RunTimeError::kOverflow, "Overflow");
        converted.push_back(v);
    }
    LST_Units->item(c)->setText(w);
    GRD_PipeResults->SetText(0, c, heading);
    float largest = 0, smallest = 0;
    AbsValueRange(converted, largest, smallest);
    for (int r = 1; r < GRD_PipeResults->Rows(); ++r)
        GRD_PipeResults->SetText(r, c, shell::FormatNumberForRange(converted[r - 1], largest, smallest));
    std::vector<QStringList> cells = Cells();
    const QFontMetrics metrics(font());
    const double width = MeasureColumnWidth(cells, c, [&](const QString& t) { return metrics.horizontalAdvance(t) * 15.0; });
    GRD_PipeResults->SetColumnWidth(c, int(width) + 2 * metrics.horizontalAdvance(u'A') * 15);
}

// ---------------------------------------------------------------------------------------------
// Change Units

CPSU_UnitChangeDetailedResultsForm::CPSU_UnitChangeDetailedResultsForm(CPSU_PipeResultsForm& results)
    : platform::Dialog(&results), results_(results) {
    setObjectName(QStringLiteral("CPSU_UnitChangeDetailedResultsForm"));
    setWindowTitle(QStringLiteral("Change Units"));
    setModal(true);
    LBL_Grid = new QLabel(this);
    LBL_Grid->setObjectName(QStringLiteral("LBL_Grid"));
    LST_Units = new QListWidget(this);
    LST_Units->setObjectName(QStringLiteral("LST_Units"));
    BTN_OK = new QPushButton(QStringLiteral("&OK"), this);
    BTN_OK->setObjectName(QStringLiteral("BTN_OK"));
    BTN_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BTN_Cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBL_Grid);
    layout->addWidget(LST_Units);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    layout->addLayout(buttons);
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(LST_Units, &QListWidget::itemDoubleClicked, this, [this] { BTN_OK_Click(); });
    FillColumnUnitList();
    shell::CenterForm(this);
}

void CPSU_UnitChangeDetailedResultsForm::FillColumnUnitList() {
    const int c = results_.GRD_PipeResults->Col();
    LBL_Grid->setText(results_.GRD_PipeResults->Text(0, c));
    const int family = ColumnFamily(c);
    if (family >= 0) units::FillUnitList(LST_Units, family);
    LST_Units->setCurrentRow(-1);
    if (c < results_.LST_Units->count()) {
        const int i = shell::FindListItem(LST_Units, results_.LST_Units->item(c)->text());
        if (i >= 0) LST_Units->setCurrentRow(i);
    }
}

void CPSU_UnitChangeDetailedResultsForm::BTN_OK_Click() {
    const QString unit = LST_Units->currentItem() ? LST_Units->currentItem()->text() : QString();
    try {
        results_.ConvertResultsColumn(unit);
    } catch (const std::exception&) {
        platform::ShowMessage(QStringLiteral("An error occurred changing units. Values shown in window may be in error. "
                                             "Rerun model to insure correct values."),
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    accept();
}

void CPSU_UnitChangeDetailedResultsForm::BTN_Cancel_Click() { reject(); }

}  // namespace kaw::compressible
