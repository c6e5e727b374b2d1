// The layout checks of the window tests on small windows of known measure: each finds the cut
// text, the cut heading of a grid or table, the narrow caption, the window too large for a
// laptop's screen, the control out of its holder, the covered neighbour, the moved button and the legend that does not read in pairs, and finds
// nothing where all is whole.
#include "app/testing/LayoutChecks.h"
#include "platform/Grid.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/ui/WindowCaption.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kaw::app::testing;
using Kind = LayoutFault::Kind;

namespace {

QStringList Described(const QList<LayoutFault>& faults) {
    QStringList out;
    for (const LayoutFault& f : faults) out << KindName(f.kind) + u' ' + f.control;
    return out;
}

// A window of fixed geometry holding the controls where the test puts them.
class Checks : public ::testing::Test {
protected:
    void SetUp() override {
        window.setObjectName("Window");
        window.setWindowTitle("W");
        window.setFixedSize(400, 300);
    }
    void Show() {
        window.show();
        QCoreApplication::processEvents();
    }
    template <typename T>
    T* Add(T* w, const char* name, const QRect& at) {
        w->setParent(&window);
        w->setObjectName(name);
        w->setGeometry(at);
        return w;
    }
    QWidget window;
};

TEST_F(Checks, TextsOfEveryKindAgainstTheirRoom) {
    const QFontMetrics fm = window.fontMetrics();
    const QString text = "Select Item 2";
    const int width = fm.horizontalAdvance(text), height = fm.height();
    Add(new QLabel(text), "Whole", QRect(0, 0, width, height));
    Add(new QLabel(text), "Narrow", QRect(0, 20, width - 3, height));  // three pixels short
    auto* wrapped = Add(new QLabel("one two three four five six"), "Wrapped", QRect(0, 40, fm.horizontalAdvance("one two"), height));
    wrapped->setWordWrap(true);
    Add(new QPushButton(text), "ButtonWhole", QRect(0, 60, width + 20, 24));
    Add(new QPushButton(text), "ButtonCut", QRect(0, 90, width / 2, 24));
    auto* list = Add(new QComboBox, "List", QRect(0, 120, 80, 24));
    list->addItems({"ft", "meters/min"});
    Add(new QGroupBox("A title longer than its group"), "Group", QRect(200, 0, 60, 40));
    Show();
    const QStringList found = Described(TextFaults(&window));
    EXPECT_EQ(found, QStringList({"text Narrow", "text Wrapped", "text ButtonCut", "text List", "text Group"}));
    const QList<LayoutFault> faults = TextFaults(&window);
    ASSERT_GE(faults.size(), 4);
    EXPECT_EQ(faults[3].subject, "meters/min") << "only the item that does not fit";
}

// The rightmost column of the image that holds a dark pixel in rows [top, bottom), or -1.
int RightmostInk(const QImage& image, int top, int bottom) {
    int right = -1;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
    return right;
}

// A group's title is judged by the ink the style draws: blanks after it (as this program's tab
// captions carry) run its advance past the rectangle the style draws and clips it in, and lose
// no letter; a group narrower than the ink cuts it.
TEST_F(Checks, AGroupTitleIsJudgedByTheInkItDraws) {
    const QString title = "Fittings (Optional)   ";
    auto* blanks = Add(new QGroupBox(title), "Blanks", QRect(0, 0, 300, 60));
    const int advance = window.fontMetrics().horizontalAdvance(title.trimmed());
    Add(new QGroupBox(title), "Cut", QRect(0, 100, advance - 4, 60));
    Show();
    EXPECT_EQ(Described(TextFaults(&window)), QStringList({"text Cut"}));

    // The pixels agree: the title drawn in its group shows all the ink it has drawn unclipped.
    const QImage drawn = blanks->grab().toImage();
    QImage unclipped(drawn.size(), QImage::Format_RGB32);
    unclipped.fill(Qt::white);
    {
        QPainter painter(&unclipped);
        painter.setFont(blanks->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, unclipped.width(), blanks->fontMetrics().height() + 2),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, title);
    }
    const int titleRows = blanks->fontMetrics().height() + 2;
    ASSERT_GT(RightmostInk(unclipped, 0, titleRows), 0);
    EXPECT_EQ(RightmostInk(drawn, 0, titleRows), RightmostInk(unclipped, 0, titleRows));
}

TEST_F(Checks, ALabelKeepsItsLettersWhenOnlyTheLinesRoomIsCut) {
    const QFontMetrics fm = window.fontMetrics();
    // Capitals only: nothing below the baseline, so the room under it may go; the letters may not.
    Add(new QLabel("ABC"), "Shallow", QRect(0, 0, 100, fm.ascent()));
    Add(new QLabel("ABC"), "Flat", QRect(0, 30, 100, fm.capHeight() - 2));
    Show();
    EXPECT_EQ(Described(TextFaults(&window)), QStringList({"text Flat"}));
}

