// What the fittings dialogs offer and compute: the available entries of each tab on a small
// fixture catalogue, the K of a chosen fitting and of an area change against the closed forms, and
// the lists rebuilt from loss input strings, refused and damaged ones included.
#include "pipe/FittingSelection.h"

#include "pipe/LossCatalog.h"
#include "pipe/NominalPipeSize.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/testing/CommaLocale.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::pipe;

namespace {

// Valves of every type bound, an Idelchik series 2/4/6 in, a Crane series whose sizes are range
// ends, an unsized repeat, a lower-case source, check valves, an orifice and an entrance of Crane.
const QByteArray kCatalog =
    "1001,\"Standard elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"         // 1
    "1203,\"Pipe bend, r/D = 2\",\"C\",0,0,0,0,12,\"A-29\"\r\n"      // 2
    "2100,\"Valve at hundred\",\"U\",0,0,0,0,1,\"x\"\r\n"            // 3
    "2201,\"Butterfly valve\",\"C\",8,0,0,0,45,\"A-28\"\r\n"         // 4
    "2202,\"Butterfly valve\",\"C\",14,0,0,0,35,\"A-28\"\r\n"        // 5
    "2203,\"Butterfly valve\",\"C\",24,0,0,0,25,\"A-28\"\r\n"        // 6
    "2401,\"Gate valve\",\"c\",0,0,0,0,8,\"A-27\"\r\n"               // 7
    "2850,\"Three-way\",\"M\",0,0,0,0,2,\"p\"\r\n"                   // 8
    "2950,\"Odd valve\",\"I\",0,0,0,0,3,\"p\"\r\n"                   // 9
    "3001,\"Disc check\",\"I\",2,0,0,0,5,\"p\"\r\n"                  // 10
    "3002,\"Disc check\",\"I\",4,0,0,0,4,\"p\"\r\n"                  // 11
    "3003,\"Disc check\",\"I\",6,0,0,0,3,\"p\"\r\n"                  // 12
    "3005,\"Lift check\",\"U\",3,0,0,0,9,\"p\"\r\n"                  // 13
    "3006,\"Lift check\",\"U\",5,0,0,0,8,\"p\"\r\n"                  // 14
    "3004,\"Lift check\",\"M\",0,0,0,0,7,\"p\"\r\n"                  // 15
    "4001,\"Plate\",\"C\",0,0,0,0.5,4.37,\"p\"\r\n"                  // 16
    "5002,\"Entrance, sharp\",\"C\",0,0,0,0,0.5,\"A-29\"\r\n"        // 17
    "6350,\"Tee\",\"I\",0,0,0,0,1.3,\"p\"\r\n";                      // 18

class FittingSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("LOSS.DAT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kCatalog);
        f.close();
        ASSERT_TRUE(LoadLossCatalogFile(dir.filePath("LOSS.DAT")));
    }
    void TearDown() override { ClearLossCatalog(); }

    static QList<int> Offered(FittingCategory c, float inches, int type = 0, std::array<bool, 4> sources = {true, true, true, true}) {
        return AvailableCatalogIndexes({c, sources, type, inches / 12.0f});
    }
    QTemporaryDir dir;
};

TEST_F(FittingSelection, TabsOfferTheirCategoryTypeAndSources) {
    EXPECT_EQ(Offered(FittingCategory::Bends, 2), (QList<int>{1, 2}));
    // 2100 and 2950 show under "All Types" only; 2850 under "Three-Way" (position 9).
    EXPECT_EQ(Offered(FittingCategory::Valves, 2), (QList<int>{3, 4, 7, 8, 9}));
    EXPECT_EQ(Offered(FittingCategory::Valves, 2, 2), QList<int>{});        // Ball: 2100 is no ball valve
    EXPECT_EQ(Offered(FittingCategory::Valves, 2, 9), QList<int>{8});
    EXPECT_EQ(Offered(FittingCategory::Valves, 2, 5), QList<int>{7});       // Gate, source "c" passes "C"
    EXPECT_EQ(Offered(FittingCategory::Valves, 2, -1), QList<int>{});       // no type chosen
    EXPECT_EQ(Offered(FittingCategory::Others, 2, 4), QList<int>{18});      // Tee
    // Sources: Crane unticked drops the Crane valves; nothing ticked lists nothing.
    EXPECT_EQ(Offered(FittingCategory::Valves, 2, 0, {false, true, true, true}), (QList<int>{3, 8, 9}));
    EXPECT_EQ(Offered(FittingCategory::Orifices, 2, 0, {false, false, false, false}), QList<int>{});
}

