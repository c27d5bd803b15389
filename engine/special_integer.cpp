// Integer routines of the special functions: gcd, lcm, factorials, permutations and combinations.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/engine.h"

namespace {

// Whether v is a whole number that a signed 32-bit integer holds exactly.
bool IsInt32(double v) { return v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v); }

std::uint64_t GreatestCommonDivisor(std::uint64_t a, std::uint64_t b) {
  while (b != 0) {
    const std::uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// A running product of whole factors: exact in 128 bits for as long as it fits (every count of
// permutations or combinations below 2^53 does, and converts to the double nearest it), then in
// long double, whose 64-bit mantissa keeps the rounding of the few hundred steps before an
// overflow far below a double's last place.
class WholeProduct {
 public:
  // The product times `factor`, divided by `divisor`, which must divide it exactly while exact.
  void Step(std::uint64_t factor, std::uint64_t divisor = 1) {
    if (exact_) {
      if (value_ <= std::numeric_limits<unsigned __int128>::max() / factor) {
        value_ = value_ * factor / divisor;
        return;
      }
      exact_ = false;
      approximate_ = static_cast<long double>(value_);
    }
    approximate_ = approximate_ * static_cast<long double>(factor) / static_cast<long double>(divisor);
  }
  // Whether the product is beyond the largest double (it never comes back below it).
  bool Overflows() const { return !exact_ && approximate_ > static_cast<long double>(DBL_MAX); }
  double Value() const {
    if (exact_) return static_cast<double>(value_);
    return Overflows() ? std::numeric_limits<double>::infinity() : static_cast<double>(approximate_);
  }

 private:
  bool exact_ = true;
  unsigned __int128 value_ = 1;
  long double approximate_ = 0;
};

}  // namespace

double GcdChecked(double a, double b) {
  if (!IsInt32(a) || !IsInt32(b)) {
    g_ErrorCode = -11;
    return 0.0;
  }
  return static_cast<double>(GreatestCommonDivisor(static_cast<std::uint64_t>(std::fabs(a)),
                                                   static_cast<std::uint64_t>(std::fabs(b))));
}

double LcmChecked(double a, double b) {
  if (!IsInt32(a) || !IsInt32(b)) {
    g_ErrorCode = -35;
    return 0.0;
  }
  const double x = std::fabs(a);
  const double y = std::fabs(b);
  const double g = static_cast<double>(
      GreatestCommonDivisor(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y)));
  // lcm(0, 0) divides 0 by 0: the caller reports the value as not finite.
  return x * y / g;
}

double Factorial(double x) {
  const double t = std::trunc(x);
  if (!(t >= 1)) return 1.0;
  // From 171 on the product is infinite; stop multiplying once it is.
  const double n = t > 2147483647.0 ? 2147483647.0 : t;
  double product = 1.0;
  for (double k = 2; k <= n && std::isfinite(product); k += 1) product *= k;
  return product;
}

double Permutations(double n, double r) {
  // n (n - 1) ... (n - r + 1), without the factorials, which overflow from 171 on.
  WholeProduct product;
  const auto top = static_cast<std::uint64_t>(n);
  for (std::uint64_t k = 0; k < static_cast<std::uint64_t>(r) && !product.Overflows(); ++k) product.Step(top - k);
  return product.Value();
}

double Combinations(double n, double r) {
  // C(n, r) = C(n, n - r); the k-th step makes C(n - r + k, k), a whole number, so each division
  // is exact while the product is.
  const auto whole = static_cast<std::uint64_t>(n);
  const std::uint64_t k = std::min(static_cast<std::uint64_t>(r), whole - static_cast<std::uint64_t>(r));
  WholeProduct product;
  for (std::uint64_t j = 1; j <= k && !product.Overflows(); ++j) product.Step(whole - k + j, j);
  return product.Value();
}
