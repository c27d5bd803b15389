// Trigonometric functions and their inverses in degrees, radians and grads: exact values at the
// usual angles, poles, the switch to radians, and reference values at small, large and ordinary
// angles.
#include <cmath>
#include <cwchar>
#include <random>
#include <string>

#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

TEST(ScalarTrig, ExactValuesInEveryUnit) {
  ExpectCases({
      Value("sin 30 degrees is exactly one half", L"sin(30)", 0.5, 0, DEG),
      Value("sin pi/6 radians", L"sin(pi/6)", 0.5, 0, RAD),
      Value("sin 100/3 grads", L"sin(100/3)", 0.5, 0, GRAD),
      Value("sin 180 degrees is exactly 0", L"sin(180)", 0, 0, DEG),
      Value("sin pi is exactly 0", L"sin(pi)", 0, 0, RAD),
      Value("sin 200 grads is exactly 0", L"sin(200)", 0, 0, GRAD),
      Value("cos 60 degrees", L"cos(60)", 0.5, 0, DEG),
      Value("cos pi/3", L"cos(pi/3)", 0.5, 0, RAD),
      Value("cos 200/3 grads", L"cos(200/3)", 0.5, 0, GRAD),
      Value("cos 90 degrees", L"cos(90)", 0, 0, DEG),
      Value("tan 45 degrees", L"tan(45)", 1, 0, DEG),
      Value("tan pi/4", L"tan(pi/4)", 1, 0, RAD),
      Value("tan 50 grads", L"tan(50)", 1, 0, GRAD),
      Value("tan 180 degrees is no pole", L"tan(180)", 0, 0, DEG),
      Value("sec 60 degrees", L"sec(60)", 2, 0, DEG),
      Value("sec 0", L"sec(0)", 1, 0, RAD),
      Value("csc 30 degrees", L"csc(30)", 2, 0, DEG),
      Value("csc pi/6", L"csc(pi/6)", 2, 0, RAD),
      Value("sin squared: functions bind tighter than the power", L"sin 30^2", 0.25, 0, DEG),
      Value("cos pi/2 is exactly 0", L"cos(pi/2)", 0, 0, RAD),
      Value("cos 3pi/2 is exactly 0", L"cos(3*pi/2)", 0, 0, RAD),
      Value("sin 1000 pi is 0 within the rounding of pi", L"sin(1000*pi)", 0, 0, RAD),
      Value("sin -180 degrees", L"sin(-180)", 0, 0, DEG),
      Value("sin 390 degrees", L"sin(390)", 0.5, 0, DEG),
      Value("cos -300 degrees", L"cos(-300)", 0.5, 0, DEG),
      Value("tan 225 degrees", L"tan(225)", 1, 0, DEG),
      Value("tan -45 degrees", L"tan(-45)", -1, 0, DEG),
      Value("sec 180 degrees", L"sec(180)", -1, 0, DEG),
      Value("csc 270 degrees", L"csc(270)", -1, 0, DEG),
      Value("a whole number of half turns at any size", L"tan(1e20)", 0, 0, GRAD),
  });
}

