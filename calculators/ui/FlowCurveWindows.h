#pragma once
// The two windows of the sizer's flow curve: the table ZID_FlowGridForm ("ZID - Output Grid"),
// which copies its data cells and prints the inputs with the table, and the graph
// ZID_FlowCurveForm ("ZID - Flow Curve"), which prints its image and saves the chart as an SVG,
// BMP, JPEG or GIF file. The program has one of each; they stay open beside the sizer until an
// input of the sizer changes or the user closes them.
#include "calculators/FlowCurve.h"

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kaw::platform {
class Graph;
class Grid;
}  // namespace kaw::platform

namespace kaw::calculators {

// What the two windows show and print of one curve.
struct FlowCurveDisplay {
    FlowCurveTable table;
    QString elementText, configurationText;
    // The printed lines above the table (the sizer's inputs as they stand in its window), down to
    // the blank line after the viscosity.
    QStringList printedInputs;
};

class ZID_FlowGridForm : public QWidget {
    Q_OBJECT
public:
    explicit ZID_FlowGridForm(QWidget* parent = nullptr);

    void Fill(const FlowCurveDisplay& display);
    void CopyToClipboard_Click();
    void PrintGridButton_Click();

    platform::Grid* FlowCurveGrid() const { return grid_; }

    // Shows the window and places it.
    void Form_Load();

private:
    QLabel* title_ = nullptr;
    platform::Grid* grid_ = nullptr;
    FlowCurveDisplay display_;
};

class ZID_FlowCurveForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kSaveFilter =
        "MetaFile (*.svg)|*.svg|Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif";

    explicit ZID_FlowCurveForm(QWidget* parent = nullptr);

    void Plot(const FlowCurveDisplay& display);
    void SaveCurveButton_Click();
    void PrintGraphButton_Click();

    platform::Graph* FlowCurveGraph() const { return graph_; }

    // Shows the chart's frame and the window, and places it.
    void Form_Load();

private:
    platform::Graph* graph_ = nullptr;
};

// The program's table and graph windows while they are open, else nullptr.
ZID_FlowGridForm* FlowGridForm();
ZID_FlowCurveForm* FlowCurveForm();

// Fills the table window (loading it), then PlotFlowCurve: the graph is loaded and both windows
// are shown, the graph on top.
void FillFlowCurveTable(const FlowCurveDisplay& display);
void PlotFlowCurve(const FlowCurveDisplay& display);
// Closes both windows when they are open.
void UnloadFlowCurveWindows();

}  // namespace kaw::calculators
