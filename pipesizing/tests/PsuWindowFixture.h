#pragma once
// The incompressible pipe-sizing window opened from the launcher as a person opens it, with the
// hands of its tests: typing into a box (and leaving it), choosing in a list, menu commands.
#include "pipesizing/PSU_PipeForm.h"

#include "app/MainForm.h"
#include "app/RegisterTools.h"
#include "fluids/SystemData.h"
#include "platform/ComboBox.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/Responders.h"
#include "shell/ui/ToolRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kaw::pipesizing::testing {

class PsuWindowFixture : public ::testing::Test {
protected:
    using ComboBox = kaw::platform::ComboBox;
    using Tool = kaw::shell::Tool;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        kaw::fluids::SystemData = {};
        kaw::fluids::SetDefaultSystemData(kaw::fluids::SystemData);
        kaw::app::RegisterBuiltTools();
        launcher = std::make_unique<kaw::app::MainForm>();
        launcher->show();
        w = open();
    }
    void TearDown() override {
        kaw::shell::DestroyToolWindows();
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The launcher's tile 3, clicked.
    PSU_PipeForm* open() {
        QWidget* tile = launcher->findChild<QWidget*>(QStringLiteral("IMG_Prog_3"));
        EXPECT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        auto* form = qobject_cast<PSU_PipeForm*>(kaw::shell::ToolWindow(Tool::IncompressiblePipeSizing));
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(form->isVisible());
            QApplication::setActiveWindow(form);  // as the click on the tile would
        }
        return form;
    }

    template <typename T>
    T* child(const QString& name) const {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << qPrintable(name);
        return c;
    }
    template <typename T>
    T* child(const char* name) const {
        return child<T>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(QString::fromLatin1(name)); }
    void showTab(int i) { w->TAB_Pipe->setCurrentIndex(i); }
    void pick(const char* listName, const QString& text) {
        auto* c = child<ComboBox>(QString::fromLatin1(listName));
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << listName << " has no " << text.toStdString();
        c->setFocus(Qt::MouseFocusReason);
        c->setCurrentIndex(i);
        emit c->activated(i);
        QCoreApplication::processEvents();
        ASSERT_EQ(c->currentIndex(), i) << listName;
    }
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        if (!b->text().isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        ASSERT_EQ(b->text(), text) << name << ": the box refused a keystroke";
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void menu(const char* name) {
        auto* a = child<QAction>(QString::fromLatin1(name));
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }


    QTemporaryDir dir;
    kaw::platform::testing::MessageRecorder messages;
    kaw::platform::testing::DialogResponder dialogs;
    std::unique_ptr<kaw::app::MainForm> launcher;
    PSU_PipeForm* w = nullptr;
};

}  // namespace kaw::pipesizing::testing
