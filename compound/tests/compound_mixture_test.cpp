// The mixture pseudo-compound and its memory slot, checked by hand calculation: fractions, the
// Lee-Kesler pseudo-criticals, Wilke's gas viscosity of a binary, the liquid mixing rules and the
// validation of the fractions.
#include "DatabankFixture.h"

#include "compound/CompoundEstimator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kaw::compound;
using namespace kaw::compound::testing;

namespace {

constexpr double kPsia = 0.0001450377;
constexpr double kR = 8314.39;

FixtureCompound Component(int number, float m, float tMin, float tc, float pc, float muGas) {
    FixtureCompound c;
    c.number = number;
    c.molecularWeight = m;
    c.minTemp = tMin;
    c.maxTemp = tc;
    c.criticalTemp = tc;
    c.criticalPressure = pc;
    c.gasViscosity = Constant(muGas);
    return c;
}

struct Binary {
    DatabankFixture fx;
    CompoundEstimator e;
    int basis = 1;
    explicit Binary(std::vector<FixtureCompound> comps) {
        fx.compounds = std::move(comps);
        fx.Write();
        e.SetSystemDataSource([this] { return SystemDataSettings{2, basis}; });
        std::vector<int> numbers;
        for (const auto& c : fx.compounds) numbers.push_back(c.number);
        EXPECT_TRUE(e.DatabankLoad(fx.Folder(), numbers, static_cast<int>(numbers.size()))) << e.LastLoadError().toStdString();
    }
    int Set(std::vector<double> fractions) {
        int err;
        e.DatabankProperty(1, 100, 0, 1, err, 0);  // takes the fraction basis of the system data
        FractionArray f(2, static_cast<int>(fractions.size()));
        for (size_t i = 0; i < fractions.size(); ++i) f(2, static_cast<int>(i + 1)) = fractions[i];
        return e.DatabankSetMixture(f, static_cast<int>(fractions.size()), 2);
    }
};

TEST(Mixture, MassAndMoleFractions) {
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    EXPECT_NEAR(b.e.MixtureFraction(2, 1), 0.8, 1e-6);
    EXPECT_NEAR(b.e.MixtureFraction(2, 2), 0.2, 1e-6);
    EXPECT_NEAR(b.e.MixtureFraction(1, 1), 0.5, 1e-6);
    EXPECT_NEAR(b.e.Compound().MolecularWeight, 0.8 * 20 + 0.2 * 80, 1e-4);
    b.basis = 2;  // mole fractions (1, 3) unnormalised: x = 0.25, 0.75; w = 5/65, 60/65
    ASSERT_EQ(b.Set({1, 3}), 0);
    EXPECT_NEAR(b.e.MixtureFraction(2, 2), 0.75, 1e-6);
    EXPECT_NEAR(b.e.MixtureFraction(1, 1), 5.0 / 65, 1e-6);
    EXPECT_NEAR(b.e.MixtureFraction(1, 2), 60.0 / 65, 1e-6);
}

// Wilke (J. Chem. Phys. 18 (1950) 517): mu = sum x_i mu_i / sum_j x_j phi_ij.
TEST(Mixture, WilkeGasViscosityOfABinary) {
    const double m1 = 20, m2 = 80, mu1 = 1e-5, mu2 = 2e-5, x1 = 0.8, x2 = 0.2;
    auto phi = [](double mui, double muj, double mi, double mj) {
        const double n = 1 + std::sqrt(mui / muj) * std::pow(mj / mi, 0.25);
        return n * n / std::sqrt(8 * (1 + mi / mj));
    };
    const double phi12 = phi(mu1, mu2, m1, m2), phi21 = phi(mu2, mu1, m2, m1);
    const double expected = x1 * mu1 / (x1 + x2 * phi12) + x2 * mu2 / (x1 * phi21 + x2);
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);  // mass fractions: x = 0.8, 0.2
    int err = -1;
    for (double t : {175.0, 420.0, 1000.0}) {
        const double mu = b.e.DatabankProperty(6, 100000 * kPsia, t * 1.8, 0, err, 1) / 0.6719690688969898;
        EXPECT_NEAR(mu / expected, 1.0, 1e-5) << t;
    }
}

