// The pages of the other modes at a desktop keyboard, end to end: the whole program started
// headless in the page's mode and driven by keys only; what the page's fields show afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

std::wstring Cells(const CKBDateTimeCtrl& field) {
  std::wstring shown;
  for (const CString& cell : field.m_CellTexts) shown += cell.GetString();
  return shown;
}

// A value box shows a big top line and a small bottom line.
std::wstring TopText(const CQuorvenCalEdit& box) {
  CString bottom, top;
  box.GetText(bottom, top);
  return top.GetString();
}
std::wstring BottomText(const CQuorvenCalEdit& box) {
  CString bottom, top;
  box.GetText(bottom, top);
  return bottom.GetString();
}

TEST(PageKeys, PagesTakeDigitsArrowsAndSignsThroughTheFrame) {
  struct Case {
    const char* shows;
    int mode;
    std::string script;
    std::function<std::wstring(CMainFrame&)> shown;
    std::wstring expected;
  };
  const Case cases[] = {
      {"date page: down to the first date, a month, right, a day", MODE_DATE_TIME,
       "key DOWN; key DOWN; key 1; key 2; key RIGHT; key 2; key 8", [](CMainFrame& f) { return Cells(f.m_wndDate.m_wndFrom); },
       L"Mon-12/28/2026-10:30:00"},
      {"time page, opened by its header key: days and hours", MODE_DATE_TIME,
       "key DOWN; key DOWN; key UP; key UP; key RETURN; key DOWN; key DOWN; key 1; key 2; key RIGHT; key 5",
       [](CMainFrame& f) { return Cells(f.m_wndTime.m_wndFrom); }, L"12d5h0m0s"},
      {"biorhythm page: right to the name box, letters by repeated digits", MODE_BIORYTHM,
       "key RIGHT; key RIGHT; key 4; key 4; key 4; wait 1500; key 2; wait 1500",
       [](CMainFrame& f) { return TopText(f.m_wndBiorythm.m_editPersonName); }, L"ia"},
      {"unit converter: metres typed, kilometres shown", MODE_UNIT_CONVERTER, "key 1; key 5; key 0; key 0",
       [](CMainFrame& f) { return BottomText(f.m_wndConverter.m_editUnitTo); }, L"1.5"},
      {"unit converter: a sum typed and evaluated", MODE_UNIT_CONVERTER, "key 1; key 5; key 0; key 0; key +; key 5; key 0; key 0; key =",
       [](CMainFrame& f) { return BottomText(f.m_wndConverter.m_editUnitTo); }, L"2"},
      {"tip page: a bill with cents in its third box", MODE_TIP, "key UP; key 4; key 2; key .; key 5",
       [](CMainFrame& f) { return TopText(f.m_wndTip.ValueBox(2)); }, L"42.5$"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    tallix.Play(c.script + "; wait 100");
    ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
    EXPECT_EQ(tallix.Mode(), c.mode) << c.shows;
    EXPECT_EQ(c.shown(*tallix.Frame()), c.expected) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows << ": nothing reached the calculator's display";
  }
}

// The tools key (F10, the menu key) opens and closes the tools panel in every mode, the
// biorhythm page's too, wherever its focus is.
TEST(PageKeys, TheToolsKeyWorksInEveryMode) {
  for (int mode = 0; mode < MODE_COUNT; ++mode) {
    Program tallix({.mode = mode});
    tallix.Play("key TOOLS");
    EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "mode " << mode << ": the panel did not open";
    tallix.Play("key TOOLS");
    EXPECT_EQ(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "mode " << mode << ": the panel did not close";
    EXPECT_EQ(tallix.Mode(), mode);
  }
  struct Case {
    const char* focus;
    std::string script;
  };
  const Case focusItems[] = {
      {"the name box", "key RIGHT; key RIGHT"},
      {"the report", "key DOWN; key DOWN; key DOWN"},
  };
  for (const Case& c : focusItems) {
    Program tallix({.mode = MODE_BIORYTHM});
    tallix.Play(c.script + "; key TOOLS");
    EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "focus on " << c.focus;
  }
}

}  // namespace
