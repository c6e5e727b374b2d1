/*
 * Converts twips to pixels for control and window geometry, and creates named buttons and labels
 * that their parent owns and the caller still has to place.
 */
#include "compressible/ui/FluidEditControls.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace kaw::compressible {

using platform::TwipsToPixels;

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    // Left and width are converted separately, so the right edge is the sum of two conversions.
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Qt makes a dialog's push buttons auto-default; without this, Enter could press one.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void SetClientTwips(QWidget* window, int width, int height) {
    // Sets minimum and maximum size alike, excluding the window frame.
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace kaw::compressible
