// Inverse trigonometric and hyperbolic functions of real arguments: real values in the real
// domain, in the angle unit, exact where the angle is a whole number of degrees; the principal
// complex value outside the domain; no digits lost to cancellation at large or small arguments.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// Table rows are checked to a few units in the last place of the reference, each part of its own:
// a part 0 is exactly 0, and a small part beside a large one (asin 1e308's pi/2 beside 710) keeps
// its digits.
constexpr double kTight = 1e-15;
void ExpectEachPart(std::initializer_list<Case> cases) {
  std::vector<Case> rows(cases);
  for (Case& row : rows) row.eachPart = true;
  ExpectCases(rows);
}

// Reference values in the tables: mpmath, 50 digits, rounded to the nearest double.

TEST(InverseAtRealArguments, RealValuesInTheAngleUnit) {
  ExpectEachPart({
      Value("acos -1 is 180 degrees exactly", L"acos(-1)", 180, 0, DEG),
      Value("acos -1 is 200 grads exactly", L"acos(-1)", 200, 0, GRAD),
      Value("acos -1 is pi", L"acos(-1)", kPi, 0, RAD),
      Value("asin 1 is pi/2 exactly", L"asin(1)", kHalfPi, 0, RAD),
      Value("asin 1 is 90 degrees", L"asin(1)", 90, 0, DEG),
      Value("asin -1 is -100 grads", L"asin(-1)", -100, 0, GRAD),
      Value("asin 0.5 is 30 degrees exactly", L"asin(0.5)", 30, 0, DEG),
      Value("asin 0.5 in grads is 100/3 rounded once", L"asin(0.5)", 33.333333333333336, 0, GRAD),
      Value("asin -0.5 is -30 degrees", L"asin(-0.5)", -30, 0, DEG),
      Value("acos 0.5 is 60 degrees", L"acos(0.5)", 60, 0, DEG),
      Value("acos -0.5 is 120 degrees", L"acos(-0.5)", 120, 0, DEG),
      Value("atan 1 is 45 degrees", L"atan(1)", 45, 0, DEG),
      Value("atan 1 is 50 grads", L"atan(1)", 50, 0, GRAD),
      Value("acot -1 is -45 degrees", L"acot(-1)", -45, 0, DEG),
      Value("asec 2 is 60 degrees", L"asec(2)", 60, 0, DEG),
      Value("asec -2 is 120 degrees", L"asec(-2)", 120, 0, DEG),
      Value("acsc 2 is 30 degrees", L"acsc(2)", 30, 0, DEG),
      Value("acsc -2 is -30 degrees", L"acsc(-2)", -30, 0, DEG),
      Value("asec 1 is 0", L"asec(1)", 0, 0, DEG),
      Near("an asin that came back complex", L"asin(0.1558909125371679)", 8.968469903406634, 0, DEG, kTight),
      Near("asin 0.3", L"asin(0.3)", 0.3046926540153975, 0, RAD, kTight),
      Near("acos 0.3 in grads", L"acos(0.3)", 80.60266319586434, 0, GRAD, kTight),
      Near("atan 7 in degrees", L"atan(7)", 81.86989764584402, 0, DEG, kTight),
      Near("acot 3", L"acot(3)", 0.3217505543966422, 0, RAD, kTight),
      Near("acot of a negative number stays on its side", L"acot(-0.25)", -75.96375653207352, 0, DEG, kTight),
      Near("asec just above 1: 1/x is not rounded first", L"asec(1.0000001)", 0.000447213576996616, 0, RAD, kTight),
      Near("acsc just below -1", L"acsc(-1.0000001)", -1.5703491132179, 0, RAD, kTight),
      Near("asec -3 in grads", L"asec(-3)", 121.63468959387855, 0, GRAD, kTight),
      Near("acsc 1.5 in degrees", L"acsc(1.5)", 41.810314895778596, 0, DEG, kTight),
      Near("acosh just above 1", L"acosh(1.0000001)", 0.0004472135919037347, 0, RAD, kTight),
      Near("asech just below 1", L"asech(0.9999999)", 0.0004472136140161622, 0, RAD, kTight),
      Near("atanh 0.5", L"atanh(0.5)", 0.5493061443340549, 0, RAD, kTight),
      Near("acoth just above 1", L"acoth(1.0000001)", 8.405621440467199, 0, RAD, kTight),
      Near("asinh -3", L"asinh(-3)", -1.8184464592320668, 0, RAD, kTight),
      Near("acsch 0.5", L"acsch(0.5)", 1.4436354751788103, 0, RAD, kTight),
  });
}

