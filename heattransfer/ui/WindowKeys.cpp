#include "heattransfer/ui/WindowKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace kaw::heattransfer {

namespace {
constexpr const char* kTabIndex = "tabIndex";

class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        MoveToNextTabIndex(window_);
        return true;
    }

private:
    QWidget* window_;
};

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QWidget* control, std::function<void()> help) : QObject(control), help_(std::move(help)) {}
    void ShowOnPress() { edge_ = QEvent::KeyPress; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == edge_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            help_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> help_;
    QEvent::Type edge_ = QEvent::KeyRelease;
};

QList<QWidget*> NumberedControls(QWidget* window) {
    QList<QWidget*> result;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property(kTabIndex).isValid()) result.append(w);
    return result;
}

bool CanTakeFocus(QWidget* w) { return w->focusPolicy() != Qt::NoFocus && w->isVisible(); }
}  // namespace

void NumberTabOrder(const QList<QWidget*>& order) {
    for (int i = 0; i < order.size(); ++i) order[i]->setProperty(kTabIndex, i);
    // The Tab order links the controls that take the focus: QWidget::setTabOrder does nothing
    // for a label or a frame, so linking through one would leave the order broken there.
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void InstallEnterKeyNavigation(QWidget* window) {
    auto* filter = new EnterKeyFilter(window);
    for (QWidget* w : NumberedControls(window)) w->installEventFilter(filter);
}

void MoveToNextTabIndex(QWidget* window) {
    const QList<QWidget*> controls = NumberedControls(window);
    QWidget* active = QApplication::focusWidget();
    while (active && !active->property(kTabIndex).isValid() && active != window) active = active->parentWidget();
    if (!active || !active->property(kTabIndex).isValid()) return;
    const int count = static_cast<int>(controls.size());
    int t = active->property(kTabIndex).toInt() + 1;
    if (active->property(kTabIndex).toInt() == count - 1) t = 0;
    for (int guard = 0; guard <= count; ++guard) {
        QWidget* found = nullptr;
        for (QWidget* w : controls)
            if (w->property(kTabIndex).toInt() == t) {
                found = w;
                break;
            }
        if (!found) return;
        if (!found->isEnabled()) {
            ++t;
            continue;
        }
        if (CanTakeFocus(found)) found->setFocus(Qt::TabFocusReason);
        return;
    }
}

void OnHelpKey(QWidget* control, std::function<void()> help) { control->installEventFilter(new HelpKeyFilter(control, std::move(help))); }

void HelpOnKeyPress(QWidget* control) {
    for (QObject* child : control->children())
        if (auto* filter = dynamic_cast<HelpKeyFilter*>(child)) filter->ShowOnPress();
}

}  // namespace kaw::heattransfer