// Headings are measured against their sections of the header: the two lines of a heading in a
// row one line high (their lower line lost), a heading wider than its column, a corner heading
// wider than the number column; a table's headings as a grid's.
TEST_F(Checks, GridAndTableHeadingsAgainstTheirSections) {
    auto* grid = Add(new kaw::platform::Grid, "Grid", QRect(0, 0, 390, 120));
    grid->SetRows(3);
    grid->SetCols(3);
    grid->SetText(0, 0, "Point");
    grid->SetText(0, 1, "T Static\r\n(deg. F)");
    grid->SetText(0, 2, "P");
    auto* table = Add(new QTableWidget(2, 2), "Table", QRect(0, 150, 390, 120));
    table->setHorizontalHeaderLabels({"Velocity\n(feet/sec)", "Re"});
    Show();
    EXPECT_EQ(Described(TextFaults(&window)), QStringList()) << "a header sized by itself holds its headings";

    auto* cells = grid->findChild<QTableView*>();
    ASSERT_TRUE(cells);
    const QFontMetrics fm = cells->horizontalHeader()->fontMetrics();
    cells->horizontalHeader()->setFixedHeight(fm.height() + 2);
    cells->setColumnWidth(1, fm.horizontalAdvance("T Static") / 2);
    cells->verticalHeader()->setFixedWidth(fm.horizontalAdvance("Po"));
    table->horizontalHeader()->setFixedHeight(fm.height() + 2);
    QStringList cut;
    for (const LayoutFault& f : TextFaults(&window)) cut << f.control + u':' + f.subject;
    EXPECT_EQ(cut, QStringList({"Grid:T Static\n(deg. F)", "Grid:Point", "Table:Velocity\n(feet/sec)"}));
}

TEST_F(Checks, CaptionPlacementAndOverlap) {
    window.setWindowTitle("A caption far wider than this window of four hundred pixels, icon and buttons");
    auto* frame = Add(new QGroupBox, "Frame", QRect(0, 0, 100, 100));
    auto* inside = new QLabel("x", frame);
    inside->setObjectName("Out");
    inside->setGeometry(90, 10, 30, 20);  // 20 px beyond the frame
    Add(new QLabel("a"), "Left", QRect(150, 0, 40, 20));
    Add(new QLabel("b"), "Right", QRect(185, 0, 40, 20));   // covers Left by 5 px
    Add(new QLabel("c"), "Touch", QRect(224, 0, 40, 20));   // one pixel: let pass
    // What a scroll area scrolls reaches beyond its viewport, as it should.
    auto* scroll = Add(new QScrollArea, "Scroll", QRect(0, 150, 100, 100));
    auto* page = new QWidget;
    page->setObjectName("Page");
    page->setFixedSize(300, 300);
    scroll->setWidget(page);
    Show();
    ASSERT_TRUE(CaptionFault(&window));
    EXPECT_EQ(CaptionFault(&window)->kind, Kind::Caption);
    EXPECT_EQ(Described(PlacementFaults(&window)), QStringList({"inside Out", "overlap Left"}));
    window.setFixedWidth(kaw::shell::CaptionWidth(window.windowTitle()));
    EXPECT_FALSE(CaptionFault(&window));
}

// The client area a 1366 x 768 screen, or a 1920 x 1080 one at scale 1.5, leaves under a panel and
// a title bar: a window up to it passes, a pixel more either way is found, among all the faults.
TEST_F(Checks, WindowWithinTheClientAreaALaptopLeaves) {
    struct Case {
        QSize size;
        bool fault;
    };
    const Case cases[] = {{{1280, 673}, false}, {{1281, 400}, true}, {{400, 674}, true}, {{1281, 674}, true}};
    Show();
    for (const Case& c : cases) {
        window.setFixedSize(c.size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), c.size);
        EXPECT_EQ(ScreenFault(&window).has_value(), c.fault) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(Described(LayoutFaults(&window)).contains("screen Window"), c.fault) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(Checks, ButtonPlacesWithinThreePixels) {
    auto* b = Add(new QPushButton("Go"), "Go", QRect(10, 10, 80, 24));
    Show();
    ButtonPlaces places;
    EXPECT_TRUE(places.Note(&window, "first").isEmpty());
    b->move(13, 7);
    EXPECT_TRUE(places.Note(&window, "three off").isEmpty());
    b->move(10, 14);
    const QList<LayoutFault> moved = places.Note(&window, "four down");
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].kind, Kind::Place);
    EXPECT_TRUE(moved[0].what.contains("0,4")) << qPrintable(moved[0].what);
    b->move(10, 40);
    EXPECT_TRUE(places.Note(&window, "further").isEmpty()) << "a button is reported once";
}

