// The pages that calculate below their own lists - the constants page's calculator and the unit
// and currency converters' amounts - at a desktop keyboard, end to end: the whole program started
// headless and driven by keys and taps only. A sum typed on the PC keyboard leaves on the page
// what the same sum tapped on the page's own pad leaves. Every sum starts from a cleared page (Esc
// typed, C tapped), so nothing of what follows a result enters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

// What the page shows: the calculator's line and result, or the two amounts ("typed | other").
std::wstring Shown(Program& tallix) {
  CMainFrame& frame = *tallix.Frame();
  const CQuorvenCalConverterWnd& page = frame.m_wndConverter;
  switch (tallix.Mode()) {
    case MODE_UNIT_CONVERTER: return Bottom(page.m_editUnitFrom) + L" | " + Bottom(page.m_editUnitTo);
    case MODE_CURRENCY_CONVERTER: return Bottom(page.m_editCurrencyFrom) + L" | " + Bottom(page.m_editCurrencyTo);
    default: return tallix.Line() + L" = " + tallix.Result();
  }
}

// Taps on the frame's number pad, one for each of its signs in `keys` ("789/C456*M123-R0.~+="),
// each let go and drawn before the next.
std::vector<headless::ScriptStep> Tapped(const std::wstring& keys) {
  std::vector<headless::ScriptStep> steps = e2e::Steps("");
  for (wchar_t sign : keys)
    steps = steps + e2e::TapAt([sign](CMainFrame& frame) { return e2e::PadKey(frame, sign); }) +
            e2e::Steps("wait 50");
  return steps;
}

struct Page {
  const char* name;
  int mode;
};
constexpr Page kPages[] = {{"constants page", MODE_CONSTANTS},
                           {"unit converter", MODE_UNIT_CONVERTER},
                           {"currency converter", MODE_CURRENCY_CONVERTER}};

TEST(PageTypedSums, TypedSumsShowWhatThePadsKeysShow) {
  struct Case {
    const char* shows;
    std::string typed;
    std::wstring tapped;
    // What the pages show, by kPages; empty where only the two ways are compared (the converters'
    // amounts work key by key, the constants page's line by the rules of the expression).
    std::wstring expected[3];
  };
  const Case cases[] = {
      {"a sum and Return", e2e::Typed("2+3") + "; key RETURN", L"2+3=",
       {L"2+3 = 5", L"5 | 0.005", L"5 | 4.76190476"}},
      {"a product and Return", e2e::Typed("12*3") + "; key RETURN", L"12*3=",
       {L"12\u00D73 = 36", L"36 | 0.036", L"36 | 34.28571429"}},
      {"a quotient less one, and =", e2e::Typed("9/4-1="), L"9/4-1=",
       {L"9\u00F74\u22121 = 1.25", L"1.25 | 0.00125", L"1.25 | 1.19047619"}},
      {"every sign and a point", e2e::Typed("1.5-2*3/4") + "; key RETURN", L"1.5-2*3/4=",
       {L"1.5\u22122\u00D73\u00F74 = 0", L"", L""}},
      {"a product typed on, not worked out", e2e::Typed("12*3"), L"12*3", {L"12\u00D73 = ", L"", L""}},
      {"Esc clears what was typed, as C does", e2e::Typed("12*") + "; key ESC; key 4", L"12*C4",
       {L"4 = ", L"4 | 0.004", L"4 | 3.80952381"}},
  };
  for (const test_shapes::ScreenShape& shape : {test_shapes::kScreenShapes[0], test_shapes::kScreenShapes[4]})
    for (size_t p = 0; p < std::size(kPages); ++p)
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << shape.name << ", " << kPages[p].name << ": " << c.shows);
        std::wstring typed, tapped;
        {
          Program tallix({.width = shape.width, .height = shape.height, .mode = kPages[p].mode});
          tallix.Play("key ESC; " + c.typed + "; wait 100");
          typed = Shown(tallix);
          EXPECT_EQ(tallix.Mode(), kPages[p].mode);
        }
        {
          Program tallix({.width = shape.width, .height = shape.height, .mode = kPages[p].mode});
          tallix.Play(Tapped(L"C" + c.tapped) + e2e::Steps("wait 100"));
          tapped = Shown(tallix);
        }
        EXPECT_EQ(typed, tapped) << "typed and tapped differ";
        if (!c.expected[p].empty()) {
          EXPECT_EQ(typed, c.expected[p]);
        }
      }
}

// The pad's C clears the tip calculator's box in use, tapped as under the keypad focus, in the
// portrait pad and in the landscape one, whose C is one key over two cells; its memory recall R
// does nothing there (the page keeps no memory), nor do the letters of a desktop keyboard.
TEST(PageTypedSums, TheTipPagesClearAndRecallKeys) {
  struct Case {
    const wchar_t* tapped;
    std::string typed;
    const wchar_t* box;
  };
  const Case cases[] = {{L"C", "", L"3P"}, {L"R", "", L"253P"}, {L"", "key r; key a; key k", L"253P"}};
  for (const test_shapes::ScreenShape& shape : {test_shapes::kScreenShapes[0], test_shapes::kScreenShapes[1]})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << shape.name << ": " << testing::PrintToString(std::wstring(c.tapped)) << " "
                                      << c.typed);
      Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_TIP});
      tallix.Play(e2e::Steps("key 2; key 5; wait 50") + Tapped(c.tapped) +
                  e2e::Steps((c.typed.empty() ? "" : c.typed + "; ") + "key 3; wait 100"));
      EXPECT_EQ(Top(tallix.Frame()->m_wndTip.ValueBox(0)), c.box);
    }
}

// On the constants page Backspace takes back one token (Esc is the page's C), Space is the phone's
// action key, and on a button of the page's own that has the keypad focus Return presses it
// instead of working the line out.
TEST(PageTypedSums, TheConstantsPagesOtherKeys) {
  struct Case {
    const char* shows;
    std::string keys;
    std::wstring shown;
    UINT list;  // the popup list open afterwards, 0 for none
  };
  const Case cases[] = {
      {"Backspace deletes one token", e2e::Typed("12*3") + "; key BACKSPACE; key BACKSPACE; key 4", L"124 = ", 0},
      {"Backspace after a result, then Return", e2e::Typed("2+3") + "; key RETURN; key BACKSPACE; key 4; key RETURN",
       L"2+4 = 6", 0},
      {"Space presses the focused key: C", e2e::Typed("12") + "; key SPACE", L" = ", 0},
      {"brackets and a power", e2e::Typed("(1+2)^2") + "; key RETURN", L"(1+2)^2 = 9", 0},
      {"Return on the focused key that sends the constant puts it into the line", "key UP; key RETURN",
       L"299792458 = ", 0},
      {"Return on the focused constants list button opens the list", e2e::Typed("12") + "; key UP; key UP; key RETURN",
       L"12 = ", CONVERTER_LIST_CONSTANTS},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_CONSTANTS});
    tallix.Play("key ESC; " + c.keys + "; wait 100");
    EXPECT_EQ(Shown(tallix), c.shown) << c.shows;
    const CQuorvenListBox* list = tallix.Frame()->m_pPopupList;
    EXPECT_EQ(list && list->m_hWnd ? list->GetControlId() : 0u, c.list) << c.shows;
  }
}

}  // namespace