TEST_F(FittingSelection, OneEntryPerSizedSeries) {
    struct Row { float inches; QList<int> checkValves; int butterfly; } rows[] = {
        // Idelchik 2/4/6 in: the nearest size; user series its first; the unsized repeat listed.
        {1.0f, {10, 13, 15}, 4},
        {4.5f, {11, 13, 15}, 4},
        {8.0f, {12, 13, 15}, 4},   // the Crane butterfly range 2-8 in ends at 8
        {10.0f, {12, 13, 15}, 5},  // 10-14 in
        {30.0f, {12, 13, 15}, 6},  // beyond the last range: its last entry
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Offered(FittingCategory::CheckValves, r.inches), r.checkValves) << r.inches;
        EXPECT_EQ(Offered(FittingCategory::Valves, r.inches, 3), QList<int>{r.butterfly}) << r.inches;
    }
}

TEST_F(FittingSelection, CraneRangesAreTakenByNominalSize) {
    // Thin-wall 8-inch pipe (sch 5S 8.407 in) is 8-inch pipe: the 2-8 in record, although its bore
    // exceeds the range's end; 10-inch pipe takes 10-14 in, 30-inch the last record.
    struct Row { float inches, nominal; int butterfly; } rows[] = {
        {8.407f, 8, 4}, {8.329f, 8, 4}, {7.981f, 8, 4}, {10.02f, 10, 5}, {13.124f, 14, 5}, {15.0f, 16, 6}, {29.0f, 30, 6},
    };
    for (const Row& r : rows) {
        AvailableFilter f{FittingCategory::Valves, {true, true, true, true}, 3, r.inches / 12.0f, r.nominal};
        EXPECT_EQ(AvailableCatalogIndexes(f), QList<int>{r.butterfly}) << r.inches;
    }
    // The list names the range taken; entries of other sources and unsized ones stay as they are.
    EXPECT_EQ(CraneSizeRangeText(4), "2 to 8 in");
    EXPECT_EQ(CraneSizeRangeText(5), "10 to 14 in");
    EXPECT_EQ(CraneSizeRangeText(6), "16 to 24 in");
    EXPECT_EQ(AvailableEntryText(4, CatalogEntryText(4, false)), "Butterfly valve, 2 to 8 in (C)");
    EXPECT_EQ(AvailableEntryText(7, CatalogEntryText(7, false)), "Gate valve (c)");
    EXPECT_EQ(AvailableEntryText(10, CatalogEntryText(10, false)), CatalogEntryText(10, false));
}

