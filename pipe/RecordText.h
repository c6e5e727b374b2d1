#pragma once
// The policy of the pipe's comma-separated record lines (the pipe record and the output archive):
// "," between fields, no quoting, a separator at the line end ends the line, an empty number field
// keeps its value, a field that does not convert (or is missing) is passed over and marks the line
// malformed, whole numbers round half to even, Singles with seven digits, Doubles with fifteen.
#include "shell/RecordFields.h"

#include <QString>

namespace kaw::pipe {

inline constexpr shell::RecordPolicy kPipeRecordPolicy{};

// A text field: line breaks and commas, which would split the record, become blanks; trimmed.
QString RecordTextField(const QString& text);

}  // namespace kaw::pipe
