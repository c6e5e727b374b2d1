#pragma once
// CPSU_FluidGraphForm, "Graph Parameter": the x-y chart of the fluid editor, a fit against its
// raw data or a property against temperature. Its caller fills the chart and eight text lines
// (printed only, never shown) and shows it modally; the window offers the y-axis style switch
// "&Show Origin" (ticked when it opens: the y axis includes the origin), "&Print Graph" (the
// window's image, then the text lines half an inch from the top and left of their page) and
// "&Close".
#include "platform/Dialog.h"

#include <QList>
#include <QPointF>

#include <array>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kaw::platform {
class Graph;
class LinePrinter;
}  // namespace kaw::platform

namespace kaw::compressible {

struct FluidGraphRequest {
    QString caption = QStringLiteral("Graph Parameter");
    std::array<QString, 8> textLines;  // printed from the first; an empty line is left out
    QString title, xAxisTitle, yAxisTitle;
    std::optional<std::pair<double, double>> xRange;  // else the x axis fits the data
    QList<QPointF> points;  // drawn as unjoined markers
    QList<QPointF> curve;   // drawn as a line (a fitted polynomial, a property sweep)
};

class CPSU_FluidGraphForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_FluidGraphForm(QWidget* parent = nullptr);
    // Caption, text lines and chart from the request.
    void Fill(const FluidGraphRequest& request);

    void CHK_YAxisStyle_Click();
    void BTN_Print_Click();
    // The printout: the window's image, then each non-empty text line, from half an inch below
    // the top and half an inch from the left, one after the other; ends the document.
    void PrintGraph(platform::LinePrinter& out);

    QCheckBox* CHK_YAxisStyle = nullptr;
    QPushButton* BTN_Print = nullptr;
    QPushButton* BTN_Close = nullptr;
    platform::Graph* GRA_Curve = nullptr;
    std::array<QLabel*, 8> LBL_Text{};
};

// Shows the window modally over parent, filled from the request; returns when it is closed.
void ShowFluidGraph(const FluidGraphRequest& request, QWidget* parent);

}  // namespace kaw::compressible
