#pragma once
// Fixed texts that several windows show: the message of a trapped run-time error, the expression
// evaluator's error messages, the common dialogs' error messages and the five instruction texts
// of the heat-transfer tool.
#include <QString>

namespace kaw {
class RunTimeError;
}

namespace kaw::shell {

// A run-time error number as the classic number-to-text conversion writes it: a leading blank
// for a number that is not negative (" 11").
QString ErrorNumberText(int number);
// "Error Number " + ErrorNumberText + " " + description, the message of a trapped run-time error:
// "Error Number  6 Overflow" for a number beyond single precision.
QString ErrorNumberMessage(int number, const QString& description);
QString ErrorNumberMessage(const RunTimeError& error);

// Wording of an expression-evaluator error code (1..16); "" for any other code.
QString ExpressionErrorText(int code);
// Wording of a common-dialog error number; "Unknown error (n)." for a number not in the table.
// The cancel code kCommonDialogCancel is not an error: callers test for it first.
QString CommonDialogErrorText(int number);
inline constexpr int kCommonDialogCancel = 32755;

// The instruction texts of the heat-transfer menu and of its four calculators, lines joined by
// CR LF.
struct HeatTransferInstructions {
    QString MenuInstructions;
    QString InternalFlowInstructions;
    QString ExternalFlowInstructions;
    QString FreeConvectionInstructions;
    QString CondensationInstructions;
};
HeatTransferInstructions BuildHeatTransferInstructions();

}  // namespace kaw::shell
