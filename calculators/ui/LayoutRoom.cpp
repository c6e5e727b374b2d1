#include "calculators/ui/LayoutRoom.h"

#include "shell/ui/TextRoom.h"

#include <QLabel>

#include <algorithm>

namespace kaw::calculators {

int WidestCaptionWidth(QLabel* label, const QStringList& texts) { return shell::WidestTextSize(label, texts).width(); }

void ReserveCaptionRoom(QLabel* label, const QStringList& texts) {
    label->setMinimumWidth(std::max(label->minimumWidth(), WidestCaptionWidth(label, texts)));
}

}  // namespace kaw::calculators
