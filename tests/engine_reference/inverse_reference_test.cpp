// The inverse trigonometric and hyperbolic functions of complex arguments against MPC's, swept from
// a fixed seed: arguments of ordinary size, next to the branch points +-1 and +-i, tiny ones down
// to the subnormal numbers, huge ones up to 1e308, and points on each branch cut and a tiny part
// off it on either side. The reciprocal functions are their base functions at 1/z, worked out in
// MPC.
//
// The bound is a few units outright, not a multiple of the condition: the argument is a double
// that the line types exactly, and each value is a well-defined function of it, which a double
// routine can give to within a few roundings wherever it avoids cancelling, however steep the
// function is there (next to +-1, asin moves by the square root of the distance).
//
// On a cut the engine takes one side for every point (complex_inverse.cpp lists them), where MPC
// goes by the sign of a zero part; the truth is MPC's value at the zero of that side. A nonzero
// part, however small, is on its own side of the cut, and both sides are checked.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

// The "few units" of the bound: the parts are each within about two units of their own size.
constexpr double kInverseUnits = 4.0;

enum class Base { kAsin, kAcos, kAtan, kAsinh, kAcosh, kAtanh };

struct Function {
  const wchar_t* name;  // as the engine spells it
  Base base;
  bool ofReciprocal;  // the base function at 1/z
};

const Function kFunctions[] = {
    {L"asin", Base::kAsin, false},   {L"acos", Base::kAcos, false},   {L"atan", Base::kAtan, false},
    {L"acsc", Base::kAsin, true},    {L"asec", Base::kAcos, true},    {L"acot", Base::kAtan, true},
    {L"asinh", Base::kAsinh, false}, {L"acosh", Base::kAcosh, false}, {L"atanh", Base::kAtanh, false},
    {L"acsch", Base::kAsinh, true},  {L"asech", Base::kAcosh, true},  {L"acoth", Base::kAtanh, true},
};

// The sign of the zero part that puts w, on an axis, on the side of a cut the engine takes:
// beyond 1 on the real axis asin, acos and atanh take the value from below and before -1 that from
// above, acosh that from above; on the imaginary axis atan takes the value from the left beyond i
// and from the right beyond -i, asinh that from the right. Off the cuts the sign does not matter.
void PutOnTheEnginesSide(mpc_ptr w, Base base) {
  mpfr_ptr re = mpc_realref(w);
  mpfr_ptr im = mpc_imagref(w);
  if (mpfr_zero_p(im)) {
    const bool below = (base == Base::kAsin || base == Base::kAcos || base == Base::kAtanh) &&
                       mpfr_cmp_ui(re, 1) > 0;
    mpfr_set_zero(im, below ? -1 : 1);
  } else if (mpfr_zero_p(re)) {
    const bool left = base == Base::kAtan && mpfr_cmp_ui(im, 1) > 0;
    mpfr_set_zero(re, left ? -1 : 1);
  }
}

void CheckFunction(Sweep& sweep, const Function& f, double re, double im) {
  MpComplex w(re, im);
  if (f.ofReciprocal) mpc_ui_div(w, 1, w, MPC_RNDNN);
  PutOnTheEnginesSide(w, f.base);
  MpComplex value;
  switch (f.base) {
    case Base::kAsin: mpc_asin(value, w, MPC_RNDNN); break;
    case Base::kAcos: mpc_acos(value, w, MPC_RNDNN); break;
    case Base::kAtan: mpc_atan(value, w, MPC_RNDNN); break;
    case Base::kAsinh: mpc_asinh(value, w, MPC_RNDNN); break;
    case Base::kAcosh: mpc_acosh(value, w, MPC_RNDNN); break;
    case Base::kAtanh: mpc_atanh(value, w, MPC_RNDNN); break;
  }
  sweep.Check(std::wstring(f.name) + L"(" + Typed(re, im) + L")", TruthOf(value), kInverseUnits);
}

// Every function at re + i im where it has a value: the reciprocal functions have none at 0, atanh
// and acoth none at +-1, atan and acot none at +-i (the engine refuses those lines).
void CheckAll(Sweep& sweep, double re, double im) {
  const bool zero = re == 0.0 && im == 0.0;
  const bool plusOrMinusOne = im == 0.0 && std::fabs(re) == 1.0;
  const bool plusOrMinusI = re == 0.0 && std::fabs(im) == 1.0;
  for (const Function& f : kFunctions) {
    if (zero && f.ofReciprocal) continue;
    if (plusOrMinusOne && f.base == Base::kAtanh) continue;
    if (plusOrMinusI && f.base == Base::kAtan) continue;
    CheckFunction(sweep, f, re, im);
  }
}

// A part of ordinary size: small, up to a few, or up to a thousand, of either sign.
double OrdinaryPart(Draw& draw) {
  switch (draw.Below(3)) {
    case 0: return draw.Sign() * draw.Decades(-3, 0);
    case 1: return draw.Uniform(-4, 4);
    default: return draw.Sign() * draw.Decades(0, 3);
  }
}

