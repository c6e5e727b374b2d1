// The materials editor's edits on a material list and the reading of an import file, on small
// hand-made lists.
#include "pipesizing/MaterialEdits.h"

#include "shell/testing/CommaLocale.h"

#include <gtest/gtest.h>

#include "platform/testing/QStringPrinter.h"

inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join("|").toStdString() << ']'; }

using namespace kaw::pipesizing;
using kaw::fluids::MaterialRecord;

namespace {

MaterialRecord Entry(const QString& material, const QString& size, const QString& type, float diameter = 1,
                     int16_t source = 0) {
    MaterialRecord r;
    r.Material = material;
    r.Size = size;
    r.Type = type;
    r.Diameter = diameter;
    r.DiameterUnits = QStringLiteral("inches");
    r.Source = source;
    return r;
}

MaterialList List(std::initializer_list<MaterialRecord> entries) {
    MaterialList list(1);
    list.insert(list.end(), entries);
    return list;
}

// "Material|Size|Type" of entries 1..count.
QStringList Names(const MaterialList& list, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) out << list[i].Material + u'|' + list[i].Size + u'|' + list[i].Type;
    return out;
}

}  // namespace

TEST(MaterialSort, OrdinalStableOnTrimmedKeys) {
    MaterialList list = List({Entry("Pipe", "2", "A"), Entry("Pipe", "10", "A"), Entry("Pipe", "1/2", "A"),
                              Entry("Pipe", "1", "A"), Entry("pipe", "1", "A"), Entry("PIPE", "1", "A"),
                              Entry("Dup", "1", "X", 1.5f), Entry(" Dup", "1 ", "X", 2.5f), Entry("Dup", "1", "X", 3.5f)});
    SortMaterialRecords(list, 9);
    // Sizes as text; capitals before lower case; blanks around names do not count.
    EXPECT_EQ(Names(list, 9), (QStringList{"Dup|1|X", " Dup|1 |X", "Dup|1|X", "PIPE|1|A", "Pipe|1|A", "Pipe|1/2|A",
                                           "Pipe|10|A", "Pipe|2|A", "pipe|1|A"}));
    // Equal keys keep their order.
    EXPECT_EQ(list[1].Diameter, 1.5f);
    EXPECT_EQ(list[2].Diameter, 2.5f);
    EXPECT_EQ(list[3].Diameter, 3.5f);
    MaterialList empty(1);
    SortMaterialRecords(empty, 0);
    EXPECT_EQ(empty.size(), 1u);
}

TEST(MaterialLookups, DuplicatesMarksSizesAndTypes) {
    const MaterialList list = List({Entry("Cu", "1", "K", 1), Entry("Cu", "2", "L", 2), Entry("Cu", "1", "K", 3),
                                    Entry("Cu", "1", "M", 4, 2), Entry("Fe", "1", "40", 5, 1), Entry("Fe", "1", "80", 6)});
    EXPECT_EQ(FindMaterialFromEnd(list, 6, "Cu", "1", "K"), 3);
    EXPECT_EQ(FindMaterialFromStart(list, 6, "Cu", "1", "K"), 1);
    EXPECT_EQ(FindMaterialFromEnd(list, 6, "cu", "1", "K"), 0);  // case counts
    EXPECT_EQ(FindMaterialFromEnd(list, 0, "Cu", "1", "K"), 0);
    // A material's mark is the source of its first entry, but a built-in entry of it (Cu's fourth)
    // keeps the material read-only whatever user entries come first.
    const auto marks = DistinctMaterials(list, 6);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], std::make_pair(QString("Cu"), int16_t(2)));
    EXPECT_EQ(marks[1], std::make_pair(QString("Fe"), int16_t(1)));
    EXPECT_EQ(MaterialSizes(list, 6, "Cu"), (QStringList{"1", "2"}));
    EXPECT_EQ(MaterialTypes(list, 6, "Cu", "1"), (QStringList{"K", "K", "M"}));
}

TEST(MaterialEdits, AppendCleansNamesMarksUserAndSorts) {
    MaterialList list = List({Entry("B", "1", "A", 1, 2)});
    int16_t count = 1;
    MaterialRecord r = Entry("A,x\ny", "1,2", "4\r0", 2, 2);
    ASSERT_TRUE(AppendUserMaterial(list, count, r));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Names(list, 2), (QStringList{"A x y|1 2|4 0", "B|1|A"}));
    EXPECT_EQ(list[1].Source, 0);
}

