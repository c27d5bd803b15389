// The trigonometric and hyperbolic functions and the exponential of complex arguments against
// MPC's, swept from a fixed seed across the thresholds where their steps overflow: e^|t| and
// cosh t leave the doubles at |t| = 709.78 and 710.48, e^|t| / 2 times a sine or cosine up to
// about |t| = 746, and 2 e^|t| already at 709.09. A function whose value is a double gives it, at
// any argument, within a few units of its condition |z f'(z) / f(z)|: how far a rounding of the
// argument moves it.
#include <string>
#include <vector>

#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

// The "few units" of the bound: tanh and coth are quotients of sinh and cosh, coth and cot take a
// reciprocal more, and each step rounds; on 400000 arguments they stay within 6 units.
constexpr double kFunctionUnits = 8.0;

// f'/f of each function, from the sine and cosine (or their hyperbolic kin) of the argument.
enum class Slope {
  kCosOverSin,    // sin, csc (up to sign); sinh, csch with the hyperbolic pair
  kSinOverCos,    // cos, sec; cosh, sech
  kOverSinTimesCos,  // tan, cot; tanh, coth
  kOne,           // exp
};

struct Function {
  const wchar_t* name;  // as the engine spells it
  int (*value)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
  bool reciprocal;  // the engine's function is 1 / value
  bool hyperbolic;  // its slope goes by sinh and cosh
  Slope slope;
};

const Function kTrigonometric[] = {
    {L"sin", mpc_sin, false, false, Slope::kCosOverSin},   {L"cos", mpc_cos, false, false, Slope::kSinOverCos},
    {L"tan", mpc_tan, false, false, Slope::kOverSinTimesCos}, {L"ctan", mpc_tan, true, false, Slope::kOverSinTimesCos},
    {L"sec", mpc_cos, true, false, Slope::kSinOverCos},    {L"csc", mpc_sin, true, false, Slope::kCosOverSin},
};
const Function kHyperbolic[] = {
    {L"sinh", mpc_sinh, false, true, Slope::kCosOverSin},   {L"cosh", mpc_cosh, false, true, Slope::kSinOverCos},
    {L"tanh", mpc_tanh, false, true, Slope::kOverSinTimesCos}, {L"ctanh", mpc_tanh, true, true, Slope::kOverSinTimesCos},
    {L"sech", mpc_cosh, true, true, Slope::kSinOverCos},    {L"csch", mpc_sinh, true, true, Slope::kCosOverSin},
    {L"exp", mpc_exp, false, true, Slope::kOne},
};

// |z f'(z) / f(z)|.
long double ConditionOf(const Function& f, mpc_ptr z) {
  if (f.slope == Slope::kOne) return MagnitudeOf(z);
  MpComplex s, c, ratio;
  if (f.hyperbolic) {
    mpc_sinh(s, z, MPC_RNDNN);
    mpc_cosh(c, z, MPC_RNDNN);
  } else {
    mpc_sin_cos(s, c, z, MPC_RNDNN, MPC_RNDNN);
  }
  switch (f.slope) {
    case Slope::kCosOverSin: mpc_div(ratio, c, s, MPC_RNDNN); break;
    case Slope::kSinOverCos: mpc_div(ratio, s, c, MPC_RNDNN); break;
    default:
      mpc_mul(ratio, s, c, MPC_RNDNN);
      mpc_ui_div(ratio, 1, ratio, MPC_RNDNN);
      break;
  }
  mpc_mul(ratio, ratio, z, MPC_RNDNN);
  return MagnitudeOf(ratio);
}

void CheckFunction(Sweep& sweep, const Function& f, double re, double im) {
  MpComplex z(re, im);
  MpComplex value;
  f.value(value, z, MPC_RNDNN);
  if (f.reciprocal) mpc_ui_div(value, 1, value, MPC_RNDNN);
  const long double condition = ConditionOf(f, z);
  sweep.Check(std::wstring(f.name) + L"(" + Typed(re, im) + L")", TruthOf(value), kFunctionUnits * (condition + 1.0));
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
  for (int k = 0; k < 600; ++k) {
    const double far = k % 3 == 2 ? NearCoordinate(draw) * 5.0 : FarCoordinate(draw);
    double near = NearCoordinate(draw);
    if (hyperbolic && draw.Below(8) == 0) near = 0.0;
    for (int n = 0; n < count; ++n) {
      if (hyperbolic) {
        CheckFunction(sweep, functions[n], far, near);
      } else {
        CheckFunction(sweep, functions[n], near, far);
      }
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
