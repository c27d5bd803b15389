// The date calculator page driven by its keypad, the phone keys and the stylus: the keypad focus
// and the field it activates, Enter, '*', '#' and Back, digit and Back buttons, holding Back,
// the tools panel taking the keys, a change of the output convention, a new window keeping the
// calendars, a re-layout, and what the page paints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/keypad_page_test_support.h"

namespace {

using keypad_page_test::KeypadPageTest;

// Fixture for every test below, run once per value given to the instantiation at the end of the
// file; each test starts with the date and time pages already open.
class DatePageKeypad : public KeypadPageTest {
 protected:
  // The base setup runs first so that OpenPages builds the pages on whatever it has prepared.
  void SetUp() override {
    KeypadPageTest::SetUp();
    OpenPages();
  }
  // True only when all three active flags match exactly, so a field that is active unexpectedly
  // also fails the check; for example, (true, false, false) fails if Interval is active too.
  bool ActiveFlags(bool from, bool interval, bool to) const {
    return datePage.m_wndFrom.m_bActive == from && datePage.m_wndInterval.m_bActive == interval &&
           datePage.m_wndTo.m_bActive == to;
  }
};

TEST_P(DatePageKeypad, ArrowsMoveTheFocusAndAFieldReachedBecomesActiveOnItsFirstValueCell) {
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 1, 31, 8, 0, 0));
  // The keypad focus starts on button 1, the key that the arrows later return to from Back; with
  // no active field, a digit has nowhere to go.
  EXPECT_EQ(datePage.GetFocusButton(), 1);
  EXPECT_EQ(datePage.GetActiveField(), -1);
  EXPECT_TRUE(ActiveFlags(true, false, false)) << "From is drawn active before any field takes digits";
  PressKey(datePage, '5');
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Wed|-|31|/|01|/|2024|-|08|:|00|:|00") << "no field takes digits yet";

  // Once the focus sits on a button, not even From keeps its active look.
  PressKey(datePage, VK_DOWN);
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_FROM_NOW);
  EXPECT_TRUE(ActiveFlags(false, false, false));
  PressKey(datePage, VK_DOWN);
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_FROM_FIELD);
  EXPECT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_FROM);
  EXPECT_TRUE(ActiveFlags(true, false, false));
  EXPECT_EQ(datePage.m_wndFrom.m_nCurrentCell, DATE_CELL_FIRST);

  // The first cell of the default order is the day, so "15" replaces 31 and the weekday is
  // recomputed: 15 January 2024 was a Monday.
  PressKeys(datePage, L"15");
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|15|/|01|/|2024|-|08|:|00|:|00");
  PressKey(datePage, VK_RIGHT);  // the field's own cell move; the focus stays
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_FROM_FIELD);
  EXPECT_EQ(datePage.m_wndFrom.m_nCurrentCell, DATE_CELL_SECOND);
  // The second cell is the month, so the date becomes 15 March 2024, a Friday.
  PressKeys(datePage, L"03");
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Fri|-|15|/|03|/|2024|-|08|:|00|:|00");

  // Down leaves the field for the compute button, and the field stops taking digits.
  PressKey(datePage, VK_DOWN);
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_COMPUTE_INTERVAL);
  EXPECT_EQ(datePage.GetActiveField(), -1);
  EXPECT_TRUE(ActiveFlags(false, false, false));
  PressKey(datePage, VK_DOWN);
  EXPECT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_INTERVAL);
  PressKeys(datePage, L"42");
  // Only the days cell and its unit are checked: 42 replaces the days.
  EXPECT_EQ(Row(datePage.m_wndInterval).substr(0, 4), L"42|d");
  // From the Back button (after a Back key) every arrow goes to the tools key.
  PressKey(datePage, VK_ESCAPE);
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_BACK);
  PressKey(datePage, VK_LEFT);
  EXPECT_EQ(datePage.GetFocusButton(), 1);
}

