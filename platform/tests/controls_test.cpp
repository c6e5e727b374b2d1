// The shared control wrappers, driven as a user and as the windows' code would.
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/LostFocus.h"
#include "platform/OptionArray.h"
#include "platform/testing/Clicks.h"
#include "core/RunTimeError.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kaw::platform;

namespace {

TEST(ComboBox, ClickOnlyOnARealChangeToAValidItem) {
    ComboBox box;
    QSignalSpy clicks(&box, &ComboBox::Click);
    box.addItem("psia");  // Qt would select item 0 here
    box.addItems({"psig", "kPa"});
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
    box.SetListIndex(1);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    box.SetListIndex(1);  // no change
    EXPECT_EQ(clicks.count(), 1);
    box.SelectWithoutClick(2);
    EXPECT_EQ(box.ListIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    box.SetListIndex(0);
    EXPECT_EQ(clicks.count(), 2);
    box.removeItem(0);  // removing the selected item raises nothing
    box.clear();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(box.ListIndex(), -1);
    {
        ComboBox::FillGuard fill(box);
        box.addItems({"a", "b"});
        box.setCurrentIndex(1);
    }
    EXPECT_EQ(clicks.count(), 2);
    box.SetListIndex(1);  // already chosen while filling: no change
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_THROW(box.SetListIndex(2), kaw::RunTimeError);
    EXPECT_THROW(box.SetListIndex(-2), kaw::RunTimeError);
}

TEST(ComboBox, SelectAndClickRaisesClickOnAnUnchangedIndex) {
    ComboBox box;
    box.addItems({"Btu/hr-ft2-F", "W/m2-K", "kcal/hr-m2-C"});
    QSignalSpy clicks(&box, &ComboBox::Click);
    box.SelectAndClick(1);
    ASSERT_EQ(clicks.count(), 1);  // a change: one Click, not two
    box.SelectAndClick(1);         // no change: Click all the same
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 1);
    box.SetListIndex(1);  // the plain call still raises nothing on an unchanged index
    EXPECT_EQ(clicks.count(), 2);
    box.SelectAndClick(-1);  // no selection: nothing to click
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_THROW(box.SelectAndClick(3), kaw::RunTimeError);
}

TEST(ComboBox, UserChoiceFromTheKeyboardClicks) {
    QWidget window;
    auto* box = new ComboBox(&window);
    box->addItems({"ft", "in", "m"});
    window.show();
    box->setFocus();
    QSignalSpy clicks(box, &ComboBox::Click);
    box->SetListIndex(0);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 1);
}

// A list that adjusts to its contents, with a least width of nine characters as the windows give
// their lists, in a window squeezed to its least width: its widest item still shows whole, at a
// larger font too (Qt's own least width for such a list is the nine characters alone).
TEST(ComboBox, ASqueezedLayoutLeavesTheWidestItemWhole) {
    for (const double points : {QApplication::font().pointSizeF(), QApplication::font().pointSizeF() * 11 / 9}) {
        SCOPED_TRACE(points);
        QWidget window;
        QFont font = window.font();
        font.setPointSizeF(points);
        window.setFont(font);
        auto* layout = new QHBoxLayout(&window);
        auto* list = new ComboBox(&window);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(9);
        list->addItems({"Air", "Carbon Dioxide", "Three-parameter"});
        layout->addWidget(list);
        layout->addWidget(new QLineEdit(&window), 1);
        window.show();
        window.resize(1, window.height());
        QCoreApplication::processEvents();
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        EXPECT_GE(field.width() - 2, list->fontMetrics().horizontalAdvance("Three-parameter"))
            << "the list is " << list->width() << " px wide, squeezed below its widest item";
    }
}

TEST(ListBox, QuietChangesSortedCaseInsensitiveAndTabText) {
    ListBox list;
    QSignalSpy clicks(&list, &ListBox::Click);
    list.SetSorted(true);
    for (const char* s : {"water", "Ammonia", "benzene", "Air"}) list.AddItem(s);
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.ItemText(i);
    EXPECT_EQ(items, (QStringList{"Air", "Ammonia", "benzene", "water"}));
    EXPECT_EQ(list.ListIndex(), -1);
    list.SetListIndex(2);
    EXPECT_EQ(clicks.count(), 1);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    list.SetListIndex(0);
    list.Clear();
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_THROW(list.SetListIndex(0), kaw::RunTimeError);
    ListBox columns;
    columns.SetTabStops({80, 160});
    columns.AddItem("Elbow\t90 deg\t0.30");
    EXPECT_EQ(columns.ItemText(0), "Elbow\t90 deg\t0.30");
    columns.resize(300, 100);
    columns.show();
    EXPECT_FALSE(columns.grab().isNull());  // paints through the column delegate
}

TEST(LostFocus, RunsOnFocusToAnotherControlNotOnPopupsAndNotReentrant) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    int calls = 0;
    LostFocusHook* hook = nullptr;
    hook = OnLostFocus(box, [&] {
        ++calls;
        EXPECT_TRUE(hook->running());
        // A handler that moves the focus itself is not entered again.
        box->setFocus(Qt::OtherFocusReason);
        other->setFocus(Qt::OtherFocusReason);
    });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);  // the user tabs on
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hook->running());
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &popup);
    QFocusEvent activation(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &activation);
    EXPECT_EQ(calls, 1);
    QFocusEvent mouse(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &mouse);
    EXPECT_EQ(calls, 2);
}

TEST(OptionArray, NamedButtonsIndexHandlerAndProgrammaticValue) {
    QWidget window;
    OptionArray options(&window, "OPT_Unknowns", 3, {"Pressure drop", "Flow rate", "Diameter"});
    EXPECT_EQ(window.findChild<QRadioButton*>("OPT_Unknowns_2")->text(), "Diameter");
    QSignalSpy clicks(&options, &OptionArray::Click);
    EXPECT_EQ(options.Value(), -1);
    options.SetValue(1);  // code setting the value raises Click, as a user's click does
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    window.show();
    ASSERT_TRUE(kaw::platform::testing::ChooseOption(options.Button(2)));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 2);
    EXPECT_EQ(options.Value(), 2);
    EXPECT_FALSE(options.Button(1)->isChecked());
    options.SetValue(2);  // already chosen
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_THROW(options.SetValue(3), kaw::RunTimeError);
}

}  // namespace
