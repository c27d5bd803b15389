// The converter page's hot spots: the popup lists they open (rows, selection, closing by a second
// tap), the tools button, the currency table editor, the rate update and the constant sent to the
// display; and the presses that are ignored.
#include "tests/pages/converter_wnd_test_support.h"

namespace converter_test {
namespace {

using Rows = std::vector<std::wstring>;

TEST_F(ConverterPageTest, ListRowsOfEveryMode) {
  Open(CONVERTER_MODE_UNITS);
  struct Case {
    const char* what;
    BYTE mode;
    const wchar_t* categoryLabel;
    const wchar_t* groupLabel;
    const wchar_t* subGroupLabel;
    UINT list;
    Rows expected;
  };
  const Case cases[] = {
      {"categories with their flags", CONVERTER_MODE_UNITS, L"", L"", L"", CONVERTER_LIST_CATEGORIES,
       {L"Scale|", L"Heat|1"}},
      {"units of the shown category", CONVERTER_MODE_UNITS, L"Heat", L"", L"", CONVERTER_LIST_FROM,
       {L"kelvin|K", L"celsius|C"}},
      {"units of an unknown category", CONVERTER_MODE_UNITS, L"Nothing", L"", L"", CONVERTER_LIST_TO, {}},
      {"currencies as symbol - name", CONVERTER_MODE_CURRENCY, L"", L"", L"", CONVERTER_LIST_TO,
       {L"USD - US Dollar|USD", L"EUR - Euro|EUR"}},
      {"groups with their flags", CONVERTER_MODE_CONSTANTS, L"", L"", L"", CONVERTER_LIST_GROUPS,
       {L"Universal|", L"Atomic|1"}},
      {"constants of the group", CONVERTER_MODE_CONSTANTS, L"", L"Universal", L"", CONVERTER_LIST_CONSTANTS,
       {L"speed of light|299792458 m s^-1", L"gravitation|6.67430e-11 m^3 kg^-1 s^-2"}},
      {"sub-groups of the group", CONVERTER_MODE_SUBGROUPS, L"", L"Atomic", L"", CONVERTER_LIST_SUBGROUPS,
       {L"Electron|", L"Proton|"}},
      {"constants of the sub-group", CONVERTER_MODE_SUBGROUPS, L"", L"Atomic", L"Proton", CONVERTER_LIST_CONSTANTS,
       {L"proton mass|1.67262192369e-27 kg"}},
      {"no category list in the currency mode", CONVERTER_MODE_CURRENCY, L"", L"", L"", CONVERTER_LIST_CATEGORIES,
       {}},
  };
  // Each case sets the mode and all three labels, so a label left by an earlier case cannot leak
  // into a later one. A category row's value is the number after its name in units.dat:
  // "#Begin:Heat:1" gives "Heat|1", while "Scale:0" gives an empty value, "Scale|".
  for (const Case& c : cases) {
    page->SetMode(c.mode);
    page->m_editCategory.SetText(CString(), c.categoryLabel);
    page->m_editGroup.SetText(CString(), c.groupLabel);
    page->m_editSubGroup.SetText(CString(), c.subGroupLabel);
    std::vector<CONVERTER_LIST_ROW> rows;
    page->GetListRows(c.list, rows);
    Rows got;
    for (const CONVERTER_LIST_ROW& r : rows)
      got.push_back(std::wstring(static_cast<const wchar_t*>(r.text)) + L"|" + static_cast<const wchar_t*>(r.value));
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(ConverterPageTest, ASecondPressClosesTheListAndAThirdOpensItOnTheRememberedRow) {
  Open(CONVERTER_MODE_UNITS);
  // The remembered row is set before the tap, so the list opens with its second row, "Heat",
  // selected.
  page->m_nCategoryRow = 1;
  TapHotSpot(HOTSPOT_SELECT);
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->GetControlId(), CONVERTER_LIST_CATEGORIES);
  EXPECT_EQ(host.Rows(), (Rows{L"Scale|", L"Heat|1"}));
  EXPECT_EQ(host.popup->GetCurSel(), 1);
  EXPECT_EQ(host.popup->GetParent(), &frame);

  // The open list covers its button, so the second press comes from the keypad.
  host.focus = FocusColumn(1);
  // Enter goes down and up and then the queue is pumped, so the page finishes handling the release
  // before the checks run.
  auto enter = [this] {
    page->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    page->SendMessage(WM_KEYUP, VK_RETURN, 0);
    headless::Pump();
  };
  enter();
  EXPECT_EQ(host.popup, nullptr) << "the second press only closes";
  // The frame records only WM_CLOSE_POPUP_LIST and WM_CHILD_DIALOG_OPENED, and it closes the
  // host's popup on the first. One recorded message therefore means the press only asked for the
  // close.
  ASSERT_EQ(frameMessages.size(), 1u);
  EXPECT_EQ(frameMessages[0].message, WM_CLOSE_POPUP_LIST);

  enter();
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->GetCurSel(), 1);
}

TEST_F(ConverterPageTest, TheCurrencyListsOpenBesideTheirButtons) {
  Open(CONVERTER_MODE_CURRENCY);
  page->m_nCurrencyToRow = 1;
  TapHotSpot(HOTSPOT_TO);
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->GetControlId(), CONVERTER_LIST_TO);
  EXPECT_EQ(host.Rows(), (Rows{L"USD - US Dollar|USD", L"EUR - Euro|EUR"}));
  EXPECT_EQ(host.popup->GetCurSel(), 1);
  CRect r;
  host.popup->GetWindowRect(&r);
  // On the 240-wide portrait shape the list spans x 6 to 240, which is 234 pixels, or six 39-pixel
  // buttons.
  EXPECT_EQ(r.left, 240 - 6 * 39) << "six buttons wide, ending at the button's right edge";
  EXPECT_EQ(r.right, 240);
  EXPECT_EQ(r.top, 84 - 25);
}

TEST_F(ConverterPageTest, AListWithoutRowsDoesNotOpen) {
  Open(CONVERTER_MODE_UNITS);
  page->m_editCategory.SetText(CString(), L"Nothing");
  // "Nothing" names no category in units.dat, so the "from" list has zero rows, as in the first
  // test's third case.
  TapHotSpot(HOTSPOT_FROM);
  EXPECT_EQ(host.popup, nullptr);
}

TEST_F(ConverterPageTest, PressesWaitForThePaintingAfterARelease) {
  Open(CONVERTER_MODE_UNITS);
  const CRect& r = page->m_rcHotSpots[HOTSPOT_SELECT];
  // A mouse message's lParam holds the client x in its low word and y in its high word.
  const LPARAM centre = static_cast<LPARAM>(
      MAKELONG(static_cast<WORD>((r.left + r.right) / 2), static_cast<WORD>((r.top + r.bottom) / 2)));
  page->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre);
  page->SendMessage(WM_LBUTTONUP, 0, centre);
  ASSERT_NE(host.popup, nullptr);
  // Not painted yet: the next press is ignored, so the list stays open.
  page->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre);
  page->SendMessage(WM_LBUTTONUP, 0, centre);
  EXPECT_NE(host.popup, nullptr);
  // A release that hit nothing holds presses too.
  page->UpdateWindow();
  page->SendMessage(WM_LBUTTONUP, 0, MAKELONG(20, 40));
  EXPECT_TRUE(page->m_bReleasePending);
  page->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre);
  page->SendMessage(WM_LBUTTONUP, 0, centre);
  EXPECT_NE(host.popup, nullptr);
  // Forcing a paint clears the hold, so this tap acts, and as a second press on the open list it
  // closes it.
  page->Invalidate();
  page->UpdateWindow();
  page->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre);
  page->SendMessage(WM_LBUTTONUP, 0, centre);
  EXPECT_EQ(host.popup, nullptr);
}

