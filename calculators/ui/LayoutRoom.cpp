#include "calculators/ui/LayoutRoom.h"

#include <QLabel>

#include <algorithm>

namespace kaw::calculators {

int WidestCaptionWidth(QLabel* label, const QStringList& texts) {
    const QString shown = label->text();
    int width = label->sizeHint().width();
    for (const QString& text : texts) {
        label->setText(text);
        width = std::max(width, label->sizeHint().width());
    }
    label->setText(shown);
    return width;
}

void ReserveCaptionRoom(QLabel* label, const QStringList& texts) {
    label->setMinimumWidth(std::max(label->minimumWidth(), WidestCaptionWidth(label, texts)));
}

}  // namespace kaw::calculators
