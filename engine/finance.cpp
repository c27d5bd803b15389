// Time value of money, depreciation and the rounding rule of the finance dialogs.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace {

// Where a term of a formula overflows or underflows the doubles while the answer does not (an
// amount near the largest double times a growth factor, (1 + i)^n beyond it, a discount factor
// below the smallest double), the formula is worked out again in the wider long double, whose
// range holds any product of a few doubles, and only its answer is rounded back to a double.
// Where the double steps stay in range their answer stands, digit for digit. NPER's logarithm and
// DB's periods after the first go by the wider type throughout, for its smaller rounding.
using Wide = long double;
static_assert(std::numeric_limits<Wide>::max_exponent >= 4 * std::numeric_limits<double>::max_exponent,
              "the wider steps need a range far beyond the doubles'");

constexpr int kInvalidParameters = -51;
constexpr double kOneTwelfth = 0.08333333333333333;
// RATE searches periodic rates in this interval only.
constexpr double kLowestRate = 1e-12;
constexpr double kHighestRate = 5.0;
// A rate is accepted where the balance equation holds to this many units of its condition.
constexpr double kRateResidualUnits = 32;
constexpr double kUnitRoundoff = 0x1p-53;

double Refuse() {
  g_ErrorCode = kInvalidParameters;
  return 0.0;
}

double PeriodicRate(double rate, double ppy) { return rate / (ppy * 100.0); }

// (1 + i)^type: the extra period of interest earned by payments made at the beginning.
double PaymentTiming(double i, int type) { return std::pow(1.0 + i, static_cast<double>(type)); }

// (1 + i)^n and (1 + i)^n - 1. Formed from 1 + i, a small rate would keep only the digits of i
// that survive the addition to 1 (i = 1e-8 keeps eight), and q - 1 would cancel what is left: by
// ln(1 + i) = log1p(i) and e^x - 1 = expm1(x) every digit of i counts.
struct Growth {
  double q;
  double qMinusOne;
};
// Near the overflow the exponent's rounding decides whether the power is a number at all: e to
// the rounded 1024 ln 2 is 1.797693134862273e308 while 2^1024 lies beyond the doubles. Where
// 1 + i is exact, the runtime's pow of it is within a unit of the true power, and overflows where
// the power does.
constexpr double kGrowthNearOverflow = 709.0;  // e^709 is within a factor 2.2 of the largest double
bool SumWithOneIsExact(double i) { return (1.0 + i) - 1.0 == i && (1.0 + i) - i == 1.0; }
Growth GrowthOver(double i, double n) {
  const double exponent = n * std::log1p(i);
  if (exponent > kGrowthNearOverflow && SumWithOneIsExact(i)) {
    const double q = std::pow(1.0 + i, n);
    return {q, q - 1.0};
  }
  return {std::exp(exponent), std::expm1(exponent)};
}

// (1 + i)^type in the wider type.
Wide WidePaymentTiming(double i, int type) { return std::pow(1 + static_cast<Wide>(i), static_cast<Wide>(type)); }

// (1 + i)^n, (1 + i)^n - 1, (1 + i)^-n and 1 - (1 + i)^-n in the wider type, from ln(1 + i) as
// above. Where 1 + i is exact the power of it is taken instead, within a unit of the true power:
// next to the overflow (2^1024 exactly, say) its rounding decides whether an answer is a double.
struct WideGrowth {
  Wide q, qMinusOne, v, oneMinusV;
};
WideGrowth WideGrowthOver(double i, double n) {
  const Wide exponent = n * std::log1p(static_cast<Wide>(i));
  const Wide onePlusI = 1 + static_cast<Wide>(i);
  const bool exact = onePlusI - 1 == i && onePlusI - i == 1;
  return {exact ? std::pow(onePlusI, static_cast<Wide>(n)) : std::exp(exponent), std::expm1(exponent),
          std::exp(-exponent), -std::expm1(-exponent)};
}

// A wider value rounded once to a double: infinite where it rounds beyond the largest double.
double Narrowed(Wide x) {
  // The largest double and half its unit, 2^1024 - 2^970: from here on a value rounds to infinity.
  const Wide beyond = static_cast<Wide>(DBL_MAX) + std::ldexp(static_cast<Wide>(1), 970);
  if (std::fabs(x) >= beyond) return x > 0 ? HUGE_VAL : -HUGE_VAL;
  return static_cast<double>(x);
}

