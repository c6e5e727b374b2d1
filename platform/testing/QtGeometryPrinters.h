#pragma once
// GoogleTest prints Qt's geometry values that fail an expectation as numbers (include in a test
// file): QPoint(10, 8), QSize(140 x 80), QRect(10, 10 140 x 80), QMargins(1, 2, 3, 4), and the
// same for QPointF, QSizeF and QRectF, in place of a dump of their bytes.
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "QPoint(" << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << "QPointF(" << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << " x " << s.height() << ')'; }
inline void PrintTo(const QSizeF& s, std::ostream* os) { *os << "QSizeF(" << s.width() << " x " << s.height() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ' ' << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "QRectF(" << r.x() << ", " << r.y() << ' ' << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QMargins& m, std::ostream* os) {
    *os << "QMargins(" << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom() << ')';
}