TEST_P(DatePageKeypad, EnterRunsTheFocusedButtonWithAClickButNeverFromAField) {
  g_EnableSound = 1;
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 5, 2, 0, 0, 0));
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 5, 1, 0, 0, 0));
  // Three Down presses from button 1 land on the compute button.
  for (int i = 0; i < 3; ++i) PressKey(datePage, VK_DOWN);  // 5, From field, compute Interval
  ASSERT_EQ(datePage.GetFocusButton(), DATE_BUTTON_COMPUTE_INTERVAL);
  const size_t sounds = headless::Sounds().size();
  const size_t boxes = MessageCount();
  // The queued answer closes the message box that computing is expected to raise.
  headless::QueueMessageBoxAnswer(IDOK);
  PressKey(datePage, VK_RETURN);
  EXPECT_EQ(MessageCount(), boxes + 1) << "To is earlier, so computing says so";
  // With sound enabled, Enter on a button gives exactly one click.
  EXPECT_EQ(headless::Sounds().size(), sounds + 1);

  // A tap leaves a button behind it; Enter on a field must not run that button again.
  headless::QueueMessageBoxAnswer(IDOK);
  // The tap runs compute again and raises a second box; the keypad focus then moves up to the From
  // field.
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_INTERVAL);
  ASSERT_EQ(MessageCount(), boxes + 2);
  PressKey(datePage, VK_UP);
  ASSERT_EQ(datePage.GetFocusButton(), DATE_BUTTON_FROM_FIELD);
  PressKey(datePage, VK_RETURN);
  // No new box appears: Enter on a field does not replay the button tapped last.
  EXPECT_EQ(MessageCount(), boxes + 2);
}

TEST_P(DatePageKeypad, ADateTypedKeyByKeyInTheOrderOfItsCellsIsTheDateTyped) {
  struct Case {
    int field;  // KEYPAD_FIELD_FROM or KEYPAD_FIELD_TO
    const wchar_t* outputMode;
    const wchar_t* keys;  // from the field's first cell; '>' is Right
    const wchar_t* typed;
    // The expected date keeps 08:00 from the date each case starts on.
    CMyDate date;
  } cases[] = {
      {KEYPAD_FIELD_FROM, L"United States", L"02>29>2000", L"|-|02|/|29|/|2000|-|08|:|00|:|00",
       CMyDate(2000, 2, 29, 8, 0, 0)},
      {KEYPAD_FIELD_FROM, L"European", L"29>02>2000", L"|-|29|/|02|/|2000|-|08|:|00|:|00",
       CMyDate(2000, 2, 29, 8, 0, 0)},
      {KEYPAD_FIELD_FROM, L"European", L"31>01>2024", L"|-|31|/|01|/|2024|-|08|:|00|:|00",
       CMyDate(2024, 1, 31, 8, 0, 0)},
      {KEYPAD_FIELD_TO, L"United States", L"02>29>1600", L"|-|02|/|29|/|1600|-|08|:|00|:|00",
       CMyDate(1600, 2, 29, 8, 0, 0)},
      {KEYPAD_FIELD_TO, L"European", L"29>02>2000", L"|-|29|/|02|/|2000|-|08|:|00|:|00",
       CMyDate(2000, 2, 29, 8, 0, 0)},
  };
  // Each case starts on 30 April 2023, a common year and a 30-day month, so 29 February and the
  // 31st come out right only if a typed cell is not clamped against a month or year that is still
  // to be typed.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.field == KEYPAD_FIELD_TO ? "To " : "From ") << c.keys);
    g_OutputMode = c.outputMode;
    // The notice makes the page re-read g_OutputMode and reorder the cells of both fields.
    datePage.SendMessage(WM_DATE_FORMAT_CHANGED, 0, 0);
    CDateCtrl& field = c.field == KEYPAD_FIELD_TO ? datePage.m_wndTo : datePage.m_wndFrom;
    field.SetSolarDate(CMyDate(2023, 4, 30, 8, 0, 0));
    // Tapping a cell makes its field the active one and starts typing at that cell.
    TapCell(field, DATE_CELL_FIRST);
    ASSERT_EQ(datePage.GetActiveField(), c.field);
    // '>' becomes Right; every other character is sent as its own key code.
    for (const wchar_t* k = c.keys; *k; ++k) PressKey(datePage, *k == L'>' ? VK_RIGHT : static_cast<UINT>(*k));
    // The cells as typed (the weekday aside).
    EXPECT_EQ(Row(field).substr(3), std::wstring(c.typed));
    // The field's date is read only once the focus has left it: Up from To, Down from From.
    PressKey(datePage, c.field == KEYPAD_FIELD_TO ? VK_UP : VK_DOWN);  // the focus leaves the field
    EXPECT_NE(datePage.GetActiveField(), c.field);
    EXPECT_TRUE(field.GetSolarDate() == c.date);
  }
}