TEST(NominalPipeSize, SizeTextsAndTheShippedBores) {
    struct Text { const char* text; float inches; } texts[] = {
        {"8", 8}, {"1-1/2", 1.5f}, {"3/4", 0.75f}, {"1 1/4", 1.25f}, {"2\"", 2}, {" 4 in", 4}, {"DN50", 0}, {"", 0}, {"0", 0},
        {"1/0", 0}, {"PC350", 0},
    };
    for (const Text& t : texts) EXPECT_EQ(NominalSizeInches(t.text).value_or(0), t.inches) << t.text;

    // The bores of the shipped "KAW2.dat" (steel and PVC sch 40/80, stainless 10S/40S, ductile
    // iron PC350, copper K/L): a bore within a size's span takes that size, one between two spans
    // the nearer size. Sch 5S, 10S, 20 and 30 of 8-inch pipe (ASME B36.19M/B36.10M: 8.407, 8.329,
    // 8.125, 8.071 in) all read as 8-inch pipe.
    std::vector<kaw::fluids::MaterialRecord> shipped;
    int16_t count = 0;
    kaw::fluids::AppendMaterialsFromFile(qEnvironmentVariable("KAW_SOURCE_DIR") + "/data/KAW2.dat", 2, shipped, count);
    ASSERT_GT(count, 100);
    const std::vector<PipeBore> bores = ShippedPipeBores(shipped);
    struct Bore { float inches, nominal; } rows[] = {
        {8.407f, 8}, {8.329f, 8}, {8.125f, 8}, {8.071f, 8}, {7.981f, 8}, {10.02f, 10}, {4.026f, 4},
        {9.0f, 8},   {9.3f, 10},  {0.622f, 0.5f}, {30.0f, 24}, {0.0f, 0},
    };
    for (const Bore& b : rows)
        EXPECT_EQ(NominalSizeForBore(b.inches, bores), b.nominal)
            << "a bore of " << b.inches << " in should be " << b.nominal << "-inch pipe by the shipped bores";
    EXPECT_EQ(NominalSizeForBore(8.0f, {}), 0);
    // A chosen entry's size text names the nominal size when the shipped bores of that size span
    // the pipe's bore, as for every built-in entry; otherwise the bore decides: a user's metric
    // "200" of 206.5 mm (8.130 in, DN 200) is 8-inch pipe.
    for (const kaw::fluids::MaterialRecord& r : shipped)
        if (const std::optional<float> nominal = NominalSizeInches(r.Size); nominal && r.DiameterUnits.trimmed() == "inches") {
            EXPECT_EQ(PipeNominalSize(r.Size, r.Diameter, bores), *nominal) << r.Material.toStdString() << ' ' << r.Size.toStdString();
        }
    EXPECT_EQ(PipeNominalSize("4\"", 4.026f, bores), 4);
    EXPECT_EQ(PipeNominalSize("200", 206.5f / 25.4f, bores), 8);
    EXPECT_EQ(PipeNominalSize("DN200", 8.407f, bores), 8);
    EXPECT_EQ(NextNominalSize(8), 10);
    EXPECT_EQ(NextNominalSize(14), 16);
    EXPECT_EQ(NextNominalSize(48), 48);
}

// A size text names a nominal size only within the published tables: NPS 1/8 (OD 0.405 in) is the
// smallest and NPS 80 (OD 80 in) the largest size of ASME B36.10M-2018 Table 1; copper tube to
// ASTM B88 runs from 1/4 to 12. A size outside them reads as none, a fraction too small to be a
// pipe's size too, however its digits would round: 3/333...334 with a 70-digit denominator is
// 9E-70, above 0 as a double and 0 as a float; 400 nines are infinite as either.
TEST(NominalPipeSize, OnlyTheSizesOfThePublishedTablesReadAsNominalSizes) {
    const QString underflowing = "3/" + QString(69, u'3') + "4\"";
    const struct {
        QString text;
        std::optional<float> inches;
    } texts[] = {
        {"1/8", 0.125f},  {"1/8\"", 0.125f}, {"0.125 in", 0.125f}, {"80", 80.0f},     {"80\"", 80.0f},
        {"1/4", 0.25f},   {"12", 12.0f},
        {"1/16", {}},     {"0.1", {}},       {"81", {}},           {"96", {}},        {"200", {}},
        {underflowing, {}}, {"1/" + QString(400, u'9'), {}}, {QString(400, u'9'), {}},
    };
    for (const auto& t : texts) EXPECT_EQ(NominalSizeInches(t.text), t.inches) << t.text.left(20).toStdString();
}

// Heavy walls are not shipped, so the bore alone puts them a size or two low; a size text that
// names the nominal size is taken when the bore fits that size's outside diameter with a standard
// wall. ASME B36.10M-2018 Table 1 (the same in python3-fluids 1.0.22 fluids.piping to its mm
// rounding): OD 6.625, 8.625, 10.75, 12.75, 16 in; schedule 160 walls 0.719, 0.906, 1.125, 1.312,
// 1.594 in (bores 5.187, 6.813, 8.500, 10.126, 12.812 in), XXS walls 0.864, 0.875, 1.000, 1.000 in
// (bores 4.897, 6.875, 8.750, 10.750 in). 12-inch schedule 160 lies among the shipped 10-inch
// bores. A bore heavier than any standard wall of the named size leaves the bore to decide.
TEST(NominalPipeSize, EveryStandardWallOfANamedSizeKeepsThatSize) {
    std::vector<kaw::fluids::MaterialRecord> shipped;
    int16_t count = 0;
    kaw::fluids::AppendMaterialsFromFile(qEnvironmentVariable("KAW_SOURCE_DIR") + "/data/KAW2.dat", 2, shipped, count);
    const std::vector<PipeBore> bores = ShippedPipeBores(shipped);
    struct Row { const char* text; float inches, named, byBore; } rows[] = {
        {"6", 5.187f, 6, 5},     {"6", 4.897f, 6, 5},   {"8", 6.813f, 8, 6},    {"8", 6.875f, 8, 6},
        {"10", 8.500f, 10, 8},   {"10", 8.750f, 10, 8}, {"12", 10.126f, 12, 10}, {"12", 10.750f, 12, 10},
        {"16", 12.812f, 16, 14}, {"8", 6.81f, 8, 6},    // typed to two decimals
        {"12", 10.02f, 10, 10},  {"10", 8.40f, 8, 8},   // heavier than 12-inch and 10-inch schedule 160
        {"10\"", 8.5f, 10, 8},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NominalSizeForBore(r.inches, bores), r.byBore)
            << "a bore of " << r.inches << " in should be " << r.byBore << "-inch pipe by the shipped bores alone";
        EXPECT_EQ(PipeNominalSize(r.text, r.inches, bores), r.named)
            << "the size text \"" << r.text << "\" with a bore of " << r.inches << " in should name " << r.named << "-inch pipe";
    }
}

