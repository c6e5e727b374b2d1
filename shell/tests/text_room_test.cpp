// Room for texts in windows of fixed geometry, as the program-wide rule makes it when a window is
// shown: a control whose text outgrows its designed place grows, what stands beside and below it
// moves over, nothing comes to cover anything, and the window grows by what it needs; a control
// of fixed size in a layout grows with its layout; a control that asks for room gets it when it
// is shown; a window whose layout wraps lines is as tall as they need at its width.
#include "shell/ui/TextRoom.h"
#include "shell/ui/WindowCaption.h"
#include "platform/testing/QtGeometryPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kaw::shell;

namespace {

const QString kLongCaption = QStringLiteral("Order of Curve Fit Polynomial, written out in full:");

class TextRoomRule : public ::testing::Test {
protected:
    void SetUp() override { KeepCaptionsWhole(); }
    static void Show(QWidget* w) {
        w->show();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // No two of the holder's shown controls cover each other.
    static void ExpectNoneCovers(const QWidget* holder) {
        const QList<QWidget*> controls = holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << qPrintable(controls[i]->objectName()) << " covers " << qPrintable(controls[j]->objectName());
    }
};

QLabel* Label(QWidget* parent, const char* name, const QString& text, QRect at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, QRect at) {
    auto* b = new QPushButton(QStringLiteral("Go"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

// A dialog of fixed size, designed for a short caption: its label, 40 px wide and 6 px high, is
// given its text's room; the list right of it in its row and the button right of that move right
// by as much, the box under it moves down, the button below all of them stays where it was, and
// the window grows by what its controls now reach further.
TEST_F(TextRoomRule, AControlOfFixedGeometryGrowsAndItsNeighboursMoveOver) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Fit"));
    d.setFixedSize(400, 200);
    QLabel* label = Label(&d, "label", kLongCaption, QRect(10, 10, 40, 6));
    QPushButton* right = Button(&d, "right", QRect(60, 8, 60, 24));
    QPushButton* further = Button(&d, "further", QRect(130, 8, 60, 24));
    auto* below = new QLineEdit(&d);
    below->setObjectName("below");
    below->setGeometry(10, 40, 100, 22);
    QPushButton* apart = Button(&d, "apart", QRect(300, 150, 90, 24));
    const QSize need = label->sizeHint();
    ASSERT_GT(need.width(), 40 + 200) << "the caption is meant to outgrow the window's row";
    Show(&d);

    EXPECT_EQ(label->geometry(), QRect(QPoint(10, 10), need));
    const int across = need.width() - 40, down = need.height() - 6;
    EXPECT_EQ(right->pos(), QPoint(60 + across, 8));
    EXPECT_EQ(further->pos(), QPoint(130 + across, 8));
    EXPECT_EQ(below->pos(), QPoint(10, 40 + down));
    EXPECT_EQ(apart->pos(), QPoint(300, 150)) << "neither beside nor under the label";
    EXPECT_EQ(d.width(), 400 + (130 + across + 60) - 390) << "as much wider as the row now reaches further";
    EXPECT_EQ(d.height(), 200) << "what moved down still ends above the window's last control";
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "still of fixed size";
    ExpectNoneCovers(&d);
}

// The rule reaches into a frame placed by design: the frame grows and what stands right of it
// moves; a list of fixed width in the frame's own layout is as wide as its widest item; a push
// button of fixed size in a layout grows with the layout.
TEST_F(TextRoomRule, FramesAndControlsOfFixedSizeInALayoutGrowToo) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Fit"));
    d.setFixedSize(300, 120);
    auto* frame = new QGroupBox(QStringLiteral("Import"), &d);
    frame->setObjectName("frame");
    frame->setGeometry(10, 10, 100, 60);
    QLabel* label = Label(frame, "label", kLongCaption, QRect(5, 20, 60, 20));
    QPushButton* right = Button(&d, "right", QRect(120, 20, 60, 24));
    Show(&d);
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(frame->width(), label->geometry().right() + 1) << "the frame holds the grown label";
    EXPECT_EQ(right->x(), 120 + frame->width() - 100);
    EXPECT_GE(d.width(), right->geometry().right() + 1);
    ExpectNoneCovers(&d);

    QWidget w;
    w.setWindowTitle(QStringLiteral("Plot"));
    auto* layout = new QHBoxLayout(&w);
    auto* print = new QPushButton(QStringLiteral("Print Chart, all of it"), &w);
    print->setFixedSize(40, 23);
    layout->addWidget(print);
    Show(&w);
    EXPECT_GT(print->width(), 40);
    EXPECT_GE(ButtonTextRoom(print), ButtonTextWidth(print)) << "the text has its room";
    EXPECT_EQ(print->minimumSize(), print->maximumSize()) << "still of fixed size";
    EXPECT_EQ(print->height(), 23);
}

// A control that asks for room while its window is being built gets it when the window is shown,
// and at once while it is shown; the room is made as for a text.
TEST_F(TextRoomRule, RoomAskedForIsMadeWhenTheControlIsShown) {
    QDialog d;
    d.setFixedSize(300, 150);
    auto* table = new QWidget(&d);
    table->setGeometry(10, 10, 100, 80);
    QPushButton* right = Button(&d, "right", QRect(120, 10, 60, 24));
    AskForRoom(table, QSize(140, 80));
    EXPECT_EQ(table->width(), 100) << "not before it is shown";
    d.show();  // the rule itself is not needed for it
    EXPECT_EQ(table->size(), QSize(140, 80));
    EXPECT_EQ(right->x(), 160);
    AskForRoom(table, QSize(140, 100));
    EXPECT_EQ(table->size(), QSize(140, 100));
}

// A control that a layout places, on a tab page not yet shown, gets its room at once: the window
// is laid out for it from the start, so that showing the page moves nothing.
TEST_F(TextRoomRule, RoomAskedForOnAHiddenTabPageIsMadeBeforeThePageShows) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Fluid"));
    auto* layout = new QVBoxLayout(&d);
    auto* tabs = new QTabWidget(&d);
    tabs->addTab(new QWidget, QStringLiteral("First"));
    auto* page = new QWidget;
    auto* table = new QWidget(page);
    table->setFixedSize(100, 40);
    (new QVBoxLayout(page))->addWidget(table);
    tabs->addTab(page, QStringLiteral("Second"));
    layout->addWidget(tabs);
    QPushButton* ok = Button(&d, "ok", QRect());
    layout->addWidget(ok);
    AskForRoom(table, QSize(100, 160));
    Show(&d);
    const QPoint okAt = ok->pos();
    const QSize size = d.size();
    tabs->setCurrentIndex(1);
    Show(&d);
    EXPECT_EQ(table->size(), QSize(100, 160));
    EXPECT_EQ(ok->pos(), okAt);
    EXPECT_EQ(d.size(), size);
}

// A dialog given a width at which its long wrapped line takes more lines than it was sized for
// is made as tall as they take there.
TEST_F(TextRoomRule, AWindowIsAsTallAsItsWrappedLinesAtItsWidth) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Solution"));
    auto* layout = new QVBoxLayout(&d);
    auto* text = new QLabel(QString(kLongCaption + u' ').repeated(8), &d);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &d));
    d.resize(240, 40);
    Show(&d);
    EXPECT_EQ(d.width(), 240);
    EXPECT_GE(d.height(), layout->totalHeightForWidth(240));
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
}

}  // namespace