// Values near 0, 1/2 and 1 that are not those values within the argument's rounding keep every
// digit. Reference values: mpmath, 50 digits, rounded to the nearest double.
TEST(ScalarTrig, SmallAndLargeAnglesKeepTheirDigits) {
  ExpectCases({
      Near("sin of a thousandth of a degree", L"sin(0.001)", 1.74532925190572e-05, 0, DEG, 1e-15),
      Near("sin of a small angle in radians", L"sin(0.000000005)", 5e-09, 0, RAD, 1e-15),
      Near("cos near a right angle", L"cos(89.999)", 1.7453292519140536e-05, 0, DEG, 1e-15),
      Near("tan of a small angle in grads", L"tan(0.0001)", 1.5707963267961886e-06, 0, GRAD, 1e-15),
      Near("sin of a million degrees", L"sin(1000000)", -0.984807753012208, 0, DEG, 1e-15),
      Near("sin of 1e20 degrees, 280 degrees beyond whole turns", L"sin(1e20)", -0.984807753012208, 0, DEG, 1e-15),
      Near("near 30 degrees but not within its rounding", L"sin(30.000000000001)", 0.5000000000000151, 0, DEG, 1e-15),
      Near("near pi but not within its rounding", L"sin(pi+0.0000001)", -9.999999971387727e-08, 0, RAD, 1e-15),
      Near("near 180 degrees", L"sin(180.0000001)", -1.7453291483773152e-09, 0, DEG, 1e-15),
      Near("near 270 degrees", L"cos(270.00001)", 1.745329247587788e-07, 0, DEG, 1e-15),
      Near("tan near its pole", L"tan(89.9999)", 572957.7951112213, 0, DEG, 1e-15),
      Near("sec near its pole", L"sec(89.9)", 572.9580860191678, 0, DEG, 1e-15),
      Near("csc near its pole", L"csc(0.01)", 6366.197749855753, 0, GRAD, 1e-15),
  });
}

// The real part of a complex value is 0 where its factor sin x or cos x is 0 within the rounding
// of x. Reference values: mpmath, 50 digits.
TEST(ScalarTrig, ComplexValuesWithAVanishingRealFactor) {
  const struct {
    const char* text;
    double im;
  } cases[] = {
      {"cos(pi/2+i)", -1.1752011936438014},
      {"sin(pi+i)", -1.1752011936438014},
      {"tan(pi/2+i)", 1.3130352854993313},
      {"csc(pi+i)", 0.85091812823932154},
  };
  for (const auto& c : cases) {
    const std::wstring text(c.text, c.text + std::char_traits<char>::length(c.text));
    ClearCalcError();
    g_AngleMode = ANGLE_RAD;
    COMPLEX_STRUCT r{};
    int done = 0;
    EvaluateComplex(&r, text.c_str(), &done, nullptr, 0, 10);
    EXPECT_EQ(g_ErrorCode, 0) << c.text;
    EXPECT_EQ(r.re, 0.0) << c.text;
    EXPECT_NEAR(r.im, c.im, 1e-15 * std::fabs(c.im)) << c.text;
  }
}

// Sines, cosines, tangents and cotangents of a few thousand angles against the C library's long double
// functions of the angle reduced in long double: each keeps its relative accuracy, at small and
// large angles alike.
TEST(ScalarTrig, GeneratedAnglesKeepTheirRelativeAccuracy) {
  constexpr long double kPiL = 3.141592653589793238462643383279502884L;
  std::mt19937_64 random(77);
  std::uniform_real_distribution<double> exponent(-8.0, 8.0);
  std::uniform_real_distribution<double> turns(-720.0, 720.0);
  const wchar_t* names[] = {L"sin", L"cos", L"tan", L"ctan"};
  double worst = 0;
  for (const int angle : {DEG, RAD, GRAD}) {
    const long double turn = angle == DEG ? 360.0L : angle == GRAD ? 400.0L : 2 * kPiL;
    for (int k = 0; k < 400; ++k) {
      const double x = k % 2 ? turns(random) : (k % 4 < 2 ? 1 : -1) * std::pow(10.0, exponent(random));
      // Radians go to the library whole: its own reduction is exact.
      const long double t = angle == RAD ? static_cast<long double>(x) : std::fmod(static_cast<long double>(x), turn) * (2 * kPiL / turn);
      const long double references[] = {std::sin(t), std::cos(t), std::tan(t), std::cos(t) / std::sin(t)};
      for (int f = 0; f < 4; ++f) {
        g_AngleMode = angle;
        const Applied r = ApplyOperator(names[f], {{x, 0.0}});
        ASSERT_EQ(r.error, 0) << x;
        const double reference = static_cast<double>(references[f]);
        const double error = std::fabs(r.top.re - reference) / std::fabs(reference);
        EXPECT_LE(error, 1e-15) << std::string(names[f], names[f] + std::wcslen(names[f])) << "(" << x
                                << ") in unit " << angle;
        worst = std::fmax(worst, error);
      }
    }
  }
  char worstText[32];
  std::snprintf(worstText, sizeof worstText, "%.3g", worst);
  RecordProperty("worst_relative_error", worstText);
}