TEST(MaterialEdits, RenamesMergeAndTypeRenameTakesTheFirst) {
    MaterialList list = List({Entry("A", "1", "X"), Entry("B", "1", "X", 1, 2), Entry("B", "2", "Y"),
                              Entry("B", "2", "Y", 7), Entry("C", "1", "Z")});
    // Every entry of the material, whatever its source; the two materials merge.
    EXPECT_EQ(RenameMaterial(list, 5, "B", "A"), 3);
    EXPECT_EQ(Names(list, 5), (QStringList{"A|1|X", "A|1|X", "A|2|Y", "A|2|Y", "C|1|Z"}));
    EXPECT_EQ(RenameSize(list, 5, "A", "2", "1,5"), 2);
    EXPECT_EQ(MaterialSizes(list, 5, "A"), (QStringList{"1 5", "1"}));  // sorted: "A 1 5 Y" < "A 1 X"
    // Only the first entry with the three names takes the new type.
    EXPECT_EQ(RenameType(list, 5, "A", "1 5", "Y", "Q"), 1);
    EXPECT_EQ(MaterialTypes(list, 5, "A", "1 5"), (QStringList{"Q", "Y"}));
    EXPECT_EQ(list[FindMaterialFromEnd(list, 5, "A", "1 5", "Y")].Diameter, 7.0f);
    EXPECT_EQ(RenameMaterial(list, 5, "none", "x"), 0);
}