TEST(InverseAtRealArguments, NoCancellationAtLargeOrSmallArguments) {
  ExpectEachPart({
      Near("acos far right of the domain", L"acos(26771793.96)", 0, 17.796006607632595, RAD, kTight),
      Near("asin far left of the domain", L"asin(-141590.09)", -kHalfPi, 12.5538386524644, RAD, kTight),
      Near("acsch of a small negative number", L"acsch(-0.00000064)", -14.954944841152741, 0, RAD, kTight),
      Near("asech of a small negative number", L"asech(-0.000000052224)", 17.460870858164714, kPi, RAD, kTight),
      Near("asin of a small number", L"asin(0.000000005)", 5e-09, 0, RAD, kTight),
      Near("atan of a small number", L"atan(0.0001)", 9.999999966666667e-05, 0, RAD, kTight),
      Near("atanh of a small number", L"atanh(0.000000001)", 1e-09, 0, RAD, kTight),
      Near("asinh of a small negative number", L"asinh(-0.0000001)", -9.999999999999982e-08, 0, RAD, kTight),
      Near("acsch of a large number", L"acsch(100000000)", 1e-08, 0, RAD, kTight),
      Near("acoth of a large number", L"acoth(100000000)", 1e-08, 0, RAD, kTight),
      Near("acot of a large number", L"acot(100000000)", 1e-08, 0, RAD, kTight),
      Near("asec of a large number", L"asec(100000000)", 1.5707963167948966, 0, RAD, kTight),
      Near("acsc of a large number", L"acsc(100000000)", 1e-08, 0, RAD, kTight),
  });
}

TEST(InverseAtRealArguments, PrincipalValuesOutsideTheDomain) {
  ExpectEachPart({
      Near("asin 2 leaves pi/2 downwards", L"asin(2)", kHalfPi, -1.3169578969248168, RAD, kTight),
      Near("acos -2 leaves pi downwards", L"acos(-2)", kPi, -1.3169578969248168, RAD, kTight),
      Near("acos of a real argument is in degrees in both parts", L"acos(-2)", 180, -75.456129290216892004, DEG,
           kTight),
      Near("acosh -2", L"acosh(-2)", 1.3169578969248168, kPi, RAD, kTight),
      Near("acosh -1e8 takes the same branch", L"acosh(-100000000)", 19.11382792451231, kPi, RAD, kTight),
      Near("acosh 0.5", L"acosh(0.5)", 0, 1.0471975511965979, RAD, kTight),
      Near("atanh 2", L"atanh(2)", 0.5493061443340549, -kHalfPi, RAD, kTight),
      Near("acoth 0.5", L"acoth(0.5)", 0.5493061443340549, -kHalfPi, RAD, kTight),
      Near("asech 2", L"asech(2)", 0, 1.0471975511965979, RAD, kTight),
      Near("asech -0.5", L"asech(-0.5)", 1.3169578969248168, kPi, RAD, kTight),
      Near("asec 0.5", L"asec(0.5)", 0, 1.3169578969248168, RAD, kTight),
      Near("acsc -0.5", L"acsc(-0.5)", -kHalfPi, 1.3169578969248168, RAD, kTight),
      Error("acot 0", L"acot(0)", -18),
      Error("asec 0", L"asec(0)", -31),
      Error("acsc 0", L"acsc(0)", -32),
      Error("atanh 1", L"atanh(1)", -15),
      Error("acoth -1", L"acoth(-1)", -16),
      Error("acoth 0", L"acoth(0)", -16),
      Error("asech 0", L"asech(0)", -33),
      Error("acsch 0", L"acsch(0)", -34),
  });
}

