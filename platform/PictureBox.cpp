#include "platform/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace kaw::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    SetInitialFont(font());
    SetBackColor(palette().color(QPalette::Window));
    SetForeColor(palette().color(QPalette::WindowText));
    picture_ = QPixmap(std::max(1, width()), std::max(1, height()));
    picture_.fill(BackColor());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() { EndPainting(); }

double PictureBox::DotsPerInchX() const { return logicalDpiX(); }
double PictureBox::DotsPerInchY() const { return logicalDpiY(); }
QPaintDevice* PictureBox::MetricsDevice() const { return const_cast<QPixmap*>(&picture_); }

QSizeF PictureBox::DeviceSize() const { return QSizeF(std::max(1, width()), std::max(1, height())); }

void PictureBox::FitPicture() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (picture_.size() == size) return;
    EndPainting();
    QPixmap fitted(size);
    fitted.fill(BackColor());
    {
        QPainter painter(&fitted);
        painter.drawPixmap(0, 0, picture_);
    }
    picture_ = fitted;
}

QPainter& PictureBox::Painter() {
    FitPicture();
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) painter_->begin(&picture_);
    return *painter_;
}

void PictureBox::EndPainting() {
    if (painter_ && painter_->isActive()) painter_->end();
}

void PictureBox::Emit(const DrawnPrimitive& primitive) {
    PainterSurface::Emit(primitive);
    update();
}

void PictureBox::Refresh() {
    EndPainting();
    update();
}

QImage PictureBox::Picture() {
    FitPicture();
    EndPainting();
    return picture_.toImage();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // Only shows the kept picture: the painter that drew it is closed first.
    EndPainting();
    FitPicture();
    QPainter painter(this);
    painter.drawPixmap(event->rect(), picture_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() == picture_.size() || event->size().isEmpty()) return;
    FitPicture();
    emit Resized();
}

}  // namespace kaw::platform
