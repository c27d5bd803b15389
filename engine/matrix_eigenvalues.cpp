// Eigenvalues of a real square matrix: scaling by a power of two and balancing (both exact),
// reduction to Hessenberg form by Householder reflections, then the implicitly shifted double-step
// QR iteration, which deflates one real eigenvalue or one 2 x 2 block at a time as a subdiagonal
// element falls below the rounding of its neighbours. The reduction and the iteration run in wide
// numbers (about 106 bits), so that what they add to an eigenvalue is far below what the rounding
// of the matrix's own elements could: an eigenvalue much smaller than the matrix keeps its digits.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/matrix.h"
#include "engine/matrix_wide.h"

using matrix_wide::Abs;
using matrix_wide::CopySign;
using matrix_wide::kWideEpsilon;
using matrix_wide::Sqrt;
using matrix_wide::ToDouble;
using matrix_wide::Wide;

namespace {

constexpr int kExceptionalShiftEvery = 10;
constexpr int kBalancingPasses = 64;    // a bound: each pass moves every scale to its best power of two
constexpr long kLargestScaleExponent = 4200;  // a bound on the scales (the doubles span 2^+-1074)

class Work {
 public:
  explicit Work(const std::vector<double>& a, int n) : n_(n), h_(a.begin(), a.end()) {}
  Wide& operator()(int i, int j) { return h_[static_cast<size_t>(i) * n_ + j]; }
  int n() const { return n_; }

