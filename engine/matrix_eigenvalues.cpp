// Eigenvalues of a real square matrix: balancing, reduction to Hessenberg form by Householder
// reflections, then the implicitly shifted double-step QR iteration, which deflates one real
// eigenvalue or one 2 x 2 block at a time as a subdiagonal element falls below the rounding of
// its neighbours. Only the eigenvalues are wanted, so each step works on the active window alone.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/matrix.h"

namespace {

constexpr int kNoEigenvalues = -47;       // "Eigenvector error": the iteration did not settle
constexpr int kComplexEigenvalues = -54;  // "Complex's not been supported"
constexpr int kExceptionalShiftAt[] = {10, 20};
constexpr int kBalancingPasses = 64;      // each pass moves a scale by a power of two; a bound
constexpr double kEps = DBL_EPSILON;

class Work {
 public:
  Work(const double* a, int n) : n_(n), h_(a, a + static_cast<size_t>(n) * n) {}
  double& operator()(int i, int j) { return h_[static_cast<size_t>(i) * n_ + j]; }
  int n() const { return n_; }

 private:
  int n_;
  std::vector<double> h_;
};

// Scales rows and columns by powers of two, which is exact, until each row and its column have
// norms of one size: rounding then stays relative to the balanced sizes and not to the largest
// element of a badly scaled matrix. Eigenvalues do not change.
void Balance(Work& a) {
  const int n = a.n();
  for (int pass = 0; pass < kBalancingPasses; ++pass) {
    bool changed = false;
    for (int i = 0; i < n; ++i) {
      double column = 0, row = 0;
      for (int j = 0; j < n; ++j) {
        if (j == i) continue;
        column += std::fabs(a(j, i));
        row += std::fabs(a(i, j));
      }
      if (column == 0 || row == 0) continue;
      const double total = column + row;
      double f = 1;
      while (column < row / 2) {
        f *= 2;
        column *= 4;
      }
      while (column > row * 2) {
        f /= 2;
        column /= 4;
      }
      if ((column + row) / f < 0.95 * total) {
        changed = true;
        for (int j = 0; j < n; ++j) a(i, j) /= f;
        for (int j = 0; j < n; ++j) a(j, i) *= f;
      }
    }
    if (!changed) return;
  }
}

// Householder reflections that clear each column below its subdiagonal, applied from both sides.
void ReduceToHessenberg(Work& a) {
  const int n = a.n();
  std::vector<double> v(n);
  for (int k = 0; k + 2 < n; ++k) {
    double scale = 0;
    for (int i = k + 1; i < n; ++i) scale += std::fabs(a(i, k));
    if (scale == 0) continue;  // already clear: no rounding is brought in
    double h = 0;
    for (int i = k + 1; i < n; ++i) {
      v[i] = a(i, k) / scale;
      h += v[i] * v[i];
    }
    const double g = v[k + 1] > 0 ? -std::sqrt(h) : std::sqrt(h);
    h -= v[k + 1] * g;
    v[k + 1] -= g;
    for (int j = k + 1; j < n; ++j) {
      double f = 0;
      for (int i = k + 1; i < n; ++i) f += v[i] * a(i, j);
      f /= h;
      for (int i = k + 1; i < n; ++i) a(i, j) -= f * v[i];
    }
    for (int i = 0; i < n; ++i) {
      double f = 0;
      for (int j = k + 1; j < n; ++j) f += a(i, j) * v[j];
      f /= h;
      for (int j = k + 1; j < n; ++j) a(i, j) -= f * v[j];
    }
    a(k + 1, k) = scale * g;
    for (int i = k + 2; i < n; ++i) a(i, k) = 0;
  }
}

// Sum of the magnitudes of the Hessenberg window rows and columns lo..hi.
double WindowSize(Work& a, int lo, int hi) {
  double s = 0;
  for (int i = lo; i <= hi; ++i)
    for (int j = std::max(lo, i - 1); j <= hi; ++j) s += std::fabs(a(i, j));
  return s;
}

// The QR iteration on the Hessenberg form. values[k] receives the eigenvalues; noise[k] the size
// of the largest window whose steps touched index k (0 when none did): the rounding an eigenvalue
// found there carries is a few units of that size.
int HessenbergEigenvalues(Work& a, double* values, std::vector<double>& noise) {
  const int n = a.n();
  double norm = 0;
  for (int i = 0; i < n; ++i)
    for (int j = std::max(i - 1, 0); j < n; ++j) norm += std::fabs(a(i, j));
  double shift = 0;  // the exceptional shifts taken so far
  int hi = n - 1;
  int its = 0;
  while (hi >= 0) {
    // The lowest subdiagonal element below the rounding of its two diagonal neighbours splits
    // the matrix; the window l..hi above it is what is still being worked on.
    int l = hi;
    for (; l > 0; --l) {
      double s = std::fabs(a(l - 1, l - 1)) + std::fabs(a(l, l));
      if (s == 0) s = norm;
      if (std::fabs(a(l, l - 1)) <= kEps * s) {
        a(l, l - 1) = 0;
        break;
      }
    }
    double x = a(hi, hi);
    if (l == hi) {
      values[hi] = x + shift;
      --hi;
      its = 0;
      continue;
    }
    double y = a(hi - 1, hi - 1);
    double w = a(hi, hi - 1) * a(hi - 1, hi);
    if (l == hi - 1) {
      // A 2 x 2 block: its eigenvalues are the roots of a quadratic, taken in the stable form. A
      // discriminant within the rounding of its terms (and of the steps that made the block) is
      // a double root, not a complex pair.
      const double p = 0.5 * (y - x);
      double q = p * p + w;
      const double blockNoise = std::max(noise[hi], noise[hi - 1]);
      const double rounding =
          4 * kEps *
          (p * p + std::fabs(w) + blockNoise * (std::fabs(p) + std::fabs(a(hi, hi - 1)) + std::fabs(a(hi - 1, hi))));
      if (q < 0 && -q <= rounding) q = 0;
      if (q < 0) return kComplexEigenvalues;
      x += shift;
      const double z = p + std::copysign(std::sqrt(q), p);
      values[hi - 1] = values[hi] = x + z;
      if (z != 0) values[hi] = x - w / z;
      const double size = std::max(blockNoise, WindowSize(a, hi - 1, hi));
      noise[hi] = noise[hi - 1] = size;
      hi -= 2;
      its = 0;
      continue;
    }
    if (its == MATRIX_EIGEN_ITERATIONS_PER_VALUE) return kNoEigenvalues;
    if (its == kExceptionalShiftAt[0] || its == kExceptionalShiftAt[1]) {
      // A shift from the size of the last subdiagonal elements breaks a cycle that the usual
      // shifts can fall into (permutation-like matrices).
      shift += x;
      for (int i = 0; i <= hi; ++i) a(i, i) -= x;
      const double s = std::fabs(a(hi, hi - 1)) + std::fabs(a(hi - 1, hi - 2));
      x = y = 0.75 * s;
      w = -0.4375 * s * s;
    }
    ++its;
    const double size = WindowSize(a, l, hi);
    for (int k = l; k <= hi; ++k) noise[k] = std::max(noise[k], size);

    // Start the double step where two consecutive subdiagonal elements are small enough.
    int m = hi - 2;
    double p = 0, q = 0, r = 0, z = 0;
    for (; m >= l; --m) {
      z = a(m, m);
      r = x - z;
      double s = y - z;
      p = (r * s - w) / a(m + 1, m) + a(m, m + 1);
      q = a(m + 1, m + 1) - z - r - s;
      r = a(m + 2, m + 1);
      s = std::fabs(p) + std::fabs(q) + std::fabs(r);
      if (s == 0) s = 1;
      p /= s;
      q /= s;
      r /= s;
      if (m == l) break;
      const double u = std::fabs(a(m, m - 1)) * (std::fabs(q) + std::fabs(r));
      const double v = std::fabs(p) * (std::fabs(a(m - 1, m - 1)) + std::fabs(z) + std::fabs(a(m + 1, m + 1)));
      if (u <= kEps * v) break;
    }
    for (int i = m + 2; i <= hi; ++i) {
      a(i, i - 2) = 0;
      if (i != m + 2) a(i, i - 3) = 0;
    }
    // The double step as a chain of 3 x 3 reflections chasing the bulge down the window.
    for (int k = m; k < hi; ++k) {
      const bool notLast = k != hi - 1;
      if (k != m) {
        p = a(k, k - 1);
        q = a(k + 1, k - 1);
        r = notLast ? a(k + 2, k - 1) : 0;
        x = std::fabs(p) + std::fabs(q) + std::fabs(r);
        if (x == 0) continue;
        p /= x;
        q /= x;
        r /= x;
      }
      const double s = std::copysign(std::sqrt(p * p + q * q + r * r), p);
      if (s == 0) continue;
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
        double t = a(k, j) + q * a(k + 1, j);
        if (notLast) {
          t += r * a(k + 2, j);
          a(k + 2, j) -= t * z;
        }
        a(k + 1, j) -= t * y;
        a(k, j) -= t * x;
      }
      const int last = std::min(hi, k + 3);
      for (int i = l; i <= last; ++i) {
        double t = x * a(i, k) + y * a(i, k + 1);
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

int EigenDecompose(const double* a, double* values, int n) {
  if (n <= 0) return 0;
  for (size_t i = 0; i < static_cast<size_t>(n) * n; ++i)
    if (!std::isfinite(a[i])) return kNoEigenvalues;
  Work h(a, n);
  Balance(h);
  ReduceToHessenberg(h);
  std::vector<double> noise(n, 0.0);
  if (const int error = HessenbergEigenvalues(h, values, noise)) return error;
  // An eigenvalue within the rounding of the steps that found it is 0 (the singular
  // [[1,2,3],[4,5,6],[7,8,9]] has 0, not -1.3e-15); one that no step touched is exact as it is.
  for (int k = 0; k < n; ++k)
    if (std::fabs(values[k]) <= n * kEps * noise[k]) values[k] = 0;
  // Largest magnitude first, and of a pair +-lambda the positive one first: the order in which
  // orthogonal iteration finds them, which callers and the eigenvector columns follow.
  std::stable_sort(values, values + n, [](double u, double v) {
    return std::fabs(u) > std::fabs(v) || (std::fabs(u) == std::fabs(v) && u > v);
  });
  return 0;
}
