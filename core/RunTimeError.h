#pragma once
// The one run-time error type of kaw. C++ arithmetic does not trap, so code that the windows expect
// to fail "as a run-time error" checks explicitly and throws this, carrying the description that a
// handler shows ("Division by zero", "Overflow", "Invalid procedure call or argument", ...).
#include <cmath>
#include <stdexcept>
#include <string>

namespace kaw {

class RunTimeError : public std::runtime_error {
public:
    // Error numbers of the classic run-time library, kept for callers that report them.
    enum Code { kInvalidCall = 5, kOverflow = 6, kSubscriptOutOfRange = 9, kDivisionByZero = 11, kTypeMismatch = 13, kFileError = 75,
                kInvalidPropertyValue = 380, kPrinterError = 482 };

    RunTimeError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

    static RunTimeError DivisionByZero() { return {kDivisionByZero, "Division by zero"}; }
    static RunTimeError Overflow() { return {kOverflow, "Overflow"}; }
    static RunTimeError InvalidCall() { return {kInvalidCall, "Invalid procedure call or argument"}; }
    static RunTimeError SubscriptOutOfRange() { return {kSubscriptOutOfRange, "Subscript out of range"}; }
    static RunTimeError InvalidPropertyValue() { return {kInvalidPropertyValue, "Invalid property value"}; }
    // A printer that cannot be opened or refuses a page.
    static RunTimeError PrinterError() { return {kPrinterError, "Printer error"}; }

private:
    int number_;
};

// Checked arithmetic for formulas whose failure must reach a handler.
template <typename T>
inline T CheckedDivide(T numerator, T denominator) {
    if (denominator == T(0)) throw RunTimeError::DivisionByZero();
    const T q = numerator / denominator;
    if (!std::isfinite(q)) throw RunTimeError::Overflow();
    return q;
}

template <typename T>
inline T CheckFinite(T value) {
    if (std::isnan(value)) throw RunTimeError::InvalidCall();
    if (!std::isfinite(value)) throw RunTimeError::Overflow();
    return value;
}

template <typename T>
inline T CheckedLog(T x) {
    if (!(x > T(0))) throw RunTimeError::InvalidCall();
    return std::log(x);
}

template <typename T>
inline T CheckedSqrt(T x) {
    if (x < T(0) || std::isnan(x)) throw RunTimeError::InvalidCall();
    return std::sqrt(x);
}

// base^exponent as the classic run-time library raises it: a negative base with a fractional
// exponent is an invalid call, zero to a negative power a division by zero, and a result beyond
// the type an overflow. Never returns nan or inf.
template <typename T>
inline T CheckedPow(T base, T exponent) {
    if (base < T(0) && std::trunc(exponent) != exponent) throw RunTimeError::InvalidCall();
    if (base == T(0) && exponent < T(0)) throw RunTimeError::DivisionByZero();
    return CheckFinite(std::pow(base, exponent));
}

}  // namespace kaw
