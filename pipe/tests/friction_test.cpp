// Friction factor and Reynolds number against closed forms and independently solved equations.
#include "pipe/Friction.h"

#include "pipe/tests/PipeTestSupport.h"
#include "core/RunTimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kaw::pipe;
namespace fl = kaw::fluids;

namespace {

// Root of g(x) = 0 on [lo, hi] by bisection, in double.
template <class G>
double Bisect(G g, double lo, double hi) {
    double glo = g(lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double gm = g(mid);
        if ((gm < 0) == (glo < 0)) { lo = mid; glo = gm; } else { hi = mid; }
    }
    return 0.5 * (lo + hi);
}

// Exact Colebrook-White: 1/sqrt(f) = -2 log10(r/3.7 + 2.51/(Re sqrt(f))), solved for x = 1/sqrt(f).
double ExactColebrook(double re, double r) {
    const double x = Bisect([&](double x) { return x + 2.0 * std::log10(r / 3.7 + 2.51 * x / re); }, 1.0, 30.0);
    return 1.0 / (x * x);
}
// The same equation in the form 1/sqrt(f) = 1.14 - 2 log10(r + 9.35/(Re sqrt(f))).
double ExactColebrook114(double re, double r) {
    const double x = Bisect([&](double x) { return x - 1.14 + 2.0 * std::log10(r + 9.35 * x / re); }, 1.0, 30.0);
    return 1.0 / (x * x);
}

class FrictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSystemData();
        pipe_ = &test::NewPipeOne();
        pipe_->SetIDFeet(2.067 / 12.0);  // 2-inch schedule 40
        pipe_->Setmu(7.5e-4f);
        pipe_->SetRho(62.37f);
    }
    // The mass flow that gives Reynolds number re in pipe 1.
    double FlowFor(double re) const { return re * pipe_->Area() * pipe_->mu() / pipe_->IDFeet(); }
    void SetRelativeRoughness(double r) {
        pipe_->SetRoughnessType(kRelativeRoughness);
        pipe_->SetRoughness(static_cast<float>(r));
    }
    CPipe* pipe_ = nullptr;
};

TEST_F(FrictionTest, TurbulentMatchesExactColebrookOverTheMoodyChart) {
    const double reynolds[] = {4000, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double roughness[] = {0, 1e-6, 1e-5, 1e-4, 1e-3, 0.01, 0.05};
    for (double re : reynolds)
        for (double r : roughness) {
            SetRelativeRoughness(r);
            const double f = FrictionFactor(*pipe_, FlowFor(re), 0);
            // The iteration stops at a relative change below 0.001, within 2E-4 of its own form's root ...
            EXPECT_NEAR(f, ExactColebrook114(re, r), 2e-4 * ExactColebrook114(re, r)) << "Re=" << re << " e/D=" << r;
            // ... which differs from the 3.7 / 2.51 form by under 0.2 percent.
            EXPECT_NEAR(f, ExactColebrook(re, r), 2e-3 * ExactColebrook(re, r)) << "Re=" << re << " e/D=" << r;
        }
}

TEST_F(FrictionTest, LaminarIs64OverRe) {
    for (double re : {10.0, 100.0, 1000.0, 2299.0}) EXPECT_NEAR(FrictionFactor(*pipe_, FlowFor(re), 0), 64.0 / re, 1e-5 * 64 / re) << re;
}

TEST_F(FrictionTest, TransitionJoinsLaminarAndTurbulentValuesLinearly) {
    pipe_->SetRoughnessType(kHydraulicallySmooth);
    const double fT = FrictionFactor(*pipe_, FlowFor(4000), 0);
    EXPECT_NEAR(fT, ExactColebrook114(4000, 0), 1e-4);  // the upper bound is fully turbulent
    const double expected = 64.0 / 2300 + (3000 - 2300) / 1700.0 * (fT - 64.0 / 2300);
    EXPECT_NEAR(FrictionFactor(*pipe_, FlowFor(3000), 0), expected, 1e-5);
    EXPECT_NEAR(expected, 0.03281, 2e-4);
    // Exactly the laminar bound is not laminar: the line starts there at 64 / 2300.
    EXPECT_NEAR(FrictionFactor(*pipe_, FlowFor(2300), 0), 64.0 / 2300, 2e-5);
}

TEST_F(FrictionTest, HazenWilliamsMatchesTheTextbookHeadLossFormula) {
    // h = 4.727 L Q^1.852 / (C^1.852 D^4.8704), ft and ft3/s (US customary Hazen-Williams).
    pipe_->SetRoughnessType(kHazenWilliamsFactor);
    for (float c : {100.0f, 130.0f, 150.0f})
        for (double d : {0.5, 1.0, 2.0})
            for (double v : {2.0, 5.0, 10.0}) {
                pipe_->SetRoughness(c);
                pipe_->SetIDFeet(d);
                const double area = pipe_->Area();
                const double q = v * area, length = 1000.0;
                const double h = 4.727 * length * std::pow(q, 1.852) / (std::pow(c, 1.852) * std::pow(d, 4.8704));
                const double fTextbook = h * d * 2 * 32.17404 / (length * v * v);
                const double f = FrictionFactor(*pipe_, q * pipe_->Rho(), 0);
                EXPECT_NEAR(f, fTextbook, 6e-3 * fTextbook) << "C=" << c << " D=" << d << " V=" << v;
            }
    pipe_->SetRoughness(100);
    pipe_->SetIDFeet(1.0);
    EXPECT_NEAR(FrictionFactor(*pipe_, 5.0 * pipe_->Area() * pipe_->Rho(), 0), 0.03035, 5e-5);
}

TEST_F(FrictionTest, FixedModelsAndNoFlow) {
    pipe_->SetRoughnessType(kExplicitFrictionFactor);
    pipe_->SetRoughness(0.0234f);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, 1e-13, 0), 0.0234f);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, 1e-14, 0), 1.0f);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, 0, 0), 1.0f);
    pipe_->SetRoughnessType(kNoFriction);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, 10, 0), 0.0f);
    fl::SystemData.ViscosityModel->SetViscosityModel(fl::kBinghamPlastic);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, 10, 0), 0.0f);
}

