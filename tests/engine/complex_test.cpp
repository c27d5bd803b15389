// The complex-number library: exact values users see (branches, special cases, not-a-number
// signalling) and agreement with a 40-digit reference on ordinary arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/complex.h"

namespace {

using Fn = COMPLEX_STRUCT (*)(COMPLEX_STRUCT);
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

struct Case {
  const char* what;
  Fn f;
  COMPLEX_STRUCT z;
  COMPLEX_STRUCT expected;
};

// Values that must come out bit for bit: worked examples, branch choices and asymptotic cases.
TEST(ComplexFunctions, ExactValuesAndBranches) {
  const double ln2e8 = std::log(2e8);
  const Case cases[] = {
      {"sqrt of -4 is 2i", ComplexSqrt, {-4, 0}, {0, 2}},
      {"sqrt of -4 - 0i keeps the upper root", ComplexSqrt, {-4, -0.0}, {0, 2}},
      {"sqrt of 3+4i", ComplexSqrt, {3, 4}, {2, 1}},
      {"sqrt of -3-4i takes the lower root", ComplexSqrt, {-3, -4}, {1, -2}},
      {"sqrt of 0", ComplexSqrt, {0, 0}, {0, 0}},
      {"asin 1 is exactly pi/2", ComplexAsin, {1, 0}, {kHalfPi, 0}},
      {"asin beyond 6e7", ComplexAsin, {1e8, 0}, {kHalfPi, -ln2e8}},
      {"asin below -6e7", ComplexAsin, {-1e8, 0}, {-kHalfPi, ln2e8}},
      {"asin far up the imaginary axis", ComplexAsin, {0, 1e8}, {0, ln2e8}},
      {"asin of +infinity", ComplexAsin, {kInf, 0}, {kHalfPi, -kInf}},
      {"acos beyond 6e7", ComplexAcos, {1e8, 0}, {0, ln2e8}},
      {"acos below -6e7", ComplexAcos, {-1e8, 0}, {kPi, -ln2e8}},
      {"acos far down the imaginary axis", ComplexAcos, {0, -1e8}, {kHalfPi, ln2e8}},
      {"acos of -infinity", ComplexAcos, {-kInf, 0}, {kPi, -kInf}},
      {"atan of +infinity", ComplexAtan, {kInf, 0}, {kHalfPi, 0}},
      {"atan of +infinity i", ComplexAtan, {0, kInf}, {-kHalfPi, 0}},
      {"asinh of -infinity", ComplexAsinh, {-kInf, 0}, {-kInf, 0}},
      {"asinh of -infinity i", ComplexAsinh, {0, -kInf}, {kInf, -kHalfPi}},
      {"asinh below -6e7", ComplexAsinh, {-1e8, 0}, {-ln2e8, 0}},
      {"acosh of -infinity", ComplexAcosh, {-kInf, 0}, {-kInf, kPi}},
      {"acosh of -infinity i", ComplexAcosh, {0, -kInf}, {-kInf, kHalfPi}},
      {"acosh below -6e7 takes the same branch", ComplexAcosh, {-1e8, 0}, {ln2e8, kPi}},
      {"atanh of +infinity", ComplexAtanh, {kInf, 0}, {0, -kHalfPi}},
      {"atanh of -infinity i", ComplexAtanh, {0, -kInf}, {0, -kHalfPi}},
      {"tanh beyond 700 is 1 without overflow", ComplexTanh, {800, 0}, {1, 0}},
      {"tanh below -700 is -1", ComplexTanh, {-800, 1e-13}, {-1, 0}},
      {"acot 1 is pi/4", ComplexAcot, {1, 0}, {kPi / 4, 0}},
      {"log10 of 100 is 2", ComplexLog10, {100, 0}, {2, 0}},
      {"log of -1 is pi i", ComplexLog, {-1, 0}, {0, kPi}},
      {"exp of 0", ComplexExp, {0, 0}, {1, 0}},
      {"sin of a real stays real", ComplexSin, {2, 0}, {std::sin(2.0), 0}},
      {"cosh of a real stays real", ComplexCosh, {2, 0}, {std::cosh(2.0), 0}},
  };
  for (const Case& c : cases) {
    const COMPLEX_STRUCT r = c.f(c.z);
    EXPECT_EQ(r.re, c.expected.re) << c.what;
    EXPECT_EQ(r.im, c.expected.im) << c.what;
  }
}

// Agreement with values computed at 40 digits (mpmath), to 15 significant digits.
TEST(ComplexFunctions, AgreeWithHighPrecisionReference) {
  const Case cases[] = {
      {"sin", ComplexSin, {1.0, 2.0}, {3.1657785132161681, 1.9596010414216059}},
      {"cos", ComplexCos, {1.0, 2.0}, {2.0327230070196655, -3.0518977991518001}},
      {"tan near the real axis", ComplexTan, {0.5, 0.25}, {0.50450070269856398, 0.31242069250258881}},
      {"tan far from the real axis", ComplexTan, {0.5, 2.0}, {0.030215987322877575, 0.97994084996173806}},
      {"cot", ComplexCot, {0.75, -0.5}, {0.67748798557931101, 0.798184151323638}},
      {"sec", ComplexSec, {1.25, 0.5}, {0.95847942349008516, 1.3330280530270571}},
      {"csc", ComplexCsc, {0.75, 0.5}, {1.0440954839595082, -0.51792214515751612}},
      {"sinh", ComplexSinh, {1.0, 1.0}, {0.63496391478473611, 1.2984575814159773}},
      {"cosh", ComplexCosh, {0.5, 1.5}, {0.079765105306541903, 0.51978995477292118}},
      {"tanh", ComplexTanh, {0.5, -0.5}, {0.5640831412674985, -0.40389645531602574}},
      {"exp", ComplexExp, {1.0, 1.0}, {1.4686939399158852, 2.2873552871788424}},
      {"log", ComplexLog, {3.0, 4.0}, {1.6094379124341004, 0.92729521800161223}},
      {"log10", ComplexLog10, {-2.0, 0.5}, {0.31419446502515577, 1.2579834722618086}},
      {"asin", ComplexAsin, {0.5, 0.5}, {0.45227844715119068, 0.53063753095251783}},
      {"acos", ComplexAcos, {0.5, 0.5}, {1.1185178796437059, -0.53063753095251783}},
      {"atan", ComplexAtan, {1.0, 2.0}, {1.3389725222944936, 0.40235947810852509}},
      {"asinh", ComplexAsinh, {1.0, 1.0}, {1.0612750619050357, 0.66623943249251526}},
      {"acosh", ComplexAcosh, {2.0, 1.0}, {1.4693517443681853, 0.50735630321714456}},
      {"atanh", ComplexAtanh, {0.25, 0.5}, {0.20058661813123432, 0.48425449032996622}},
      {"acot 2", ComplexAcot, {2.0, 0.0}, {0.46364760900080612, 0.0}},
      {"acoth 2", ComplexAcoth, {2.0, 0.0}, {0.54930614433405485, 0.0}},
      {"acsch 2", ComplexAcsch, {2.0, 0.0}, {0.48121182505960345, 0.0}},
      {"asech 0.5", ComplexAsech, {0.5, 0.0}, {1.3169578969248167, 0.0}},
      {"asec 2", ComplexAsec, {2.0, 0.0}, {1.0471975511965977, 0.0}},
      {"acsc 2", ComplexAcsc, {2.0, 0.0}, {0.52359877559829887, 0.0}},
      // Real arguments outside the real domain: the branches of the principal value.
      {"asin 2 leaves pi/2 downwards", ComplexAsin, {2.0, 0.0}, {1.5707963267948966, -1.3169578969248167}},
      {"acos 2 leaves 0 upwards", ComplexAcos, {2.0, 0.0}, {0.0, 1.3169578969248167}},
      {"acosh -2 is the principal value", ComplexAcosh, {-2.0, 0.0}, {1.3169578969248167, 3.1415926535897932}},
  };
  for (const Case& c : cases) {
    const COMPLEX_STRUCT r = c.f(c.z);
    const double size = std::hypot(c.expected.re, c.expected.im);
    EXPECT_LE(std::hypot(r.re - c.expected.re, r.im - c.expected.im), 5e-15 * size)
        << c.what << " gave " << r.re << " " << r.im;
  }
  const COMPLEX_STRUCT p = ComplexPow({1, 1}, {2, -1});
  EXPECT_NEAR(p.re, 1.4900141243594482, 5e-15 * 4.4);
  EXPECT_NEAR(p.im, 4.1257444701618099, 5e-15 * 4.4);
}

// acosh is the principal value, real part at least 0 and imaginary part in (-pi, pi], on either
// side of the imaginary axis; so is asech, acosh of the reciprocal. Reference values: mpmath,
// 50 digits, rounded to the nearest double.
TEST(ComplexFunctions, AcoshIsThePrincipalValueLeftOfTheImaginaryAxis) {
  const Case cases[] = {
      {"above the real axis", ComplexAcosh, {-2.0, 0.5}, {1.3618009008578458, 2.863838397032079}},
      {"below the real axis", ComplexAcosh, {-2.0, -0.5}, {1.3618009008578458, -2.863838397032079}},
      {"inside the unit circle", ComplexAcosh, {-0.5, 0.5}, {0.5306375309525179, 2.0230747739460875}},
      {"next to the imaginary axis", ComplexAcosh, {-1e-5, 3.0}, {1.8184464592368101, 1.5707994890725567}},
      {"next to the negative real axis", ComplexAcosh, {-100.0, 1e-5}, {5.298292365610489, 3.141592553584793}},
      {"far out", ComplexAcosh, {-1e6, 1e6}, {14.855231328804193, 2.35619449019222}},
      {"right of the axis, by the formula", ComplexAcosh, {2.0, 0.5}, {1.3618009008578458, 0.27775425655771396}},
      {"asech", ComplexAsech, {-2.0, 0.5}, {0.13261586085051183, -2.056103667268239}},
  };
  for (const Case& c : cases) {
    const COMPLEX_STRUCT r = c.f(c.z);
    const double size = std::hypot(c.expected.re, c.expected.im);
    EXPECT_LE(std::hypot(r.re - c.expected.re, r.im - c.expected.im), 5e-15 * size)
        << c.what << " gave " << r.re << " " << r.im;
  }
}

// Rows of the inverse functions, whose small parts are what many rows are about (the real part
// -1e-10 of asinh just left of i, beside pi/2): each part to 15 digits of itself however small
// beside the other; a part given as 0, or a subnormal one, to a few units of the smallest double.
void ExpectPartNear(double got, double expected, const char* what) {
  const double tolerance = std::fmax(5e-15 * std::fabs(expected), 4 * std::numeric_limits<double>::denorm_min());
  EXPECT_NEAR(got, expected, tolerance) << what;
}
void ExpectPartsNear(const Case& c) {
  const COMPLEX_STRUCT r = c.f(c.z);
  ExpectPartNear(r.re, c.expected.re, c.what);
  ExpectPartNear(r.im, c.expected.im, c.what);
}

// asin, acos and asinh in the half of the plane where the formula's root points against z (there
// the sum would cancel to a few wrong digits), and all four beyond 6e7, where the square under the
// root loses its smaller part or overflows; and rows of the other half, where the formula itself
// holds. Reference values: mpmath, 50 digits, rounded to the nearest double.
TEST(ComplexFunctions, InverseFunctionsKeepTheirDigitsInEveryQuadrant) {
  const Case cases[] = {
      {"asinh left of the imaginary axis", ComplexAsinh, {-1e7, 2e7}, {-17.615961787735316, 1.1071487177940902}},
      {"asinh left, below", ComplexAsinh, {-1e5, -2e5}, {-13.010791601744224, -1.1071487177900905}},
      {"asinh left, near the real axis", ComplexAsinh, {-1000.0, 0.5}, {-7.6009028345417855, 0.000499999708333652}},
      {"asinh left, small", ComplexAsinh, {-0.5, 0.25}, {-0.4926756834207706, 0.2243284526346675}},
      {"asinh whose square overflows", ComplexAsinh, {1e200, 1e200}, {461.55673936964905, 0.7853981633974483}},
      {"asinh of a large imaginary number", ComplexAsinh, {0.0, 1e200}, {461.2101657793691, 1.5707963267948966}},
      {"asin above the real axis", ComplexAsin, {1e7, 2e7}, {0.4636476090008057, 17.615961787735316}},
      {"asin above, left", ComplexAsin, {-1e5, 0.5}, {-1.5707913267948963, 12.206072645517674}},
      {"asin above, small", ComplexAsin, {-0.5, 0.25}, {-0.5016088532755008, 0.2813960562452928}},
      {"asin below, by the formula", ComplexAsin, {1000.0, -2000.0}, {0.4636475690008097, -8.405621445759133}},
      {"asin whose square overflows", ComplexAsin, {1e300, 1.0}, {1.5707963267948966, 691.4686750787737}},
      {"acos below the real axis", ComplexAcos, {1e7, -2e7}, {1.1071487177940909, 17.615961787735316}},
      {"acos below, near the real axis", ComplexAcos, {1e5, -0.5}, {5.000000000208333e-06, 12.206072645517674}},
      {"acos below, small", ComplexAcos, {0.5, -0.25}, {1.0691874735193958, 0.2813960562452928}},
      {"acos above, by the formula", ComplexAcos, {-1000.0, 2000.0}, {2.0344438957957065, -8.405621445759133}},
      {"acos whose square overflows", ComplexAcos, {-1e300, -1e300}, {2.356194490192345, 691.8152486690536}},
      {"acosh whose square overflows", ComplexAcosh, {-1e300, 1.0}, {691.4686750787737, 3.141592653589793}},
      {"acosh of a large imaginary number", ComplexAcosh, {0.0, -1e200}, {461.2101657793691, -1.5707963267948966}},
      {"acosh far up the imaginary axis, left", ComplexAcosh, {-0.5, 1e100}, {230.95165647996453, 1.5707963267948966}},
  };
  for (const Case& c : cases) ExpectPartsNear(c);
}

// Where the logarithm formulas lose everything: the logarithm of a number next to 1 for a small
// argument, the square next to +-i, and the ratio of atan for a large argument, which rounds to -1
// and puts the value on the other side. Reference values: MPC, rounded to the nearest double.
TEST(ComplexFunctions, InverseFunctionsKeepTheirDigitsWhereTheFormulasCancel) {
  const Case cases[] = {
      {"asin of a small imaginary number", ComplexAsin, {0.0, 1e-15}, {0.0, 1.0000000000000001e-15}},
      {"atanh of a small number", ComplexAtanh, {1e-15, 1e-16}, {1e-15, 1e-16}},
      {"acosh just left of the imaginary axis", ComplexAcosh, {-1e-20, 1.5}, {1.1947632172871092, kHalfPi}},
      {"asinh just left of i", ComplexAsinh, {-1e-20, 1.0}, {-1e-10, 1.5707963266948965}},
      {"acsch just left of -i", ComplexAcsch, {-1e-20, 1.0}, {-1e-10, -1.5707963266948965}},
      // The true imaginary parts, 1e-300 and -1e-310, lie below 3.3e-16 of the whole and are dropped
      // as the residue of the logarithm (SnapTinyParts): the value shown is pi/2 alone.
      {"atan far up and right", ComplexAtan, {1e30, 1e300}, {kHalfPi, 0.0}},
      {"acot of a small number is near pi/2", ComplexAcot, {1e-300, 1e-310}, {kHalfPi, 0.0}},
      {"asec next to 1", ComplexAsec, {1.0, 1e-30}, {1.0000000000000001e-15, 1.0000000000000001e-15}},
  };
  for (const Case& c : cases) ExpectPartsNear(c);
}

// On a cut each function takes the side it has for every point of that cut; a nonzero part, however
// small, is on its own side, also beyond 6e7, where the value is ln 2|x| directly.
TEST(ComplexFunctions, InverseFunctionsTakeTheSideOfANonzeroPart) {
  const double ln2e8 = 19.113827924512311;
  const double acosh2 = 1.3169578969248168;
  const double atanh2 = 0.54930614433405489;  // Re atanh 2, Im atan 2i
  const Case cases[] = {
      {"asin beyond 1 from below", ComplexAsin, {2.0, 0.0}, {kHalfPi, -acosh2}},
      {"asin above the cut", ComplexAsin, {2.0, 1e-300}, {kHalfPi, acosh2}},
      {"asin above the cut beyond 6e7", ComplexAsin, {1e8, 1e-13}, {kHalfPi, ln2e8}},
      {"acos below the cut before -6e7", ComplexAcos, {-1e8, -1e-13}, {kPi, ln2e8}},
      {"acosh below the cut before -6e7", ComplexAcosh, {-1e8, -1e-13}, {ln2e8, -kPi}},
      {"acosh before -1 from above", ComplexAcosh, {-2.0, 0.0}, {acosh2, kPi}},
      {"acosh below the cut", ComplexAcosh, {-2.0, -1e-300}, {acosh2, -kPi}},
      {"atanh above the cut", ComplexAtanh, {2.0, 1e-300}, {atanh2, kHalfPi}},
      {"atan beyond i from the left", ComplexAtan, {0.0, 2.0}, {-kHalfPi, atanh2}},
      {"atan right of the cut beyond i", ComplexAtan, {1e-300, 2.0}, {kHalfPi, atanh2}},
      {"atan beyond -i from the right", ComplexAtan, {0.0, -2.0}, {kHalfPi, -atanh2}},
      {"atan left of the cut beyond -i", ComplexAtan, {-1e-300, -2.0}, {-kHalfPi, -atanh2}},
      {"asinh beyond -i from the right", ComplexAsinh, {0.0, -2.0}, {acosh2, -kHalfPi}},
      {"asinh left of the cut", ComplexAsinh, {-1e-300, -2.0}, {-acosh2, -kHalfPi}},
      {"acot between 0 and i from the right", ComplexAcot, {0.0, 0.5}, {kHalfPi, -atanh2}},
      {"acot left of its cut", ComplexAcot, {-1e-300, 0.5}, {-kHalfPi, -atanh2}},
  };
  for (const Case& c : cases) ExpectPartsNear(c);
}

// Outside a function's domain the result carries a not-a-number part and nothing else happens.
TEST(ComplexFunctions, DomainErrorsComeBackAsNotANumber) {
  const Case cases[] = {
      {"reciprocal of 0", ComplexReciprocal, {0, 0}, {}},
      {"cot at 0", ComplexCot, {0, 0}, {}},
      {"atanh at 1", ComplexAtanh, {1, 0}, {}},
      {"asec at 0", ComplexAsec, {0, 0}, {}},
      {"acsc at 0", ComplexAcsc, {0, 0}, {}},
      {"acot at 0", ComplexAcot, {0, 0}, {}},
      {"log at 0", ComplexLog, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    const COMPLEX_STRUCT r = c.f(c.z);
    EXPECT_TRUE(std::isnan(r.re) || std::isnan(r.im)) << c.what;
  }
  EXPECT_TRUE(std::isnan(ComplexDiv({1, 0}, {0, 0}).re));
}

TEST(ComplexFunctions, PowerOfZeroIsZeroForEveryExponent) {
  const COMPLEX_STRUCT exponents[] = {{0, 0}, {2, 0}, {-1, 3}, {0.5, 0}};
  for (const COMPLEX_STRUCT w : exponents) {
    const COMPLEX_STRUCT r = ComplexPow({0, 0}, w);
    EXPECT_EQ(r.re, 0.0);
    EXPECT_EQ(r.im, 0.0);
  }
}

TEST(ComplexFunctions, SnapTinyPartsIsRelativeToTheSize) {
  const COMPLEX_STRUCT a = SnapTinyParts({1.0, 1e-17});
  EXPECT_EQ(a.im, 0.0);
  const COMPLEX_STRUCT b = SnapTinyParts({1e-20, 1e-37});  // relative to |z|, not to 1
  EXPECT_EQ(b.re, 1e-20);
  EXPECT_EQ(b.im, 0.0);
  const COMPLEX_STRUCT c = SnapTinyParts({1e12, 1e-6});  // too large a scale: left alone
  EXPECT_EQ(c.im, 1e-6);
}

TEST(ComplexFunctions, HelpersOfTheFormulas) {
  EXPECT_EQ(InfinitySign(kInf), 1);
  EXPECT_EQ(InfinitySign(-kInf), -1);
  EXPECT_EQ(InfinitySign(1e308), 0);
  EXPECT_EQ(Log1p(0.0), 0.0);
  EXPECT_NEAR(Log1p(1e-10), 9.9999999995e-11, 1e-25);  // ln(1 + x) ~ x - x^2/2
  EXPECT_EQ(ComplexArg({0, 0}), 0.0);
  EXPECT_EQ(ComplexAbs({3, 4}), 5.0);
  EXPECT_NEAR(ComplexLogAbs({1e300, 1e300}), 690.77552789821368 + 0.34657359027997264, 1e-12);
}

}  // namespace