// Whether a x b lost digits below the smallest normal double: a subnormal or zero product of
// two nonzero factors (a tiny growth per payment times a tiny payment, before a huge timing
// factor brings the term back into range).
bool ProductUnderflows(double a, double b) { return a != 0 && b != 0 && std::fabs(a * b) < DBL_MIN; }

// a x b x c x d in the order written; where a partial product overflows the doubles, the same
// product in the wider type, so that only a value that is itself beyond the doubles is infinite.
double ProductOf(double a, double b, double c, double d) {
  const double p = a * b * c * d;
  if (std::isfinite(p)) return p;
  return Narrowed(static_cast<Wide>(a) * b * c * d);
}

// FV in the wider type: q pv - ((q - 1) / i) pmt t; where (1 + i)^n lies beyond even its range,
// q (pv - level) + level, level = pmt t / i being the balance that the payments keep level.
Wide WideFutureValue(double i, double n, double pmt, double pv, int type) {
  const WideGrowth g = WideGrowthOver(i, n);
  const Wide t = WidePaymentTiming(i, type);
  const Wide fv = g.q * pv - g.qMinusOne / i * pmt * t;
  if (std::isfinite(fv)) return fv;
  const Wide level = pmt * t / i;
  const Wide rest = pv - level;
  return rest == 0 ? level : g.q * rest + level;
}

// The balance equation of RATE at the periodic rate i, with its inputs taken from g_RateSolverArgs:
// pv (1 + i)^n - pmt (1 + i)^type ((1 + i)^n - 1) / i - fv, in the wider type, whose rounding lies
// far below what a rounding of the inputs moves the balance by, so that its sign is the true one
// wherever the inputs decide it; and that condition: how far a rounding of each input moves the
// balance, in units of the rounding. pv, pmt and fv move it by their own terms; n and i by the
// exponent of the growth x = n ln(1 + i), and i also by i n / (1 + i), times the terms that grow
// with it (e^x magnifies a rounding of x by x); i once more through the payments' 1 / i and timing.
// Where a term overflows even the wider type, the balance divided by (1 + i)^n,
// pv - pmt t (1 - (1 + i)^-n) / i - fv (1 + i)^-n, has a value wherever the inputs have one, and
// the same sign.
struct Balance {
  Wide value;
  Wide condition;
};
Balance BalanceAt(double i) {
  const RATE_SOLVER_ARGS& a = g_RateSolverArgs;
  const WideGrowth g = WideGrowthOver(i, a.n);
  const Wide t = WidePaymentTiming(i, a.type);
  const Wide wideI = i;
  const Wide sensitivity = std::fabs(a.n * std::log1p(wideI)) + std::fabs(a.n * (wideI / (1 + wideI)));
  const Wide grown = a.pv * g.q;
  const Wide payments = a.pmt * t * g.qMinusOne / i;
  const Wide growing = std::fabs(grown) + std::fabs(a.pmt * t * g.q / i);
  const Wide value = grown - payments - a.fv;
  if (std::isfinite(value) && std::isfinite(growing)) {
    const Wide terms = std::fabs(grown) + 3 * std::fabs(payments) + std::fabs(static_cast<Wide>(a.fv));
    return {value, terms + sensitivity * growing};
  }
  const Wide discountedPayments = a.pmt * t * g.oneMinusV / i;
  const Wide future = a.fv * g.v;
  const Wide shrinking = std::fabs(future) + std::fabs(a.pmt * t * g.v / i);
  const Wide terms = std::fabs(static_cast<Wide>(a.pv)) + 3 * std::fabs(discountedPayments) + std::fabs(future);
  return {a.pv - discountedPayments - future, terms + sensitivity * shrinking};
}

// What the root finder searches: the balance over its condition, which has the balance's sign,
// says in units of a rounding how far from a root the rate lies, and neither overflows nor
// underflows the doubles.
double RateEquation(double i) {
  const Balance b = BalanceAt(i);
  return static_cast<double>(b.condition > 0 ? b.value / b.condition : b.value);
}

// Whether the balance at i is 0 to what the rounding of the inputs allows: a rate to a unit of
// itself leaves a residual within a few units of the balance's condition (its own rounding moves
// the balance by the slope times i, a part of that condition). A bracket that did not close on a
// root leaves far more.
bool RateBalances(double i) { return std::fabs(RateEquation(i)) <= kRateResidualUnits * kUnitRoundoff; }

// (salvage / cost)^(1 / life). A ratio that is no normal double (below the smallest, where it
// keeps few digits or none, or beyond the largest) is taken in the wider type.
double SalvageRatioRoot(double salvage, double cost, double life) {
  const double ratio = salvage / cost;
  if (std::isnormal(ratio) || salvage == 0) return std::pow(ratio, 1.0 / life);
  return Narrowed(std::pow(static_cast<Wide>(salvage) / cost, static_cast<Wide>(1.0 / life)));
}

}  // namespace

