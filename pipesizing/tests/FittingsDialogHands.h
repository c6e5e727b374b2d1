#pragma once
// A person's hands at the fittings dialog: a tab clicked on the tab bar, a list row clicked or
// double-clicked where it is drawn, a button pressed (it must be enabled).
#include "pipesizing/AddLossPipeForm.h"

#include "platform/ListBox.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace kaw::pipesizing::testing {

inline void ShowFittingsTab(AddLossPipeForm* d, int tab) {
    QTabBar* bar = d->TAB_Losses->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    EXPECT_EQ(d->TAB_Losses->currentIndex(), tab);
}

inline QPoint RowCentre(platform::ListBox* l, int row) {
    l->scrollToItem(l->item(row));
    return l->visualItemRect(l->item(row)).center();
}

inline void ClickRow(platform::ListBox* l, int row) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row));
    EXPECT_EQ(l->currentRow(), row) << l->objectName().toStdString();
}

// A double-click as the mouse makes it: the press that selects, then the double-click.
inline void DoubleClickRow(platform::ListBox* l, int row) {
    const QPoint at = RowCentre(l, row);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// Clicks the row whose text starts with `start`; false when the list has none.
inline bool ClickRowStarting(platform::ListBox* l, const QString& start) {
    for (int i = 0; i < l->count(); ++i) {
        if (!l->item(i)->text().startsWith(start)) continue;
        ClickRow(l, i);
        return true;
    }
    ADD_FAILURE() << l->objectName().toStdString() << " offers no " << start.toStdString();
    return false;
}

inline void PressButton(AddLossPipeForm* d, const char* name) {
    auto* b = d->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace kaw::pipesizing::testing
