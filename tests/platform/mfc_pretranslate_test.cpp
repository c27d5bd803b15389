// Pre-translation: every message a loop takes is offered to the window objects from its target
// up through the parents to the main window, before it is translated and dispatched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class CChainWnd : public CWnd {
 public:
  CChainWnd(std::string name, UINT eatsKey = 0) : name_(std::move(name)), eatsKey_(eatsKey) {}

  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP) return FALSE;
    Log().push_back(name_ + ":pre");
    return eatsKey_ != 0 && msg->wParam == eatsKey_;
  }
  void OnKeyDown(UINT, UINT, UINT) override { Log().push_back(name_ + ":OnKeyDown"); }
  void OnChar(UINT, UINT, UINT) override { Log().push_back(name_ + ":OnChar"); }

 private:
  std::string name_;
  UINT eatsKey_;
};

class CTestApp : public CWinApp {};

class PreTranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Start();
    Log().clear();
    ASSERT_TRUE(frame_.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
    ASSERT_TRUE(page_.Create(nullptr, L"page", WS_VISIBLE, CRect(0, 0, 240, 200), &frame_, 1003));
    ASSERT_TRUE(box_.Create(nullptr, L"box", WS_VISIBLE, CRect(0, 0, 100, 30), &page_, 2004));
    app_.m_pMainWnd = &frame_;
    headless::Pump();
    Log().clear();
  }
  void TearDown() override {
    app_.m_pMainWnd = nullptr;
    EXPECT_TRUE(headless::Stalls().empty());
    box_.DestroyWindow();
    page_.DestroyWindow();
    frame_.DestroyWindow();
    AfxDeleteTemporaryObjects();
    headless::Stop();
  }

  CTestApp app_;
  CChainWnd frame_{"frame", VK_F1};
  CChainWnd page_{"page", VK_F8};
  CChainWnd box_{"box"};
};

TEST_F(PreTranslateTest, ChainRunsFromTargetToMainWindowAndStopsWhereUsed) {
  struct Case {
    const char* name;
    UINT key;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"nobody uses it: every level, then the target's handlers", VK_F3,
       {"box:pre", "page:pre", "frame:pre", "box:OnKeyDown"}},
      {"the page uses it: the frame and the target see nothing more", VK_F8, {"box:pre", "page:pre"}},
      {"the main window uses it last", VK_F1, {"box:pre", "page:pre", "frame:pre"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box_.SetFocus();
    Log().clear();
    ::PostMessage(box_.m_hWnd, WM_KEYDOWN, c.key, 1);
    headless::Pump();
    EXPECT_EQ(Log(), c.log);
  }
}

TEST_F(PreTranslateTest, KeysFromTheBackendGoThroughTheChainAndAreTranslated) {
  box_.SetFocus();
  Log().clear();
  headless::KeyDown('5');
  headless::Pump();
  // The key-down is offered up the chain, dispatched, and its character follows (also offered).
  EXPECT_EQ(Log(), (std::vector<std::string>{"box:pre", "page:pre", "frame:pre", "box:OnKeyDown", "box:OnChar"}));
  Log().clear();
  headless::KeyUp('5');
  headless::Pump();
  EXPECT_EQ(Log(), (std::vector<std::string>{"box:pre", "page:pre", "frame:pre"}));
}

TEST_F(PreTranslateTest, WindowsAboveTheMainWindowAreNotAsked) {
  // With the page as the main window the walk ends there: the frame, which would use F1, is not
  // asked, and the key reaches its target.
  app_.m_pMainWnd = &page_;
  box_.SetFocus();
  Log().clear();
  ::PostMessage(box_.m_hWnd, WM_KEYDOWN, VK_F1, 1);
  headless::Pump();
  EXPECT_EQ(Log(), (std::vector<std::string>{"box:pre", "page:pre", "box:OnKeyDown"}));
}

}  // namespace
