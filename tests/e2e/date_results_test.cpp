// The date and time calculators' computed durations, end to end in every screen shape: an
// interval across millennia on the date page, a sum of long durations on the time page, in each
// display mode. Every cell shows its number whole (a cut "3651694" days would read as 651694);
// nothing the pages draw is cut. Digits typed on the keyboard into tapped cells, the buttons
// tapped, as a user does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/datetime/keypad_tables.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

// Date page buttons: Interval display mode and compute; time page: To display mode and compute.
constexpr int kDateIntervalMode = 10, kDateComputeInterval = 11;
constexpr int kTimeToMode = 13, kTimeComputeTo = 14;

headless::ScriptStep TapButton(bool datePage, int button) {
  return e2e::TapAt([datePage, button](CMainFrame& f) {
    const RECT& unscaled = datePage ? g_DateWndButtonRects[GetScreenOrientation()][button]
                                    : g_TimeWndButtonRects[GetScreenOrientation()][button];
    RECT r{};
    ScaleButtonRects(&unscaled, 1, g_ScreenScale, &r);
    return e2e::CentreOf(datePage ? static_cast<CWnd&>(f.m_wndDate) : static_cast<CWnd&>(f.m_wndTime), r);
  });
}

// A cell of a field that `field` finds.
headless::ScriptStep TapCellOf(std::function<CKBDateTimeCtrl&(CMainFrame&)> field, int cell) {
  return e2e::TapAt([field, cell](CMainFrame& f) {
    CKBDateTimeCtrl& w = field(f);
    return cell < static_cast<int>(w.m_CellRects.size()) ? e2e::CentreOf(w, w.m_CellRects[cell]) : POINT{-1, -1};
  });
}

struct Shown {
  std::string where;
  std::vector<std::string> cut;
};

// What a field's cells read, and that each of `numbers` is among them.
void ExpectCells(const Shown& shown, const CKBDateTimeCtrl& field, const std::vector<std::wstring>& numbers) {
  const std::wstring cells = e2e::Cells(field);
  for (const std::wstring& n : numbers)
    EXPECT_NE(cells.find(n), std::wstring::npos) << shown.where << ": " << WideToUtf8(n) << " in " << WideToUtf8(cells);
  for (const std::string& text : shown.cut) ADD_FAILURE() << shown.where << ": \"" << text << "\" is cut";
}

// Walks a field through its display modes by its page's mode button, checking it in each.
void ExpectInEveryMode(Program& tallix, Shown& shown, bool datePage, int modeButton, CKBDateTimeCtrl& field,
                       const std::vector<std::vector<std::wstring>>& numbers, const std::string& what) {
  for (size_t mode = 0; mode < numbers.size(); ++mode) {
    if (mode > 0) tallix.Play(e2e::Steps("") + TapButton(datePage, modeButton) + e2e::Steps("wait 100"));
    shown.cut.clear();
    field.GetParent()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    shown.where = what + " in display mode " + std::to_string(mode);
    ExpectCells(shown, field, numbers[mode]);
  }
}

TEST(DateResults, LongDurationsShowWholeInEveryShapeAndDisplayMode) {
  // 15 January of the year 1 to 15 January 9999: 9998 years of 365 days and 2424 leap days.
  const std::vector<std::vector<std::wstring>> interval = {
      {L"3651694", L"d"}, {L"87640656", L"h"}, {L"5258439360", L"m"}, {L"315506361600", L"s"}};
  // 99999 days, plus 99999 days and 99999 hours: 204164 days and 15 hours.
  const std::vector<std::vector<std::wstring>> sum = {
      {L"204164", L"15"}, {L"4899951", L"0"}, {L"293997060", L"0"}, {L"17639823600"}};
  const auto dateFrom = [](CMainFrame& f) -> CKBDateTimeCtrl& { return f.m_wndDate.m_wndFrom; };
  const auto dateTo = [](CMainFrame& f) -> CKBDateTimeCtrl& { return f.m_wndDate.m_wndTo; };
  const auto timeFrom = [](CMainFrame& f) -> CKBDateTimeCtrl& { return f.m_wndTime.m_wndFrom; };
  const auto timeInterval = [](CMainFrame& f) -> CKBDateTimeCtrl& { return f.m_wndTime.m_wndInterval; };
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_DATE_TIME});
    Shown shown;
    gdi::SetTextOverflowHook([&shown](const gdi::TextOverflow& o) { shown.cut.push_back(WideToUtf8(o.text)); });
    // The date page: the years typed into To and From, the interval computed.
    tallix.Play(e2e::Steps("") + TapCellOf(dateTo, 6) + e2e::Steps("key 9; key 9; key 9; key 9") + TapCellOf(dateFrom, 6) +
                e2e::Steps("key 0; key 0; key 0; key 1") + TapButton(true, kDateComputeInterval) + e2e::Steps("wait 100"));
    ExpectInEveryMode(tallix, shown, true, kDateIntervalMode, tallix.Frame()->m_wndDate.m_wndInterval, interval,
                      std::string(shape.name) + ", date page, interval");
    // The time page: From 99999 days, Interval 99999 days and 99999 hours, To computed.
    tallix.Play(e2e::Steps("key POUND; wait 100") + TapCellOf(timeFrom, 0) + e2e::Steps("key 9; key 9; key 9; key 9; key 9") +
                TapCellOf(timeInterval, 0) + e2e::Steps("key 9; key 9; key 9; key 9; key 9") + TapCellOf(timeInterval, 2) +
                e2e::Steps("key 9; key 9; key 9; key 9; key 9") + TapButton(false, kTimeComputeTo) + e2e::Steps("wait 100"));
    ExpectInEveryMode(tallix, shown, false, kTimeToMode, tallix.Frame()->m_wndTime.m_wndTo, sum,
                      std::string(shape.name) + ", time page, To");
    gdi::SetTextOverflowHook(nullptr);
  }
}

}  // namespace