// Two identical components: the component's own critical temperature and weight, and the molar
// critical volume V1^0.9999 (the cube root taken as the power 0.3333).
TEST(Mixture, IdenticalComponentsGiveTheComponentBack) {
    Binary b({Component(1, 50, 200, 500, 4e6f, 1e-5f), Component(2, 50, 200, 500, 4e6f, 1e-5f)});
    const double omega = b.e.Compound().AcentricFactor;
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    const DatabankCompoundConstants& c = b.e.Compound();
    EXPECT_NEAR(c.CriticalTemp, 500, 2e-3);
    EXPECT_NEAR(c.MolecularWeight, 50, 1e-4);
    EXPECT_NEAR(c.AcentricFactor, omega, 1e-4);
    const double v1 = (0.2905 - 0.085 * omega) * kR * 500 / 4e6;
    EXPECT_NEAR(c.CriticalVolume / (std::pow(v1, 0.9999) / 50), 1.0, 1e-5);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_NEAR(c.LiquidDensityTable[static_cast<size_t>(k)], 800, 1e-2) << k;
        EXPECT_NEAR(c.LiquidConductivityTable[static_cast<size_t>(k)], 0.15, 1e-6) << k;
        EXPECT_NEAR(c.LiquidViscosityTable[static_cast<size_t>(k)], 1e-3, 1e-8) << k;
    }
}

// The fixture's vapour-pressure tables rise linearly in ln Pr from -5.526 at MinTemp to 0 at Tc.
double FixtureLnPr(double t, double tMin, double tc) { return -5.526 * (1 - (t - tMin) / (tc - tMin)); }

// The loaded pseudo-compound keeps the acentric factor of the mixing rule, omega = sum x_i omega_i,
// each omega_i = -log10(Psat_i(0.7 Tc_i)/Pc_i) - 1 of the component's own table; its
// vapour-pressure table is the bubble curve, whose slope is no corresponding-states parameter.
TEST(Mixture, LoadedPseudoCompoundKeepsTheMixingRuleAcentricFactor) {
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    ASSERT_EQ(b.Set({0.3, 0.7}), 0);
    const DatabankCompoundConstants& c = b.e.Compound();
    auto omega = [](double tMin, double tc) { return -0.434294 * FixtureLnPr(0.7 * tc, tMin, tc) - 1; };
    EXPECT_NEAR(c.AcentricFactor, b.e.MixtureFraction(2, 1) * omega(200, 500) + b.e.MixtureFraction(2, 2) * omega(250, 600), 1e-5);
    EXPECT_EQ(c.MaxTemp, c.CriticalTemp);
    EXPECT_EQ(c.UpperPressureLimit, 20 * c.CriticalPressure);
    // The same fractions again give the same current compound.
    const DatabankCompoundConstants first = c;
    ASSERT_EQ(b.Set({0.3, 0.7}), 0);
    EXPECT_EQ(b.e.Compound().CriticalPressure, first.CriticalPressure);
    EXPECT_EQ(b.e.Compound().LiquidDensityTable, first.LiquidDensityTable);
    EXPECT_EQ(b.e.Compound().ResidualEnthalpyAtReference, first.ResidualEnthalpyAtReference);
}

// The vapour pressure of a mixture is its bubble pressure by Raoult's law, P = sum x_i Psat_i(T),
// with each component's Psat at the same temperature although the components' tables lie on
// different grids (200-500 K and 250-600 K).
TEST(Mixture, VapourPressureIsTheBubblePressureAtOneTemperature) {
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    b.basis = 2;
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    int err = -1;
    for (double t : {262.0, 300.0, 350.0, 420.0, 480.0}) {
        const double raoult = 0.5 * 4e6 * std::exp(FixtureLnPr(t, 200, 500)) + 0.5 * 3e6 * std::exp(FixtureLnPr(t, 250, 600));
        EXPECT_NEAR(b.e.DatabankProperty(0, 0, t * 1.8, -1, err, 0) / kPsia / raoult, 1.0, 0.005) << t;
        EXPECT_EQ(err, 0) << t;
    }
}

