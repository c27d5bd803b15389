// The digits of a numerical result that its error estimate supports.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/numeric.h"

namespace {

// An error below this fraction of the terms' size leaves a result that is zero to every digit a
// calculator user reads.
constexpr double kZeroFraction = 1e-12;

// The decimal exponent of v as shown with `digits` significant digits (a rounding up to the next
// power of ten counts), and the value rounded so, read back.
int ShownExponent(double v, int digits, double* rounded) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
  *rounded = std::strtod(text, nullptr);
  const char* e = text;
  while (*e != '\0' && *e != 'e') ++e;
  return *e == 'e' ? std::atoi(e + 1) : 0;
}

// The least p with 10^p / 2 >= error > 0: a digit there is right to half a unit of itself.
int PlaceOfHalfUnitAbove(double error) {
  int p = static_cast<int>(std::ceil(std::log10(2.0 * error)));
  // log10 is rounded: step to the exact boundary.
  while (0.5 * std::pow(10.0, p) < error) ++p;
  while (0.5 * std::pow(10.0, p - 1) >= error) --p;
  return p;
}

}  // namespace

bool RoundToSupportedDigits(double value, double error, double scale, int leastDigits, double* shown) {
  *shown = 0.0;
  if (!std::isfinite(value) || !std::isfinite(error) || !(error >= 0.0)) return false;
  // A first digit needs the error below half of it, and so below half the value.
  if (value != 0.0 && error < 0.5 * std::fabs(value)) {
    double rounded;
    const int lead = ShownExponent(value, SHOWN_DIGITS, &rounded);
    // Every digit right to half a unit; the last shown digit, as every result's, to a unit.
    const bool allShown = error <= std::pow(10.0, lead - SHOWN_DIGITS + 1);
    const int digits = allShown ? SHOWN_DIGITS : std::min(SHOWN_DIGITS, lead - PlaceOfHalfUnitAbove(error) + 1);
    if (digits >= 1) {
      if (digits < leastDigits) return false;
      ShownExponent(value, digits, shown);
      return true;
    }
  }
  return error <= kZeroFraction * scale;
}