// A magnitude from the subnormal numbers up to 1e-5, or a smallest subnormal.
double TinyPart(Draw& draw) {
  if (draw.Below(10) == 0) return draw.Sign() * 4.9406564584124654e-324;
  return draw.Sign() * draw.Decades(-323, -5);
}

// A magnitude from 1e5 up to the largest double.
double HugePart(Draw& draw) {
  if (draw.Below(10) == 0) return draw.Sign() * 1.7976931348623157e308;
  return draw.Sign() * draw.Decades(5, 308);
}

TEST(InverseReference, OrdinaryArguments) {
  Sweep sweep("inverse functions of ordinary arguments");
  Draw draw(3821);
  for (int k = 0; k < 400; ++k) CheckAll(sweep, OrdinaryPart(draw), OrdinaryPart(draw));
}

// Next to +-1 and +-i, where the square under the root and the ratio under the logarithm come
// within a rounding of 0: a step from the point of 1e-300 to 1e-1 in any direction, along the
// axis or across it; and the points themselves.
TEST(InverseReference, NextToTheBranchPoints) {
  Sweep sweep("inverse functions next to the branch points");
  Draw draw(3822);
  const double points[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& p : points) CheckAll(sweep, p[0], p[1]);
  for (int k = 0; k < 250; ++k) {
    const auto& p = points[draw.Below(4)];
    const double step = draw.Decades(-300, -1);
    double re = p[0], im = p[1];
    switch (draw.Below(4)) {
      case 0: re += draw.Sign() * step; break;  // along the axis (rounded to the doubles near it)
      case 1: im += draw.Sign() * step; break;
      case 2: {
        const double angle = draw.Uniform(-3.15, 3.15);
        re += step * std::cos(angle);
        im += step * std::sin(angle);
        break;
      }
      default:  // one unit of the double beside the point, across it by the step
        if (p[0] != 0.0) re = std::nextafter(re, draw.Coin() ? 0.0 : 2.0 * re), im = draw.Sign() * step;
        else im = std::nextafter(im, draw.Coin() ? 0.0 : 2.0 * im), re = draw.Sign() * step;
        break;
    }
    CheckAll(sweep, re, im);
  }
}

// `count` arguments whose parts are both drawn by `part`, except that in some one of them is 0 or
// drawn by one of `others`.
using PartDraw = double (*)(Draw&);
void SweepSizes(const char* family, std::uint64_t seed, int count, PartDraw part,
                std::initializer_list<PartDraw> others) {
  Sweep sweep(family);
  Draw draw(seed);
  for (int k = 0; k < count; ++k) {
    double re = part(draw), im = part(draw);
    const int choice = draw.Below(static_cast<int>(others.size()) + 2);
    double& one = draw.Coin() ? re : im;
    if (choice == 0) one = 0.0;
    if (choice > 0 && choice <= static_cast<int>(others.size())) one = others.begin()[choice - 1](draw);
    CheckAll(sweep, re, im);
  }
}

// Tiny arguments: the logarithm formulas take the logarithm of a number next to 1 there, and
// the reciprocal functions the values far out. Parts down to the smallest subnormal number, both
// tiny, one of them zero, or one tiny beside one of ordinary size.
TEST(InverseReference, TinyArguments) {
  SweepSizes("inverse functions of tiny arguments", 3823, 300, TinyPart, {OrdinaryPart});
}

// Huge arguments, up to the largest double: the squares overflow and the ratio of atan rounds to
// -1 long before. Parts huge together, one of them zero, tiny or of ordinary size.
TEST(InverseReference, HugeArguments) {
  SweepSizes("inverse functions of huge arguments", 3824, 300, HugePart, {TinyPart, OrdinaryPart});
}

// Points of the cuts and points a tiny part off them on either side: the real and imaginary axes
// inside and outside +-1 (the reciprocal functions have their cuts inside), at every size, with
// the other part 0 or from 1e-10 down to the smallest subnormal number.
TEST(InverseReference, OnAndBesideTheCuts) {
  Sweep sweep("inverse functions on and beside the cuts");
  // The worked examples: a logarithm next to 1, the side of a cut, a root next to i, a ratio
  // that rounds to -1.
  CheckAll(sweep, 0.0, 1e-15);
  CheckAll(sweep, -1e-20, 1.5);
  CheckAll(sweep, -1e-20, 1.0);
  CheckAll(sweep, 1e30, 1e300);
  Draw draw(3825);
  const double offsets[] = {0.0, 1e-10, 1e-20, 1e-300, 4.9406564584124654e-324};
  for (int k = 0; k < 250; ++k) {
    double along = 0.0;
    switch (draw.Below(4)) {
      case 0: along = draw.Uniform(0, 1); break;
      case 1: along = 1.0 + draw.Decades(-16, 0); break;
      case 2: along = draw.Decades(0, 10); break;
      default: along = draw.Decades(10, 308); break;
    }
    along *= draw.Sign();
    const double across = draw.Sign() * draw.Pick(offsets);
    if (draw.Coin()) {
      CheckAll(sweep, along, across);
    } else {
      CheckAll(sweep, across, along);
    }
  }
}

}  // namespace
