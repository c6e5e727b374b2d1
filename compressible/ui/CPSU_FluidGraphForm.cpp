#include "compressible/ui/CPSU_FluidGraphForm.h"

#include "compressible/ui/FluidEditControls.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/Graph.h"
#include "platform/LinePrinter.h"
#include "platform/Printing.h"
#include "shell/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kaw::compressible {

namespace {
constexpr double kTextMarginTwips = 720;  // half an inch from the top and the left of the page
}

CPSU_FluidGraphForm::CPSU_FluidGraphForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("CPSU_FluidGraphForm"));
    setWindowTitle(QStringLiteral("Graph Parameter"));
    SetClientTwips(this, 8115, 6030);
    CHK_YAxisStyle = new QCheckBox(QStringLiteral("&Show Origin"), this);
    CHK_YAxisStyle->setObjectName(QStringLiteral("CHK_YAxisStyle"));
    CHK_YAxisStyle->setChecked(true);
    PlaceTwips(CHK_YAxisStyle, 120, 150, 3585, 285);
    BTN_Print = MakeButton(this, "BTN_Print", QStringLiteral("&Print Graph"));
    PlaceTwips(BTN_Print, 4680, 90, 1575, 345);
    BTN_Close = MakeButton(this, "BTN_Close", QStringLiteral("&Close"));
    PlaceTwips(BTN_Close, 6375, 90, 1575, 345);
    SetDefaultButton(BTN_Close);  // Escape answers no button
    GRA_Curve = new platform::Graph(this);
    GRA_Curve->setObjectName(QStringLiteral("GRA_Curve"));
    PlaceTwips(GRA_Curve, 120, 600, 7665, 5145);
    for (int i = 0; i < 8; ++i) {
        LBL_Text[i] = MakeLabel(this, "", QString());
        LBL_Text[i]->setObjectName(QStringLiteral("LBL_Text_%1").arg(i));
        PlaceTwips(LBL_Text[i], 0, 0, 2115, 255);
        LBL_Text[i]->hide();
    }
    connect(CHK_YAxisStyle, &QCheckBox::clicked, this, [this] { CHK_YAxisStyle_Click(); });
    connect(BTN_Print, &QPushButton::clicked, this, [this] { BTN_Print_Click(); });
    connect(BTN_Close, &QPushButton::clicked, this, &QDialog::accept);
    shell::CenterForm(this);
    shell::TrimSystemMenu(this);
}

void CPSU_FluidGraphForm::Fill(const FluidGraphRequest& request) {
    setWindowTitle(request.caption);
    for (int i = 0; i < 8; ++i) LBL_Text[i]->setText(request.textLines[i]);
    GRA_Curve->SetTitle(request.title);
    GRA_Curve->SetXAxisTitle(request.xAxisTitle);
    GRA_Curve->SetYAxisTitle(request.yAxisTitle);
    GRA_Curve->SetSeries(0, request.points, platform::Graph::SeriesStyle::Points);
    if (!request.curve.isEmpty()) GRA_Curve->SetSeries(1, request.curve, platform::Graph::SeriesStyle::Line);
    if (request.xRange)
        GRA_Curve->SetXRange(request.xRange->first, request.xRange->second);
    else
        GRA_Curve->SetAutoXRange();
}

void CPSU_FluidGraphForm::CHK_YAxisStyle_Click() {
    GRA_Curve->SetYAxisStyle(CHK_YAxisStyle->isChecked() ? platform::Graph::YAxisStyle::IncludeOrigin
                                                         : platform::Graph::YAxisStyle::FitData);
    GRA_Curve->update();
}

void CPSU_FluidGraphForm::BTN_Print_Click() {
    const platform::DirectPrintJob job(platform::CurrentPrinter(), this);
    if (!job.ready()) return;
    QString failure;
    {
        platform::BusyCursor busy;
        try {
            platform::LinePrinter out(job.printer());
            PrintGraph(out);
        } catch (const RunTimeError& e) {
            failure = QString::fromStdString(e.what());
        }
    }
    // A print that did not come out is said so, rather than passing for printed.
    if (!failure.isEmpty()) shell::ShowMessage(QStringLiteral("The graph could not be printed: ") + failure, 48);
}

void CPSU_FluidGraphForm::PrintGraph(platform::LinePrinter& out) {
    out.SetFontSize(8.25);
    out.PrintWindowImage(*this);
    out.SetFontSize(10);
    out.SetCurrentY(kTextMarginTwips);
    for (const QLabel* line : LBL_Text) {
        out.SetCurrentX(kTextMarginTwips);
        if (!line->text().isEmpty()) out.PrintLine(line->text());
    }
    out.EndDoc();
}

void ShowFluidGraph(const FluidGraphRequest& request, QWidget* parent) {
    CPSU_FluidGraphForm form(parent);
    form.Fill(request);
    form.exec();
}

}  // namespace kaw::compressible
