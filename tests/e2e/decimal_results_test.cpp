// Lines of typed decimals show the decimals a hand calculator shows, typed as a line
// ("String-Standard") and key by key ("Basic-Standard"): differences that cancel, quotients and the
// last digit, results below the smallest normal double. Expected texts: Python's fractions and
// decimal on the numbers as typed, rounded half up to 15 digits (scientific with 11 below 1e-4).
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Typed;

struct Case {
  const char* shows;
  const char* keys;  // typed, then Return
  const wchar_t* shown;
};

// What the display shows after the keys: the result line of a typed line; in "Basic-Standard" the
// line itself, where the answer is typed back as the start of the next calculation (its exponent
// mark in capitals).
void ExpectShown(const Case* cases, std::size_t count) {
  for (const bool typedLine : {true, false}) {
    for (std::size_t k = 0; k < count; ++k) {
      const Case& c = cases[k];
      Program tallix({.mode = 0, .inputMode = typedLine ? L"String-Standard" : L"Basic-Standard"});
      tallix.Play(Typed(c.keys) + "; key RETURN");
      std::wstring expected = c.shown;
      const std::size_t exponent = expected.find(L"e-");
      if (!typedLine && exponent != std::wstring::npos) expected[exponent] = L'E';
      EXPECT_EQ(typedLine ? tallix.Result() : tallix.Line(), expected)
          << c.shows << (typedLine ? ", typed as a line: " : ", key by key: ") << c.keys;
    }
  }
}

TEST(DecimalResults, LinesOfTypedDecimals) {
  const Case cases[] = {
      {"a price difference (was 0.01000000000001)", "100-99.99", L"0.01"},
      {"nearby values (was 0.09999999999855)", "10000.3-10000.2", L"0.1"},
      {"a sum that returns to zero (was 5.5511151231e-017)", "0.1+0.2-0.3", L"0"},
      {"a product's residue (was 4.4408920985e-016)", "1.1*3-3.3", L"0"},
      {"a divisor that cancels to zero", "1/(0.3-0.1-0.2)", L"Division error"},
      {"the last digit rounded once (was 4.44444444444445)", "40/9", L"4.44444444444444"},
      {"a half in the fifteenth decimal rounds up as typed", "0.01126560276061/2", L"0.00563280138031"},
      {"and again (was 0.38461538461539)", "5/13", L"0.38461538461538"},
      {"x / x is 1", "0.3/0.3-1", L"0"},
      {"for 7.3 too", "7.3/7.3-1", L"0"},
      {"below the smallest normal double: underflow (was 9.99...e-321)", "0.1^320", L"0"},
  };
  ExpectShown(cases, std::size(cases));
}

TEST(DecimalResults, SmallResultsThatAreRealStay) {
  const Case cases[] = {
      {"a difference in the fifteenth digit (was 9.9920072216e-015)", "1.00000000000001-1", L"1.0000000000e-014"},
      // Fourteen nines: key by key the leading zero is one of the fifteen digits a number may have.
      {"one below 1", "1-0.99999999999999", L"1.0000000000e-014"},
      {"an exact binary fraction", "1.0009765625-1", L"0.0009765625"},
      {"a small difference of large values", "123456789.123-123456789.12", L"0.003"},
  };
  ExpectShown(cases, std::size(cases));
}

}  // namespace
