// The parts of asin, acos and atanh in the first quadrant.
//
// asin and acos: with r = |w + 1| and s = |w - 1|, A = (r + s) / 2 and B = a / A, asin w is
// asin B + i ln(A + sqrt(A^2 - 1)). Near the branch points A - 1 and A - a are small differences
// of larger numbers; each is rewritten as a sum of terms that are all of one sign, using
// h - c = b^2 / (h + c) for h = hypot(c, b), and ln(A + sqrt(A^2 - 1)) becomes log1p of A - 1.
// Where B is near 1 its arcsine is ill-conditioned, and the angle is taken as the arctangent of
// a over sqrt((A - a)(A + a)) instead. Where b is below a rounding of |a - 1| those terms are
// their first-order values, which keeps them off the underflow of b^2.
//
// atanh: re = 1/4 log1p(4a / ((a - 1)^2 + b^2)) and the angle is half the argument of
// (1 - a^2 - b^2) + 2bi; neither sums numbers of opposite signs except 1 - a^2 - b^2, whose error
// moves the angle by no more than a rounding of its size.
#include "engine/complex_inverse_parts.h"

#include <cmath>

#include "engine/double_double.h"

namespace {

constexpr double kEpsilon = 0x1p-52;
constexpr double kHalfPiLow = 6.123233995736766e-17;  // pi/2 less COMPLEX_HALF_PI
// Below this B its arcsine and arccosine are well conditioned.
constexpr double kDirectB = 0.6417;
// Below this A, A - 1 is worked out by its own terms and the logarithm by log1p: above it a rounding
// of A moves ln(A + sqrt(A^2 - 1)) by less than a unit of its value.
constexpr double kNearA = 10.0;

// (h - c) / 2 for h = hypot(c, b): a difference only where c is positive, and there the quotient
// b^2 / (h + c), as b times b / (h + c) so that it underflows only where its value does.
double HalfExcess(double b, double c, double h) {
  if (c > 0.0) return 0.5 * b * (b / (h + c));
  if (c < 0.0) return 0.5 * (h - c);
  return 0.5 * b;
}

}  // namespace

ArcSineParts ArcSineNear(double a, double b, double aLessOne) {
  const double d = aLessOne;
  const double r = std::hypot(a + 1.0, b);
  const double s = std::hypot(d, b);
  double big = 0.5 * (r + s);  // A, to a rounding or two of r and s
  // Whether b is above a rounding of |a - 1|: below it, A - 1 and A - a are their values at b = 0
  // to first order.
  const bool bCounts = b >= kEpsilon * std::fabs(d);

  double logPart;
  if (big >= kNearA) {
    logPart = std::log(big + std::sqrt(big * big - 1.0));
  } else if (d == 0.0 && b < kEpsilon * kEpsilon / 128.0) {
    big = 1.0 + 0.5 * b;  // A - 1 = b/2 to the last bit
    logPart = std::sqrt(b);
  } else if (bCounts) {
    // A as 1 + (A - 1) keeps the digits of its own terms rather than those of r and s.
    const double bigLessOne = HalfExcess(b, a + 1.0, r) + HalfExcess(b, -d, s);
    big = 1.0 + bigLessOne;
    logPart = std::log1p(bigLessOne + std::sqrt(bigLessOne * (big + 1.0)));
  } else if (d < 0.0) {
    big = 1.0;
    logPart = b / std::sqrt(-d * (a + 1.0));  // b / sqrt(1 - a^2)
  } else {
    big = a;
    logPart = std::log1p(d + std::sqrt(d * (a + 1.0)));  // acosh a
  }

  const double ratio = a / big;  // B
  if (ratio <= kDirectB) return {std::asin(ratio), std::acos(ratio), logPart};
  double root;  // sqrt(A^2 - a^2)
  if (d == 0.0 && b < kEpsilon / 128.0) {
    root = std::sqrt(b) * std::sqrt(0.5 * (big + a));  // A - a = b/2 to the last bit
  } else if (bCounts) {
    root = std::sqrt((HalfExcess(b, a + 1.0, r) + HalfExcess(b, d, s)) * (big + a));
  } else if (d > 0.0) {
    root = b * (a / std::sqrt(d * (a + 1.0)));  // b a / sqrt(a^2 - 1)
  } else {
    root = std::sqrt(-d * (a + 1.0));  // sqrt(1 - a^2)
  }
  return {std::atan2(a, root), std::atan2(root, a), logPart};
}

ArcSineParts ArcSineFar(double a, double b, double logOfTwiceMagnitude) {
  // A is |w| and B is a / |w| to within 1/|w|^2 of them.
  return {std::atan2(a, b), std::atan2(b, a), logOfTwiceMagnitude};
}

ArcTanhParts ArcTanhOf(double a, double b) {
  if (std::isinf(a) || std::isinf(b)) return {0.0, COMPLEX_HALF_PI, 0.0};
  if (a > kInverseFar || b > kInverseFar) {
    // atanh w = atanh(1/w) + i pi/2, and atanh(1/w) is 1/w to the last bit.
    const COMPLEX_STRUCT inverse = ComplexReciprocal({a, b});  // (a - ib) / |w|^2
    return {inverse.re, (COMPLEX_HALF_PI + inverse.im) + kHalfPiLow, -inverse.im};
  }
  if (a == 1.0 && b < kEpsilon) {
    // (a - 1)^2 + b^2 would underflow; 1 - a^2 - b^2 is -b^2, and the angle that of 2 - bi.
    return {0.5 * (COMPLEX_LN2 - std::log(b)), 0.5 * std::atan2(2.0, -b), 0.5 * std::atan2(2.0, b)};
  }
  const double d = a - 1.0;
  const double re = 0.25 * std::log1p(4.0 * a / (d * d + b * b));
  const double rest = (1.0 - a) * (1.0 + a) - b * b;  // 1 - |w|^2
  return {re, 0.5 * std::atan2(2.0 * b, rest), 0.5 * std::atan2(2.0 * b, -rest)};
}

ReciprocalMagnitudes ReciprocalMagnitudesOf(double p, double q) {
  if (std::isinf(p) || std::isinf(q)) return {0.0, 0.0, -1.0};
  if (p >= 0x1p500 || q >= 0x1p500) {
    // Beyond the squares' range; both parts of 1/z are tiny, and nothing cancels in re - 1.
    const COMPLEX_STRUCT inverse = ComplexReciprocal({p, q});
    return {inverse.re, -inverse.im, inverse.re - 1.0};
  }
  // |z|^2 = n + rest exactly to far below a unit of n, from the squares' exact parts (the squares
  // are normal numbers, or below a rounding of the other).
  const double_double::DoubleDouble square =
      double_double::Add(double_double::TwoProduct(p, p), double_double::TwoProduct(q, q));
  const double n = square.hi;
  const double rest = square.lo;
  const double magnitude = n + rest;
  // p - n is exact where re is near 1 (p and n within a factor 2 of each other).
  return {p / magnitude, q / magnitude, ((p - n) - rest) / magnitude};
}