TEST_F(FittingSelection, ChosenKCarriesFtForCraneValvesOnly) {
    const float fourInch = 4.0f / 12.0f;  // fT 0.017 (Crane TP-410 A-26)
    EXPECT_EQ(LossKText(ChosenFittingK(FittingCategory::Valves, 7, fourInch)), "0.14");     // 8 fT, source "c"
    EXPECT_EQ(LossKText(ChosenFittingK(FittingCategory::Valves, 8, fourInch)), "2.00");     // Miller: as catalogued
    EXPECT_EQ(LossKText(ChosenFittingK(FittingCategory::Orifices, 16, fourInch)), "4.37");  // Crane orifice: no fT
    EXPECT_EQ(LossKText(ChosenFittingK(FittingCategory::EntrancesExits, 17, fourInch)), "0.50");
}

TEST(FittingSelectionAreaChanges, KOfEachKindAgainstTheClosedForms) {
    // Sudden contraction 0.5 (1 - b)^0.75 / b^2, sudden expansion (1 - b)^2 (Borda-Carnot), gradual
    // forms 0.8 sin(a/2) (1 - b) / b^2 and 2.6 sin(a/2) (1 - b)^2 up to 45 degrees (Crane TP-410 A-26).
    struct Row { int kind, angle; float ratio; const char* k; } rows[] = {
        {0, 180, 0.50f, "1.19"}, {0, 180, 0.95f, "0.06"}, {0, 180, 0.05f, "192.45"},
        {0, 30, 0.50f, "0.41"},  {0, 45, 0.50f, "0.61"},  {0, 60, 0.50f, "0.71"},
        {1, 180, 0.50f, "1.00"}, {1, 180, 0.05f, "361.00"}, {1, 180, 0.95f, "0.00"},
        {2, 180, 2.00f, "0.30"}, {2, 180, 1.05f, "0.05"}, {2, 180, 4.00f, "0.40"},
        {3, 180, 2.00f, "0.25"}, {3, 180, 4.00f, "0.56"}, {3, 30, 2.00f, "0.17"},
        {3, 45, 2.00f, "0.25"},  {3, 50, 2.00f, "0.25"},  {3, 0, 2.00f, "0.25"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LossKText(AreaChangeDialogK(r.kind, r.angle, r.ratio)), r.k) << r.kind << " " << r.angle << " " << r.ratio;
    EXPECT_THROW(AreaChangeDialogK(0, 180, 0.0f), kaw::RunTimeError);
    EXPECT_EQ(AreaRatioItems(0).size(), 19);
    EXPECT_EQ(AreaRatioItems(0).last(), "0.95");
    const QStringList larger = AreaRatioItems(3);
    ASSERT_EQ(larger.size(), 40);
    EXPECT_EQ(larger[19], "2.00");
    EXPECT_EQ(larger[20], "2.10");
    EXPECT_EQ(larger.last(), "4.00");
    kaw::shell::testing::CommaLocale german;
    EXPECT_EQ(AreaRatioItems(2).first(), "1,05");
    EXPECT_EQ(LossKText(AreaChangeDialogK(0, 180, 0.5f)), "1,19");
}

QString Text(const QList<LossListItem>& list, int i = 0) { return i < list.size() ? list[i].text : QStringLiteral("<none>"); }

TEST_F(FittingSelection, RestoreRebuildsEveryEntryWithItsKForTheDiameter) {
    kaw::platform::testing::MessageRecorder messages;
    const float twoInch = 2.0f / 12.0f;  // fT 0.019
    auto entry = [](int i) { return CatalogEntryText(i, false); };
    struct Row { const char* string; const char* areaChange; const char* bend; const char* valve; const char* additional; } rows[] = {
        {" 100109002 240103", "<none>", "Standard elbow, Angle= 90 deg., (C)\t0.57\t2", "Gate valve (c)\t0.15\t3", ""},
        {"100109002240103", "<none>", "Standard elbow, Angle= 90 deg., (C)\t0.57\t2", "Gate valve (c)\t0.15\t3", ""},
        {"   100104500    240103  ", "<none>", "Standard elbow, Angle= 45 deg., (C)\t0.30\t0", "Gate valve (c)\t0.15\t3", ""},
        {" 0103005001", "Contraction to Smaller Area, Angle=30 deg., AR=.5\t0.41\t1", "<none>", "<none>", ""},
        {" 0418020001", "Expansion to Larger Area, Abrupt, AR=2\t0.25\t1", "<none>", "<none>", ""},
        {" 0300010502", "Contraction to Pipe Area, Abrupt, AR=1.05\t0.05\t2", "<none>", "<none>", ""},
        {" 0404520001", "Expansion to Larger Area, Angle=45 deg., AR=2\t0.25\t1", "<none>", "<none>", ""},
        // An identifier missing from the catalogue and a ratio of 0 are dropped; the rest stays.
        {" 199909001 0100000001 240101", "<none>", "<none>", "Gate valve (c)\t0.15\t1", ""},
        {" 240101 8 1.5", "<none>", "<none>", "Gate valve (c)\t0.15\t1", "1.5"},
        {" 240101 8", "<none>", "<none>", "Gate valve (c)\t0.15\t1", ""},
        {" 8 1.5 240101", "<none>", "<none>", "<none>", "1.5 240101"},
    };
    for (const Row& r : rows) {
        const RestoredFittings f = RestoreFittingLists(QString::fromLatin1(r.string), twoInch, entry);
        EXPECT_FALSE(f.refused) << r.string;
        EXPECT_EQ(Text(f.lists.areaChanges), r.areaChange) << r.string;
        EXPECT_EQ(Text(f.lists.bends), r.bend) << r.string;
        EXPECT_EQ(Text(f.lists.valves), r.valve) << r.string;
        EXPECT_EQ(f.lists.additionalLoss, r.additional) << r.string;
    }
    const RestoredFittings f = RestoreFittingLists(" 0418020001 100109002 240103", twoInch, entry);
    EXPECT_EQ(f.lists.areaChanges[0].itemData, 4);
    EXPECT_EQ(f.lists.bends[0].itemData, 1);
    EXPECT_EQ(f.lists.valves[0].itemData, 7);
    // Written back, the lists give the string they came from (the area change stored abrupt).
    EXPECT_EQ(BuildLossInputString(f.lists), " 0400020001 100109002 240103");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(FittingSelection, RefusedStringsAndAnEmptyCatalogueRestoreNothingQuietly) {
    kaw::platform::testing::MessageRecorder messages;
    for (const char* s : {" 7", " 240103 9", "abc", " 24010", " 10010900", " 24a103", " 0100"}) {
        const RestoredFittings f = RestoreFittingLists(QString::fromLatin1(s), 0.2f, [](int) { return QString(); });
        EXPECT_TRUE(f.refused) << s;
        EXPECT_FALSE(f.error.isEmpty()) << s;
        EXPECT_TRUE(f.lists.valves.isEmpty() && f.lists.bends.isEmpty()) << s;
    }
    ClearLossCatalog();
    const RestoredFittings f = RestoreFittingLists(" 100109002 240103 510101 0418020001", 0.2f, [](int) { return QString(); });
    EXPECT_FALSE(f.refused);
    EXPECT_TRUE(f.lists.bends.isEmpty() && f.lists.valves.isEmpty() && f.lists.entrances.isEmpty());
    EXPECT_EQ(f.lists.areaChanges.size(), 1);
    EXPECT_EQ(messages.count(), 0);  // the catalogue is not read again for each fitting
    EXPECT_EQ(LossCatalogCount(), 0);
}

}  // namespace
