#include "platform/LostFocus.h"

#include <QFocusEvent>
#include <QWidget>

namespace kaw::platform {

LostFocusHook::LostFocusHook(QWidget* widget, std::function<void()> handler)
    : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
}

bool LostFocusHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !running_ && handler_) {
            running_ = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{running_};
            handler_();
        }
    }
    return QObject::eventFilter(watched, event);
}

LostFocusHook* OnLostFocus(QWidget* widget, std::function<void()> handler) {
    return new LostFocusHook(widget, std::move(handler));
}

GotFocusHook::GotFocusHook(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
}

bool GotFocusHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && handler_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) handler_();
    }
    return QObject::eventFilter(watched, event);
}

GotFocusHook* OnGotFocus(QWidget* widget, std::function<void()> handler) {
    return new GotFocusHook(widget, std::move(handler));
}

}  // namespace kaw::platform
