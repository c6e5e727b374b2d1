#pragma once
// The policy of the fluid model's record lines (a fluid, its viscosity model, its raw data set and
// the database descriptor): "," between fields, no quoting, a separator at the line end ends the
// line, an empty number field keeps its value, a field that does not convert is passed over, whole
// numbers round half to even, Singles with up to seven significant digits in plain or exponent form
// (1E-05, 2.5E+12), "." whatever the locale. Seven digits read back to a Single that writes the
// same text again.
#include "shell/RecordFields.h"

#include <QString>

namespace kaw::fluids {

inline constexpr shell::RecordPolicy kFluidRecordPolicy{};

inline QString SingleText(float value) { return shell::RecordSingleText(value, shell::NumberForm::Seven); }
inline QString IntegerText(int value) { return QString::number(value); }

// A reader of fluid fields that goes on from `position` (1-based) in `line` and hands its position
// back when it is done, for the records embedded in a fluid's line (viscosity model, raw data).
class FluidFieldReader : public shell::RecordReader {
public:
    FluidFieldReader(const QString& line, int& position) : RecordReader(line, kFluidRecordPolicy), position_(position) {
        Position() = position;
    }
    ~FluidFieldReader() { position_ = Position(); }
    FluidFieldReader(const FluidFieldReader&) = delete;
    FluidFieldReader& operator=(const FluidFieldReader&) = delete;

private:
    int& position_;
};

}  // namespace kaw::fluids
