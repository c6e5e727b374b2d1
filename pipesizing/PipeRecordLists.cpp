#include "pipesizing/PipeRecordLists.h"

#include <QItemSelectionModel>
#include <QListWidget>

namespace kaw::pipesizing {

void ShowSpecWindowStatus(pipe::CPipe& pipe, QListWidget& list) {
    list.clear();
    list.addItems(pipe.SpecWindowStatusLines());
}

void FillMDSelection(const pipe::CPipe& pipe, QListWidget& list) {
    list.clear();
    for (const auto& row : pipe.MDSelectionRows()) {
        auto* item = new QListWidgetItem(row.text, &list);
        item->setData(Qt::UserRole, int(row.code));
    }
    const auto rows = pipe.MDSelectionRows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].selected) list.item(i)->setSelected(true);
    list.setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

}  // namespace kaw::pipesizing