TEST(ScalarTrig, PolesInEveryUnit) {
  ExpectCases({
      Error("tan 90 degrees", L"tan(90)", -21, DEG),
      Error("tan 270 degrees", L"tan(270)", -21, DEG),
      Error("tan -90 degrees", L"tan(-90)", -21, DEG),
      Error("tan pi/2", L"tan(pi/2)", -21, RAD),
      Error("tan 100 grads", L"tan(100)", -21, GRAD),
      Error("sec 90 degrees", L"sec(90)", -27, DEG),
      Error("sec pi/2", L"sec(pi/2)", -27, RAD),
      Error("sec 300 grads", L"sec(300)", -27, GRAD),
      Error("csc 0", L"csc(0)", -28, DEG),
      Error("csc 180 degrees", L"csc(180)", -28, DEG),
      Error("csc pi", L"csc(pi)", -28, RAD),
      Error("csc 200 grads", L"csc(200)", -28, GRAD),
      Error("cot 0 has no value", L"ctan(0)", -22, DEG),
      Error("cot 180 degrees", L"ctan(180)", -22, DEG),
      Error("cot -180 degrees", L"ctan(-180)", -22, DEG),
      Error("cot 400 grads", L"ctan(400)", -22, GRAD),
      Error("cot pi", L"ctan(pi)", -22, RAD),
      Error("cot within 13 decimals of 180 degrees", L"ctan(180.0000000000001)", -22, DEG),
  });
}

// The cotangent reduces degrees and grads exactly, as the tangent does: exact at the usual angles,
// every digit at large ones, and no pole beside 0, where the argument is exact. Reference values:
// mpmath, 50 digits, rounded to the nearest double.
TEST(ScalarTrig, CotangentReducesLikeTheTangent) {
  ExpectCases({
      Value("cot 45 degrees", L"ctan(45)", 1, 0, DEG),
      Value("cot -45 degrees", L"ctan(-45)", -1, 0, DEG),
      Value("cot 50 grads", L"ctan(50)", 1, 0, GRAD),
      Value("cot 90 degrees", L"ctan(90)", 0, 0, DEG),
      Value("cot 300 grads", L"ctan(300)", 0, 0, GRAD),
      Near("cot 30 degrees", L"ctan(30)", 1.7320508075688772, 0, DEG, 1e-15),
      Near("cot of 1e15 degrees", L"ctan(1e15)", -0.17632698070846498, 0, DEG, 1e-15),
      Near("cot of a large angle with a fraction", L"ctan(6068951.964476422)", 0.3256052933258672, 0, DEG, 1e-15),
      Near("cot of a tiny angle is large, not a pole", L"ctan(0.00000000000001)", 5729577951308232.0, 0, DEG, 1e-15),
      Near("cot 2.5 grads", L"ctan(2.5)", 25.45169957935708, 0, GRAD, 1e-15),
      Near("cot of a large angle in radians", L"ctan(1e300)", 0.7035075643976418, 0, RAD, 1e-15),
  });
}

