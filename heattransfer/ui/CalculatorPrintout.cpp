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

namespace kaw::heattransfer {

namespace {
bool Flag(int i) { return !HT.PrintSectionFlags[i].IsEmpty() && HT.PrintSectionFlags[i].Number() == 1; }

void Blank(platform::LinePrinter& out, int lines) {
    for (int i = 0; i < lines; ++i) out.PrintLine();
}

void CorrelationHeading(platform::LinePrinter& out) {
    out.PrintLine(QStringLiteral("Heat Transfer Correlation -- "));
    out.PrintLine(HT.CorrelationTitle.Text());
}

void OutputTable(const CalculatorFrame& w, platform::LinePrinter& out) {
    const QString unit = w.HUnitsConversion->currentText();
    const QString x = w.traits().tableAbscissaHeading;
    Blank(out, 1);
    out.PrintAt(19, QStringLiteral("Heat Transfer Coefficient Output"));
    out.EndLine();
    Blank(out, 2);
    CorrelationHeading(out);
    Blank(out, 2);
    out.PrintLine(w.traits().tableIntroduction);
    Blank(out, 1);
    out.PrintAt(33, QStringLiteral("       h"));
    out.PrintAt(84, QStringLiteral("       h"));
    out.EndLine();
    out.PrintAt(5, x);
    out.PrintAt(20, QStringLiteral("   Nu"));
    out.PrintAt(33, unit);
    out.PrintAt(56, x);
    out.PrintAt(71, QStringLiteral("   Nu"));
    out.PrintAt(84, unit);
    out.EndLine();
    Blank(out, 1);
    for (int i = 1; i <= kSweepPoints / 2; ++i) {
        const int j = i + kSweepPoints / 2;
        out.PrintAt(5, Sci(HT.GraphAbscissaValues.Value(i)));
        out.PrintAt(20, Sci(HT.GraphNusseltValues.Value(i)));
        out.PrintAt(35, Sci(HT.GraphCoefficientValues.Value(i)));
        out.PrintAt(56, Sci(HT.GraphAbscissaValues.Value(j)));
        out.PrintAt(71, Sci(HT.GraphNusseltValues.Value(j)));
        out.PrintAt(86, Sci(HT.GraphCoefficientValues.Value(j)));
        out.EndLine();
    }
}
}  // namespace

void PrintPair(platform::LinePrinter& out, const QString& caption, const QString& value) {
    out.PrintAt(5, caption);
    out.PrintAt(35, value);
    out.EndLine();
}

void PrintCalculatorReport(const CalculatorFrame& w, platform::LinePrinter& out) {
    out.SetFontName(HT.PrinterFontName);
    out.SetFontSize(10);
    const bool firstPage = Flag(0) || Flag(1) || Flag(2) || Flag(3);
    if (firstPage) {
        Blank(out, 3);
        out.PrintAt(24, QStringLiteral("Heat Transfer Coefficient Output"));
        out.EndLine();
        if (Flag(0)) {
            Blank(out, 2);
            out.PrintLine(w.ReferenceText);
        }
        if (Flag(1)) {
            Blank(out, 2);
            CorrelationHeading(out);
            Blank(out, 2);
            out.PrintLine(QStringLiteral("Geometry"));
            Blank(out, 1);
            w.PrintGeometryLines(out);
            Blank(out, 2);
            out.PrintLine(QStringLiteral("Temperatures and Pressure"));
            Blank(out, 1);
            w.PrintTemperatureLines(out);
        }
        if (Flag(2)) {
            Blank(out, 2);
            out.PrintLine(QStringLiteral("Fluid Properties for ") + w.FluidOptions->currentText());
            Blank(out, 1);
            w.PrintPropertyLines(out);
            Blank(out, 1);
            PrintPair(out, w.PrLabel->text(), w.InputPrandtl->text());
            PrintPair(out, w.GroupLabel->text(), w.GroupValue->text());
        }
        if (Flag(3)) {
            Blank(out, 2);
            out.PrintLine(QStringLiteral("Nusselt Number and Heat Transfer Coefficient"));
            Blank(out, 1);
            PrintPair(out, w.NusseltNoLabel->text(), w.NusseltValue->text());
            PrintPair(out, w.HTCoeffLabel->text(),
                      w.HTCoeffValue->text() + QStringLiteral(" (") + w.HUnitsConversion->currentText() + QStringLiteral(")"));
        }
        if (Flag(4)) out.NewPage();
    }
    if (Flag(4)) OutputTable(w, out);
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
        PrintCalculatorReport(window, out);
        shell::GLOBAL.MessageText = QStringLiteral("Print job sent to your printer.");
        platform::ShowMessage(shell::GLOBAL.MessageText, shell::GLOBAL.MessageTitle);
    } catch (const std::exception&) {
        platform::ShowMessage(QStringLiteral("There was a problem printing to your printer."), shell::GLOBAL.MessageTitle);
    }
}

}  // namespace kaw::heattransfer