TEST_F(ConverterPageTest, DraggingOffAHotSpotActsAtOnce) {
  Open(CONVERTER_MODE_UNITS);
  const CRect& r = page->m_rcHotSpots[HOTSPOT_SELECT];
  CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  page->ClientToScreen(&p);
  // The press alone opens nothing. Moving 12 pixels below the centre leaves the hot spot and acts
  // at once, and the later lift must not act a second time.
  headless::StylusDown(p.x, p.y);
  headless::Pump();
  EXPECT_EQ(host.popup, nullptr);
  headless::StylusMove(p.x, p.y + 12);  // past the button's edge less 4
  headless::Pump();
  ASSERT_NE(host.popup, nullptr);
  headless::StylusUp(p.x, p.y + 12);
  headless::Pump();
  EXPECT_NE(host.popup, nullptr) << "the lift acts no more";
}

TEST_F(ConverterPageTest, ToolsButtonFlipsTheFlagAndAsksTheFrame) {
  Open(CONVERTER_MODE_UNITS);
  TapHotSpot(HOTSPOT_TOOLS);
  EXPECT_TRUE(g_ToolsPanelOpen);
  EXPECT_EQ(host.toolsToggles, 1);
}

TEST_F(ConverterPageTest, RateTableButtonHandsTheFrameTheCurrencyTable) {
  Open(CONVERTER_MODE_UNITS);
  TapHotSpot(HOTSPOT_RATES);
  EXPECT_TRUE(host.editorTables.empty()) << "no table editor for units";
  page->SetMode(CONVERTER_MODE_CURRENCY);
  headless::Pump();
  TapHotSpot(HOTSPOT_RATES);
  ASSERT_EQ(host.editorTables.size(), 1u);
  // The editor receives the page's own table by address, not a copy.
  EXPECT_EQ(host.editorTables[0], &page->m_UnitConvert);
  EXPECT_FALSE(page->IsWindowVisible());
  ASSERT_FALSE(frameMessages.empty());
  EXPECT_EQ(frameMessages.back().message, WM_CHILD_DIALOG_OPENED);
}

