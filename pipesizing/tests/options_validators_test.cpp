// Option lists, material look-ups and the entry validators.
#include "pipesizing/EntryValidators.h"
#include "pipesizing/OptionLists.h"

#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kaw::pipesizing;

namespace {

TEST(OptionLists, TextsAndItemData) {
    EXPECT_EQ(RoughnessTypeListTexts(), QStringList({"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                                     "Hazen-Williams Factor", "Explicit Friction Factor"}));
    EXPECT_EQ(CompressibleRoughnessTypeListTexts().size(), 4);
    EXPECT_EQ(CompressibleRoughnessTypeListTexts()[3], "Explicit Friction Factor");
    const auto all = ViscosityModelListItems(false);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[2].text, "Paper Stock - Brecht & Heller");
    EXPECT_EQ(all[4].itemData, 4);
    const auto one = ViscosityModelListItems(true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, "Newtonian");
    EXPECT_EQ(BrechtHellerStockListTexts().size(), 8);
    EXPECT_EQ(DuffyStockListTexts().size(), 21);
    EXPECT_EQ(DuffyStockListTexts()[20], "Unbleached sulfite - copper pipe");
}

TEST(OptionLists, MaterialRoughnessAndLookUp) {
    EXPECT_FLOAT_EQ(DefaultMaterialRoughness("  steel "), 0.00015f);
    EXPECT_FLOAT_EQ(DefaultMaterialRoughness("Stainless Steel"), 0.0f);
    EXPECT_FLOAT_EQ(DefaultMaterialRoughness(""), 0.0f);
    struct M { QString Material, Size, Type; };
    const std::vector<M> list = {{}, {"Steel", "2", "Sch 40"}, {"PVC", "2", "Sch 80"}, {"PVC", "2", "Sch 80"}};
    EXPECT_EQ(FindMaterialRecord(list, 3, "pvc", "2", "SCH 80"), 2);
    EXPECT_EQ(FindMaterialRecord(list, 3, "PVC ", "2", "Sch 80"), 0);
    EXPECT_EQ(FindMaterialRecord(list, 0, "Steel", "2", "Sch 40"), 0);
}

struct Box : IEntryBox {
    QString text, units;
    bool focused = false;
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    QString UnitsText() const override { return units; }
    bool IsEnabledAndVisible() const override { return true; }
    void FocusAndSelectAll() override { focused = true; }
};

class ValidatorsTest : public ::testing::Test {
protected:
    kaw::platform::testing::MessageRecorder messages_;
};

TEST_F(ValidatorsTest, Temperature) {
    int16_t valid = -1;
    Box box;
    box.text = "abc";
    box.units = "deg. F";
    CheckTemperatureEntry(box, valid);  // no longer read as 0 deg. F
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(box.text, "abc");
    EXPECT_TRUE(box.focused);
    EXPECT_EQ(messages_.last().text, "Improper entry for temperature.");
    EXPECT_EQ(messages_.last().title, kaw::shell::GLOBAL.ProgramTitle);
    EXPECT_EQ(messages_.beeps(), 1);

    valid = -1;
    box.text = "-500";
    CheckTemperatureEntry(box, valid);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(messages_.last().text,
              "Negative absolute temperatures are not physically possible. Please enter a new temperature.");

    valid = -1;
    box.text = " -40 ";
    box.units = "deg. C";
    CheckFluidTemperatureEntry(box, valid);
    EXPECT_EQ(valid, -1);
    EXPECT_EQ(box.text, "-40");

    messages_.clear();
    box.text = "";
    CheckTemperatureEntry(box, valid);
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(ValidatorsTest, PressureAndValue) {
    int16_t valid = -1;
    Box box;
    box.units = "psig";
    box.text = "-5";
    CheckPressureEntry(box, "Pressure", valid);
    EXPECT_EQ(valid, -1);
    EXPECT_EQ(box.text, "-5");
    box.text = "-20";
    CheckPressureEntry(box, "Vapor Pressure", valid);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(messages_.last().text,
              "Negative absolute pressures are not physically possible.\r\n Please enter a new pressure for the Vapor Pressure.");

    box.text = "-3";
    CheckValueEntry(box, "Heat Transfer Coefficient", 0, 0);
    EXPECT_EQ(messages_.last().text, "A negative Heat Transfer Coefficient is not physically possible. Please enter a new "
                                     "Heat Transfer Coefficient that is non-negative.");
    EXPECT_EQ(messages_.last().title, kaw::shell::GLOBAL.MessageTitle);
    EXPECT_EQ(box.text, "3");
    messages_.clear();
    box.text = "0";
    CheckValueEntry(box, "Heat Transfer Coefficient", 0, 0);
    EXPECT_EQ(messages_.count(), 0);
    CheckValueEntry(box, "Heat Transfer Coefficient", 0, 1);
    EXPECT_EQ(messages_.last().text, "The Heat Transfer Coefficient must be greater than zero. Please enter a new Heat Transfer Coefficient.");
}

}  // namespace
