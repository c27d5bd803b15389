// The rounding rule of the finance functions and pages: a number is taken as the decimal it shows,
// and a half goes away from zero, as on a hand calculator and in a spreadsheet's ROUND.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"

namespace {

// Every decimal of 15 significant digits comes back from a double unchanged: these are the digits
// of a typed amount that a double keeps, and the digits the display shows of a result.
constexpr int kShownDigits = 15;
constexpr unsigned long long kTenToThe[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL};
constexpr long long kLargestDrop = static_cast<long long>(sizeof kTenToThe / sizeof kTenToThe[0]) - 1;

}  // namespace

bool RoundToDecimal(double x, int digits, ROUNDED_DECIMAL* out) {
  if (!std::isfinite(x)) return false;
  ROUNDED_DECIMAL d{x < 0, 0, 0, false};
  if (x != 0) {
    // "d.dddddddddddddde+NN": the shown digits as one whole number times a power of ten.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", kShownDigits - 1, std::fabs(x));
    const char* p = text;
    for (; *p != 0 && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') d.significand = d.significand * 10 + static_cast<unsigned>(*p - '0');
    d.exponent = std::atoi(p + 1) - (kShownDigits - 1);
    const long long drop = -static_cast<long long>(digits) - d.exponent;
    if (drop > 0) {
      d.cut = true;
      if (drop > kLargestDrop) {
        // Below a tenth of the place kept even the largest shown number is less than a half.
        d.significand = 0;
      } else {
        const unsigned long long unit = kTenToThe[drop];
        d.significand = d.significand / unit + (d.significand % unit >= unit / 2 ? 1 : 0);
        d.exponent = -digits;
      }
    }
  }
  if (d.significand == 0) d = ROUNDED_DECIMAL{false, 0, 0, d.cut};
  *out = d;
  return true;
}

double CTVMCalc::Round(double x, int digits) {
  ROUNDED_DECIMAL d{};
  if (!RoundToDecimal(x, digits, &d) || !d.cut) return x;
  if (d.significand == 0) return 0.0;
  char text[48];
  std::snprintf(text, sizeof text, "%s%llue%d", d.negative ? "-" : "", d.significand, d.exponent);
  return std::strtod(text, nullptr);
}
