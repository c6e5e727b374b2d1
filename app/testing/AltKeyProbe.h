#pragma once
// The Alt keys of a window, tried as a person presses them: the focus in a text box holding a
// typed value (in a window without one, a drop-down list), Alt+<letter> pressed for every letter
// that no enabled control shown in the window takes as its access key (the access keys of greyed
// controls among them). Each press must leave what the control shows as it was, show no message,
// open or close no window, press no button and keep the focus where it is. The letters an enabled control takes
// are not pressed: they would act (a click, a menu, the focus to a labelled box).
//
// The access keys are read as Qt grabs them (QKeySequence::mnemonic of the text): push buttons,
// check boxes and option buttons, labels with a buddy, group titles, tabs and the menu bar's
// titles, and the Alt+letter shortcuts of the window's menu items and shortcuts. A control that is
// hidden (on a tab not shown) or greyed takes none.
//
// A title of the window's menu bar holds its letter alone: Alt+<its letter> opens its menu every
// time, and the menu's own letters then choose its commands. A control or shortcut that holds the
// same letter, shown or hidden, enabled or greyed, shares it with the menu, and Qt hands such a
// key to each holder in turn: every other Alt+F would put the focus on a list labelled "&Fluid",
// whose next letter picks an entry. Try reports every such pair.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kaw::platform::testing {
class MessageRecorder;
}

namespace kaw::app::testing {

// The letter keys (Qt::Key_A..Qt::Key_Z) of a window's access keys.
struct AccessKeys {
    QSet<int> taken;   // by an enabled control shown now
    QSet<int> greyed;  // by a greyed or hidden control only
};
AccessKeys AccessKeysOf(const QWidget* window);
// Each letter a title of the window's menu bar shares with another holder (see above), one line
// each naming the letter and both holders; empty when every menu title holds its letter alone.
QStringList MenuKeysShared(const QWidget* window);

// The text box a person would type into: the first shown, enabled and editable one in the
// window's focus order from its focused control; nullptr when the window has none.
QLineEdit* TypingBox(QWidget* window);
// The same of the drop-down lists a person chooses from (not editable, more than one item).
QComboBox* ChoiceList(QWidget* window);

class AltKeyProbe {
public:
    explicit AltKeyProbe(const platform::testing::MessageRecorder& messages) : messages_(messages) {}

    // Tries the window's Alt keys (see above) and puts the box back as it was: a box that held a
    // value has it typed again, an empty one gets "1" and is emptied after. Returns what went
    // wrong, headed by `where`: the menu titles' letters that other holders share (as
    // SharedMenuKeys), and a line with each press that typed or acted.
    QStringList Try(QWidget* window, const QString& where);
    // The letters that the window's menu titles share with other holders now (MenuKeysShared),
    // headed by `where`, each pair of the window once however often it is asked: a sweep asks
    // after every step, as a caption that changes may take a menu's letter.
    QStringList SharedMenuKeys(const QWidget* window, const QString& where);

    // What was tried: windows with a box, with a list only, those with neither (by name), the
    // presses (those of greyed controls' keys among them) and the letters left alone as enabled
    // controls' access keys.
    int windowsWithBox = 0;
    int windowsWithList = 0;
    QStringList withoutControl;
    int presses = 0;
    int greyedPresses = 0;
    int takenLetters = 0;
    int windowsWithMenus = 0;  // windows (by name and caption) whose menu titles were checked

private:
    const platform::testing::MessageRecorder& messages_;
    QSet<QString> menusChecked_;  // the windows with a menu bar, by name and caption
    QSet<QString> sharedReported_;
};

}  // namespace kaw::app::testing
