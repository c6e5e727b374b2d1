#include "heattransfer/ui/ZORO_HeatGraph.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/Graph.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kaw::heattransfer {

namespace {
// The most y-intervals the chart is asked for: more would only draw an unreadable block of tics
// (and a huge count would take the redraw with it).
constexpr int kMaximumTicCount = 100;

QPushButton* Button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
QLabel* Label(const char* name, const QString& caption) {
    auto* l = new QLabel(caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}
QGroupBox* Frame(const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}
float Rounded(double v) { return static_cast<float>(v); }
}  // namespace

ZORO_HeatGraph::ZORO_HeatGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZORO_HeatGraph"));
    setWindowTitle(QStringLiteral("Coefficient Graph"));
    auto* layout = new QHBoxLayout(this);
    graph_ = new platform::Graph;
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setMinimumSize(560, 420);
    layout->addWidget(graph_, 1);
    auto* side = new QVBoxLayout;
    QGroupBox* nominal = Frame("NominalFrame", QStringLiteral("Nominal Condition"));
    auto* n = new QVBoxLayout(nominal);
    reValue_ = Label("ReValue", QStringLiteral("Re value"));
    reCaption_ = Label("ReynoldsCaption", QStringLiteral("Reynolds No."));
    nuValue_ = Label("NuValue", QStringLiteral("Nu value"));
    nuCaption_ = Label("NusseltCaption", QStringLiteral("Nusselt No."));
    for (QLabel* l : {reValue_, reCaption_, nuValue_, nuCaption_}) n->addWidget(l);
    side->addWidget(nominal);
    QGroupBox* scale = Frame("YAxisFrame", QStringLiteral("Y-Axis Scale"));
    auto* s = new QGridLayout(scale);
    QPushButton* tics = Button("TicsButton", QStringLiteral("Tics ..."));
    QPushButton* def = Button("DefaultButton", QStringLiteral("Default"));
    QPushButton* ymin = Button("yMinButton", QStringLiteral("y-min ..."));
    QPushButton* ymax = Button("YMaxButton", QStringLiteral("y-max ..."));
    s->addWidget(tics, 0, 0);
    s->addWidget(def, 0, 1);
    s->addWidget(ymin, 1, 0);
    s->addWidget(ymax, 1, 1);
    side->addWidget(scale);
    QGroupBox* selection = Frame("SelectionFrame", QStringLiteral("Graph Options"));
    auto* o = new QVBoxLayout(selection);
    hOption_ = new QRadioButton(QStringLiteral("&h vs Re"));
    hOption_->setObjectName(QStringLiteral("GraphOption"));
    nuOption_ = new QRadioButton(QStringLiteral("&Nu vs Re"));
    nuOption_->setObjectName(QStringLiteral("GraphNuOption"));
    o->addWidget(hOption_);
    o->addWidget(nuOption_);
    side->addWidget(selection);
    QGroupBox* output = Frame("GraphOptions", QStringLiteral("Output"));
    auto* out = new QVBoxLayout(output);
    QPushButton* print = Button("PrintButton", QStringLiteral("&Print Graph"));
    QPushButton* save = Button("SaveButton", QStringLiteral("&Save Graph to File ..."));
    out->addWidget(print);
    out->addWidget(save);
    side->addWidget(output);
    QPushButton* exit = Button("ExitButton", QStringLiteral("&Close Graph"));
    side->addWidget(exit);
    side->addStretch();
    layout->addLayout(side);

