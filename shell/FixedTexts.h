#pragma once
// Fixed texts that several windows show: the expression evaluator's error messages, the common
// dialogs' error messages and the five instruction texts of the heat-transfer tool.
#include <QString>

namespace kaw::shell {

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
