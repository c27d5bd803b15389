// The arithmetic the loan and mortgage schedules share, in whole cents: a period's interest and
// the level payment, each rounded once to the cent with a half going up.
#pragma once

#include "pages/finance/exact_integer.h"

// A count of cents at which the schedule stops: far beyond the largest double (2^1024 as money).
constexpr int SCHEDULE_BEYOND_THE_DOUBLES_BITS = 1040;

// The interest of a period on `balance` cents at the periodic rate rateUnits / perPeriod.
ExactInteger PeriodInterestCents(const ExactInteger& balance, const ExactInteger& rateUnits,
                                 const ExactInteger& perPeriod);

// The payment that repays `amount` cents in n periods at the periodic rate rateUnits / perPeriod
// (i as a double): amount x rateUnits / perPeriod x 1 / (1 - (1 + i)^-n), the amount's interest
// taken exactly and only the annuity factor as a double; amount / n without interest. FALSE where
// the factor is no number.
bool LevelPaymentCents(const ExactInteger& amount, const ExactInteger& rateUnits, const ExactInteger& perPeriod,
                       double i, double n, ExactInteger* payment);
