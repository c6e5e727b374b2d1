#pragma once
// Friction_ChartForm: "Moody Chart", the Moody diagram of the friction factor calculator with the
// calculator's current point, in its picture PIC_Chart. The chart is computed afresh from the
// calculator's boxes and ticks at every redraw and drawn into the kept picture; nothing is
// computed or asked from inside a paint event. A failure is reported once, when the calculator's
// Calculate or the chart's Print asks for the chart; a redraw of a resize, a show or Refresh
// reports nothing. What can be drawn is drawn.
//
// The window holds a guarded pointer to the calculator: when the calculator has been closed the
// chart shows its grid and curves without legend or point. One chart window for the program; the
// calculator's closing leaves it open.
#include "calculators/MoodyChart.h"

#include <QMainWindow>
#include <QPointer>

namespace kaw::platform {
class DrawingSurface;
class PictureBox;
}  // namespace kaw::platform

namespace kaw::calculators {

class FrictionForm;

class Friction_ChartForm : public QMainWindow {
    Q_OBJECT
public:
    explicit Friction_ChartForm(FrictionForm* calculator);

    void SetCalculator(FrictionForm* calculator) { calculator_ = calculator; }
    FrictionForm* Calculator() const { return calculator_.data(); }
    platform::PictureBox* PIC_Chart() const { return picture_; }

    // Computes the chart for the calculator as it stands and draws it on the surface.
    MoodyChart Render(platform::DrawingSurface& surface, ChartDevice device) const;
    // Draws the window's picture when the window is shown and not minimised; report: show the
    // first failure's box.
    void Form_Paint(bool report);
    void MNU_PrintRefresh_Click() { Form_Paint(false); }
    void MNU_FilePrint_Click();
    void MNU_FileManager_Click();
    void MNU_FileExit_Click() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReportFailure(const MoodyChartFailure& failure, const QString& during) const;

    QPointer<FrictionForm> calculator_;
    platform::PictureBox* picture_ = nullptr;
};

// The texts of the printer set-up's failures by common-dialog error number.
QString CMDialogErrorCheck(int number);

// The program's chart window while it is open, else nullptr.
Friction_ChartForm* MoodyChartWindow();
// Shows the chart for the calculator (loading it when needed), brought forward and drawn.
Friction_ChartForm* ShowMoodyChart(FrictionForm* calculator);
// The calculator's Calculate: an open chart follows the new values and reports a failure.
void RedrawMoodyChart(FrictionForm* calculator);
// Closes the chart window when it is open.
void UnloadMoodyChart();

}  // namespace kaw::calculators
