// Reading numbers from typed text and from data files, under "." and "," locales.
#include "shell/Numbers.h"
#include "SeparatorsGuard.h"

#include "core/RunTimeError.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace kaw::shell;
using kaw::shell::testing::SeparatorsGuard;

namespace {

struct ParseCase {
    const char* decimal;
    const char* thousands;
    const char* text;
    bool convert;
    bool cut;
    double expected;
    bool failed;
};

// Each row: the locale's separators, the text, the flags, the value read.
constexpr ParseCase kSingleCases[] = {
    {".", ",", "", false, false, 0, false},
    {".", ",", "   ", false, false, 0, false},
    {".", ",", "abc", false, false, 0, false},
    {".", ",", "1,234.5", false, false, 1234.5, false},
    {".", ",", "12 ft", false, false, 12, false},
    {".", ",", "1e3", false, false, 1000, false},
    {".", ",", "-2.5E-3", false, false, -0.0025, false},
    {".", ",", "16 15 x", false, false, 1615, false},
    {".", ",", "1.5.3", false, false, 1.5, false},
    {".", ",", "3.5,psia", false, true, 3.5, false},
    {".", ",", ",,7", false, true, 7, false},
    {".", ",", "1e39", false, false, 0, true},
    {".", ",", "-1e39", false, false, 0, true},
    {".", ",", "1e39 ft", false, false, 0, true},
    {".", ",", "1e-50", false, false, 0, false},
    {".", ",", "&H1F", false, false, 31, false},
    {".", ",", "&O17", false, false, 15, false},
    {".", ",", "2D2", false, false, 200, false},
    {",", ".", "1.5", false, false, 15, false},      // "." is a grouping separator here
    {",", ".", "1,5", false, false, 1.5, false},     // typed in the user's format
    {",", ".", "1.5", true, false, 1.5, false},      // a data-file number
    {",", ".", "1,5", false, true, 1, false},
    {",", ".", "1.5,psia", true, true, 1.5, false},  // a data-file value-and-units field
    {",", ".", "12.5 ft", true, false, 12.5, false},
    {",", ".", "-1.25E+02", true, false, -125, false},
};

TEST(TextToSingle, TableOfTexts) {
    for (const ParseCase& c : kSingleCases) {
        SeparatorsGuard guard(c.decimal, c.thousands);
        bool failed = !c.failed;
        const float v = TextToSingle(c.text, c.convert, c.cut, &failed);
        EXPECT_FLOAT_EQ(v, static_cast<float>(c.expected))
            << "'" << c.text << "' dec '" << c.decimal << "' convert " << c.convert << " cut " << c.cut;
        EXPECT_EQ(failed, c.failed) << "'" << c.text << "'";
    }
}

TEST(TextToSingle, RoundsTheDecimalTextOnceToSingle) {
    SeparatorsGuard guard(".", ",");
    EXPECT_EQ(TextToSingle("0.1"), 0.1f);
    EXPECT_EQ(TextToSingle("3.4028234e38"), 3.4028234e38f);
    EXPECT_EQ(TextToSingle("1.17549435e-38"), 1.17549435e-38f);
}

// A typed number beyond Single is an overflow, not a zero; everything else reads as TextToSingle.
TEST(TextToSingleOrOverflow, BeyondSingleOverflowsAndTheRestReadsAsTyped) {
    SeparatorsGuard guard(".", ",");
    for (const char* beyond : {"1e39", "-4e38", "1e309", "3.5e38 psia"}) {
        try {
            TextToSingleOrOverflow(beyond);
            ADD_FAILURE() << beyond << " read without an overflow";
        } catch (const kaw::RunTimeError& e) {
            EXPECT_EQ(e.number(), kaw::RunTimeError::kOverflow) << beyond;
        }
    }
    EXPECT_EQ(TextToSingleOrOverflow("3.4028234e38"), 3.4028234e38f);
    EXPECT_EQ(TextToSingleOrOverflow("1e-50"), 0.0f);  // below the smallest Single: zero
    EXPECT_EQ(TextToSingleOrOverflow(""), 0.0f);
    EXPECT_EQ(TextToSingleOrOverflow("abc"), 0.0f);
    EXPECT_EQ(TextToSingleOrOverflow("2.5x"), 2.5f);
}

TEST(TextToDouble, KeepsDoublePrecisionAndFailsBeyondIt) {
    SeparatorsGuard guard(".", ",");
    EXPECT_EQ(TextToDouble("0.1"), 0.1);
    EXPECT_EQ(TextToDouble("1e39"), 1e39);
    EXPECT_EQ(TextToDouble("12.25 psia"), 12.25);
    bool failed = false;
    EXPECT_EQ(TextToDouble("1e400", false, false, &failed), 0.0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(TextToDouble("1e400 x", false, false, &failed), 0.0);
    EXPECT_TRUE(failed);
}

TEST(TextToInteger, HalvesToEvenAndRange) {
    SeparatorsGuard guard(".", ",");
    struct { const char* text; int expected; bool failed; } cases[] = {
        {"2.5", 2, false}, {"3.5", 4, false}, {"-2.5", -2, false}, {"40000", 0, true}, {"12 items", 12, false},
        {"32767.4", 32767, false}, {"-32768", -32768, false}, {"-32768.6", 0, true}, {"", 0, false},
        {"1,234", 1234, false}, {"abc", 0, false}, {"4.5 kg", 4, false},
    };
    for (const auto& c : cases) {
        bool failed = !c.failed;
        EXPECT_EQ(TextToInteger(c.text, false, &failed), c.expected) << c.text;
        EXPECT_EQ(failed, c.failed) << c.text;
    }
    EXPECT_EQ(TextToInteger("7,units", true), 7);
}

TEST(TextBeforeComma, Cases) {
    EXPECT_EQ(TextBeforeComma("12.5,feet"), "12.5");
    EXPECT_EQ(TextBeforeComma(",,3,4"), "3");
    EXPECT_EQ(TextBeforeComma(","), "");
    EXPECT_EQ(TextBeforeComma(",,"), "");
    EXPECT_EQ(TextBeforeComma(" abc "), " abc ");
}

TEST(SeparatorTexts, ConversionsBetweenLocaleAndFile) {
    {
        SeparatorsGuard guard(".", ",");
        EXPECT_EQ(RemoveThousandsSeparators("1,234,567.5"), "1234567.5");
        EXPECT_EQ(RemoveThousandsSeparators(",5"), "5");
        EXPECT_EQ(ConvertToDecimalPoint(" 1,5 "), " 1,5 ");
    }
    {
        SeparatorsGuard guard(",", ".");
        EXPECT_EQ(ConvertToDecimalPoint(" 1,5 "), "1.5");
        EXPECT_EQ(ConvertToLocaleDecimal("2.75"), "2,75");
    }
    {
        SeparatorsGuard guard(".", "");
        EXPECT_EQ(RemoveThousandsSeparators("1,2"), "1,2");
    }
}

TEST(ReplaceText, Cases) {
    EXPECT_EQ(ReplaceText("a.b.c", ".", ",", false), "a,b,c");
    EXPECT_EQ(ReplaceText("", ".", ",", false), "");
    EXPECT_EQ(ReplaceText(" x ", ".", ".", true), " x ");
    EXPECT_EQ(ReplaceText(" a.b ", ".", "", true), QString("a") + QChar(21) + "b");
    EXPECT_EQ(DropLeadingCharacters("abcdef", 2), "cdef");
    EXPECT_EQ(DropLeadingCharacters("ab", 2), "");
}

TEST(LocaleSeparators, ReadFromTheLocale) {
    SeparatorsGuard guard(".", ",");
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GetLocaleSeparators();
    EXPECT_EQ(GLOBAL.DecimalSeparator, ",");
    EXPECT_EQ(GLOBAL.ThousandsSeparator, ".");
    EXPECT_FLOAT_EQ(TextToSingle("1.234,5"), 1234.5f);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    GetLocaleSeparators();
    EXPECT_EQ(GLOBAL.DecimalSeparator, ".");
    EXPECT_EQ(GLOBAL.ThousandsSeparator, ",");
    QLocale::setDefault(previous);
}

TEST(FileNumbers, WrittenInOneLocaleReadTheSameInAnother) {
    const float values[] = {1.5f, 0.1f, -273.15f, 3.4028235e38f, 1.0e-30f, 12345.678f, 0.0f};
    for (float v : values) {
        QString text;
        {
            SeparatorsGuard guard(",", ".");
            text = SingleToFileText(v);
        }
        for (const char* dec : {".", ","}) {
            SeparatorsGuard guard(dec, QString(dec) == "." ? "," : ".");
            EXPECT_EQ(TextToSingle(text, true, false), v) << qPrintable(text) << " read with " << dec;
            EXPECT_EQ(TextToSingle(text + ",ft", true, true), v) << qPrintable(text);
            EXPECT_EQ(FileTextToSingle(text), v);
        }
    }
    EXPECT_FALSE(FileTextToDouble("1,5").has_value());
    EXPECT_FALSE(FileTextToDouble("12 ft").has_value());
    EXPECT_EQ(FileTextToDouble(" 2.5 ").value(), 2.5);
}

TEST(IsLocaleNumber, Grammar) {
    SeparatorsGuard guard(".", ",");
    for (const char* yes : {"1", " -1.5 ", "+2", "1,234.5", ".5", "1.", "1e3", "1E-3"}) EXPECT_TRUE(IsLocaleNumber(yes)) << yes;
    for (const char* no : {"", "-", "e3", "1e", "1.2.3", "12 ft", ",5", "1,", "$1"}) EXPECT_FALSE(IsLocaleNumber(no)) << no;
}

TEST(ParseLeadingNumber, Cases) {
    EXPECT_EQ(ParseLeadingNumber("12 ft"), 12);
    EXPECT_EQ(ParseLeadingNumber(" - 3 . 5"), -3.5);
    EXPECT_EQ(ParseLeadingNumber("1,5"), 1);
    EXPECT_EQ(ParseLeadingNumber("abc"), 0);
    EXPECT_EQ(ParseLeadingNumber("1e"), 1);
    EXPECT_EQ(ParseLeadingNumber("1.5e+2x"), 150);
    EXPECT_TRUE(std::isinf(ParseLeadingNumber("1e999")));
}

TEST(Log10, UsesTheFixedDivisorAndRejectsNonPositive) {
    EXPECT_FLOAT_EQ(Log10(100.0f), static_cast<float>(std::log(100.0) / 2.302585));
    EXPECT_NEAR(Log10(1000.0f), 3.0f, 1e-5f);
    EXPECT_THROW(Log10(0.0f), kaw::RunTimeError);
    EXPECT_THROW(Log10(-1.0f), kaw::RunTimeError);
}

}  // namespace
