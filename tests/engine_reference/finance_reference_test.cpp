// The finance functions against GNU MPFR. The closed forms of the time value of money and of the
// depreciation methods are evaluated at 256 bits from the very doubles the engine is given, over
// cases drawn from a fixed seed that crowd the edges of the doubles: growth factors (1 + i)^n near
// and beyond the largest double, amounts near it, periodic rates near 0 and far above 1, present
// and future values whose ratio lies near 0 or near 1. Each result must lie within a bound written
// from the problem's condition: a few units in the last place of the sum of |x dF/dx| over the
// inputs x, which is how far rounding the inputs alone moves the answer. Every case runs through
// CTVMCalc (as the TVM dialog calls it), every eighth also through an expression (as typed), and
// every miss is printed with its input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine_reference/mp_reference.h"

namespace {

using mp_reference::Draw;
using Real = mp_reference::MpReal;

Real Exp(const Real& a) { return mp_reference::Apply(mpfr_exp, a); }
Real Expm1(const Real& a) { return mp_reference::Apply(mpfr_expm1, a); }
Real Log(const Real& a) { return mp_reference::Apply(mpfr_log, a); }
Real Log1p(const Real& a) { return mp_reference::Apply(mpfr_log1p, a); }
Real Abs(const Real& a) { return mp_reference::Apply(mpfr_abs, a); }
Real Floor(const Real& a) {
  Real r;
  mpfr_floor(r.get(), a.get());
  return r;
}
int Sign(const Real& a) { return mpfr_sgn(a.get()); }

// ---- The functions, exactly ----------------------------------------------------------------

// The exact value of a function at its inputs; refused where the function has none.
struct Exact {
  bool refused = false;
  Real value;
};

constexpr int kInputs = 6;
using Inputs = std::array<double, kInputs>;
using RealInputs = std::array<Real, kInputs>;

Exact Refused() {
  Exact e;
  e.refused = true;
  return e;
}
Exact Value(const Real& v) {
  Exact e;
  e.value = v;
  return e;
}

// The growth of a rate and a count of periods: i = rate / (ppy x 100), (1 + i)^n, (1 + i)^n - 1
// and the payment timing t = (1 + i)^type.
struct Growth {
  Real i, q, qMinusOne, t;
};
Growth GrowthOf(const Real& rate, const Real& n, const Real& ppy, double type) {
  Growth g;
  g.i = rate / (ppy * Real(100));
  const Real exponent = n * Log1p(g.i);
  g.q = Exp(exponent);
  g.qMinusOne = Expm1(exponent);
  g.t = type != 0 ? Real(1) + g.i : Real(1);
  return g;
}

// Inputs: rate, n, pmt, pv, ppy, type.
Exact FutureValue(const RealInputs& x) {
  if (Sign(x[0]) < 0 || Sign(x[4]) <= 0 || Sign(x[1]) <= 0) return Refused();
  if (Sign(x[0]) == 0) return Value(x[3] - x[1] * x[2]);
  const Growth g = GrowthOf(x[0], x[1], x[4], x[5].Double());
  return Value(g.q * x[3] - g.qMinusOne / g.i * x[2] * g.t);
}

// Inputs: rate, n, pmt, fv, ppy, type.
Exact PresentValue(const RealInputs& x) {
  if (Sign(x[0]) < 0 || Sign(x[4]) <= 0 || Sign(x[1]) <= 0) return Refused();
  if (Sign(x[0]) == 0) return Value(x[1] * x[2] + x[3]);
  const Growth g = GrowthOf(x[0], x[1], x[4], x[5].Double());
  return Value((g.qMinusOne / g.i * x[2] * g.t + x[3]) / g.q);
}

// Inputs: rate, n, pv, fv, ppy, type.
Exact Payment(const RealInputs& x) {
  if (Sign(x[0]) < 0 || Sign(x[4]) <= 0 || Sign(x[1]) <= 0) return Refused();
  if (Sign(x[0]) == 0) return Value((x[2] - x[3]) / x[1]);
  const Growth g = GrowthOf(x[0], x[1], x[4], x[5].Double());
  return Value((g.q * x[2] - x[3]) * g.i / (g.qMinusOne * g.t));
}

// Inputs: rate, pmt, pv, fv, ppy, type.
Exact NumberOfPeriods(const RealInputs& x) {
  if (Sign(x[0]) < 0 || Sign(x[4]) <= 0 || Sign(x[1]) <= 0) return Refused();
  if (Sign(x[0]) == 0) return Value((x[2] - x[3]) / x[1]);
  const Growth g = GrowthOf(x[0], Real(1), x[4], x[5].Double());
  const Real d = g.i * x[2] - g.t * x[1];
  if (Sign(d) == 0) return Refused();
  const Real r = (g.i * x[3] - g.t * x[1]) / d;
  if (Sign(r) <= 0) return Refused();
  return Value(Log(r) / Log1p(g.i));
}

// The balance of RATE's equation at the periodic rate i, divided by (1 + i)^n:
// pv - pmt t (1 - (1 + i)^-n) / i - fv (1 + i)^-n. Inputs: n, pmt, pv, fv, ppy, type.
Real DiscountedBalance(const RealInputs& x, const Real& i) {
  const Real exponent = Real(0) - x[0] * Log1p(i);
  const Real v = Exp(exponent);
  const Real oneMinusV = Real(0) - Expm1(exponent);
  const Real t = x[5].Double() != 0 ? Real(1) + i : Real(1);
  return x[2] - x[1] * t * oneMinusV / i - x[3] * v;
}

// RATE's periodic rate between 1e-12 and 5, for inputs whose discounted balance rises with the
// rate (pv and pmt positive, fv not negative: the cases below), so that the root is unique: its
// sign bisected in doubles (relative to pv, so that no term overflows) to a narrow bracket, then
// Newton's steps to full precision.
Exact Rate(const RealInputs& x) {
  // Where the balance already holds at rate 0 (to 1e-12), the rate is 0.
  if (Abs(x[2] - x[0] * x[1] - x[3]) < Real(1e-12)) return Value(Real(0));
  if (Sign(x[1]) <= 0 || Sign(x[2]) <= 0 || Sign(x[3]) < 0) return Refused();
  if (Sign(DiscountedBalance(x, Real(1e-12))) >= 0 || Sign(DiscountedBalance(x, Real(5.0))) <= 0) return Refused();
  const double n = x[0].Double(), pmt = x[1].Double() / x[2].Double(), fv = x[3].Double() / x[2].Double();
  double low = 1e-12;
  double high = 5.0;
  for (int k = 0; k < 60; ++k) {
    const double middle = 0.5 * (low + high);
    const double exponent = -n * std::log1p(middle);
    const double t = x[5].Double() != 0 ? 1 + middle : 1.0;
    if (1 - pmt * t * -std::expm1(exponent) / middle - fv * std::exp(exponent) < 0) {
      low = middle;
    } else {
      high = middle;
    }
  }
  Real i(0.5 * (low + high));
  const Real step(0x1p-120);
  Real slope;
  for (int k = 0; k < 5; ++k) {
    const Real b = DiscountedBalance(x, i);
    const Real h = i * step;
    slope = (DiscountedBalance(x, i + h) - b) / h;
    i = i - b / slope;
  }
  return Value(i * x[4] * Real(100));
}

// Inputs: cost, salvage, life.
Exact StraightLine(const RealInputs& x) {
  if (Sign(x[2]) <= 0) return Refused();
  return Value((x[0] - x[1]) / x[2]);
}

// Inputs: cost, salvage, life, period.
Exact SumOfYearsDigits(const RealInputs& x) {
  if (Sign(x[2]) <= 0) return Refused();
  return Value((x[2] - x[3] + Real(1)) * (x[0] - x[1]) * Real(2) / ((x[2] + Real(1)) * x[2]));
}

// How near a case lies to a step of a function that jumps (the rounding of DB's rate): closer than
// this, in the units of the step's own quantity, it is left out.
constexpr double kStepMargin = 1e-9;
bool g_nearStep = false;

// Inputs: cost, salvage, life, period, month, and a factor on the rounded rate (1 as typed; the
// bound perturbs it, as the rate is rounded to 3 decimals and then held in a double).
Exact DecliningBalance(const RealInputs& x) {
  const Real& cost = x[0];
  const Real& salvage = x[1];
  const Real& life = x[2];
  if (Sign(cost) <= 0 || Sign(life) <= 0 || Sign(x[3]) <= 0 || x[3] > life + Real(1)) return Refused();
  // The rate rounded to 3 decimals, to the nearest with a half away from zero.
  const Real y = Real(0) - Expm1(Log(salvage / cost) / life) * Real(1000);
  const Real magnitude = Abs(y);
  const Real fraction = magnitude - Floor(magnitude);
  const bool up = !(fraction < Real(0.5));
  // Steps at each half, of either sign.
  if (Abs(fraction - Real(0.5)) < Real(kStepMargin)) g_nearStep = true;
  const Real rounded = Floor(magnitude) + Real(up ? 1.0 : 0.0);
  const Real r = (Sign(y) < 0 ? Real(0) - rounded : rounded) / Real(1000) * x[5];
  const Real twelfth(0.08333333333333333);
  const Real first = cost * r * x[4] * twelfth;
  const double wanted = std::trunc(x[3].Double());
  if (wanted < 2) return Value(first);
  // Each year of the life takes the rate of what is left, cost - total (followed itself, as
  // cost - total would lose what is left below the cost's 256th bit); a year after the life the
  // months the first year lacked.
  const bool afterTheLife = Real(wanted) > life;
  const double lastWholeYear = afterTheLife ? wanted - 1 : wanted;
  Real left = cost - first;
  Real dk = first;
  for (double k = 2; k <= lastWholeYear; k += 1) {
    dk = left * r;
    left = left - dk;
  }
  if (!afterTheLife) return Value(dk);
  return Value(left * r * (Real(12) - x[4]) * twelfth);
}

// ---- Cases ---------------------------------------------------------------------------------

// An amount of either sign with a magnitude between low and high, now and then 0.
double Amount(Draw& d, double low, double high) { return d.Chance(0.1) ? 0.0 : d.Signed(d.LogUniform(low, high)); }

constexpr double kPeriodsPerYear[] = {1, 2, 4, 12, 52, 365};

// Rate (percent), n, two amounts, ppy, type, across the regions where terms of the closed forms
// overflow, underflow or cancel. `level` makes the second amount the one that the first keeps
// level ((first) t / i), so that the growth cancels out of FV, PV and PMT.
std::vector<Inputs> GrowthCases(std::uint64_t seed, bool level) {
  Draw d(seed);
  std::vector<Inputs> cases;
  for (int k = 0; k < 1000; ++k) {
    const double ppy = d.Pick(kPeriodsPerYear);
    const double type = d.Chance(0.5) ? 1 : 0;
    double i = 0, n = 0, a = 0, b = 0;
    switch (k % 5) {
      case 0:  // ordinary loans and savings
        i = d.Chance(0.05) ? 0.0 : d.LogUniform(1e-5, 1.0);
        n = d.Chance(0.5) ? std::round(d.LogUniform(1, 1000)) : d.LogUniform(0.5, 1000);
        a = Amount(d, 1e-2, 1e7);
        b = Amount(d, 1e-2, 1e7);
        break;
      case 1: {  // (1 + i)^n near and beyond the largest double
        i = d.LogUniform(1e-6, 50);
        const double exponent = d.Chance(0.5) ? d.Uniform(690, 730) : d.Uniform(600, 3000);
        n = exponent / std::log1p(i);
        a = Amount(d, 1e-300, 1e300);
        b = Amount(d, 1e-300, 1e300);
        break;
      }
      case 2:  // amounts near the largest double
        i = d.LogUniform(1e-4, 10);
        n = d.LogUniform(1, 100);
        a = Amount(d, 1e280, DBL_MAX);
        b = Amount(d, 1e280, DBL_MAX);
        break;
      case 3:  // periodic rates far above 100 %
        i = d.LogUniform(1e2, 1e300);
        n = d.Chance(0.5) ? std::round(d.Uniform(1, 4)) : d.Uniform(0.5, 4);
        a = Amount(d, 1e-300, 1e300);
        b = Amount(d, 1e-300, 1e300);
        break;
      default:  // periodic rates near 0 over very many periods
        i = d.LogUniform(1e-15, 1e-5);
        n = d.LogUniform(1, 1e13);
        a = Amount(d, 1, 1e9);
        b = Amount(d, 1, 1e9);
        break;
    }
    if (level && i > 0) b = a * (type != 0 ? 1 + i : 1) / i * (1 + d.Signed(d.LogUniform(1e-16, 1e-2)));
    const double rate = i * ppy * 100;
    if (!std::isfinite(rate) || !std::isfinite(b)) continue;
    cases.push_back({rate, n, a, b, ppy, type});
  }
  return cases;
}

// NPER: rate, pmt (positive), pv, fv, ppy, type, with the ratio whose logarithm it takes near 0,
// near 1, far above 1, and amounts and rates at the edges.
std::vector<Inputs> PeriodCases(std::uint64_t seed) {
  Draw d(seed);
  std::vector<Inputs> cases = {{12, 100, -1e20, 0, 12, 0}, {100, 1, -1e16, 0, 1, 0}};
  for (int k = 0; k < 1200; ++k) {
    const double ppy = d.Pick(kPeriodsPerYear);
    const double type = d.Chance(0.5) ? 1 : 0;
    double i = d.LogUniform(1e-5, 1.0);
    double pmt = d.LogUniform(1, 1e5);
    double pv = Amount(d, 1, 1e7);
    double fv = Amount(d, 1, 1e7);
    switch (k % 5) {
      case 0:
        break;
      case 1:  // a present value whose interest dwarfs the payment: the ratio is near 0
        pv = -d.LogUniform(1, 1e300) * pmt / i;
        fv = d.Chance(0.5) ? 0.0 : Amount(d, 1, 1e7);
        break;
      case 2:  // the future value near the present value: the ratio is near 1
        fv = pv * (1 + d.Signed(d.LogUniform(1e-15, 1e-2)));
        break;
      case 3:  // amounts near the largest double, rates far above 100 %
        i = d.LogUniform(1e-3, 1e4);
        pmt = d.LogUniform(1e280, DBL_MAX);
        pv = Amount(d, 1e280, DBL_MAX);
        fv = Amount(d, 1e280, DBL_MAX);
        break;
      default:  // periodic rates near 0 and far above 1
        i = d.Chance(0.5) ? d.LogUniform(1e-15, 1e-6) : d.LogUniform(1e2, 1e200);
        pv = Amount(d, 1, 1e12);
        fv = Amount(d, 1, 1e12);
        break;
    }
    cases.push_back({i * ppy * 100, pmt, pv, fv, ppy, type});
  }
  return cases;
}

// RATE: n, pmt, pv, fv, ppy, type made from a periodic rate i between 1e-4 and 4, pv and pmt
// positive and fv not negative, so that exactly one rate fits; counts of periods that take
// (1 + i)^n far beyond the largest double, and amounts near it.
std::vector<Inputs> RateCases(std::uint64_t seed) {
  Draw d(seed);
  std::vector<Inputs> cases;
  for (int k = 0; k < 300; ++k) {
    const double ppy = d.Pick(kPeriodsPerYear);
    const double type = d.Chance(0.5) ? 1 : 0;
    const double i = d.LogUniform(1e-4, 4);
    const double n = k % 3 == 0 ? std::round(d.LogUniform(1, 1000)) : d.Uniform(500, 5000) / std::log1p(i);
    const double pmt = k % 3 == 2 ? d.LogUniform(1e290, 1e300) : d.LogUniform(1e-3, 1e6);
    const double v = std::exp(-n * std::log1p(i));
    const double fv = d.Chance(0.3) ? 0.0 : pmt * d.LogUniform(1e-3, 1e3);
    const double pv = pmt * (type != 0 ? 1 + i : 1) * (-std::expm1(-n * std::log1p(i))) / i + fv * v;
    if (!std::isfinite(pv)) continue;
    cases.push_back({n, pmt, pv, fv, ppy, type});
  }
  return cases;
}

// RATE of a periodic rate near 0 over very many periods: i from just above the lowest rate searched
// (1e-12) to 1e-6, over 1e6 to 1e14 periods, so that n i runs from 1e-6 to 700.
std::vector<Inputs> SmallRateCases(std::uint64_t seed) {
  Draw d(seed);
  std::vector<Inputs> cases = {{1000000, 0.0010050083383194028, 1000, 0, 1, 0}};
  for (int k = 0; k < 300; ++k) {
    const double ppy = d.Pick(kPeriodsPerYear);
    const double type = d.Chance(0.5) ? 1 : 0;
    const double i = d.LogUniform(2e-12, 1e-6);
    const double n = d.Chance(0.5) ? std::round(d.LogUniform(1e6, 1e14)) : d.LogUniform(1e6, 1e14);
    if (n * i > 700) continue;
    const double pmt = d.LogUniform(1e-3, 1e6);
    const double v = std::exp(-n * std::log1p(i));
    const double fv = d.Chance(0.3) ? 0.0 : pmt * d.LogUniform(1e-3, 1e3);
    const double pv = pmt * (type != 0 ? 1 + i : 1) * (-std::expm1(-n * std::log1p(i))) / i + fv * v;
    cases.push_back({n, pmt, pv, fv, ppy, type});
  }
  return cases;
}

// SLN, SYD and DB: cost, salvage, life, period, month, and 1 (the factor on DB's rounded rate).
// The salvage runs from far below the doubles' range of ratios to the cost (1e-310) up to the cost;
// `negativeSalvage` makes it negative at times (SLN and SYD take any; DB's rate of a negative ratio
// has no value), so that cost - salvage can overflow.
std::vector<Inputs> DepreciationCases(std::uint64_t seed, bool negativeSalvage) {
  Draw d(seed);
  std::vector<Inputs> cases;
  for (int k = 0; k < 1000; ++k) {
    const bool huge = k % 2 == 1;
    const double cost = !huge ? d.LogUniform(1, 1e9)
                        : d.Chance(0.3) ? DBL_MAX * d.Uniform(0.3, 1) : d.LogUniform(1e290, DBL_MAX);
    double salvage = d.Chance(0.1) ? 0.0 : d.LogUniform(1e-310, cost);
    if (negativeSalvage && d.Chance(0.3)) salvage = d.Chance(0.5) ? -salvage : -cost * d.Uniform(0.1, 1);
    const double life = k % 3 == 0 ? d.LogUniform(1, 1e300) : std::round(d.LogUniform(1, 1000));
    const double period = std::min(std::round(d.LogUniform(1, 12)), std::floor(life + 1));
    const double month = std::round(d.Uniform(1, 12));
    cases.push_back({cost, salvage, life, period, month, 1.0});
  }
  return cases;
}

// ---- The engine --------------------------------------------------------------------------

struct Function {
  const char* name;  // as typed in an expression
  int arguments;     // the inputs typed; the rest are the bound's own
  double (*engine)(CTVMCalc& calc, const Inputs& x);
  Exact (*exact)(const RealInputs& x);
  unsigned rounded;  // bit k: input k is a quantity whose rounding moves the answer (not a type)
};

const Function kFv{"fv", 6, [](CTVMCalc& c, const Inputs& x) { return c.FV(x[0], x[1], x[2], x[3], x[4], int(x[5])); },
                   FutureValue, 0x1F};
const Function kPv{"pv", 6, [](CTVMCalc& c, const Inputs& x) { return c.PV(x[0], x[1], x[2], x[3], x[4], int(x[5])); },
                   PresentValue, 0x1F};
const Function kPmt{"pmt", 6,
                    [](CTVMCalc& c, const Inputs& x) { return c.PMT(x[0], x[1], x[2], x[3], x[4], int(x[5])); },
                    Payment, 0x1F};
const Function kNper{"nper", 6,
                     [](CTVMCalc& c, const Inputs& x) { return c.NPER(x[0], x[1], x[2], x[3], x[4], int(x[5])); },
                     NumberOfPeriods, 0x1F};
const Function kRate{"rate", 6,
                     [](CTVMCalc& c, const Inputs& x) { return c.RATE(x[0], x[1], x[2], x[3], x[4], int(x[5])); },
                     Rate, 0x1F};
const Function kSln{"sln", 3, [](CTVMCalc& c, const Inputs& x) { return c.SLN(x[0], x[1], x[2]); }, StraightLine,
                    0x07};
const Function kSyd{"syd", 4, [](CTVMCalc& c, const Inputs& x) { return c.SYD(x[0], x[1], x[2], x[3]); },
                    SumOfYearsDigits, 0x0F};
const Function kDb{"db", 5, [](CTVMCalc& c, const Inputs& x) { return c.DB(x[0], x[1], x[2], x[3], x[4]); },
                   DecliningBalance, 0x37};

// A double as expression text that the engine reads back exactly: digits with a positive
// exponent as printed, any other as its significand over powers of two.
std::string ExactText(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", x);
  std::string s = text;
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return x < 0 ? "(" + s + ")" : s;
  if (s[e + 1] == '+') return x < 0 ? "(" + s.erase(e + 1, 1) + ")" : s.erase(e + 1, 1);
  int exponent = 0;
  const double significand = std::ldexp(std::frexp(std::fabs(x), &exponent), 53);  // a whole number
  const int down = 53 - exponent;                                                  // above 53
  const int half = down / 2;
  std::snprintf(text, sizeof text, "(%s%.0f/2^%d/2^%d)", x < 0 ? "-" : "", significand, half, down - half);
  return text;
}

std::string Call(const Function& f, const Inputs& x) {
  std::string text = std::string(f.name) + "(";
  for (int k = 0; k < f.arguments; ++k) text += (k ? "," : "") + ExactText(x[k]);
  return text + ")";
}

std::string Describe(const Real& x) {
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.20Rg", x.get());
  return text;
}

// One route's answer: the engine's error code and value.
struct Answer {
  int error;
  double value;
};

Answer ByCalc(const Function& f, const Inputs& x) {
  ClearCalcError();
  CTVMCalc calc;
  const double value = f.engine(calc, x);
  const Answer a{GetCalcError(), value};
  ClearCalcError();
  return a;
}

Answer ByExpression(const Function& f, const Inputs& x) {
  const std::string text = Call(f, x);
  const std::wstring wide(text.begin(), text.end());
  ClearCalcError();
  CALC_VALUE_STRUCT result{};
  EvaluateExpression(&result, wide.c_str(), 0, 10);
  const Answer a{GetCalcError(), result.re};
  FreeCalcValue(&result);
  ClearCalcError();
  return a;
}

constexpr double kUnit = 0x1p-53;
// The bound in units of the condition: the engine's formulas round each input's contribution a
// few times (the worst case of the sweeps below stays under 2 units).
constexpr double kUnits = 8;
// An expression splices a finance function's value into its text as the shortest text that reads
// back as the value: the typed route gives the value itself.
constexpr double kSpliced = 0;

struct Tally {
  int cases = 0;
  int misses = 0;
  int nearSteps = 0;
  double worst = 0;  // the largest error seen, in units of the condition
};

// Whether one route's answer fits the exact value: a refusal where the function has no value, a
// value within the bound where it is a double, a refusal (or an infinite value) where it
// lies above, either where the bound straddles it.
bool Fits(const Exact& exact, const Answer& answer, double allowed, double scale, Tally& tally) {
  constexpr double largest = DBL_MAX;
  if (exact.refused) return answer.error == -51 && answer.value == 0.0;
  const bool refusal = answer.error != 0 || !std::isfinite(answer.value);
  const double size = Abs(exact.value).Double();
  if (size - allowed > largest) return refusal;
  if (refusal) return size + allowed > largest;
  const double error = Abs(exact.value - Real(answer.value)).Double();
  if (scale > 0) tally.worst = std::max(tally.worst, error / scale);
  return error <= allowed;
}

Tally Sweep(const Function& f, const std::vector<Inputs>& cases) {
  Tally tally;
  for (const Inputs& x : cases) {
    RealInputs exactInputs;
    for (int k = 0; k < kInputs; ++k) exactInputs[k] = Real(x[k]);
    g_nearStep = false;
    const Exact exact = f.exact(exactInputs);
    // The condition: the sum over the inputs of |x dF/dx|, each by a relative step of 2^-100.
    Real condition;
    bool wellPosed = !g_nearStep;
    for (int k = 0; k < kInputs && wellPosed; ++k) {
      if (!(f.rounded >> k & 1) || x[k] == 0.0) continue;
      RealInputs moved = exactInputs;
      moved[k] = exactInputs[k] * (Real(1) + Real(0x1p-100));
      const Exact near = f.exact(moved);
      if (near.refused != exact.refused || g_nearStep) wellPosed = false;
      if (!exact.refused && !near.refused) condition = condition + Abs(near.value - exact.value) * Real(0x1p100);
    }
    if (!wellPosed) {
      ++tally.nearSteps;
      continue;
    }
    ++tally.cases;
    const double scale = kUnit * (condition + Abs(exact.value)).Double();
    const double allowed = kUnits * scale + 0x1p-1070;
    const Answer calc = ByCalc(f, x);
    // Typed, every eighth case (an expression costs a hundred times the call).
    const bool typing = tally.cases % 8 == 1;
    const Answer typed = typing ? ByExpression(f, x) : calc;
    const bool calcFits = Fits(exact, calc, allowed, scale, tally);
    const bool typedFits = !typing || Fits(exact, typed, allowed + kSpliced, 0, tally);
    if (calcFits && typedFits) continue;
    ++tally.misses;
    ADD_FAILURE() << Call(f, x) << (calcFits ? "" : " by CTVMCalc") << (typedFits ? "" : " typed") << ": engine "
                  << std::hexfloat << calc.value << std::defaultfloat << " (" << calc.value << ") error "
                  << calc.error << ", typed " << typed.value << " error " << typed.error << "; exact "
                  << (exact.refused ? std::string("refused") : Describe(exact.value)) << ", within " << allowed;
  }
  return tally;
}

void ExpectSweep(const Function& f, const std::vector<Inputs>& cases, const char* family = nullptr) {
  const Tally tally = Sweep(f, cases);
  std::printf("%s: %d cases (%d next to a step left out), worst error %.2f units of the condition\n",
              family != nullptr ? family : f.name, tally.cases, tally.nearSteps, tally.worst);
  EXPECT_EQ(tally.misses, 0) << f.name;
  // The cases that lie too near a step of the function are few.
  EXPECT_LT(tally.nearSteps, tally.cases / 10) << f.name;
}

TEST(FinanceReference, FutureValue) {
  std::vector<Inputs> cases = GrowthCases(1, false);
  const std::vector<Inputs> level = GrowthCases(2, true);
  cases.insert(cases.end(), level.begin(), level.end());
  cases.push_back({1e157, 2, -1, 0, 1, 0});
  ExpectSweep(kFv, cases);
}

TEST(FinanceReference, PresentValue) {
  std::vector<Inputs> cases = GrowthCases(3, false);
  const std::vector<Inputs> level = GrowthCases(4, true);
  cases.insert(cases.end(), level.begin(), level.end());
  ExpectSweep(kPv, cases);
}

TEST(FinanceReference, Payment) { ExpectSweep(kPmt, GrowthCases(5, false)); }

TEST(FinanceReference, NumberOfPeriods) { ExpectSweep(kNper, PeriodCases(6)); }

TEST(FinanceReference, Rate) { ExpectSweep(kRate, RateCases(7)); }

TEST(FinanceReference, RateOfSmallPeriodicRates) {
  ExpectSweep(kRate, SmallRateCases(10), "rate, small periodic rates");
}

TEST(FinanceReference, Depreciation) {
  const std::vector<Inputs> cases = DepreciationCases(8, true);
  ExpectSweep(kSln, cases);
  ExpectSweep(kSyd, cases);
  ExpectSweep(kDb, DepreciationCases(9, false));
}

}  // namespace