 private:
  int n_;
  std::vector<Wide> h_;
};

double At(const std::vector<double>& b, int n, int i, int j) { return b[static_cast<size_t>(i) * n + j]; }

// A positive number m 2^e whose exponent no sum of matrix elements can overflow.
struct ScaledSize {
  double m = 0;
  long e = 0;
};

// The sum of |a_ij| 2^(s_j - s_i) over j != i along row i (or, with `column`, of |a_ji| 2^(s_i -
// s_j) down column i), for the balancing scales s.
ScaledSize OffDiagonalSum(const std::vector<double>& a, int n, const std::vector<int>& s, int i, bool column) {
  auto term = [&](int j, long* exponent) {
    const double v = column ? At(a, n, j, i) : At(a, n, i, j);
    *exponent = column ? static_cast<long>(s[i]) - s[j] : static_cast<long>(s[j]) - s[i];
    return std::fabs(v);
  };
  long top = LONG_MIN;
  for (int j = 0; j < n; ++j) {
    long k = 0;
    const double v = j == i ? 0 : term(j, &k);
    if (v != 0) top = std::max(top, std::ilogb(v) + k);
  }
  if (top == LONG_MIN) return {};
  ScaledSize sum{0, top};
  for (int j = 0; j < n; ++j) {
    long k = 0;
    const double v = j == i ? 0 : term(j, &k);
    if (v != 0) sum.m += std::ldexp(v, static_cast<int>(std::max(k - top, -2000L)));
  }
  return sum;
}

// x 2^k as a double, against a common power of two 2^base.
double Relative(ScaledSize x, long k, long base) {
  return std::ldexp(x.m, static_cast<int>(std::clamp(x.e + k - base, -2000L, 2000L)));
}

// Chooses the powers of two 2^s_i of the diagonal similarity that gives each row and its column
// norms of one size: rounding then stays relative to the balanced sizes and not to the largest
// element of a badly scaled matrix. The sizes are carried with exponents of their own, so that
// elements from the smallest to the largest double balance without leaving the doubles.
std::vector<int> BalancingExponents(const std::vector<double>& a, int n) {
  std::vector<int> s(n, 0);
  for (int pass = 0; pass < kBalancingPasses; ++pass) {
    bool changed = false;
    for (int i = 0; i < n; ++i) {
      const ScaledSize column = OffDiagonalSum(a, n, s, i, true);
      const ScaledSize row = OffDiagonalSum(a, n, s, i, false);
      if (column.m == 0 || row.m == 0) continue;
      // The power of two f nearest to sqrt(row / column) makes column f and row / f alike.
      const long k = ((std::ilogb(row.m) + row.e) - (std::ilogb(column.m) + column.e)) / 2;
      if (k == 0 || std::labs(s[i] + k) > kLargestScaleExponent) continue;
      const long base = std::max(row.e, column.e);
      const double before = Relative(column, 0, base) + Relative(row, 0, base);
      if (Relative(column, k, base) + Relative(row, -k, base) >= 0.95 * before) continue;
      s[i] += static_cast<int>(k);
      changed = true;
    }
    if (!changed) break;
  }
  return s;
}

// Householder reflections that clear each column below its subdiagonal, applied from both sides.
// Returns whether any was applied (a matrix already in Hessenberg form keeps its elements exactly).
bool ReduceToHessenberg(Work& a) {
  const int n = a.n();
  std::vector<Wide> v(n);
  bool reflected = false;
  for (int k = 0; k + 2 < n; ++k) {
    Wide scale = 0.0;
    for (int i = k + 2; i < n; ++i) scale += Abs(a(i, k));
    if (scale == 0.0) continue;  // already clear: no rounding is brought in
    reflected = true;
    scale += Abs(a(k + 1, k));
    Wide h = 0.0;
    for (int i = k + 1; i < n; ++i) {
      v[i] = a(i, k) / scale;
      h += v[i] * v[i];
    }
    const Wide g = v[k + 1] > 0.0 ? -Sqrt(h) : Sqrt(h);
    h -= v[k + 1] * g;
    v[k + 1] -= g;
    for (int j = k + 1; j < n; ++j) {
      Wide f = 0.0;
      for (int i = k + 1; i < n; ++i) f += v[i] * a(i, j);
      f /= h;
      for (int i = k + 1; i < n; ++i) a(i, j) -= f * v[i];
    }
    for (int i = 0; i < n; ++i) {
      Wide f = 0.0;
      for (int j = k + 1; j < n; ++j) f += a(i, j) * v[j];
      f /= h;
      for (int j = k + 1; j < n; ++j) a(i, j) -= f * v[j];
    }
    a(k + 1, k) = scale * g;
    for (int i = k + 2; i < n; ++i) a(i, k) = 0.0;
  }
  return reflected;
}

// Sum of the magnitudes of the Hessenberg window rows and columns lo..hi.
double WindowSize(Work& a, int lo, int hi) {
  double s = 0;
  for (int i = lo; i <= hi; ++i)
    for (int j = std::max(lo, i - 1); j <= hi; ++j) s += std::fabs(a(i, j).hi);
  return s;
}

// The QR iteration on the Hessenberg form. values[k] receives the eigenvalues, with noise the size
// of the largest window whose steps touched index k (0 when none did): the rounding an eigenvalue
// found there carries is a few wide units of that size.
int HessenbergEigenvalues(Work& a, std::vector<RAW_EIGENVALUE_STRUCT>& values) {
  const int n = a.n();
  double norm = 0;
  for (int i = 0; i < n; ++i)
    for (int j = std::max(i - 1, 0); j < n; ++j) norm += std::fabs(a(i, j).hi);
  Wide shift = 0.0;  // the exceptional shifts taken so far
  int hi = n - 1;
  int its = 0;
  while (hi >= 0) {
    // The lowest subdiagonal element below the rounding of its two diagonal neighbours splits
    // the matrix; the window l..hi above it is what is still being worked on.
    int l = hi;
    for (; l > 0; --l) {
      double s = std::fabs(a(l - 1, l - 1).hi) + std::fabs(a(l, l).hi);
      if (s == 0) s = norm;
      if (std::fabs(a(l, l - 1).hi) <= kWideEpsilon * s) {
        a(l, l - 1) = 0.0;
        break;
      }
    }
    Wide x = a(hi, hi);
    if (l == hi) {
      values[hi].re = ToDouble(x + shift);
      values[hi].im = 0;
      --hi;
      its = 0;
      continue;
    }
    Wide y = a(hi - 1, hi - 1);
    Wide w = a(hi, hi - 1) * a(hi - 1, hi);
    if (l == hi - 1) {
      // A 2 x 2 block: its eigenvalues are the roots of a quadratic, taken in the stable form:
      // the larger from terms of one sign, the smaller from the product of the two (the block's
      // determinant), so that neither cancels its digits away.
      const Wide p = 0.5 * (y - x);
      const Wide q = p * p + w;
      x += shift;
      y += shift;
      const Wide mean = 0.5 * (x + y);
      const double size = std::max({values[hi].noise, values[hi - 1].noise, WindowSize(a, hi - 1, hi)});
      values[hi].noise = values[hi - 1].noise = size;
      if (q < 0.0) {
        values[hi - 1].re = values[hi].re = ToDouble(mean);
        values[hi - 1].im = ToDouble(Sqrt(-q));
        values[hi].im = -values[hi - 1].im;
      } else {
        const Wide larger = mean + CopySign(Sqrt(q), mean);
        values[hi - 1].re = ToDouble(larger);
        values[hi].re = larger == 0.0 ? 0.0 : ToDouble((x * y - w) / larger);
        values[hi - 1].im = values[hi].im = 0;
      }
      hi -= 2;
      its = 0;
      continue;
    }
    if (its == MATRIX_EIGEN_ITERATIONS_PER_VALUE) return -47;
    if (its > 0 && its % kExceptionalShiftEvery == 0) {
      // A shift from the size of the last subdiagonal elements breaks a cycle that the usual
      // shifts can fall into (permutation-like matrices).
      shift += x;
      for (int i = 0; i <= hi; ++i) a(i, i) -= x;
      const Wide s = Abs(a(hi, hi - 1)) + Abs(a(hi - 1, hi - 2));
      x = y = 0.75 * s;
      w = -0.4375 * s * s;
    }
    ++its;
    const double size = WindowSize(a, l, hi);
    for (int k = l; k <= hi; ++k) values[k].noise = std::max(values[k].noise, size);

    // Start the double step where two consecutive subdiagonal elements are small enough.
    int m = hi - 2;
    Wide p = 0.0, q = 0.0, r = 0.0, z = 0.0;
    for (; m >= l; --m) {
      z = a(m, m);
      r = x - z;
      Wide s = y - z;
      p = (r * s - w) / a(m + 1, m) + a(m, m + 1);
      q = a(m + 1, m + 1) - z - r - s;
      r = a(m + 2, m + 1);
      s = Abs(p) + Abs(q) + Abs(r);
      if (s == 0.0) s = 1.0;
      p /= s;
      q /= s;
      r /= s;
      if (m == l) break;
      const double u = std::fabs(a(m, m - 1).hi) * (std::fabs(q.hi) + std::fabs(r.hi));
      const double v =
          std::fabs(p.hi) * (std::fabs(a(m - 1, m - 1).hi) + std::fabs(z.hi) + std::fabs(a(m + 1, m + 1).hi));
      if (u <= kWideEpsilon * v) break;
    }
    for (int i = m + 2; i <= hi; ++i) {
      a(i, i - 2) = 0.0;
      if (i != m + 2) a(i, i - 3) = 0.0;
    }
    // The double step as a chain of 3 x 3 reflections chasing the bulge down the window.
    for (int k = m; k < hi; ++k) {
      const bool notLast = k != hi - 1;
      if (k != m) {
        p = a(k, k - 1);
        q = a(k + 1, k - 1);
        r = notLast ? a(k + 2, k - 1) : Wide(0.0);
        x = Abs(p) + Abs(q) + Abs(r);
        if (x == 0.0) continue;
        p /= x;
        q /= x;
        r /= x;
      }
      const Wide s = CopySign(Sqrt(p * p + q * q + r * r), p);
      if (s == 0.0) continue;
      if (k == m) {
        if (l != m) a(k, k - 1) = -a(k, k - 1);
      } else {
        a(k, k - 1) = -s * x;
      }
      p += s;
      x = p / s;
      y = q / s;
      z = r / s;
      q /= p;
      r /= p;
      for (int j = k; j <= hi; ++j) {
        Wide t = a(k, j) + q * a(k + 1, j);
        if (notLast) {
          t += r * a(k + 2, j);
          a(k + 2, j) -= t * z;
        }
        a(k + 1, j) -= t * y;
        a(k, j) -= t * x;
      }
      const int last = std::min(hi, k + 3);
      for (int i = l; i <= last; ++i) {
        Wide t = x * a(i, k) + y * a(i, k + 1);
        if (notLast) {
          t += z * a(i, k + 2);
          a(i, k + 2) -= t * r;
        }
        a(i, k + 1) -= t * q;
        a(i, k) -= t;
      }
    }
  }
  return 0;
}

}  // namespace

