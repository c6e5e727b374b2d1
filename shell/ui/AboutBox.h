#pragma once
// AboutForm: the launcher's about box. It prints the product title with version and date, a
// notice, the disclaimer and the contact lines into its text picture PIC_Text, one line each.
#include "platform/Dialog.h"

#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace kaw::shell {

// A picture box that text is printed into line by line, each line in its own colour.
class TextPicture : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString text;
        QColor colour;
    };
    explicit TextPicture(QWidget* parent = nullptr);

    void Cls();
    void Print(const QString& text, const QColor& colour = Qt::black);
    const QList<Line>& lines() const { return lines_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Line> lines_;
};

class AboutForm : public platform::Dialog {
    Q_OBJECT
public:
    // Dark blue of the contact lines (red 0, green 0, blue 192).
    static constexpr QRgb kContactColour = 0x0000C0;

    explicit AboutForm(QWidget* parent = nullptr);

    TextPicture* PIC_Text() const { return text_; }
    void BTN_OK_Click();

private:
    void Form_Load();

    TextPicture* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The parts of a tool's about box, made children of the dialog: the tool's picture (IMG_Icon, 48
// pixels), the text picture (PIC_Text) and the button BTN_OK "OK", which accepts the dialog and,
// the box's only control, has the focus (Enter presses it). The caller lays them out, prints the
// lines and makes OK the default button where its design does.
struct AboutBoxParts {
    QLabel* icon;
    TextPicture* text;
    QPushButton* ok;
};
AboutBoxParts AddAboutBoxParts(QDialog* dialog, const QString& iconResource);
// Lays the parts out: the picture at the upper left, the text beside it with OK below it at the
// right; the dialog keeps the size of its text.
void LayOutAboutBoxParts(QDialog* dialog, const AboutBoxParts& parts);

// The product logo (an SVG drawing of ours), rendered at the given size in device-independent
// pixels for the screen's pixel ratio.
QPixmap ProductLogo(int size, qreal devicePixelRatio = 1.0);

}  // namespace kaw::shell
