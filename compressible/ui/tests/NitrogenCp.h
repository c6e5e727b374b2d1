#pragma once
// Ideal-gas cp of nitrogen, kJ/kg-K, at 300, 350 ... 1000 K (NIST Chemistry WebBook, Shomate
// coefficients from Chase 1998, NIST-JANAF 4th ed., M = 28.0134), to four decimals, and the exact
// least-squares cubic through those 15 points (rational arithmetic): the curve-fit tests' case.
inline constexpr float kNitrogenCp[15] = {1.0397f, 1.0412f, 1.0441f, 1.0489f, 1.0560f, 1.0643f, 1.0746f, 1.0861f,
                                          1.0980f, 1.1102f, 1.1223f, 1.1341f, 1.1455f, 1.1565f, 1.1670f};
inline constexpr double kNitrogenCubic[4] = {1.104842e+00, -4.520992e-04, 9.048344e-07, -3.909167e-10};
