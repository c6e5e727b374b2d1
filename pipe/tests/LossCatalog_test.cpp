// The fittings catalogue: loading "LOSS.DAT", look-ups, the choice within a sized series and the
// list texts, on small fixture catalogues and on the shipped file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <set>

#include "pipe/LossCatalog.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/testing/CommaLocale.h"

using namespace kaw::pipe;
using kaw::platform::testing::MessageRecorder;

namespace {

using kaw::shell::testing::CommaLocale;

const QString kFailurePrefix = QStringLiteral("An error occurred reading loss data from disk:\r\n\r\n      ");

// Writes `text` (Latin-1) as a catalogue file in a temporary folder and loads it.
class CatalogFixture {
public:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("LOSS.DAT")) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    bool load(const QByteArray& bytes) { return LoadLossCatalogFile(write(bytes)); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// A series of Idelchik entries of 1, 2 and 4 in between two unsized entries, a one-entry series,
// and a millimetre series last in the file.
const QByteArray kSeriesCatalog =
    "3001,\"Swing check valve\",\"C\",0,0,0,0,100,\"A-27\"\r\n"
    "3101,\"Disc check valve\",\"I\",1,0,0,0,6.1,\"402\"\r\n"
    "3102,\" disc CHECK valve \",\"I\",2,0,0,0,5.2,\"402\"\r\n"
    "3103,\"Disc check valve\",\"I\",4,0,0,0,4.4,\"402\"\r\n"
    "3201,\"Ball check valve\",\"I\",3,0,0,0,9,\"403\"\r\n"
    "3301,\"Wafer check valve\",\"I\",-25,0,0,0,3,\"404\"\r\n"
    "3302,\"Wafer check valve\",\"I\",-50,0,0,0,2.5,\"404\"\r\n";

TEST(LossCatalog, ReadsQuotedAndPlainFieldsAndKeepsFixedWidths) {
    MessageRecorder messages;
    CatalogFixture fx;
    ASSERT_TRUE(fx.load(
        "2105 , \"Gate valve, wedge disc\" , \"C\" , 0 , 0 , 0 , 0 , 8 , \"A-27, sheet 2\"\r\n"
        "2401,Plug valve,U,-40,0,50,.5,1.25,\r\n"                                   // unquoted texts, empty reference
        "2402,\"A description that is longer than thirty characters\",\"Idelchik\",2,30,0,0,3,x\n"  // LF only
        "2403,\"\",\"\",0,0,0,0,0,\"\"\r\n"                                         // empty texts
        "\r\n"));                                                                   // a blank last line is tolerated
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ASSERT_EQ(LossCatalogCount(), 4);

    const LossCatalogRecord& gate = LossCatalogEntry(1);
    EXPECT_EQ(gate.LossID, 2105);
    EXPECT_EQ(gate.Description, QStringLiteral("Gate valve, wedge disc        "));
    EXPECT_EQ(gate.Source, QStringLiteral("C"));
    EXPECT_EQ(gate.K, 8.0f);
    EXPECT_EQ(gate.Reference, QStringLiteral("A-27, sheet 2"));

    const LossCatalogRecord& plug = LossCatalogEntry(2);
    EXPECT_EQ(plug.Description.size(), kLossDescriptionWidth);
    EXPECT_EQ(plug.Description.trimmed(), QStringLiteral("Plug valve"));
    EXPECT_EQ(plug.Source, QStringLiteral("U"));
    EXPECT_EQ(plug.Size, -40.0f);
    EXPECT_EQ(plug.PercentOpen, 50);
    EXPECT_EQ(plug.AreaRatio, 0.5f);
    EXPECT_EQ(plug.K, 1.25f);
    EXPECT_TRUE(plug.Reference.isEmpty());

    EXPECT_EQ(LossCatalogEntry(3).Description, QStringLiteral("A description that is longer t"));
    EXPECT_EQ(LossCatalogEntry(3).Source, QStringLiteral("I"));
    EXPECT_EQ(LossCatalogEntry(3).Angle, 30);
    EXPECT_EQ(LossCatalogEntry(4).Description, QString(30, QLatin1Char(' ')));
    EXPECT_EQ(LossCatalogEntry(4).Source, QStringLiteral(" "));

    EXPECT_THROW(LossCatalogEntry(0), kaw::RunTimeError);
    EXPECT_THROW(LossCatalogEntry(5), kaw::RunTimeError);
}

TEST(LossCatalog, NumbersReadWithAPointUnderACommaLocale) {
    MessageRecorder messages;
    CatalogFixture fx;
    bool ok = false;
    {
        CommaLocale comma;
        ok = fx.load("4001,\"Orifice\",\"I\",1.5,0,0,0.25,2.75,\"p. 220\"\r\n");
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(LossCatalogEntry(1).Size, 1.5f);
    EXPECT_EQ(LossCatalogEntry(1).AreaRatio, 0.25f);
    EXPECT_EQ(LossCatalogEntry(1).K, 2.75f);
}

// Each row: the catalogue text and what the message names.
struct BadCatalog {
    const char* what;
    QByteArray bytes;
};

TEST(LossCatalog, MalformedCatalogueGivesTheLoadMessage) {
    const BadCatalog cases[] = {
        {"empty file", ""},
        {"blank lines only", "\r\n\r\n"},
        {"blank line between entries", "1001,\"Elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n\r\n1101,\"Mitre\",\"C\",0,0,0,0,60,\"A-29\"\r\n"},
        {"entry spread over two lines", "1001,\"Elbow\",\"C\",0,0,\r\n0,0,30,\"A-29\"\r\n"},
        {"identifier not a number", "abc,\"Elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"},
        {"identifier beyond 16 bits", "40000,\"Elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"},
        {"K not a number", "1001,\"Elbow\",\"C\",0,0,0,0,thirty,\"A-29\"\r\n"},
        {"unclosed quote", "1001,\"Elbow,\"C\",0,0,0,0,30,A-29\r\n"},
        {"ten fields", "1001,\"Elbow\",\"C\",0,0,0,0,30,\"A-29\",extra\r\n"},
        {"binary garbage", QByteArray("\x01\x02\xff\xfe garbage \x00\x10", 14)},
    };
    for (const BadCatalog& c : cases) {
        MessageRecorder messages;
        kaw::shell::GLOBAL.MessageTitle = QStringLiteral("Test Title");
        CatalogFixture fx;
        EXPECT_FALSE(fx.load(c.bytes)) << c.what;
        ASSERT_EQ(messages.count(), 1) << c.what;
        EXPECT_TRUE(messages.last().text.startsWith(kFailurePrefix)) << c.what;
        EXPECT_GT(messages.last().text.size(), kFailurePrefix.size()) << c.what << ": no cause given";
        EXPECT_EQ(messages.last().title, QStringLiteral("Test Title")) << c.what;
        EXPECT_EQ(messages.last().icon, kaw::platform::Icon::Exclamation) << c.what;
    }
}

TEST(LossCatalog, FailuresLeaveTheDocumentedState) {
    MessageRecorder messages;
    CatalogFixture fx;
    ASSERT_TRUE(fx.load(kSeriesCatalog));
    ASSERT_EQ(LossCatalogCount(), 7);

    // A missing file is met before anything is re-sized: the catalogue stays as it was.
    EXPECT_FALSE(LoadLossCatalogFile(fx.folder() + QStringLiteral("/missing/LOSS.DAT")));
    EXPECT_EQ(LossCatalogCount(), 7);
    EXPECT_EQ(LossCatalogEntry(1).LossID, 3001);

    // A bad third entry: sized to the file, the first two read, blank entries from the bad one on.
    EXPECT_FALSE(fx.load("1001,\"Elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"
                         "1101,\"Mitre\",\"C\",0,0,0,0,60,\"A-29\"\r\n"
                         "garbage\r\n"
                         "1201,\"Bend\",\"C\",0,0,0,0,20,\"A-29\"\r\n"));
    ASSERT_EQ(LossCatalogCount(), 4);
    EXPECT_EQ(LossCatalogEntry(2).LossID, 1101);
    EXPECT_EQ(LossCatalogEntry(3).LossID, 0);
    EXPECT_EQ(LossCatalogEntry(4).LossID, 0);
    EXPECT_EQ(LossCatalogEntry(4).Description, QString(30, QLatin1Char(' ')));
    EXPECT_EQ(messages.count(), 2);
}

TEST(LossCatalog, FindLossRecordReturnsTheFirstMatch) {
    MessageRecorder messages;
    CatalogFixture fx;
    ASSERT_TRUE(fx.load("2001,\"A\",\"C\",0,0,0,0,1,\"\"\r\n2002,\"B\",\"C\",0,0,0,0,2,\"\"\r\n2001,\"C\",\"C\",0,0,0,0,3,\"\"\r\n"));
    EXPECT_EQ(FindLossRecord(2001), 1);
    EXPECT_EQ(FindLossRecord(2002), 2);
    EXPECT_EQ(FindLossRecord(9999), 0);
    EXPECT_EQ(FindLossRecord(-70000), 0);
    EXPECT_EQ(messages.count(), 0);
}

// An empty catalogue is loaded from the program folder first; a missing file gives the message and 0.
TEST(LossCatalog, FindLossRecordLoadsAnEmptyCatalogueFromTheProgramFolder) {
    MessageRecorder messages;
    CatalogFixture fx;
    fx.write("5001,\"Entrance\",\"C\",0,0,0,0,.5,\"A-29\"\r\n");
    const QByteArray savedDir = qgetenv("KAW_PROGRAM_DIR");

    qputenv("KAW_PROGRAM_DIR", fx.folder().toLocal8Bit());
    ClearLossCatalog();
    EXPECT_EQ(FindLossRecord(5001), 1);
    EXPECT_EQ(messages.count(), 0);

    qputenv("KAW_PROGRAM_DIR", (fx.folder() + QStringLiteral("/nowhere")).toLocal8Bit());
    ClearLossCatalog();
    EXPECT_EQ(FindLossRecord(5001), 0);
    EXPECT_EQ(LossCatalogCount(), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(kFailurePrefix));

    qputenv("KAW_PROGRAM_DIR", savedDir);
}

// Pipe sizes against the Idelchik series of 1, 2 and 4 in (entries 2 to 4 of the fixture).
TEST(LossCatalog, SizedSeriesOffersTheNearestEntry) {
    MessageRecorder messages;
    CatalogFixture fx;
    ASSERT_TRUE(fx.load(kSeriesCatalog));
    struct Case { float pipe; int chosen; };
    const Case cases[] = {
        {0.5f, 2}, {1.0f, 2}, {1.4f, 2},   // below and at the smallest size
        {1.5f, 3},                         // exactly midway: the larger size
        {1.6f, 3}, {2.0f, 3}, {2.9f, 3},   // around the middle size
        {3.1f, 4}, {4.0f, 4}, {6.0f, 4},   // above the largest size
    };
    for (const Case& c : cases) {
        for (int i = 2; i <= 4; ++i)
            EXPECT_EQ(IsCatalogEntryForSize(i, c.pipe), i == c.chosen) << "pipe " << c.pipe << " entry " << i;
    }
    // A series of one entry suits every pipe; so does the last (millimetre) series at its ends.
    for (float pipe : {0.0f, 1.0f, 3.0f, 100.0f}) EXPECT_TRUE(IsCatalogEntryForSize(5, pipe)) << pipe;
    EXPECT_TRUE(IsCatalogEntryForSize(6, 20.0f));
    EXPECT_FALSE(IsCatalogEntryForSize(7, 20.0f));
    EXPECT_TRUE(IsCatalogEntryForSize(7, 40.0f));
    EXPECT_TRUE(IsCatalogEntryForSize(7, 500.0f));
    EXPECT_FALSE(IsCatalogEntryForSize(6, 500.0f));
    // The first entry of the file, unsized, is its own series; indexes outside the catalogue are never chosen.
    EXPECT_TRUE(IsCatalogEntryForSize(1, 0.0f));
    EXPECT_FALSE(IsCatalogEntryForSize(0, 1.0f));
    EXPECT_FALSE(IsCatalogEntryForSize(8, 1.0f));
}

TEST(LossCatalog, EntryTextsShowSizeAngleOpeningAndRatio) {
    MessageRecorder messages;
    CatalogFixture fx;
    ASSERT_TRUE(fx.load("2401,\"Gate valve\",\"U\",2,0,50,0,1.2,\"\"\r\n"
                        "2402,\"Wafer valve\",\"I\",-40,0,0,0,1,\"\"\r\n"
                        "2403,\"Butterfly valve\",\"C\",8,0,0,0,45,\"A-28\"\r\n"
                        "4001,\"  Orifice  \",\"M\",0,30,0,.5,2,\"\"\r\n"
                        "1001,\"Standard elbow\",\"M\",0,0,0,0,30,\"\"\r\n"
                        "2404,\"Globe valve\",\"u\",1.5,0,0,0,6,\"\"\r\n"
                        "2405,\"Wafer valve\",\"I\",-50.8,0,0,0,1,\"\"\r\n"));
    EXPECT_EQ(CatalogEntryText(1, false), QStringLiteral("Gate valve, 2 in, PO=50 (U)"));
    EXPECT_EQ(CatalogEntryText(1, true), QStringLiteral("Gate valve, 51 mm, PO=50 (U)"));
    EXPECT_EQ(CatalogEntryText(2, true), QStringLiteral("Wafer valve, 40 mm (I)"));
    EXPECT_EQ(CatalogEntryText(2, false), QStringLiteral("Wafer valve, 1.6 in (I)"));  // 40 mm is 1.57 in
    EXPECT_EQ(CatalogEntryText(3, false), QStringLiteral("Butterfly valve (C)"));      // Crane entries show no size
    EXPECT_EQ(CatalogEntryText(3, true), QStringLiteral("Butterfly valve (C)"));
    EXPECT_EQ(CatalogEntryText(4, false), QStringLiteral("Orifice, 30 deg., AR=.5 (M)"));
    EXPECT_EQ(CompressibleCatalogEntryText(6, false), QStringLiteral("Globe valve, 1.5 in (u)"));
    EXPECT_EQ(CompressibleCatalogEntryText(6, true), QStringLiteral("Globe valve, 38 mm (u)"));
    EXPECT_EQ(BendEntryText(5, QStringLiteral("45")), QStringLiteral("Standard elbow, Angle=45 deg., (M)"));
    EXPECT_EQ(BendEntryText(5, QStringLiteral(" 90")), QStringLiteral("Standard elbow, Angle= 90 deg., (M)"));
    EXPECT_EQ(CatalogEntryText(0, false), QString());
    EXPECT_EQ(BendEntryText(8, QStringLiteral("45")), QString());

    // The one-decimal picture follows the user's decimal separator; a whole result keeps it (2.).
    CommaLocale comma;
    EXPECT_EQ(CatalogEntryText(2, false), QStringLiteral("Wafer valve, 1,6 in (I)"));
    EXPECT_EQ(CatalogEntryText(7, false), QStringLiteral("Wafer valve, 2, in (I)"));  // 50.8 mm
    EXPECT_EQ(CatalogEntryText(4, false), QStringLiteral("Orifice, 30 deg., AR=.5 (M)"));  // the general form keeps "."
}

TEST(LossCatalog, GeneralNumberForm) {
    struct Case { float value; const char* text; };
    const Case cases[] = {
        {0.0f, "0"}, {2.0f, "2"}, {0.75f, ".75"}, {-0.5f, "-.5"}, {1.5f, "1.5"}, {50.0f, "50"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {0.000015f, "1.5E-05"}, {0.125f, ".125"},
    };
    for (const Case& c : cases) EXPECT_EQ(GeneralNumberForm(c.value).toStdString(), c.text) << c.value;
}

// The shipped catalogue loads without a message and holds what the dialogs rely on.
TEST(LossCatalog, ShippedCatalogueLoadsAndHoldsTheDialogsIdentifiers) {
    MessageRecorder messages;
    ClearLossCatalog();
    LoadLossCatalog();
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ASSERT_GT(LossCatalogCount(), 0);

    // The bends whose K the program computes, with the 90-degree multipliers of the Crane table.
    const std::pair<int, float> bends[] = {{1001, 30}, {1101, 60}, {1201, 20}, {1202, 14}, {1203, 12}, {1204, 12}, {1205, 14},
                                           {1206, 17}, {1207, 24}, {1208, 30}, {1209, 34}, {1210, 38}, {1211, 42}, {1212, 50}};
    for (const auto& [id, k] : bends) {
        const int16_t i = FindLossRecord(id);
        ASSERT_GT(i, 0) << id;
        EXPECT_EQ(LossCatalogEntry(i).Source, QStringLiteral("C")) << id;
        EXPECT_EQ(LossCatalogEntry(i).K, k) << id;
    }

    // Every entry is listed on its category's tab: identifier strictly inside the category, a
    // source letter that tab offers, no identifier twice, and a value of its kind.
    struct Tab { int low, high; const char* sources; };
    const Tab tabs[] = {{1000, 2000, "CU"}, {2000, 3000, "CIMU"}, {3000, 4000, "CIMU"},
                        {4000, 5000, "CIMU"}, {5000, 6000, "CU"}, {6000, 7000, "IMU"}};
    std::set<int> seen;
    for (int i = 1; i <= LossCatalogCount(); ++i) {
        const LossCatalogRecord& r = LossCatalogEntry(i);
        EXPECT_TRUE(seen.insert(r.LossID).second) << "identifier " << r.LossID << " twice";
        const int category = r.LossID / 1000;
        ASSERT_GE(category, 1) << r.LossID;
        ASSERT_LE(category, 6) << r.LossID;
        const Tab& tab = tabs[category - 1];
        EXPECT_TRUE(r.LossID > tab.low && r.LossID < tab.high) << r.LossID;
        EXPECT_TRUE(QString::fromLatin1(tab.sources).contains(r.Source.toUpper())) << r.LossID << " source " << r.Source.toStdString();
        EXPECT_GT(r.K, 0.0f) << r.LossID;
        EXPECT_FALSE(r.Description.trimmed().isEmpty()) << r.LossID;
        EXPECT_FALSE(r.Reference.trimmed().isEmpty()) << r.LossID;
        if (category == 5) {
            EXPECT_LE(r.K, 1.0f) << r.LossID;  // entrance and exit coefficients, not fT multiples
        }
    }
    for (int category : {2, 3, 4, 5}) {
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](int id) { return id / 1000 == category; })) << category;
    }
    // The thin sharp-edged orifices of Idelchik (diagram 4-14): one entry per area ratio f = 0.05 to
    // 0.95, K referred to the pipe velocity, K = [(1 - f) + 0.707 (1 - f)^0.375]^2 / f^2, to three
    // significant figures.
    for (int n = 1; n <= 19; ++n) {
        const int16_t i = FindLossRecord(4000 + n);
        ASSERT_GT(i, 0) << 4000 + n;
        const LossCatalogRecord& r = LossCatalogEntry(i);
        EXPECT_EQ(r.Source, QStringLiteral("I")) << r.LossID;
        const double f = 0.05 * n;
        EXPECT_NEAR(r.AreaRatio, f, 1e-6) << r.LossID;
        const double k = std::pow((1.0 - f) + 0.707 * std::pow(1.0 - f, 0.375), 2) / (f * f);
        EXPECT_NEAR(r.K, k, 0.005 * k) << r.LossID;
    }
    EXPECT_EQ(LossCatalogEntry(FindLossRecord(4010)).K, 4.37f);   // f = 0.5
    EXPECT_EQ(LossCatalogEntry(FindLossRecord(4002)).K, 250.0f);  // f = 0.1
    EXPECT_EQ(CatalogEntryText(FindLossRecord(4010), false), QStringLiteral("Thin sharp-edged orifice, AR=.5 (I)"));

    // The butterfly valves form a sized series (2 to 8, 10 to 14, 16 to 24 in) offering one entry per pipe.
    const int16_t first = FindLossRecord(2201);
    ASSERT_GT(first, 0);
    for (float pipe : {2.0f, 6.0f, 10.0f, 12.0f, 20.0f, 30.0f}) {
        int chosen = 0;
        for (int i = first; i < first + 3; ++i) chosen += IsCatalogEntryForSize(i, pipe) ? 1 : 0;
        EXPECT_EQ(chosen, 1) << pipe;
    }
}

}  // namespace
