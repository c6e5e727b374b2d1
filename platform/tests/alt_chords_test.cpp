// An Alt chord that no shortcut takes types nothing (platform/AltChords.h): what reaches a text
// box, a spin box, a text area and a drop-down list, what AltGr still types, and the shortcuts and
// access keys that still act. A menu title's access key opens its menu every time, where a
// control's caption marks the same letter.
#include "platform/AltChords.h"
#include "platform/testing/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using kaw::platform::GiveMenuTitlesTheirAccessKeys;
using kaw::platform::StopAltChordsTyping;
using kaw::platform::WithoutAccessKeyMark;

namespace {

// A window that notes the key presses its controls leave to it.
class KeyWindow : public QWidget {
public:
    QList<QKeyCombination> left;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        left << event->keyCombination();
        QWidget::keyPressEvent(event);
    }
};

void ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The key presses as the desktop delivers them: an Alt chord with its letter's text; AltGr as the
// third level of an X11 or Wayland layout (no modifier), as the Mode_switch key (the group
// switch) and as Ctrl+Alt (Windows, some remote sessions), each with the character it gives.
TEST(AltChords, AnAltChordTypesNothingWhileAltGrAndPlainKeysType) {
    StopAltChordsTyping();
    KeyWindow window;
    auto* box = new QLineEdit(&window);
    ShowActive(&window);
    struct Press {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* after;  // the box's text after the press
    };
    const Press presses[] = {
        {"Alt+Z", Qt::Key_Z, Qt::AltModifier, "z", "14.7"},
        {"Alt+Shift+V", Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier, "V", "14.7"},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, "1", "14.7"},
        {"Alt+.", Qt::Key_Period, Qt::AltModifier, ".", "14.7"},
        {"Alt+Meta+E", Qt::Key_E, Qt::AltModifier | Qt::MetaModifier, "e", "14.7"},
        {"AltGr+Q, third level", Qt::Key_At, Qt::NoModifier, "@", "14.7@"},
        {"AltGr+Q, group switch", Qt::Key_At, Qt::GroupSwitchModifier, "@", "14.7@"},
        {"AltGr+Q, Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", "14.7@"},
        {"AltGr+E, Ctrl+Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\u20ac", "14.7\u20ac"},
        {"z", Qt::Key_Z, Qt::NoModifier, "z", "14.7z"},
        {"Shift+Z", Qt::Key_Z, Qt::ShiftModifier, "Z", "14.7Z"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        box->setText(QStringLiteral("14.7"));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        window.left.clear();
        QTest::sendKeyEvent(QTest::Click, box, p.key, QString::fromUtf8(p.text), p.modifiers);
        EXPECT_EQ(box->text(), QString::fromUtf8(p.after));
        // An Alt chord the box did not type goes on to its window, as a key no control took.
        const bool typed = box->text() != QLatin1String("14.7");
        EXPECT_EQ(window.left.contains(QKeyCombination(p.modifiers, p.key)), !typed);
    }
}

