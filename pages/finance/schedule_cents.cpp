#include "pages/finance/schedule_cents.h"

#include <cmath>

ExactInteger PeriodInterestCents(const ExactInteger& balance, const ExactInteger& rateUnits,
                                 const ExactInteger& perPeriod) {
  return (balance * rateUnits).DividedRounded(perPeriod);
}

bool LevelPaymentCents(const ExactInteger& amount, const ExactInteger& rateUnits, const ExactInteger& perPeriod,
                       double i, double n, ExactInteger* payment) {
  if (rateUnits.IsZero()) {
    const ExactInteger hundredths = ExactUnits(n, 2);
    if (hundredths.IsZero() || hundredths.IsNegative()) return false;
    *payment = (amount * ExactInteger(100)).DividedRounded(hundredths);
    return true;
  }
  // 1 / (1 - (1 + i)^-n): by log1p and expm1 every digit of a small rate counts; a power beyond
  // the doubles makes it 1.
  const double factor = 1 / -std::expm1(-n * std::log1p(i));
  if (!std::isfinite(factor) || !(factor > 0)) return false;
  // The factor's exact value, significand x 2^exponent, times the exact interest of the amount.
  int exponent = 0;
  const double fraction = std::frexp(factor, &exponent);
  const ExactInteger significand(static_cast<long long>(std::ldexp(fraction, 53)));
  exponent -= 53;
  ExactInteger numerator = amount * rateUnits * significand;
  ExactInteger denominator = perPeriod;
  if (exponent >= 0)
    numerator = numerator.Shifted(exponent);
  else
    denominator = denominator.Shifted(-exponent);
  *payment = numerator.DividedRounded(denominator);
  return true;
}
