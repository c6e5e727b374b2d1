#pragma once
// Menu items of the tool windows, named as the design names them (the objectName a test finds).
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>

namespace kaw::shell {

inline QAction* AddMenuItem(QMenu* menu, const char* caption, const char* name, const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    return item;
}

// A checked item whose handler sets the marks itself: the automatic toggle of the click is undone
// before the handler runs.
template <typename Handler>
QAction* AddMarkedMenuItem(QMenu* menu, const char* caption, const char* name, bool checked, Handler handler,
                           const QKeySequence& shortcut = {}) {
    QAction* item = AddMenuItem(menu, caption, name, shortcut);
    item->setCheckable(true);
    item->setChecked(checked);
    QObject::connect(item, &QAction::triggered, item, [item, handler] {
        item->setChecked(!item->isChecked());
        handler();
    });
    return item;
}

inline QAction* AddMenuSeparator(QMenu* menu, const char* name, bool visible = true) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    separator->setVisible(visible);
    return separator;
}

}  // namespace kaw::shell
