// The tip and biorhythm pages inside the real main frame: the frame opens them for their modes,
// the phone's keys reach the tip page, the biorhythm page's persons list works through the
// frame's popup list (choose "New person...", choose a person, remove one with its button), and
// the biorhythm report as the HTML viewer draws it, scrolled by the keypad and the stylus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/html_view.h"
#include "pages/finance/tip_wnd.h"
#include "platform/htmlview/htmlview.h"
#include "shell/tools_panel.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;

class PagesInTheFrame : public ::testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override { StartScreen(240, 320); }
  void TearDown() override {
    Stop();
    // The frame hands the keyboards its skin image and does not take it back when it goes.
    SetKeyboardFaceImage(nullptr);
  }

  void StartIn(int mode) {
    g_LastPage = static_cast<BYTE>(mode);
    SaveSettings();
    ASSERT_TRUE(StartApp());
    ASSERT_EQ(Frame()->m_nMode, mode);
  }
  static void Key(UINT vk) {
    headless::Key(vk);
    headless::Pump();
  }
  CQuorvenListBox* List() { return Frame()->m_pPopupList && Frame()->m_pPopupList->m_hWnd ? Frame()->m_pPopupList : nullptr; }
  std::wstring Row(int row) {
    CString text;
    List()->GetText(row, text);
    return text.GetString();
  }
};

TEST_F(PagesInTheFrame, TheTipPageTakesThePhonesKeys) {
  StartIn(MODE_TIP);
  CQuorvenCalTipWnd& tip = *Frame()->TipPage();
  ASSERT_NE(tip.m_hWnd, nullptr);
  Key('2');
  Key('5');
  CString bottom, top;
  tip.m_editPeople.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"25P"));
}

TEST_F(PagesInTheFrame, TheToolsButtonsOpenTheToolsPanel) {
  StartIn(MODE_BIORYTHM);
  ASSERT_EQ(Frame()->BiorythmPage()->GetFocusItem(), BIO_ITEM_TOOLS);
  // Return on the tools key the page opens with presses nothing; once the arrows have put the
  // focus there it opens the panel.
  Key(VK_RETURN);
  EXPECT_EQ(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
  Key(VK_RIGHT);
  Key(VK_LEFT);
  ASSERT_EQ(Frame()->BiorythmPage()->GetFocusItem(), BIO_ITEM_TOOLS);
  Key(VK_RETURN);
  EXPECT_NE(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
  EXPECT_TRUE(g_ToolsPanelOpen);
  Frame()->ToggleToolsPanel();
  EXPECT_EQ(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
  EXPECT_FALSE(g_ToolsPanelOpen);

  Frame()->SetMode(MODE_TIP);
  CQuorvenCalTipWnd& tip = *Frame()->TipPage();
  ASSERT_NE(tip.m_hWnd, nullptr);
  EXPECT_EQ(Frame()->BiorythmPage()->m_hWnd, nullptr);
  CPoint centre = tip.m_rcTools.CenterPoint();
  tip.ClientToScreen(&centre);
  headless::Tap(centre.x, centre.y);
  headless::Pump();
  EXPECT_NE(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
  EXPECT_TRUE(g_ToolsPanelOpen);
  Frame()->ToggleToolsPanel();
}

TEST_F(PagesInTheFrame, PersonsAreChosenAddedAndRemovedThroughThePopupList) {
  StartIn(MODE_BIORYTHM);
  CBiorythmWnd& page = *Frame()->BiorythmPage();
  ASSERT_NE(page.m_hWnd, nullptr);
  headless::AdvanceClock(150);
  headless::Pump();

  // Left from the tools button reaches the persons button; Enter opens the list.
  Key(VK_LEFT);
  ASSERT_EQ(page.GetFocusItem(), BIO_ITEM_PERSONS);
  Key(VK_RETURN);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), LIST_PERSONS);
  ASSERT_EQ(List()->GetCount(), 1);
  EXPECT_EQ(Row(0), L"New person...");

  Frame()->SendMessage(WM_LIST_SELECT, 0, LIST_PERSONS);
  EXPECT_EQ(List(), nullptr);
  ASSERT_EQ(page.GetPersonCount(), 1);
  EXPECT_EQ(page.GetCurrentPerson(), 0);
  CString bottom, top;
  page.m_editPersonName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"No name"));

  page.AddPerson();
  page.m_arrPersons[1].strName = L"Bo";
  page.m_arrPersons[1].strBirthDate = L"12/31/1975";
  page.ShowPersonList();
  ASSERT_NE(List(), nullptr);
  ASSERT_EQ(List()->GetCount(), 3);
  EXPECT_EQ(Row(1), L"Bo");
  Frame()->SendMessage(WM_LIST_SELECT, 1, LIST_PERSONS);
  EXPECT_EQ(page.GetCurrentPerson(), 1);
  EXPECT_EQ(page.GetBirthDate().GetYear(), 1975);
  page.m_editBirthDate.GetText(bottom, top);
  EXPECT_EQ(bottom, CString(L"12/31/1975"));

  // The row's button removes the person after the user agrees.
  page.ShowPersonList();
  headless::QueueMessageBoxAnswer(IDOK);
  Frame()->SendMessage(WM_LIST_BUTTON, 0, LIST_PERSONS);
  ASSERT_EQ(page.GetPersonCount(), 1);
  EXPECT_EQ(page.m_arrPersons[0].strName, CString(L"Bo"));
  Frame()->SendMessage(WM_CLOSE_POPUP_LIST, 0, 0);
  EXPECT_EQ(List(), nullptr);
}

