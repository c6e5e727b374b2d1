#pragma once
// The layout tests of the pipe-sizing dialogs: the platform's general face made DejaVu Sans or Noto
// Sans for one test, and the measures of a control against its text in its own font: a label's
// lines as it sets them, a drop-down list's item against the width its edit field gives, a text
// box's text, and the places of a window's push buttons.
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kaw::pipesizing::testing {

// The application's font, which every window takes, in another family at the platform's size for
// as long as the object lives.
class GeneralFace {
public:
    static constexpr const char* kFaces[] = {"DejaVu Sans", "Noto Sans"};

    GeneralFace() = default;
    GeneralFace(const GeneralFace&) = delete;
    GeneralFace& operator=(const GeneralFace&) = delete;
    ~GeneralFace() {
        if (set_) QApplication::setFont(saved_);
    }

    // False when the machine has no such face (Noto Sans comes with fonts-noto-core).
    bool Set(const QString& family) {
        family_ = family;
        if (!QFontDatabase::hasFamily(family)) return false;
        QFont font = saved_;
        font.setFamilies({family});
        QApplication::setFont(font);
        set_ = true;
        return QFontInfo(QApplication::font()).family() == family;
    }
    std::string Missing() const { return family_.toStdString() + " is not installed here (fonts-noto-core); this half is skipped"; }

    // "DejaVuSans" for the test's name.
    static std::string TestName(const ::testing::TestParamInfo<const char*>& info) {
        return QString::fromLatin1(info.param).remove(u' ').toStdString();
    }

private:
    QFont saved_ = QApplication::font();
    QString family_;
    bool set_ = false;
};

// A label's text as it shows it: without the mnemonic's ampersand.
inline QString ShownText(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText) return text;
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// One line of a label: its text and where its glyphs lie in the label.
struct ShownLine {
    QString text;
    QRectF box;
};

// The lines of a plain-text label, broken as the label breaks them: at word boundaries within its
// contents width when it wraps its words, otherwise only at line feeds; placed by its alignment.
inline QList<ShownLine> ShownLines(const QLabel* label) {
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString text = ShownText(label);
    QList<ShownLine> lines;
    qreal height = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (label->wordWrap()) line.setLineWidth(contents.width());
            line.setPosition({0, height});
            height += line.height();
            lines.append({paragraph.mid(line.textStart(), line.textLength()).trimmed(),
                          QRectF(0, line.y(), line.naturalTextWidth(), line.height())});
        }
        layout.endLayout();
    }
    const Qt::Alignment a = label->alignment();
    qreal top = contents.top();
    if (a & Qt::AlignBottom) top = contents.bottom() + 1 - height;
    else if (a & Qt::AlignVCenter) top = contents.top() + (contents.height() - height) / 2;
    for (ShownLine& l : lines) {
        qreal left = contents.left();
        if (a & Qt::AlignRight) left = contents.right() + 1 - l.box.width();
        else if (a & Qt::AlignHCenter) left = contents.left() + (contents.width() - l.box.width()) / 2;
        l.box.translate(left, top);
    }
    return lines;
}

// Every line of the label lies within its contents: no letter is cut at a side, no line below.
inline ::testing::AssertionResult LabelShowsWhole(const QLabel* label) {
    const QRectF contents = label->contentsRect();
    for (const ShownLine& l : ShownLines(label)) {
        if (std::ceil(l.box.left()) < contents.left() - 0.01 || std::ceil(l.box.right()) > contents.right() + 1 ||
            l.box.bottom() > contents.bottom() + 1.5)
            return ::testing::AssertionFailure()
                   << label->objectName().toStdString() << ": \"" << l.text.toStdString() << "\" needs "
                   << std::ceil(l.box.width()) << " x " << std::ceil(l.box.bottom() - contents.top()) << " px, the label gives "
                   << contents.width() << " x " << contents.height();
    }
    return ::testing::AssertionSuccess();
}

// The width a drop-down list gives the text of its current item: its edit field, less the pixel
// the style leaves at each side.
inline int ComboTextWidth(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
}

inline ::testing::AssertionResult ComboShowsWhole(const QComboBox* list, const QString& text) {
    const int needed = list->fontMetrics().horizontalAdvance(text), given = ComboTextWidth(list);
    if (needed <= given) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << list->objectName().toStdString() << ": \"" << text.toStdString() << "\" needs "
                                         << needed << " px, the list gives " << given;
}

// A text box shows its whole text: the text within its contents, less the 2 px the box keeps at
// each side.
inline ::testing::AssertionResult BoxShowsWhole(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    const int needed = box->fontMetrics().horizontalAdvance(box->text()), given = contents.width() - 4;
    if (needed <= given) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << box->objectName().toStdString() << ": \"" << box->text().toStdString() << "\" needs "
                                         << needed << " px, the box gives " << given;
}

inline QString LongestItem(const QComboBox* list) {
    QString longest;
    for (int i = 0; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > list->fontMetrics().horizontalAdvance(longest))
            longest = list->itemText(i);
    return longest;
}

// The places of a window's push buttons over the steps of a test: each shown button, by
// objectName, must stand within 3 px of where it first stood, in window coordinates.
class ButtonPlaces {
public:
    explicit ButtonPlaces(const QWidget* window) : window_(window) {}

    void Check(const std::string& step) {
        QCoreApplication::processEvents();  // the layout settles
        for (const QPushButton* b : window_->findChildren<QPushButton*>()) {
            if (b->objectName().isEmpty() || !b->isVisibleTo(window_)) continue;
            const QPoint at = b->mapTo(window_, QPoint(0, 0));
            const auto first = first_.constFind(b->objectName());
            if (first == first_.constEnd()) {
                first_.insert(b->objectName(), {at, step});
                continue;
            }
            const QPoint moved = at - first->place;
            EXPECT_LE(std::max(std::abs(moved.x()), std::abs(moved.y())), 3)
                << qPrintable(b->objectName()) << " moved by (" << moved.x() << ", " << moved.y() << ") px from "
                << first->step << " to " << step;
        }
    }

private:
    struct Place {
        QPoint place;
        std::string step;
    };
    const QWidget* window_;
    QHash<QString, Place> first_;
};

}  // namespace kaw::pipesizing::testing
