#pragma once
// Resistance coefficients K of single fittings: catalogue bends (multiples of the pipe's fully
// turbulent friction factor fT) and sudden or gradual changes of flow area. Single precision.
//
// Sources: Crane Co., Flow of Fluids Through Valves, Fittings and Pipe, Technical Paper No. 410
// (1988), pages: fT by nominal size, standard elbows 30 fT (90 deg) and 16 fT (45 deg),
// mitre bends, the r/D bend multipliers, the n-times-90 bend formula
//   K = (n - 1)(0.25 pi fT r/D + 0.5 K90) + K90,
// and the area changes (beta = smaller / larger area here, not a diameter ratio):
//   sudden contraction   K = 0.5 (1 - beta)^0.75 / beta^2
//   gradual contraction  K = 0.8 sin(theta/2) (1 - beta) / beta^2          (theta <= 45 deg)
//                        K = 0.5 sqrt(sin(theta/2)) (1 - beta) / beta^2    (theta > 45 deg)
//   sudden expansion     K = (1 - beta)^2
//   gradual expansion    K = 2.6 sin(theta/2) (1 - beta)^2                  (theta <= 45 deg)
//                        K = (1 - beta)^2                                   (theta > 45 deg)
// The contraction coefficients carry the 1/beta^2 and the expansion ones do not: which velocity
// head a coefficient applies to is the caller's choice. An area ratio of 0 or a negative value under
// a power throws kaw::RunTimeError.
#include <cstdint>

namespace kaw::pipe {

// Catalogue identifiers computed here instead of read from the catalogue's K.
inline constexpr int kStandardElbowID = 1001;   // 30 fT at exactly 90 deg, else 16 fT
inline constexpr int kMiterBendID = 1101;       // c(angle) fT
inline constexpr int kFirstRadiusBendID = 1201;  // 1201..1212: r/D 1, 1.5, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20
inline constexpr int kLastRadiusBendID = 1212;

// K of catalogue fitting `identifier` on a pipe of inner diameter D (ft) at `angle` degrees: the
// bends above, else the catalogue entry's K (FindLossRecord, which loads the catalogue when it is
// empty); an unknown identifier gives 0, and so does any failure.
float CatalogFittingK(float diameterFeet, float angle, int identifier);

// fT by pipe size s (inches), interpolated on straight lines between the tabulated sizes.
float FullyTurbulentFrictionFactor(float sizeInches);
float StandardElbow90K(float diameterFeet);
float StandardElbow45K(float diameterFeet);
float MiterBendK(float diameterFeet, float angle);
// K of a 90-degree bend of relative radius r/D.
float BendMultiplier(float diameterFeet, float radiusRatio);
float BendK(float diameterFeet, float radiusRatio, float angle);

float SuddenContractionK(float beta);
float GradualContractionK(float beta, float includedAngle);
float SuddenExpansionK(float beta);
float GradualExpansionK(float beta, float includedAngle);

// K of one area change of the fittings dialogs and the compressible solver, over the forms above:
// kind 0 contraction with beta = ratio, 1 expansion with beta = 1/ratio, 2 contraction with
// beta = 1/ratio, 3 expansion with beta = ratio; any other kind gives 0. An angle of 0 or 180
// degrees is a sudden change, any other a gradual (conical) one of that included angle. `ratio` is
// the area on the fitting's other side over the pipe area; a ratio of 0 throws kaw::RunTimeError
// (division by zero) for kinds 0, 1 and 2.
float ComputeAreaChangeK(int16_t kind, int16_t angle, float ratio);

}  // namespace kaw::pipe
