// The exported entries of the built libhydrovap32.so, loaded with dlopen from the program folder
// as an outside caller would.
#include "steamlib/hydrovap32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

class Library : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* dir = std::getenv("KAW_PROGRAM_DIR");
        ASSERT_NE(dir, nullptr);
        const std::string path = std::string(dir) + "/libhydrovap32.so";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        hydrovap_ = reinterpret_cast<HydrovapFunction>(dlsym(handle_, "HYDROVAP"));
        stmprop_ = reinterpret_cast<StmpropFunction>(dlsym(handle_, "STMPROP"));
        ASSERT_NE(hydrovap_, nullptr);
        ASSERT_NE(stmprop_, nullptr);
    }
    void SetUp() override { ASSERT_NE(hydrovap_, nullptr); }

    static double Call(int16_t c1, int16_t c2, int16_t out, double v1, double v2) {
        return hydrovap_(&c1, &c2, &out, &v1, &v2);
    }

    static inline void* handle_ = nullptr;
    static inline HydrovapFunction hydrovap_ = nullptr;
    static inline StmpropFunction stmprop_ = nullptr;
};

// SteamErrorValue, single-precision constants widened.
constexpr double kE91 = -999.9099731445312, kE92 = -999.9199829101562, kE93 = -999.9299926757812,
                 kE94 = -999.9400024414062, kE95 = -999.9500122070312;

TEST_F(Library, ExportsOnlyTheTwoEntries) {
    EXPECT_EQ(dlsym(handle_, "_ZN3kaw5steam4PsatERNS0_13SolverContextEd"), nullptr);
    EXPECT_EQ(dlsym(handle_, "_ZN3kaw5steam7AtotfncEddRNS0_12HelmholtzSetE"), nullptr);
    EXPECT_EQ(dlsym(handle_, "_ZN3kaw5steam12HydrovapCallERNS0_12SteamSessionERsS3_sdd"), nullptr);
}

// The first call ever, codes (0, 0) and values (0, 0): both codes have the same magnitude.
TEST_F(Library, FirstCallWithTwoZeroCodes) { EXPECT_EQ(Call(0, 0, 3, 0.0, 0.0), kE95); }

// 1000 psia, 1000 R: compressed liquid; IAPWS-95 h = 1249.37 kJ/kg = 537.10 Btu/lbm (HGK is
// 0.32 kJ/kg higher by its energy offset).
TEST_F(Library, PressureTemperatureInEitherOrder) {
    int16_t c1 = 1, c2 = 2, out = 3;
    double v1 = 1000.0, v2 = 1000.0;
    const double h12 = hydrovap_(&c1, &c2, &out, &v1, &v2);
    EXPECT_NEAR(h12, 537.10, 0.6);
    c1 = 2;
    c2 = 1;
    const double h21 = hydrovap_(&c1, &c2, &out, &v1, &v2);
    EXPECT_EQ(h21, h12);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 2);
    EXPECT_EQ(v1, 1000.0);
    EXPECT_EQ(Call(1, 2, 8, 1000.0, 1000.0), -1.0);  // liquid
    // The same inputs and a negative density code: the sign matters only beside code 0.
    EXPECT_EQ(Call(1, 4, 3, 100.0, 50.0), Call(1, -4, 3, 100.0, 50.0));
}

// Saturation at 100 psia, IAPWS-95: liquid 56.383 lbm/ft3, vapour 0.22560 lbm/ft3, 787.47 R,
// hl 298.50 and hv 1187.43 Btu/lbm; the sign of the output code chooses the phase, also from the
// cache.
TEST_F(Library, SaturationPhaseByOutputSign) {
    EXPECT_NEAR(Call(0, 1, -4, 0.0, 100.0), 56.383, 0.05);
    EXPECT_NEAR(Call(0, 1, 4, 0.0, 100.0), 0.22560, 0.0005);
    EXPECT_NEAR(Call(1, 0, -2, 100.0, 0.0), 787.47, 0.1);
    EXPECT_NEAR(Call(1, 0, -3, 100.0, 0.0), 298.50, 0.5);
    EXPECT_NEAR(Call(1, 0, 3, 100.0, 0.0), 1187.43, 0.7);
    EXPECT_EQ(Call(1, 0, 8, 100.0, 0.0), 1.0);
    EXPECT_EQ(Call(1, 0, -8, 100.0, 0.0), 0.0);
    EXPECT_NEAR(Call(1, 0, -12, 100.0, 0.0) / 3.4594e-06, 1.0, 0.03);
}

TEST_F(Library, RefusedCalls) {
    EXPECT_EQ(Call(1, 7, 3, 100.0, 500.0), kE92);
    EXPECT_EQ(Call(4, 6, 3, 50.0, 1.0), kE91);
    EXPECT_EQ(Call(0, 3, 3, 0.0, 500.0), kE94);
    EXPECT_EQ(Call(2, -2, 3, 700.0, 700.0), kE95);
    EXPECT_EQ(Call(1, 2, 9, 200.0, 900.0), kE93);
    // The refused output left no trace: 200 psia, 900 R (IAPWS-95 1235.33 Btu/lbm).
    EXPECT_NEAR(Call(1, 2, 3, 200.0, 900.0), 1235.33, 1.5);
    EXPECT_EQ(Call(1, 2, 0, 200.0, 900.0), kE93);
    EXPECT_EQ(Call(1, 2, 16, 200.0, 900.0), kE93);
}

