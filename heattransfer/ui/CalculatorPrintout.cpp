#include "heattransfer/ui/CalculatorPrintout.h"

#include "heattransfer/HeatTransferBlock.h"
#include "heattransfer/ui/CalculatorFrame.h"
#include "heattransfer/ui/DialogHelpers.h"
#include "platform/ComboBox.h"
#include "platform/LinePrinter.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "shell/Global.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

namespace kaw::heattransfer {

namespace {
bool Flag(int i) { return !HT.PrintSectionFlags[i].IsEmpty() && HT.PrintSectionFlags[i].Number() == 1; }

ReportLine At(std::initializer_list<ReportLine::Text> texts) {
    ReportLine line;
    line.texts = texts;
    return line;
}

ReportLines CorrelationHeading() {
    return {HeadingLine(QStringLiteral("Heat Transfer Correlation -- ")), TextLine(HT.CorrelationTitle.Text())};
}

// A titled part of a section: two empty lines, the heading, one empty line and the lines.
ReportLines Titled(const QString& heading, const ReportLines& lines) {
    ReportLines part = EmptyLines(2);
    part << HeadingLine(heading) << ReportLine() << lines;
    return part;
}

ReportLines ReferenceSection(const CalculatorFrame& w) { return EmptyLines(2) + TextLines(w.ReferenceText); }

ReportLines InputSection(const CalculatorFrame& w) {
    return EmptyLines(2) + CorrelationHeading() + Titled(QStringLiteral("Geometry"), w.GeometryLines()) +
           Titled(QStringLiteral("Temperatures and Pressure"), w.TemperatureLines());
}

ReportLines PropertySection(const CalculatorFrame& w) {
    ReportLines lines = w.PropertyLines();
    lines << ReportLine() << PairLine(w.PrLabel->text(), w.InputPrandtl->text())
          << PairLine(w.GroupLabel->text(), w.GroupValue->text());
    return Titled(QStringLiteral("Fluid Properties for ") + w.FluidOptions->currentText(), lines);
}

ReportLines ResultSection(const CalculatorFrame& w) {
    return Titled(QStringLiteral("Nusselt Number and Heat Transfer Coefficient"),
                  {PairLine(w.NusseltNoLabel->text(), w.NusseltValue->text()),
                   PairLine(w.HTCoeffLabel->text(),
                            w.HTCoeffValue->text() + QStringLiteral(" (") + w.HUnitsConversion->currentText() + QStringLiteral(")"))});
}

void OutputTable(const CalculatorFrame& w, ReportLayout& layout) {
    const CalculatorFrame::Traits& t = w.traits();
    const QString unit = w.HUnitsConversion->currentText();
    ReportLines introduction = EmptyLines(1);
    introduction << At({{19, QStringLiteral("Heat Transfer Coefficient Output")}}) << EmptyLines(2) << CorrelationHeading()
                 << EmptyLines(2) << TextLine(t.tableIntroduction) << ReportLine();
    const QString h = QStringLiteral("       h");
    const QString nu = QStringLiteral("   Nu");
    const std::array<int, 6>& c = t.tableHeadingColumns;
    ReportLines heading = {At({{33, h}, {84, h}}),
                           At({{c[0], t.tableAbscissaHeading},
                               {c[1], nu},
                               {c[2], unit},
                               {c[3], t.tableAbscissaHeading},
                               {c[4], nu},
                               {c[5], unit}}),
                           ReportLine()};
    heading[0].heading = heading[1].heading = true;
    ReportLines rows;
    for (int i = 1; i <= kSweepPoints / 2; ++i) {
        const int j = i + kSweepPoints / 2;
        rows << At({{5, Sci(HT.GraphAbscissaValues.Value(i))},
                    {20, Sci(HT.GraphNusseltValues.Value(i))},
                    {35, Sci(HT.GraphCoefficientValues.Value(i))},
                    {56, Sci(HT.GraphAbscissaValues.Value(j))},
                    {71, Sci(HT.GraphNusseltValues.Value(j))},
                    {86, Sci(HT.GraphCoefficientValues.Value(j))}});
    }
    layout.PrintTable(introduction, heading, rows);
}
}  // namespace

void PrintCalculatorReport(const CalculatorFrame& w, platform::LinePrinter& out, const QPaintDevice& page) {
    out.SetFontName(HT.PrinterFontName);
    out.SetFontSize(10);
    ReportLayout layout(out, page);
    // The title goes with the first section chosen.
    ReportLines title = EmptyLines(3);
    title << At({{24, QStringLiteral("Heat Transfer Coefficient Output")}});
    title.last().heading = true;
    bool firstPage = false;
    const auto section = [&](bool chosen, const ReportLines& lines) {
        if (!chosen) return;
        layout.PrintBlock(firstPage ? lines : title + lines);
        firstPage = true;
    };
    section(Flag(0), ReferenceSection(w));
    section(Flag(1), InputSection(w));
    section(Flag(2), PropertySection(w));
    section(Flag(3), ResultSection(w));
    if (Flag(4)) {
        if (firstPage) layout.NewPage();
        OutputTable(w, layout);
    }
    out.EndDoc();
}

void RunCalculatorPrint(CalculatorFrame& window) {
    ShowPrintSetup(1);
    if (!HT.PrintMode.IsEmpty() && HT.PrintMode.Number() == 3) return;
    int sum = 0;
    for (int i = 0; i < 5; ++i) sum += Flag(i) ? 1 : 0;
    if (sum == 0) return;
    const platform::DirectPrintJob job(platform::CurrentPrinter(), &window);
    if (!job.ready()) return;
    try {
        platform::LinePrinter out(job.printer());
        PrintCalculatorReport(window, out, job.printer());
        shell::GLOBAL.MessageText = QStringLiteral("Print job sent to your printer.");
        platform::ShowMessage(shell::GLOBAL.MessageText, shell::GLOBAL.MessageTitle);
    } catch (const std::exception&) {
        platform::ShowMessage(QStringLiteral("There was a problem printing to your printer."), shell::GLOBAL.MessageTitle);
    }
}

}  // namespace kaw::heattransfer
