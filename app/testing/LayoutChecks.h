#pragma once
// What a window test checks of a window's layout as a person sees it: each control shows its text
// whole, the window is as wide as its caption, controls lie inside what holds them and clear of one
// another, and push buttons stay where the user aims across the steps of a window.
//
// Texts are measured by font metrics against the room the style gives them, not from pictures:
// - a label against its width and height; a word-wrapped label by the height its text takes at
//   its width, and its longest word against its width;
// - push buttons, check boxes and option buttons against the style's contents rectangle;
// - every item of a drop-down list against the edit field where the chosen item shows;
// - each tab against its tab and the tab bar, a group's title against the group's width;
// - the menu bar's items inside the bar; the caption against the window's width, in the title bar
//   model of shell/ui/WindowCaption.h.
// A label's height is judged by the ink of its text: the line's room above the capitals and below
// the descenders may be cut (faces with tall line spacing, as Noto Sans, need more than a row of
// fixed height gives them), the letters may not. A control that sticks out of its holder, or
// covers a neighbour, by one pixel is let pass: no text is lost to it.
// Left alone: boxes for typing (their text scrolls), lists, trees, grids and charts (they scroll
// or draw their own contents), pictures, and the insides of composite controls (a drop-down
// list's editor, a scroll area's bars, the grid's table and the bar beside it).
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace kaw::app::testing {

struct LayoutFault {
    enum class Kind { Text, Caption, Inside, Overlap, Place, Pair };
    Kind kind;
    QString window;   // the window's objectName
    QString control;  // the control's objectName (its class name when it has none)
    QString subject;  // what of the control: the text, the item or tab, the neighbour it covers
    QString what;     // what is wrong, with its measures
    QString Describe() const;  // "window / control: what"
};
QString KindName(LayoutFault::Kind kind);

// The controls of the window that do not show their text whole (see above).
QList<LayoutFault> TextFaults(const QWidget* window);
// The window narrower than its caption needs.
std::optional<LayoutFault> CaptionFault(const QWidget* window);
// Controls that stick out of the widget holding them, and controls that cover a neighbour.
QList<LayoutFault> PlacementFaults(const QWidget* window);
// All three at once.
QList<LayoutFault> LayoutFaults(const QWidget* window);

// Texts that read as pairs, each first text with its second beside it on one line of its own (a
// legend's abbreviation and its meaning): each text is looked for, as whole words, in the lines
// the window's labels draw, wrapped as they wrap. A pair is a fault when a text is not drawn,
// when the second does not stand right of the first on the same line, or when another pair's
// text stands between them (pairs may stand side by side in columns).
struct TextPair {
    QString first, second;
};
QList<LayoutFault> PairFaults(const QWidget* window, const QList<TextPair>& pairs);

// Where the push buttons of one window stand over the steps of a visit (an option chosen, a tab
// shown, a line shown): a button more than `tolerance` pixels from where it first stood is a
// fault, reported once per button. Hidden buttons are skipped at that step.
class ButtonPlaces {
public:
    explicit ButtonPlaces(int tolerance = 3) : tolerance_(tolerance) {}
    QList<LayoutFault> Note(const QWidget* window, const QString& step);

private:
    struct Place {
        QPointer<QWidget> button;
        QPoint at;
        QString step;
        bool reported = false;
    };
    int tolerance_;
    QList<Place> places_;
};

}  // namespace kaw::app::testing