RATE_SOLVER_ARGS g_RateSolverArgs;

double CTVMCalc::FV(double rate, double n, double pmt, double pv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  double fv;
  if (i == 0) {
    fv = pv - n * pmt;
    if (!std::isfinite(fv)) fv = Narrowed(pv - static_cast<Wide>(n) * pmt);
  } else {
    const Growth g = GrowthOver(i, n);
    const double t = PaymentTiming(i, type);
    const double growthPerPayment = g.qMinusOne / i;
    fv = g.q * pv - growthPerPayment * pmt * t;
    if (!std::isfinite(fv)) {
      // The two terms may overflow apart while their difference does not: regrouped as
      // q (pv - level) + level, where the payments just keep the balance at `level`. A level
      // below the smallest normal double has lost its digits: the wider steps take that one.
      const double level = pmt * t / i;
      const double rest = pv - level;
      if (pmt == 0 || std::fabs(level) >= DBL_MIN) fv = rest == 0 ? level : g.q * rest + level;
    }
    if (!std::isfinite(fv) || ProductUnderflows(growthPerPayment, pmt)) {
      fv = Narrowed(WideFutureValue(i, n, pmt, pv, type));
    }
  }
  if (std::isfinite(fv)) return fv;
  g_ErrorCode = OUT_OF_RANGE_ERROR;
  return 0.0;
}

double CTVMCalc::PV(double rate, double n, double pmt, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) {
    const double pv = n * pmt + fv;
    return std::isfinite(pv) ? pv : Narrowed(static_cast<Wide>(n) * pmt + fv);
  }
  const Growth g = GrowthOver(i, n);
  const double growthPerPayment = g.qMinusOne / i;
  const double pv = (growthPerPayment * pmt * PaymentTiming(i, type) + fv) / g.q;
  if (std::isfinite(pv) && !ProductUnderflows(growthPerPayment, pmt)) return pv;
  // The same relation divided through by (1 + i)^n, in the wider type: there neither the growth
  // overflows nor the discount (1 + i)^-n underflows, and no product of an amount leaves the range.
  const WideGrowth w = WideGrowthOver(i, n);
  return Narrowed(w.oneMinusV / i * pmt * WidePaymentTiming(i, type) + fv * w.v);
}

double CTVMCalc::PMT(double rate, double n, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) {
    const double pmt = (pv - fv) / n;
    return std::isfinite(pmt) ? pmt : Narrowed((static_cast<Wide>(pv) - fv) / n);
  }
  const Growth g = GrowthOver(i, n);
  const double gain = g.q * pv - fv;
  const double paidPerPayment = g.qMinusOne * PaymentTiming(i, type);
  const double pmt = (gain * i) / paidPerPayment;
  if (std::isfinite(pmt) && std::isfinite(paidPerPayment) && !ProductUnderflows(gain, i)) return pmt;
  // As in PV: divided through by (1 + i)^n, in the wider type.
  const WideGrowth w = WideGrowthOver(i, n);
  return Narrowed(((pv - fv * w.v) * i) / (w.oneMinusV * WidePaymentTiming(i, type)));
}

double CTVMCalc::NPER(double rate, double pmt, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || pmt <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) {
    const double n = (pv - fv) / pmt;
    return std::isfinite(n) ? n : Narrowed((static_cast<Wide>(pv) - fv) / pmt);
  }
  // The terms in doubles, as the refusals were always decided, and in the wider type, where
  // amounts near the largest double cannot overflow them and their rounding is smaller.
  const double t = PaymentTiming(i, type);
  const double d = i * pv - t * pmt;
  const double numerator = i * fv - t * pmt;
  const Wide wideD = static_cast<Wide>(i) * pv - static_cast<Wide>(t) * pmt;
  const Wide wideNumerator = static_cast<Wide>(i) * fv - static_cast<Wide>(t) * pmt;
  if (d == 0 || wideD == 0) return Refuse();
  // r = numerator / d must be positive, in both: by the signs in doubles, whose quotient can
  // underflow to 0.
  const bool positiveInDoubles =
      !std::isfinite(d) || !std::isfinite(numerator) || (numerator != 0 && (numerator > 0) == (d > 0));
  const Wide r = wideNumerator / wideD;
  if (!positiveInDoubles || !(r > 0)) return Refuse();
  // n = ln r / ln(1 + i). From one half up, ln r is log1p of r - 1 = i (fv - pv) / d, which keeps
  // the digits by which r differs from 1 (a small rate puts r near 1). Below one half, r - 1 lies
  // near -1, where log1p would keep only the digits of r that survive the subtraction from 1 (a
  // present value whose interest dwarfs the payment puts r near 0): there it is ln r itself.
  const Wide lnR =
      r >= 0.5 ? std::log1p(static_cast<Wide>(i) * (static_cast<Wide>(fv) - pv) / wideD) : std::log(r);
  return Narrowed(lnR / std::log1p(static_cast<Wide>(i)));
}

