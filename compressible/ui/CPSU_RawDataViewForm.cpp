#include "compressible/ui/CPSU_RawDataViewForm.h"

#include "compressible/RawDataFile.h"
#include "compressible/ui/DataGridEditor.h"
#include "compressible/ui/FluidEditControls.h"
#include "fluids/XYImport.h"
#include "platform/BusyCursor.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>

namespace kaw::compressible {

namespace {
constexpr int kViewerColumns = 10;
const QString kLineBreak = QStringLiteral("\r\n");
}  // namespace

CPSU_RawDataViewForm::CPSU_RawDataViewForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_RawDataViewForm"));
    setWindowTitle(QStringLiteral("View Raw Data"));
    SetClientTwips(this, 5115, 3630);
    LBL_FileHeader = MakeLabel(this, "LBL_FileHeader", QStringLiteral("Raw Data Filename:"));
    PlaceTwips(LBL_FileHeader, 210, 180, 4905, 255);
    LBL_FileName = MakeLabel(this, "LBL_FileName", QString());
    PlaceTwips(LBL_FileName, 210, 420, 4905, 255);
    GRD_Data = new platform::Grid(this);
    GRD_Data->setObjectName(QStringLiteral("GRD_Data"));
    GRD_Data->SetRows(fluids::XYDataGrid::kDataRows + 1);
    GRD_Data->SetCols(kViewerColumns);
    GRD_Data->move(platform::TwipsToPixels(210), platform::TwipsToPixels(780));
    BTN_Close = MakeButton(this, "BTN_Close", QStringLiteral("Close"));
    PlaceTwips(BTN_Close, 3480, 3090, 1455, 345);
    connect(BTN_Close, &QPushButton::clicked, this, &QDialog::accept);
    shell::TrimSystemMenu(this);
    shell::CenterFormUpperThird(this);
    for (int row = 1; row < GRD_Data->Rows(); ++row) GRD_Data->SetText(row, 0, QString::number(row));
    editor_ = new DataGridEditor(GRD_Data, DataGridLayout{}, DataGridEditor::Mode::ReadOnly);
}

void CPSU_RawDataViewForm::Fill(const RawDataViewRequest& request) {
    platform::BusyCursor busy;
    const std::optional<RawDataReference> reference = ParseRawDataReference(request.reference);
    if (reference) {
        fluids::XYDataGrid points;
        int status = 0;  // a missing or unreadable file shows the rows read, without a message
        fluids::LoadRawDataIntoGrid(reference->path, points, reference->format.separator,
                                    reference->format.skipFirstLine, status);
        for (int row = 1; row < GRD_Data->Rows() && row < points.RowCount(); ++row) {
            GRD_Data->SetText(row, 1, points.X[row].trimmed());
            GRD_Data->SetText(row, 2, points.Y[row].trimmed());
        }
    }
    GRD_Data->SetText(0, 0, QStringLiteral("Data") + kLineBreak + QStringLiteral("Point"));
    GRD_Data->SetText(0, 1, QStringLiteral("T") + kLineBreak + u'(' + request.temperatureUnit + u')');
    GRD_Data->SetText(0, 2, request.symbol + kLineBreak + u'(' + request.propertyUnit + u')');
    editor_->SetGridLayout();  // room for the headings
    LBL_FileHeader->setText(request.fileHeader);
    LBL_FileName->setText(request.reference.mid(3));
}

void ShowRawDataViewer(const RawDataViewRequest& request, QWidget* parent) {
    if (request.reference.isEmpty()) {
        platform::ShowMessage(QStringLiteral("No raw data was found."), shell::GLOBAL.MessageTitle,
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    CPSU_RawDataViewForm viewer(parent);
    viewer.Fill(request);
    viewer.exec();
}

}  // namespace kaw::compressible
