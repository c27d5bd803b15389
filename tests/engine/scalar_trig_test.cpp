// Trigonometric functions and their inverses in degrees, radians and grads: exact values at the
// usual angles (12-decimal rounding), poles, the switch to radians, and reference values.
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
  });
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
      Error("cot 0 has no pole test but no value either", L"ctan(0)", -22, DEG),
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

// A complex argument (or a complex result of asin, asec, acsc) leaves the evaluation in radians.
TEST(ScalarTrig, ComplexValuesSwitchToRadians) {
  const struct {
    const char* what;
    const wchar_t* text;
    int angle;
    double re, im;
    int angleAfter;
  } cases[] = {
      // sin(1)cosh(1) and cos(1)sinh(1) from mpmath; only the real part is rounded.
      {"sin of 1+i takes 1 as radians", L"sin(1+i)", DEG, 1.298457581416, 0.63496391478473610826, ANGLE_RAD},
      {"from grads too", L"sin(1+i)", GRAD, 1.298457581416, 0.63496391478473610826, ANGLE_RAD},
      {"asin 2 is left in radians", L"asin(2)", DEG, 1.5707963267948966, -1.3169578969248168, ANGLE_RAD},
      {"acos 2 converts its real part and keeps degrees", L"acos(2)", DEG, 0, 1.3169578969248172, ANGLE_DEG},
      {"acos of a complex argument", L"acos(1+i)", GRAD, 0.90455689430238136413, -1.0612750619050356520, ANGLE_RAD},
      {"asin of a complex argument", L"asin(1+i)", DEG, 0.66623943249251525510, 1.0612750619050356520, ANGLE_RAD},
      {"a real sine keeps the unit", L"sin(30)", GRAD, 0.453990499740, 0, ANGLE_GRAD},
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
    EXPECT_EQ(g_AngleMode, c.angleAfter) << c.what;
  }
}

// Twelve-decimal values of the reference (mpmath): the rounding makes them exact.
TEST(ScalarTrig, AgreeWithHighPrecisionReference) {
  ExpectCases({
      Value("sin 1", L"sin(1)", 0.841470984808, 0, RAD),
      Value("cos 2", L"cos(2)", -0.416146836547, 0, RAD),
      Value("tan 1", L"tan(1)", 1.557407724655, 0, RAD),
      Value("sin 0.3", L"sin(0.3)", 0.295520206661, 0, RAD),
      Value("sin 10 degrees", L"sin(10)", 0.173648177667, 0, DEG),
      Value("cos 50 grads", L"cos(50)", 0.707106781187, 0, GRAD),
      Near("cot 1 is not rounded", L"ctan(1)", 0.64209261593433070301, 0, RAD),
  });
}

}  // namespace
