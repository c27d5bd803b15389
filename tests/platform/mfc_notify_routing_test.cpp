// Control notifications under a parent that is not a dialog (a page of the main frame): the
// control's own class sees them first, then the parent's entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxcmn.h"
#include "platform/mfc/afxwin.h"

namespace {

// One log shared by the child and the page, so a test sees which of them handled each message, and
// in what order.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

constexpr UINT kChildId = 77;
constexpr UINT kNotifyCode = 5;   // any notification code
constexpr UINT kCommandCode = 9;  // any control command code

class ReflectingChild : public CWnd {
 public:
  bool reflect = true;
  // The value stored through result becomes the return value of the WM_NOTIFY that was sent to the
  // page.
  void OnOwnNotify(NMHDR*, LRESULT* result) {
    Log().push_back("child notify");
    *result = 42;
  }
  void OnOwnCommand() { Log().push_back("child command"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingChild, CWnd)
  ON_NOTIFY_REFLECT(kNotifyCode, OnOwnNotify)
  ON_CONTROL_REFLECT(kCommandCode, OnOwnCommand)
END_MESSAGE_MAP()

class PlainChild : public CWnd {};

// An ordinary window standing in for a page; its entries handle the same notification and command
// from kChildId that ReflectingChild reflects.
class Page : public CWnd {
 public:
  void OnChildNotify(NMHDR*, LRESULT* result) {
    Log().push_back("page notify");
    *result = 7;
  }
  void OnChildCommand() { Log().push_back("page command"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Page, CWnd)
  ON_NOTIFY(kNotifyCode, kChildId, OnChildNotify)
  ON_CONTROL(kCommandCode, kChildId, OnChildCommand)
END_MESSAGE_MAP()

class NotifyRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Start();
    Log().clear();
    ASSERT_TRUE(page.CreateEx(0, nullptr, L"page", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
  }
  void TearDown() override {
    page.DestroyWindow();
    headless::Stop();
  }
  LRESULT Notify(CWnd& child) {
    // The header lives on the stack, which works because SendMessage dispatches before returning.
    NMHDR hdr{child.m_hWnd, kChildId, kNotifyCode};
    return page.SendMessage(WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&hdr));
  }
  void Command(CWnd& child) {
    // WM_COMMAND carries the id in the low word and the code in the high word, and lParam is the
    // control's handle, which is how the child object is found.
    page.SendMessage(WM_COMMAND, MAKELONG(kChildId, kCommandCode), reinterpret_cast<LPARAM>(child.m_hWnd));
  }
  Page page;
};

TEST_F(NotifyRouting, TheControlsOwnClassComesFirst) {
  ReflectingChild child;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &page, kChildId));
  // 42 rather than 7 means the child's reflect entry handled the notification and the page's entry
  // did not run.
  EXPECT_EQ(Notify(child), 42);
  Command(child);
  EXPECT_EQ(Log(), (std::vector<std::string>{"child notify", "child command"}));
}

TEST_F(NotifyRouting, ThePageHandlesWhatTheControlLeaves) {
  PlainChild child;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &page, kChildId));
  // PlainChild has no entries, so the page's handler answers with 7.
  EXPECT_EQ(Notify(child), 7);
  Command(child);
  EXPECT_EQ(Log(), (std::vector<std::string>{"page notify", "page command"}));
}

}  // namespace
