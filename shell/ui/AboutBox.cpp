#include "shell/ui/AboutBox.h"

#include "shell/Global.h"
#include "shell/ui/WindowHelpers.h"
#include "shell/Version.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kaw::shell {
namespace {

// The notice and the contact lines are ours; the disclaimer is the product's own wording.
constexpr const char* kLegalNotice = "This program is supplied as it is, without warranty of any kind.";
constexpr const char* kDisclaimer[] = {
    "Corvane accepts no liability for the use of this ",
    "software. It is offerred solely as an aid for engineers and all ",
    "results should be verified by other methods.",
};
constexpr const char* kContactLines[] = {
    "Questions, suggestions and reports of faults are welcome:",
    "see the Help of each tool for what it computes and its limits.",
};

constexpr int kMargin = 8;

}  // namespace

QPixmap ProductLogo(int size, qreal devicePixelRatio) {
    QSvgRenderer renderer(QStringLiteral(":/images/logo.svg"));
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

AboutBoxParts AddAboutBoxParts(QDialog* dialog, const QString& iconResource) {
    auto* icon = new QLabel(dialog);
    icon->setObjectName(QStringLiteral("IMG_Icon"));
    icon->setPixmap(QIcon(iconResource).pixmap(48, 48));
    auto* text = new TextPicture(dialog);
    text->setObjectName(QStringLiteral("PIC_Text"));
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("BTN_OK"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return {icon, text, ok};
}

void LayOutAboutBoxParts(QDialog* dialog, const AboutBoxParts& parts) {
    auto* layout = new QHBoxLayout(dialog);
    layout->addWidget(parts.icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->addWidget(parts.text);
    column->addWidget(parts.ok, 0, Qt::AlignRight);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TextPicture::TextPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TextPicture::Cls() {
    lines_.clear();
    updateGeometry();
    update();
}

void TextPicture::Print(const QString& text, const QColor& colour) {
    lines_.append(Line{text, colour});
    updateGeometry();
    update();
}

QSize TextPicture::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = 0;
    for (const Line& line : lines_) width = qMax(width, metrics.horizontalAdvance(line.text));
    return {width + 2 * kMargin, static_cast<int>(lines_.size()) * metrics.lineSpacing() + 2 * kMargin};
}

void TextPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    int y = kMargin + metrics.ascent();
    for (const Line& line : lines_) {
        painter.setPen(line.colour);
        painter.drawText(kMargin, y, line.text);
        y += metrics.lineSpacing();
    }
}

AboutForm::AboutForm(QWidget* parent) : platform::Dialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IMG_Icon"));
    icon->setPixmap(ProductLogo(64, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    text_ = new TextPicture(this);
    text_->setObjectName(QStringLiteral("PIC_Text"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BTN_OK"));
    connect(ok_, &QPushButton::clicked, this, &AboutForm::BTN_OK_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void AboutForm::Form_Load() {
    TrimSystemMenu(this);
    setWindowTitle("About " + GLOBAL.ProgramTitle);

    text_->Cls();
    text_->Print(GetVersionText(0));
    text_->Print(QString::fromLatin1(kLegalNotice));
    text_->Print(QString());
    for (const char* line : kDisclaimer) text_->Print(QString::fromLatin1(line));
    text_->Print(QString());
    for (const char* line : kContactLines) text_->Print(QString::fromLatin1(line), QColor::fromRgb(kContactColour));

    // Centred on the screen once its size is known.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
}

void AboutForm::BTN_OK_Click() { accept(); }

}  // namespace kaw::shell