TEST_P(DatePageKeypad, OnALunarDateTheActionKeyNamesTheLeapMonth) {
  // Leap month 2 of lunar 2023 began on 22 March 2023; the ordinary month 2 on 20 February.
  datePage.m_wndFrom.SetSolarDate(CMyDate(2023, 3, 6, 0, 0, 0));
  // Lunar month 2 of 2023 began on 20 February, so 6 March shows as day 15 of month 02.
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  ASSERT_TRUE(datePage.IsFromLunar());
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|15|/|02|/|2023|-|00|:|00|:|00");
  TapCell(datePage.m_wndFrom, DATE_CELL_YEAR);
  // A tap on a cell also moves the keypad focus to that field, so the Enter that follows acts on
  // the field rather than on a button.
  ASSERT_EQ(datePage.GetFocusButton(), DATE_BUTTON_FROM_FIELD);
  PressKey(datePage, VK_RETURN);
  // Switching to the leap month keeps day 15; leap month 2 began on 22 March, so the solar date
  // becomes 5 April 2023.
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Wed|-|15|/|2L|/|2023|-|00|:|00|:|00");
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  EXPECT_TRUE(datePage.m_wndFrom.GetSolarDate() == CMyDate(2023, 4, 5, 0, 0, 0));

  // On a solar date, and on a lunar date's time of day, the key changes nothing.
  TapCell(datePage.m_wndFrom, DATE_CELL_FIRST);
  // On a solar date Enter leaves 5 April 2023, a Wednesday, unchanged.
  PressKey(datePage, VK_RETURN);
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Wed|-|05|/|04|/|2023|-|00|:|00|:|00");
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  // Back in lunar, 5 April again reads 15/2L, and Enter on the hour cell leaves it as it is.
  TapCell(datePage.m_wndFrom, DATE_CELL_HOUR);
  PressKey(datePage, VK_RETURN);
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Wed|-|15|/|2L|/|2023|-|00|:|00|:|00");
}

TEST_P(DatePageKeypad, StarOpensTheToolsPanelPoundSwitchesPagesBackClearsTheActiveCell) {
  g_EnableSound = 1;
  const size_t sounds = headless::Sounds().size();
  // F8 stands for '*' and F9 for '#'; toolsToggles counts how often the tools panel was toggled.
  PressKey(datePage, VK_F8);
  EXPECT_EQ(toolsToggles, 1);
  EXPECT_EQ(headless::Sounds().size(), sounds) << "the date page clicks only for Enter and taps";

  PressKey(datePage, VK_F9);
  EXPECT_FALSE(datePage.IsWindowVisible());
  EXPECT_TRUE(timePage.IsWindowVisible());
  // The switch leaves the date page's focus on the switch key.
  EXPECT_EQ(datePage.GetFocusButton(), KEYPAD_BUTTON_SWITCH);
  PressKey(timePage, VK_F9);
  EXPECT_TRUE(datePage.IsWindowVisible());
  EXPECT_FALSE(timePage.IsWindowVisible());
  EXPECT_EQ(headless::Sounds().size(), sounds + 1) << "the time page clicks for '#'";
  datePage.ShowTimeCalculator();
  // The second call comes from a hidden date page and does nothing, so the time page stays up.
  datePage.ShowTimeCalculator();  // a hidden page switches nothing
  EXPECT_TRUE(timePage.IsWindowVisible());
  // The date page is shown again for the rest of the test.
  timePage.ShowDateCalculator();

  // Without a time page window the date page stays up.
  timePage.DestroyWindow();
  PressKey(datePage, VK_F9);
  EXPECT_TRUE(datePage.IsWindowVisible());

  // Interval cells alternate value and unit: cell 0 is days, 2 hours, 4 minutes. Back on cell 2
  // turns 1|d|2|h into 1|d|0|h.
  datePage.m_wndInterval.SetValue(Duration(1, 2, 3, 4));
  TapCell(datePage.m_wndInterval, 2);
  ASSERT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_INTERVAL);
  PressKey(datePage, VK_ESCAPE);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"1|d|0|h|3|m|4|s");
  // The Back key also arrives as a hot key.
  TapCell(datePage.m_wndInterval, 4);
  // For WM_HOTKEY the virtual key is in the high word of lParam and the modifiers are in the low
  // word, here none.
  datePage.SendMessage(WM_HOTKEY, 0, static_cast<LPARAM>(MAKELONG(0, VK_ESCAPE)));
  EXPECT_EQ(Row(datePage.m_wndInterval), L"1|d|0|h|0|m|4|s");
}

