#pragma once
// The "Input Data" block of the incompressible results: the echo of every input that was not the
// unknown, with the quantities derived from it, the fluid properties and the fittings' K.
#include "pipe/PipeCase.h"

#include <QStringList>

namespace kaw::pipe {

// Appends the block to `results`. massFlow (lbm/s) is used when the unknown is the flow, diameter
// (ft) when it is the diameter; otherwise both come from the case. Reads pipe 1 of
// PipeObjects for its friction factor and absolute roughness. All values are computed before
// the first line is added, so an arithmetic fault (kaw::RunTimeError) adds nothing. Returns true.
bool WriteInputDataLines(const PipeCase& c, double massFlow, float diameter, QStringList& results);

// General number form of a Single: up to seven significant digits, "." as decimal point whatever
// the locale, no zero before the point below 1 (.5, -.25), exponent form ("1E-08", "1.5E+07") when
// the digits do not fit; no blanks.
// Exponent form from 10^7 up and below 10^-4. Infinity or NaN: kaw::RunTimeError (overflow).
QString GeneralNumberText(float value);
// The same form of a Double with up to 15 significant digits (exponent form from 10^15 up).
QString GeneralDoubleText(double value);

// One result line: "  " label " = " FormatReportNumber(value), then " " unit when unit is not empty.
QString ResultLine(const char* label, double value, const QString& unit = QString());

}  // namespace kaw::pipe
