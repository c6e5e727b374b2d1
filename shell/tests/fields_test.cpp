// Reading the fields of a record line.
#include "shell/RecordFields.h"
#include "SeparatorsGuard.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kaw::shell;
using kaw::shell::testing::SeparatorsGuard;

namespace {

TEST(FieldSeparators, ByCode) {
    const char* expected[] = {",", " ", "\t", "\\", "  ", "/", ":", ","};
    for (int code = 0; code <= 7; ++code) EXPECT_EQ(GetFieldSeparator(code), expected[code]) << code;
    EXPECT_EQ(GetFieldSeparator(-3), ",");
}

TEST(StringFields, ARecordFieldByField) {
    const QString record = "Water, 62.4 ,,lbm/ft3";
    int position = 0, status = 9;
    QString value = "x";
    const struct { const char* value; int status; int next; } expected[] = {
        {"Water", 0, 7}, {"62.4", 0, 14}, {"", -1, 15}, {"lbm/ft3", 0, 22}};
    for (const auto& e : expected) {
        GetNextStringField(record, position, 0, value, status);
        EXPECT_EQ(value, e.value);
        EXPECT_EQ(status, e.status);
        EXPECT_EQ(position, e.next);
    }
    value = "kept";
    GetNextStringField(record, position, 0, value, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(position, 22);
    position = -1;
    GetNextStringField(record, position, 0, value, status);
    EXPECT_EQ(status, 1);
}

TEST(StringFields, EmptyTextGivesOneEmptyFieldThenTheEnd) {
    int position = 0, status = 9;
    QString value = "x";
    GetNextStringField("", position, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, "");
    GetNextStringField("", position, 0, value, status);
    EXPECT_EQ(status, 1);
}

TEST(StringFields, BlankSeparatorAndTwoBlanks) {
    // Code 1: "a b  c" gives a, b, an empty field, c.
    int position = 0, status = 0;
    QString value;
    QStringList got;
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        GetNextStringField("a b  c", position, 1, value, status);
        got << value;
        statuses << status;
    }
    EXPECT_EQ(got, (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(statuses, (QList<int>{0, 0, -1, 0}));
    // Code 4 splits on one blank in the String reader, on two blanks in the typed readers.
    position = 0;
    GetNextStringField("1 2  3", position, 4, value, status);
    EXPECT_EQ(value, "1");
    position = 0;
    float f = 0;
    GetNextSingleField("1 2  3", position, 4, f, status);
    EXPECT_EQ(status, 2);  // "1 2" is not one number
    position = 0;
    GetNextSingleField("1.5  3", position, 4, f, status);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(position, 5);  // one past the separator's first character
    GetNextSingleField("1.5  3", position, 4, f, status);
    EXPECT_EQ(f, 3.0f);
}

TEST(TypedFields, ConvertLeaveUnchangedOrRefuse) {
    const QString record = "12,,3.5,True,0,1e40,7x,40000,2.5";
    int position = 0, status = 0;
    int16_t i = -1;
    GetNextIntegerField(record, position, 0, i, status);
    EXPECT_EQ(i, 12);
    GetNextIntegerField(record, position, 0, i, status);  // empty: unchanged
    EXPECT_EQ(status, -1);
    EXPECT_EQ(i, 12);
    double d = 0;
    GetNextDoubleField(record, position, 0, d, status);
    EXPECT_EQ(d, 3.5);
    bool b = false;
    GetNextBooleanField(record, position, 0, b, status);
    EXPECT_TRUE(b);
    GetNextBooleanField(record, position, 0, b, status);
    EXPECT_FALSE(b);
    float f = 1;
    const int before = position;
    GetNextSingleField(record, position, 0, f, status);  // beyond Single
    EXPECT_EQ(status, 2);
    EXPECT_EQ(position, before);
    EXPECT_EQ(f, 1.0f);
    GetNextDoubleField(record, position, 0, d, status);
    EXPECT_EQ(d, 1e40);
    const int atSevenX = position;
    GetNextIntegerField(record, position, 0, i, status);  // digits and a letter
    EXPECT_EQ(status, 2);
    EXPECT_EQ(position, atSevenX);
    position = atSevenX + 3;
    GetNextIntegerField(record, position, 0, i, status);  // beyond 16 bits
    EXPECT_EQ(status, 2);
    int32_t l = 0;
    GetNextLongField(record, position, 0, l, status);
    EXPECT_EQ(l, 40000);
    GetNextIntegerField(record, position, 0, i, status);
    EXPECT_EQ(i, 2);  // 2.5: halves to even
}

TEST(TypedFields, FileNumbersIgnoreTheLocale) {
    SeparatorsGuard guard(",", ".");
    int position = 0, status = 0;
    float f = 0;
    GetNextSingleField("1.5;2", position, 0, f, status);
    EXPECT_EQ(status, 2);  // "1.5;2" is one field with code 0
    position = 0;
    GetNextSingleField("1.5,2", position, 0, f, status);
    EXPECT_EQ(f, 1.5f);
}

TEST(TypedFields, GarbageNeverCrashes) {
    QRandomGenerator rng(1234);
    for (int round = 0; round < 200; ++round) {
        QString text;
        const int length = rng.bounded(0, 300);
        for (int k = 0; k < length; ++k) text += QChar(static_cast<char16_t>(rng.bounded(1, 256)));
        int position = 0, status = 0, guard = 0;
        double d = 0;
        while (status != 1 && guard++ < 1000) {
            GetNextDoubleField(text, position, round % 7, d, status);
            if (status == 2) ++position;  // skip the bad character as a caller would give up
        }
        EXPECT_EQ(status, 1);
    }
}

TEST(TextToLong, CutAndGrouping) {
    SeparatorsGuard guard(".", ",");
    EXPECT_EQ(TextToLong("1,234", true), 1);
    EXPECT_EQ(TextToLong("1,234", false), 1234);
    EXPECT_EQ(TextToLong(" 2.5 ", false), 2);
    EXPECT_EQ(TextToLong("3.5", false), 4);
    EXPECT_EQ(TextToLong("40000 lb", false), 40000);
    bool failed = false;
    EXPECT_EQ(TextToLong("3e9", false, &failed), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(TextToLong("", false), 0);
}

TEST(IsSpecified, OnlyNoneWithItsCapitalMeansNoUnit) {
    EXPECT_FALSE(IsSpecified("None"));
    EXPECT_FALSE(IsSpecified(""));
    EXPECT_TRUE(IsSpecified("none"));
    EXPECT_TRUE(IsSpecified(" None"));
    EXPECT_TRUE(IsSpecified("psia"));
}

}  // namespace