TEST_F(Library, OutOfRangeInputs) {
    const double e84 = static_cast<double>(-999.8f) - static_cast<double>(0.01f) * 4;
    EXPECT_EQ(Call(1, 2, 3, 0.05, 600.0), e84);
    EXPECT_EQ(Call(0, 1, 3, 0.0, 0.05), e84);
    EXPECT_EQ(Call(0, 1, 3, 0.0, 0.05), e84);  // from the cache
    EXPECT_EQ(static_cast<double>(-999.8f) - static_cast<double>(0.01f) * 1, -999.8099877927452);
    EXPECT_EQ(Call(1, 2, 3, NAN, 600.0), e84);
    // Enthalpy and a non-positive density: out of range, never NaN.
    const double e85 = static_cast<double>(-999.8f) - static_cast<double>(0.01f) * 5;
    EXPECT_EQ(Call(3, 4, 2, 1000.0, 0.0), e85);
    EXPECT_EQ(Call(3, 4, 2, 1000.0, -1.0), e85);
    EXPECT_EQ(Call(3, 5, 2, 1000.0, 0.0), e85);  // infinite density from a zero volume
}

// 4 psia and 341.5 K (614.7 R) is superheated vapour: IAPWS-95 0.010995 lbm/ft3.
TEST_F(Library, FourPsiaIsVapour) {
    EXPECT_NEAR(Call(1, 2, 4, 4.0, 341.5 * 1.8), 0.010995, 0.00003);
    EXPECT_EQ(Call(1, 2, 8, 4.0, 341.5 * 1.8), -2.0);
}

TEST_F(Library, StmpropModes) {
    struct Out {
        int16_t mode, extra;
        double a[22];
        int16_t status;
    };
    auto call = [&](Out& o) {
        double* a = o.a;
        stmprop_(&o.mode, &o.extra, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10],
                 &a[11], &a[12], &a[13], &a[14], &a[15], &a[16], &a[17], &a[18], &a[19], &a[20], &a[21], &o.status);
    };
    // a: 0 P, 1 T, 2 h, 3 rho, 4 s, 5 u, 6 x, 7 g, 8 cp, 9 cv, 10 w, 11 k, 12 mu, 13 hl, 14 rhol, ...
    Out m14{14, 1, {}, 9};
    m14.a[0] = 10.0;
    m14.a[3] = 0.5;
    call(m14);
    Out m15{15, 1, {}, 9};
    m15.a[0] = 10.0;
    m15.a[3] = 0.5;
    call(m15);
    EXPECT_EQ(m14.status, 0);
    EXPECT_EQ(m15.status, 0);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(m14.a[i], m15.a[i]) << i;

    Out sv{10, 1, {}, 9}, sl{-10, 1, {}, 9};
    sv.a[0] = sl.a[0] = 1.0;
    call(sv);
    call(sl);
    EXPECT_EQ(sv.status, 0);
    EXPECT_EQ(sv.a[6], 1.0);
    EXPECT_EQ(sl.a[6], 0.0);
    // IAPWS-95 at 1 MPa: 453.03 K, liquid 0.88713 and vapour 0.0051450 g/cm3.
    EXPECT_NEAR(sv.a[1], 453.03, 0.05);
    EXPECT_NEAR(sv.a[14], 0.88713, 0.001);
    EXPECT_NEAR(sv.a[3], 0.0051450, 0.00002);
    EXPECT_EQ(sl.a[14], sv.a[14]);
    EXPECT_GT(sv.a[8], 0.0);
    EXPECT_GT(sv.a[16 + 3], 0.0);

    Out mx{18, 0, {}, 9};
    mx.a[0] = 1.0;
    mx.a[6] = 0.3;
    call(mx);
    EXPECT_EQ(mx.status, 0);
    EXPECT_EQ(mx.a[6], 0.3);
    EXPECT_NEAR(mx.a[2], 0.7 * sv.a[13] + 0.3 * sv.a[2], 1e-9);

    Out bad{11, 0, {}, 9};
    for (double& v : bad.a) v = 123.0;
    call(bad);
    EXPECT_EQ(bad.status, -1);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(bad.a[i], i == 6 ? 1.0 : 123.0) << i;
}

// A solve through STMPROP replaces the shared state, so it must empty the HYDROVAP cache.
TEST_F(Library, StmpropEmptiesTheCache) {
    const double rhoSat = Call(0, 1, -4, 0.0, 100.0);
    int16_t mode = 12, extra = 0, status = 9;
    double a[22] = {};
    a[0] = 50.0;
    a[1] = 300.0;
    stmprop_(&mode, &extra, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10], &a[11],
             &a[12], &a[13], &a[14], &a[15], &a[16], &a[17], &a[18], &a[19], &a[20], &a[21], &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Call(0, 1, -4, 0.0, 100.0), rhoSat);
}

}  // namespace
