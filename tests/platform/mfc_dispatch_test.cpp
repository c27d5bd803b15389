// Window objects: messages reach virtual handlers and message-map entries, the default
// processing runs where a handler asks for it, and the object follows its window's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"

namespace {

constexpr UINT WM_PAGE_PRIVATE = 0x1110;
constexpr UINT WM_PAGE_OTHER = 0x509;
constexpr UINT IDM_BACK = 2001;

// A function-local static gives every handler and test one shared log without a global of
// uncertain initialisation order; it outlives each test, which is why SetUp clears it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Copies the log before clearing it, so each check sees only the entries made since the previous
// Take.
std::vector<std::string> Take() {
  std::vector<std::string> out = Log();
  Log().clear();
  return out;
}

// Records each handler call as a line in Log(), with the parameters the dispatcher decoded, so the
// tests can compare what was unpacked against what was sent.
class CRecordingWnd : public CWnd {
 public:
  // Returned by OnCreate: 0 lets creation go on, and -1 makes CreateEx fail, as
  // CreateRefusedByOnCreateFailsAndLetsGo checks.
  int createResult = 0;
  // Set by PostNcDestroy, the last call the object gets once its window is gone.
  bool postNcDestroyed = false;

 protected:
  // Logs the size taken from the CREATESTRUCT; for example, CreateEx with width 100 and height 80
  // logs "OnCreate 100x80".
  int OnCreate(LPCREATESTRUCT cs) override {
    Log().push_back("OnCreate " + std::to_string(cs->cx) + "x" + std::to_string(cs->cy));
    return createResult;
  }
  void OnDestroy() override { Log().push_back("OnDestroy"); }
  void OnKeyDown(UINT key, UINT repeat, UINT) override {
    Log().push_back("OnKeyDown " + std::to_string(key) + " " + std::to_string(repeat));
  }
  void OnKeyUp(UINT key, UINT, UINT) override { Log().push_back("OnKeyUp " + std::to_string(key)); }
  void OnChar(UINT ch, UINT, UINT) override { Log().push_back("OnChar " + std::to_string(ch)); }
  void OnLButtonDown(UINT flags, CPoint p) override {
    Log().push_back("OnLButtonDown " + std::to_string(flags) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  void OnLButtonUp(UINT, CPoint p) override { Log().push_back("OnLButtonUp " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  void OnLButtonDblClk(UINT, CPoint) override { Log().push_back("OnLButtonDblClk"); }
  void OnMouseMove(UINT, CPoint p) override { Log().push_back("OnMouseMove " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  void OnTimer(UINT_PTR id) override { Log().push_back("OnTimer " + std::to_string(id)); }
  void OnSize(UINT, int cx, int cy) override { Log().push_back("OnSize " + std::to_string(cx) + "x" + std::to_string(cy)); }
  void OnSetFocus(CWnd*) override { Log().push_back("OnSetFocus"); }
  void OnKillFocus(CWnd*) override { Log().push_back("OnKillFocus"); }
  void OnSettingChange(UINT flags, LPCTSTR) override { Log().push_back("OnSettingChange " + std::to_string(flags)); }
  void OnActivate(UINT state, CWnd*, BOOL) override { Log().push_back("OnActivate " + std::to_string(state)); }
  BOOL OnEraseBkgnd(CDC*) override {
    Log().push_back("OnEraseBkgnd");
    return TRUE;
  }
  void OnPaint() override {
    // Constructing a CPaintDC calls BeginPaint, which validates the update region; without it the
    // window would stay invalid and keep receiving WM_PAINT.
    CPaintDC dc(this);
    Log().push_back("OnPaint");
  }
  void PostNcDestroy() override { postNcDestroyed = true; }

  // Reached only through its ON_MESSAGE entry: wParam and lParam arrive undecoded, and the 42
  // returned becomes SendMessage's result.
  LRESULT OnPagePrivate(WPARAM wParam, LPARAM lParam) {
    Log().push_back("OnPagePrivate " + std::to_string(wParam) + " " + std::to_string(lParam));
    return 42;
  }
  // A map entry wins over the virtual handler of the same message.
  LRESULT OnCloseFromMap(WPARAM, LPARAM) {
    Log().push_back("OnCloseFromMap");
    return 7;
  }
  // Runs when WM_COMMAND carries IDM_BACK in the low word of wParam.
  void OnBack() { Log().push_back("OnBack"); }

  DECLARE_MESSAGE_MAP()
};

// Lookup searches these entries before CWnd's own, so any message not listed falls through to the
// base class map.
BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PAGE_PRIVATE, OnPagePrivate)
  ON_MESSAGE(WM_CLOSE, OnCloseFromMap)
  ON_COMMAND(IDM_BACK, OnBack)
END_MESSAGE_MAP()

// A class below it adds one entry and keeps its base's.
class CDerivedWnd : public CRecordingWnd {
 protected:
  // Listed only in the derived map; the "derived map entry" case expects its 5, while the base
  // entries still work for the same object.
  LRESULT OnOther(WPARAM, LPARAM) {
    Log().push_back("OnOther");
    return 5;
  }
  DECLARE_MESSAGE_MAP()
};

// Chaining to CRecordingWnd rather than CWnd is what keeps the base class's entries reachable from
// a CDerivedWnd.
BEGIN_MESSAGE_MAP(CDerivedWnd, CRecordingWnd)
  ON_MESSAGE(WM_PAGE_OTHER, OnOther)
END_MESSAGE_MAP()

class MfcTest : public ::testing::Test {
 protected:
  // Each test gets a fresh headless backend and an empty log, so entries from one test cannot
  // reach another test's Take.
  void SetUp() override {
    headless::Start();
    Log().clear();
  }
  void TearDown() override {
    // The backend must report no stalls, and temporary objects are released before the backend is
    // stopped.
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
  }
};

// Packs the two values the way mouse and size messages carry them, lo in the low 16 bits; casting
// to WORD first keeps negatives to 16 bits, so Pack(-2, 9) is 0x0009FFFE and the handler must
// sign-extend it back to -2.
LPARAM Pack(int lo, int hi) { return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(lo), static_cast<WORD>(hi))); }

TEST_F(MfcTest, MessagesReachTheirHandlersWithTheirParameters) {
  CDerivedWnd wnd;
  // OnCreate runs inside CreateEx, so its entry is logged before any pumping.
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"page", WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr));
  EXPECT_EQ(Take().front(), "OnCreate 100x80");
  // Pumping delivers whatever creation queued, and Take throws those entries away so the table
  // starts from an empty log.
  headless::Pump();
  Take();

  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string logged;
    LRESULT result;
  };
  // Each row expects exactly one log line and the given result; handlers print decimal, so 0x37
  // logs as 55, VK_F8 as 119 and 0x3002 as 12290.
  const Case cases[] = {
      {"key down with repeat count", WM_KEYDOWN, 0x37, 1, "OnKeyDown 55 1", 0},
      {"key up", WM_KEYUP, VK_F8, 1, "OnKeyUp 119", 0},
      {"character", WM_CHAR, L'5', 1, "OnChar 53", 0},
      {"stylus down: flags and client point", WM_LBUTTONDOWN, MK_LBUTTON, Pack(12, 34), "OnLButtonDown 1 12,34", 0},
      {"stylus up", WM_LBUTTONUP, 0, Pack(3, 4), "OnLButtonUp 3,4", 0},
      {"stylus double tap", WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(3, 4), "OnLButtonDblClk", 0},
      {"stylus move", WM_MOUSEMOVE, MK_LBUTTON, Pack(-2, 9), "OnMouseMove -2,9", 0},
      {"timer id", WM_TIMER, 1116, 0, "OnTimer 1116", 0},
      {"size", WM_SIZE, SIZE_RESTORED, Pack(240, 294), "OnSize 240x294", 0},
      {"screen rotated", WM_SETTINGCHANGE, 0x3002, 0, "OnSettingChange 12290", 0},
      {"activation", WM_ACTIVATE, WA_CLICKACTIVE, 0, "OnActivate 2", 0},
      {"erase returns the handler's answer", WM_ERASEBKGND, 0, 0, "OnEraseBkgnd", TRUE},
      {"private message through the map", WM_PAGE_PRIVATE, 3, 4, "OnPagePrivate 3 4", 42},
      {"map entry before the virtual handler", WM_CLOSE, 0, 0, "OnCloseFromMap", 7},
      {"derived map entry", WM_PAGE_OTHER, 0, 0, "OnOther", 5},
      {"menu command", WM_COMMAND, IDM_BACK, 0, "OnBack", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SendMessage dispatches before returning, so the log entry already exists when Take runs;
    // SCOPED_TRACE names the failing row.
    EXPECT_EQ(wnd.SendMessage(c.message, c.wParam, c.lParam), c.result);
    EXPECT_EQ(Take(), std::vector<std::string>{c.logged});
  }
  EXPECT_TRUE(::IsWindow(wnd.m_hWnd));  // WM_CLOSE went to the map entry, not the default
}

TEST_F(MfcTest, QueuedPaintAndTimersReachTheObject) {
  CRecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"page", WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
  headless::Pump();
  Take();
  wnd.SetTimer(9, 10);
  wnd.Invalidate(TRUE);
  headless::AdvanceClock(10);
  // The erase comes before the paint because Invalidate(TRUE) asked for the background to be
  // erased, and the timer fires at exactly its 10 ms interval.
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnEraseBkgnd", "OnPaint", "OnTimer 9"}));
  wnd.KillTimer(9);
  // Five intervals pass after KillTimer, and none of them may produce an OnTimer.
  headless::AdvanceClock(50);
  EXPECT_TRUE(Take().empty());
}

// The base handlers hand the message to the default processing: a window whose object does not
// handle WM_CLOSE is destroyed by it, and the object lets go of the window.
TEST_F(MfcTest, BaseHandlersDoTheDefaultProcessing) {
  // Overrides only PostNcDestroy, so every message reaches CWnd's default handling; gone records
  // that the object was told its window is gone.
  class CPlainWnd : public CWnd {
   public:
    bool gone = false;
    void PostNcDestroy() override { gone = true; }
  } wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"plain", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
  // The handle is kept here because destruction clears m_hWnd.
  HWND hwnd = wnd.m_hWnd;
  CString text;
  wnd.SetWindowText(L"renamed");
  wnd.GetWindowText(text);
  EXPECT_TRUE(text == L"renamed");  // WM_SETTEXT's default keeps the text
  wnd.SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_TRUE(wnd.gone);
  // After destruction the handle map no longer returns an object for the old handle.
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(MfcTest, CreateRefusedByOnCreateFailsAndLetsGo) {
  CRecordingWnd wnd;
  wnd.createResult = -1;
  // OnCreate answering -1 makes CreateEx return false, yet the object is still released: m_hWnd is
  // null and PostNcDestroy has run.
  EXPECT_FALSE(wnd.CreateEx(0, nullptr, L"refused", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_TRUE(wnd.postNcDestroyed);
}

TEST_F(MfcTest, ChildCreatedWithIdAndParentObject) {
  CRecordingWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
  CRecordingWnd child;
  // The rectangle is in the parent's client coordinates, and the last argument becomes the control
  // id.
  ASSERT_TRUE(child.Create(nullptr, L"LED", WS_CHILD | WS_VISIBLE, CRect(3, 3, 237, 53), &parent, 1234));
  EXPECT_EQ(child.GetParent(), &parent);
  EXPECT_EQ(parent.GetDlgItem(1234), &child);
  EXPECT_EQ(child.GetDlgCtrlID(), 1234);
  CRect r;
  child.GetClientRect(&r);
  // The client area keeps the rectangle's size at the origin: 237-3 = 234 wide and 53-3 = 50 high.
  EXPECT_EQ(r, CRect(0, 0, 234, 50));
  // Destroying the parent destroys the child; both objects let go.
  parent.DestroyWindow();
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_EQ(parent.m_hWnd, nullptr);
  std::vector<std::string> log = Take();
  // One OnDestroy each, for the child and for the parent.
  EXPECT_EQ(std::count(log.begin(), log.end(), "OnDestroy"), 2);
}

// The frame makes its display while it is being created: both objects get their own window.
TEST_F(MfcTest, WindowCreatedInsideOnCreateBelongsToItsOwnObject) {
  // Adds nothing, so the display uses CRecordingWnd's handlers, its map and the shared log.
  class CDisplay : public CRecordingWnd {};
  class CFrameLike : public CWnd {
   public:
    CDisplay display;
    HWND plain = nullptr;
    int OnCreate(LPCREATESTRUCT cs) override {
      if (CWnd::OnCreate(cs) == -1) return -1;
      // A window made without the class library in between must not be taken by anyone.
      plain = ::CreateWindowEx(0, AfxRegisterWndClass(0), L"plain", WS_CHILD, 0, 0, 5, 5, m_hWnd, nullptr,
                               nullptr, nullptr);
      // The child is made while the frame is still inside its own creation; the checks below show
      // each object ends up bound to its own handle.
      return display.Create(nullptr, L"LED", WS_VISIBLE, CRect(3, 3, 237, 53), this, 1234) ? 0 : -1;
    }
  } frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  ASSERT_NE(frame.display.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(frame.m_hWnd), &frame);
  EXPECT_EQ(CWnd::FromHandlePermanent(frame.display.m_hWnd), &frame.display);
  // A window made straight through CreateWindowEx has no permanent object.
  EXPECT_EQ(CWnd::FromHandlePermanent(frame.plain), nullptr);
  EXPECT_EQ(frame.display.GetParent(), &frame);
  Take();
  // The message goes to the display's own handler, not the frame's.
  frame.display.SendMessage(WM_TIMER, 3);
  EXPECT_EQ(Take(), std::vector<std::string>{"OnTimer 3"});
}

TEST_F(MfcTest, DestroyingTheObjectDestroysItsWindow) {
  HWND hwnd = nullptr;
  {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"short", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
    hwnd = wnd.m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

// Every call on an object without a window reports failure or emptiness and queues nothing.
TEST_F(MfcTest, ObjectWithoutAWindowDoesNothing) {
  CWnd none;
  EXPECT_FALSE(none.ShowWindow(SW_SHOW));
  EXPECT_FALSE(none.ShowWindow(SW_HIDE));
  none.Invalidate();
  none.InvalidateRect(nullptr, FALSE);
  none.UpdateWindow();
  none.MoveWindow(0, 0, 10, 10);
  EXPECT_FALSE(none.IsWindowVisible());
  EXPECT_EQ(none.SetTimer(1, 100), 0u);
  EXPECT_FALSE(none.KillTimer(1));
  EXPECT_EQ(none.SendMessage(WM_USER), 0);
  EXPECT_FALSE(none.PostMessage(WM_USER));
  EXPECT_EQ(none.GetDC(), nullptr);
  EXPECT_EQ(none.GetParent(), nullptr);
  EXPECT_EQ(none.SetFocus(), nullptr);
  EXPECT_FALSE(none.DestroyWindow());
  // Preset to a non-empty rectangle so the check shows that GetClientRect emptied it.
  CRect r(1, 2, 3, 4);
  none.GetClientRect(&r);
  EXPECT_TRUE(r.IsRectEmpty());
  // Preset for the same reason, to show that GetWindowText cleared it.
  CString text = L"x";
  none.GetWindowText(text);
  EXPECT_TRUE(text.IsEmpty());
  // Nothing reached the window manager: the queue is empty.
  MSG msg;
  EXPECT_FALSE(::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

}  // namespace
