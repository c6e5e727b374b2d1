#include "heattransfer/Variant.h"

#include <QLocale>

namespace kaw::heattransfer {

double Variant::Number() const {
    if (kind_ == Kind::Number) return number_;
    if (kind_ == Kind::Text) {
        const QString t = text_.trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (ok) return d;
        const double l = QLocale().toDouble(t, &ok);
        if (ok) return l;
        throw RunTimeError(RunTimeError::kTypeMismatch, "Type mismatch");
    }
    return 0;
}

QString Variant::Text() const {
    if (kind_ == Kind::Number) return QString::number(number_, 'g', 15);
    if (kind_ == Kind::Text) return text_;
    return {};
}

}  // namespace kaw::heattransfer
