#pragma once
// GoogleTest prints a QString that fails an expectation as its text, and a QStringList as a list of
// texts (its elements print through this). Every test program includes it, in its precompiled
// header set or by the compiler (cmake/KawBuildSpeed.cmake): no test file needs to.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