TEST_F(FrictionTest, PowerLawWithUnitIndexAndBinghamWithoutYieldAreNewtonian) {
    fl::SystemData.Density = 62.37f;
    fl::SystemData.DensityUnits = "lbm/ft3";
    const double flow = FlowFor(1500);
    const float newtonian = FrictionFactor(*pipe_, flow, 0);
    ASSERT_NEAR(newtonian, 64.0 / 1500, 1e-5);

    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kPowerLaw);
    model.KPowerLawSolver = pipe_->mu();
    model.nPowerLawSolver = 1.0f;
    EXPECT_NEAR(FrictionFactor(*pipe_, flow, 0), newtonian, 1e-5 * newtonian);
    EXPECT_DOUBLE_EQ(pipe_->OutputFlowPipe, flow);  // the power-law factor keeps its flow with the pipe

    model.SetViscosityModel(fl::kBinghamPlastic);
    model.SyBinghamSolver = 0;
    model.RcBinghamSolver = pipe_->mu();
    EXPECT_NEAR(FrictionFactor(*pipe_, flow, 0), newtonian, 1e-5 * newtonian);
    // A yield stress raises the apparent viscosity: Rc + Sy D / (6 V).
    model.SyBinghamSolver = 0.5f;
    const double v = flow / (pipe_->Area() * 62.37);
    const double apparent = pipe_->mu() + 0.5 * pipe_->IDFeet() / (6 * v);
    EXPECT_NEAR(FrictionFactor(*pipe_, flow, 0), newtonian * apparent / pipe_->mu(), 1e-4 * newtonian * apparent / pipe_->mu());
    // Forced Newtonian ignores the model.
    EXPECT_NEAR(FrictionFactor(*pipe_, flow, -1), newtonian, 1e-7);
}