// The biorhythm report inside the real frame on the small and the doubled portrait screen, read
// from the screen's pixels: the summary table's coloured cycle names, the rule under it, the text
// of the cycle blocks, and the end of the report reached by the keypad and by dragging it.
class ReportInTheFrame : public ::testing::TestWithParam<int>, public MainFrameFixture {
 protected:
  int s = 1;
  void SetUp() override {
    s = GetParam();
    StartScreen(240 * s, 320 * s);
    g_LastPage = MODE_BIORYTHM;
    SaveSettings();
    ASSERT_TRUE(StartApp());
    headless::AdvanceClock(150);  // the deferred start builds the report
    headless::Pump();
    CMyHtmlCore* view = Frame()->BiorythmPage()->GetReportView();
    ASSERT_NE(view, nullptr);
    viewer = view->GetViewer();
    ASSERT_NE(viewer, nullptr);
    ::GetWindowRect(viewer, &area);
    // The text lies left of the scroll bar.
    text = area;
    text.right -= 6 * s;
  }
  void TearDown() override {
    Stop();
    SetKeyboardFaceImage(nullptr);
  }

  enum Ink { WHITE, RED, MAROON, GREEN, BLUE, GREY, OTHER };
  // What a pixel of smoothed text shows: the hue of the cycle colours, however light.
  static Ink InkOf(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r == 255 && g == 255 && b == 255) return WHITE;
    if (r == 128 && g == 128 && b == 128) return GREY;
    if (r - std::max(g, b) > 40) return r > 230 ? RED : MAROON;
    if (g - std::max(r, b) > 40) return GREEN;
    if (b - std::max(r, g) > 40) return BLUE;
    return OTHER;
  }
  int CountInk(Ink ink, int top, int bottom, int left, int right) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += InkOf(headless::ScreenPixel(x, y)) == ink;
    return n;
  }
  // The column after the last one with `ink` in the box; `left` when there is none.
  int EndOfInk(Ink ink, int top, int bottom, int left, int right) const {
    int end = left;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (InkOf(headless::ScreenPixel(x, y)) == ink) end = std::max(end, x + 1);
    return end;
  }
  // The cores of black text: not the smoothed edges of coloured text, which are dark too.
  int CountNearBlack(int top, int bottom, int left, int right) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const COLORREF c = headless::ScreenPixel(x, y);
        n += GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64;
      }
    return n;
  }
  // The rows of the report that hold something, as bands of screen rows [top, bottom).
  std::vector<std::pair<int, int>> Bands() const {
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = area.top; y < area.bottom; ++y) {
      bool ink = false;
      for (int x = text.left; x < text.right && !ink; ++x) ink = InkOf(headless::ScreenPixel(x, y)) != WHITE;
      if (ink && !inBand) bands.push_back({y, y + 1});
      if (ink) bands.back().second = y + 1;
      inBand = ink;
    }
    return bands;
  }
  bool IsRule(const std::pair<int, int>& band) const {
    return band.second - band.first <= 2 * s &&
           CountInk(GREY, band.first, band.first + 1, text.left, text.right) >= (text.right - text.left) * 3 / 4;
  }
  int Top() const { return htmlview::ScrollTop(viewer); }
  int End() const { return htmlview::PageHeight(viewer) - (area.bottom - area.top); }
  static void Key(UINT vk) {
    headless::Key(vk);
    headless::Pump();
  }

  HWND viewer = nullptr;
  RECT area{};
  RECT text{};
};

