// X-Y import and the stored raw-data reader.
#include "fluids/XYImport.h"

#include "platform/testing/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kaw::fluids;
using kaw::platform::testing::MessageRecorder;

namespace {

class XYImportTest : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = QDir(dir_.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    MessageRecorder recorder_;
};

TEST_F(XYImportTest, CommaSpaceAndTabFiles) {
    struct Case { QByteArray bytes; int separator; int skip; int order; };
    const Case cases[] = {
        {"T,rho\r\n300, 1.5\r\n310,2\r\n", kCommaSeparated, 1, 0},
        {"   300    1.5  \n  310 2\n", kSpaceSeparated, 0, 0},
        {"300\t1.5\n310\t 2\n", kTabSeparated, 0, 0},
        {"heading\n1.5,300\n2,310", kCommaSeparated, 1, 1},  // Y-X order, no final line end
    };
    for (const auto& c : cases) {
        XYDataGrid grid;
        for (int r = 1; r <= 50; ++r) grid.X[r] = grid.Y[r] = "old";
        int status = -1;
        ImportDataFile(Write("xy.txt", c.bytes), c.order, c.separator, c.skip, status, grid);
        EXPECT_EQ(status, 0) << c.bytes.constData();
        EXPECT_EQ(grid.X[1], "300") << c.bytes.constData();
        EXPECT_EQ(grid.Y[1], "1.5");
        EXPECT_EQ(grid.X[2], "310");
        EXPECT_EQ(grid.Y[2], "2");
        for (int r = 3; r <= 50; ++r) EXPECT_TRUE(grid.X[r].isEmpty() && grid.Y[r].isEmpty()) << r;
    }
    EXPECT_EQ(recorder_.count(), 0);
}

TEST_F(XYImportTest, MoreThanFiftyValues) {
    QByteArray bytes;
    for (int i = 1; i <= 60; ++i) bytes += QByteArray::number(i) + "," + QByteArray::number(i * 2) + "\r\n";
    XYDataGrid grid;
    int status = -1;
    ImportDataFile(Write("big.txt", bytes), 0, kCommaSeparated, 0, status, grid);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(grid.X[50], "50");
    EXPECT_EQ(grid.Y[50], "100");
    ASSERT_EQ(recorder_.count(), 1);
    EXPECT_EQ(recorder_.last().text, "Maximum number of values in import file is 50. The first 50 were entered into "
                                     "the spreadsheet, and the rest were ignored.");
}

TEST_F(XYImportTest, FailuresGiveTheirMessagesOnlyWhenAsked) {
    XYDataGrid grid;
    const QString missing = QDir(dir_.path()).filePath("nope.txt");
    int status = -1;
    ImportDataFile(missing, 0, kCommaSeparated, 0, status, grid);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(recorder_.last().text, "Could not find specified import file: " + missing + ". Import was not completed.");

    status = -1;
    ImportDataFile("", 0, kCommaSeparated, 0, status, grid);
    EXPECT_EQ(recorder_.last().text, "Import file name:  was unacceptable. Please specify another file name.");

    // A line without the separator (garbage bytes): rows before it stay, later rows are not cleared.
    grid.X[3] = "keep";
    status = -1;
    ImportDataFile(Write("bad.txt", "1,2\n\x01\xff\xfe garbage\n3,4\n"), 0, kCommaSeparated, 0, status, grid);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(grid.X[1], "1");
    EXPECT_EQ(grid.X[3], "keep");
    EXPECT_EQ(recorder_.last().text, "The following error occurred during the file import process: \r\n\r\n      "
                                     "Invalid procedure call or argument\r\n\r\nCheck that the proper file "
                                     "characteristics were specified.");

    const int shown = recorder_.count();
    status = 0;  // silent
    ImportDataFile(missing, 0, kCommaSeparated, 0, status, grid);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(recorder_.count(), shown);
}

TEST_F(XYImportTest, StoredRawDataStopsAtAnEmptyLine) {
    QByteArray bytes = "skip me\n";
    for (int i = 1; i <= 10; ++i) bytes += "  " + QByteArray::number(i * 10) + " ,  " + QByteArray::number(i) + "  \n";
    bytes += "\n99,99\n";
    XYDataGrid grid;
    grid.X[11] = "keep";
    int status = 0;
    LoadRawDataIntoGrid(Write("raw.txt", bytes), grid, kCommaSeparated, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(grid.X[1], "10 ");  // the line is trimmed, X is not trimmed again
    EXPECT_EQ(grid.Y[1], "1");
    EXPECT_EQ(grid.Y[10], "10");
    EXPECT_EQ(grid.X[11], "keep");

    status = -1;
    LoadRawDataIntoGrid(QDir(dir_.path()).filePath("none.txt"), grid, kCommaSeparated, 0, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(recorder_.last().text, "Could not find specified import file. Import was not completed.");
}

}  // namespace
