// FlowMap_form: View Map, the two maps on the plot window's picture, and printing.
#include "flowmap/ui/FlowMap_form.h"

#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/ui/FlowMapDrawing.h"
#include "flowmap/ui/FlowMap_PlotWindow.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/Grid.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "shell/Global.h"

#include <QPrinter>

namespace kaw::flowmap {

using shell::GLOBAL;

namespace {

void Exclamation(const QString& text) {
    platform::ShowMessage(text, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

QPointer<FlowMap_PlotWindow>& PlotInstance() {
    static QPointer<FlowMap_PlotWindow> plot;
    return plot;
}

QPointer<FlowMap_form>& FormInstance() {
    static QPointer<FlowMap_form> form;
    return form;
}

}  // namespace

QPrinter& FlowMap_form::Printer() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

FlowMap_PlotWindow* FlowMap_form::PlotWindow() const { return plot_.data(); }

void UnloadFlowMapWindows() {
    if (PlotInstance()) delete PlotInstance().data();
}

void FlowMap_form::Command1_Click() {
    grid_->FinishEdit();  // the value being typed into a cell is part of the map
    FormInstance() = this;
    viewed_ = true;  // printing is accepted from here on, even when a check below stops the map
    platform::BusyCursor busy;
    if (CheckRequiredInputs() || RefuseUnusableInput()) return;
    FlowMapData& data = FlowMapGlobals();
    ConversionResult conversion;
    try {
        conversion = ConvertInputsToWorkingUnits(CurrentInputs(), data);
    } catch (const RunTimeError& e) {
        Exclamation(QString::fromStdString(e.what()) + QStringLiteral("; Check your input values."));
        return;
    }
    if (!conversion.message.isEmpty()) Exclamation(conversion.message);
    if (conversion.failed()) return;

    if (!PlotInstance()) PlotInstance() = new FlowMap_PlotWindow([] {
        if (FormInstance()) FormInstance()->PrintChart();
    });
    plot_ = PlotInstance();
    plot_->show();
    plot_->raise();
    platform::PictureBox& picture = *plot_->Picture1();
    picture.Clear();
    DrawMapAxes(picture, List("CMB_Out_Units")->currentText());
    picture.Refresh();
    switch (SelectedMapType()) {
    case MapType::VerticalUpward: DrawVerticalFlowMap(); break;
    case MapType::Horizontal: DrawHorizontalFlowMap(); break;
    case MapType::None: Exclamation(QStringLiteral("Please select a map type")); return;
    }
    if (!plot_) return;  // the map failed and closed the window
    plot_->Picture1()->Refresh();
    DrawFlowPointNumbers(*plot_->Picture1(), data.points, Medium::Screen);
    plot_->Picture1()->Refresh();
}

void FlowMap_form::UnloadPlotWindow() {
    if (plot_) delete plot_.data();
}

void FlowMap_form::DrawMap(const std::function<void(FlowMapData&, platform::DrawingSurface&)>& computeAndDraw,
                           const QString& failureSuffix) {
    // A failure shows the cause and closes the plot window; View Map goes on without the map.
    try {
        computeAndDraw(FlowMapGlobals(), *plot_->Picture1());
    } catch (const RunTimeError& e) {
        GLOBAL.MessageText = QString::fromStdString(e.what()) + failureSuffix;
        Exclamation(GLOBAL.MessageText);
        UnloadPlotWindow();
    }
}

void FlowMap_form::DrawHorizontalFlowMap() {
    // A failure names the input that lies outside the range the map takes, where one does.
    const char* input = HorizontalInputOutOfRange(FlowMapGlobals().working);
    DrawMap(
        [](FlowMapData& data, platform::DrawingSurface& picture) {
            ComputeHorizontalMap(data.working, data.plotUnitFactor, data.horizontal);
            DrawHorizontalBoundaries(picture, data.horizontal, Medium::Screen);
        },
        input ? QStringLiteral("; The %1 is out of range.").arg(QLatin1String(input))
              : QStringLiteral("; One of your input parameters is out of range."));
}

void FlowMap_form::DrawVerticalFlowMap() {
    DrawMap(
        [](FlowMapData& data, platform::DrawingSurface& picture) {
            ComputeVerticalMap(data.working, data.plotUnitFactor, data.vertical);
            DrawVerticalBoundaries(picture, data.vertical, Medium::Screen);
        },
        QStringLiteral("; Check your input values."));
}

void FlowMap_form::MNU_FilePrint_Click() {
    if (!viewed_) {
        Exclamation(QStringLiteral("Please execute View Map before printing"));
        return;
    }
    PrintSelectedMap();
}

void FlowMap_form::PrintChart() { PrintSelectedMap(); }

void FlowMap_form::PrintSelectedMap() {
    grid_->FinishEdit();
    const MapType type = SelectedMapType();
    if (type == MapType::None) {
        Exclamation(QStringLiteral("Please select a map type"));
        return;
    }
    QPrinter& printer = Printer();
    printer.setDocName(QStringLiteral("Flow Map"));
    if (!platform::ShowPrintDialog(printer, this)) return;
    try {
        platform::BusyCursor busy;
        platform::PrinterSurface page(printer);
        if (type == MapType::VerticalUpward) PrintVerticalFlowMap(page, CurrentPrintInputs(), FlowMapGlobals());
        else PrintHorizontalFlowMap(page, CurrentPrintInputs(), FlowMapGlobals());
    } catch (const RunTimeError& e) {
        Exclamation(QStringLiteral("The map could not be printed: ") + QString::fromStdString(e.what()));
    }
}

void FlowMap_form::MNU_FileManager_Click() {
    // A cancel is no error; the printer keeps what the dialog set.
    platform::ShowPrinterSetupDialog(Printer(), this);
}

}  // namespace kaw::flowmap
