#include "shell/ui/WindowCaption.h"

#include "shell/ui/TextRoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace kaw::shell {
namespace {

// The squares of the title bar beside the caption: the icon, three buttons, and half a square of
// padding at each end of the text.
constexpr int kTitleBarSquares = 5;

// What FitWindowToCaption added, kept on the window so that a later fit (a shorter caption, a
// layout that has grown) takes it back first.
constexpr const char* kPaddingProperty = "kawCaptionPadding";
constexpr const char* kMinimumProperty = "kawCaptionMinimum";

// The widget whose contents margins pad a window whose layout fixes its size: a main window's
// central widget, so that the menu bar still spans the window; else the window itself.
QWidget* PaddedWidget(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget() && main->centralWidget()->layout())
        return main->centralWidget();
    return window;
}

bool LayoutFixesSize(const QLayout* layout) {
    if (!layout) return false;
    const QLayout::SizeConstraint c = layout->sizeConstraint();
    return c != QLayout::SetDefaultConstraint && c != QLayout::SetNoConstraint;
}

// Pads the contents of a window whose layout sets its size, half the shortfall at each side.
void PadToWidth(QWidget* window, QLayout* layout, int need) {
    QWidget* padded = PaddedWidget(window);
    const int oldPad = padded->property(kPaddingProperty).toInt();
    const QSize natural = layout->sizeConstraint() == QLayout::SetFixedSize ? layout->totalSizeHint() : layout->totalMinimumSize();
    const int pad = qMax(0, need - (natural.width() - oldPad));
    if (pad == oldPad) return;
    const QMargins m = padded->contentsMargins();
    const int oldLeft = oldPad / 2, oldRight = oldPad - oldLeft;
    const int left = pad / 2, right = pad - left;
    padded->setProperty(kPaddingProperty, pad);
    padded->setContentsMargins(m.left() - oldLeft + left, m.top(), m.right() - oldRight + right, m.bottom());
    // The new size at once, not after the events the margins posted: the window is being shown.
    if (padded != window) padded->updateGeometry();
    layout->invalidate();
    layout->activate();
}

// Gives any other window the minimum width, with what its layout needs now (the layout keeps an
// explicit minimum width, so it is taken afresh at each change of the layout).
void WidenTo(QWidget* window, QLayout* layout, int need) {
    const bool fittedBefore = window->property(kMinimumProperty).isValid();
    if (!fittedBefore && window->minimumWidth() >= need && window->width() >= need) return;
    const int contents = layout ? layout->totalMinimumSize().width() : 0;
    const int minimum = qMax(need, contents);
    window->setProperty(kMinimumProperty, minimum);
    if (window->maximumWidth() < minimum) window->setMaximumWidth(minimum);
    if (window->minimumWidth() != minimum) window->setMinimumWidth(minimum);
    if (window->width() < minimum) window->resize(minimum, window->height());
}

class CaptionKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange && type != QEvent::LayoutRequest &&
            type != QEvent::Resize)
            return false;
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow()) return false;
        // A window still being built is fitted when it is shown: asked for its layout's sizes
        // earlier, a list that fits its items would keep the minimum it had while still empty.
        if (type != QEvent::Show && !w->isVisible()) return false;
        // A window that sizes itself once it is shown (a message box) is fitted again.
        if (type == QEvent::Resize && w->width() >= CaptionWidth(w->windowTitle())) return false;
        // The texts of a window of fixed geometry get their room first: the window may grow.
        if (type == QEvent::Show && HasTitleBar(w)) FitTextsInPlace(w);
        FitWindowToCaption(w);
        if (type != QEvent::Resize && HasTitleBar(w)) FitWrappedLines(w);
        return false;
    }
};

}  // namespace

QFont TitleBarFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

int TitleBarChromeWidth() { return kTitleBarSquares * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight); }

int CaptionWidth(const QString& caption) {
    if (caption.isEmpty()) return 0;
    return QFontMetrics(TitleBarFont()).horizontalAdvance(caption) + TitleBarChromeWidth();
}

bool HasTitleBar(const QWidget* window) {
    if (!window || !window->isWindow() || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

void FitWindowToCaption(QWidget* window) {
    if (!HasTitleBar(window)) return;
    const int need = CaptionWidth(window->windowTitle());
    QLayout* layout = window->layout();
    if (LayoutFixesSize(layout)) {
        PadToWidth(window, layout, need);
    } else {
        WidenTo(window, layout, need);
    }
}

void KeepCaptionsWhole() {
    static QPointer<CaptionKeeper> keeper;
    if (keeper || !qApp) return;
    keeper = new CaptionKeeper(qApp);
    qApp->installEventFilter(keeper);
}

}  // namespace kaw::shell
