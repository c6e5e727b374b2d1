#pragma once
// How far the ink of a drawn map keeps from the edges of the map square, read from the pixels of
// its picture: the distance from each edge line (in device pixels, a pixel x covering x to x+1) to
// the nearest ink pixel on the inner side.
#include "platform/DrawingSurface.h"

#include <QImage>
#include <QRectF>

#include <algorithm>
#include <limits>

namespace kaw::flowmap::testing {

struct EdgeDistances {
    double left = std::numeric_limits<double>::infinity(), right = left, top = left, bottom = left;
    double Least() const { return std::min({left, right, top, bottom}); }
};

// The square -2..2 of the surface's user scale, in device pixels.
inline QRectF SquareOnDevice(const platform::DrawingSurface& s) {
    return QRectF(s.ToDevice({-2, 2}), s.ToDevice({2, -2})).normalized();
}

// The distances of the pixels for which isInk(x, y) holds inside the square; none found leaves
// them infinite.
template <typename IsInk>
EdgeDistances InkDistances(const QImage& image, const QRectF& square, IsInk isInk) {
    EdgeDistances d;
    for (int y = static_cast<int>(square.top()); y < static_cast<int>(square.bottom()) + 1; ++y)
        for (int x = static_cast<int>(square.left()); x < static_cast<int>(square.right()) + 1; ++x) {
            if (!image.rect().contains(x, y) || !isInk(x, y)) continue;
            d.left = std::min(d.left, x - square.left());
            d.right = std::min(d.right, square.right() - (x + 1));
            d.top = std::min(d.top, y - square.top());
            d.bottom = std::min(d.bottom, square.bottom() - (y + 1));
        }
    return d;
}

// The point numbers' red on screen, antialiased edges included: red well above green and blue.
inline bool IsRedInk(QRgb pixel) { return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 40; }

}  // namespace kaw::flowmap::testing
