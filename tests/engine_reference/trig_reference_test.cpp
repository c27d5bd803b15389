// The trigonometric and hyperbolic functions and the exponential of complex arguments against
// MPC's, swept from a fixed seed across the thresholds where their steps overflow: e^|t| and
// cosh t leave the doubles at |t| = 709.78 and 710.48, e^|t| / 2 times a sine or cosine up to
// about |t| = 746, and 2 e^|t| already at 709.09. A function whose value is a double gives it, at
// any argument, within a few units of its condition |z f'(z) / f(z)|: how far a rounding of the
// argument moves it.
#include <iterator>
#include <string>

#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

// The "few units" of the bound: tanh and coth are quotients of sinh and cosh, coth and cot take a
// reciprocal more, and each step rounds; on 400000 arguments they stay within 6 units.
constexpr double kFunctionUnits = 8.0;

// Each function as a quotient of the sine and cosine of its argument (sinh and cosh for the
// hyperbolic ones), or the exponential.
enum class Form { kSin, kCos, kTan, kCot, kSec, kCsc, kExp };

struct Function {
  const wchar_t* name;  // as the engine spells it
  Form form;
};

const Function kTrigonometric[] = {{L"sin", Form::kSin}, {L"cos", Form::kCos}, {L"tan", Form::kTan},
                                   {L"ctan", Form::kCot}, {L"sec", Form::kSec}, {L"csc", Form::kCsc}};
const Function kHyperbolic[] = {{L"sinh", Form::kSin}, {L"cosh", Form::kCos}, {L"tanh", Form::kTan},
                                {L"ctanh", Form::kCot}, {L"sech", Form::kSec}, {L"csch", Form::kCsc},
                                {L"exp", Form::kExp}};

// Checks every function of a family at z = re + i im: the value from one sine and cosine (or
// sinh and cosh) of z, and the condition |z f'(z) / f(z)|, which is |z| times |cos / sin| for sin
// and csc, |sin / cos| for cos and sec, |1 / (sin cos)| for tan and cot (up to sign, the same with
// sinh and cosh), |z| for exp. A quotient of the two is within 2^-250 of |f(z)|, which is what the
// distance of a result is measured against; a part far smaller than that (the real part of tan far
// below the real axis, 1e-616) is not carried.
void CheckFamily(Sweep& sweep, const Function* functions, int count, bool hyperbolic, double re, double im) {
  MpComplex z(re, im);
  MpComplex s, c;
  if (hyperbolic) {
    mpc_sinh(s, z, MPC_RNDNN);
    mpc_cosh(c, z, MPC_RNDNN);
  } else {
    mpc_sin_cos(s, c, z, MPC_RNDNN, MPC_RNDNN);
  }
  MpComplex cOverS, sOverC, overSinCos;
  mpc_div(cOverS, c, s, MPC_RNDNN);
  mpc_div(sOverC, s, c, MPC_RNDNN);
  mpc_mul(overSinCos, s, c, MPC_RNDNN);
  mpc_ui_div(overSinCos, 1, overSinCos, MPC_RNDNN);
  const long double size = MagnitudeOf(z);
  for (int n = 0; n < count; ++n) {
    MpComplex value;
    long double slope = 1.0L;
    switch (functions[n].form) {
      case Form::kSin: mpc_set(value, s, MPC_RNDNN), slope = MagnitudeOf(cOverS); break;
      case Form::kCos: mpc_set(value, c, MPC_RNDNN), slope = MagnitudeOf(sOverC); break;
      case Form::kTan: mpc_set(value, sOverC, MPC_RNDNN), slope = MagnitudeOf(overSinCos); break;
      case Form::kCot: mpc_set(value, cOverS, MPC_RNDNN), slope = MagnitudeOf(overSinCos); break;
      case Form::kSec: mpc_ui_div(value, 1, c, MPC_RNDNN), slope = MagnitudeOf(sOverC); break;
      case Form::kCsc: mpc_ui_div(value, 1, s, MPC_RNDNN), slope = MagnitudeOf(cOverS); break;
      case Form::kExp: mpc_exp(value, z, MPC_RNDNN); break;
    }
    const long double condition = size * slope;
    sweep.Check(std::wstring(functions[n].name) + L"(" + Typed(re, im) + L")", TruthOf(value),
                kFunctionUnits * (condition + 1.0));
  }
}

// A coordinate across the thresholds: next to 709.09, 709.78 or 710.48, anywhere up to 750, or
// further out, of either sign.
double FarCoordinate(Draw& draw) {
  const double thresholds[] = {709.0896, 709.7827, 710.4758};
  switch (draw.Below(4)) {
    case 0: case 1: return draw.Sign() * (thresholds[draw.Below(3)] + draw.Uniform(-0.05, 0.05));
    case 2: return draw.Sign() * draw.Uniform(700, 750);
    default: return draw.Sign() * draw.Uniform(750, 1500);
  }
}

// A coordinate of ordinary size: small, near the axis, or up to a hundred.
double NearCoordinate(Draw& draw) {
  switch (draw.Below(3)) {
    case 0: return draw.Sign() * draw.Decades(-12, 0);
    case 1: return draw.Uniform(-4, 4);
    default: return draw.Sign() * draw.Decades(0, 2);
  }
}

// Arguments far from the real axis for the trigonometric functions, far from the imaginary axis
// for the hyperbolic ones and the exponential, and of ordinary size, with real arguments for the
// latter (a real trigonometric argument goes by the angle unit and its pole test).
void SweepFamily(const char* family, const Function* functions, int count, bool hyperbolic, std::uint64_t seed) {
  Sweep sweep(family);
  Draw draw(seed);
  for (int k = 0; k < 1000; ++k) {
    const double far = k % 3 == 2 ? NearCoordinate(draw) * 5.0 : FarCoordinate(draw);
    double near = NearCoordinate(draw);
    if (hyperbolic && draw.Below(8) == 0) near = 0.0;
    if (hyperbolic) {
      CheckFamily(sweep, functions, count, true, far, near);
    } else {
      CheckFamily(sweep, functions, count, false, near, far);
    }
  }
}

TEST(TrigReference, TrigonometricFunctionsOfComplexArguments) {
  SweepFamily("trigonometric", kTrigonometric, static_cast<int>(std::size(kTrigonometric)), false, 3811);
}

TEST(TrigReference, HyperbolicFunctionsAndTheExponential) {
  SweepFamily("hyperbolic", kHyperbolic, static_cast<int>(std::size(kHyperbolic)), true, 3812);
}

}  // namespace