// A liquid of the mixture boils at its bubble point, sum x_i Psat_i(T) = P; its vapour begins to
// condense at its dew point, sum x_i / Psat_i(T) = 1 / P, which lies above. The saturation of the
// gas phase is the dew curve, that of the liquid the bubble curve, each against the closed form of
// the fixture's tables (found by bisection): at 100 kPa bubble 325.48 K, dew 353.65 K; at 500 kPa
// 415.14 and 452.83 K. A compound alone saturates at one temperature in either phase.
TEST(Mixture, TheGasSaturatesAtTheDewPointAndTheLiquidAtTheBubblePoint) {
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    b.basis = 2;
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    auto psat1 = [](double t) { return 4e6 * std::exp(FixtureLnPr(t, 200, 500)); };
    auto psat2 = [](double t) { return 3e6 * std::exp(FixtureLnPr(t, 250, 600)); };
    auto root = [](const auto& f) {  // f rising from 250 to 500 K
        double lo = 250, hi = 500;
        for (int i = 0; i < 60; ++i) (f((lo + hi) / 2) < 0 ? lo : hi) = (lo + hi) / 2;
        return (lo + hi) / 2;
    };
    int err = -1;
    for (double p : {1e5, 5e5}) {
        const double bubble = root([&](double t) { return 0.5 * psat1(t) + 0.5 * psat2(t) - p; });
        const double dew = root([&](double t) { return 1 / p - 0.5 / psat1(t) - 0.5 / psat2(t); });
        EXPECT_NEAR(b.e.DatabankProperty(1, p * kPsia, 0, -1, err, 0) / 1.8, bubble, 0.3) << p;
        EXPECT_NEAR(b.e.DatabankProperty(1, p * kPsia, 0, -1, err, 1) / 1.8, dew, 0.3) << p;
        EXPECT_EQ(err, 0);
        // The gas's saturation pressure at its dew temperature is the pressure again.
        EXPECT_NEAR(b.e.DatabankProperty(0, 0, dew * 1.8, -1, err, 1) / kPsia / p, 1.0, 0.005) << p;
    }
    ASSERT_EQ(b.Set({1, 0}), 0);
    const double light = root([&](double t) { return psat1(t) - 1e5; });
    EXPECT_NEAR(b.e.DatabankProperty(1, 1e5 * kPsia, 0, -1, err, 1) / 1.8, light, 0.3);
    EXPECT_NEAR(b.e.DatabankProperty(1, 1e5 * kPsia, 0, -1, err, 0) / 1.8, light, 0.3);
}

// Below the dew pressure at MinTemp, 1/P = sum x_i / Psat_i, the mixture has no liquid in its range:
// that is its lower pressure limit, not the bubble pressure of its table. At MinTemp 200 K the light
// component's vapour pressure is 4 MPa e^-5.526 = 15917 Pa, the heavy one's 3 MPa e^-10 = 136.2 Pa:
// dew 270.1 Pa, bubble 8027 Pa. A gas between the two is inside the range.
TEST(Mixture, TheLowerPressureLimitIsTheDewPressureAtMinTemp) {
    FixtureCompound light = Component(1, 20, 200, 300, 4e6f, 1e-5f), heavy = Component(2, 80, 200, 600, 3e6f, 2e-5f);
    heavy.vapourPressure = Linear(-10, 0);
    Binary b({light, heavy});
    b.basis = 2;
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    const double dew = 1 / (0.5 / (4e6 * std::exp(-5.526)) + 0.5 / (3e6 * std::exp(-10.0)));
    int err = -1;
    EXPECT_NEAR(b.e.DatabankProperty(0, 0, 600, 2, err, 0) / kPsia / dew, 1.0, 1e-4);
    EXPECT_GT(b.e.DatabankProperty(2, 1000 * kPsia, 400 * 1.8, 0, err, 1), 0.0);
    EXPECT_EQ(err, 0);
    b.e.DatabankProperty(2, 200 * kPsia, 400 * 1.8, 0, err, 1);
    EXPECT_EQ(err, 3);
}

// A one-component mixture is the component, with fraction 1 and a computed reference state.
TEST(Mixture, OneComponentMixture) {
    DatabankFixture fx;
    fx.compounds[0].compoundClass = 5;
    fx.compounds[0].zero = {300, 1e5f, 1000, 2, -3000, 4};
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {1}, 1));
    const DatabankCompoundConstants read = e.Compound();
    EXPECT_EQ(read.ResidualEnthalpyAtReference, -3000.0f);
    FractionArray f(1, 1);
    f(1, 1) = 0.4;
    ASSERT_EQ(e.DatabankSetMixture(f, 1, 1), 0);
    EXPECT_EQ(e.MixtureFraction(1, 1), 1.0f);
    EXPECT_EQ(e.MixtureFraction(2, 1), 1.0f);
    EXPECT_EQ(e.Compound().GasViscosityTable, read.GasViscosityTable);
    EXPECT_EQ(e.Compound().LiquidDensityTable, read.LiquidDensityTable);
    EXPECT_EQ(e.Compound().CriticalTemp, read.CriticalTemp);
    EXPECT_FLOAT_EQ(e.Compound().ReferenceTemp, 273.15f);  // computed, no longer read
    int err = -1;
    EXPECT_NEAR(e.DatabankProperty(3, 0, 273.15 * 1.8, -1, err, 0), 0.0, 1e-4);
}

