// The program started more than once in one process, in the same or another screen shape, as the
// tests and the screenshot tool start it: each start lays its pages out for its own shape, with
// nothing carried over from the start before. The whole program started headless and driven by
// taps only.
#include <gtest/gtest.h>

#include <vector>

#include "pages/datetime/keypad_tables.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

struct Shape {
  int width, height;
};

// A tap on the switch key of the date or time page, which stands in the top right corner of
// both: its middle in pixels of the 240-wide screens (portrait, landscape, square), times the
// screen's scale.
headless::ScriptStep TapSwitchKey(bool datePage) {
  return e2e::TapAt([datePage](CMainFrame& frame) {
    constexpr POINT kMiddle[KEYPAD_ORIENTATION_COUNT] = {{218, 67}, {294, 16}, {218, 15}};
    const POINT p = kMiddle[GetScreenOrientation()];
    const int s = g_ScreenScale;
    const RECT pixel{p.x * s, p.y * s, (p.x + 1) * s, (p.y + 1) * s};
    return e2e::CentreOf(datePage ? static_cast<CWnd&>(frame.m_wndDate) : frame.m_wndTime, pixel);
  });
}

bool Shown(const CWnd& page) { return page.m_hWnd && page.IsWindowVisible(); }

// Every window that exists, found through the tree: top-level windows and their children.
size_t CountWindows(HWND parent) {
  size_t count = 0;
  for (HWND w = GetTopWindow(parent); w; w = GetWindow(w, GW_HWNDNEXT)) count += 1 + CountWindows(w);
  return count;
}

TEST(StartAgain, TheDateAndTimePagesButtonsAreWhereEachStartDrawsThem) {
  struct Case {
    const char* shows;
    std::vector<Shape> starts;
  };
  const Case cases[] = {
      {"a doubled screen twice", {{480, 640}, {480, 640}}},
      {"a doubled screen, then its 240-wide twin", {{480, 640}, {240, 320}}},
      {"a 240-wide screen, then doubled ones turned and square", {{320, 240}, {640, 480}, {480, 480}}},
  };
  for (const Case& c : cases) {
    for (const Shape& shape : c.starts) {
      SCOPED_TRACE(testing::Message() << c.shows << ", " << shape.width << "x" << shape.height);
      e2e::Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_DATE_TIME});
      bool timeShown = false;
      // The switch key of the date page, then that of the time page.
      tallix.Play(e2e::Steps("wait 300") + TapSwitchKey(true) + e2e::Steps("wait 300") +
                  e2e::Check([&] { timeShown = Shown(tallix.Frame()->m_wndTime); }) + TapSwitchKey(false) +
                  e2e::Steps("wait 300"));
      EXPECT_TRUE(timeShown) << "the date page's switch key missed";
      EXPECT_TRUE(Shown(tallix.Frame()->m_wndDate)) << "the time page's switch key missed";
    }
  }
}

headless::ScriptStep TapMacroEditKey() {
  return e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro, f.m_wndMacro.m_rcEditButton); });
}
// α from the list of Greek letters, which the pad's multiply key opens while a macro is edited.
std::vector<headless::ScriptStep> Alpha() {
  return {e2e::TapAt([](CMainFrame& f) { return e2e::PadKey(f, L'*'); }), e2e::Steps("wait 100")[0],
          e2e::TapAt([](CMainFrame& f) { return e2e::ListRow(f, 0); }), e2e::Steps("wait 100")[0]};
}

