// What the rounding of a matrix's own elements makes of the eigenvalues the iteration finds: those
// it could have split apart from one defective eigenvalue are that eigenvalue (real, when a complex
// pair came only from the split), and one it cannot tell from 0 is 0. Everything is judged in the
// balanced matrix against its own elements, so scaling the matrix by a power of ten, or permuting
// its rows and columns alike, changes no decision.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/matrix.h"

namespace {

constexpr int kComplexEigenvalues = -54;  // "Complex's not been supported"
constexpr int kNoEigenvalues = -47;       // "Eigenvector error"
constexpr int kInfiniteResult = -55;      // "Infinite result"
// The largest multiplicity a split is looked for: rounding moves an eigenvalue of multiplicity k
// by about the k-th root of itself, which beyond this would take in unrelated eigenvalues.
constexpr int kLargestSplitEigenvalue = 6;
// Eigenvalues up to this part of the matrix's size are judged against their own rounding.
constexpr double kSmallEigenvalue = 1e-6;

// How far the rounding of the elements can move the eigenvalues of one defective eigenvalue of
// multiplicity k apart: the k-th root of a perturbation of a few units of the matrix's size.
double SplitRadius(double norm, int n, int k) { return norm * std::pow(4.0 * n * DBL_EPSILON, 1.0 / k); }

bool IsEigenvalueToRounding(const BALANCED_MATRIX_STRUCT& m, double lambda, double uncertain) {
  std::vector<double> shifted, sizes;
  ShiftedBalancedMatrix(m, lambda, uncertain, shifted, sizes);
  return IsSingularWithin(shifted.data(), sizes.data(), m.n);
}

double Distance(const RAW_EIGENVALUE_STRUCT& u, const RAW_EIGENVALUE_STRUCT& v) {
  return std::hypot(u.re - v.re, u.im - v.im);
}

// Gives every group of eigenvalues that rounding could have split from one real eigenvalue that
// eigenvalue (the mean of the group, at which B - lambda I is singular to within rounding). The
// largest such group around each eigenvalue is taken (all that one eigenvalue split into); its
// complex members come with their conjugates.
void MergeSplitEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values) {
  const int n = m.n;
  const double norm = BalancedNorm(m);
  std::vector<char> merged(n, 0);
  std::vector<int> order(n);
  for (int seed = 0; seed < n; ++seed) {
    if (merged[seed]) continue;
    order.clear();
    for (int i = 0; i < n; ++i)
      if (!merged[i]) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int u, int v) {
      return Distance(values[u], values[seed]) < Distance(values[v], values[seed]);
    });
    const int largest = std::min<int>(kLargestSplitEigenvalue, static_cast<int>(order.size()));
    for (int k = largest; k >= 2; --k) {
      double mean = 0, imaginary = 0, uncertain = 0;
      for (int t = 0; t < k; ++t) {
        mean += values[order[t]].re;
        imaginary += values[order[t]].im;
        uncertain = std::max(uncertain, EigenvalueUncertainty(values[order[t]], n));
      }
      mean /= k;
      // A group with one member of a complex pair without the other has no real mean.
      if (std::fabs(imaginary) > DBL_EPSILON * norm) continue;
      double radius = 0;
      for (int t = 0; t < k; ++t)
        radius = std::max(radius, std::hypot(values[order[t]].re - mean, values[order[t]].im));
      if (radius > SplitRadius(norm, n, k) || !IsEigenvalueToRounding(m, mean, uncertain)) continue;
      for (int t = 0; t < k; ++t) {
        RAW_EIGENVALUE_STRUCT& v = values[order[t]];
        v.re = mean;
        v.im = 0;
        merged[order[t]] = 1;
      }
      break;
    }
  }
}

// The relative rounding the iteration leaves in the eigenvalue v: its steps carry a few wide units
// of the size of the windows they worked on.
double IterationRounding(const RAW_EIGENVALUE_STRUCT& v, int n) {
  return EigenvalueUncertainty(v, n) / std::hypot(v.re, v.im);
}

double Magnitude(const RAW_EIGENVALUE_STRUCT& v) { return std::hypot(v.re, v.im); }

