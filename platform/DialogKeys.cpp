#include "platform/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>

namespace kaw::platform {
namespace {

// Watches the dialog itself: a key press reaches it only when the focused control and those
// that hold it left the key alone.
class EscapeIgnorer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void IgnoreEscape(QDialog* dialog) { dialog->installEventFilter(new EscapeIgnorer(dialog)); }

}  // namespace kaw::platform