// Each control that types a key's text: the Alt chord leaves it as it was, the plain key types.
TEST(AltChords, NoControlThatTypesTakesTheChord) {
    StopAltChordsTyping();
    struct Control {
        const char* what;
        std::function<QWidget*()> make;
        std::function<QString(QWidget*)> shows;
    };
    const auto editText = [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); };
    const Control controls[] = {
        {"text box", [] { return new QLineEdit; }, [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
        {"spin box", [] { return new QSpinBox; }, [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
        {"text area", [] { return new QPlainTextEdit; },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
        {"rich text area", [] { return new QTextEdit; }, [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
        {"editable drop-down list",
         [] {
             auto* list = new QComboBox;
             list->setEditable(true);
             return list;
         },
         editText},
        {"drop-down list",
         [] {
             auto* list = new QComboBox;
             list->addItems({QStringLiteral("inches"), QStringLiteral("mm"), QStringLiteral("feet")});
             return list;
         },
         editText},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* control = c.make();
        layout->addWidget(control);
        ShowActive(&window);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const QString before = c.shows(control);
        QTest::keyClick(control, Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(control, Qt::Key_5, Qt::AltModifier);
        EXPECT_EQ(c.shows(control), before);
        QTest::keyClick(control, Qt::Key_M);
        QTest::keyClick(control, Qt::Key_5);
        EXPECT_NE(c.shows(control), before) << "the plain keys should type or choose";
    }
}

// What takes an Alt chord still acts on it: an enabled button's access key clicks it, a check
// box's toggles it, a label's moves the focus to its box, the menu bar's opens its menu, a menu
// item's Alt shortcut runs it; a greyed button's access key does nothing.
TEST(AltChords, AccessKeysAndShortcutsStillAct) {
    StopAltChordsTyping();
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    int exports = 0;
    QAction* exportItem = file->addAction(QStringLiteral("Export"));
    exportItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    QObject::connect(exportItem, &QAction::triggered, [&exports] { ++exports; });
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    auto* box = new QLineEdit(QStringLiteral("14.7"));
    auto* go = new QPushButton(QStringLiteral("&Go"));
    auto* view = new QPushButton(QStringLiteral("&View Chart..."));
    view->setEnabled(false);
    auto* metric = new QCheckBox(QStringLiteral("&Metric"));
    auto* pressureLabel = new QLabel(QStringLiteral("&Pressure"));
    auto* pressure = new QLineEdit;
    pressureLabel->setBuddy(pressure);
    for (QWidget* w : std::initializer_list<QWidget*>{box, go, view, metric, pressureLabel, pressure}) layout->addWidget(w);
    window.setCentralWidget(client);
    int goes = 0;
    int views = 0;
    QObject::connect(go, &QPushButton::clicked, [&goes] { ++goes; });
    QObject::connect(view, &QPushButton::clicked, [&views] { ++views; });
    ShowActive(&window);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());

    // A button's access key clicks it as a short press does, when its press has shown.
    QTest::keyClick(box, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return goes == 1; }));
    QTest::keyClick(box, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return metric->isChecked(); }));
    QTest::keyClick(box, Qt::Key_V, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(views, 0);
    QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(box->text(), "14.7");
    QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(pressure->hasFocus());
    QTest::keyClick(pressure, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    file->close();
    EXPECT_EQ(pressure->text(), "");
}

// A window with a File and an Edit menu whose controls' captions mark letters of their own and
// the menus' letters: a list labelled "&Fluid", a button "&Edit List...", a group "&File Kind", a
// tab "&Edit" and a pressure box labelled "&Pressure".
struct MenuWindow {
    QMainWindow window;
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QComboBox* fluid = nullptr;
    QLabel* fluidLabel = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* editList = nullptr;
    QGroupBox* kind = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* pressureLabel = nullptr;
    QLineEdit* pressure = nullptr;
    int saves = 0;

    MenuWindow() {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        QObject::connect(file->addAction(QStringLiteral("&Save")), &QAction::triggered, [this] { ++saves; });
        file->addAction(QStringLiteral("&Open..."));
        edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
        edit->addAction(QStringLiteral("&Copy"));
        auto* client = new QWidget;
        auto* layout = new QVBoxLayout(client);
        fluidLabel = new QLabel(QStringLiteral("&Fluid"));
        fluid = new QComboBox;
        fluid->addItems({QStringLiteral("Air"), QStringLiteral("Nitrogen"), QStringLiteral("Steam")});
        fluidLabel->setBuddy(fluid);
        box = new QLineEdit;
        editList = new QPushButton(QStringLiteral("&Edit List..."));
        kind = new QGroupBox(QStringLiteral("&File Kind"));
        new QVBoxLayout(kind);
        kind->layout()->addWidget(new QCheckBox(QStringLiteral("Text")));
        tabs = new QTabWidget;
        tabs->addTab(new QWidget, QStringLiteral("&Edit"));
        tabs->addTab(new QWidget, QStringLiteral("&Notes"));
        pressureLabel = new QLabel(QStringLiteral("&Pressure"));
        pressure = new QLineEdit;
        pressureLabel->setBuddy(pressure);
        for (QWidget* w : std::initializer_list<QWidget*>{fluidLabel, fluid, box, editList, kind, tabs, pressureLabel, pressure})
            layout->addWidget(w);
        window.setCentralWidget(client);
    }
};

// The window active again after the activations still pending: the offscreen platform activates
// a closed menu's window late, where a desktop gives a menu no activation at all.
void KeepActive(QWidget* window) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
}

// Alt and the menu's letter from the box, five times: the menu opens each time, Escape closes it
// and a second Escape leaves its title, and the focus is back in the box with the list's choice
// as it was.
void ExpectMenuEveryTime(QLineEdit* box, Qt::Key letter, QMenu* menu, const QComboBox* list) {
    const QString chosen = list->currentText();
    box->setFocus();
    for (int press = 1; press <= 5; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, letter, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(list->currentText(), chosen);
        KeepActive(box->window());
    }
    EXPECT_TRUE(box->hasFocus());
}

TEST(MenuAccessKeys, AMenuTitlesLetterOpensItsMenuEveryTimeAndTheControlsCaptionsLoseTheirMark) {
    StopAltChordsTyping();
    GiveMenuTitlesTheirAccessKeys();
    MenuWindow w;
    ShowActive(&w.window);
    EXPECT_EQ(w.fluidLabel->text(), "Fluid");
    EXPECT_EQ(w.editList->text(), "Edit List...");
    EXPECT_EQ(w.kind->title(), "File Kind");
    EXPECT_EQ(w.tabs->tabText(0), "Edit");
    // Letters no menu title holds stay with their controls.
    EXPECT_EQ(w.tabs->tabText(1), "&Notes");
    EXPECT_EQ(w.pressureLabel->text(), "&Pressure");

    ExpectMenuEveryTime(w.box, Qt::Key_F, w.file, w.fluid);
    ExpectMenuEveryTime(w.box, Qt::Key_E, w.edit, w.fluid);
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), w.file);
    QTest::keyClick(w.file, Qt::Key_S);
    EXPECT_EQ(w.saves, 1);
    EXPECT_EQ(w.fluid->currentText(), "Air");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(w.box, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(w.pressure->hasFocus());
    QTest::keyClick(w.pressure, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.tabs->currentIndex(), 1);
}

// A caption set anew while the window is shown (a geometry renaming its boxes' labels) gives up a
// menu's letter as well: once the window has laid itself out, and for the key at once, before it
// has. A letter no menu holds stays with the caption.
TEST(MenuAccessKeys, ACaptionSetLaterGivesUpTheMenusLetter) {
    StopAltChordsTyping();
    GiveMenuTitlesTheirAccessKeys();
    MenuWindow w;
    ShowActive(&w.window);
    w.pressureLabel->setText(QStringLiteral("Wetted P&erimeter"));
    KeepActive(&w.window);
    EXPECT_EQ(w.pressureLabel->text(), "Wetted Perimeter");

    w.fluidLabel->setText(QStringLiteral("Fluid &Edit"));
    w.box->setFocus();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(w.box, Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), w.edit);
        QTest::keyClick(w.edit, Qt::Key_Escape);
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QTest::keyClick(bar, Qt::Key_Escape);
        ASSERT_TRUE(w.box->hasFocus());
    }
    EXPECT_EQ(w.fluidLabel->text(), "Fluid Edit");
    EXPECT_EQ(w.fluid->currentText(), "Air");

    w.pressureLabel->setText(QStringLiteral("&Pressure"));
    KeepActive(&w.window);
    EXPECT_EQ(w.pressureLabel->text(), "&Pressure");
    QTest::keyClick(w.box, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(w.pressure->hasFocus());
}

// A window without a menu bar keeps every access key: its "&Fluid" label puts the focus on the list.
TEST(MenuAccessKeys, AWindowWithoutAMenuBarKeepsItsKeys) {
    StopAltChordsTyping();
    GiveMenuTitlesTheirAccessKeys();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("&Fluid"));
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("Air"), QStringLiteral("Steam")});
    label->setBuddy(list);
    auto* box = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{label, list, box}) layout->addWidget(w);
    ShowActive(&window);
    EXPECT_EQ(label->text(), "&Fluid");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(list->hasFocus());
}

TEST(MenuAccessKeys, ACaptionWithoutItsMark) {
    EXPECT_EQ(WithoutAccessKeyMark(QStringLiteral("&Fluid List")), "Fluid List");
    EXPECT_EQ(WithoutAccessKeyMark(QStringLiteral("Typ&e")), "Type");
    EXPECT_EQ(WithoutAccessKeyMark(QStringLiteral("Nozzle, Orifice, && &Venturi")), "Nozzle, Orifice, && Venturi");
    EXPECT_EQ(WithoutAccessKeyMark(QStringLiteral("Plain")), "Plain");
}

}  // namespace
