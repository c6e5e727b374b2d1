// Text and value helpers.
#include "shell/TextHelpers.h"

#include "core/RunTimeError.h"

#include <array>
#include <gtest/gtest.h>

using namespace kaw::shell;

namespace {

const QString kCode21 = QString(QChar(21));

TEST(RecordText, CommasAndLineBreaks) {
    EXPECT_EQ(ReplaceCommas(" a,b ", "", false), "a" + kCode21 + "b");
    EXPECT_EQ(ReplaceCommas("", ";", true), "");
    EXPECT_EQ(ReplaceCommas(",a", ";", false), ";a");
    EXPECT_EQ(ReplaceCommas("1,2,3", " ", true), "1 2 3");
    const QString text = QString("a,b") + QChar(13) + QChar(10) + "c";
    EXPECT_EQ(ReplaceDelimitersWithSpaces(text), "a b  c");
    EXPECT_EQ(ReplaceDelimitersWithSpaces(text).size(), text.size());
    EXPECT_EQ(ReplaceLineBreaksWithSpaces(text), "a,b  c");
}

TEST(RecordText, TextBeforeParenthesis) {
    EXPECT_EQ(TextBeforeParenthesis("Water (Databank)"), "Water");
    EXPECT_EQ(TextBeforeParenthesis("A (x) (y)"), "A (x)");
    EXPECT_EQ(TextBeforeParenthesis("(x)"), "");
    EXPECT_EQ(TextBeforeParenthesis("abc"), "abc");
    EXPECT_EQ(TextBeforeParenthesis(" abc "), " abc ");
    EXPECT_EQ(TextBeforeParenthesis(" Water (SI) "), "Water");
}

TEST(EmptyValueMarker, BothSets) {
    const double first[] = {-1e29, -1e30, -7e29, -9e29, -8e29, -6e29};
    const double alternate[] = {-1.5e29, -1.05e30, -7.5e29, -9.5e29, -8.5e29, -6.5e29};
    for (int16_t kind = 0; kind < 6; ++kind) {
        EXPECT_DOUBLE_EQ(GetEmptyValueMarker(kind, false), first[kind]) << kind;
        EXPECT_DOUBLE_EQ(GetEmptyValueMarker(kind, true), alternate[kind]) << kind;
    }
    EXPECT_EQ(GetEmptyValueMarker(1, false), -1e30);
    EXPECT_EQ(GetEmptyValueMarker(6, false), 0.0);
    EXPECT_EQ(GetEmptyValueMarker(-1, true), 0.0);
}

TEST(SortSingleArray, OneBasedAndStable) {
    std::array<float, 4> v = {99, 3, 1, 2};
    SortSingleArray(v, 3);
    EXPECT_EQ(v, (std::array<float, 4>{99, 1, 2, 3}));
    std::array<float, 4> w = {99, 3, 1, 2};
    SortSingleArray(w, 2);
    EXPECT_EQ(w, (std::array<float, 4>{99, 1, 3, 2}));
    EXPECT_THROW(SortSingleArray(w, 4), kaw::RunTimeError);
}

TEST(LinearInterpolate, LineAndDivisionByZero) {
    EXPECT_FLOAT_EQ(LinearInterpolate(1.5f, 1, 2, 10, 20), 15.0f);
    EXPECT_FLOAT_EQ(LinearInterpolate(3, 1, 2, 10, 20), 30.0f);  // extrapolates
    EXPECT_THROW(LinearInterpolate(1, 2, 2, 0, 1), kaw::RunTimeError);
}

TEST(BitFlags, GetAndSet) {
    EXPECT_EQ(GetBitValue(1, 5), 1);
    EXPECT_EQ(GetBitValue(2, 5), 0);
    EXPECT_EQ(GetBitValue(3, 5), 1);
    EXPECT_EQ(GetBitValue(16, -1), 1);
    EXPECT_EQ(GetBitValue(15, -32768), 0);
    EXPECT_EQ(GetBitValue(16, -32768), 1);
    int16_t value = 5;
    SetBitValue(1, 2, value);
    EXPECT_EQ(value, 7);
    value = 7;
    SetBitValue(0, 1, value);
    EXPECT_EQ(value, 6);
    value = 0;
    SetBitValue(1, 15, value);
    EXPECT_EQ(value, 16384);
    value = 0;
    EXPECT_THROW(SetBitValue(1, 16, value), kaw::RunTimeError);
    int16_t a = 1, b = 2;
    SwapIntegers(a, b);
    EXPECT_EQ(a, 2);
}

TEST(IndependentVariableName, Table) {
    EXPECT_EQ(GetIndependentVariableName(0, true, 0), "Temperature");
    EXPECT_EQ(GetIndependentVariableName(0, false, 1), "t");
    EXPECT_EQ(GetIndependentVariableName(1, true, 0), "Solids Concentration");
    EXPECT_EQ(GetIndependentVariableName(1, false, 1), "sc");
    EXPECT_EQ(GetIndependentVariableName(2, true, 0), "");
    EXPECT_EQ(GetIndependentVariableName(0, true, 2), "");
}

TEST(AppendScenarioValue, ActionsAndParentValues) {
    QString record = "S";
    int16_t code = 0;
    AppendScenarioValue(2, record, "12.5", "12.5", code, false);
    EXPECT_EQ(record, "S,");
    EXPECT_EQ(code, 2);
    AppendScenarioValue(3, record, "12", "12.0", code, false);
    EXPECT_EQ(record, "S,,12");
    EXPECT_EQ(code, 1);
    AppendScenarioValue(1, record, "v", "p", code, true);
    EXPECT_EQ(record, "S,,12,p");
    EXPECT_EQ(code, 2);
    AppendScenarioValue(4, record, "v", "p", code, false);
    EXPECT_EQ(record, "S,,12,p,v");
    EXPECT_EQ(code, 1);
    code = 9;
    AppendScenarioValue(5, record, "v", "p", code, false);
    EXPECT_EQ(record, "S,,12,p,v");
    EXPECT_EQ(code, 9);
}

TEST(FindDatabaseFileByTitle, FirstMatchingTitleDecides) {
    const QList<DatabaseDescriptor> dbs = {
        {"Internal Database", "/opt/kaw/KAW2.dat"}, {"Local", "None"}, {"Local", "/home/u/KAW_user2.dat"}};
    EXPECT_EQ(FindDatabaseFileByTitle(" Internal Database ", dbs), "/opt/kaw/KAW2.dat");
    EXPECT_EQ(FindDatabaseFileByTitle("Local", dbs), "None");
    EXPECT_EQ(FindDatabaseFileByTitle("internal database", dbs), "None");
    EXPECT_EQ(FindDatabaseFileByTitle("Nothing"), "None");
    const auto previous = SetDatabaseListProvider([&] { return dbs; });
    EXPECT_EQ(FindDatabaseFileByTitle("Internal Database"), "/opt/kaw/KAW2.dat");
    SetDatabaseListProvider(previous);
}

}  // namespace