    connect(hOption_, &QRadioButton::clicked, this, [this] { GraphOption_Click(); });
    connect(nuOption_, &QRadioButton::clicked, this, [this] { GraphNuOption_Click(); });
    connect(def, &QPushButton::clicked, this, [this] { DefaultButton_Click(); });
    connect(tics, &QPushButton::clicked, this, [this] { TicsButton_Click(); });
    connect(ymax, &QPushButton::clicked, this, [this] { YMaxButton_Click(); });
    connect(ymin, &QPushButton::clicked, this, [this] { yMinButton_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { PrintButton_Click(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveButton_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
    Form_Load();
}

double ZORO_HeatGraph::NominalXShown() const {
    switch (FamilyOfTitle(HT.CorrelationTitle.Text())) {
    case CorrelationFamily::ForcedConvection:
    case CorrelationFamily::Condensation: return HT.ReynoldsResult.Number();
    case CorrelationFamily::FreeConvection: return HT.PrandtlResult.Number() * HT.GrashofResult.Number();
    case CorrelationFamily::Unknown: break;
    }
    return 0;
}

double ZORO_HeatGraph::NominalX() const {
    switch (FamilyOfTitle(HT.CorrelationTitle.Text())) {
    case CorrelationFamily::ForcedConvection:
    case CorrelationFamily::Condensation: return HT.ReynoldsResult.Number();
    case CorrelationFamily::FreeConvection: return HT.RayleighResult.Number();
    case CorrelationFamily::Unknown: break;
    }
    return 0;
}

void ZORO_HeatGraph::FamilyLabels() {
    const CorrelationFamily family = FamilyOfTitle(HT.CorrelationTitle.Text());
    if (family == CorrelationFamily::Unknown) return;
    reValue_->setText(Sci(NominalXShown()));
    reCaption_->setText(family == CorrelationFamily::FreeConvection ? QStringLiteral("Rayleigh No. (or GrPr)")
                                                                     : QStringLiteral("Reynolds No."));
}

float ZORO_HeatGraph::PlottedAt(int index) const {
    return Rounded(hOption_->isChecked() ? HT.GraphCoefficientValues.Value(index) : HT.GraphNusseltValues.Value(index));
}

void ZORO_HeatGraph::Form_Load() {
    try {
        QApplication::restoreOverrideCursor();
        hOption_->setChecked(true);
        nuCaption_->setText(QStringLiteral("  h (") + HT.CoefficientUnitText.Text() + QStringLiteral(")"));
        FamilyLabels();
        nuValue_->setText(Sci(DisplayedCoefficient()));
        YAxisTicCount = 5;
        YAxisMinimum = 0;
        YAxisMaximum = Rounded(HT.GraphCoefficientValues.Value(HT.GraphPointCount));
        PlotCoefficientGraph(QStringLiteral("Auto"), 0, 0);
        CentreOnScreen(this);
    } catch (const std::exception&) {
    }
}

void ZORO_HeatGraph::PlotCoefficientGraph(const QString& scaleMode, float maximum, float minimum) {
    try {
        const bool manual = scaleMode != QLatin1String("Auto");
        const CorrelationFamily family = FamilyOfTitle(HT.CorrelationTitle.Text());
        if (family != CorrelationFamily::Unknown) {
            const bool free = family == CorrelationFamily::FreeConvection;
            graph_->SetXAxisTitle(free ? QStringLiteral("Ra (or GrPr)") : QStringLiteral("Re"));
            hOption_->setText(free ? QStringLiteral("&h vs Ra (or GrPr)") : QStringLiteral("&h vs Re"));
            nuOption_->setText(free ? QStringLiteral("&Nu vs Ra (or GrPr)") : QStringLiteral("&Nu vs Re"));
        }
        const double nominalX = NominalX();
        QString title = HT.CorrelationTitle.Text().left(62);
        if (hOption_->isChecked()) {
            title = (title + QStringLiteral("  h(") + HT.CoefficientUnitText.Text() + QStringLiteral(")")).left(80);
            graph_->SetYAxisTitle(QStringLiteral("h"));
        } else {
            graph_->SetYAxisTitle(QStringLiteral("Nu"));
        }
        graph_->SetTitle(title);
        QList<QPointF> curve;
        curve.reserve(kSweepPoints);
        for (int i = 1; i <= kSweepPoints; ++i) {
            float v = PlottedAt(i);
            if (manual) v = v > maximum ? maximum : (v < minimum ? minimum : v);
            curve.append(QPointF(HT.GraphAbscissaValues.Value(i), v));
        }
        const double nominalY = hOption_->isChecked() ? DisplayedCoefficient() : HT.NusseltResult.Number();
        QList<QPointF> marker(kSweepPoints, QPointF(0, minimum));
        marker[97] = QPointF(nominalX, minimum);
        marker[98] = QPointF(nominalX, nominalY);
        marker[99] = QPointF(0, nominalY);
        graph_->SetSeries(0, curve);
        graph_->SetSeries(1, marker);
        if (manual)
            graph_->SetManualYScale(maximum, minimum, std::clamp(YAxisTicCount, 1, kMaximumTicCount));
        else
            graph_->SetAutoYScale();
        graph_->show();
    } catch (const std::exception&) {
    }
}

void ZORO_HeatGraph::ChooseQuantity(bool coefficient) {
    try {
        nuCaption_->setText(coefficient ? QStringLiteral("  h (") + HT.CoefficientUnitText.Text() + QStringLiteral(")")
                                        : QStringLiteral("Nusselt No."));
        FamilyLabels();
        PlotCoefficientGraph(QStringLiteral("Auto"), 0, 0);
        nuValue_->setText(Sci(coefficient ? DisplayedCoefficient() : HT.NusseltResult.Number()));
        YAxisMinimum = 0;
        YAxisMaximum = PlottedAt(HT.GraphPointCount);
    } catch (const std::exception&) {
    }
}

void ZORO_HeatGraph::GraphOption_Click() { ChooseQuantity(true); }
void ZORO_HeatGraph::GraphNuOption_Click() { ChooseQuantity(false); }

void ZORO_HeatGraph::DefaultButton_Click() {
    try {
        YAxisMinimum = 0;
        YAxisMaximum = PlottedAt(HT.GraphPointCount);
        PlotCoefficientGraph(QStringLiteral("Auto"), 0, 0);
    } catch (const std::exception&) {
    }
}

void ZORO_HeatGraph::TicsButton_Click() {
    for (;;) {
        const platform::InputAnswer a = platform::InputPrompt(QStringLiteral("Enter number of tic marks for the y-axis"),
                                                              QStringLiteral("Set Y-axis Tic Marks"), PromptNumber(YAxisTicCount));
        if (a.text.isEmpty()) return;
        const double typed = std::floor(static_cast<double>(shell::TextToSingle(a.text)));
        YAxisTicCount = static_cast<int>(std::clamp(typed, -32768.0, 32767.0));
        if (YAxisTicCount > 0) {
            PlotCoefficientGraph(QStringLiteral("Manual"), YAxisMaximum, YAxisMinimum);
            return;
        }
        ShowInformation(QStringLiteral("The number of tic marks entered = ") + PromptNumber(YAxisTicCount) +
                            QStringLiteral(" must be greater than 0."),
                        QStringLiteral("Error on Number of Tic Marks"));
    }
}

float ZORO_HeatGraph::NominalShown() const { return shell::TextToSingle(nuValue_->text()); }

void ZORO_HeatGraph::YMaxButton_Click() {
    const platform::InputAnswer a = platform::InputPrompt(QStringLiteral("Enter new maximum value for y-axis"),
                                                          QStringLiteral("Set Y-axis Maximum"), PromptNumber(YAxisMaximum));
    if (a.text.isEmpty()) return;
    YAxisMaximum = shell::TextToSingle(a.text);
    const float nominal = NominalShown();
    if (nominal > YAxisMaximum) {
        ShowInformation(QStringLiteral("The entered y-axis maximum value = ") + PromptNumber(YAxisMaximum) +
                            QStringLiteral(" is less than the nominal calculated value of ") + Sci(nominal) +
                            QStringLiteral(".  The maximum y-axis scale is set to the nominal value."),
                        QStringLiteral("Y-Axis Scale Reset"));
        YAxisMaximum = nominal;
    }
    if (!(YAxisMaximum > YAxisMinimum)) {
        ShowInformation(QStringLiteral("The maximum y value must be greater than the minimum.  Please re-enter either the "
                                       "minimum or maximum value."),
                        QStringLiteral("Error on Y Max or Min Input"));
        return;
    }
    PlotCoefficientGraph(QStringLiteral("Manual"), YAxisMaximum, YAxisMinimum);
}

void ZORO_HeatGraph::yMinButton_Click() {
    const float previous = YAxisMinimum;
    for (;;) {
        const platform::InputAnswer a = platform::InputPrompt(QStringLiteral("Enter new minimum value for y-axis"),
                                                              QStringLiteral("Set Y-axis Minimum"), PromptNumber(YAxisMinimum));
        if (a.text.isEmpty()) return;
        YAxisMinimum = shell::TextToSingle(a.text);
        if (!(YAxisMinimum < YAxisMaximum)) {
            ShowInformation(QStringLiteral("The minimum y value = ") + PromptNumber(YAxisMinimum) +
                                QStringLiteral(" must be less than the maximum = ") + PromptNumber(YAxisMaximum) +
                                QStringLiteral(" .  Please re-enter either the minimum or maximum value."),
                            QStringLiteral("Error on Y Max or Min Input"));
            YAxisMinimum = previous;
            return;
        }
        const float nominal = NominalShown();
        if (nominal < YAxisMinimum) {
            ShowInformation(QStringLiteral("The entered y-axis minimum value = ") + PromptNumber(YAxisMinimum) +
                                QStringLiteral(" is greater than the nominal calculated value of ") + Sci(nominal) +
                                QStringLiteral(".  The minimum y-axis scale is set to the nominal value."),
                            QStringLiteral("Y-Axis Scale Reset"));
            YAxisMinimum = nominal;
        }
        if (!(YAxisMinimum < 0)) {
            PlotCoefficientGraph(QStringLiteral("Manual"), YAxisMaximum, YAxisMinimum);
            return;
        }
        ShowInformation(QStringLiteral("The minimum value ") + PromptNumber(YAxisMinimum) +
                            QStringLiteral(" must be greater than or equal to zero."),
                        QStringLiteral("Error on Scale Entry"));
        YAxisMinimum = previous;
    }
}

void ZORO_HeatGraph::PrintButton_Click() {
    const platform::DirectPrintJob job(platform::CurrentPrinter(), this);
    if (!job.ready()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        platform::LinePrinter out(job.printer());
        out.SetFontSize(8.25);
        graph_->PrintChart(out);
        out.PrintWindowImage(*this);
        out.EndDoc();
    } catch (const RunTimeError& e) {
        shell::GLOBAL.MessageText = QStringLiteral("Error Number ") + PromptNumber(e.number()) + QStringLiteral(" ") +
                                    QString::fromStdString(e.what());
        ShowExclamation(shell::GLOBAL.MessageText, shell::GLOBAL.MessageTitle);
    } catch (const std::exception& e) {
        shell::GLOBAL.MessageText = QStringLiteral("Error Number ") + PromptNumber(0) + QStringLiteral(" ") + QString::fromStdString(e.what());
        ShowExclamation(shell::GLOBAL.MessageText, shell::GLOBAL.MessageTitle);
    }
    QApplication::restoreOverrideCursor();
}

// Saves the chart as an SVG drawing; a file that cannot be written is reported with its cause.
void ZORO_HeatGraph::SaveButton_Click() {
    try {
        shell::GLOBAL.MessageText = QStringLiteral(
            "The graph will be saved to disk as an SVG drawing.  Enter the new file name or accept the default.");
        const QString fallback = QStringLiteral("htgraph.svg");
        const platform::InputAnswer a =
            platform::InputPrompt(shell::GLOBAL.MessageText, QStringLiteral("File Name for Graph Needed"), fallback);
        if (a.text.isEmpty()) return;
        const QString cause = graph_->SaveImage(a.text, platform::Graph::ImageFormat::Svg);
        if (!cause.isEmpty())
            ShowExclamation(QStringLiteral("The graph could not be saved to ") + a.text + QStringLiteral(":\r\n") + cause,
                            QStringLiteral("File Name for Graph Needed"));
    } catch (const std::exception&) {
    }
}

void ZORO_HeatGraph::ExitButton_Click() { close(); }

}  // namespace kaw::heattransfer