// The power law by its Metzner-Reed number, the Bingham plastic by its plastic number: laminar
// below 2300, the turbulent correlation (Dodge-Metzner, Darby) from 4000 on, the straight line
// between; from 2300 on never below the laminar law (a Bingham plastic of a large Hedstrom
// number, here 68,840, is laminar beyond Re_B 7000, one of 688 is not); no step anywhere.
// The pipe: 2.067 in, the fluid 62.37 lbm/ft3.
TEST_F(FrictionTest, PowerLawAndBinghamAcrossTheTransitionRange) {
    fl::SystemData.Density = 62.37f;
    fl::SystemData.DensityUnits = "lbm/ft3";
    auto& model = *fl::SystemData.ViscosityModel;
    struct Case {
        int model;
        double c1, c2;  // K and n, or Rc and Sy
    };
    for (const Case& c : {Case{fl::kPowerLaw, 0.336, 0.6}, Case{fl::kBinghamPlastic, 0.01344, 0.0672},
                          Case{fl::kBinghamPlastic, 0.01344, 6.72}}) {
        model.SetViscosityModel(c.model);
        const bool bingham = c.model == fl::kBinghamPlastic;
        const double d = pipe_->IDFeet(), rho = 62.37, area = pipe_->Area();
        (bingham ? model.RcBinghamSolver : model.KPowerLawSolver) = float(c.c1);
        (bingham ? model.SyBinghamSolver : model.nPowerLawSolver) = float(c.c2);
        const double n = bingham ? 1.0 : c.c2;
        const double he = rho * c.c2 * d * d / (c.c1 * c.c1);
        // The velocity of a Reynolds number: Re_B = rho V D / Rc; Re_MR = rho V^(2-n) D^n / (K 8^(n-1) ((3n+1)/(4n))^n).
        auto flowAt = [&](double re) {
            const double v = bingham ? re * c.c1 / (rho * d)
                                     : std::pow(re * c.c1 * std::pow(8.0, n - 1) * std::pow((3 * n + 1) / (4 * n), n) /
                                                    (rho * std::pow(d, n)),
                                                1 / (2 - n));
            return v * rho * area;
        };
        auto laminar = [&](double re) { return 64 / re * (bingham ? 1 + he / (6 * re) : 1.0); };
        auto turbulent = [&](double re) { return bingham ? DarbyBinghamTurbulentDarcy(re, he) : DodgeMetznerDarcy(re, n); };
        auto expected = [&](double re) {
            if (re < 2300) return laminar(re);
            const double general = re >= 4000 ? turbulent(re) : laminar(2300) + (re - 2300) / 1700 * (turbulent(4000) - laminar(2300));
            return std::max(laminar(re), general);
        };
        SCOPED_TRACE(bingham ? "Bingham He " + std::to_string(he) : "power law");
        for (double re : {1000.0, 2299.99, 2300.0, 3150.0, 3999.99, 4000.01, 6000.0, 8000.0, 1e5}) {
            const double f = FrictionFactor(*pipe_, flowAt(re), 0);
            EXPECT_NEAR(f, expected(re), 1e-4 * expected(re)) << re;
        }
        EXPECT_NEAR(expected(2299.99), expected(2300), 1e-4 * expected(2300));
        EXPECT_NEAR(expected(3999.99), expected(4000.01), 1e-4 * expected(4000));
    }
    // Buckingham's laminar factor at Re_B 7000 of the large Hedstrom number, 0.02413, and Darby's
    // turbulent one at 8000, 0.02237 (python3).
    EXPECT_NEAR(FrictionFactor(*pipe_, 7000 * 0.01344 * pipe_->Area() / pipe_->IDFeet(), 0), 0.02413, 1e-5);
    EXPECT_NEAR(FrictionFactor(*pipe_, 8000 * 0.01344 * pipe_->Area() / pipe_->IDFeet(), 0), 0.02237, 1e-5);
}

// The automatic Duffy correction reads the system temperature, and only one that was entered.
TEST_F(FrictionTest, DuffysAutomaticCorrectionNeedsAnEnteredTemperature) {
    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kPaperStockDuffy);
    model.SetViscosityConstant(1, 3.0f);
    const double flow = 2.0 * pipe_->Area() * pipe_->Rho();  // 2 ft/s, below the onset of 5.7 m/s
    model.SetViscosityConstant(2, 1.0f);
    const float f1 = FrictionFactor(*pipe_, flow, 0);
    model.SetViscosityConstant(2, -1.0f);
    for (const char* none : {"None", "", "Percent"}) {
        fl::SystemData.TemperatureUnits = none;
        try {
            FrictionFactor(*pipe_, flow, 0);
            ADD_FAILURE() << "no error without a temperature unit '" << none << "'";
        } catch (const kaw::RunTimeError& e) {
            EXPECT_STREQ(e.what(), kDuffyNeedsTemperature);
        }
    }
    fl::SystemData.Temperature = 20;
    fl::SystemData.TemperatureUnits = "deg. C";
    EXPECT_NEAR(FrictionFactor(*pipe_, flow, 0) / f1, 1.15, 1e-5);
}

TEST_F(FrictionTest, BrechtHellerStockFactors) {
    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kPaperStockBrechtHeller);
    model.SetViscosityConstant(1, 3.0f);
    model.PulpType = 0;
    const float f0 = FrictionFactor(*pipe_, 5.0, 0);
    model.PulpType = 4;
    EXPECT_NEAR(FrictionFactor(*pipe_, 5.0, 0), f0 * 1.42f / 0.9f, 1e-5 * f0);
    EXPECT_GT(f0, 0.0f);
}

