#pragma once
// The coefficient graph: the 100-point sweep of the calculator in use (h or Nu against Re, or
// against Ra for free convection) with read-off lines to the user's point, automatic or manual y
// scaling, print, and save as an SVG drawing. Everything it shows comes from the block HT; it is
// loaded afresh at every showing and writes nothing back.
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kaw::platform { class Graph; }

namespace kaw::heattransfer {

class ZORO_HeatGraph : public QWidget {
    Q_OBJECT
public:
    explicit ZORO_HeatGraph(QWidget* parent = nullptr);

    void GraphOption_Click();
    void GraphNuOption_Click();
    void DefaultButton_Click();
    void TicsButton_Click();
    void YMaxButton_Click();
    void yMinButton_Click();
    void PrintButton_Click();
    void SaveButton_Click();
    void ExitButton_Click();

    // Plots the sweep: "Auto" scales y itself (maximum and minimum serve as the marker's base);
    // "Manual" clips the curve to minimum..maximum with YAxisTicCount intervals.
    void PlotCoefficientGraph(const QString& scaleMode, float maximum, float minimum);

    platform::Graph* Graph1() const { return graph_; }
    float YAxisMaximum = 0;
    float YAxisMinimum = 0;
    int YAxisTicCount = 5;

private:
    void Form_Load();
    void FamilyLabels();
    void ChooseQuantity(bool coefficient);
    double NominalX() const;
    double NominalXShown() const;
    float PlottedAt(int index) const;
    float NominalShown() const;

    platform::Graph* graph_ = nullptr;
    QLabel* reValue_ = nullptr;
    QLabel* reCaption_ = nullptr;
    QLabel* nuValue_ = nullptr;
    QLabel* nuCaption_ = nullptr;
    QRadioButton* hOption_ = nullptr;
    QRadioButton* nuOption_ = nullptr;
};

}  // namespace kaw::heattransfer
