// The field layer of the ".psu" project file: quoting on write, the reader's two primitives, and
// the look-up of a saved fluid.
#include "pipesizing/PsuProjectText.h"

#include "core/RunTimeError.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace kaw::pipesizing;

TEST(PsuProjectText, TextsWithCommasOrQuotesComeBackAsWritten) {
    const QStringList texts = {"Steel", "Sch. 40, seamless", "2\" nominal", "\"quoted\"", "", " leading blank", "a,b,\"c\""};
    QStringList fields;
    for (const QString& t : texts) fields << PsuTextField(t);
    // Plain texts keep the plain layout.
    EXPECT_EQ(PsuTextField("Steel"), "Steel");
    EXPECT_EQ(PsuTextField("Sch. 40, seamless"), "\"Sch. 40, seamless\"");
    PsuReader reader((PsuJoined(fields) + "\r\nnext\r\n").toLatin1());
    for (const QString& t : texts) EXPECT_EQ(reader.ReadField(), t.trimmed().isEmpty() ? QString() : t) << qPrintable(t);
    EXPECT_EQ(reader.ReadLine(), "next");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(PsuProjectText, ReadFieldAndReadLineFollowTheFileLayout) {
    PsuReader reader(QByteArray("psid\r\n 1 ,12.5,psid\n\"a\"x,b\r\n,\r\nwhole line, with comma\r\n"));
    EXPECT_EQ(reader.ReadField(), "psid");         // last field: moves to the next line
    EXPECT_EQ(reader.ReadIntegerField(), 1);       // blanks around a number
    EXPECT_EQ(reader.ReadField(), "12.5");
    EXPECT_EQ(reader.ReadField(), "psid");
    EXPECT_EQ(reader.ReadField(), "a");            // what follows the closing quote is dropped
    EXPECT_EQ(reader.ReadField(), "b");
    EXPECT_EQ(reader.ReadField(), "");             // empty value before the comma
    EXPECT_EQ(reader.ReadField(), "");             // and after it
    EXPECT_EQ(reader.ReadLine(), "whole line, with comma");
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.ReadField();
        FAIL() << "reading past the end must fail";
    } catch (const kaw::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "Input past end of file");
    }
}

TEST(PsuProjectText, NumbersUseThePointInEveryLocaleAndRoundTrip) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(PsuPrintedSingle(0.4f), " 0.4 ");
    EXPECT_EQ(PsuPrintedSingle(-1.5f), "-1.5 ");
    EXPECT_EQ(PsuPrintedInteger(2), " 2 ");
    EXPECT_EQ(PsuPrintedInteger(-1), "-1 ");
    for (float v : {0.4f, 1e-5f, 14.696f, 2300.0f, 62.37f, -40.0f, 3.4028e38f}) {
        PsuReader reader(PsuPrintedSingle(v).toLatin1());
        EXPECT_EQ(reader.ReadSingleField(), v);
    }
    PsuReader bad(QByteArray("abc\r\n"));
    EXPECT_THROW(bad.ReadSingleField(), kaw::RunTimeError);
    QLocale::setDefault(saved);
}

TEST(PsuProjectText, TheSavedFluidIsFoundByItsWholeNameFirst) {
    const QStringList items = {"Water at 60 F", "Water", "Oil"};
    EXPECT_EQ(FindSavedFluidItem(items, "Water"), 1);  // not the longer name it begins
    EXPECT_EQ(FindSavedFluidItem(items, "Wat"), 0);    // a prefix still finds the first such item
    EXPECT_EQ(FindSavedFluidItem(items, "Glycol"), -1);
    EXPECT_EQ(FindSavedFluidItem(items, ""), -1);
}