TEST_F(FrictionTest, DuffyAboveTurbulentOnsetIsNewtonianAndKeepsTheRoughnessType) {
    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kPaperStockDuffy);
    model.SetViscosityConstant(1, 0.5f);   // 0.5 % consistency: onset at 1.22 x 0.5^1.4 = 0.46 m/s
    model.SetViscosityConstant(2, 1.0f);
    pipe_->SetRoughnessType(kRelativeRoughness);
    pipe_->SetRoughness(0.001f);
    const double flow = 3.0 * 3.28084 * pipe_->Area() * pipe_->Rho();  // 3 m/s
    const float newtonian = FrictionFactor(*pipe_, flow, -1);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, flow, 0), newtonian);
    // The rough pipe stays rough (relative roughness kept, not re-read as an absolute length).
    EXPECT_EQ(pipe_->RoughnessType(), kRelativeRoughness);
    EXPECT_NEAR(pipe_->eps(), 0.001 * pipe_->IDFeet(), 1e-9);
    // An absolute roughness stays absolute; a smooth pipe becomes hydraulically smooth.
    pipe_->SetRoughnessType(kAbsoluteRoughness);
    pipe_->SetRoughnessUnits("inches");
    pipe_->SetRoughness(0.0018f);
    EXPECT_FLOAT_EQ(FrictionFactor(*pipe_, flow, 0), FrictionFactor(*pipe_, flow, -1));
    EXPECT_EQ(pipe_->RoughnessType(), kAbsoluteRoughness);
    pipe_->SetRoughness(0);
    FrictionFactor(*pipe_, flow, 0);
    EXPECT_EQ(pipe_->RoughnessType(), kHydraulicallySmooth);
}

TEST_F(FrictionTest, HelicalTubeGetsItosCurvatureFactorAboveTheLaminarBound) {
    pipe_->SetRoughnessType(kHydraulicallySmooth);
    const double straight = FrictionFactor(*pipe_, FlowFor(1e5), 0);
    pipe_->SetNonCylinderDimension1(20.67f);   // coil diameter 10 x tube diameter
    pipe_->SetNonCylinderDimension1Units("inches");
    pipe_->SetGeometry(kHelicalTube);
    ASSERT_NEAR(pipe_->Coil_D_Ratio(), 0.1, 1e-6);
    EXPECT_NEAR(FrictionFactor(*pipe_, FlowFor(1e5), 0), straight * std::pow(1e5 * 0.01, 0.05), 1e-4 * straight);
    EXPECT_NEAR(FrictionFactor(*pipe_, FlowFor(1000), 0), 0.064, 1e-6);  // laminar: no correction
}

TEST_F(FrictionTest, ArithmeticFaultsAreRunTimeErrors) {
    pipe_->SetIDFeet(0);  // no area: Re = flow x 0 / 0
    EXPECT_THROW(FrictionFactor(*pipe_, 1.0, 0), kaw::RunTimeError);
    EXPECT_THROW(FrictionFactor(PipeObject(2), 1.0, 0), kaw::RunTimeError);  // no pipe 2
    pipe_->SetIDFeet(0.1);
    pipe_->Setmu(0);
    EXPECT_THROW(FrictionFactor(*pipe_, 1.0, 0), kaw::RunTimeError);
}

TEST_F(FrictionTest, LossCorrectionRatioFollowsTheFlag) {
    PipeLossFactors.assign(2, 2.0f);
    pipe_->OutputFlowPipe = FlowFor(1000);
    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kBinghamPlastic);
    fl::SystemData.Density = 62.37f;
    fl::SystemData.DensityUnits = "lbm/ft3";
    model.RcBinghamSolver = 2 * pipe_->mu();
    EXPECT_FLOAT_EQ(TotalLossFactor(*pipe_), 2.0f);
    fl::SystemData.NonNewtonianCorrections = 1;
    EXPECT_NEAR(TotalLossFactor(*pipe_), 4.0f, 1e-4);
}

