// Taking over an existing window: subclassing routes its messages to an object and hands the
// rest to the window's own procedure; attaching only links handle and object.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/mfc/afxwin.h"
#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

// Takes WM_USER itself and WM_KEYDOWN with its own note before the window's procedure.
class CTakeOver : public CWnd {
 public:
  int preSubclassed = 0;
  void PreSubclassWindow() override { ++preSubclassed; }
  void OnKeyDown(UINT, UINT, UINT) override {
    Log().push_back("object:OnKeyDown");
    Default();
  }
  LRESULT OnOwn(WPARAM, LPARAM) {
    Log().push_back("object:WM_USER");
    return 11;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTakeOver, CWnd)
  ON_MESSAGE(WM_USER, OnOwn)
END_MESSAGE_MAP()

class MfcSubclass : public WindowTest {
 protected:
  void TearDown() override {
    AfxDeleteTemporaryObjects();
    WindowTest::TearDown();
  }
};

TEST_F(MfcSubclass, SubclassedWindowSendsToTheObjectThenItsOwnProcedure) {
  HWND w = Make(L"w", RECT{0, 0, 40, 40});
  headless::Pump();
  Take();
  CTakeOver object;
  ASSERT_TRUE(object.SubclassWindow(w));
  EXPECT_EQ(object.preSubclassed, 1);
  EXPECT_EQ(CWnd::FromHandle(w), &object);

  EXPECT_EQ(::SendMessage(w, WM_USER, 0, 0), 11);
  EXPECT_EQ(Take(), Strings{"object:WM_USER"});  // taken: the window's procedure never saw it
  ::SendMessage(w, WM_KEYDOWN, VK_F1, 1);
  EXPECT_EQ(Take(), (Strings{"object:OnKeyDown", "w:WM_KEYDOWN"}));
  ::SendMessage(w, WM_USER + 1, 0, 0);
  EXPECT_EQ(Take(), Strings{"w:WM_USER+1"});  // nothing of the object's: straight on

  EXPECT_EQ(object.UnsubclassWindow(), w);
  EXPECT_EQ(object.m_hWnd, nullptr);
  ::SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(Take(), Strings{"w:WM_USER"});
  EXPECT_NE(CWnd::FromHandle(w), &object);
}

TEST_F(MfcSubclass, ChainWithAProcedureSubclassedBeforeTheObject) {
  HWND w = Make(L"w", RECT{0, 0, 40, 40});
  // A procedure installed first, the way the program subclasses controls by hand.
  static WNDPROC previous = nullptr;
  previous = reinterpret_cast<WNDPROC>(::SetWindowLong(
      w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_KEYDOWN) Log().push_back("hand:WM_KEYDOWN");
        return ::CallWindowProc(previous, h, m, wp, lp);
      })));
  CTakeOver object;
  ASSERT_TRUE(object.SubclassWindow(w));
  Take();
  ::SendMessage(w, WM_KEYDOWN, VK_F2, 1);
  EXPECT_EQ(Take(), (Strings{"object:OnKeyDown", "hand:WM_KEYDOWN", "w:WM_KEYDOWN"}));
  object.UnsubclassWindow();
  ::SendMessage(w, WM_KEYDOWN, VK_F2, 1);
  EXPECT_EQ(Take(), (Strings{"hand:WM_KEYDOWN", "w:WM_KEYDOWN"}));
}

TEST_F(MfcSubclass, SubclassDlgItemFindsTheChildById) {
  HWND parentHwnd = Make(L"p", RECT{0, 0, 100, 100});
  HWND child = Make(L"c", RECT{0, 0, 20, 20}, parentHwnd, RGB(255, 255, 255), 0, 77);
  CWnd parent;
  ASSERT_TRUE(parent.Attach(parentHwnd));
  CTakeOver object;
  ASSERT_TRUE(object.SubclassDlgItem(77, &parent));
  EXPECT_EQ(object.m_hWnd, child);
  EXPECT_FALSE(CTakeOver().SubclassDlgItem(78, &parent));
  object.UnsubclassWindow();
  parent.Detach();
}

TEST_F(MfcSubclass, AttachLinksWithoutRoutingAndDetachGivesBack) {
  HWND w = Make(L"w", RECT{0, 0, 40, 40});
  Take();
  CTakeOver object;
  ASSERT_TRUE(object.Attach(w));
  EXPECT_EQ(CWnd::FromHandle(w), &object);
  CWnd second;
  EXPECT_FALSE(second.Attach(w));  // one object per window
  ::SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(Take(), Strings{"w:WM_USER"});  // the window's own procedure only
  // Members act on the attached window.
  object.MoveWindow(5, 6, 30, 20, FALSE);
  CRect r;
  object.GetWindowRect(&r);
  EXPECT_EQ(r, CRect(5, 6, 35, 26));
  EXPECT_EQ(object.Detach(), w);
  EXPECT_TRUE(::IsWindow(w));  // detaching never destroys
}

TEST_F(MfcSubclass, TemporaryObjectsStandForWindowsWithoutOne) {
  HWND w = Make(L"w", RECT{0, 0, 40, 40});
  CWnd* temp = CWnd::FromHandle(w);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->m_hWnd, w);
  EXPECT_EQ(CWnd::FromHandle(w), temp);  // the same one until idle time
  EXPECT_EQ(CWnd::FromHandlePermanent(w), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  AfxDeleteTemporaryObjects();
  EXPECT_TRUE(::IsWindow(w));  // freeing the temporary object leaves the window alone
}

TEST_F(MfcSubclass, DestroyedSubclassedWindowReleasesTheObject) {
  HWND w = Make(L"w", RECT{0, 0, 40, 40});
  struct CNotes : CTakeOver {
    bool after = false;
    void PostNcDestroy() override { after = true; }
  } object;
  ASSERT_TRUE(object.SubclassWindow(w));
  Take();
  ::DestroyWindow(w);
  EXPECT_EQ(object.m_hWnd, nullptr);
  EXPECT_TRUE(object.after);
  Strings log = Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "w:WM_NCDESTROY"), log.end());  // the window's own cleanup ran
}

// A new start of the headless screen ends every window without a message, so an object that
// outlives it (a program still running when the next one starts) keeps a handle of a window that
// is gone. No window made afterwards may get that handle back: it would come with that object,
// and could be neither taken over nor told apart from it.
TEST_F(MfcSubclass, WindowsEndedByANewStartLeaveNoObjectToTheWindowsAfterThem) {
  constexpr int kWindows = 64;  // more than the allocator keeps at hand for one size
  std::vector<std::unique_ptr<CTakeOver>> outliving;
  std::set<HWND> before;
  for (int i = 0; i < kWindows; ++i) {
    outliving.push_back(std::make_unique<CTakeOver>());
    HWND w = Make(L"old", RECT{0, 0, 10, 10});
    ASSERT_TRUE(outliving.back()->SubclassWindow(w));
    before.insert(w);
  }
  headless::Start();
  for (int i = 0; i < kWindows; ++i) {
    HWND w = Make(L"new", RECT{0, 0, 10, 10});
    EXPECT_EQ(before.count(w), 0u) << "window " << i << " has the handle of a window from before";
    CTakeOver object;
    EXPECT_TRUE(object.SubclassWindow(w)) << "window " << i;
    EXPECT_FALSE(::IsWindow(outliving[static_cast<size_t>(i)]->m_hWnd));
  }
}

}  // namespace
