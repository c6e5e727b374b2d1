#pragma once
// What a window test of a small calculator uses to drive the window as a person would: find a
// control by its name, type into a box key by key, pick a unit, click a button, choose a menu item.
#include "app/MainForm.h"
#include "platform/ComboBox.h"
#include "platform/testing/Clicks.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace kaw::calculators::testing {

template <typename Form>
class CalculatorWindowDriver : public ::testing::Test {
protected:
    // Clicks the launcher's tile of the tool and returns the tool's window, shown and active.
    static Form* OpenFromTile(app::MainForm& launcher, shell::Tool tool) {
        QWidget* tile = launcher.findChild<QWidget*>(QStringLiteral("IMG_Prog_%1").arg(static_cast<int>(tool)));
        EXPECT_NE(tile, nullptr);
        if (!tile) return nullptr;
        EXPECT_TRUE(tile->isEnabled());
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        auto* form = qobject_cast<Form*>(shell::ToolWindow(tool));
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(form->isVisible());
            Activate(form);  // as the click on the tile would
        }
        return form;
    }
    // Makes the window the active one, after pending activations of other windows.
    static void Activate(QWidget* window) {
        QCoreApplication::processEvents();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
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
    // Deletes the box's text as a person does (select all, Backspace).
    void erase(const QString& name) {
        QLineEdit* b = box(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text(), "") << qPrintable(name);
    }
    // Chooses a unit from the row's list.
    void pick(const QString& name, const QString& unit) {
        platform::ComboBox* c = list(name);
        const int i = c->findText(unit);
        ASSERT_GE(i, 0) << qPrintable(name) << " lists no " << qPrintable(unit);
        c->setFocus(Qt::MouseFocusReason);
        c->setCurrentIndex(i);
        emit c->activated(i);
        EXPECT_EQ(c->currentText(), unit);
    }
    void click(const QString& name) {
        QPushButton* b = button(name);
        ASSERT_TRUE(b->isEnabled()) << qPrintable(name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void choose(const QString& name) {
        QAction* a = item(name);
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << qPrintable(name);
        a->trigger();
    }

    // Chooses "Save Results to File...", and runs `person` on the modal dialog while it is open.
    template <typename Dialog>
    void SaveWith(const std::function<void(Dialog*)>& person) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QCoreApplication::processEvents();  // the dialog settles as it is shown
            ran = true;
            person(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the save dialog is still open";
                dialog->reject();
            }
        });
        choose(QStringLiteral("MNU_FileFile"));
        EXPECT_TRUE(ran);
    }
    // In the save dialog: Overwrite (0) or Append (1), the path, then OK.
    static void SaveAs(QDialog* dialog, int mode, const QString& path = QString()) {
        auto* option = dialog->findChild<QRadioButton*>(QStringLiteral("OPT_Write_%1").arg(mode));
        ASSERT_NE(option, nullptr);
        ASSERT_TRUE(platform::testing::ChooseOption(option));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("TXT_FileBox"));
        if (!path.isEmpty()) {
            file->selectAll();
            QTest::keyClicks(file, path);
            ASSERT_EQ(file->text(), path);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BTN_OK")), Qt::LeftButton);
    }

    Form* w = nullptr;
};

}  // namespace kaw::calculators::testing
