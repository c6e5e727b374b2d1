#pragma once
// The "Output Preferences" dialog of the pipe-sizing windows: one unit list per reported quantity,
// preselected with the unit its window reports it in, written back into the window's output-unit
// labels on OK. The incompressible window has ten rows, the compressible window twelve; the rows
// are data (OutputPrefRows). The dialog keeps nothing of its own: it reads and writes the labels of
// its window through the two functions it is given.
#include "platform/Dialog.h"

#include <QList>
#include <functional>

class QPushButton;

namespace kaw::platform { class ComboBox; }

namespace kaw::pipesizing {

enum class OutputPrefRows { Incompressible, Compressible };

struct OutputPrefRow {
    const char* caption;     // dialog label ("Delta &P")
    const char* listName;    // unit list (CMB_DeltaPUnits)
    int family;              // unit family that fills the list
    const char* labelName;   // the window's label (LBL_DeltaPUnits)
};
QList<OutputPrefRow> OutputPrefRowTable(OutputPrefRows rows);

class PSU_OutputPrefForm : public platform::Dialog {
    Q_OBJECT
public:
    using LabelReader = std::function<QString(const QString& labelName)>;
    using LabelWriter = std::function<void(const QString& labelName, const QString& unit)>;
    PSU_OutputPrefForm(OutputPrefRows rows, LabelReader read, LabelWriter write, QWidget* parent = nullptr);

    void FillOutputUnitLists();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    platform::ComboBox* List(int row) const { return lists_.value(row); }

private:
    QList<OutputPrefRow> rows_;
    QList<platform::ComboBox*> lists_;
    LabelReader read_;
    LabelWriter write_;
};

}  // namespace kaw::pipesizing
