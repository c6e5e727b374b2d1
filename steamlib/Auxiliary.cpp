#include "steamlib/Auxiliary.h"

#include "steamlib/AuxiliaryData.h"
#include "steamlib/HgkCoefficients.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kaw::steam::aux {

const double kAuxPresEnd = kPsatAtAuxTempEnd;

namespace {

// Polynomials of degree 6 and 12 by Estrin's scheme: the same sum as Horner's rule in a few
// independent steps rather than one long chain.
inline double Poly6(const double* c, double t) {
    const double t2 = t * t, t4 = t2 * t2;
    return (c[0] + c[1] * t) + t2 * (c[2] + c[3] * t) + t4 * ((c[4] + c[5] * t) + t2 * c[6]);
}

inline double Poly12(const double* c, double t) {
    const double t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    const double low = (c[0] + c[1] * t) + t2 * (c[2] + c[3] * t) + t4 * ((c[4] + c[5] * t) + t2 * (c[6] + c[7] * t));
    const double high = (c[8] + c[9] * t) + t2 * (c[10] + c[11] * t) + t4 * c[12];
    return low + t8 * high;
}

// The index of the interval holding x among n intervals whose upper ends are upper(i): the number
// of upper ends below x, limited to n - 1 (counted without branches, as random arguments would
// defeat branch prediction).
template <class Upper>
inline std::size_t IntervalIndex(double x, std::size_t n, Upper upper) {
    std::size_t i = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) i += x > upper(k);
    return i;
}

// The piece holding x (the first or last one beyond the ends).
template <std::size_t N>
double PieceValue(const AuxPiece (&pieces)[N], double x) {
    const AuxPiece& p = pieces[IntervalIndex(x, N, [&pieces](std::size_t k) { return pieces[k].x1; })];
    return Poly12(p.c, (2.0 * x - p.x0 - p.x1) / (p.x1 - p.x0));
}

// The value of the map at (x, y), or NaN outside it or on an unusable patch; the band's scale
// parameter is taken through yOf(param) for the second variable.
template <std::size_t NB, std::size_t NP, class YOf>
double MapValue(const AuxBand (&bands)[NB], const AuxPatch (&patches)[NP], double x, YOf yOf) {
    if (!(x >= bands[0].x0 && x <= bands[NB - 1].x1)) return NAN;
    const AuxBand& band = bands[IntervalIndex(x, NB, [&bands](std::size_t k) { return bands[k].x1; })];
    const double y = yOf(band.param);
    const AuxPatch* first = patches + band.first;
    const AuxPatch& patch =
        first[IntervalIndex(y, static_cast<std::size_t>(band.count), [first](std::size_t k) { return first[k].y1; })];
    if (!patch.usable || !(y >= first->y0 - 1e-9)) return NAN;
    const double t = (2.0 * x - band.x0 - band.x1) / (band.x1 - band.x0);
    const double s = (2.0 * y - patch.y0 - patch.y1) / (patch.y1 - patch.y0);
    double rows[7];
    for (int i = 0; i < 7; ++i) rows[i] = Poly6(patch.c[i], s);
    return Poly6(rows, t);
}

double FromLnZ(double lnZ, double pres, double temp) {
    if (!std::isfinite(lnZ)) return 0.0;
    return pres / (hgk::kGasConstant * temp * std::exp(lnZ));
}

}  // namespace

double PsatAux(double temp) { return std::exp(PieceValue(kLnPsatPieces, temp)); }

double TsatAux(double pres) { return PieceValue(kTsatPieces, std::log(pres)); }

double RholAux(double temp) { return PieceValue(kRholPieces, temp); }

double RhovAux(double temp) { return std::exp(PieceValue(kLnRhovPieces, temp)); }

SaturationAux SaturationNearCriticalAux(double temp) {
    const double q = std::sqrt(std::max(kTempCritEq - temp, 0.0));
    return {std::exp(PieceValue(kNearCritLnPsatPieces, q)), PieceValue(kNearCritRholPieces, q),
            PieceValue(kNearCritRhovPieces, q)};
}

DensityPair SaturatedDensitiesAux(double temp) {
    if (temp <= kAuxTempEnd) return {RholAux(temp), RhovAux(temp)};
    const SaturationAux a = SaturationNearCriticalAux(temp);
    return {a.rhol, a.rhov};
}

double TsatNearCriticalAux(double pres) {
    const double q = PieceValue(kNearCritQPieces, std::sqrt(std::max(kPresCritEq - pres, 0.0)));
    return kTempCritEq - q * q;
}

double LiquidDensityStart(double pres, double temp, double psat) {
    if (!(temp <= kAuxTempEnd)) return 0.0;
    // ln(1 + x) as the plain logarithm: the variable needs its absolute, not its relative, accuracy
    // near x = 0, and log1p costs three times as much.
    const double rho = MapValue(kLiquidBands, kLiquidPatches, temp,
                                [pres, psat](double c) { return std::log(1.0 + (pres - psat) / c); });
    return std::isfinite(rho) ? rho : 0.0;
}

double VapourDensityStart(double pres, double temp, double psat) {
    if (!(temp <= kAuxTempEnd)) return 0.0;
    const double s = pres / psat;
    return FromLnZ(MapValue(kVapourBands, kVapourPatches, temp, [s](double) { return s; }), pres, temp);
}

double GasDensityStart(double pres, double temp) {
    if (!(temp >= kGasTempStart)) return 0.0;
    return FromLnZ(MapValue(kGasBands, kGasPatches, temp, [pres](double) { return pres; }), pres, temp);
}

}  // namespace kaw::steam::aux