TEST_P(ReportInTheFrame, DrawsTheSummaryTableTheRuleAndTheCycleBlocks) {
  const std::vector<std::pair<int, int>> bands = Bands();
  ASSERT_GE(bands.size(), 5u);
  const int middle = (text.left + text.right) / 2;
  struct Cell {
    const char* name;
    size_t band;
    bool right;
    Ink ink;
  };
  const Cell cells[] = {
      {"Physical", 0, false, RED}, {"Intellectual", 0, true, BLUE},
      {"Emotional", 1, false, GREEN}, {"Intuitional", 1, true, MAROON},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.name);
    const auto& band = bands[c.band];
    const int left = c.right ? middle : text.left, right = c.right ? text.right : middle;
    EXPECT_GT(CountInk(c.ink, band.first, band.second, left, right), 3 * s);
    // Each name is followed by its black percentage: black text right of the name's last pixel
    // (a digit's strokes alone give several pixels at either scale).
    const int afterName = EndOfInk(c.ink, band.first, band.second, left, right);
    EXPECT_GT(CountNearBlack(band.first, band.second, afterName, right), 10 * s);
  }
  EXPECT_TRUE(IsRule(bands[2])) << bands[2].first << ".." << bands[2].second;
  // Then the cycle blocks: the red Physical block comes first, every row with text in it.
  EXPECT_GT(CountInk(RED, bands[3].first, bands[3].second, text.left, text.right), 3 * s);
  for (size_t i = 3; i < bands.size(); ++i)
    EXPECT_GT(CountInk(OTHER, bands[i].first, bands[i].second, text.left, text.right), 2 * s) << "band " << i;
}

TEST_P(ReportInTheFrame, TheKeypadScrollsTheReportToItsEnd) {
  ASSERT_GT(End(), 0);
  // Down from the tools button: birth date, view date, the report.
  for (int i = 0; i < 3; ++i) Key(VK_DOWN);
  ASSERT_EQ(Frame()->BiorythmPage()->GetFocusItem(), BIO_ITEM_REPORT);
  Key(VK_DOWN);
  EXPECT_GT(Top(), 0);
  for (int i = 0; i < 200 && Top() < End(); ++i) Key(VK_DOWN);
  EXPECT_EQ(Top(), End());
  // The bar's thumb has come down to the bottom; the last band of text sits near it.
  EXPECT_EQ(headless::ScreenPixel(area.right - 2 * s, area.bottom - 2), RGB(128, 128, 128));
  const auto bands = Bands();
  ASSERT_FALSE(bands.empty());
  EXPECT_GT(bands.back().second, area.bottom - 30 * s);
  for (int i = 0; i < 200 && Top() > 0; ++i) Key(VK_UP);
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(Frame()->BiorythmPage()->GetFocusItem(), BIO_ITEM_REPORT);
}

TEST_P(ReportInTheFrame, TheStylusDragsTheReportToItsEnd) {
  ASSERT_GT(End(), 0);
  const int x = (text.left + text.right) / 2;
  const int from = area.bottom - 5 * s, to = area.top + 5 * s;
  for (int i = 0; i < 20 && Top() < End(); ++i) {
    const int before = Top();
    headless::StylusDown(x, from);
    headless::StylusMove(x, (from + to) / 2);
    headless::StylusMove(x, to);
    headless::StylusUp(x, to);
    headless::Pump();
    EXPECT_EQ(Top(), std::min(End(), before + (from - to)));
  }
  EXPECT_EQ(Top(), End());
  EXPECT_EQ(headless::ScreenPixel(area.right - 2 * s, area.bottom - 2), RGB(128, 128, 128));
}

INSTANTIATE_TEST_SUITE_P(Scales, ReportInTheFrame, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

// Writes both pages in the frame on every screen shape as PNGs for a look by eye when
// TALLIX_SNAPSHOT_DIR names a folder.
TEST(PagesInTheFrameSnapshots, ForReview) {
  const char* dir = std::getenv("TALLIX_SNAPSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "TALLIX_SNAPSHOT_DIR not set";
  const frame_test::ScreenShape shapes[] = {{"portrait", 240, 320}, {"landscape", 320, 240}, {"square", 240, 240},
                                            {"vga", 480, 640}};
  for (const auto& shape : shapes) {
    for (int mode : {MODE_BIORYTHM, MODE_TIP}) {
      MainFrameFixture fixture;
      fixture.StartScreen(shape.width, shape.height);
      g_LastPage = static_cast<BYTE>(mode);
      MainFrameFixture::SaveSettings();
      ASSERT_TRUE(fixture.StartApp());
      headless::AdvanceClock(150);
      headless::Pump();
      EXPECT_TRUE(headless::SaveSnapshot(std::string(dir) + "/frame-" + (mode == MODE_TIP ? "tip-" : "bio-") +
                                         shape.name + ".png"));
      fixture.Stop();
      SetKeyboardFaceImage(nullptr);
    }
  }
}

}  // namespace
