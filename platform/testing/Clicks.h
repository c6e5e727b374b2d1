#pragma once
// Clicks as a person makes them, for the window tests. A radio button or check box reacts only
// to clicks inside its clickable area (indicator and text); a wide button with short text is
// missed by a click in its middle, so these click the indicator and say whether the click took.
// A drop-down list's entry is chosen as a person chooses it, without its popup.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace kaw::platform::testing {

// The centre of the button's indicator, in its own coordinates.
inline QPoint IndicatorCentre(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement element =
        qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    return button->style()->subElementRect(element, &option, button).center();
}

// Clicks the indicator of a radio button or check box with the left button.
inline void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, IndicatorCentre(button));
}

// Clicks a radio button's indicator and checks that the button is chosen afterwards:
// ASSERT_TRUE(ChooseOption(button)).
inline ::testing::AssertionResult ChooseOption(QRadioButton* button) {
    if (!button) return ::testing::AssertionFailure() << "no such option button";
    ClickIndicator(button);
    if (!button->isChecked())
        return ::testing::AssertionFailure() << button->objectName().toStdString() << " is not chosen after its click";
    return ::testing::AssertionSuccess();
}

// A person chooses the item of the list at `index`: the list takes the focus, its selection
// changes and it reports the choice as the user's (the popup itself is not opened: offscreen
// popups take the activation away from the window); then the events the choice posted are
// handled. The caller checks what the list shows afterwards (a list whose handler refuses an
// item puts its choice back).
inline void ChooseItem(QComboBox* list, int index) {
    if (!list) return;
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(index);
    emit list->activated(index);
    QCoreApplication::processEvents();
}
// The same by the entry's text; says whether the list has the entry and still shows it
// afterwards: ASSERT_TRUE(PickEntry(list, "inches")).
inline ::testing::AssertionResult PickEntry(QComboBox* list, const QString& text) {
    if (!list) return ::testing::AssertionFailure() << "no such list";
    const int i = list->findText(text);
    if (i < 0) return ::testing::AssertionFailure() << list->objectName().toStdString() << " has no " << text.toStdString();
    ChooseItem(list, i);
    if (list->currentIndex() != i)
        return ::testing::AssertionFailure() << list->objectName().toStdString() << " left " << text.toStdString();
    return ::testing::AssertionSuccess();
}

// The column made current by a click into its first cell, then its heading double-clicked (a
// results table's command to change the column's unit).
inline void DoubleClickHeading(QTableWidget* table, int col) {
    if (!table) return;
    const QModelIndex first = table->model()->index(0, col);
    table->scrollTo(first);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
    QHeaderView* heading = table->horizontalHeader();
    const QPoint at(heading->sectionViewportPosition(col) + heading->sectionSize(col) / 2, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace kaw::platform::testing
