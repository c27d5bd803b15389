// The amounts of the unit and currency converters at a desktop keyboard, end to end: the whole
// program started headless in every screen shape, driven by keys only; what the two amounts show.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

constexpr SIZE kShapes[] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}, {480, 480}};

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

std::string Where(const SIZE& shape, const Converter& converter, const char* step) {
  return std::to_string(shape.cx) + "x" + std::to_string(shape.cy) + ", " + converter.name + ": " + step;
}

// Each step is played after the ones before it; the amounts it leaves, for metres to kilometres and
// for dollars to euros (1.05 dollars a euro).
struct Step {
  const char* shows;
  std::string keys;
  std::wstring units, currency;
};

void PlaySteps(const Step* steps, size_t count) {
  for (const SIZE& shape : kShapes)
    for (const Converter& converter : kConverters) {
      Program tallix({.width = shape.cx, .height = shape.cy, .mode = converter.mode});
      for (size_t i = 0; i < count; ++i) {
        const Step& step = steps[i];
        tallix.Play(step.keys + "; wait 100");
        EXPECT_EQ(Amounts(tallix), converter.mode == MODE_UNIT_CONVERTER ? step.units : step.currency)
            << Where(shape, converter, step.shows);
      }
    }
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

}  // namespace