double CTVMCalc::RATE(double n, double pmt, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  g_RateSolverArgs = RATE_SOLVER_ARGS{type, n, fv, pmt, ppy, pv};
  if (std::fabs(pv - n * pmt - fv) < 1e-12) return 0.0;

  // The equation has a sign over the whole interval, also where (1 + i)^n overflows the doubles.
  const double fLow = RateEquation(kLowestRate);
  const double fHigh = RateEquation(kHighestRate);
  // Without a change of sign no positive rate fits the inputs: a number here would be invented.
  if (!std::isfinite(fLow) || !std::isfinite(fHigh) || fLow * fHigh > 0) return Refuse();

  // The bracket halved down to neighbouring doubles: a small rate over many periods (1e-8 over a
  // million) needs digits far below a bracket of 1e-14.
  const RootBracket root = NarrowRootBracket({kLowestRate, fLow, kHighestRate, fHigh}, RateEquation);
  if (g_ErrorCode != 0) return Refuse();
  const double i = std::fabs(root.fb) < std::fabs(root.fa) ? root.b : root.a;
  if (!RateBalances(i)) return Refuse();
  return i * ppy * 100.0;
}

double CTVMCalc::SLN(double cost, double salvage, double life) {
  if (g_ErrorCode != 0) return 0.0;
  if (life <= 0) return Refuse();
  const double d = (cost - salvage) / life;
  return std::isfinite(d) ? d : Narrowed((static_cast<Wide>(cost) - salvage) / life);
}

double CTVMCalc::SYD(double cost, double salvage, double life, double period) {
  if (g_ErrorCode != 0) return 0.0;
  if (life <= 0) return Refuse();
  const double numerator = (life - period + 1.0) * (cost - salvage) * 2.0;
  const double denominator = (life + 1.0) * life;
  if (std::isfinite(numerator) && std::isfinite(denominator)) return numerator / denominator;
  return Narrowed((static_cast<Wide>(life) - period + 1) * (static_cast<Wide>(cost) - salvage) * 2 /
                  ((static_cast<Wide>(life) + 1) * life));
}

double CTVMCalc::DB(double cost, double salvage, double life, double period, double month) {
  if (g_ErrorCode != 0) return 0.0;
  if (cost <= 0 || life <= 0 || period <= 0 || period > life + 1.0) return Refuse();
  const double r = Round(1.0 - SalvageRatioRoot(salvage, cost, life), 3);
  const double first = ProductOf(cost, r, month, kOneTwelfth);
  const double wanted = std::trunc(period);
  if (wanted < 2) return first;

  // Each later year of the life depreciates what is left, the cost less the years before, at the
  // rate; the year after the life (there when the first year had fewer than twelve months) takes
  // that year's share for the months the first year lacked. What is left, cost - total, is carried
  // as a number of its own, in the wider type: worked out as the difference of the cost and the
  // total, once the total nears the cost it would keep only the digits of the total below the
  // cost's last one (a rate near 1 gets there in a few periods).
  const bool afterTheLife = wanted > life;
  const double lastWholeYear = afterTheLife ? wanted - 1 : wanted;
  Wide remaining = static_cast<Wide>(cost) - first;
  Wide dk = first;
  for (double k = 2; k <= lastWholeYear; k += 1) {
    dk = remaining * r;
    // Once a period's depreciation rounds to 0 (or beyond the doubles) every later one does too
    // (what is left only shrinks, or with a negative rate only grows): stop here, so that a long
    // life costs no more than the periods that still show.
    const double shown = Narrowed(dk);
    if (shown == 0 || !std::isfinite(shown)) break;
    remaining = remaining * (1 - static_cast<Wide>(r));
  }
  if (!afterTheLife) return Narrowed(dk);
  // A first year of twelve months leaves no months after the life.
  if (month == 12) return 0.0;
  return Narrowed(remaining * r * (12.0 - month) * kOneTwelfth);
}
