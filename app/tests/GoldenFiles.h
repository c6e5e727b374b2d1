#pragma once
// The committed bytes of each file format, in app/tests/golden/. A test builds the format from a fixed
// fixture and compares the bytes it writes with the committed file. With KAW_GOLDEN_WRITE=1 in the
// environment the test writes the committed file instead (only when a format is meant to change).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace kaw::testing {

inline QString GoldenPath(const QString& name) {
    return QDir(qEnvironmentVariable("KAW_SOURCE_DIR")).filePath(QStringLiteral("app/tests/golden/") + name);
}

inline QByteArray ReadGolden(const QString& name) {
    QFile f(GoldenPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Line-by-line failure output: the first line that differs, with its neighbours.
inline std::string FirstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> e = expected.split('\n'), a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = i < e.size() ? e[i] : QByteArray("<none>");
        const QByteArray al = i < a.size() ? a[i] : QByteArray("<none>");
        if (el != al)
            return "line " + std::to_string(i + 1) + "\n  committed: " + el.toStdString() + "\n  written:   " + al.toStdString();
    }
    return "same lines";
}

// Compares `bytes` with the committed file `name`, or writes it in KAW_GOLDEN_WRITE mode.
inline void ExpectGolden(const QString& name, const QByteArray& bytes) {
    if (qEnvironmentVariableIntValue("KAW_GOLDEN_WRITE") == 1) {
        QFile f(GoldenPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
        return;
    }
    QFile f(GoldenPath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing committed file " << name.toStdString();
    const QByteArray committed = f.readAll();
    EXPECT_TRUE(committed == bytes) << name.toStdString() << ": " << FirstDifference(committed, bytes);
}

// The C locale and the "." / "," separators for the whole test: the written bytes never depend on
// the machine.
class FixedLocale {
public:
    FixedLocale() : old_(QLocale()) { QLocale::setDefault(QLocale::c()); }
    ~FixedLocale() { QLocale::setDefault(old_); }

private:
    QLocale old_;
};

}  // namespace kaw::testing
