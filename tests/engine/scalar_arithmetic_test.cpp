// Arithmetic signs, percent, powers, roots, exponential and logarithms through whole expressions.
#include <cmath>
#include <random>
#include <string>

#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

TEST(ScalarArithmetic, SignsAndFrames) {
  ExpectCases({
      Value("a lone minus negates", L"-3", -3),
      Value("minus inside a parenthesis negates", L"2*(-3)", -6),
      Error("two binary operators in a row", L"2*-3", -1),
      Value("minus binds looser than the power", L"-2^2", -4),
      Value("a parenthesised negative base", L"(-2)^2", 4),
      Value("priorities", L"2+3*4", 14),
      Value("left-associative minus", L"10-4-3", 3),
      Value("left-associative division", L"8/4/2", 1),
      Value("complex product", L"(1+i)*(1-i)", 2, 0),
      Value("complex quotient", L"(1+i)/(1-i)", 0, 1),
      Error("division by zero", L"1/0", -5),
      Error("complex division by zero", L"(1+i)/(0*i)", -5),
      Value("percent of a number", L"50%", 0.5),
      Value("percent after a product", L"200*5%", 10),
      Error("percent of a complex number", L"(1+i)%", -54),
  });
}

TEST(ScalarArithmetic, PowersAndRoots) {
  ExpectCases({
      Value("power is right-associative", L"2^3^2", 512),
      Value("0^0 is 1", L"0^0", 1),
      Value("any number to the power 0", L"(3+4*i)^0", 1, 0),
      Value("square root as a power", L"2^0.5", 1.4142135623730951),
      Value("a whole exponent is taken as it stands", L"2^49", 562949953421312.0),
      Error("0 to a negative power is infinite: an overflow", L"0^(-1)", -7),
      Value("a negative base to a whole power is exact", L"(-3)^3", -27, 0),
      Value("a large odd power of a negative base stays real", L"(-1000)^5", -1e15, 0),
      Value("a negative base takes the exponent the positive one takes", L"(-2)^49", -562949953421312.0, 0),
      Value("an even negative power", L"(-2)^(-2)", 0.25, 0),
      Value("i squared drops the rounding residue", L"i^2", -1, 0),
      Error("power beyond the overflow", L"10^400", -7),
      Value("a power below the smallest double is 0, as a product's underflow", L"10^(-400)", 0),
      Value("degree on the left", L"3 root 8", 2),
      Value("square root by root", L"2 root 4", 2),
      Value("an odd whole root of a negative number is real", L"3 root (-8)", -2, 0),
      Value("a fifth root", L"5 root (-32)", -2, 0),
      Value("a negative odd degree", L"(-3) root (-8)", -0.5, 0),
      Value("an even root of a negative number stays complex", L"2 root (-4)", 0, 2),
      Near("a fractional degree keeps the principal root", L"2.5 root (-32)", 1.2360679774997896964,
           3.8042260651806142885),
      // The degree 2^-40: (-1)^(2^40) is 1 exactly, as "^" gives it.
      Value("a root of a tiny degree turns by its exact exponent", L"0.0000000000009094947017729282 root (-1)", 1, 0),
      Value("the same power by ^", L"(-1)^1099511627776", 1, 0),
      Value("sqrt of a negative", L"sqrt(-4)", 0, 2),
      Value("sqrt", L"sqrt(16)", 4),
      Error("a number glued to a name is no number", L"3+4i", -1),
      Error("a power of a negative needs parentheses", L"0^-1", -1),
  });
}

