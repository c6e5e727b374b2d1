// The Calculate table (CalculateCases.h): every pipe of the near-sonic table, the dense gases and
// the shipped Air, on the length march at 20 and 100 segments and on the Mach-number march in
// steps of 0.01, against independent references (compressible/tests/model_gas_march.py). Each
// run must finish without a question, choke exactly where the reference does, meet the exit it
// was given to 0.01 psia in its report and in the last point of its along-the-pipe table, and
// come within 0.1 % of the reference's inlet pressure or flow.
//
// Exits near the choke are where the marches had failed: at Mach 0.99 the exit pressure moves some
// 600 times as far as the inlet's, and a constant Z's Mach 0.99 lies 1.5e-4 below the singular
// point of its momentum equation. Before, the Mach-number march reported the three-parameter gas
// at Mach 0.99 choked, asked up to 40 000 questions on a dense CO2 (45 s) and ended a constant Z
// 0.05 psia off its exit; the length march missed the dense CO2's given exit by 0.02 psia.
#include "compressible/tests/CalculateCases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

namespace kaw::compressible::test {

// A case in a failure's message: its name.
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

namespace {

// A GoogleTest name of a case: its letters and digits, the rest as '_'.
std::string TestName(const std::string& name) {
    std::string out;
    for (const char ch : name) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

// The cases of the table whose name starts with one of the prefixes.
std::vector<NamedCase> Cases(std::initializer_list<const char*> prefixes) {
    std::vector<NamedCase> chosen;
    for (NamedCase& c : CalculateTable())
        for (const char* prefix : prefixes)
            if (c.name.rfind(prefix, 0) == 0) {
                chosen.push_back(std::move(c));
                break;
            }
    return chosen;
}

class CalculateTable : public ::testing::TestWithParam<NamedCase> {};

TEST_P(CalculateTable, MeetsItsExitAndReference) {
    const NamedCase& c = GetParam();
    const CaseOutcome r = RunCase(c.pipe);
    ASSERT_EQ(r.status, 0) << r.lines.join(u'|').toStdString();
    EXPECT_EQ(r.questions, 0) << r.lines.join(u'|').toStdString();
    const bool chokes = c.expect == Expect::kChoked || c.expect == Expect::kChokedGivenFlow;
    EXPECT_EQ(r.choked, chokes);
    if (chokes) {
        // The choke lies above the back pressure, where the report shows the sonic exit.
        EXPECT_GT(r.exitStatic, c.exit + 0.01);
    } else {
        EXPECT_NEAR(r.exitStatic, c.exit, 0.01);
    }
    EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 0.01) << "the along-the-pipe table's last point";
    const bool byFlow = c.expect == Expect::kFlowTo || c.expect == Expect::kChoked;
    const double value = byFlow ? r.flow : r.inletStatic;
    EXPECT_NEAR(value, c.reference, 1e-3 * c.reference) << (byFlow ? "flow, lbm/s" : "inlet static pressure, psia");
}

std::string CaseName(const ::testing::TestParamInfo<NamedCase>& info) { return TestName(info.param.name); }

INSTANTIATE_TEST_SUITE_P(IdealGas, CalculateTable, ::testing::ValuesIn(Cases({"ideal "})), CaseName);
INSTANTIATE_TEST_SUITE_P(ConstantZ, CalculateTable, ::testing::ValuesIn(Cases({"Z 0.95 "})), CaseName);
INSTANTIATE_TEST_SUITE_P(RedlichKwong, CalculateTable, ::testing::ValuesIn(Cases({"RK "})), CaseName);
INSTANTIATE_TEST_SUITE_P(ThreeParameter, CalculateTable, ::testing::ValuesIn(Cases({"3P "})), CaseName);
INSTANTIATE_TEST_SUITE_P(DenseGasesAndAir, CalculateTable, ::testing::ValuesIn(Cases({"CO2 ", "CH4 ", "Air "})),
                         CaseName);

}  // namespace
}  // namespace kaw::compressible::test