// A component with fraction 0 changes nothing.
TEST(Mixture, ZeroFractionComponentContributesNothing) {
    auto comps = std::vector<FixtureCompound>{Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)};
    Binary two(comps);
    FixtureCompound third = Component(3, 100, 150, 400, 2e6f, 3e-5f);
    third.liquidDensity = Constant(500);
    comps.insert(comps.begin() + 1, third);
    Binary three(comps);
    ASSERT_EQ(two.Set({0.4, 0.6}), 0);
    ASSERT_EQ(three.Set({0.4, 0.0, 0.6}), 0);
    for (int k = 1; k <= 11; ++k) {
        const auto kk = static_cast<size_t>(k);
        EXPECT_FLOAT_EQ(three.e.Compound().LiquidDensityTable[kk], two.e.Compound().LiquidDensityTable[kk]);
        EXPECT_FLOAT_EQ(three.e.Compound().LiquidConductivityTable[kk], two.e.Compound().LiquidConductivityTable[kk]);
        EXPECT_FLOAT_EQ(three.e.Compound().GasViscosityTable[kk], two.e.Compound().GasViscosityTable[kk]);
    }
}

// More components than the old conductivity table held (20) inside their common liquid range.
TEST(Mixture, TwentyFiveComponentsBuildWithArraysSizedToTheCount) {
    std::vector<FixtureCompound> comps;
    for (int n = 1; n <= 25; ++n) comps.push_back(Component(n, 50, 200, 500, 4e6f, 1e-5f));
    Binary b(comps);
    ASSERT_EQ(b.Set(std::vector<double>(25, 1.0)), 0);
    for (int k = 2; k <= 10; ++k) EXPECT_NEAR(b.e.Compound().LiquidConductivityTable[static_cast<size_t>(k)], 0.15, 1e-6);
}

TEST(Mixture, InvalidFractionsAreRefused) {
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), Component(2, 80, 250, 600, 3e6f, 2e-5f)});
    int err = -1;
    // Before any mixture was stored: refused, and nothing is current.
    EXPECT_EQ(b.Set({0.0, 0.0}), mvZeroFractionSum);
    EXPECT_FALSE(b.e.CompoundAvailable());
    EXPECT_EQ(b.e.DatabankProperty(2, 14.7, 540, 0, err, 0), 0.0);
    EXPECT_EQ(b.Set({-0.1, 1.1}), mvNegativeFraction);
    EXPECT_EQ(b.Set({std::nan(""), 1.0}), mvNegativeFraction);
    // A good mixture, then a bad one: the good one stays current.
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);
    const double rho = b.e.DatabankProperty(2, 100, 400, 0, err, 0);
    EXPECT_GT(rho, 0.0);
    EXPECT_EQ(b.Set({0.0, 0.0}), mvZeroFractionSum);
    EXPECT_TRUE(b.e.CompoundAvailable());
    EXPECT_EQ(b.e.DatabankProperty(2, 100, 400, 0, err, 0), rho);
}

TEST(Mixture, LiquidOnlyComponentInAMixtureIsRefused) {
    FixtureCompound special = Component(650, 100, 250, 450, 2e6f, 1e-5f);
    Binary b({Component(1, 20, 200, 500, 4e6f, 1e-5f), special});
    EXPECT_EQ(b.Set({0.5, 0.5}), mvBadCompoundNumber);
    EXPECT_EQ(b.e.MixtureValidationCode(), mvBadCompoundNumber);
}

}  // namespace

namespace {

// The constants the estimator derived for a compound loaded alone.
DatabankCompoundConstants Alone(const FixtureCompound& c) {
    Binary one({c});
    EXPECT_EQ(one.Set({1.0}), 0);
    return one.e.Compound();
}

}  // namespace