// Reference values: mpmath at 50 digits of the double the base and exponent are read as, rounded
// to the nearest double. Powers are refused only where the result overflows: every finite result
// is given, however large (the display shows its own "Out of range error" beyond 1e305, as for any
// product) or small.
TEST(ScalarArithmetic, PowersAgreeWithHighPrecisionReference) {
  constexpr double kUlp = 3e-16;  // the runtime's pow is within one unit in the last place
  ExpectCases({
      Near("a power far beyond 1e100", L"1.5^1000", 1.2338405969061735e+176, 0, DEG, kUlp),
      Near("a large base", L"20754.65^32", 1.4050547483940794e+138, 0, DEG, kUlp),
      Near("a tiny result", L"8190.82^(-56)", 7.13948038369382e-220, 0, DEG, kUlp),
      Near("a fractional base", L"123.456^78", 1.3738892549313765e+163, 0, DEG, kUlp),
      Near("an odd power of a negative base", L"(-1.5)^999", -8.22560397937449e+175, 0, DEG, kUlp),
      Near("a negative exponent", L"2.5^(-300)", 4.149515568880993e-120, 0, DEG, kUlp),
      Near("a base near 1", L"1.0001^100000", 22015.456048527954, 0, DEG, kUlp),
      Near("a base nearer 1 to a larger power", L"1.000000001^123456789", 1.1314011259994987, 0, DEG, kUlp),
      Near("1e-300 as a power", L"0.0000000001^30", 1.000000000000001e-300, 0, DEG, kUlp),
      Value("2^1000, exactly", L"0.5^(-1000)", 1.0715086071862673e+301),
      Value("the largest power of 2", L"2^1023", 8.98846567431158e+307),
      Value("the smallest double", L"2^(-1074)", 4.9406564584124654e-324),
      Value("below the smallest double", L"2^(-1075)", 0),
      Error("just beyond the largest double", L"2^1024", -7),
      Error("a small base to a large negative power", L"0.1^(-400)", -7),
      Error("a negative base beyond the overflow", L"(-2)^1025", -7),
      // exact whole powers
      Value("3^33", L"3^33", 5559060566555523.0),
      Value("(-3)^33", L"(-3)^33", -5559060566555523.0, 0),
      Value("7^18", L"7^18", 1628413597910449.0),
      Value("10^22", L"10^22", 1e22),
      Value("2^-3", L"2^(-3)", 0.125),
      Value("(-0.5)^-3", L"(-0.5)^(-3)", -8, 0),
      // unchanged: exponents that are not whole
      Value("2^0.5", L"2^0.5", 1.4142135623730951),
      Near("1.5^2.5", L"1.5^2.5", 2.7556759606310753605, 0),
  });
}

// Reference values as above. A whole power of a negative base is real and exact to the runtime's
// pow of its magnitude even next to the overflow, where the angle b x pi has rounded off a multiple
// of pi; it is refused only where the true value overflows.
TEST(ScalarArithmetic, WholePowersOfNegativeBasesNearTheOverflow) {
  ExpectCases({
      Value("the largest power of -2", L"(-2)^1023", -8.98846567431158e+307, 0),
      Value("10^308 of a negative base", L"(-10)^308", 1e+308, 0),
      Value("an even power next to the overflow", L"(-3)^646", 1.6608505280233425e+308, 0),
      Value("another base", L"(-7)^364", 4.1274950888965186e+307, 0),
      Value("a fractional base", L"(-1.5)^1750", 1.4444527745742028e+308, 0),
      Error("the first power of -2 that overflows", L"(-2)^1024", -7),
      Error("an odd power that overflows", L"(-3)^647", -7),
      Error("10^309 of a negative base", L"(-10)^309", -7),
  });
}

// Reference values as above. A power of a negative base by a fraction keeps each part that is not
// negligible beside the other, however small the power; one whose modulus underflows is 0. Its
// modulus goes by exp(b ln|a|), within about |b ln|a|| units of the reference.
TEST(ScalarArithmetic, SmallPowersOfNegativeBasesKeepTheirParts) {
  constexpr double kPolar = 1e-14;
  ExpectCases({
      Near("a tiny imaginary power", L"(-10)^(-20.5)", 0, -3.1622776601683792e-21, DEG, kPolar),
      Near("scaled up it shows no real part", L"(-10)^(-20.5)*1e30", 0, -3162277660.1683792, DEG, kPolar),
      Near("a small base", L"(-0.001)^6.5", 0, 3.16227766016838e-20, DEG, kPolar),
      Near("the square root of a tiny negative number", L"(-0.000000000000000000000000000001)^0.5", 0, 1e-15, DEG,
           kPolar),
      Value("the square root of -4 has no real residue", L"(-4)^0.5", 0, 2),
      Near("both parts stay", L"(-8)^(1/3)", 1, 1.7320508075688772, DEG, kPolar),
      Value("a modulus below the smallest double", L"(-10)^(-400.5)", 0, 0),
      Value("a modulus below the smallest double, positive exponent", L"(-0.5)^1100.5", 0, 0),
  });
}