// A program ended on the macro page starts again on it showing the macro's formula on the display,
// as entering the page does: the edit key then stores the macro as it was (no emptied line deletes
// it), and a key typed into the macro goes into the formula shown.
TEST(StartAgain, OnTheMacroPageTheDisplayShowsTheMacrosFormula) {
  const std::wstring formula = L"\u03B1\u00D7\u03B1+1";  // Ma(α) = α×α+1
  e2e::Program tallix({.mode = MODE_MACROS});
  tallix.Play(e2e::Steps("") + TapMacroEditKey() + e2e::Steps("wait 100") + Alpha() + e2e::Steps("key *") +
              Alpha() + e2e::Steps("key +; key 1") + TapMacroEditKey() + e2e::Steps("wait 100"));
  ASSERT_EQ(tallix.Line(), formula) << "the macro as defined";
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    tallix.Restart();
    ASSERT_EQ(tallix.Mode(), MODE_MACROS);
    EXPECT_EQ(Top(tallix.Frame()->m_wndMacro.m_editMacro), L"Ma");
    EXPECT_EQ(Top(tallix.Frame()->m_wndMacro.m_editFormula), L"Ma(\u03B1)");
    EXPECT_EQ(tallix.Line(), formula) << "the display shows the formula";
    // The edit key, twice: the macro is stored as it is, for the next start.
    tallix.Play(e2e::Steps("") + TapMacroEditKey() + e2e::Steps("wait 100") + TapMacroEditKey() +
                e2e::Steps("wait 100"));
    ASSERT_EQ(tallix.Frame()->m_MacroData.GetCount(), 1);
    EXPECT_EQ(std::wstring(tallix.Frame()->m_MacroData.GetAt(0).strFormula.GetString()), formula);
  }
  tallix.Restart();
  tallix.Play(e2e::Steps("") + TapMacroEditKey() + e2e::Steps("wait 100; key 2"));
  EXPECT_EQ(tallix.Line(), L"2" + formula) << "a key typed into the macro goes into its formula, at the cursor";
}

// Confirmed preferences empty the display line; on the macro page its formula comes back, so that
// the edit key stores the macro as it is. Leaving the preferences unsaved keeps the line as it was.
TEST(StartAgain, OnTheMacroPageConfirmedPreferencesKeepTheMacro) {
  const std::wstring formula = L"\u03B1\u00D7\u03B1+1";  // Ma(α) = α×α+1
  e2e::Program tallix({.mode = MODE_MACROS});
  tallix.Play(e2e::Steps("") + TapMacroEditKey() + e2e::Steps("wait 100") + Alpha() + e2e::Steps("key *") +
              Alpha() + e2e::Steps("key +; key 1") + TapMacroEditKey() + e2e::Steps("wait 100"));
  ASSERT_EQ(tallix.Line(), formula) << "the macro as defined";
  tallix.Play("key TOOLS; key *; wait 100; key F2; key 1; wait 100");
  ASSERT_FALSE(tallix.Shows(L"Preferences"));
  EXPECT_EQ(tallix.Line(), formula) << "the formula is back after the preferences";
  tallix.Play(e2e::Steps("") + TapMacroEditKey() + e2e::Steps("wait 100") + TapMacroEditKey() +
              e2e::Steps("wait 100"));
  ASSERT_EQ(tallix.Frame()->m_MacroData.GetCount(), 1);
  EXPECT_EQ(std::wstring(tallix.Frame()->m_MacroData.GetAt(0).strFormula.GetString()), formula);
  tallix.Play(e2e::Steps("") + TapMacroEditKey() +
              e2e::Steps("wait 100; key 2; key TOOLS; key *; wait 100; key F2; key 2; wait 100"));
  EXPECT_EQ(tallix.Line(), L"2" + formula) << "unsaved preferences leave the line alone";
}

// Starts of the program in one process, each opening and closing a dialog and changing pages,
// keep only the windows open now: a long run of starts (a fuzzer's) does not grow.
TEST(StartAgain, KeepsNoWindowObjectsOfClosedWindowsOrEarlierStarts) {
  for (int start = 0; start < 4; ++start) {
    SCOPED_TRACE(start);
    e2e::Program tallix({.mode = MODE_DATE_TIME});
    size_t inDialog = 0, windowsInDialog = 0;
    tallix.Play(e2e::Steps("key TOOLS; key STAR") + e2e::Check([&] {
                  inDialog = CountWindowObjects();
                  windowsInDialog = CountWindows(nullptr);
                }) + e2e::Steps("key BACK; key TOOLS; key 1; key TOOLS; key 2"));
    EXPECT_GT(inDialog, 0u);
    EXPECT_EQ(inDialog, windowsInDialog);
    EXPECT_LT(CountWindowObjects(), inDialog) << "the dialog's windows are gone";
    EXPECT_EQ(CountWindowObjects(), CountWindows(nullptr));
  }
  EXPECT_EQ(CountWindowObjects(), 0u);
}

}  // namespace
