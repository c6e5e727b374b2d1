#pragma once
// The window tests' way into a tool: the launcher shown with every built tool registered, the
// tool's tile clicked as a person clicks it, and the helpers that find a control of the window by
// its objectName and type, choose and click the way a person does, checking that each step took
// effect. Message boxes are answered by the recorder `messages`.
#include "app/MainForm.h"
#include "platform/ComboBox.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kaw::app::testing {

// The launcher for one test. TearDown destroys every tool window, then the launcher, and deletes
// what waits for deletion; a fixture that overrides it calls it after closing its own windows.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks the launcher's tile of the tool and returns the tool's window, shown and made the
    // active one as the click would; nullptr, with a failure, when no enabled tile opens one.
    QWidget* OpenFromTile(shell::Tool tool);
    // Makes the window the active one, after pending activations of other windows.
    static void Activate(QWidget* window);

    std::unique_ptr<MainForm> launcher;
    platform::testing::MessageRecorder messages;
};

// The window `w` of one tool, of class Form, and the hands that work it.
template <typename Form>
class ToolWindowTest : public LauncherTest {
protected:
    // The tool's window from its tile (see OpenFromTile); nullptr, with a failure, when the tile
    // opens a window of another class.
    Form* OpenTool(shell::Tool tool) {
        QWidget* window = OpenFromTile(tool);
        auto* form = qobject_cast<Form*>(window);
        EXPECT_TRUE(form || !window) << "tile " << static_cast<int>(tool) << " opened " << window->metaObject()->className();
        return form;
    }

    template <typename T>
    T* child(const QString& name) const {
        T* c = w->template findChild<T*>(name);
        EXPECT_NE(c, nullptr) << qPrintable(name);
        return c;
    }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    platform::ComboBox* list(const QString& name) const { return child<platform::ComboBox>(name); }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    QAction* item(const QString& name) const { return child<QAction>(name); }
    QString text(const QString& name) const { return box(name)->text(); }

    // Clicks into the box, selects what it holds, deletes it and types the text key by key.
    void type(const QString& name, const QString& keys) {
        QLineEdit* b = box(name);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << qPrintable(name) << " is hidden or greyed";
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ASSERT_TRUE(b->hasFocus()) << qPrintable(name);
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, keys);
    }
    // Types the text and checks that the box took it.
    void enter(const QString& name, const QString& keys) {
        type(name, keys);
        EXPECT_EQ(text(name), keys) << qPrintable(name);
    }
    // Puts the focus into the box without a click (the way back into a box that a failed check
    // holds on to), deletes its text, types the text key by key and checks that the box took it.
    void focusAndType(const QString& name, const QString& keys) {
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, keys);
        EXPECT_EQ(b->text(), keys) << qPrintable(name);
    }
    // Deletes the box's text as a person does (select all, Backspace).
    void erase(const QString& name) {
        QLineEdit* b = box(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text(), "") << qPrintable(name);
    }
    // Picks the item from the list as a mouse does: the list jumps to it and reports one choice.
    void pick(const QString& name, const QString& entry) {
        platform::ComboBox* c = list(name);
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << qPrintable(name) << " lists no " << qPrintable(entry);
        c->setFocus(Qt::MouseFocusReason);
        c->setCurrentIndex(i);
        emit c->activated(i);
        EXPECT_EQ(c->currentText(), entry);
    }
    // Enters the list and walks to the item with the keyboard (Home, then Down), each step a change.
    void choose(const QString& name, const QString& entry) {
        platform::ComboBox* c = list(name);
        const int target = c->findText(entry);
        ASSERT_GE(target, 0) << qPrintable(name) << " has no " << qPrintable(entry);
        c->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < target; ++i) QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentText(), entry) << qPrintable(name);
    }
    void click(const QString& name) {
        QPushButton* b = button(name);
        ASSERT_TRUE(b->isEnabled()) << qPrintable(name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Chooses the menu item.
    void choose(const QString& name) {
        QAction* a = item(name);
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << qPrintable(name);
        a->trigger();
    }

    Form* w = nullptr;
};

}  // namespace kaw::app::testing