// Whole powers of whole bases whose value a double holds exactly come out exactly; the exact
// value is formed here by repeated multiplication in 128-bit integers.
TEST(ScalarArithmetic, WholePowersHeldExactlyAreExact) {
  int failures = 0;
  for (int base = -100; base <= 100; ++base) {
    for (int exponent = 1; exponent <= 60; ++exponent) {
      unsigned __int128 magnitude = 1;
      const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 53;
      bool fits = true;
      for (int k = 0; k < exponent && fits; ++k) {
        magnitude *= static_cast<unsigned __int128>(base < 0 ? -base : base);
        fits = magnitude <= limit;
      }
      if (!fits) continue;
      const double exact = (base < 0 && exponent % 2 == 1 ? -1.0 : 1.0) * static_cast<double>(magnitude);
      const std::wstring text = L"(" + std::to_wstring(base) + L")^" + std::to_wstring(exponent);
      ClearCalcError();
      int done = 0;
      const COMPLEX_STRUCT r = EvaluateComplex(nullptr, text.c_str(), &done, nullptr, 0, 10);
      const bool exactly = r.re == exact && r.im == 0 && GetCalcError() == 0;
      if (!exactly && ++failures <= 5) ADD_FAILURE() << base << "^" << exponent;
      // The reciprocal powers of 2 are exact too.
      if (base == 2 || base == -2) {
        const std::wstring inverse = L"(" + std::to_wstring(base) + L")^(-" + std::to_wstring(exponent) + L")";
        ClearCalcError();
        const COMPLEX_STRUCT q = EvaluateComplex(nullptr, inverse.c_str(), &done, nullptr, 0, 10);
        if (q.re != 1.0 / exact && ++failures <= 5) ADD_FAILURE() << base << "^-" << exponent;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// How near a power a ^ b of a real b can come to its true value: a rounding of ln|a| or arg a
// moves it by |b ln|a|| + |b arg a| units in the last place; it must lie within two units of that
// and one more. On an axis arg a is a whole number of quarter turns, exact, and |b arg a| drops out.
double PowerTolerance(double b, double logAbsA, double argA) {
  return 2.0 * (std::fabs(b * logAbsA) + std::fabs(b * argA) + 1.0) * 0x1p-53;
}

// A power of i is exactly 1, i, -1 or -i at any whole exponent, a power of whole parts is exact
// while its parts are, and every other power lies within the tolerance above. Near the real axis
// arg a is small and so is the tolerance, which repeated squaring misses by far: every rounding
// of it doubles at each later squaring. Reference values: GNU MPC at 300 bits (mpmath at 50
// digits for the first rows).
TEST(ScalarArithmetic, WholePowersOfComplexBasesKeepTheirDigits) {
  constexpr double kArg06 = 0.9272952180016122;  // arg(0.6 + 0.8i); ln|0.6 + 0.8i| is below 1e-16
  ExpectCases({
      Value("a million", L"(0+1*i)^1000000", 1, 0),
      Value("the largest 32-bit number", L"(0+1*i)^2147483647", 0, -1),
      Value("10^15", L"(0+1*i)^1000000000000000", 1, 0),
      Value("10^300", L"i^(10^300)", 1, 0),
      Value("a negative exponent", L"(0+1*i)^(-3)", 0, 1),
      Value("an imaginary base other than i", L"(0+2*i)^3", 0, -8),
      Value("whole parts", L"(1+2*i)^20", -9653287, -1476984),
      Value("next to the overflow", L"(1+i)^2047", 8.9884656743115795386e+307, -8.9884656743115795386e+307),
      Value("2^-1024, subnormal", L"(1+i)^(-2048)", 5.5626846462680034577e-309, 0),
      Value("-2^-1050", L"(1+i)^(-2100)", -8.2890460584580949809e-317, 0),
      Near("a base off the axes", L"(0.6+0.8*i)^1000000", -0.73899463314476220148, -0.67371131223072635302, DEG,
           PowerTolerance(1e6, 0, kArg06)),
      Near("a base near the real axis", L"(1+0.0001*i)^100000", -0.839491187883421406498, -0.544293161474389093019,
           DEG, PowerTolerance(1e5, 5e-9, 1e-4)),
      Near("nearer, to 10^15", L"(1+0.0000000001*i)^1000000000000000", -0.999365804254871903328,
           0.0357489767128126540233, DEG, PowerTolerance(1e15, 5e-21, 1e-10)),
  });
}

// An exponent next to a large whole one turns a base on an axis by exactly that many quarter or
// half turns and the rest: b modulo 4 is exact. Reference values: GNU MPC at 300 bits.
TEST(ScalarArithmetic, PowersOnTheAxesTurnByTheExponentExactly) {
  ExpectCases({
      Near("i to 10^15 and a half", L"i^1000000000000000.5", 0.707106781186547524401, 0.707106781186547524401, DEG,
           PowerTolerance(1e15, 0, 0)),
      Value("-1 to 10^15 and a half", L"(-1)^1000000000000000.5", 0, 1),
      Value("-1 to a negative exponent next to a whole one", L"(-1)^(-999999999999999.5)", 0, 1),
      Value("2i to a whole power", L"(0+2*i)^1023", 0, -8.98846567431158e+307),
  });
}

// A result is refused with -7 exactly where its true value lies beyond the largest double, and a
// real base of any size keeps its real power exact. Reference values: mpmath at 50 digits, GNU MPC
// at 300 bits for the last rows.
TEST(ScalarArithmetic, PowersAtTheEndsOfTheRange) {
  ExpectCases({
      Value("a negative base beyond the range of its square", L"(-1e300)^1", -1e300, 0),
      Value("its reciprocal", L"(-1e300)^(-1)", -9.999999999999999475e-301, 0),
      Value("a positive one", L"1e300^1", 1e300),
      Error("(1+i)^2048 is 2^1024", L"(1+i)^2048", -7),
      Error("2^1024 as a real power", L"2^1024", -7),
      Error("(2i)^1024 is 2^1024", L"(0+2*i)^1024", -7),
      Error("a complex base above 1 to a huge power", L"(1+i)^(10^300)", -7),
      Value("one below 1 to a huge power", L"(0.5+0.5*i)^(10^300)", 0, 0),
      Near("just below the largest double", L"2^1023.9999999999999", 1.79769313486217424643e+308, 0, DEG, 3e-16),
      Near("a modulus beyond the largest double, both parts below it", L"(3+4*i)^441.06",
           1.61622021065169860781e+308, 1.07230809455890794883e+308, DEG,
           PowerTolerance(441.06, 1.6094379124341003, 0.9272952180016122)),
      Near("a negative base, the same", L"(-2)^1024.25", 1.51167371283193385763e+308, 1.51167371283193385763e+308,
           DEG, PowerTolerance(1024.25, 0.6931471805599453, 0)),
      Error("the parts beyond it too", L"(3+4*i)^441.2", -7),
  });
}

TEST(ScalarArithmetic, ExponentialAndLogarithms) {
  ExpectCases({
      Value("exp 0", L"exp(0)", 1),
      Value("ln e is 1", L"ln(e)", 1),
      Value("log 1000 is exactly 3", L"log(1000)", 3),
      Value("log 0.001 is exactly -3", L"log(0.001)", -3),
      Near("log of a negative number", L"log(0-1000)", 3, 1.3643763538418414, DEG, 1e-15),
      Value("ln of -1 is +pi i", L"ln(-1)", 0, 3.141592653589793),
      Value("ln of a negative difference", L"ln(0-1)", 0, 3.141592653589793),
      Value("ln 0 is pushed as not a number, without an error", L"ln(0)", kNaN, 0),
      // reference values: mpmath, 50 digits
      Value("ln 2", L"ln(2)", 0.6931471805599453),
      Value("log 2", L"log(2)", 0.3010299956639812),
      Near("ln keeps the digits of a small result", L"ln(1.0000001)", 9.999999505838704e-08, 0, DEG, 1e-15),
      Near("log keeps the digits of a small result", L"log(1.0000001)", 4.3429446044209946e-08, 0, DEG, 1e-15),
  });
}

// Reference values computed at 40 digits (mpmath).
TEST(ScalarArithmetic, AgreeWithHighPrecisionReference) {
  ExpectCases({
      Near("real power", L"1.5^2.5", 2.7556759606310753605, 0),
      Near("real power with an inexact exponent", L"2^0.3", 1.2311444133449162845, 0),
      Near("complex power", L"(1+i)^(2-i)", 1.490014124359448175718709665, 4.125744470161809903413981274),
      Near("i to the power i", L"i^i", 0.2078795763507619085469556198, 0),
      Near("exp of a complex number", L"exp(1+i)", 1.4686939399158851571, 2.2873552871788423912),
  });
}

TEST(ScalarArithmetic, KeyOnlyOperators) {
  Applied r = ApplyOperator(L"iroot", {{8, 0}, {3, 0}});
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.top.re, 2.0);  // degree on the right
  EXPECT_EQ(g_LastOperand, 3.0);
  r = ApplyOperator(L"iexp", {{2.5, 0}, {3, 0}});
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.top.re, 2500.0);
  EXPECT_EQ(r.count, 1);
  r = ApplyOperator(L"iroot", {{-1, 0}, {0x1p-40, 0}});
  EXPECT_EQ(r.top.re, 1.0);
  EXPECT_EQ(r.top.im, 0.0);
}

// a x 10^b where 10^b alone lies beyond the doubles and the product does not; refused only where
// the product overflows. References: mpmath, 50 digits.
TEST(ScalarArithmetic, IexpScalesBeforeItMultiplies) {
  const struct {
    const char* name;
    COMPLEX_STRUCT a, b;
    double re, im;
    int error;
  } cases[] = {
      {"10^-600 underflows alone", {1e300, 0}, {-600, 0}, 1.0000000000000000525e-300, 0, 0},
      {"10^400 overflows alone", {1e-300, 0}, {400, 0}, 1.0000000000000000251e+100, 0, 0},
      {"a complex factor, a subnormal product", {3e300, -4e300}, {-615, 0}, 3.0000000000000001575e-315,
       -4.0000000000000002100e-315, 0},
      {"the product overflows", {10, 0}, {308.5, 0}, 0, 0, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Applied r = ApplyOperator(L"iexp", {c.a, c.b});
    EXPECT_EQ(r.error, c.error);
    if (c.error != 0) continue;
    EXPECT_NEAR(r.top.re, c.re, 2.3e-16 * std::fabs(c.re) + 0x1p-1074);
    EXPECT_NEAR(r.top.im, c.im, 2.3e-16 * std::fabs(c.im) + 0x1p-1074);
  }
}

TEST(ScalarArithmetic, LastOperandIsTheRightOperand) {
  const struct {
    const wchar_t* text;
    double lastOperand;
  } cases[] = {{L"2+3", 3}, {L"7-5", 5}, {L"6/4", 4}, {L"2^5", 5}, {L"3 root 8", 3}, {L"0^0", 0}};
  for (const auto& c : cases) {
    ClearCalcError();
    g_LastOperand = -99;
    int done = 0;
    EvaluateComplex(nullptr, c.text, &done, nullptr, 0, 10);
    EXPECT_EQ(g_LastOperand, c.lastOperand);
  }
  // A negation is not a binary operation.
  ClearCalcError();
  g_LastOperand = -99;
  EvaluateComplex(nullptr, L"-4", nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_LastOperand, -99);
}

// An odd whole root of a negative real is the negative of the root of its magnitude, bit for bit,
// from the root operator (the degree left) and the key evaluators' x-th root (the degree right)
// alike. Reference values: mpmath, 40 digits. A root is the power by the degree's reciprocal
// rounded once, which moves a root of a number far from 1 by up to |ln x| / 2^53 of itself.
TEST(ScalarArithmetic, OddRootsOfNegativeNumbersAreReal) {
  ExpectCases({
      Near("cube root of -2", L"3 root (-2)", -1.2599210498948731648, 0, DEG, 3e-16),
      Near("seventh root of a tiny number", L"7 root (-1e-300)", -1.3894954943731376371e-43, 0, DEG, 7e-14),
      Near("cube root of a huge number", L"3 root (-1e308)", -4.6415888336127788924e+102, 0, DEG, 7e-14),
      Near("ninth root", L"9 root (-123.456)", -1.7076161149188921767, 0, DEG, 3e-16),
  });
  std::mt19937_64 random(58);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int k = 0; k < 2000; ++k) {
    const double x = std::pow(10.0, exponent(random));
    const double degree = 2.0 * static_cast<double>(random() % 50) + 1.0;
    COMPLEX_STRUCT stack[2] = {{degree, 0}, {x, 0}};
    int count = 2;
    ClearCalcError();
    HandleRoot(stack, &count, 0);
    const double positive = stack[0].re;
    stack[0] = {degree, 0};
    stack[1] = {-x, 0};
    count = 2;
    HandleRoot(stack, &count, 0);
    ASSERT_EQ(stack[0].re, -positive) << degree << " root -" << x;
    ASSERT_EQ(stack[0].im, 0.0);
    stack[0] = {-x, 0};
    stack[1] = {degree, 0};
    count = 2;
    HandleIroot(stack, &count, 0);
    ASSERT_EQ(stack[0].re, -positive) << "-" << x << " iroot " << degree;
    ASSERT_EQ(stack[0].im, 0.0);
  }
}

}  // namespace
