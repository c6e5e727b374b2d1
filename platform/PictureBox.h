#pragma once
// The picture box of the windows: a widget whose drawing goes into a kept picture (a pixmap the
// size of the widget) through the DrawingSurface calls. Code draws from its handlers (Calculate,
// View Map, a resize) and the widget only shows the kept picture when it is painted; nothing is
// computed, drawn or asked from inside a paint event. Drawing shows at the next repaint; Refresh
// asks for it at once.
//
// A resize keeps what was drawn (at the top-left) on a picture of the new size and then raises
// Resized, so that a window which redraws on resize can do so.
#include "platform/DrawingSurface.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace kaw::platform {

class PictureBox : public QWidget, public PainterSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    QSizeF DeviceSize() const override;
    double DotsPerInchX() const override;
    double DotsPerInchY() const override;

    // Shows what has been drawn now.
    void Refresh();
    // What has been drawn so far (tests, printing the window's image).
    QImage Picture();

signals:
    void Resized();

protected:
    void Emit(const DrawnPrimitive& primitive) override;
    QPainter& Painter() override;
    QPaintDevice* MetricsDevice() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EndPainting();
    void FitPicture();  // a picture the widget's size, what was drawn kept at its top-left

    QPixmap picture_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace kaw::platform