TEST(ScalarTrig, InversesConvertTheirResult) {
  ExpectCases({
      Value("asin 0.5 is 30 degrees exactly", L"asin(0.5)", 30, 0, DEG),
      Near("asin 0.5 in radians", L"asin(0.5)", 0.52359877559829887308, 0, RAD),
      Near("asin 0.5 in grads", L"asin(0.5)", 33.333333333333333333, 0, GRAD),
      Value("asin 1 is exactly 90 degrees", L"asin(1)", 90, 0, DEG),
      Near("acos 0.5 in degrees", L"acos(0.5)", 60, 0, DEG),
      Near("atan 1 in degrees", L"atan(1)", 45, 0, DEG),
      Near("atan 1 in radians", L"atan(1)", 0.78539816339744830962, 0, RAD),
      Near("atan 1 in grads", L"atan(1)", 50, 0, GRAD),
      Near("acot 1 in degrees", L"acot(1)", 45, 0, DEG),
      Near("asec 2 in degrees", L"asec(2)", 60, 0, DEG),
      Near("acsc 2 in grads", L"acsc(2)", 100.0 / 3, 0, GRAD),
      Error("acot 0", L"acot(0)", -18, DEG),
      Error("asec 0", L"asec(0)", -31, DEG),
      Error("acsc 0", L"acsc(0)", -32, DEG),
  });
}

// A complex argument is an angle in the unit shown, and a complex inverse comes out in it; no
// evaluation changes the unit. Reference values: mpmath, 40 digits.
TEST(ScalarTrig, ComplexAnglesAreInTheUnitShown) {
  const struct {
    const char* what;
    const wchar_t* text;
    int angle;
    double re, im;
  } cases[] = {
      {"sin of 1+i degrees", L"sin(1+i)", DEG, 0.017455064658269850375, 0.017451520273648611324},
      {"sin of 1+i grads", L"sin(1+i)", GRAD, 0.015709255164266553649, 0.015706671307877277744},
      {"sin of 1+i radians", L"sin(1+i)", RAD, 1.2984575814159772948, 0.63496391478473610826},
      {"a whole turn less first: sin of 1000000+i degrees", L"sin(1000000+i)", DEG, -0.98495775161818668866,
       0.0030308863117022707474},
      {"sin of 180+i degrees has no real part", L"sin(180+i)", DEG, 0, -0.017454178629595111183},
      {"cos of 90+i degrees has none either", L"cos(90+i)", DEG, 0, -0.017454178629595111183},
      {"tan of 45+90i degrees", L"tan(45+90*i)", DEG, 0.086266738334054414697, 0.99627207622074994426},
      {"asin 2 in degrees", L"asin(2)", DEG, 90, -75.456129290216892004},
      {"acos 2 in degrees", L"acos(2)", DEG, 0, 75.456129290216892004},
      {"acos of 1+i in grads", L"acos(1+i)", GRAD, 57.585880414430836118, -67.562868832937459508},
      {"asin of 1+i in degrees", L"asin(1+i)", DEG, 38.172707627012247493, 60.806581949643713557},
      {"asin 2 in radians", L"asin(2)", RAD, 1.5707963267948966192, -1.3169578969248167086},
      {"a real sine", L"sin(30)", GRAD, 0.45399049973954679156, 0},
      // The order of the terms changes nothing: sin(i) + sin(30) in degrees.
      {"a complex term first", L"sin(i)+sin(30)", DEG, 0.5, 0.017454178629595111183},
      {"a complex term last", L"sin(30)+sin(i)", DEG, 0.5, 0.017454178629595111183},
  };
  for (const auto& c : cases) {
    ClearCalcError();
    g_AngleMode = c.angle;
    COMPLEX_STRUCT r{};
    int done = 0;
    EvaluateComplex(&r, c.text, &done, nullptr, 0, 10);
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
    EXPECT_NEAR(r.re, c.re, 5e-15 * std::hypot(c.re, c.im)) << c.what;
    EXPECT_NEAR(r.im, c.im, 5e-15 * std::hypot(c.re, c.im)) << c.what;
    EXPECT_EQ(g_AngleMode, c.angle) << c.what;
  }
}

