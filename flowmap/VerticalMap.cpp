#include "flowmap/VerticalMap.h"

#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"

#include <cmath>

namespace kaw::flowmap {

namespace {
constexpr double kG = 32.17404;  // ft/s^2, and lbm ft/(lbf s^2)
}

void ComputeVerticalMap(const FlowMapWorkingValues& w, float plotUnitFactor, VerticalMapResults& r) {
    r = VerticalMapResults{};
    const double rhoL = w.liquidDensity, rhoG = w.vaporDensity, sigma = w.surfaceTension;
    const double d = w.hydraulicDiameter, length = w.pipeLength, muL = w.liquidViscosity;
    const double f = plotUnitFactor;
    const double buoyancy = rhoL - rhoG;

    // Transition to annular flow.
    const double uann = 3.1 * CheckedPow(CheckedDivide(buoyancy * (sigma * kG) * kG, rhoG * rhoG), 0.25);
    r.annularGasVelocity = ToSingle(uann * f);

    // The gas-velocity grid, up to the first point beyond the annular transition.
    int points = 0;
    for (int k = 1; k <= 4 && points < kVerticalGridPoints; ++k) {
        bool beyond = false;
        for (int m = 10; m <= 99; ++m) {
            const float x = ToSingle(std::pow(10.0, k - 3) * (m / 10.0));
            r.gasVelocity[++points] = x;
            if (double(x) * f > r.annularGasVelocity) {
                beyond = true;
                break;
            }
        }
        if (beyond) break;
    }

    // The boundaries that do not depend on Jg.
    const double bubbleTerm = 1.15 * CheckedPow(CheckedDivide(buoyancy * kG * sigma * kG, rhoL * rhoL), 0.25);
    const double dispersedTerm = 4.0 * CheckedPow(d, 0.429) * CheckedPow(CheckedDivide(kG * sigma, rhoL), 0.089) /
                                 CheckedPow(CheckedDivide(muL, rhoL) / 3600.0, 0.072) *
                                 CheckedPow(CheckedDivide(kG * buoyancy, rhoL), 0.446);
    const double churnTerm = CheckedSqrt(kG * d) * (CheckedDivide(length, 40.6 * d) - 0.22);

    for (int j = 1; j <= points; ++j) {
        const double x = r.gasVelocity[j];
        if (x * f > r.annularGasVelocity) break;
        float a = ToSingle((3.0 * x - bubbleTerm) * f);
        float b = ToSingle(CheckFinite(dispersedTerm - x) * f);
        float c = ToSingle(x * (0.48 / 0.52) * f);
        float e = ToSingle((churnTerm - x) * f);
        const float jg = ToSingle(x * f);
        r.gasVelocity[j] = jg;

        if (!(a >= 0 && a <= b)) a = 0;
        if (b < c) b = 0;
        if (c < b) c = 0;  // of the two dispersed-bubble lines only the higher remains
        if (a > 0 && r.previousBubbleSlug <= 0) r.bubbleSlugStartGas = jg;
        if ((a == 0 && r.bubbleSlugStartGas == 0) || e < 0 || jg < r.bubbleSlugStartGas || (a != 0 && e > a) ||
            (b != 0 && e > b) || (c != 0 && e > c))
            e = 0;
        r.previousBubbleSlug = a;
        if (e != 0) {
            r.churnLinePresent = true;
            r.churnLabelGas = jg;
            r.churnLabelLiquid = e;
        }
        r.bubbleSlug[j] = a;
        r.dispersedBubble[j] = b;
        r.maximumPacking[j] = c;
        r.slugChurn[j] = e;
    }
}

}  // namespace kaw::flowmap
