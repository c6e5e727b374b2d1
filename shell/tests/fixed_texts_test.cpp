// The fixed message and instruction texts.
#include "shell/FixedTexts.h"

#include "core/RunTimeError.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kaw::shell;

TEST(ErrorNumberMessage, TheNumberWithItsSignBlankAndTheDescription) {
    EXPECT_EQ(ErrorNumberMessage(kaw::RunTimeError::Overflow()), "Error Number  6 Overflow");
    EXPECT_EQ(ErrorNumberMessage(11, "Division by zero"), "Error Number  11 Division by zero");
    EXPECT_EQ(ErrorNumberMessage(-5, "x"), "Error Number -5 x");
}

TEST(ExpressionErrorText, CodesAndOutside) {
    EXPECT_EQ(ExpressionErrorText(1), "Cannot open file.");
    EXPECT_EQ(ExpressionErrorText(4), "Invalid field index.");
    EXPECT_EQ(ExpressionErrorText(5), "Invalid field index.");
    EXPECT_EQ(ExpressionErrorText(12), "Overflow.");
    EXPECT_EQ(ExpressionErrorText(14), "Unknown error.");
    EXPECT_EQ(ExpressionErrorText(16), "Unknown error.");
    EXPECT_EQ(ExpressionErrorText(0), "");
    EXPECT_EQ(ExpressionErrorText(17), "");
    EXPECT_EQ(ExpressionErrorText(-3), "");
}

TEST(CommonDialogErrorText, KnownAndUnknown) {
    EXPECT_EQ(CommonDialogErrorText(32765), "Insufficient memory to perform operation.");
    EXPECT_EQ(CommonDialogErrorText(28667), "Could load required device driver.");
    EXPECT_EQ(CommonDialogErrorText(20476), "Buffer too small for file name string.");
    EXPECT_EQ(CommonDialogErrorText(24574), "No fonts are available.");
    EXPECT_EQ(CommonDialogErrorText(32755), "Unknown error (32755).");
    EXPECT_EQ(CommonDialogErrorText(-7), "Unknown error (-7).");
}

TEST(HeatTransferInstructions, BuiltFromTheNumberedLines) {
    const HeatTransferInstructions texts = BuildHeatTransferInstructions();
    const QString menu = texts.MenuInstructions;
    EXPECT_TRUE(menu.startsWith("   Select heat transfer category from options on this screen.\r\n\r\n   A new form"));
    EXPECT_TRUE(menu.endsWith("HELP button also available."));
    EXPECT_EQ(menu.split("\r\n").size(), 18);
    EXPECT_TRUE(menu.contains(" by\r\n          clicking on the CALCULATE Nu AND H button.\r\n"));
    const QStringList internal = texts.InternalFlowInstructions.split("\r\n");
    ASSERT_EQ(internal.size(), 19);
    EXPECT_EQ(internal[2], "   ... Note: ANNULUS GEOMETRY for annulus only.");
    EXPECT_EQ(internal[6], "");
    EXPECT_EQ(internal.last(), "   Help for selected input boxes and some COMMAND buttons by F1.");
    EXPECT_EQ(texts.ExternalFlowInstructions.split("\r\n").size(), 18);
    EXPECT_FALSE(texts.ExternalFlowInstructions.contains("ANNULUS"));
    EXPECT_EQ(texts.FreeConvectionInstructions.split("\r\n").size(), 16);
    const QStringList condensation = texts.CondensationInstructions.split("\r\n");
    ASSERT_EQ(condensation.size(), 17);
    EXPECT_EQ(condensation[4], "   ... Input pressure and units.  Saturation temperature calculated.");
    EXPECT_EQ(condensation[6], "   ... CALCULATE PROPERTIES");
    for (const QString* t : {&texts.MenuInstructions, &texts.InternalFlowInstructions,
                             &texts.ExternalFlowInstructions, &texts.FreeConvectionInstructions,
                             &texts.CondensationInstructions})
        EXPECT_FALSE(t->endsWith("\r\n"));
}
