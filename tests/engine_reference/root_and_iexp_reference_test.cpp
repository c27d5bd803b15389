// The root operators ("n root x" as typed, "x iroot n" as the keys apply it) and "a iexp b"
// (a x 10^b, the exponent key) against MPC's, swept from a fixed seed.
//
// A root is x^(1/n): a double exponent 1/n lies within half a unit of the true reciprocal, and a
// power of two's reciprocal is exact, so the root of the degree 2^-40 is x^(2^40), (-1)^(2^40) = 1,
// where the angle 2^40 pi rounded leaves a part of 1e-4. The bound is a few units of the root plus
// what the exponent's own rounding moves it by, |1/n - e| |log x| (e the exponent the engine can
// form), which is 0 for those degrees. a x 10^b of doubles has one true value, within the doubles
// where a and 10^b alone are not: 1e300 x 10^-600 is 1e-300; it is held to a few units of it.
#include <cmath>
#include <string>

#include "engine/complex.h"
#include "engine/scalar.h"
#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

constexpr double kUnits = 4.0;  // the "few units" of the bounds
constexpr double kPi = 3.141592653589793;
constexpr mpfr_prec_t kWideBits = 1600;  // beyond the 1074 bits of the largest reciprocal 2^1074

// An MPC number of kWideBits in each part.
class WideComplex : public MpComplex {
 public:
  WideComplex() : MpComplex(kWideBits) {}
  WideComplex(double re, double im) : MpComplex(re, im, kWideBits) {}
};

// A binary operator applied through its handler, as the key-driven evaluators apply it.
Outcome Apply(const wchar_t* name, COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  ClearCalcError();
  COMPLEX_STRUCT stack[2] = {a, b};
  int count = 2;
  FindScalarOperator(name)->handler(stack, &count, 0);
  const Outcome outcome{stack[0].re, stack[0].im, GetCalcError()};
  ClearCalcError();
  return outcome;
}

// ---- Roots ---------------------------------------------------------------------------------

// x^(1/n), checked typed as "n root x" (every other case) or applied as "x iroot n". The engine's
// exponent is the reciprocal of the degree, correctly rounded for a real degree and within a few
// units of it for a complex one. An odd whole degree of a negative real radicand has the real root
// -(|x|^(1/n)).
void CheckRoot(Sweep& sweep, COMPLEX_STRUCT x, COMPLEX_STRUCT n, bool typed) {
  const bool realOddRoot = x.im == 0.0 && x.re < 0.0 && n.im == 0.0 && std::fabs(std::fmod(n.re, 2.0)) == 1.0;
  WideComplex radicand(realOddRoot ? -x.re : x.re, x.im);
  WideComplex degree(n.re, n.im);
  WideComplex exponent, logX, root;
  mpc_ui_div(exponent, 1, degree, MPC_RNDNN);
  mpc_log(logX, radicand, MPC_RNDNN);
  mpc_mul(root, logX, exponent, MPC_RNDNN);
  mpc_exp(root, root, MPC_RNDNN);
  if (realOddRoot) mpc_neg(root, root, MPC_RNDNN);
  // How far the exponent the engine forms may lie from 1/n, times |log x|, in units of the root.
  long double exponentError = 0.0L;
  if (n.im == 0.0) {
    WideComplex rounded(1.0 / n.re, 0.0);
    mpc_sub(rounded, rounded, exponent, MPC_RNDNN);
    exponentError = MagnitudeOf(rounded);
  } else {
    exponentError = 4 * 0x1p-53L * MagnitudeOf(exponent);
  }
  const double bound = kUnits * (1.0 + static_cast<double>(exponentError * MagnitudeOf(logX) * 0x1p53L));
  const std::wstring degreeText = Typed(n.re, n.im);
  const std::wstring radicandText = Typed(x.re, x.im);
  if (typed) {
    sweep.Check(degreeText + L" root " + radicandText, TruthOf(root), bound);
  } else {
    sweep.Check(radicandText + L" iroot " + degreeText, Apply(L"iroot", x, n), TruthOf(root), bound);
  }
}