// Reference values: mpmath, 50 digits, rounded to the nearest double.
TEST(ScalarTrig, AgreeWithHighPrecisionReference) {
  ExpectCases({
      Near("sin 1", L"sin(1)", 0.8414709848078965, 0, RAD, 1e-15),
      Near("cos 2", L"cos(2)", -0.4161468365471424, 0, RAD, 1e-15),
      Near("tan 1", L"tan(1)", 1.5574077246549023, 0, RAD, 1e-15),
      Near("sin 0.3", L"sin(0.3)", 0.29552020666133955, 0, RAD, 1e-15),
      Near("sin 10 degrees", L"sin(10)", 0.17364817766693036, 0, DEG, 1e-15),
      Near("cos 50 grads", L"cos(50)", 0.7071067811865476, 0, GRAD, 1e-15),
      Near("cot 1", L"ctan(1)", 0.64209261593433070301, 0, RAD),
  });
}

// Far from the real axis cosh and sinh of the imaginary part overflow, and so does the e^-y that
// the tangent works with below the axis, while tan, cot, sec and csc have finite values: +-i with a
// real part far below a rounding, or numbers among the subnormal ones (exact to their last unit,
// 4.9e-324), or 0 where the true value lies below them. Angles in radians. Reference values:
// mpmath, 50 digits.
TEST(ScalarTrig, FarFromTheRealAxisTheValuesAreFinite) {
  constexpr double kSubnormalUnits = 5e-15;
  ExpectCases({
      // true 2.4466109355823209443e-695 - i
      Value("tan far below the axis", L"tan(1+(-800)*i)", 0, -1, RAD),
      Value("tan far above it", L"tan(1+800*i)", 0, 1, RAD),
      // true 3.6439436729163808941e-617 - i and 3.8998575558147785616e-869 - i
      Value("tan just beyond the overflow of e^-y", L"tan(1+(-710)*i)", 0, -1, RAD),
      Value("tan of a negative real part, far below", L"tan(-2+(-1000)*i)", 0, -1, RAD),
      // true 2.4466109355823209443e-695 + i
      Value("cot far below the axis", L"ctan(1+(-800)*i)", 0, 1, RAD),
      // true 3.9635221909326970719e-348 + 6.1728200769997047075e-348i
      Value("sec below the smallest double", L"sec(1+800*i)", 0, 0, RAD),
      Near("sec", L"sec(1+711*i)", 1.7794680037493423593e-309, 2.7713572148154643151e-309, RAD, kSubnormalUnits),
      Near("csc below the axis", L"csc(1+(-711)*i)", 2.7713572148154643151e-309, 1.7794680037493423593e-309, RAD,
           kSubnormalUnits),
      Near("csc above it", L"csc(2+711*i)", 2.9947413870982015767e-309, 1.3705660191608927793e-309, RAD,
           kSubnormalUnits),
  });
}

// Next to the thresholds where the steps overflow the values stay: below the axis tan works with
// e^-y, and 2 e^-y overflows from y = -709.09 on, before e^-y itself does at -709.78; sin and cos
// multiply cosh y and sinh y, which overflow beyond |y| = 710.48, by a sine or cosine that may
// keep the product a double up to |y| = 746. Only a part that overflows is refused. Reference
// values: GNU MPC at 300 bits.
TEST(ScalarTrig, NextToTheOverflowTheFiniteValuesStay) {
  constexpr double kFewUnits = 1e-15;
  ExpectCases({
      // true 9.905e-617 - i and 9.905e-617 + i
      Value("tan where 2 e^-y overflows", L"tan(1+(-709.5)*i)", 0, -1, RAD),
      Value("cot there", L"ctan(1+(-709.5)*i)", 0, 1, RAD),
      Value("tan at the start of it", L"tan(2+(-709.1)*i)", 0, -1, RAD),
      Near("sin beyond the overflow of cosh", L"sin(0.5+710.6*i)", 9.75775724826810867822e+307,
           1.78614548344054543307e+308, RAD, kFewUnits),
      Near("sec there", L"sec(1.5+710.6*i)", 3.47551390611933974321e-310, 4.90096811224239559370e-309, RAD,
           kFewUnits),
      Error("cos whose imaginary part overflows", L"cos(1+(-711)*i)", -7, RAD),
      Error("sin beyond the largest double", L"sin(0.5+750*i)", -7, RAD),
  });
}

}  // namespace