TEST(MaterialEdits, DeletesKeepTheRestAndEmptyTheList) {
    MaterialList list = List({Entry("A", "1", "X", 1), Entry("A", "1", "X", 2), Entry("A", "2", "Y", 3),
                              Entry("B", "1", "Z", 4)});
    int16_t count = 4;
    // The last of two entries with the same names goes.
    EXPECT_EQ(DeleteType(list, count, "A", "1", "X"), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[1].Diameter, 1.0f);
    EXPECT_EQ(DeleteSize(list, count, "A", "2"), 1);
    EXPECT_EQ(Names(list, count), (QStringList{"A|1|X", "B|1|Z"}));
    EXPECT_EQ(DeleteMaterial(list, count, "A"), 1);
    EXPECT_EQ(DeleteMaterial(list, count, "B"), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(DeleteType(list, count, "A", "1", "X"), 0);
}

TEST(MaterialEdits, RoughnessChangeScopesSkipReadOnlyEntries) {
    const MaterialList start = List({Entry("A", "1", "X"), Entry("A", "1", "X"), Entry("A", "2", "Y"),
                                     Entry("A", "1", "X", 1, 1), Entry("B", "1", "X")});
    struct Case {
        bool wholeMaterial;
        std::vector<bool> changed;  // entries 1..5
    } cases[] = {{true, {true, true, true, false, false}}, {false, {true, true, false, false, false}}};
    for (const Case& c : cases) {
        MaterialList list = start;
        ChangeRoughness(list, 5, "A", "1", "X", c.wholeMaterial, 2, 0, QString());
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(list[i].RoughnessType == 2, c.changed[i - 1]) << i << c.wholeMaterial;
    }
}

TEST(MaterialReadouts, NumberTextAndRoughnessCaptions) {
    EXPECT_EQ(MaterialNumberText(5.761f), "5.761");
    EXPECT_EQ(MaterialNumberText(0.00015f), "0.00015");
    EXPECT_EQ(MaterialNumberText(2.5f), "2.5");
    kaw::shell::testing::UnderCommaLocale([] {
        EXPECT_EQ(MaterialNumberText(5.761f), "5.761");  // readouts keep the point
        EXPECT_EQ(MaterialBoxText(5.761f), "5,761");     // boxes take the locale's separator
    });
    MaterialRecord r = Entry("A", "1", "X");
    r.Roughness = 0.00015f;
    r.RoughnessUnits = "feet";
    struct Case {
        int16_t code;
        const char* incompressible;
        const char* compressible;  // nullptr: caption left as it was
    } cases[] = {{0, "Absolute Roughness= 0.00015 feet", "Absolute Roughness= 0.00015 feet"},
                 {1, "Relative Roughness= 0.00015", "Relative Roughness= 0.00015"},
                 {2, "Hydraulically Smooth", "Hydraulically Smooth"},
                 {3, "Hazen-Williams Factor= 0.00015", "Explicit Friction Factor= 0.00015"},
                 {4, "Explicit Friction Factor= 0.00015", nullptr},
                 {5, nullptr, nullptr}};
    for (const Case& c : cases) {
        r.RoughnessType = c.code;
        const auto a = RoughnessCaption(r, false), b = RoughnessCaption(r, true);
        EXPECT_EQ(a.has_value(), c.incompressible != nullptr) << c.code;
        EXPECT_EQ(b.has_value(), c.compressible != nullptr) << c.code;
        if (a && c.incompressible) {
            EXPECT_EQ(*a, c.incompressible);
        }
        if (b && c.compressible) {
            EXPECT_EQ(*b, c.compressible);
        }
    }
}

TEST(MaterialImport, LinesDecodingAndLineEnds) {
    EXPECT_EQ(ImportFileLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ImportFileLines("a\r\nb\r\n"), (QStringList{"a", "b"}));      // a last line break adds no line
    EXPECT_EQ(ImportFileLines("a\r\n\r\n"), (QStringList{"a", ""}));        // a blank last line is a line
    EXPECT_EQ(ImportFileLines(""), QStringList{});
    EXPECT_EQ(ImportFileLines("Edelstahl \xc3\xa4"), QStringList{QString::fromUtf8("Edelstahl \xc3\xa4")});
    EXPECT_EQ(ImportFileLines("Edelstahl \xe4"), QStringList{QString::fromUtf8("Edelstahl \xc3\xa4")});  // Latin-1
}

TEST(MaterialImport, FieldsOfALine) {
    struct Case {
        const char* line;
        QChar delimiter;
        ImportFields expected;
    } cases[] = {
        {"  Steel Pipe, 1, 40 ,  1.049  ", u',', {"Steel Pipe", " 1", " 40 ", "1.049"}},
        {"A,1,40,1.5,extra,more", u',', {"A", "1", "40", "1.5,extra,more"}},
        {"A\t1,5\tK\t2", u'\t', {"A", "1,5", "K", "2"}},
        {"A,1", u',', {"A", "1", "", ""}},  // fewer delimiters: empty fields, no diameter
        {"", u',', {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const ImportFields f = SplitImportLine(QString::fromUtf8(c.line), c.delimiter);
        EXPECT_EQ(f.material, c.expected.material) << c.line;
        EXPECT_EQ(f.size, c.expected.size) << c.line;
        EXPECT_EQ(f.type, c.expected.type) << c.line;
        EXPECT_EQ(f.diameter, c.expected.diameter) << c.line;
    }
}

TEST(MaterialImport, EntriesOfLines) {
    ImportSettings s;
    s.diameterUnits = "inches";
    s.roughness = 0.00015f;
    s.roughnessUnits = "feet";
    struct Case {
        const char* line;
        const char* material;  // nullptr: no entry
        float diameter;
    } cases[] = {{"Steel,6,80,5.761", "Steel_A", 5.761f},       {"Steel ,6,80,5.761", "Steel_A", 5.761f},
                 {"steel,6,80,5.761", "steel", 5.761f},         {"PVC,1,A,1", "PVC_A", 1},
                 {"Ductile Iron,1,A,1", "Ductile Iron_A", 1},   {"X,1,A,0", nullptr, 0},
                 {"X,1,A,-2", nullptr, 0},                      {"X,1,A,abc", nullptr, 0},
                 {"X,1,A", nullptr, 0},                         {"", nullptr, 0},
                 {"X,1,A,3 in", "X", 3}};
    for (const Case& c : cases) {
        const auto r = ImportMaterialLine(c.line, s);
        ASSERT_EQ(r.has_value(), c.material != nullptr) << c.line;
        if (!r) continue;
        EXPECT_EQ(r->Material, c.material) << c.line;
        EXPECT_EQ(r->Diameter, c.diameter) << c.line;
        EXPECT_EQ(r->DiameterUnits, "inches");
        EXPECT_EQ(r->RoughnessType, 0);
        EXPECT_EQ(r->Roughness, 0.00015f);
        EXPECT_EQ(r->RoughnessUnits, "feet");
        EXPECT_EQ(r->Source, 0);
    }
    // A tab file: a comma in a name becomes a blank.
    s.delimiter = u'\t';
    EXPECT_EQ(ImportMaterialLine("Cu, hard\t1\tK\t1.025", s)->Material, "Cu  hard");
    // The file's diameter carries "." in every locale.
    kaw::shell::testing::UnderCommaLocale([&] { EXPECT_EQ(ImportMaterialLine("A\t6\t80\t5.761", s)->Diameter, 5.761f); });
}
