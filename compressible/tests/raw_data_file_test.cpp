// The raw-data file of a curve fit: the line shapes of each separator, the reference of the fluid
// record, and the files read back by the stored-data loader as the points saved, also where the
// locale writes decimal commas. Points: the ideal-gas cp of nitrogen, kJ/kg-K, 300 to 1000 K
// (NIST Chemistry WebBook, Shomate coefficients of Chase 1998, NIST-JANAF 4th ed.).
#include "compressible/RawDataFile.h"

#include "shell/testing/CommaLocale.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kaw::compressible;
using kaw::fluids::XYDataGrid;

namespace {

// Fills rows from 1, as the grid counts them, so list entry i lands in row i + 1. The x list sets
// how many rows are filled; a shorter y list leaves the remaining Y cells empty.
XYDataGrid Grid(const QStringList& x, const QStringList& y) {
    XYDataGrid g;
    for (int i = 0; i < x.size(); ++i) {
        g.X[i + 1] = x[i];
        g.Y[i + 1] = i < y.size() ? y[i] : QString();
    }
    return g;
}

TEST(RawDataFile, LineShapes) {
    struct Case {
        const char* name;
        RawDataFormat format;
        XYDataGrid grid;
        QByteArray bytes;
    };
    // The format braces are column order, separator (0 comma, 1 blank, 2 tab) and skip-first-line.
    // A number is written with a sign place in front, blank or minus, and a blank behind, so 100
    // and 2.5 parted by one blank show three blanks between them. Typed "1,000" loses its grouping
    // comma, and an empty Y is written as 0.
    const Case cases[] = {
        {"comma", {0, 0, 0}, Grid({"100", "200"}, {"2.5", "3"}), " 100 , 2.5 \r\n 200 , 3 \r\n"},
        {"blank: three blanks between", {0, 1, 0}, Grid({"100"}, {"2.5"}), " 100   2.5 \r\n"},
        {"tab with the first line", {0, 2, 1}, Grid({"100"}, {"2.5"}), " \r\n 100 \t 2.5 \r\n"},
        {"Y first still writes X first", {1, 0, 0}, Grid({"100"}, {"2.5"}), " 100 , 2.5 \r\n"},
        {"negative and an empty Y", {0, 0, 0}, Grid({"-40", "1,000"}, {"-1.5", ""}), "-40 ,-1.5 \r\n 1000 , 0 \r\n"},
        {"an empty X ends the file", {0, 0, 0}, Grid({"1", "", "3"}, {"1", "2", "3"}), " 1 , 1 \r\n"},
        {"no point, first line only", {0, 0, 1}, Grid({""}, {"1"}), " \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(RawDataFileBytes(c.grid, c.format), c.bytes) << c.name;

    // With no empty X to stop at, the writer must end by itself after the last data row: one line
    // per row, 50 in all.
    XYDataGrid full;
    for (int r = 1; r <= XYDataGrid::kDataRows; ++r) full.X[r] = full.Y[r] = QString::number(r);
    EXPECT_EQ(RawDataFileBytes(full, {}).count('\n'), 50);
}

TEST(RawDataFile, SavedPointsLoadBackInEveryLocaleAndSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList t{"300", "350", "400", "450", "500", "550", "600", "650", "700", "750", "800", "850", "900", "950", "1000"};
    const QStringList cp{"1.0397", "1.0412", "1.0441", "1.0489", "1.0560", "1.0643", "1.0746", "1.0861",
                         "1.0980", "1.1102", "1.1223", "1.1341", "1.1455", "1.1565", "1.1670"};
    // Returns nothing because ASSERT macros need a void function; a failed one leaves only this
    // round trip, and the loops below go on.
    auto roundTrip = [&](const QStringList& typedCp, int separator, int skip) {
        const RawDataFormat format{0, separator, skip};
        const QString path = dir.filePath(QStringLiteral("cp%1%2.txt").arg(separator).arg(skip));
        const XYDataGrid typed = Grid(t, typedCp);
        ASSERT_EQ(SaveRawDataFile(path, typed, format), QString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        // Holds under the comma locale too: the file carries decimal points whatever was typed.
        EXPECT_TRUE(written.contains(" 650 ") && written.contains(" 1.0861 ")) << written.constData();

        XYDataGrid loaded;
        int status = 0;
        kaw::fluids::LoadRawDataIntoGrid(path, loaded, separator, skip, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(loaded.X[15].trimmed(), "1000");  // the loader leaves the blank before the separator
        EXPECT_EQ(loaded.Y[8], "1.0861");
        EXPECT_TRUE(loaded.X[16].isEmpty());
        // The loaded cells still hold the file's decimal points. They must be turned into the
        // locale's text before they are compared with the typed values or written again, since the
        // writer reads cells as typed.
        FileCellsToLocaleText(loaded);
        // Trailing zeros don't survive the save: 1.0560 comes back as 1.056. Stripping them is
        // right only for texts with decimals; 300 would become 3.
        for (int r = 1; r <= 15; ++r) EXPECT_EQ(loaded.Y[r].toStdString(), QString(typedCp[r - 1]).remove(QRegularExpression("0+$")).toStdString());
        EXPECT_EQ(RawDataFileBytes(loaded, format), written);  // write, read, write: the same bytes
    };
    for (int separator = 0; separator < 3; ++separator) roundTrip(cp, separator, separator == 2 ? 1 : 0);
    // Set only after the first loop, whose values are typed with points.
    kaw::shell::testing::CommaLocale german;
    QStringList typed;
    for (const QString& v : cp) typed << QString(v).replace(u'.', u',');
    for (int separator = 0; separator < 3; ++separator) roundTrip(typed, separator, 0);
}

TEST(RawDataFile, FailedSaveReportsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_NE(SaveRawDataFile(dir.filePath("missing/cp.txt"), Grid({"1"}, {"2"}), {}), QString());
    const QString path = dir.filePath("cp.txt");
    ASSERT_EQ(SaveRawDataFile(path, Grid({"1"}, {"2"}), {}), QString());
    // On POSIX this bars creating or replacing entries in the directory, while cp.txt itself stays
    // writable.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString error = SaveRawDataFile(path, Grid({"5"}, {"6"}), {});
    // Restored before any assertion can leave the test, so that the temporary directory can be
    // removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    if (!error.isEmpty()) {  // root may write anyway
        EXPECT_EQ(f.readAll(), " 1 , 2 \r\n");
    }
}

TEST(RawDataFile, References) {
    const QString path = "/data/raw data/cp.txt";
    EXPECT_EQ(MakeRawDataReference({0, 2, 1}, path), "021" + path);
    EXPECT_EQ(MakeRawDataReference({1, 0, 0}, path), "100" + path);
    const auto r = ParseRawDataReference("021" + path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->format.columnOrder, 0);
    EXPECT_EQ(r->format.separator, 2);
    EXPECT_EQ(r->format.skipFirstLine, 1);
    EXPECT_EQ(r->path, path);
    // In turn: nothing at all, no path, each digit one above its range (1, 2 and 1), a letter, and
    // a minus sign in a digit's place.
    for (const char* bad : {"", "000", "200/x", "030/x", "002/x", "a00/x", "0-0/x"}) EXPECT_FALSE(ParseRawDataReference(bad)) << bad;
}

}  // namespace
