// The converter's results at their edges, with the shipped units under both output conventions:
// zero points of offset conversions show 0, results that eight decimals would cut show their
// significant digits, and a tapped result goes on from its value, so that it converts back to the
// amount it came from. References: the SI definitions in exact fractions.
#include <memory>
#include <string>

#include "common/settings.h"
#include "engine/engine.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_tap.h"
#include "pages/finance/unit_convert.h"
#include "tests/pages/units_test_support.h"

namespace {

const std::wstring kUs = L"United States";
const std::wstring kEu = L"European";

// Writes ',' for the comma glyph and '.' for the point; under European marks the two swap.
CString Marks(std::wstring text, const std::wstring& mode) {
  for (wchar_t& ch : text) {
    if (mode == kEu && ch == L'.')
      ch = 0x00B8;
    else if (mode == kEu && ch == L',')
      ch = L'.';
    else if (ch == L',')
      ch = 0x00B8;
  }
  return CString(text);
}

class ConverterResultEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_OutputMode;
    engine_.Load(ShippedDataPath("units.dat"));
    ASSERT_EQ(engine_.GetError(), 0);
  }
  void TearDown() override {
    g_OutputMode = saved_;
  }
  const CString& Use(const std::wstring& mode) {
    g_OutputMode = CString(mode);
    return g_OutputMode;
  }
  // Types the keys (one token a character, "." the point) into the active field of a fresh pair.
  CONVERTER_PAIR Typed(const wchar_t* from, const wchar_t* to, const std::wstring& keys, const std::wstring& mode) {
    calculator_ = std::make_unique<CKeyEvaluator>();
    CONVERTER_PAIR pair{L"0", L"0", from, to};
    for (wchar_t k : keys) {
      const wchar_t key[2] = {k, 0};
      ProcessConverterKey(*calculator_, pair, k == L'.' ? L".." : key, engine_, Use(mode));
    }
    return pair;
  }
  CUnitConvert engine_;
  std::unique_ptr<CKeyEvaluator> calculator_ = std::make_unique<CKeyEvaluator>();
  CString saved_;
};

TEST_F(ConverterResultEdges, ZeroPointsAndSmallResultsInBothConventions) {
  struct Case {
    const char* what;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* keys;  // '-' after the digits changes the sign with "="
    const wchar_t* shown;  // as United States writes it
  };
  const Case cases[] = {
      {"32 F is 0 C", L"Fahrenheit", L"Celsius", L"32", L"0"},
      {"-459.67 F is 0 K", L"Fahrenheit", L"kelvin", L"0-459.67=", L"0"},
      {"-273.15 C is 0 K", L"Celsius", L"kelvin", L"0-273.15=", L"0"},
      {"212 F is 100 C", L"Fahrenheit", L"Celsius", L"212", L"100"},
      // 1 / 3600000: eight decimals would show 0.00000028.
      {"1 J is 2.7777777778e-7 kWh", L"joule", L"kilowatt hour", L"1", L"2.7777777778e-007"},
      {"1 mm is 6.2137119224e-7 mi", L"millimeter", L"mile", L"1", L"6.2137119224e-007"},
      {"1 in is 0.0000254 km, which eight decimals hold", L"inch", L"kilometer", L"1", L"0.0000254"},
      {"1 ft is 0.00018939 mi: above 1e-4 eight decimals", L"foot", L"mile", L"1", L"0.00018939"},
  };
  for (const std::wstring& mode : {kUs, kEu}) {
    for (const Case& c : cases) {
      const CONVERTER_PAIR pair = Typed(c.from, c.to, c.keys, mode);
      EXPECT_EQ(pair.otherNumber, Marks(c.shown, mode)) << c.what << " " << std::string(mode.begin(), mode.end());
    }
  }
}

// A tap on a result makes it the active field, going on from the value it was made from; converted
// back, that gives the amount typed (a text cut to eight decimals gave 1.00000003 mm for 1 mm). A
// result that converts back as it stands keeps its text.
TEST_F(ConverterResultEdges, ATappedResultConvertsBackToItsAmount) {
  struct Case {
    const char* what;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* keys;
    const wchar_t* tapped;  // as United States writes it
    const wchar_t* back;
  };
  const Case cases[] = {
      // 0.03937008 in would come back as 1.00000003 mm; the active field shows 14 decimals below 1.
      {"1 mm in inches", L"millimeter", L"inch", L"1", L"0.03937007874016", L"1"},
      {"1 J in kWh shows its digits", L"joule", L"kilowatt hour", L"1", L"2.7777777778e-007", L"1"},
      // 62.13711922 mi would come back as 99.99999999 km.
      {"100 km in miles", L"kilometer", L"mile", L"100", L"62.1371192237334", L"100"},
      {"a result that holds every digit", L"kilometer", L"meter", L"2.5", L"2,500", L"2.5"},
  };
  for (const std::wstring& mode : {kUs, kEu}) {
    for (const Case& c : cases) {
      const std::string trace = std::string(c.what) + " " + std::string(mode.begin(), mode.end());
      const CONVERTER_PAIR typed = Typed(c.from, c.to, c.keys, mode);
      const CString tapped =
          TappedFieldNumber(engine_, typed.activeNumber, typed.activeName, typed.otherNumber, typed.otherName, Use(mode));
      EXPECT_EQ(tapped, Marks(c.tapped, mode)) << trace;
      // The tapped field is now the active one: the evaluator goes on from its number, and "="
      // converts it into the field it came from.
      CONVERTER_PAIR back{tapped, typed.activeNumber, typed.otherName, typed.activeName};
      RestartConverterEvaluator(*calculator_, tapped, Use(mode));
      ProcessConverterKey(*calculator_, back, L"=", engine_, Use(mode));
      EXPECT_EQ(back.otherNumber, Marks(c.back, mode)) << trace;
    }
  }
}

// A text the conversion did not make - one restored, or left from other units - is taken as it
// stands, and so is an error text.
TEST_F(ConverterResultEdges, ATapOnAnotherTextTakesTheText) {
  struct Case {
    const char* what;
    const wchar_t* otherNumber;
    const wchar_t* tappedNumber;
  };
  const Case cases[] = {
      {"a number of its own", L"1", L"5"},
      {"an error text", L"1", L"Unknown Unit."},
      {"the other field holds an error text", L"Division error", L"0.03937008"},
      // 1 mm typed, Tab to its result (0.03937008 in, the active field now), a tap back on 1 mm:
      // 1 mm is the amount, though 0.03937008 in converts to it.
      {"the amount the result came from", L"0.03937008", L"1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TappedFieldNumber(engine_, c.otherNumber, L"inch", c.tappedNumber, L"millimeter", Use(kUs)),
              CString(c.tappedNumber))
        << c.what;
  }
}

}  // namespace