TEST_P(DatePageKeypad, DigitAndBackButtonsTypeIntoTheTappedFieldAndHoldingBackClearsTheInterval) {
  datePage.m_wndInterval.SetValue(Duration(7, 0, 0, 0));
  TapCell(datePage.m_wndInterval, 0);
  ASSERT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_INTERVAL);
  EXPECT_TRUE(ActiveFlags(false, true, false));
  EXPECT_EQ(datePage.GetFocusButton(), DATE_BUTTON_INTERVAL_FIELD) << "the keypad focus follows a tap on a field";
  // Digit button FIRST_DIGIT+i types (i+1)%10, so these three type 1, 2 and 0; the first digit
  // replaces the 7.
  for (int button : {DATE_BUTTON_FIRST_DIGIT, DATE_BUTTON_FIRST_DIGIT + 1, DATE_BUTTON_FIRST_DIGIT + 9})
    TapButton(datePage, dateRects, button);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"120|d|0|h|0|m|0|s");
  // Back empties the whole active cell, so 120 drops to 0 rather than 12.
  TapButton(datePage, dateRects, DATE_BUTTON_BACK);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"0|d|0|h|0|m|0|s");

  datePage.m_wndInterval.SetValue(Duration(1, 2, 3, 4));
  // A hold on Back zeroes every cell of the interval: 1, 2, 3 and 4 all become 0.
  HoldButton(datePage, dateRects, DATE_BUTTON_BACK);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"0|d|0|h|0|m|0|s");

  // On a date field a hold is no more than one Back.
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 1, 15, 9, 5, 0));
  TapCell(datePage.m_wndFrom, DATE_CELL_YEAR);
  ASSERT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_FROM);
  // Only the year is emptied; day, month and hour keep their text.
  HoldButton(datePage, dateRects, DATE_BUTTON_BACK);
  const std::vector<CString>& cells = datePage.m_wndFrom.m_CellTexts;
  EXPECT_EQ(cells[DATE_CELL_YEAR], L"");
  EXPECT_EQ(cells[DATE_CELL_FIRST], L"15");
  EXPECT_EQ(cells[DATE_CELL_SECOND], L"01");
  EXPECT_EQ(cells[DATE_CELL_HOUR], L"09");
  TapButton(datePage, dateRects, DATE_BUTTON_FIRST_DIGIT + 1);
  // A digit typed into the empty year is shown padded to four places.
  EXPECT_EQ(cells[DATE_CELL_YEAR], L"0002") << "the emptied year takes digits again";
}

