// The amounts of the unit and currency converters at a desktop keyboard, end to end: the whole
// program started headless in every screen shape, driven by keys only; what the two amounts show.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/e2e/page_taps.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;
using test_shapes::kScreenShapes;

struct Converter {
  const char* name;
  int mode;
};
constexpr Converter kConverters[] = {{"unit converter", MODE_UNIT_CONVERTER},
                                     {"currency converter", MODE_CURRENCY_CONVERTER}};

// The amount typed into and the other amount, as "typed | other".
std::wstring Amounts(Program& tallix) {
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  const bool units = tallix.Mode() == MODE_UNIT_CONVERTER;
  return Bottom(units ? page.m_editUnitFrom : page.m_editCurrencyFrom) + L" | " +
         Bottom(units ? page.m_editUnitTo : page.m_editCurrencyTo);
}

std::string Where(const test_shapes::ScreenShape& shape, const Converter& converter, const char* step) {
  return std::string(shape.name) + ", " + converter.name + ": " + step;
}

// Each step is played after the ones before it; the amounts it leaves, for metres to kilometres and
// for dollars to euros (1.05 dollars a euro). Its keys are script text, then taps made when the
// step is played (the page's own pad).
struct Step {
  const char* shows;
  std::string keys;
  std::wstring units, currency;
  std::vector<headless::ScriptStep> taps = {};
};

void PlaySteps(const Step* steps, size_t count) {
  for (const test_shapes::ScreenShape& shape : kScreenShapes)
    for (const Converter& converter : kConverters) {
      Program tallix({.width = shape.width, .height = shape.height, .mode = converter.mode});
      for (size_t i = 0; i < count; ++i) {
        const Step& step = steps[i];
        if (!step.keys.empty()) tallix.Play(step.keys + "; wait 100");
        if (!step.taps.empty()) tallix.Play(step.taps);
        EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? step.units : step.currency)
            << Where(shape, converter, step.shows);
      }
    }
}

// Writes ',' for the comma glyph, the group mark of "United States", so that amounts stay readable.
std::wstring Marks(std::wstring text) {
  for (wchar_t& ch : text)
    if (ch == L',') ch = 0x00B8;
  return text;
}

// Taps on the page's pad keys by their signs in "789/C456*M123-R0.~+=".
std::vector<headless::ScriptStep> PadTaps(const std::wstring& signs) {
  std::vector<headless::ScriptStep> steps;
  for (wchar_t sign : signs) {
    steps = steps + e2e::TapAt([sign](CMainFrame& frame) { return e2e::PadKey(frame, sign); });
    steps = steps + e2e::Steps("wait 100");
  }
  return steps;
}

TEST(ConverterAmounts, ReturnWorksTheAmountOutAndKeepsIt) {
  const Step steps[] = {
      {"an amount typed", "key 2; key 5; key 0", L"250 | 0.25", L"250 | 238.0952381"},
      {"Return keeps it", "key RETURN", L"250 | 0.25", L"250 | 238.0952381"},
      {"Return again still keeps it", "key RETURN", L"250 | 0.25", L"250 | 238.0952381"},
      {"a sum typed on from the amount", "key +; key 5; key 0", L"50 | 0.05", L"50 | 47.61904762"},
      {"Return works the sum out", "key RETURN", L"300 | 0.3", L"300 | 285.71428571"},
  };
  PlaySteps(steps, std::size(steps));
}

// On a list button that has the keypad focus Return stays the phone's action key: it opens the list.
TEST(ConverterAmounts, ReturnOnAFocusedListButtonOpensTheList) {
  for (const Converter& converter : kConverters) {
    Program tallix({.mode = converter.mode});
    tallix.Play("key 2; key UP; key RETURN; wait 100");  // from the clear key up to the "to" list button
    const CQuorvenListBox* list = tallix.Frame()->m_pPopupList;
    EXPECT_TRUE(list && list->GetControlId() == CONVERTER_LIST_TO) << converter.name;
    EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? L"2 | 0.002" : L"2 | 1.9047619")
        << converter.name;
  }
}

TEST(ConverterAmounts, AnAmountWithAnErrorShowsTheErrorAndTheNextKeyStartsANewOne) {
  const Step steps[] = {
      {"1/0=", "key 1; key /; key 0; key =", L"Division error | ", L"Division error | "},
      {"a digit starts a new amount", "key 7", L"7 | 0.007", L"7 | 6.66666667"},
      {"5/0 and Return", "key ESC; key 5; key /; key 0; key RETURN", L"Division error | ", L"Division error | "},
      {"= again changes nothing", "key =", L"Division error | ", L"Division error | "},
      {"Backspace takes the error away", "key BACKSPACE", L" | ", L" | "},
      {"an operator starts from nothing", "key 1; key /; key 0; key =; key +; key 4; key RETURN", L"4 | 0.004",
       L"4 | 3.80952381"},
      {"an error in the other amount, after Tab", "key TAB; key 9; key /; key 0; key =", L" | Division error",
       L" | Division error"},
  };
  PlaySteps(steps, std::size(steps));
}