// Beyond 8.9e307 twice the argument overflows; its logarithm is still the principal value's part.
// References: mpmath, 50 digits, rounded to the nearest double.
TEST(InverseAtRealArguments, HugeArgumentsDoNotOverflow) {
  ExpectEachPart({
      Near("asin 1e308", L"asin(1e308)", kHalfPi, -709.88935582272597, RAD, kTight),
      Near("acos -1e308 in degrees", L"acos(-1e308)", 180, -40673.664009902951, DEG, kTight),
      Near("acos -1e308", L"acos(-1e308)", kPi, -709.88935582272597, RAD, kTight),
      Near("acosh -1e308", L"acosh(-1e308)", 709.88935582272597, kPi, RAD, kTight),
      Near("asinh -1e308", L"asinh(-1e308)", -709.88935582272597, 0, RAD, kTight),
      Near("asin of the most negative double", L"asin(-1.7976931348623157e308)", -kHalfPi, 710.47586007394398, RAD,
           kTight),
      Near("asin far up the imaginary axis", L"asin(-1e308*i)", 0, -709.88935582272597, RAD, kTight),
      Near("acos far up the imaginary axis", L"acos(1e308*i)", kHalfPi, -709.88935582272597, RAD, kTight),
  });
}

// References by other means than the engine's: the C library's atan2, atan, asin, log and log1p
// through identities that lose nothing on the arguments generated below (|x| up to 1e9).
double AcoshOf(double a) {  // a >= 1
  if (a < 2) return std::log1p((a - 1) + std::sqrt((a - 1) * (a + 1)));
  return std::log(a) + std::log1p(std::sqrt((1 - 1 / a) * (1 + 1 / a)));
}
double AsechOf(double a) { return std::log1p(std::sqrt((1 - a) * (1 + a))) - std::log(a); }  // 0 < a <= 1
double AcosOf(double x) { return 2 * std::atan2(std::sqrt(1 - x), std::sqrt(1 + x)); }     // |x| <= 1
double AsinOf(double x) { return std::atan2(x, std::sqrt((1 - x) * (1 + x))); }          // |x| <= 1
double AtanOf(double x) {
  const double h = std::hypot(1.0, x);
  return std::fabs(x) <= 1 ? std::asin(x / h) : std::copysign(kHalfPi - std::asin(1 / h), x);
}
double AsecOf(double x) {  // |x| >= 1
  const double a = std::fabs(x);
  const double t = 2 * std::atan(std::sqrt((a - 1) / (a + 1)));
  return x > 0 ? t : kPi - t;
}
double AcscOf(double x) {  // |x| >= 1
  const double a = std::fabs(x);
  return std::copysign(2 * std::atan(1 / (a + std::sqrt((a - 1) * (a + 1)))), x);
}
double AsinhOf(double x) {
  const double a = std::fabs(x);
  return std::copysign(std::log1p(a + a * a / (1 + std::hypot(1.0, a))), x);
}
// The two logarithms have opposite signs, so their difference never cancels.
double AtanhOf(double x) { return 0.5 * (std::log1p(x) - std::log1p(-x)); }  // |x| < 1
double AcothOf(double a) {                                                    // a > 1
  if (a <= 2) return 0.5 * (std::log(a + 1) - std::log(a - 1));
  return AtanhOf(1 / a);
}
double AcschOf(double x) {
  const double a = std::fabs(x);
  const double y = 1 / a;
  return std::copysign(a >= 1 ? AsinhOf(y) : std::log1p(std::hypot(1.0, a)) - std::log(a), x);
}

struct Expected {
  double re;
  double im;
};

// How far a part lies from its reference, relative to the reference; any part beside a 0 is
// infinitely far.
double PartError(double got, double expected) {
  if (expected == 0.0) return got == 0.0 ? 0.0 : INFINITY;
  return std::fabs(got - expected) / std::fabs(expected);
}

