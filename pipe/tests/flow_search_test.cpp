// The search for the lowest flow at which a loss reaches a pressure drop, on a loss drawn for it.
#include "pipe/FlowSearch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kaw::pipe {
namespace {

// A loss that rises to a top at a band's lower bound x0 (0.4 of a step between two of the search's
// flows), falls 1 % along the band to its upper bound x1 = 1.005 x0, and rises again as W^3, past
// the top before the next flow: the top of a narrow transition band. A drop of 0.999 of the top
// is first reached just below the bound, at 0.999 x0; from the flows alone, the first that
// reaches it is the next one, and the bracket up to it bisects to 1.008 x0, past the band.
TEST(FlowSearch, ATopAtABandsBoundBetweenTwoOfItsFlowsIsTheLowestCrossing) {
    const double x0 = std::pow(kFlowStep, 10.4), x1 = 1.005 * x0, dp = 0.999 * x0;
    auto loss = [&](double w) {
        if (w <= x0) return w;
        if (w <= x1) return x0 - 0.01 * x0 * (w - x0) / (x1 - x0);
        return 0.99 * x0 * std::pow(w / x1, 3);
    };
    const std::vector<double> flows = SearchFlows(1.0, 100.0);
    const std::vector<FlowRange> band{{x0 / 1.02, x1 * 1.02, {x0, x1}}};
    const std::optional<FlowBracket> bracket = LowestCrossing(loss, dp, flows).Find(band, std::nullopt);
    ASSERT_TRUE(bracket);
    EXPECT_LE(bracket->high, x0);
    const std::optional<double> w = FlowInBracket(loss, dp, *bracket);
    ASSERT_TRUE(w);
    EXPECT_NEAR(*w / x0, 0.999, 1e-9);
}

}  // namespace
}  // namespace kaw::pipe
