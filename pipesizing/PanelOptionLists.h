#pragma once
// The panel's fill of the pipe model's fixed option lists (the texts live in pipesizing/OptionLists.h).
#include <QString>

class QComboBox;

namespace kaw::pipesizing {

// Clears the list and adds the single item "(Unspecified)"; no selection.
void ResetMaterialList(QComboBox* list);
// The five friction models of the incompressible tool; selects item 0.
void FillRoughnessTypeList(QComboBox* list);
// The four friction models of the compressible tool; selects item 0.
void FillCompressibleRoughnessTypeList(QComboBox* list);

}  // namespace kaw::pipesizing