TEST_P(DatePageKeypad, TapOnAFieldsUncoveredEdgeTypesNothing) {
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 1, 15, 9, 5, 0));
  TapCell(datePage.m_wndTo, DATE_CELL_HOUR);
  ASSERT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_TO);
  const RECT& r = dateRects[DATE_BUTTON_TO_FIELD];
  // The left edge of the field's button rectangle, at half its height, lies outside the field's
  // window, which starts at x = 5·s.
  Tap(datePage, r.left, (r.top + r.bottom) / 2);
  EXPECT_EQ(datePage.GetActiveField(), KEYPAD_FIELD_TO);
  EXPECT_EQ(Row(datePage.m_wndTo), L"Mon|-|15|/|01|/|2024|-|09|:|05|:|00");
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_P(DatePageKeypad, WhileTheToolsPanelIsUpOnlyTheToolsKeyIsTaken) {
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 1, 15, 9, 5, 0));
  TapCell(datePage.m_wndInterval, 0);
  // With the panel marked open, the digit 5 button, Enter on From now and the earlier calendar
  // state are all ignored; only the tools key still works.
  g_ToolsPanelOpen = TRUE;
  TapButton(datePage, dateRects, DATE_BUTTON_FIRST_DIGIT + 4);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"0|d|0|h|0|m|0|s");
  PressKey(datePage, VK_DOWN);  // focus on From now
  const size_t boxes = MessageCount();
  PressKey(datePage, VK_RETURN);
  EXPECT_EQ(MessageCount(), boxes);
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|15|/|01|/|2024|-|09|:|05|:|00") << "From now did not run";
  TapButton(datePage, dateRects, KEYPAD_BUTTON_TOOLS);
  EXPECT_EQ(toolsToggles, 1);
}

TEST_P(DatePageKeypad, OutputConventionChangeSwapsDayAndMonthOnceInBothFields) {
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 1, 15, 9, 5, 0));
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 12, 3, 0, 0, 0));
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|15|/|01|/|2024|-|09|:|05|:|00");
  g_OutputMode = L"United States";
  // The notice is sent twice; the second must not swap again, because the order already matches.
  // 15 January reads 01/15, and 3 December, shown 03/12 before, reads 12/03.
  for (int notice = 0; notice < 2; ++notice) {
    datePage.SendMessage(WM_DATE_FORMAT_CHANGED, 0, 0);
    EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|01|/|15|/|2024|-|09|:|05|:|00") << "notice " << notice;
    EXPECT_EQ(Row(datePage.m_wndTo), L"Tue|-|12|/|03|/|2024|-|00|:|00|:|00") << "notice " << notice;
  }
  // A new window takes the order from the convention too.
  datePage.DestroyWindow();
  // 18 is the number of function buttons the page is opened with.
  Open(datePage, dateRects, g_DateWndButtonFaces, dateIcons, 18);
  EXPECT_EQ(datePage.m_wndFrom.GetDateOrder(), DATE_ORDER_MONTH_FIRST);
}

TEST_P(DatePageKeypad, ANewWindowKeepsTheFieldsCalendarsAndValues) {
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 2, 10, 0, 0, 0));
  // 10 February 2024 is lunar 1/1 2024, a Saturday.
  TapButton(datePage, dateRects, DATE_BUTTON_TO_CALENDAR);
  datePage.m_wndInterval.SetValue(Duration(3, 0, 0, 0));
  ASSERT_EQ(dateIcons[DATE_BUTTON_TO_CALENDAR], DATE_ICON_LUNAR);
  // Destroying the window puts the solar icon back in the shared icon table; reopening must
  // restore the lunar icon from the page's own state.
  datePage.DestroyWindow();
  EXPECT_EQ(dateIcons[DATE_BUTTON_TO_CALENDAR], DATE_ICON_SOLAR);
  Open(datePage, dateRects, g_DateWndButtonFaces, dateIcons, 18);
  EXPECT_TRUE(datePage.IsToLunar());
  EXPECT_FALSE(datePage.IsFromLunar());
  EXPECT_EQ(dateIcons[DATE_BUTTON_TO_CALENDAR], DATE_ICON_LUNAR);
  EXPECT_EQ(Row(datePage.m_wndTo), L"Sat|-|01|/|01|/|2024|-|00|:|00|:|00");
  EXPECT_EQ(Row(datePage.m_wndInterval), L"3|d|0|h|0|m|0|s");
  // The calendar key still converts between the two.
  TapButton(datePage, dateRects, DATE_BUTTON_TO_CALENDAR);
  EXPECT_EQ(Row(datePage.m_wndTo), L"Sat|-|10|/|02|/|2024|-|00|:|00|:|00");
}