bool PrepareEigenproblem(const double* a, int n, BALANCED_MATRIX_STRUCT* m) {
  m->n = n;
  m->exponent = 0;
  m->b.assign(a, a + static_cast<size_t>(n) * n);
  m->scaleExponent.assign(n, 0);
  for (double e : m->b)
    if (!std::isfinite(e)) return false;
  m->scaleExponent = BalancingExponents(m->b, n);
  // Balanced, then scaled to elements of size near 1: nothing the iteration forms can overflow,
  // and only elements far below the largest lose digits to the doubles' lower end.
  long top = LONG_MIN;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (const double v = At(m->b, n, i, j); v != 0)
        top = std::max(top, std::ilogb(v) + static_cast<long>(m->scaleExponent[j]) - m->scaleExponent[i]);
  if (top == LONG_MIN) return true;
  m->exponent = static_cast<int>(top + 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const long k = static_cast<long>(m->scaleExponent[j]) - m->scaleExponent[i] - m->exponent;
      double& v = m->b[static_cast<size_t>(i) * n + j];
      v = std::ldexp(v, static_cast<int>(std::clamp(k, -4400L, 4400L)));
    }
  return true;
}

int RawEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values) {
  values.assign(m.n, RAW_EIGENVALUE_STRUCT{});
  if (m.n == 0) return 0;
  Work h(m.b, m.n);
  // The reflections round every element against the size of the whole matrix.
  if (ReduceToHessenberg(h)) {
    const double size = WindowSize(h, 0, m.n - 1);
    for (RAW_EIGENVALUE_STRUCT& v : values) v.noise = size;
  }
  return HessenbergEigenvalues(h, values);
}