// The measures the layout tests take of single controls: a box's whole value, a list's chosen
// and widest items, the text a label shows with and without a buddy, and the entry boxes that
// only a follower of every aimed-at control follows.
TEST_F(Checks, MeasuresOfSingleControls) {
    const QString value = "0.000000000041";
    auto* narrowBox = Add(new QLineEdit(value), "NarrowBox", QRect(0, 0, 40, 24));
    auto* wideBox = Add(new QLineEdit(value), "WideBox", QRect(0, 30, 300, 24));
    auto* list = Add(new QComboBox, "List", QRect(0, 60, 80, 24));
    list->addItems({"ft", "meters/min"});
    auto* buddied = Add(new QLabel("&Pressure && Head"), "Buddied", QRect(0, 90, 200, 20));
    buddied->setBuddy(wideBox);
    auto* plain = Add(new QLabel("Orifice, & Venturi"), "Plain", QRect(0, 120, 200, 20));
    Show();
    EXPECT_FALSE(BoxShowsWhole(narrowBox));
    EXPECT_TRUE(BoxShowsWhole(wideBox));
    EXPECT_EQ(WidestItem(list), 1);
    EXPECT_TRUE(ItemShowsWhole(list, 0));
    EXPECT_FALSE(ItemShowsWhole(list, 1));
    EXPECT_EQ(ShownText(buddied), "Pressure & Head");
    EXPECT_EQ(ShownText(plain), "Orifice, & Venturi");
    ASSERT_EQ(LabelLines(plain).size(), 1);
    EXPECT_EQ(LabelLines(plain)[0].words, QStringList({"Orifice,", "&", "Venturi"}));

    ButtonPlaces buttons, aimedAt(ButtonPlaces::Follow::AimedAt);
    buttons.Note(&window, "first");
    aimedAt.Note(&window, "first");
    EXPECT_TRUE(buttons.Followed().isEmpty());
    EXPECT_EQ(aimedAt.Followed(), QStringList({"NarrowBox", "WideBox", "List"}));
    wideBox->move(0, 40);
    EXPECT_TRUE(buttons.Note(&window, "moved").isEmpty());
    EXPECT_EQ(Described(aimedAt.Note(&window, "moved")), QStringList({"place WideBox"}));
}

TEST_F(Checks, LegendReadsInPairsOnlyWhenNothingStandsBetweenAPairsTexts) {
    const QList<TextPair> pairs = {{"D=", "Diameter"}, {"PO=", "Percent Open"}};
    const QFontMetrics fm = window.fontMetrics();
    const int line = fm.lineSpacing();
    // One line of abbreviations beside one line of meanings: PO= stands between D= and Diameter.
    Add(new QLabel("D=  PO="), "Abbreviations", QRect(0, 0, 100, line));
    Add(new QLabel("Diameter  Percent Open"), "Meanings", QRect(100, 0, 200, line));
    // The same texts, narrow and wrapped: each abbreviation beside its meaning.
    auto* a = Add(new QLabel("D=  PO="), "Abbreviations2", QRect(0, 100, fm.horizontalAdvance("PO=") + 4, 2 * line));
    auto* m = Add(new QLabel("Diameter  Percent Open"), "Meanings2",
                  QRect(60, 100, fm.horizontalAdvance("Percent Open") + 4, 2 * line));
    for (QLabel* l : {a, m}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Show();
    // The one-line legend comes first: PO= between D= and Diameter, Diameter between PO= and its meaning.
    EXPECT_EQ(Described(PairFaults(&window, pairs)), QStringList({"pair Window", "pair Window"}));
    window.findChild<QLabel*>("Abbreviations")->hide();
    window.findChild<QLabel*>("Meanings")->hide();
    EXPECT_TRUE(PairFaults(&window, pairs).isEmpty()) << qPrintable(Described(PairFaults(&window, pairs)).join(", "));
    // A second column of pairs beside the first, as the fittings legend sets its three pairs.
    const QList<TextPair> columns = {{"D=", "Diameter"}, {"PO=", "Percent Open"}, {"AR=", "Area Ratio"}, {"deg.=", "degrees"}};
    const int x = 60 + m->width() + 10;
    auto* a2 = Add(new QLabel("AR=  deg.="), "Abbreviations3", QRect(x, 100, fm.horizontalAdvance("deg.=") + 4, 2 * line));
    auto* m2 = Add(new QLabel("Area Ratio  degrees"), "Meanings3", QRect(x + 50, 100, fm.horizontalAdvance("Area Ratio") + 4, 2 * line));
    for (QLabel* l : {a2, m2}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->show();
    }
    EXPECT_TRUE(PairFaults(&window, columns).isEmpty()) << qPrintable(Described(PairFaults(&window, columns)).join(", "));
    a2->hide();
    m2->hide();
    m->move(60, 100 + line / 2 + 2);  // the meanings half a line lower
    EXPECT_FALSE(PairFaults(&window, pairs).isEmpty());
}

}  // namespace
