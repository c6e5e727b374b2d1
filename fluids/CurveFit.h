#pragma once
// Least-squares polynomial fit of X-Y points, and a dense linear solver by Gaussian elimination
// with scaled partial pivoting.
//
// The fit works in the centred and scaled variable u = (x - centre) / half, centre and half the
// middle and half the width of the points' X range, so that u runs over [-1, 1]: it reduces the
// Vandermonde matrix of the points in u (columns u^0 .. u^m) by Householder reflections, solves
// the triangle for the constants in u of every degree up to the order, and gives them back in X.
// In X the normal equations of points far from 0 over a narrow range are singular to the last
// digit of a double (condition numbers of 1E20 and more at 1000 +- 1); in u the normal equations
// of a few points bunched together beside one far away still square the Vandermonde matrix's
// condition number (5E17 where it is 7E8), which the reflections do not. Sums are in double;
// points and constants are single precision.
//
// Matrices and vectors of the solver are 1-based, as the elimination is written: element 0 of each
// dimension exists and is not used.
#include <QString>

#include <span>
#include <vector>

namespace kaw::fluids {

// Square matrix with rows and columns 1..n (row first).
class SolverMatrix {
public:
    explicit SolverMatrix(int n = 0) : n_(n), a_(static_cast<std::size_t>(n + 1) * (n + 1), 0.0) {}
    int size() const { return n_; }
    double& operator()(int row, int col) { return a_[static_cast<std::size_t>(row) * (n_ + 1) + col]; }
    double operator()(int row, int col) const { return a_[static_cast<std::size_t>(row) * (n_ + 1) + col]; }

private:
    int n_;
    std::vector<double> a_;
};

// The constants in u of the last fit's curve (elements 1..m+1, those above the degree kept 0;
// element 0 unused).
extern std::vector<double> FitVector;

// index(i) = i and scales(i) = largest |A(i, j)| of row i, i = 1..n.
void SetRowScales(std::vector<double>& scales, std::vector<int>& index, const SolverMatrix& a, int n);

// Among positions k..n of the index vector, picks the row with the largest |A(row, k)| / scale(row)
// (the first of equal ratios) and swaps it into position k. A row whose scale is 0 (all zeros)
// makes the system singular: throws kaw::RunTimeError (division by zero).
void ChooseScaledPivot(const std::vector<double>& scales, const SolverMatrix& a, std::vector<int>& index, int n, int k);

// Forward elimination; rows whose pivot-column entry is not above 1e-14 in magnitude are left as they are.
void EliminateForward(const std::vector<double>& scales, std::vector<double>& b, SolverMatrix& a,
                      std::vector<int>& index, int n);

// Back substitution into x (1..n). A zero pivot (singular system) throws kaw::RunTimeError.
void SubstituteBack(const std::vector<double>& b, std::vector<double>& x, const SolverMatrix& a,
                    const std::vector<int>& index, int n);

// Solves A x = b (both 1-based, n unknowns); the solution replaces b and A is reduced in place.
// A singular system throws kaw::RunTimeError ("Division by zero"); b is then left unchanged.
void SolveLinearSystem(SolverMatrix& a, std::vector<double>& b, int n);

struct CurveFitResult {
    bool ok = true;
    // Refused: why. Fitted at a lower degree than the order, the curve of the order not kept: the
    // message saying so and why, for the caller to show with the constants. Else empty.
    QString message;
    int degree = -1;  // the degree of the curve kept (at most the order; -1 when refused)
};

// How the caller keeps a fitted constant: the value its polynomial will be evaluated with (the
// fluid editor keeps the constant's "0.0000E+00" text and reads that back). Null: the constant is
// kept in single precision.
using KeepFitConstant = float (*)(float);

// A fit's curve, kept as the caller keeps its constants and evaluated as every property curve is
// (SinglePolynomial), may lie at most this share of the largest |Y| of the points from the
// least-squares curve anywhere over the points' range of X.
inline constexpr double kKeptCurveTolerance = 1e-3;

// Fits c0 + c1 x + ... + cm x^m to the n points (x[0..n-1], y[0..n-1]) in the least-squares sense.
// When m + 1 >= n the order is lowered to n - 1 and written back to `order`. On success constants
// 0..m are written as `keep` keeps them (constants must hold at least m + 1 elements; later
// elements are left alone), and FitVector holds them in u.
//
// A kept curve is held to a least-squares curve at the points, at the middle between each pair of
// neighbouring distinct X and at 95 X evenly over the range: at the points alone a curve of a
// lower degree meets the order's where a few points bunched together let the order's curve swing
// far from it between them. What is written, in this order of preference:
//   - the order's constants, where their kept curve lies within kKeptCurveTolerance of the largest
//     |Y| from the order's least-squares curve over the range;
//   - else the constants of a lower degree whose kept curve lies so from the order's curve: first
//     the lowest degree whose least-squares curve is the order's to within a tenth of the
//     tolerance (the curve the points determine: a constant for points of one Y value, a line for
//     points on one) and the degrees above it, then those below;
//   - else the constants of the highest lower degree whose kept curve lies so from the order's
//     curve at the points and from its own degree's least-squares curve over the range; the
//     result's message then says that this degree is shown, how far the order's kept curve misses
//     its own and how far the shown curve lies from the order's between the points.
// The constants above the degree kept (the result's `degree`) are 0; the order stays as asked.
//
// Refused, with the constants left unchanged, the result carrying the reason and, when `report` is
// set, the reason shown in a message box titled with the program's message title (the message of
// a lower degree shown is the caller's to show):
//   - no points, or values that are not finite;
//   - fewer distinct X values than m + 1 (the points do not determine the polynomial), or a
//     reduction whose triangle has a zero on its diagonal;
//   - none of the above: the message gives how far the order's own kept curve lies ("cannot be
//     kept"), or that its constants exceed the range of a single.
CurveFitResult PolynomialCurveFit(std::span<const float> x, std::span<const float> y, int n, int& order,
                                  std::span<float> constants, bool report = true, KeepFitConstant keep = nullptr);

}  // namespace kaw::fluids