// The principal value in radians.
Expected Reference(const std::wstring& name, double x) {
  const double a = std::fabs(x);
  const double sign = std::copysign(1.0, x);
  if (name == L"asin") {
    if (a <= 1) return {AsinOf(x), 0};
    return {sign * kHalfPi, -sign * AcoshOf(a)};
  }
  if (name == L"acos") {
    if (a <= 1) return {AcosOf(x), 0};
    return x > 0 ? Expected{0, AcoshOf(a)} : Expected{kPi, -AcoshOf(a)};
  }
  if (name == L"atan") return {AtanOf(x), 0};
  if (name == L"acot") return {std::copysign(std::atan2(1.0, a), x), 0};
  if (name == L"asec") {
    if (a >= 1) return {AsecOf(x), 0};
    return x > 0 ? Expected{0, AsechOf(a)} : Expected{kPi, -AsechOf(a)};
  }
  if (name == L"acsc") {
    if (a >= 1) return {AcscOf(x), 0};
    return {sign * kHalfPi, -sign * AsechOf(a)};
  }
  if (name == L"asinh") return {AsinhOf(x), 0};
  if (name == L"acosh") {
    if (x >= 1) return {AcoshOf(x), 0};
    if (x <= -1) return {AcoshOf(a), kPi};
    return {0, AcosOf(x)};
  }
  if (name == L"atanh") {
    if (a < 1) return {AtanhOf(x), 0};
    return {sign * AcothOf(a), -sign * kHalfPi};
  }
  if (name == L"acoth") {
    if (a > 1) return {sign * AcothOf(a), 0};
    return {AtanhOf(x), -sign * kHalfPi};
  }
  if (name == L"asech") {
    if (a <= 1) return {AsechOf(a), x > 0 ? 0 : kPi};
    return {0, AsecOf(x)};
  }
  return {AcschOf(x), 0};  // acsch
}

// A few thousand real arguments, in and out of each function's real domain, in the three units.
TEST(InverseAtRealArguments, GeneratedArgumentsAgreeWithTheLibraryIdentities) {
  const std::wstring trig[] = {L"asin", L"acos", L"atan", L"acot", L"asec", L"acsc"};
  const std::wstring hyperbolic[] = {L"asinh", L"acosh", L"atanh", L"acoth", L"asech", L"acsch"};
  std::vector<double> arguments;
  std::mt19937_64 random(20240519);
  std::uniform_real_distribution<double> near(-2.0, 2.0);
  std::uniform_real_distribution<double> exponent(-9.0, 9.0);
  std::uniform_real_distribution<double> closeness(-15.0, -1.0);
  for (int k = 0; k < 40; ++k) arguments.push_back(near(random));
  for (int k = 0; k < 40; ++k) arguments.push_back((k % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
  for (int k = 0; k < 20; ++k) arguments.push_back((k % 2 ? -1 : 1) * (1 + (k % 4 < 2 ? 1 : -1) * std::pow(10.0, closeness(random))));
  const double unitPerRadian[] = {180 / kPi, 1, 200 / kPi};  // by angle mode
  double worst = 0;
  for (const int angle : {DEG, RAD, GRAD}) {
    for (const bool isTrig : {true, false}) {
      for (const std::wstring& name : isTrig ? trig : hyperbolic) {
        for (const double x : arguments) {
          SCOPED_TRACE(::testing::Message() << std::string(name.begin(), name.end()) << "(" << x << ") angle " << angle);
          Expected e = Reference(name, x);
          const bool real = e.im == 0;
          // Values are in the unit, complex ones in both parts, and the unit stays.
          if (isTrig) {
            e.re *= unitPerRadian[angle];
            e.im *= unitPerRadian[angle];
          }
          g_AngleMode = angle;
          const Applied r = ApplyOperator(name.c_str(), {{x, 0.0}});
          ASSERT_EQ(r.error, 0);
          EXPECT_EQ(g_AngleMode, angle);
          // Each part to its own size, so that the small imaginary part of asin just above 1 keeps
          // its digits beside pi/2; a part 0 is exactly 0.
          const double error = std::fmax(PartError(r.top.re, e.re), PartError(r.top.im, e.im));
          EXPECT_LE(error, 1e-14) << r.top.re << " " << r.top.im << " against " << e.re << " " << e.im;
          if (!real) {
            EXPECT_NE(r.top.im, 0.0);
          }
          worst = std::fmax(worst, error);
        }
      }
    }
  }
  char worstText[32];
  std::snprintf(worstText, sizeof worstText, "%.3g", worst);
  RecordProperty("worst_relative_error", worstText);
}

}  // namespace
