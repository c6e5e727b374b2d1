#include "calculators/ui/Friction_ChartForm.h"

#include "calculators/ui/FrictionForm.h"
#include "calculators/ui/MoodyChartDrawing.h"
#include "core/RunTimeError.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/Printing.h"
#include "platform/Twips.h"
#include "shell/FixedTexts.h"
#include "shell/Global.h"
#include "shell/ui/MenuItems.h"
#include "shell/ui/WindowHelpers.h"

#include <QMenuBar>
#include <QPrinter>

namespace kaw::calculators {
namespace {

QPointer<Friction_ChartForm>& ChartWindow() {
    static QPointer<Friction_ChartForm> window;
    return window;
}

// The printer of the chart is the program's printer: Print Setup's choice stays for every later
// print of the program.
QPrinter& ChartPrinter() { return platform::CurrentPrinter(); }

}  // namespace

QString CMDialogErrorCheck(int number) { return shell::CommonDialogErrorText(number); }

Friction_ChartForm::Friction_ChartForm(FrictionForm* calculator) : calculator_(calculator) {
    setObjectName(QStringLiteral("Friction_ChartForm"));
    setWindowTitle(QStringLiteral("Moody Chart"));
    setAttribute(Qt::WA_DeleteOnClose, true);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MNU_File"));
    QAction* refresh = shell::AddMenuItem(file, "Re&fresh", "MNU_PrintRefresh");
    refresh->setVisible(false);
    QAction* print = shell::AddMenuItem(file, "&Print", "MNU_FilePrint");
    QAction* setup = shell::AddMenuItem(file, "P&rint Setup...", "MNU_FileManager");
    shell::AddMenuSeparator(file, "sep1");
    QAction* exit = shell::AddMenuItem(file, "&Close", "MNU_FileExit");
    connect(refresh, &QAction::triggered, this, &Friction_ChartForm::MNU_PrintRefresh_Click);
    connect(print, &QAction::triggered, this, &Friction_ChartForm::MNU_FilePrint_Click);
    connect(setup, &QAction::triggered, this, &Friction_ChartForm::MNU_FileManager_Click);
    connect(exit, &QAction::triggered, this, &Friction_ChartForm::MNU_FileExit_Click);

    picture_ = new platform::PictureBox(this);
    picture_->setObjectName(QStringLiteral("PIC_Chart"));
    picture_->setMinimumSize(200, 150);
    setCentralWidget(picture_);
    connect(picture_, &platform::PictureBox::Resized, this, [this] { Form_Paint(false); });

    // Form_Load: the design's client area, centred on the screen.
    resize(platform::TwipsToPixels(8745), platform::TwipsToPixels(6705) + menuBar()->sizeHint().height());
    if (calculator && calculator->IsAlwaysOnTop()) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    shell::CenterForm(this);
}

MoodyChart Friction_ChartForm::Render(platform::DrawingSurface& surface, ChartDevice device) const {
    std::optional<MoodyChartInputs> inputs;
    if (calculator_) inputs = calculator_->ChartInputs();
    const MoodyChart chart = ComputeMoodyChart(inputs, device);
    DrawMoodyChart(surface, chart, device, palette().color(QPalette::Base));
    return chart;
}

void Friction_ChartForm::Form_Paint(bool report) {
    if (!isVisible() || isMinimized()) return;
    MoodyChart chart;
    {
        const platform::BusyCursor busy;
        chart = Render(*picture_, ChartDevice::Screen);
        picture_->Refresh();
    }
    if (report && chart.failure) ReportFailure(*chart.failure, QStringLiteral("creating"));
}

void Friction_ChartForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Form_Paint(false);
}

void Friction_ChartForm::ReportFailure(const MoodyChartFailure& failure, const QString& during) const {
    platform::SetDefaultPointer();
    switch (failure.kind) {
    case MoodyChartFailure::Kind::UnknownUnit: {
        const FrictionMessage m = UnknownUnitMessage(failure.description);
        platform::ShowMessage(m.text, m.title, platform::Buttons::Ok, m.icon);
        return;
    }
    case MoodyChartFailure::Kind::NotConverged:
        platform::ShowMessage(failure.description, shell::GLOBAL.MessageTitle, platform::Buttons::Ok,
                              platform::Icon::Information);
        return;
    case MoodyChartFailure::Kind::RunTime:
        platform::Beep();
        platform::ShowMessage(QStringLiteral("The following error occurred while ") + during +
                                  QStringLiteral(" graph:    ") + failure.description,
                              shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
}

// One page on the printer of Print Setup, in the page's own scale and the finer steps. A page
// whose drawing met a failure is still ended with what could be drawn.
void Friction_ChartForm::MNU_FilePrint_Click() {
    const platform::DirectPrintJob job(ChartPrinter(), this);
    if (!job.ready()) return;
    MoodyChart chart;
    try {
        const platform::BusyCursor busy;
        platform::PrinterSurface page(job.printer());
        chart = Render(page, ChartDevice::Printer);
        page.EndDoc();
    } catch (const RunTimeError& e) {
        chart.failure = MoodyChartFailure{MoodyChartFailure::Kind::RunTime, QString::fromStdString(e.what())};
    }
    if (chart.failure) ReportFailure(*chart.failure, QStringLiteral("printing"));
}

// The platform's printer set-up; its choice becomes the printer of Print. Cancel shows nothing.
void Friction_ChartForm::MNU_FileManager_Click() {
    platform::ShowPrinterSetupDialog(ChartPrinter(), this);
}

Friction_ChartForm* MoodyChartWindow() { return ChartWindow().data(); }

Friction_ChartForm* ShowMoodyChart(FrictionForm* calculator) {
    if (!ChartWindow()) ChartWindow() = new Friction_ChartForm(calculator);
    ChartWindow()->SetCalculator(calculator);
    if (ChartWindow()->isVisible()) ChartWindow()->Form_Paint(false);
    else ChartWindow()->show();
    ChartWindow()->raise();
    return ChartWindow().data();
}

void RedrawMoodyChart(FrictionForm* calculator) {
    Friction_ChartForm* chart = ChartWindow().data();
    if (!chart) return;  // a chart not yet loaded would stay hidden: nothing to draw
    chart->SetCalculator(calculator);
    chart->Form_Paint(true);
}

void UnloadMoodyChart() {
    if (ChartWindow()) ChartWindow()->close();  // deletes itself
    ChartWindow() = nullptr;
}

}  // namespace kaw::calculators