// Eigenvalues far below the sizes the iteration on B worked with keep only part of their digits
// (1e-10 of [[1e10,1],[1,2e-10]], graded matrices); they are the reciprocals of the largest
// eigenvalues of the inverse, which the iteration on it finds to full precision. Each is taken
// from there when that is the more precise, smallest with largest; nothing changes when B is
// singular to within rounding (its small eigenvalues are then rounding of 0).
void ResolveSmallEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values) {
  const int n = m.n;
  std::vector<int> small;
  for (int k = 0; k < n; ++k)
    if (IterationRounding(values[k], n) > DBL_EPSILON) small.push_back(k);
  if (small.empty()) return;
  std::vector<double> sizes(m.b.size());
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = std::fabs(m.b[i]);
  // The inverse itself is rounded by up to a few times this (relative to its elements): a matrix
  // that is ill-conditioned in its own elements, not only graded, has no better eigenvalues there.
  const double inverseRounding = ComponentwiseCondition(m.b.data(), sizes.data(), n) * DBL_EPSILON;
  if (!(inverseRounding < 1 / MATRIX_SINGULAR_UNITS)) return;
  CALC_VALUE_STRUCT inverse{};
  if (!AllocateMatrix(&inverse, n, n)) return;
  std::copy(m.b.begin(), m.b.end(), inverse.data);
  BALANCED_MATRIX_STRUCT inverted;
  std::vector<RAW_EIGENVALUE_STRUCT> reciprocals;
  const bool found = GaussJordanInvert(&inverse) && PrepareEigenproblem(inverse.data, n, &inverted) &&
                     RawEigenvalues(inverted, reciprocals) == 0;
  FreeCalcValue(&inverse);
  if (!found) return;
  auto larger = [](const RAW_EIGENVALUE_STRUCT& u, const RAW_EIGENVALUE_STRUCT& v) {
    return Magnitude(u) > Magnitude(v);
  };
  std::stable_sort(reciprocals.begin(), reciprocals.end(), larger);
  std::stable_sort(small.begin(), small.end(),
                   [&](int u, int v) { return Magnitude(values[u]) < Magnitude(values[v]); });
  // The longest run, smallest first, that the inverse gives more precisely, not cutting a
  // complex pair in two.
  size_t taken = 0;
  double imaginary = 0;
  for (size_t t = 0; t < small.size(); ++t) {
    const double rounding = std::max(IterationRounding(reciprocals[t], n), inverseRounding);
    if (rounding >= IterationRounding(values[small[t]], n)) break;
    imaginary += reciprocals[t].im;
    if (imaginary == 0) taken = t + 1;
  }
  for (size_t t = 0; t < taken; ++t) {
    // 1 / (mu 2^e) for mu = re + i im, scaled so that neither square leaves the doubles.
    const RAW_EIGENVALUE_STRUCT& mu = reciprocals[t];
    const int e = std::ilogb(Magnitude(mu));
    const double re = std::ldexp(mu.re, -e), im = std::ldexp(mu.im, -e);
    const double squares = re * re + im * im;
    RAW_EIGENVALUE_STRUCT& lambda = values[small[t]];
    lambda.re = std::ldexp(re / squares, -e - inverted.exponent);
    lambda.im = std::ldexp(-im / squares, -e - inverted.exponent);
    // Known to the same relative rounding as mu.
    lambda.noise *= std::max(IterationRounding(mu, n), inverseRounding) / IterationRounding(lambda, n);
  }
}

void Transpose(std::vector<double>& a, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) std::swap(a[static_cast<size_t>(i) * n + j], a[static_cast<size_t>(j) * n + i]);
}

