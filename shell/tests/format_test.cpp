// Format pictures, the report format and the general text of a Single.
#include "shell/Numbers.h"
#include "SeparatorsGuard.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kaw::shell;
using kaw::shell::testing::SeparatorsGuard;

namespace {

struct PictureCase {
    double value;
    const char* picture;
    const char* expected;  // with "." and "," as the separators
};

// Every picture the program uses, with typical, rounding and carry cases.
constexpr PictureCase kPictures[] = {
    {12345.67, "0.000E+00", "1.235E+04"},
    {0.0005, "0.000E+00", "5.000E-04"},
    {-12, "0.000E+00", "-1.200E+01"},
    {0, "0.000E+00", "0.000E+00"},
    {9.9996, "0.000E+00", "1.000E+01"},
    {1.0e-100, "0.000E+00", "1.000E-100"},
    {12345.67, "0.00000e+00", "1.23457e+04"},
    {0.000123456, "0.0000E+00", "1.2346E-04"},
    {-5e10, "0.0000e+00", "-5.0000e+10"},
    {0.25, "0.00000", "0.25000"},
    {1.0 / 3.0, "0.000000", "0.333333"},
    {2.71828, "0.0000", "2.7183"},
    {1234.5, "0.00", "1234.50"},
    {0.125, "0.00", "0.12"},   // a half: to the even neighbour
    {0.375, "0.00", "0.38"},
    {-0.001, "0.00", "0.00"},  // rounds to zero: no sign
    {0.05, "0.0", "0.0"},
    {0.15, "0.0", "0.2"},
    {2.5, "0.0#", "2.5"},
    {2.567, "0.0#", "2.57"},
    {0.25, "#0.0", "0.2"},
    {12.5, "##0.000", "12.500"},
    {0.5, "##0.000", "0.500"},
    {98765.4321, "##0.000", "98765.432"},
    {12.345, "###0.00", "12.34"},  // a half in its shortest digits: to the even 4
    {3.14159265, "###0.0####", "3.14159"},
    {3.1, "###0.0####", "3.1"},
    {12345.6, "######0", "12346"},
    {0.4, "######0", "0"},
    {2.5, "######0", "2"},
    {1234567.891, "###,##0.00", "1,234,567.89"},
    {0.5, "###,##0.00", "0.50"},
    {1234.5, "###,###.000", "1,234.500"},
    {0.5, "###,###.000", ".500"},
    {12, "####.##", "12."},        // a picture with a point always writes it
    {0.5, "####.##", ".5"},
    {227.9, "####.#", "227.9"},
    {5000, "#.###E+##", "5.E+3"},
    {1234.5, "#.###E+##", "1.234E+3"},  // a half in its shortest digits: to the even 4
    {-1234567.12345, "###,###.0000", "-1,234,567.1234"},  // a half: to the even 4
    {7, "000", "007"},
    {12345, "000", "12345"},
    {42.5, "0000", "0042"},
};

TEST(FormatByPicture, EveryPictureOfTheProgram) {
    SeparatorsGuard guard(".", ",");
    for (const PictureCase& c : kPictures) {
        EXPECT_EQ(FormatByPicture(c.value, c.picture), c.expected) << c.value << " with " << c.picture;
    }
}

TEST(FormatByPicture, UsesTheLocaleSeparators) {
    SeparatorsGuard guard(",", ".");
    EXPECT_EQ(FormatByPicture(1234567.891, "###,##0.00"), "1.234.567,89");
    EXPECT_EQ(FormatByPicture(0.0005, "0.000E+00"), "5,000E-04");
    EXPECT_EQ(FormatReportNumber(12.5f), "12,500");
}

TEST(FormatByPicture, SingleValuesUseTheirOwnShortestDigits) {
    SeparatorsGuard guard(".", ",");
    // 2.675f is 2.67499995... in binary; as a Single it reads "2.675", a half: to the even 8.
    EXPECT_EQ(FormatByPicture(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatByPicture(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(FormatByPicture(std::nan(""), "0.00"), "");
    EXPECT_EQ(FormatByPicture(INFINITY, "0.000E+00"), "");
}

TEST(FormatDecimals, ALeadingZeroAndNoTrailingSeparator) {
    SeparatorsGuard guard(".", ",");
    struct { float x; int decimals; const char* expected; } cases[] = {
        {0.05f, 4, "0.05"}, {998.0f, 4, "998"}, {1.0f, 4, "1"}, {0.018f, 4, "0.018"}, {0.0f, 4, "0"},
        {1.23456f, 3, "1.235"}, {0.00004f, 4, "0"}, {0.99996f, 4, "1"}, {-0.5f, 3, "-0.5"}, {1234567.0f, 4, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.x, c.decimals), c.expected) << c.x;
    EXPECT_EQ(FormatDecimals(2.5, 0), "2");  // a half: to the even neighbour
    EXPECT_EQ(FormatDecimals(INFINITY, 4), "");
    SeparatorsGuard comma(",", ".");
    EXPECT_EQ(FormatDecimals(0.25f, 4), "0,25");
    EXPECT_EQ(FormatDecimals(12500.0f, 4), "12500");  // no grouping
}

TEST(FormatReportNumber, PictureByMagnitudeAndItsBounds) {
    SeparatorsGuard guard(".", ",");
    struct { float x; const char* expected; } cases[] = {
        {0.0005f, "5.000E-04"}, {-12.0f, "-1.200E+01"}, {0.0f, "0.000E+00"}, {-5.0f, "-5.000E+00"},
        {0.001f, "0.00100"}, {0.00099999f, "1.000E-03"}, {0.25f, "0.25000"}, {0.999999f, "1.00000"},
        {1.0f, "1.000"}, {12.5f, "12.500"}, {999.9996f, "1000.000"}, {1000.0f, "1000"},
        {12345.6f, "12346"}, {999999.4f, "999999"}, {1.0e6f, "1.000E+06"}, {2500000.0f, "2.500E+06"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatReportNumber(c.x), c.expected) << c.x;
}

TEST(SingleToText, GeneralForm) {
    SeparatorsGuard guard(".", ",");
    struct { float x; const char* expected; } cases[] = {
        {0.0f, "0"}, {0.5f, "0.5"}, {1.5f, "1.5"}, {1000.0f, "1000"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {-2.5f, "-2.5"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
        {1.5e-5f, "1.5E-05"}, {100.0f, "100"}, {3.14159274f, "3.141593"}, {1e20f, "1E+20"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleToText(c.x), c.expected) << c.x;
    SeparatorsGuard comma(",", ".");
    EXPECT_EQ(SingleToText(0.5f), "0,5");
}

}  // namespace
