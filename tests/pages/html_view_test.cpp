// The report view over the platform's HTML viewer, through the real window classes on a headless
// screen: replacing and clearing the page, key releases reaching the page from the viewer and its
// inner page, images refused by their cookie, the viewer's menu, and the library freed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_environment.h"
#include "pages/datetime/html_view.h"
#include "platform/htmlview/htmlview.h"
#include "platform/modules/modules.h"
#include "platform/shell/shell.h"
#include "tests/common/control_test_support.h"
#include "tests/platform/support/idle_actions.h"

namespace {

using controls_test::ControlTest;

// The view with a record of the image requests it gets from the viewer.
class CRecordingHtmlCore : public CMyHtmlCore {
 public:
  std::vector<DWORD> requested;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_INLINE_IMAGE)
      requested.push_back(reinterpret_cast<const NMINLINEIMAGE*>(lParam)->dwCookie);
    return CMyHtmlCore::WindowProc(message, wParam, lParam);
  }
};

// The answers the viewer gets, seen through one more subclassing of the viewer window.
std::vector<LPARAM> g_refused;
WNDPROC g_viewerProc = nullptr;
LRESULT WatchViewer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DTM_IMAGEFAIL) g_refused.push_back(lParam);
  return CallWindowProc(g_viewerProc, hwnd, message, wParam, lParam);
}

class HtmlView : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    actions.Install();
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200 * s, 120 * s), &owner,
                            IDC_HTML_VIEW));
    headless::Pump();
    ASSERT_NE(view.GetViewer(), nullptr);
  }
  void TearDown() override {
    if (view.GetSafeHwnd()) view.DestroyWindow();
    g_refused.clear();
    ControlTest::TearDown();
  }
  std::wstring Shown() const { return htmlview::ShownText(view.GetViewer()); }
  int Count(COLORREF colour) const {
    int n = 0;
    for (int y = 0; y < 120 * s; ++y)
      for (int x = 0; x < 200 * s; ++x) n += Pixel(view, x, y) == colour;
    return n;
  }

  CRecordingHtmlCore view;
  testwin::IdleActions actions;
};

TEST_P(HtmlView, ShowsOnlyTheLastTextAndClearsOnAnEmptyOne) {
  view.SetHtml(L"<p style=\"background: #FF0000\">first</p>");
  view.SetHtml(L"<p style=\"background: #0000FF\">second page</p>");
  headless::Pump();
  EXPECT_EQ(Shown(), L"second page");
  EXPECT_GT(Count(RGB(0, 0, 255)), 0);
  EXPECT_EQ(Count(RGB(255, 0, 0)), 0);

  view.SetHtml(L"");
  headless::Pump();
  EXPECT_EQ(Shown(), L"");
  EXPECT_EQ(Count(RGB(255, 255, 255)), 200 * s * 120 * s);
}

TEST_P(HtmlView, KeyReleasesOnTheViewerOrItsPageReachThePageUnchanged) {
  std::vector<std::pair<WPARAM, LPARAM>> released;
  owner.onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYUP) released.push_back({wParam, lParam});
  };
  view.SetHtml(L"<p>report</p>");
  struct Case {
    const char* name;
    HWND focus;
  };
  const Case cases[] = {{"viewer", view.GetViewer()}, {"its page", view.GetViewerChild()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.focus, nullptr);
    released.clear();
    // A focused viewer passes its focus to its page, where the keys then arrive.
    ::SetFocus(c.focus);
    for (UINT vk : {UINT('5'), UINT(VK_DOWN), UINT(VK_F8), UINT(VK_RETURN)}) Key(vk);
    EXPECT_EQ(released.size(), 4u);
    if (released.size() == 4u) {
      EXPECT_EQ(released[0].first, WPARAM('5'));
      EXPECT_EQ(released[1].first, WPARAM(VK_DOWN));
      EXPECT_EQ(released[2].first, WPARAM(VK_F8));
      EXPECT_EQ(released[3].first, WPARAM(VK_RETURN));
    }
    // The key data goes along as it came.
    released.clear();
    ::SendMessage(c.focus, WM_KEYUP, '7', 0x12345);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], std::make_pair(WPARAM('7'), LPARAM(0x12345)));
  }
  owner.onMessage = nullptr;
}

TEST_P(HtmlView, AnImageIsAskedForOnceRefusedByItsCookieAndShownMissing) {
  g_viewerProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLong(view.GetViewer(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchViewer)));
  view.SetHtml(L"before <img src=\"picture.png\" width=\"30\" height=\"20\"> after");
  headless::Pump();
  ASSERT_EQ(view.requested.size(), 1u);
  EXPECT_NE(view.requested[0], 0u);
  EXPECT_EQ(g_refused, std::vector<LPARAM>{static_cast<LPARAM>(view.requested[0])});
  // The placeholder: a red cross in a grey frame, where the picture would be.
  EXPECT_GT(Count(RGB(255, 0, 0)), 0);
  EXPECT_GE(Count(RGB(128, 128, 128)), 2 * (30 + 20 - 2) * s);
  ::SetWindowLong(view.GetViewer(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_viewerProc));
}

TEST_P(HtmlView, HoldingTheStylusOpensTheViewersMenu) {
  std::wstring lines;
  for (int i = 0; i < 30; ++i) lines += L"<p>line " + std::to_wstring(i) + L"</p>";
  view.SetHtml(lines.c_str());
  headless::Pump();
  // Held still: the menu opens; its fourth row goes to the end of the page.
  actions.Then([] { headless::StepClock(kGestureHoldMs); });
  actions.Then([] { headless::Key('4'); });
  CPoint at = OnScreen(view, 50 * s, 50 * s);
  headless::StylusDown(at.x, at.y);
  headless::Pump();
  headless::StylusUp(at.x, at.y);
  headless::Pump();
  EXPECT_TRUE(actions.AllPlayed());
  EXPECT_EQ(htmlview::ScrollTop(view.GetViewer()), htmlview::PageHeight(view.GetViewer()) - 120 * s);
}

TEST_P(HtmlView, TheLibraryIsFreedWhenTheViewGoes) {
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), 1);
  view.DestroyWindow();
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), 0);
  // The next view loads it again.
  CMyHtmlCore next;
  ASSERT_TRUE(next.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &owner, IDC_HTML_VIEW));
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), 1);
  next.SetHtml(L"<b>again</b>");
  EXPECT_EQ(htmlview::ShownText(next.GetViewer()), L"again");
  next.DestroyWindow();
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, HtmlView, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
