#include "pipesizing/PanelOptionLists.h"

#include "pipesizing/OptionLists.h"

#include <QComboBox>

namespace kaw::pipesizing {
namespace {

void FillFixed(QComboBox* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(0);
}

}  // namespace

void ResetMaterialList(QComboBox* list) {
    list->clear();
    list->addItem(UnspecifiedMaterialText());
}

void FillRoughnessTypeList(QComboBox* list) { FillFixed(list, RoughnessTypeListTexts()); }

void FillCompressibleRoughnessTypeList(QComboBox* list) { FillFixed(list, CompressibleRoughnessTypeListTexts()); }

}  // namespace kaw::pipesizing
