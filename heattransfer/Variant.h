#pragma once
// A value that holds nothing, a number or a text: the shared and working values of the
// heat-transfer windows. A value never written and one holding the empty text read alike: both are
// empty, both compare equal to the empty text, and both read as the number 0.
#include "core/RunTimeError.h"

#include <QString>


namespace kaw::heattransfer {

class Variant {
public:
    Variant() = default;
    Variant(double number) : kind_(Kind::Number), number_(number) {}
    Variant(int number) : kind_(Kind::Number), number_(number) {}
    Variant(const QString& text) : kind_(Kind::Text), text_(text) {}
    Variant(const char* text) : kind_(Kind::Text), text_(QString::fromUtf8(text)) {}

    // Never written, or the empty text.
    bool IsEmpty() const { return kind_ == Kind::Nothing || (kind_ == Kind::Text && text_.isEmpty()); }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }

    // The number held; empty reads as 0; a text reads as its number ("12.5" -> 12.5), and a text
    // that is not a number is a type mismatch, as the windows' arithmetic on it would be.
    double Number() const;
    // The value as text: a number in its shortest general form, nothing as "".
    QString Text() const;

    void Clear() { *this = Variant(QString()); }  // the windows clear a value with the empty text

    friend bool operator==(const Variant& a, const QString& text) {
        if (a.IsEmpty()) return text.isEmpty();
        return a.Text() == text;
    }

private:
    enum class Kind { Nothing, Number, Text };
    Kind kind_ = Kind::Nothing;
    double number_ = 0;
    QString text_;
};

}  // namespace kaw::heattransfer