TEST_P(DatePageKeypad, ReLayoutMovesTheFieldsOntoTheNewButtonsAndKeepsLunarIcons) {
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  RECT square[DATE_WND_BUTTON_COUNT];
  // Table 2 holds the square layout, scaled by s into the rectangles given to the page.
  ScaleButtonRects(g_DateWndButtonRects[2], DATE_WND_BUTTON_COUNT, s, square);
  // The frame's sequence after a rotation.
  datePage.SetButtonRects(square);
  datePage.SetButtonFaces(g_DateWndButtonFaces);
  datePage.SetButtonCounts(18, 11);
  datePage.SetButtonIcons(dateIcons);
  datePage.RecalcLayout();
  EXPECT_EQ(dateIcons[DATE_BUTTON_FROM_CALENDAR], DATE_ICON_LUNAR);
  CRect field;
  datePage.m_wndTo.GetWindowRect(&field);
  datePage.ScreenToClient(&field);
  // The right and bottom edges scale as 235·s + 1 − s; at s = 2 that gives 469 and 359.
  EXPECT_EQ(field, CRect(5 * s, 161 * s, 235 * s + 1 - s, 180 * s + 1 - s));
  // 236·s still hits Back, and 238·s hits no button.
  EXPECT_EQ(datePage.HitTest(CPoint(236 * s, 237 * s)), DATE_BUTTON_BACK);
  EXPECT_EQ(datePage.HitTest(CPoint(238 * s, 237 * s)), -1);
}

TEST_P(DatePageKeypad, PaintsTheTitleBandAndTheFocusedToolsKeyFromTheSkin) {
  const RECT& title = dateRects[KEYPAD_BUTTON_TITLE];
  EXPECT_EQ(Pixel(datePage, title.left + 2, title.top + 2), RGB(0xD0, 0xD0, 0xF0));
  EXPECT_EQ(Pixel(datePage, title.left, title.top + 5), RGB(80, 100, 128)) << "framed in the frame colour";

  // The tools key is copied straight from its face cell: the focus column, then the normal one.
  const CSTScreenBuffer& faces = datePage.GetFaceImage();
  // The face image is a grid of 3 columns by 4 rows of cells; the tools key's faces are in row 3.
  const int cw = faces.GetWidth() / 3, ch = faces.GetHeight() / 4;
  auto face = [&](int column, int x, int y) {
    const BYTE* p = faces.PixelAt(column * cw + x, 3 * ch + y);
    // The pixel bytes are stored blue, green, red, so they are reversed into RGB.
    return RGB(p[2], p[1], p[0]);
  };
  // The search finds the first pixel, in row order, where column 0 and column 2 differ, so that
  // the check below tells the two faces apart.
  int dx = -1, dy = -1;
  for (int y = 0; y < ch && dx < 0; ++y)
    for (int x = 0; x < cw; ++x)
      if (face(0, x, y) != face(2, x, y)) {
        dx = x;
        dy = y;
        break;
      }
  ASSERT_GE(dx, 0) << "the skin's focus face differs from the normal one";
  const RECT& tools = dateRects[KEYPAD_BUTTON_TOOLS];
  // While the keypad focus is on the tools key, as it is at the start, the key is drawn from
  // column 2; once Down moves the focus away, it is drawn from column 0.
  EXPECT_EQ(Pixel(datePage, tools.left + dx, tools.top + dy), face(2, dx, dy));
  PressKey(datePage, VK_DOWN);
  EXPECT_EQ(Pixel(datePage, tools.left + dx, tools.top + dy), face(0, dx, dy));
}

// Every test runs at scales 1 and 2, and ScaleName names each run.
INSTANTIATE_TEST_SUITE_P(Scales, DatePageKeypad, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
