// RecordReader and RecordWriter: each choice of a record policy, read and written.
#include "shell/RecordFields.h"

#include "core/RunTimeError.h"
#include "shell/testing/CommaLocale.h"

#include <gtest/gtest.h>

using namespace kaw::shell;

namespace {

constexpr RecordPolicy kDefault{};
constexpr RecordPolicy kSplit{.written = ", ",
                              .lastSeparator = LastSeparator::StartsField,
                              .emptyNumber = EmptyNumber::GivesZero,
                              .wholeNumbers = WholeNumbers::NearestAway,
                              .numbers = NumberForm::SevenNoLeadingZero};
constexpr RecordPolicy kStream{.quoted = true,
                               .lastSeparator = LastSeparator::StartsField,
                               .lines = RecordLines::Stream,
                               .emptyNumber = EmptyNumber::Malformed,
                               .malformed = MalformedField::Throws,
                               .numbers = NumberForm::Shortest};

TEST(RecordReader, FieldsAndTheLastSeparator) {
    // EndsLine: "a,b," has two fields; StartsField: three, the last empty.
    RecordReader ends(QStringLiteral(" a ,b,"), kDefault);
    EXPECT_EQ(ends.Text(), "a");
    EXPECT_EQ(ends.Text(), "b");
    EXPECT_TRUE(ends.AtEnd());
    EXPECT_TRUE(ends.WellFormed());
    QString t = QStringLiteral("kept");
    EXPECT_EQ(ends.Text(t), FieldStatus::Missing);
    EXPECT_EQ(t, "kept");
    EXPECT_FALSE(ends.WellFormed());

    RecordReader starts(QStringLiteral(" a ,b,"), kSplit);
    EXPECT_EQ(starts.Text(), "a");
    EXPECT_EQ(starts.Text(), "b");
    EXPECT_FALSE(starts.AtEnd());
    EXPECT_EQ(starts.Text(t), FieldStatus::Empty);
    EXPECT_EQ(t, "");
    EXPECT_TRUE(starts.AtEnd());
    EXPECT_TRUE(starts.WellFormed());

    // An empty line: no field (EndsLine), one empty field (StartsField).
    EXPECT_TRUE(RecordReader(QString(), kDefault).AtEnd());
    EXPECT_FALSE(RecordReader(QString(), kSplit).AtEnd());

    // RawText keeps the blanks; the position moves past the separator.
    RecordReader raw(QStringLiteral(" x ,, y "), kDefault);
    EXPECT_EQ(raw.RawText(t), FieldStatus::Read);
    EXPECT_EQ(t, " x ");
    EXPECT_EQ(raw.Position(), 5);
    EXPECT_EQ(raw.RawText(t), FieldStatus::Empty);
    EXPECT_EQ(raw.RawText(t), FieldStatus::Read);
    EXPECT_EQ(t, " y ");
    EXPECT_TRUE(raw.AtEnd());
}

TEST(RecordReader, EmptyAndMalformedNumbersByPolicy) {
    struct Case {
        const char* name;
        RecordPolicy policy;
        const char* line;
        float first;
        FieldStatus status;
        float second;
        bool wellFormed;
    };
    constexpr RecordPolicy kStays{.malformed = MalformedField::Stays};
    const Case cases[] = {
        {"keeps: empty field", kDefault, ",2", 9, FieldStatus::Empty, 2, true},
        {"keeps: blank field is malformed", kDefault, " ,2", 9, FieldStatus::Malformed, 2, false},
        {"gives zero: blank field", kSplit, " ,2", 0, FieldStatus::Empty, 2, true},
        {"marks: passed over", kDefault, "x,2", 9, FieldStatus::Malformed, 2, false},
        {"stays: read again", kStays, "x,2", 9, FieldStatus::Malformed, 9, false},
        {"comma decimal is no number", kDefault, "1,5", 1, FieldStatus::Read, 5, true},
        {"blanks around", kDefault, " 1.5 ,2", 1.5f, FieldStatus::Read, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader r(QString::fromLatin1(c.line), c.policy);
        float a = 9, b = 9;
        EXPECT_EQ(r.Single(a), c.status);
        EXPECT_EQ(r.LastStatus(), c.status);
        r.Single(b);
        EXPECT_FLOAT_EQ(a, c.first);
        EXPECT_FLOAT_EQ(b, c.second);
        EXPECT_EQ(r.WellFormed(), c.wellFormed);
    }
}

TEST(RecordReader, WholeNumbersAndBooleans) {
    struct Case {
        const char* text;
        int16_t even, away;  // -1: does not convert
    };
    const Case cases[] = {{"2.5", 2, 3}, {"3.5", 4, 4}, {"-2.5", -2, -3}, {"32767.4", 32767, -1},
                          {"-32768", -32768, -1}, {"40000", -1, -1}, {"1e2", 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int16_t even = -1, away = -1;
        RecordReader(QString::fromLatin1(c.text), kDefault).Integer(even);
        RecordReader(QString::fromLatin1(c.text), kSplit).Integer(away);
        EXPECT_EQ(even, c.even);
        EXPECT_EQ(away, c.away);
    }
    RecordReader r(QStringLiteral("true,FALSE,0,2,maybe"), kDefault);
    bool b[5] = {false, true, true, false, true};
    for (bool& v : b) r.Boolean(v);
    EXPECT_TRUE(b[0]);
    EXPECT_FALSE(b[1]);
    EXPECT_FALSE(b[2]);
    EXPECT_TRUE(b[3]);
    EXPECT_TRUE(b[4]);  // unchanged
    EXPECT_FALSE(r.WellFormed());
    int32_t l = 0;
    RecordReader(QStringLiteral("16711680"), kDefault).Long(l);
    EXPECT_EQ(l, 16711680);
}

TEST(RecordReader, AStreamOfQuotedFieldsOverLines) {
    RecordReader r(QByteArray("psid\r\n1,\"1,5\",\"say \"\"hi\"\"\" x,last\nrest of, line\n 2.5 \n"), kStream);
    EXPECT_EQ(r.Text(), "psid");  // a field at the line end moves to the next line
    EXPECT_EQ(r.Text(), "1");
    EXPECT_EQ(r.Text(), "1,5");
    EXPECT_EQ(r.Text(), "say \"hi\"");  // what follows the closing quote is dropped
    EXPECT_EQ(r.Text(), "last");
    EXPECT_EQ(r.RestOfLine(), "rest of, line");
    float v = 0;
    r.Single(v);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_TRUE(r.AtEnd());
    try {
        r.Text();
        ADD_FAILURE() << "no throw";
    } catch (const kaw::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "Input past end of file");
    }
    RecordReader bad(QStringLiteral("abc\n,\n"), kStream);
    EXPECT_THROW(bad.Single(v), kaw::RunTimeError);  // "Type mismatch"
    EXPECT_THROW(bad.Single(v), kaw::RunTimeError);  // an empty number field is no number
    EXPECT_TRUE(RecordReader(QString(), kStream).AtEnd());
    RecordReader trailing(QStringLiteral("a,\nb"), kStream);
    EXPECT_EQ(trailing.Text(), "a");
    EXPECT_EQ(trailing.Text(), "");  // the field after the last separator
    EXPECT_EQ(trailing.Text(), "b");
}

TEST(RecordWriter, SeparatorsQuotingAndNumberForms) {
    RecordWriter plain(kDefault);
    plain.Text("a").Integer(-3).Single(0.5f).Single(1e-5f).Single(0).Double(12.345678901234).Boolean(true);
    EXPECT_EQ(plain.Line(), "a,-3,0.5,1E-05,0,12.345678901234,True");

    RecordWriter spaced(kSplit);
    spaced.Text("Steel").Single(0.5f).Single(-0.25f).PrintedSingle(2.067f).PrintedSingle(-0.5f).Single(1.1e30f);
    EXPECT_EQ(spaced.Line(), "Steel, .5, -.25,  2.067 , -.5 , 1.1E+30");

    RecordWriter quoted(kStream);
    quoted.Text("1,5").Text("say \"hi\"").Text(" lead").Text("plain").PrintedInteger(2).PrintedInteger(-1).PrintedSingle(1.5f);
    EXPECT_EQ(quoted.Line(), "\"1,5\",\"say \"\"hi\"\"\",\" lead\",plain, 2 ,-1 , 1.5 ");

    // The reader trims an unquoted field, so a text with blanks at either end is quoted and reads
    // back as written.
    for (const QString& text : {QStringLiteral("unit "), QStringLiteral("\tlead"), QStringLiteral("end\t"),
                                QStringLiteral(" both "), QStringLiteral("no-break\u00a0"), QStringLiteral("in side")}) {
        RecordWriter w(kStream);
        w.Text(text).Text("next");
        RecordReader r(w.Line(), kStream);
        EXPECT_EQ(r.Text(), text) << qPrintable(w.Line());
        EXPECT_EQ(r.Text(), "next");
    }
    EXPECT_EQ(RecordWriter(kStream).Text("in side").Line(), "in side");

    // "." whatever the locale.
    kaw::shell::testing::UnderCommaLocale([] {
        RecordWriter w(kDefault);
        w.Single(1.25f).Double(0.1);
        EXPECT_EQ(w.Line(), "1.25,0.1");
        float v = 0;
        RecordReader(QStringLiteral("1.25"), kDefault).Single(v);
        EXPECT_FLOAT_EQ(v, 1.25f);
    });
}

}  // namespace
