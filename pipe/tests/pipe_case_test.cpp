// The inputs of one calculation as a value: read from the window's interface once, then solved
// and written out without another look at the window.
#include "pipe/PipeCase.h"
#include "pipe/Solutions.h"
#include "pipe/tests/PipeTestSupport.h"
#include "pipe/tests/WaterPipe.h"

#include <gtest/gtest.h>

using namespace kaw::pipe;

namespace {

// An IPipeInputs that counts the questions it is asked.
class CountingInputs : public IPipeInputs {
public:
    explicit CountingInputs(const PipeInputValues& values) : values_(values) {}
    QString BoxText(PipeBox b) const override {
        ++calls;
        return values_.BoxText(b);
    }
    QString ComboText(PipeCombo c) const override {
        ++calls;
        return values_.ComboText(c);
    }
    int ComboListIndex(PipeCombo c) const override {
        ++calls;
        return values_.ComboListIndex(c);
    }
    bool OptionValue(PipeOption g, int i) const override {
        ++calls;
        return values_.OptionValue(g, i);
    }
    QString OutputUnits(PipeOutputUnit u) const override {
        ++calls;
        return values_.OutputUnits(u);
    }
    mutable int calls = 0;

private:
    PipeInputValues values_;
};

TEST(PipeCase, HoldsTheTypedInputsAndIsTheOnlyReaderOfTheWindow) {
    test::ResetSystemData();
    PipeInputValues values = test::WaterPipe(kUnknownPressureDrop);
    values.SetBox(PipeBox::TotalLosses, "2.5");
    const CountingInputs window(values);
    const PipeCase c(window);
    const int reads = window.calls;
    EXPECT_EQ(reads, 5 + 3 + 2 + 4 + 10 + 9 + 3 + 10);  // options, lists, boxes, units, material, output units

    EXPECT_EQ(c.SelectedUnknown(), kUnknownPressureDrop);
    EXPECT_EQ(c.SelectedFlowForm(), 0);
    EXPECT_TRUE(c.dpForm[1]);
    EXPECT_EQ(c.geometry, kCylindricalPipe);
    EXPECT_EQ(c.frictionModelText, "Absolute Roughness");
    EXPECT_EQ(c.innerDiameter.text, "2.067");
    EXPECT_FLOAT_EQ(c.innerDiameter.value, 2.067f);
    EXPECT_EQ(c.innerDiameter.unit, "inches");
    EXPECT_FLOAT_EQ(c.totalLosses.value, 2.5f);
    EXPECT_EQ(c.OutputUnit(PipeOutputUnit::DeltaP), "psid");
    // Working units: 2.067 in = 0.17225 ft; a 2.067-in circle is 0.023302 ft2; 62.37 lbm/ft3.
    EXPECT_NEAR(InputInnerDiameter(c), 2.067 / 12.0, 1e-6);
    EXPECT_NEAR(InputFlowArea(c), 3.14159265 / 4.0 * (2.067 / 12.0) * (2.067 / 12.0), 1e-6);
    EXPECT_FLOAT_EQ(InputDensity(c), 62.37f);
    // 5 ft/s x 62.37 lbm/ft3 x area.
    EXPECT_NEAR(InputMassFlow(c, InputFlowArea(c)), 5.0 * 62.37 * InputFlowArea(c), 1e-4);

    SetUpCalculationPipe(c);
    QStringList lines;
    ASSERT_TRUE(SolveSelectedUnknown(c, lines));
    EXPECT_EQ(window.calls, reads);  // the solve and its results text asked the window nothing

    // The same answer as a solve handed the window itself.
    QStringList direct;
    SetUpCalculationPipe(window);
    ASSERT_TRUE(SolveSelectedUnknown(window, direct));
    EXPECT_EQ(direct, lines);
}

}  // namespace
