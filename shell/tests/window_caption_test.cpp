// Every window at least as wide as its caption in the title bar: windows whose layout fixes their
// size, windows shrunk to their contents, windows of fixed geometry, a caption that changes while
// the window is shown, and the windows that get no title bar.
#include "shell/ui/WindowCaption.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace kaw::shell;

namespace {

const QString kLong = QStringLiteral("A Caption Much Longer Than Anything This Window Holds");

class WindowCaption : public ::testing::Test {
protected:
    void SetUp() override { KeepCaptionsWhole(); }
    static void Show(QWidget* w) {
        w->show();
        Settle();
    }
    // The events of a change handled, and those they post in turn (a widget added to a shown
    // layout is shown by a posted call).
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(WindowCaption, ModelIsTheBoldCaptionBesideFiveTitleBarSquares) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_EQ(TitleBarFont(), bold);
    EXPECT_EQ(TitleBarChromeWidth(), 5 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    EXPECT_EQ(CaptionWidth(kLong), QFontMetrics(bold).horizontalAdvance(kLong) + TitleBarChromeWidth());
    EXPECT_EQ(CaptionWidth(QString()), 0);
}

// A dialog whose layout fixes its size (as the about boxes do): padded at both sides, its
// contents at their own size in the middle; a shorter caption gives the padding back.
TEST_F(WindowCaption, FixedLayoutIsPaddedAndGivesThePaddingBack) {
    QDialog d;
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    d.setWindowTitle(QStringLiteral("OK"));
    Show(&d);
    const int natural = d.width();
    const int buttonWidth = ok->width();
    ASSERT_LT(natural, CaptionWidth(kLong));

    d.setWindowTitle(kLong);  // while shown, as a file name put into a caption
    Settle();
    EXPECT_GE(d.width(), CaptionWidth(kLong));
    EXPECT_EQ(d.minimumWidth(), d.maximumWidth()) << "still of fixed size";
    EXPECT_EQ(ok->width(), buttonWidth);
    EXPECT_NEAR(ok->x(), d.width() - ok->geometry().right() - 1, 1) << "centred";

    d.setWindowTitle(QStringLiteral("OK"));
    Settle();
    EXPECT_EQ(d.width(), natural);
}

// A window shrunk to its buttons (adjustSize) and then shown: at least the caption's width, its
// layout stretching the buttons over it; contents that grow wider still are given their room.
TEST_F(WindowCaption, WindowShrunkToItsContentsWidensAndFollowsItsLayout) {
    QMainWindow w;
    auto* central = new QWidget(&w);
    auto* layout = new QVBoxLayout(central);
    auto* button = new QPushButton(QStringLiteral("Go"), central);
    layout->addWidget(button);
    w.setCentralWidget(central);
    w.setWindowTitle(kLong);
    w.adjustSize();
    ASSERT_LT(central->sizeHint().width(), CaptionWidth(kLong));
    Show(&w);
    EXPECT_GE(w.width(), CaptionWidth(kLong));
    EXPECT_GT(button->width(), button->sizeHint().width()) << "the layout gives the buttons the width";

    auto* wide = new QLabel(QString(kLong).repeated(3), central);
    layout->addWidget(wide);
    Settle();
    EXPECT_GE(w.minimumWidth(), w.layout()->totalMinimumSize().width());
    EXPECT_GE(wide->width(), wide->sizeHint().width());
}

// A window captioned before its lists are filled (as the tool windows are built): a list that fits
// its items still shows the longest whole with the window made as narrow as it goes.
TEST_F(WindowCaption, ListsFilledAfterTheCaptionStillFitTheirItems) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* list = new QComboBox(&w);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(list);
    w.setWindowTitle(QStringLiteral("Units"));
    const QString item = QStringLiteral("an item much wider than the caption of its window");
    list->addItem(item);
    Show(&w);
    w.resize(1, w.height());
    Settle();
    EXPECT_GT(list->width(), QFontMetrics(list->font()).horizontalAdvance(item));
}

// A main window whose layout fixes its size: the padding goes inside the central widget, so the
// menu bar still spans the window.
TEST_F(WindowCaption, FixedMainWindowKeepsItsMenuBarAcross) {
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&File"));
    auto* central = new QWidget(&w);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QPushButton(QStringLiteral("Go"), central));
    w.setCentralWidget(central);
    w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    w.setWindowTitle(kLong);
    Show(&w);
    EXPECT_GE(w.width(), CaptionWidth(kLong));
    EXPECT_EQ(w.minimumWidth(), w.maximumWidth());
    EXPECT_EQ(w.menuBar()->width(), w.width());
}

TEST_F(WindowCaption, WindowOfFixedGeometryStaysFixedAtTheCaptionWidth) {
    QWidget w;
    w.setFixedSize(100, 60);
    w.setWindowTitle(kLong);
    Show(&w);
    EXPECT_GE(w.width(), CaptionWidth(kLong));
    EXPECT_EQ(w.minimumWidth(), w.maximumWidth());
    EXPECT_EQ(w.height(), 60);
}

TEST_F(WindowCaption, WindowsWithoutTitleBarAreLeftAsTheyAre) {
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    frameless.setFixedSize(100, 60);
    frameless.setWindowTitle(kLong);
    Show(&frameless);
    EXPECT_EQ(frameless.width(), 100);

    QWidget popup(nullptr, Qt::Popup);
    popup.resize(100, 60);
    popup.setWindowTitle(kLong);
    EXPECT_FALSE(HasTitleBar(&popup));

    QWidget parent;
    QWidget child(&parent);
    EXPECT_FALSE(HasTitleBar(&child));
}

}  // namespace
