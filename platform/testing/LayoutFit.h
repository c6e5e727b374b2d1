#pragma once
// What a window test checks of a window's layout as a person sees it: every caption and every item
// of every drop-down list shows whole, no control sticks out of its frame, and the push buttons
// stay where the user aims while options change. Texts are measured by font metrics against the
// room the style gives them, not from pictures: a caption by its width and its line's height, a
// word-wrapped one by the height its text takes at its width.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kaw::platform::testing {

// The face a run of the test is meant for, KAW_EXPECT_GENERAL_FACE (kaw_test_in_both_faces gives
// each run its font set-up and names its face), or empty where the run takes the machine's face.
inline QString IntendedGeneralFace() { return qEnvironmentVariable("KAW_EXPECT_GENERAL_FACE"); }

// In a fixture's SetUp: the test skipped where the run's face is not installed, and failed where
// the font set-up did not make it the general face.
inline void RequireIntendedFace() {
    const QString face = IntendedGeneralFace();
    if (face.isEmpty()) return;
    if (!QFontDatabase::families().contains(face))
        GTEST_SKIP() << face.toStdString() << " is not installed here, so this run checks nothing";
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), face) << "the run's font set-up did not make it the general face";
}

// The text a caption shows: the access-key marks taken out where it names a buddy.
inline QString ShownText(const QLabel* label) {
    QString text = label->text();
    if (!label->buddy()) return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// The width a caption gives its text: its contents less its margins and its indent.
inline int TextRoom(const QLabel* label) {
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

// The width where a drop-down list draws its chosen item: the style's edit field, less the pixel
// the style keeps clear at each end.
inline int ItemRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
}

// One line for each visible caption or drop-down item of the window that does not show whole.
inline QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = ShownText(label);
        if (!label->isVisibleTo(window) || text.isEmpty() || label->textFormat() == Qt::RichText) continue;
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height())
                cut << QStringLiteral("%1 \"%2\": needs %3 px of height, has %4")
                           .arg(label->objectName(), text)
                           .arg(needs)
                           .arg(label->height());
            continue;
        }
        const int needs = label->fontMetrics().horizontalAdvance(text);
        if (needs > TextRoom(label))
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(label->objectName(), text).arg(needs).arg(TextRoom(label));
        const int line = label->fontMetrics().height();
        if (line > label->contentsRect().height() - 2 * label->margin())
            cut << QStringLiteral("%1 \"%2\": needs %3 px of height, has %4")
                       .arg(label->objectName(), text)
                       .arg(line)
                       .arg(label->contentsRect().height() - 2 * label->margin());
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(window)) continue;
        for (int i = 0; i < list->count(); ++i) {
            const int needs = list->fontMetrics().horizontalAdvance(list->itemText(i));
            if (needs > ItemRoom(list))
                cut << QStringLiteral("%1 item \"%2\": needs %3 px, has %4")
                           .arg(list->objectName(), list->itemText(i))
                           .arg(needs)
                           .arg(ItemRoom(list));
        }
    }
    return cut;
}

// One line for each visible control that sticks out of the frame (group box) holding it.
inline QStringList OutOfFrames(const QWidget* window) {
    QStringList out;
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(window)) continue;
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(window) || control->isWindow() || frame->rect().contains(control->geometry())) continue;
            const QRect r = control->geometry();
            out << QStringLiteral("%1 at %2,%3 %4x%5 out of %6 (%7x%8)")
                       .arg(control->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(frame->objectName())
                       .arg(frame->width())
                       .arg(frame->height());
        }
    }
    return out;
}

// Where the window's push buttons stand over the steps of a visit: the first time a button is
// seen is its place, and one line is given for each visible button the first time it stands
// further than 3 px from it.
class ButtonPlaces {
public:
    QStringList Moved(const QWidget* window) {
        QStringList moved;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window)) continue;
            const QPoint at = button->mapTo(window, QPoint(0, 0));
            const auto known = std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.button == button; });
            if (known == places_.end()) {
                places_.append({button, at, false});
            } else if (!known->reported && (std::abs(at.x() - known->at.x()) > 3 || std::abs(at.y() - known->at.y()) > 3)) {
                known->reported = true;
                moved << QStringLiteral("%1 from (%2, %3) to (%4, %5)")
                             .arg(button->objectName())
                             .arg(known->at.x())
                             .arg(known->at.y())
                             .arg(at.x())
                             .arg(at.y());
            }
        }
        return moved;
    }

private:
    struct Place {
        QPointer<QPushButton> button;
        QPoint at;
        bool reported = false;  // a button that left its place is reported at the first step only
    };
    QList<Place> places_;
};

// A visit of one window: after each step of the person's, its texts, its frames and its buttons'
// places checked, each fault named with the step.
class LayoutVisit {
public:
    explicit LayoutVisit(const QWidget* window) : window_(window) {}
    void Check(const char* step) {
        QCoreApplication::processEvents();
        const QStringList cut = CutTexts(window_);
        EXPECT_TRUE(cut.isEmpty()) << "cut after " << step << ": " << cut.join(u"; ").toStdString();
        const QStringList out = OutOfFrames(window_);
        EXPECT_TRUE(out.isEmpty()) << "out of a frame after " << step << ": " << out.join(u"; ").toStdString();
        const QStringList moved = places_.Moved(window_);
        EXPECT_TRUE(moved.isEmpty()) << "moved after " << step << ": " << moved.join(u"; ").toStdString();
    }

private:
    const QWidget* window_;
    ButtonPlaces places_;
};

}  // namespace kaw::platform::testing
