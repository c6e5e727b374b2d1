#pragma once
// List-box forms of the pipe's definition report and of its model-data selection list.
#include "pipe/CPipe.h"

class QListWidget;

namespace kaw::pipesizing {

// Runs the definition check and writes its report into the list (cleared first).
void ShowSpecWindowStatus(pipe::CPipe& pipe, QListWidget& list);
// Clears the list and adds one row per model-data attribute, the parameter code as the row's item
// data (Qt::UserRole); selects the rows whose code the pipe has chosen and leaves no current row.
// The list should allow several selected rows.
void FillMDSelection(const pipe::CPipe& pipe, QListWidget& list);

}  // namespace kaw::pipesizing