double BalancedNorm(const BALANCED_MATRIX_STRUCT& m) {
  double norm = 0;
  for (int i = 0; i < m.n; ++i) {
    double row = 0;
    for (int j = 0; j < m.n; ++j) row += std::fabs(At(m.b, m.n, i, j));
    norm = std::max(norm, row);
  }
  return norm;
}

double EigenvalueUncertainty(const RAW_EIGENVALUE_STRUCT& v, int n) { return n * kWideEpsilon * v.noise; }

void ShiftedBalancedMatrix(const BALANCED_MATRIX_STRUCT& m, double lambda, double uncertain,
                           std::vector<double>& shifted, std::vector<double>& sizes) {
  shifted = m.b;
  sizes.resize(shifted.size());
  for (size_t i = 0; i < shifted.size(); ++i) sizes[i] = std::fabs(shifted[i]);
  // A change of `uncertain` on the diagonal is one of MATRIX_SINGULAR_UNITS of rounding.
  const double own = std::fabs(lambda) + uncertain / (MATRIX_SINGULAR_UNITS * DBL_EPSILON);
  for (int i = 0; i < m.n; ++i) {
    const size_t d = static_cast<size_t>(i) * m.n + i;
    shifted[d] -= lambda;
    sizes[d] += own;
  }
}