// The size of the change of the eigenvalue lambda of multiplicity k that rounding the elements
// of B by one unit can make, to first order: eps || |(Y^T X)^-1| |Y|^T |B| |X| || with X and Y
// the k right and left eigenvectors. 0 when they are fewer (a defective eigenvalue, which moves
// by a root of the rounding instead: nothing is made 0 by this test then).
double RoundingOfEigenvalue(const BALANCED_MATRIX_STRUCT& m, double lambda, double uncertain, int k) {
  const int n = m.n;
  std::vector<double> shifted, sizes, x, y;
  ShiftedBalancedMatrix(m, lambda, uncertain, shifted, sizes);
  if (NullSpaceVectors(shifted, sizes, n, k, x) < k) return 0;
  Transpose(shifted, n);
  Transpose(sizes, n);
  if (NullSpaceVectors(shifted, sizes, n, k, y) < k) return 0;
  CALC_VALUE_STRUCT overlap{};
  if (!AllocateMatrix(&overlap, k, k)) return 0;
  std::vector<double> spread(static_cast<size_t>(k) * k, 0.0);
  for (int p = 0; p < k; ++p)
    for (int q = 0; q < k; ++q) {
      const double* yp = &y[static_cast<size_t>(p) * n];
      const double* xq = &x[static_cast<size_t>(q) * n];
      for (int i = 0; i < n; ++i) {
        MatrixAt(&overlap, p, q) += yp[i] * xq[i];
        for (int j = 0; j < n; ++j)
          spread[static_cast<size_t>(p) * k + q] += std::fabs(yp[i] * m.b[static_cast<size_t>(i) * n + j] * xq[j]);
      }
    }
  double rounding = 0;
  if (GaussJordanInvert(&overlap)) {
    for (int p = 0; p < k; ++p) {
      double row = 0;
      for (int r = 0; r < k; ++r)
        for (int q = 0; q < k; ++q) row += std::fabs(MatrixAt(&overlap, p, r)) * spread[static_cast<size_t>(r) * k + q];
      rounding = std::max(rounding, row);
    }
  }
  FreeCalcValue(&overlap);
  return std::isfinite(rounding) ? DBL_EPSILON * rounding : 0;
}

}  // namespace

int BalancedEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values) {
  const int n = m.n;
  if (const int error = RawEigenvalues(m, values)) return error;
  ResolveSmallEigenvalues(m, values);
  MergeSplitEigenvalues(m, values);
  for (const RAW_EIGENVALUE_STRUCT& v : values)
    if (v.im != 0) return kComplexEigenvalues;
  const double norm = BalancedNorm(m);
  // An eigenvalue within its own rounding of 0 is 0: the singular [[1,2,3],[4,5,6],[7,8,9]] has
  // 0, not 1e-31; [[1e10,1],[1,2e-10]] keeps its 1e-10. Equal eigenvalues are judged once.
  std::vector<char> judged(n, 0);
  for (int k = 0; k < n; ++k) {
    if (judged[k] || values[k].re == 0) continue;
    const double lambda = values[k].re;
    double uncertain = 0;
    int multiplicity = 0;
    for (int j = k; j < n; ++j)
      if (values[j].re == lambda) {
        judged[j] = 1;
        uncertain = std::max(uncertain, EigenvalueUncertainty(values[j], n));
        ++multiplicity;
      }
    // A defective eigenvalue moves by a root of the rounding: it is 0 when it lies within that
    // of 0, and 0 is an eigenvalue to within rounding.
    const bool defectiveZero = multiplicity > 1 && std::fabs(lambda) <= SplitRadius(norm, n, multiplicity) &&
                               IsEigenvalueToRounding(m, 0, uncertain);
    // Rounding of the elements moves an eigenvalue by more than a small part of the matrix's size
    // only when it is extremely sensitive; no larger eigenvalue is worth the eigenvectors' cost.
    const bool small = std::fabs(lambda) <= kSmallEigenvalue * norm;
    if (std::fabs(lambda) <= uncertain || defectiveZero ||
        (small && std::fabs(lambda) <= RoundingOfEigenvalue(m, lambda, uncertain, multiplicity)))
      for (int j = k; j < n; ++j)
        if (values[j].re == lambda) values[j].re = 0;
  }
  // Largest magnitude first, and of a pair +-lambda the positive one first: the order in which
  // orthogonal iteration finds them, which callers and the eigenvector columns follow.
  std::stable_sort(values.begin(), values.end(), [](const RAW_EIGENVALUE_STRUCT& u, const RAW_EIGENVALUE_STRUCT& v) {
    return std::fabs(u.re) > std::fabs(v.re) || (std::fabs(u.re) == std::fabs(v.re) && u.re > v.re);
  });
  return 0;
}

int EigenDecompose(const double* a, double* values, int n) {
  if (n <= 0) return 0;
  BALANCED_MATRIX_STRUCT m;
  if (!PrepareEigenproblem(a, n, &m)) return kNoEigenvalues;
  std::vector<RAW_EIGENVALUE_STRUCT> balanced;
  if (const int error = BalancedEigenvalues(m, balanced)) return error;
  for (int k = 0; k < n; ++k) {
    values[k] = std::ldexp(balanced[k].re, m.exponent);
    if (!std::isfinite(values[k])) return kInfiniteResult;
  }
  return 0;
}