// Radicands on the unit circle or next to it (-1, +-i, the rounded points of angle t), whose
// roots of the degrees 2^-k stay within the doubles, and radicands of any size.
COMPLEX_STRUCT Radicand(Draw& draw) {
  switch (draw.Below(4)) {
    case 0: return draw.Coin() ? COMPLEX_STRUCT{-1.0, 0.0} : COMPLEX_STRUCT{0.0, draw.Sign()};
    case 1: {
      const double t = draw.Uniform(-kPi, kPi);
      return {std::cos(t), std::sin(t)};
    }
    case 2: return {draw.Sign() * draw.Decades(-300, 300), 0.0};
    default: return {draw.Sign() * draw.Decades(-5, 5), draw.Sign() * draw.Decades(-5, 5)};
  }
}

TEST(RootReference, RootsOfEveryDegree) {
  Sweep sweep("roots");
  CheckRoot(sweep, {-1.0, 0.0}, {0x1p-40, 0.0}, true);  // 1
  CheckRoot(sweep, {-1.0, 0.0}, {0x1p-40, 0.0}, false);
  Draw draw(3901);
  for (int k = 0; k < 1200; ++k) {
    COMPLEX_STRUCT x = Radicand(draw);
    COMPLEX_STRUCT n{0.0, 0.0};
    switch (k % 4) {
      case 0:  // 2^-j: the exponent 2^j exactly, the angle j doublings of arg x
        n.re = draw.Sign() * std::ldexp(1.0, -1 - draw.Below(1000));
        break;
      case 1:  // a small whole degree
        n.re = draw.Sign() * (2 + draw.Below(20));
        break;
      case 2:  // any size
        n.re = draw.Sign() * draw.Decades(-20, 5);
        break;
      default:  // a complex degree
        n = {draw.Sign() * draw.Decades(-3, 3), draw.Sign() * draw.Decades(-3, 3)};
        break;
    }
    // A root of a radicand off the unit circle by a degree near 0 lies far beyond the doubles.
    CheckRoot(sweep, x, n, k % 2 == 0);
  }
}

// ---- a iexp b ------------------------------------------------------------------------------

void CheckIexp(Sweep& sweep, COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  WideComplex factor(a.re, a.im);
  WideComplex exponent(b.re, b.im);
  WideComplex ten(10.0, 0.0);
  WideComplex product;
  mpc_log(product, ten, MPC_RNDNN);
  mpc_mul(product, product, exponent, MPC_RNDNN);
  mpc_exp(product, product, MPC_RNDNN);
  mpc_mul(product, product, factor, MPC_RNDNN);
  sweep.Check(Typed(a.re, a.im) + L" iexp " + Typed(b.re, b.im), Apply(L"iexp", a, b), TruthOf(product), kUnits);
}

// Factors of any size and exponents that take 10^b beyond the doubles while the product is not
// (and now and then the product too): whole and fractional exponents, complex factors and
// exponents.
TEST(IexpReference, ProductsWithPowersOfTen) {
  Sweep sweep("a iexp b");
  CheckIexp(sweep, {1e300, 0.0}, {-600.0, 0.0});  // 1e-300
  CheckIexp(sweep, {1e-300, 0.0}, {400.0, 0.0});  // 1e100
  Draw draw(3902);
  for (int k = 0; k < 1200; ++k) {
    const double size = draw.Uniform(-320, 320);  // the decimal exponent of the factor
    COMPLEX_STRUCT a{draw.Sign() * std::pow(10.0, size), 0.0};
    if (k % 4 == 3) a.im = a.re * draw.Sign() * draw.Decades(-3, 3);
    if (a.re == 0.0 || !IsFiniteComplex(a)) continue;
    // The product's decimal exponent, mostly within the doubles and now and then beyond them.
    const double target = draw.Chance(0.9) ? draw.Uniform(-323, 308) : draw.Sign() * draw.Uniform(308, 340);
    COMPLEX_STRUCT b{target - size, 0.0};
    if (draw.Coin()) b.re = std::round(b.re);
    if (k % 5 == 4) b.im = draw.Sign() * draw.Decades(-3, 20);
    CheckIexp(sweep, a, b);
  }
}

}  // namespace