// After Return (or =) the result is the first operand of an operator typed next, but a digit or
// the point typed next starts a new amount; the same by keys and by taps on the page's pad.
TEST(ConverterAmounts, AfterReturnADigitStartsANewAmountAndAnOperatorGoesOnFromTheResult) {
  const Step steps[] = {
      {"an amount typed and Return", "key 1; key 0; key RETURN", L"10 | 0.01", L"10 | 9.52380952"},
      {"a digit starts a new amount", "key 2; key 0", L"20 | 0.02", L"20 | 19.04761905"},
      {"Return keeps it", "key RETURN", L"20 | 0.02", L"20 | 19.04761905"},
      {"an operator goes on from the result", "key +; key 5; key RETURN", L"25 | 0.025", L"25 | 23.80952381"},
      {"the point starts a new amount", "key .; key 5", L"0.5 | 0.0005", L"0.5 | 0.47619048"},
      {"minus and divide go on from the result", "key RETURN; key -; key 1; key RETURN; key /; key 4; key RETURN",
       L"-0.125 | -0.000125", L"-0.125 | -0.11904762"},
      {"a new amount after Esc", "key ESC; key 6", L"6 | 0.006", L"6 | 5.71428571"},
      {"Esc, then taps 1 + 2 =", "key ESC", L"3 | 0.003", L"3 | 2.85714286", PadTaps(L"1+2=")},
      {"then a tapped 3 starts a new amount", "", L"3 | 0.003", L"3 | 2.85714286", PadTaps(L"3")},
      {"and a tapped 4 goes on with it", "", L"34 | 0.034", L"34 | 32.38095238", PadTaps(L"4")},
      {"taps = x 2 = multiply the result", "", L"68 | 0.068", L"68 | 64.76190476", PadTaps(L"=*2=")},
  };
  PlaySteps(steps, std::size(steps));
}

// A field that becomes active by Tab, or shows an amount kept from the last run, holds that amount
// as after Return: an operator goes on from it, a digit starts a new amount.
TEST(ConverterAmounts, AnOperatorGoesOnFromTheAmountAFieldShowsAfterTabOrARestart) {
  const Step steps[] = {
      {"an amount typed", "key 2; key 0", L"20 | 0.02", L"20 | 19.04761905"},
      {"Tab there and back, then +1 Return", "key TAB; key TAB; key +; key 1; key RETURN", L"21 | 0.021",
       L"21 | 20"},
      {"Tab, then x2 Return on the other amount", "key TAB; key *; key 2; key RETURN", L"42 | 0.042", L"42 | 40"},
      {"Tab back, then a digit starts a new amount", "key TAB; key 7; key RETURN", L"7 | 0.007", L"7 | 6.66666667"},
  };
  PlaySteps(steps, std::size(steps));
  for (const Converter& converter : kConverters) {
    Program tallix({.mode = converter.mode});
    tallix.Play("key 4; key RETURN; wait 100");
    tallix.Restart(converter.mode);
    tallix.Play("key +; key 1; key RETURN; wait 100");
    EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? L"5 | 0.005" : L"5 | 4.76190476")
        << converter.name << ": +1 after a restart adds to the amount kept";
  }
}

// An amount longer than the evaluator shows whole shows as typed, and Return keeps it; the other
// amount shows no more digits than a double holds, without the conversion's rounding, and a small
// one that eight decimals would cut (0.00000123) in powers of ten.
TEST(ConverterAmounts, ALongAmountShowsAsTyped) {
  const Step steps[] = {
      {"twelve digits typed", "key 1; key 2; key 3; key 4; key 5; key 6; key 7; key 8; key 9; key 0; key 1; key 2",
       Marks(L"123,456,789,012 | 123,456,789.012"), Marks(L"123,456,789,012 | 117,577,894,297.143")},
      {"Return keeps them", "key RETURN", Marks(L"123,456,789,012 | 123,456,789.012"),
       Marks(L"123,456,789,012 | 117,577,894,297.143")},
      {"a fraction typed", "key ESC; key 0; key .; key 0; key 0; key 1; key 2; key 3; key 4; key 5",
       L"0.0012345 | 1.2345000000e-006", L"0.0012345 | 0.00117571"},
  };
  PlaySteps(steps, std::size(steps));
}

