#pragma once
// GoogleTest prints a QString that fails an expectation as its text (include in a test file).
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
