#include "shell/FixedTexts.h"

#include "core/RunTimeError.h"

#include <initializer_list>

namespace kaw::shell {
namespace {

struct NumberedText {
    int number;
    const char* text;
};

// Messages of the common dialogs' error numbers.
constexpr NumberedText kCommonDialogErrors[] = {
    {32765, "Insufficient memory to perform operation."},
    {32761, "Could not load information."},
    {32760, "Could not load resource."},
    {32759, "Could not lock resource."},
    {32758, "Could not allocate required memory."},
    {32757, "Could not lock required memory."},
    {32752, "Could not allocate file name memory."},
    {32751, "Could not open WinHelp."},
    {28671, "Error accessing printer."},
    {28670, "Could not load required resources."},
    {28669, "Failure reading WIN.INI file."},
    {28667, "Could load required device driver."},
    {28666, "Failure to initialize printer information."},
    {28665, "Failure initializing printer."},
    {28664, "Could not find any printer device drivers."},
    {28663, "Default printer does not exist."},
    {28662, "Multiple connected printer information are conflicting."},
    {28661, "Failure to create proper information."},
    {28660, "Devices section in WIN.INI does not contain entry for requested printer."},
    {24574, "No fonts are available."},
    {20478, "Insufficient memory to process window."},
    {20477, "Invalid file name."},
    {20476, "Buffer too small for file name string."},
};

// Expression-evaluator messages by code 1..16.
constexpr const char* kExpressionErrors[] = {
    "Cannot open file.", "Line too long.", "Field too long.", "Invalid field index.", "Invalid field index.",
    "Syntax error.", "Unrecognized variable.", "Unbalanced brackets.", "Division by zero.",
    "Argument domain error.", "Argument has singularity.", "Overflow.", "Unknown error.", "Unknown error.",
    "Unknown error.", "Unknown error.",
};

// Lines of the heat-transfer instructions; index 0 is the blank line, 1..32 the numbered lines.
constexpr const char* kLines[] = {
    "",
    "   Select heat transfer category from options on this screen.",
    "   A new form will appear for detail input including:",
    "   ... Select heat transfer coefficient from options.",
    "   ... REFERENCE identifies correlation and equations.",
    "   ... Input geometry and flow (as req'd).",
    "   ... Select fluid from list or User Input to manually input properties.",
    "   ... Input temperature(s) and pressure as required.",
    "   ... CALCULATE PROPERTIES of fluid by clicking on button.",
    "   ... Calculate Nusselt Number (and heat transfer coeff) by",
    "          clicking on the CALCULATE Nu AND H button.",
    "   ... Change coefficient units (if desired) displayed in",
    "          list and graph.",
    "   ... Click GRAPH button to graph (if desired).",
    "   Move between inputs by TAB (SHIFT TAB backs up), ENTER, or point and click.",
    "   Additional help is obtained for each selected input box and some",
    "   command buttons by keying F1.  HELP button also available.",
    "   Select geometry from option buttons and detail list.  Graphic shows geometry.",
    "   REFERENCE identifies correlation and equations.",
    "   ... Note: ANNULUS GEOMETRY for annulus only.",
    "   ... Input characteristic length and units.",
    "   ... Input flow velocity.  VELOCITY HELP provides assistance, but requires",
    "          fluid density (next step).  Try it...",
    "   ... Select fluid from options list or User Input to manually input properties.",
    "   ... Input temperature(s) and pressure as required, then CALCULATE PROPERTIES.",
    "   ... CALCULATE NU AND H to calc Nusselt No. and heat transfer coefficient.",
    "   ... Change coefficient units (if desired) displayed in h list and graph.",
    "   ... GRAPH RESULTS and PRINT RESULTS.",
    "   ... RETURN TO MENU starts over; EXIT to exit program.",
    "   Help for selected input boxes and some COMMAND buttons by F1.",
    "   ... Input pressure and units.  Saturation temperature calculated.",
    "   ... Input vapor superheat and wall temperatures.",
    "   ... CALCULATE PROPERTIES",
};

constexpr int B = 0;  // a blank line

QString Join(std::initializer_list<int> lines) {
    QString out;
    bool first = true;
    for (int line : lines) {
        if (!first) out += QStringLiteral("\r\n");
        out += QString::fromLatin1(kLines[line]);
        first = false;
    }
    return out;
}

}  // namespace

QString ErrorNumberText(int number) {
    return number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
}

QString ErrorNumberMessage(int number, const QString& description) {
    return QStringLiteral("Error Number ") + ErrorNumberText(number) + QLatin1Char(' ') + description;
}

QString ErrorNumberMessage(const RunTimeError& error) {
    return ErrorNumberMessage(error.number(), QString::fromStdString(error.what()));
}

QString ExpressionErrorText(int code) {
    if (code < 1 || code > 16) return QString();
    return QString::fromLatin1(kExpressionErrors[code - 1]);
}

QString CommonDialogErrorText(int number) {
    for (const NumberedText& e : kCommonDialogErrors)
        if (e.number == number) return QString::fromLatin1(e.text);
    return QStringLiteral("Unknown error (%1).").arg(number);
}

HeatTransferInstructions BuildHeatTransferInstructions() {
    HeatTransferInstructions texts;
    texts.MenuInstructions = Join({1, B, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, B, 14, 15, 16});
    texts.InternalFlowInstructions = Join({17, 18, 19, 20, 21, 22, B, 23, 24, B, 25, 26, B, 27, 28, B, 14, B, 29});
    texts.ExternalFlowInstructions = Join({17, 18, 20, 21, 22, B, 23, 24, B, 25, 26, B, 27, 28, B, 14, B, 29});
    texts.FreeConvectionInstructions = Join({17, 18, 20, B, 23, 24, B, 25, 26, B, 27, 28, B, 14, B, 29});
    texts.CondensationInstructions = Join({17, 18, 20, 23, 30, 31, 32, B, 25, 26, B, 27, 28, B, 14, B, 29});
    return texts;
}

}  // namespace kaw::shell
