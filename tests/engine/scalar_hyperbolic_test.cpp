// Hyperbolic functions and their inverses: independent of the angle unit, reported by their own
// error codes where the value does not exist.
#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

// Reference values computed at 40 digits (mpmath); every unit must give the same.
TEST(ScalarHyperbolic, AgreeWithHighPrecisionReferenceInEveryUnit) {
  for (const int angle : {DEG, RAD, GRAD}) {
    ExpectCases({
        Near("sinh 1", L"sinh(1)", 1.1752011936438014569, 0, angle),
        Near("cosh 1", L"cosh(1)", 1.5430806348152437785, 0, angle),
        Near("tanh 0.5", L"tanh(0.5)", 0.4621171572600097585, 0, angle),
        Near("coth 1", L"ctanh(1)", 1.3130352854993313036, 0, angle),
        Near("sech 1", L"sech(1)", 0.64805427366388539957, 0, angle),
        Near("csch 1", L"csch(1)", 0.85091812823932154513, 0, angle),
        Near("asinh 1", L"asinh(1)", 0.88137358701954302523, 0, angle),
        Near("acosh 2", L"acosh(2)", 1.3169578969248167086, 0, angle),
        Near("atanh 0.5", L"atanh(0.5)", 0.5493061443340548457, 0, angle),
        Near("acoth 2", L"acoth(2)", 0.5493061443340548457, 0, angle),
        Near("asech 0.5", L"asech(0.5)", 1.3169578969248167086, 0, angle),
        Near("acsch 2", L"acsch(2)", 0.4812118250596034475, 0, angle),
        Near("acosh below 1 is complex", L"acosh(0.5)", 0, 1.0471975511965977462, angle),
        Near("sinh of a complex number", L"sinh(1+i)", 0.63496391478473610826, 1.2984575814159772948, angle),
    });
  }
}

TEST(ScalarHyperbolic, EdgesAndErrors) {
  ExpectCases({
      Value("tanh far out is exactly 1", L"tanh(800)", 1),
      Value("tanh far out on the left is exactly -1", L"tanh(0-800)", -1),
      Error("coth 0", L"ctanh(0)", -26),
      Error("csch 0", L"csch(0)", -30),
      Error("atanh 1", L"atanh(1)", -15),
      Error("acoth 1", L"acoth(1)", -16),
      Error("asech 0", L"asech(0)", -33),
      Error("acsch 0", L"acsch(0)", -34),
  });
  // A complex argument of a hyperbolic function leaves the angle unit alone.
  ClearCalcError();
  g_AngleMode = ANGLE_GRAD;
  EvaluateComplex(nullptr, L"sinh(1+i)", nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_AngleMode, ANGLE_GRAD);
}

// Far from the imaginary axis cosh and sinh overflow while tanh, coth, sech and csch have finite
// values: +-1 with an imaginary part far below a rounding, or numbers among the subnormal ones
// (exact to their last unit, 4.9e-324, a relative 1.5e-15 at 3e-309), or 0 where the true value
// lies below them. Reference values: mpmath, 50 digits.
TEST(ScalarHyperbolic, FarFromTheImaginaryAxisTheValuesAreFinite) {
  constexpr double kSubnormalUnits = 5e-15;
  ExpectCases({
      // true 1 + 2.4466109355823209443e-695i
      Value("tanh beyond the overflow of cosh", L"tanh(800+1*i)", 1, 0),
      Value("tanh on the left", L"tanh(-800+1*i)", -1, 0),
      // true 1 + 8.0263200669695017535e-613i and 1 + 7.4276196675424866781e-613i
      Value("tanh below the overflow keeps no rounding residue", L"tanh(705+1*i)", 1, 0),
      Value("tanh below the overflow is not above 1", L"tanh(705+0.5*i)", 1, 0),
      Value("tanh below the real axis", L"tanh(701+(-2)*i)", 1, 0),
      Value("coth", L"ctanh(800+1*i)", 1, 0),
      Value("coth on the left", L"ctanh(-710+3*i)", -1, 0),
      Near("sech", L"sech(711+1*i)", 1.7794680037493423593e-309, -2.7713572148154643151e-309, DEG, kSubnormalUnits),
      Near("sech on the left", L"sech(-711+1*i)", 1.7794680037493423593e-309, 2.7713572148154643151e-309, DEG,
           kSubnormalUnits),
      Near("csch", L"csch(711+1*i)", 1.7794680037493423593e-309, -2.7713572148154643151e-309, DEG, kSubnormalUnits),
      Near("csch on the left, below", L"csch(-711+(-2)*i)", 1.3705660191608927793e-309, 2.9947413870982015767e-309,
           DEG, kSubnormalUnits),
      Near("csch nearer the axis", L"csch(720+0.5*i)", 3.5669006278880781061e-313, -1.9486066940406367943e-313, DEG,
           2e-11),
      Near("sech of a real number beyond the overflow", L"sech(711)", 3.293467350449583117e-309, 0, DEG,
           kSubnormalUnits),
      Near("csch of a real number beyond the overflow", L"csch(-711)", -3.293467350449583117e-309, 0, DEG,
           kSubnormalUnits),
      // true 3.9635221909326970719e-348 - 6.1728200769997047075e-348i
      Value("sech below the smallest double", L"sech(800+1*i)", 0, 0),
  });
}

// Beyond |x| = 710.48 cosh x and sinh x overflow while sinh z and cosh z, multiplied by a cosine
// or sine below 1, may still be doubles. Reference values: GNU MPC at 300 bits.
TEST(ScalarHyperbolic, BeyondTheOverflowOfCoshTheFiniteValuesStay) {
  ExpectCases({
      Near("sinh", L"sinh(710.6+0.5*i)", 1.78614548344054543307e+308, 9.75775724826810867822e+307, DEG, 1e-15),
      Error("cosh whose imaginary part overflows", L"cosh((-711)+1*i)", -7),
  });
}

}  // namespace