// Outside the ranges of FlowRangesWhereTheLossMayFall the loss (f L/D + K) W^2 of 100 ft of the
// pipe never falls as the flow rises, for each fluid model, the fittings' correction and transition
// bounds of the user's; the pipes whose loss folds back (a transition line falling from a large
// laminar factor) fall inside them.
TEST_F(FrictionTest, TheLossFallsOnlyWithinItsRanges) {
    fl::SystemData.Density = 62.37f;
    fl::SystemData.DensityUnits = "lbm/ft3";
    auto& model = *fl::SystemData.ViscosityModel;
    struct Case {
        const char* name;
        int model;
        float c1, c2;  // K and n, Rc and Sy (solver units), or the consistency and correction of a stock
        int16_t corrections;
        float reL, reT;
        bool folds;
    };
    const Case cases[] = {
        {"Newtonian", fl::kNewtonian, 0, 0, 0, 2300, 4000, false},
        {"Newtonian, bounds 1000 and 5000", fl::kNewtonian, 0, 0, 0, 1000, 5000, false},
        // Narrow bands whose line falls (64 / 1000 at the lower bound, Colebrook's 0.05 at the
        // upper), the fittings' K 5 keeping the loss from falling with it.
        {"Newtonian, bounds 1000 and 1100", fl::kNewtonian, 0, 0, 0, 1000, 1100, false},
        {"power law n 0.6, bounds 1000 and 1100, corrected fittings", fl::kPowerLaw, 0.336f, 0.6f, 1, 1000, 1100, false},
        {"power law n 0.2", fl::kPowerLaw, 0.05f, 0.2f, 0, 2300, 4000, false},
        {"power law n 0.6", fl::kPowerLaw, 0.336f, 0.6f, 0, 2300, 4000, false},
        {"power law n 1.3", fl::kPowerLaw, 0.002f, 1.3f, 0, 2300, 4000, false},
        {"Bingham, He 3.4E5", fl::kBinghamPlastic, 0.0134394f, 33.5979f, 0, 2300, 4000, true},
        {"Bingham, He 3.4E5, corrected fittings", fl::kBinghamPlastic, 0.0134394f, 33.5979f, 1, 2300, 4000, true},
        {"Bingham, He 688", fl::kBinghamPlastic, 0.01344f, 0.0672f, 1, 2300, 4000, false},
        {"Duffy stock, 1 %", fl::kPaperStockDuffy, 1.0f, 1.0f, 1, 2300, 4000, false},
        {"Brecht & Heller stock, 3 %", fl::kPaperStockBrechtHeller, 3.0f, 0, 1, 2300, 4000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fl::SystemData.LaminarFlowReynolds = c.reL;
        fl::SystemData.TurbulentFlowReynolds = c.reT;
        fl::SystemData.NonNewtonianCorrections = c.corrections;
        model.SetViscosityModel(c.model);
        if (c.model == fl::kPowerLaw) model.KPowerLawSolver = c.c1, model.nPowerLawSolver = c.c2;
        if (c.model == fl::kBinghamPlastic) model.RcBinghamSolver = c.c1, model.SyBinghamSolver = c.c2;
        if (c.model == fl::kPaperStockDuffy || c.model == fl::kPaperStockBrechtHeller) {
            model.SetViscosityConstant(1, c.c1);
            if (c.model == fl::kPaperStockDuffy) model.SetViscosityConstant(2, c.c2);
        }
        pipe_->SetRoughnessType(kAbsoluteRoughness);
        pipe_->SetRoughnessUnits("inches");
        pipe_->SetRoughness(0.0018f);
        PipeLossFactors.assign(2, 5.0f);
        const std::vector<FlowRange> ranges = FlowRangesWhereTheLossMayFall(*pipe_);
        auto loss = [&](double w) {
            pipe_->OutputFlowPipe = w;
            const double f = FrictionFactor(*pipe_, w, 0);
            return (f * 100 / pipe_->IDFeet() + TotalLossFactor(*pipe_)) * w * w;
        };
        const double perVelocity = 62.37 * pipe_->Area();
        int fallsWithin = 0;
        double w = 1e-4 * perVelocity, before = loss(w);
        while (w < 1e3 * perVelocity) {
            const double next = w * 1.002, after = loss(next);
            const bool within = std::any_of(ranges.begin(), ranges.end(), [&](const FlowRange& r) { return r.low <= next && w <= r.high; });
            if (after < before * (1 - 1e-5)) {
                if (within) ++fallsWithin;
                else ADD_FAILURE() << "the loss falls from " << w / perVelocity << " to " << next / perVelocity << " ft/s";
            }
            w = next, before = after;
        }
        EXPECT_EQ(fallsWithin > 0, c.folds);
    }
    // Where the model cannot tell, one range over every flow.
    model.SetViscosityModel(fl::kPowerLaw);
    model.nPowerLawSolver = 2.5f;
    const std::vector<FlowRange> every = FlowRangesWhereTheLossMayFall(*pipe_);
    ASSERT_EQ(every.size(), 1u);
    EXPECT_EQ(every[0].low, 0.0);
    EXPECT_TRUE(std::isinf(every[0].high));
}

}  // namespace