TEST_F(ConverterPageTest, RateUpdateShowsUpdatingThenTheNewDate) {
  Open(CONVERTER_MODE_CURRENCY);
  EXPECT_EQ(Label(page->m_editStatus), CString(L"2026-01-05"));
  // This download writes a newer currency.dat and counts its calls, so the test can check both the
  // date shown and that only one download runs.
  page->m_fnDownloadRates = [this] {
    ++downloads;
    Write("currency.dat", "#Date: 2026-02-01  \n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n#End\n");
  };
  TapHotSpot(HOTSPOT_SELECT);
  EXPECT_EQ(Label(page->m_editStatus), CString(L"Updating ..."));
  EXPECT_EQ(downloads, 0) << "the text is painted before the download";
  // Advancing the clock by the deferred start delay and pumping lets the download run after
  // "Updating ..." has been shown.
  headless::AdvanceClock(CONVERTER_DEFERRED_START_MS);
  headless::Pump();
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(Label(page->m_editStatus), CString(L"2026-02-01"));
  headless::AdvanceClock(CONVERTER_DEFERRED_START_MS * 4);
  headless::Pump();
  EXPECT_EQ(downloads, 1) << "one download per press";
  // The count stays 2, the two currencies of kCurrency, although the downloaded file lists only
  // one.
  EXPECT_EQ(page->m_UnitConvert.GetCount(), 2) << "the table is reloaded only by the next mode change";
}

TEST_F(ConverterPageTest, ConstantValueGoesToTheDisplayInItsPowerOfTenForm) {
  Open(CONVERTER_MODE_CONSTANTS);
  EXPECT_EQ(Label(page->m_editGroup), CString(L"Universal")) << "first-use default";
  EXPECT_EQ(Label(page->m_editValue), CString(L"299792458 m s^-1"));
  // Tapping "to" sends the value's number without its unit, with "e" written as "exp":
  // "6.67430e-11 m^3 ..." becomes "6.67430exp-11".
  page->m_editValue.SetText(CString(), L"6.67430e-11 m^3 kg^-1 s^-2");
  TapHotSpot(HOTSPOT_TO);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_EQ(host.lines[0], CString(L"6.67430exp-11"));
  // A value of spaces only counts as empty, so the next tap must add no line.
  page->m_editValue.SetText(CString(), L"   ");
  page->Invalidate();
  headless::Pump();
  TapHotSpot(HOTSPOT_TO);
  EXPECT_EQ(host.lines.size(), 1u) << "an empty value sends nothing";
}

}  // namespace
}  // namespace converter_test
