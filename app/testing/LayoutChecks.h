#pragma once
// What a window test checks of a window's layout as a person sees it: each control shows its text
// whole, the window is as wide as its caption, controls lie inside what holds them and clear of one
// another, and push buttons stay where the user aims across the steps of a window. Every layout
// test measures through these, so that a text's room, a wrapped label's height, a list's item and
// a button's place mean the same in each.
//
// Texts are measured by font metrics against the room the style gives them, not from pictures:
// - a label against its width and height; a word-wrapped label by the height its text takes at
//   its width, and its longest word against its width;
// - push buttons, check boxes and option buttons against the style's contents rectangle;
// - every item of a drop-down list against the edit field where the chosen item shows;
// - each tab against its tab and the tab bar; a group's title by its ink against the room the
//   style draws it in and the group's width;
// - the menu bar's items inside the bar; the caption against the window's width, in the title bar
//   model of shell/ui/WindowCaption.h;
// - the window within the client area a laptop's screen leaves it (kLargestClientArea);
// - each heading of a grid or table (its column and row headings, a grid's corner) against its
//   section of the header, its lines by their ink as a label's.
// A label's height is judged by the ink of its text: the line's room above the capitals and below
// the descenders may be cut (faces with tall line spacing, as Noto Sans, need more than a row of
// fixed height gives them), the letters may not. A control that sticks out of its holder, or
// covers a neighbour, by one pixel is let pass: no text is lost to it.
// Left alone: boxes for typing (their text scrolls; BoxShowsWhole measures one where its whole
// value matters), lists, trees, the cells of grids and charts (they scroll or draw their own
// contents), pictures, and the insides of composite controls (a drop-down list's editor, a scroll
// area's bars, the grid's table and the bar beside it). What a scroll area scrolls may reach
// beyond its viewport.
//
// The face: a layout test runs once with each general face, set as a user's machine sets it, by
// the font set-up of the run (kaw_test_in_both_faces, cmake/KawTesting.cmake); its fixture calls
// RequireIntendedFace in SetUp.
#include "platform/testing/QtGeometryPrinters.h"
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowHelpers.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kaw::app::testing {

struct LayoutFault {
    enum class Kind { Text, Caption, Screen, Inside, Overlap, Place, Pair };
    Kind kind;
    QString window;   // the window's objectName
    QString control;  // the control's objectName (its class name when it has none)
    QString subject;  // what of the control: the text, the item or tab, the neighbour it covers
    QString what;     // what is wrong, with its measures
    QString Describe() const;  // "window / control: what"
};
QString KindName(LayoutFault::Kind kind);
// How the checks and the sweeps name a window or control: its objectName, its class name when it
// has none.
QString ControlName(const QObject* o);

// The largest client area (menu bar included) a window may take (shell/ui/WindowHelpers.h): a
// window larger than that has its bottom row (its buttons, a status line) or its right column off
// the screen.
using shell::kLargestClientArea;

// How far a push button may stand from where it first stood, each way, in pixels.
constexpr int kPlaceTolerance = 3;

// The measures of one control.
// The text a label draws: a rich text as its plain text; the access-key marks taken out where the
// label names a buddy ("&&" shows one ampersand), as the label itself shows them.
QString ShownText(const QLabel* label);
// One line of a label's text as the label sets it: broken at its width where it wraps its words,
// otherwise at its line feeds only, and placed by its alignment within its contents and margin.
struct LabelLine {
    QString text;             // without the spaces at its ends
    QRectF box;               // where it is drawn, in the label's coordinates
    QStringList words;        // its words, and where each is drawn
    QList<QRectF> wordBoxes;  //   in the label's coordinates
};
QList<LabelLine> LabelLines(const QLabel* label);
// The measures of drop-down lists and text boxes the style gives (shell/ui/TextRoom.h): where a
// list draws its chosen item, the width an item takes there, the list's widest item, and where a
// text box shows its text.
using shell::ItemRoom;
using shell::ItemWidth;
using shell::TextBoxRoom;
using shell::WidestItem;
// What of the control's text does not show whole (labels, push buttons, check boxes, option
// buttons, drop-down lists, tab bars, groups' titles, menu bars, grids' and tables' headings;
// see above).
QList<LayoutFault> ControlTextFaults(const QWidget* control);
// Whether two rectangles cover each other by more than a pixel each way.
bool Overlap(const QRect& a, const QRect& b);

// The whole window.
// The controls of the window that do not show their text whole (see above).
QList<LayoutFault> TextFaults(const QWidget* window);
// The window narrower than its caption needs.
std::optional<LayoutFault> CaptionFault(const QWidget* window);
// The window larger than kLargestClientArea, either way.
std::optional<LayoutFault> ScreenFault(const QWidget* window);
// Controls that stick out of the widget holding them, and controls that cover a neighbour.
QList<LayoutFault> PlacementFaults(const QWidget* window);
// All four at once.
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
// fault, reported once per button. Hidden buttons are skipped at that step. `AimedAt` follows
// the entry boxes and drop-down lists too: every control a person aims at.
class ButtonPlaces {
public:
    enum class Follow { PushButtons, AimedAt };
    explicit ButtonPlaces(Follow follow = Follow::PushButtons, int tolerance = kPlaceTolerance)
        : follow_(follow), tolerance_(tolerance) {}
    QList<LayoutFault> Note(const QWidget* window, const QString& step);
    // In a GoogleTest: Note once the layout has settled, each move a failure.
    void Expect(const QWidget* window, const QString& step);
    // The objectNames of the controls seen so far.
    QStringList Followed() const;

private:
    struct Place {
        QPointer<QWidget> control;
        QString name;
        QPoint at;
        QString step;
        bool reported = false;
    };
    Follow follow_;
    int tolerance_;
    QList<Place> places_;
};

// In a GoogleTest.
::testing::AssertionResult NoFaults(const QList<LayoutFault>& faults);  // each fault described
::testing::AssertionResult ShowsWhole(const QWidget* control);  // ControlTextFaults finds nothing
::testing::AssertionResult ItemShowsWhole(const QComboBox* list, int index);
::testing::AssertionResult BoxShowsWhole(const QLineEdit* box);  // its whole text within TextBoxRoom

// A visit of one window: after each step of the person's the window's texts whole, its controls
// inside what holds them and its push buttons where they stood, each fault named with the step.
class LayoutVisit {
public:
    explicit LayoutVisit(const QWidget* window) : window_(window) {}
    void Check(const char* step);

private:
    const QWidget* window_;
    ButtonPlaces places_;
};

// The face a run of the test is meant for, KAW_EXPECT_GENERAL_FACE (kaw_test_in_both_faces gives
// each run its font set-up and names its face), or empty where the run takes the machine's face.
QString IntendedGeneralFace();
// The general font's size the run is meant for, in points (KAW_GENERAL_FONT_POINTS: a desktop set
// to a larger font), or 0 where the run takes the platform's own size.
double IntendedGeneralFontPoints();
// In a fixture's SetUp: the test skipped where the run's face is not installed, and failed where
// the font set-up did not make it the general face (at its size, where the run names one).
void RequireIntendedFace();
// A desktop whose general font is larger than the platform's own (11 pt, as many set it), for a
// test of one window in each face: the general font at that size while it lives (windows built
// meanwhile take it), then as it was.
class LargerGeneralFont {
public:
    explicit LargerGeneralFont(double points = 11);
    ~LargerGeneralFont();
    LargerGeneralFont(const LargerGeneralFont&) = delete;
    LargerGeneralFont& operator=(const LargerGeneralFont&) = delete;

private:
    QFont saved_;
};

}  // namespace kaw::app::testing
