// Inside the engine: the parts of asin, acos and atanh at a point w = a + ib of the first quadrant
// (a, b >= 0), from which complex_inverse.cpp builds all twelve inverse functions by their
// symmetries. Each part is taken in a form that neither cancels nor overflows, so that it keeps
// its digits at every size of w, next to the branch points +-1, and along the branch cuts.
#pragma once

#include "engine/complex.h"

// asin w = asinAngle + i logPart and acos w = acosAngle - i logPart. With A = (|w + 1| + |w - 1|) / 2
// (at least 1) and B = a / A (at most 1): asinAngle = asin B, acosAngle = acos B (both in
// [0, pi/2]), logPart = ln(A + sqrt(A^2 - 1)) >= 0.
struct ArcSineParts {
  double asinAngle;
  double acosAngle;
  double logPart;
};

// Larger parts than this take the asymptotic forms: 1 beside A^2 and beside |w|^2 is then below the
// last bit of either.
constexpr double kInverseFar = 0x1p27;

// The parts at a finite w with both parts at most about kInverseFar. `aLessOne` is a - 1 to the
// digits of a: near 1 it is what the parts depend on, and a caller that worked w out from another
// number may know it better than a - 1 rounded (1/z next to 1).
ArcSineParts ArcSineNear(double a, double b, double aLessOne);
// The parts at a w of magnitude beyond about kInverseFar (or infinite): the angles are those of w
// itself and logPart is ln 2|w|, which the caller passes, worked out from whatever it holds.
ArcSineParts ArcSineFar(double a, double b, double logOfTwiceMagnitude);

// atanh w = re + i atanhAngle, and atanh(1/w) = re - i acothAngle: the real parts of the two are
// the same, 1/4 ln(|w + 1|^2 / |w - 1|^2). At the branch point w = 1 (b = 0) re is infinite.
struct ArcTanhParts {
  double re;
  double atanhAngle;  // in [0, pi/2]
  double acothAngle;  // in [0, pi/2]
};
ArcTanhParts ArcTanhOf(double a, double b);

// The magnitudes of the parts of 1/z for |z.re| = p and |z.im| = q, not both below 2^-27 (1/z
// then stays finite): re = p / |z|^2, im = q / |z|^2, and re - 1 to the digits of re, worked from
// |z|^2 carried to twice the digits of a double, so that each is rounded about once.
struct ReciprocalMagnitudes {
  double re;
  double im;
  double reLessOne;
};
ReciprocalMagnitudes ReciprocalMagnitudesOf(double p, double q);
