// Time value of money, depreciation and the rounding rule of the finance dialogs.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace {

constexpr int kInvalidParameters = -51;
constexpr double kOneTwelfth = 0.08333333333333333;
// RATE searches periodic rates in this interval only.
constexpr double kLowestRate = 1e-12;
constexpr double kHighestRate = 5.0;
// A rate is accepted when the balance equation holds to this fraction of its largest term.
constexpr double kRateResidualTolerance = 1e-9;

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

// (1 + i)^-n and 1 - (1 + i)^-n: the same growth seen from its end. Where (1 + i)^n overflows the
// forms above divide infinity by infinity; these stay finite (the first tends to 0, the second to 1).
struct Discount {
  double v;
  double oneMinusV;
};
Discount DiscountOver(double i, double n) {
  const double exponent = -n * std::log1p(i);
  return {std::exp(exponent), -std::expm1(exponent)};
}

// The balance equation in the periodic rate, with its inputs taken from g_RateSolverArgs.
double RateEquation(double i) {
  const RATE_SOLVER_ARGS& a = g_RateSolverArgs;
  const Growth g = GrowthOver(i, a.n);
  return a.pv * g.q - a.pmt * PaymentTiming(i, a.type) * g.qMinusOne / i - a.fv;
}

// The magnitude of the largest term of the balance equation at i, the yardstick of its residual.
double RateEquationScale(double i) {
  const RATE_SOLVER_ARGS& a = g_RateSolverArgs;
  const Growth g = GrowthOver(i, a.n);
  const double payments = a.pmt * PaymentTiming(i, a.type) * g.qMinusOne / i;
  return std::max({1.0, std::fabs(a.pv * g.q), std::fabs(payments), std::fabs(a.fv)});
}

}  // namespace

RATE_SOLVER_ARGS g_RateSolverArgs;

double CTVMCalc::FV(double rate, double n, double pmt, double pv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) return pv - n * pmt;
  const Growth g = GrowthOver(i, n);
  const double t = PaymentTiming(i, type);
  const double fv = g.q * pv - (g.qMinusOne / i) * pmt * t;
  if (std::isfinite(fv)) return fv;
  // The two terms may overflow apart while their difference does not: regrouped as
  // q (pv - level) + level, where the payments just keep the balance at `level`.
  const double level = pmt * t / i;
  const double rest = pv - level;
  const double regrouped = rest == 0 ? level : g.q * rest + level;
  if (std::isfinite(regrouped)) return regrouped;
  g_ErrorCode = OUT_OF_RANGE_ERROR;
  return 0.0;
}

double CTVMCalc::PV(double rate, double n, double pmt, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) return n * pmt + fv;
  const Growth g = GrowthOver(i, n);
  const double t = PaymentTiming(i, type);
  const double pv = ((g.qMinusOne / i) * pmt * t + fv) / g.q;
  if (std::isfinite(pv)) return pv;
  // Where (1 + i)^n overflows the value is still finite: the same relation divided through by it.
  const Discount d = DiscountOver(i, n);
  return (d.oneMinusV / i) * pmt * t + fv * d.v;
}

double CTVMCalc::PMT(double rate, double n, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || n <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) return (pv - fv) / n;
  const Growth g = GrowthOver(i, n);
  const double t = PaymentTiming(i, type);
  const double pmt = ((g.q * pv - fv) * i) / (g.qMinusOne * t);
  if (std::isfinite(pmt)) return pmt;
  // As in PV: divided through by (1 + i)^n, nothing overflows.
  const Discount d = DiscountOver(i, n);
  return ((pv - fv * d.v) * i) / (d.oneMinusV * t);
}

double CTVMCalc::NPER(double rate, double pmt, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  if (rate < 0 || ppy <= 0 || pmt <= 0) return Refuse();
  const double i = PeriodicRate(rate, ppy);
  if (i == 0) return (pv - fv) / pmt;
  const double t = PaymentTiming(i, type);
  const double d = i * pv - t * pmt;
  if (d == 0) return Refuse();
  const double r = (i * fv - t * pmt) / d;
  if (!(r > 0)) return Refuse();
  // ln r by log1p of r - 1 = i (fv - pv) / d: for a small rate r lies close to 1, where ln r would
  // keep only the digits of r that differ from 1.
  return std::log1p(i * (fv - pv) / d) / std::log1p(i);
}

double CTVMCalc::RATE(double n, double pmt, double pv, double fv, double ppy, int type) {
  if (g_ErrorCode != 0) return 0.0;
  g_RateSolverArgs = RATE_SOLVER_ARGS{type, n, fv, pmt, ppy, pv};
  if (std::fabs(pv - n * pmt - fv) < 1e-12) return 0.0;

  // Where (1 + i)^n overflows the equation has no value; search only where it has one.
  double high = kHighestRate;
  double fHigh = RateEquation(high);
  for (int k = 0; k < 64 && !std::isfinite(fHigh); ++k) {
    high = kLowestRate + (high - kLowestRate) * 0.5;
    fHigh = RateEquation(high);
  }
  const double fLow = RateEquation(kLowestRate);
  // Without a change of sign no positive rate fits the inputs: a number here would be invented.
  if (!std::isfinite(fLow) || !std::isfinite(fHigh) || fLow * fHigh > 0) return Refuse();

  const double i = FindRootBisection(kLowestRate, high, RateEquation);
  if (g_ErrorCode != 0) return Refuse();
  const double residual = RateEquation(i);
  if (!std::isfinite(residual) ||
      std::fabs(residual) > kRateResidualTolerance * RateEquationScale(i)) {
    return Refuse();
  }
  return i * ppy * 100.0;
}

double CTVMCalc::SLN(double cost, double salvage, double life) {
  if (g_ErrorCode != 0) return 0.0;
  if (life <= 0) return Refuse();
  return (cost - salvage) / life;
}

double CTVMCalc::SYD(double cost, double salvage, double life, double period) {
  if (g_ErrorCode != 0) return 0.0;
  if (life <= 0) return Refuse();
  return (life - period + 1.0) * (cost - salvage) * 2.0 / ((life + 1.0) * life);
}

double CTVMCalc::DB(double cost, double salvage, double life, double period, double month) {
  if (g_ErrorCode != 0) return 0.0;
  if (cost <= 0 || life <= 0 || period <= 0 || period > life + 1.0) return Refuse();
  const double r = Round(1.0 - std::pow(salvage / cost, 1.0 / life), 3);
  const double first = cost * r * month * kOneTwelfth;
  const double lastPeriod = std::trunc(period);
  if (lastPeriod < 2) return first;

  double total = first;
  double dk = first;
  for (double k = 2; k <= lastPeriod; k += 1) {
    dk = (cost - total) * r;
    const double next = total + dk;
    if (next > cost - salvage) return (12.0 - month) * dk * kOneTwelfth;
    // Once the total stops changing every later period repeats this one: stop here, so that a
    // long life costs no more than the periods that still change the balance.
    if (next == total || !std::isfinite(next)) break;
    total = next;
  }
  return dk;
}

double CTVMCalc::Round(double x, int digits) {
  const double scale = std::pow(10.0, static_cast<double>(digits));
  const double y = scale * x;
  if (!std::isfinite(y) || scale == 0) return x;
  // The whole part is taken in floating point: a 32-bit integer would wrap for large amounts.
  const double whole = std::trunc(y);
  if (y - std::fabs(whole) > 0.5) return std::ceil(y) / scale;
  return std::floor(y) / scale;
}