// Only the amount being typed has a length limit (18 characters as typed): a long amount or result
// takes operators, Return, Backspace and a new amount, and only a nineteenth character is refused.
TEST(ConverterAmounts, ALongAmountOrResultTakesEveryKeyButAFurtherDigit) {
  const Step steps[] = {
      {"fourteen digits times 2", e2e::Typed("12345678901234*2") + "; key RETURN",
       Marks(L"24,691,357,802,468 | 24,691,357,802.468"), Marks(L"24,691,357,802,468 | ") + L"2.35155789e+013"},
      {"a fourteen-digit result plus 1", "key ESC; " + e2e::Typed("9999999*9999999") + "; key RETURN; key +; key 1; key RETURN",
       Marks(L"99,999,980,000,002 | 99,999,980,000.002"), Marks(L"99,999,980,000,002 | ") + L"9.52380762e+013"},
      {"= again", "key =", Marks(L"99,999,980,000,003 | 99,999,980,000.003"),
       Marks(L"99,999,980,000,003 | ") + L"9.52380762e+013"},
      {"a new amount after it", "key 4", L"4 | 0.004", L"4 | 3.80952381"},
      {"nineteen digits typed, Backspace, a digit", "key ESC; " + e2e::Typed("1234567890123456789") + "; key BACKSPACE; key 0",
       Marks(L"123,456,789,012,345,670 | ") + L"1.23456789e+014", Marks(L"123,456,789,012,345,670 | ") + L"1.17577894e+017"},
  };
  PlaySteps(steps, std::size(steps));
}

// The pad's R recalls what its M stored, into the active amount, in place of the amount being
// typed; a desktop keyboard's letters do nothing, the pad's signs and Return work the amount out.
TEST(ConverterAmounts, ThePadsRecallKeyAndLettersTyped) {
  const Step steps[] = {
      {"an amount stored with M", "key 1; key 2; key 5", L"125 | 0.125", L"125 | 119.04761905", PadTaps(L"M")},
      {"a sum whose operand is recalled", "key ESC; key 2; key +; key 7", L"125 | 0.125", L"125 | 119.04761905",
       PadTaps(L"R")},
      {"worked out", "key RETURN", L"127 | 0.127", L"127 | 120.95238095"},
      {"letters typed change nothing", e2e::Typed("a3iuvk") + "; key RETURN", L"3 | 0.003", L"3 | 2.85714286"},
  };
  PlaySteps(steps, std::size(steps));
}

// A negative whole amount goes on with a point and digits, and Return works out the amount shown,
// whether Backspace, the pad's R or a tap on the field left it there.
TEST(ConverterAmounts, ANegativeWholeAmountGoesOnAfterItsPoint) {
  // The "from" amount of the pair, tapped: it becomes the active field and is continued from.
  const std::vector<headless::ScriptStep> tapFrom = e2e::taps::Taps({e2e::taps::Centre([](CMainFrame& f) -> CWnd* {
    CQuorvenCalConverterWnd& page = f.m_wndConverter;
    return page.GetMode() == CONVERTER_MODE_UNITS ? &page.m_editUnitFrom : &page.m_editCurrencyFrom;
  })});
  const Step steps[] = {
      {"2-57 Return", "key 2; key -; key 5; key 7; key RETURN", L"-55 | -0.055", L"-55 | -52.38095238"},
      {"Backspace leaves -5", "key BACKSPACE", L"-5 | -0.005", L"-5 | -4.76190476"},
      {"then .3", "key .; key 3", L"-5.3 | -0.0053", L"-5.3 | -5.04761905"},
      {"+1 Return adds to -5.3", "key +; key 1; key RETURN", L"-4.3 | -0.0043", L"-4.3 | -4.0952381"},
      {"-5 stored with M", "key ESC; key 0; key -; key 5; key RETURN", L"-5 | -0.005", L"-5 | -4.76190476",
       PadTaps(L"M")},
      {"R recalls it", "key ESC", L"-5 | -0.005", L"-5 | -4.76190476", PadTaps(L"R")},
      {"then .3 +1 Return", "key .; key 3; key +; key 1; key RETURN", L"-4.3 | -0.0043", L"-4.3 | -4.0952381"},
      {"-5 again, Tab to the other amount", "key ESC; key 0; key -; key 5; key RETURN; key TAB", L"-5 | -0.005",
       L"-5 | -4.76190476"},
      {"a tap back on -5, then .3 +1 Return", "", L"-4.3 | -0.0043", L"-4.3 | -4.0952381",
       tapFrom + e2e::Steps("key .; key 3; key +; key 1; key RETURN; wait 100")},
  };
  PlaySteps(steps, std::size(steps));
}

// An amount whose expression failed shows the failure, but the next start does not bring it back
// as the amount; the unit and the amounts that are amounts stay.
TEST(ConverterAmounts, AnErrorIsNotKeptAsTheAmountAfterARestart) {
  for (const Converter& converter : kConverters) {
    Program tallix({.mode = converter.mode});
    tallix.Play("key 1; key /; key 0; key RETURN; wait 100");
    ASSERT_EQ(Amounts(tallix), L"Division error | ") << converter.name;
    tallix.Restart(converter.mode);
    EXPECT_EQ(Amounts(tallix), L" | ") << converter.name;
    tallix.Play("key 4; wait 100");
    EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? L"4 | 0.004" : L"4 | 3.80952381")
        << converter.name << ": the next amount converts with the units kept";
    tallix.Restart(converter.mode);
    EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? L"4 | 0.004" : L"4 | 3.80952381")
        << converter.name << ": an amount is kept";
  }
}

}  // namespace
