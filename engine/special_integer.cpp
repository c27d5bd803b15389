// Integer routines of the special functions: gcd, lcm, factorials and permutations.
#include <cmath>
#include <cstdint>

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

double Permutations(double n, double r) { return Factorial(n) / Factorial(n - r); }