// The polar parameter of a mixture is the mole-fraction average of its components' (0 for a non-polar
// one), and with the acentric factor mixed the same way the weights of the three reference fluids are
// the averages of the components' weights; a mixture is polar when a component is. Before, the
// mixture took the polar flag of its last component and a polar parameter of its own liquid density:
// three reference fluids in one order, two in the other.
TEST(Mixture, PolarityIsTheMoleFractionAverageOfTheComponents) {
    FixtureCompound polar = Component(1, 20, 200, 500, 4e6f, 1e-5f), plain = Component(2, 80, 250, 600, 3e6f, 2e-5f);
    polar.polarFlag = 1;
    const DatabankCompoundConstants a = Alone(polar), b = Alone(plain);
    ASSERT_GT(a.PolarParameter, 0.5f);
    Binary ab({polar, plain}), ba({plain, polar});
    ab.basis = ba.basis = 2;
    ASSERT_EQ(ab.Set({0.3, 0.7}), 0);
    ASSERT_EQ(ba.Set({0.7, 0.3}), 0);
    const DatabankCompoundConstants& m = ab.e.Compound();
    EXPECT_EQ(m.PolarFlag, 1);
    EXPECT_NEAR(m.PolarParameter, 0.3 * a.PolarParameter, 1e-5);
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_NEAR(m.TableWeights[k], 0.3 * a.TableWeights[k] + 0.7 * b.TableWeights[k], 1e-4) << k;
        EXPECT_EQ(m.TableWeights[k], ba.e.Compound().TableWeights[k]) << k;
    }
    int err = -1;
    EXPECT_EQ(ab.e.DatabankProperty(2, 500, 700, 0, err, 1), ba.e.DatabankProperty(2, 500, 700, 0, err, 1));
}

// What the Databank's numbers stand for stays with the compound: helium (17) has Lucas's quantum
// factor in its dense-gas viscosity, compound 38 an entropy of 1644 J/(kg K) at its reference state.
// Mixed with another compound at fraction 0 either compound is itself in either order; before, the
// mixture took the number of its last component.
TEST(Mixture, ACompoundsNumberBelongsToItsComponent) {
    for (const int number : {17, 38}) {
        const FixtureCompound c = Component(number, 20, 200, 500, 4e6f, 1e-5f), other = Component(2, 80, 250, 600, 3e6f, 2e-5f);
        Binary alone({c}), last({c, other}), first({other, c});
        ASSERT_EQ(alone.Set({1.0}), 0);
        ASSERT_EQ(last.Set({1.0, 0.0}), 0);
        ASSERT_EQ(first.Set({0.0, 1.0}), 0);
        int err = -1;
        // Gas viscosity at 400 K and 2 MPa (dense-gas correction); liquid entropy at 400 K, 2 MPa.
        const int code = number == 17 ? 6 : 4, phase = number == 17 ? 1 : 0;
        const double value = alone.e.DatabankProperty(code, 2e6 * kPsia, 400 * 1.8, 0, err, phase);
        EXPECT_NEAR(last.e.DatabankProperty(code, 2e6 * kPsia, 400 * 1.8, 0, err, phase) / value, 1.0, 1e-3) << number;
        EXPECT_NEAR(first.e.DatabankProperty(code, 2e6 * kPsia, 400 * 1.8, 0, err, phase) / value, 1.0, 1e-3) << number;
    }
}

// The heat-capacity tables hold cp (1 - T/Tc) of each compound with its own Tc. At a temperature
// inside the common liquid range the mixture's heat capacity is the mass-weighted one, sum w_i cp_i
// with cp_i = value_i / (1 - T/Tc_i); the values summed as they stood weighted each component by
// (1 - T/Tc_i) / (1 - T/Tc): here the light component (Tc 300 K) at 280 K by a third.
TEST(Mixture, LiquidHeatCapacityIsMassWeighted) {
    FixtureCompound heavy = Component(1, 80, 200, 500, 3e6f, 2e-5f), light = Component(2, 20, 200, 300, 4e6f, 1e-5f);
    heavy.liquidHeatCapacity = Constant(1000);
    light.liquidHeatCapacity = Constant(600);
    Binary b({heavy, light});
    ASSERT_EQ(b.Set({0.5, 0.5}), 0);  // mass fractions
    const DatabankCompoundConstants& m = b.e.Compound();
    int err = -1;
    bool checked = false;
    for (int k = 2; k <= 10; ++k) {  // the mixture's table points inside 200 ... 285 K
        const double t = m.MinTemp + (k - 1) * (m.CriticalTemp - m.MinTemp) / 10.0;
        if (!(t < 0.95 * 300)) continue;
        const double expected = 0.5 * 1000 / (1 - t / 500) + 0.5 * 600 / (1 - t / 300);
        EXPECT_NEAR(b.e.DatabankProperty(5, 500, t * 1.8, 0, err, 0) / 0.0002390080349842631 / expected, 1.0, 1e-5) << t;
        checked = true;
    }
    EXPECT_TRUE(checked);
}
