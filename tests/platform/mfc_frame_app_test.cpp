// The frame window and the application object: creation, closing, self-deletion and the loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"

namespace {

// Counts the live CTestFrame objects; TearDown demands zero, which shows that frames delete
// themselves after closing or after a failed creation.
int g_framesAlive = 0;

class CTestFrame : public CFrameWnd {
 public:
  // Static, so it is shared with the frames CTestApp creates; SetUp resets it.
  static inline bool refuseCreation = false;
  static inline std::vector<std::string> log;
  CTestFrame() { ++g_framesAlive; }
  ~CTestFrame() override { --g_framesAlive; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    // "styled" means FWS_ADDTOTITLE is not set after the base PreCreateWindow; the first test
    // expects exactly that.
    log.push_back((cs.style & FWS_ADDTOTITLE) ? "add-to-title kept" : "styled");
    return TRUE;
  }
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    log.push_back("OnCreate");
    return refuseCreation ? -1 : 0;
  }
  void OnClose() override {
    log.push_back("OnClose");
    CFrameWnd::OnClose();
  }
};

class CTestApp : public CWinApp {
 public:
  bool initOk = true;
  int exitCalls = 0;
  BOOL InitInstance() override {
    // The frame is not deleted here; it deletes itself when its window is destroyed, as the
    // g_framesAlive checks show.
    auto* frame = new CTestFrame;
    m_pMainWnd = frame;
    frame->LoadFrame(128);
    frame->ShowWindow(m_nCmdShow);
    frame->SetWindowText(L"Tallix");
    frame->UpdateWindow();
    // FALSE makes AfxWinMain destroy the already created main window and go straight to
    // ExitInstance.
    return initOk;
  }
  int ExitInstance() override {
    ++exitCalls;
    // Adding 100 shows that the exit code passed through ExitInstance: WM_QUIT's 0 becomes 100.
    return CWinApp::ExitInstance() + 100;
  }
};

class MfcFrameApp : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Start();
    CTestFrame::log.clear();
    CTestFrame::refuseCreation = false;
    g_framesAlive = 0;
  }
  void TearDown() override {
    // The hook is cleared first because it captures a finished test's locals by reference.
    headless::SetIdleHook(nullptr);
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
    EXPECT_EQ(g_framesAlive, 0);
  }
};

TEST_F(MfcFrameApp, ClosingTheFrameDestroysItAndDeletesTheObject) {
  auto* frame = new CTestFrame;
  ASSERT_TRUE(frame->LoadFrame(128));
  // PreCreateWindow runs before OnCreate, and LoadFrame makes a top-level window.
  EXPECT_EQ(CTestFrame::log, (std::vector<std::string>{"styled", "OnCreate"}));
  EXPECT_FALSE(frame->GetStyle() & WS_CHILD);
  HWND hwnd = frame->m_hWnd;
  ::SendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(g_framesAlive, 0);
}

TEST_F(MfcFrameApp, RefusedCreationFailsAndTheObjectIsGone) {
  CTestFrame::refuseCreation = true;
  auto* frame = new CTestFrame;
  EXPECT_FALSE(frame->LoadFrame(128));
  EXPECT_EQ(g_framesAlive, 0);
}

TEST_F(MfcFrameApp, RunEndsWhenTheMainWindowCloses) {
  CTestApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  int idleCalls = 0;
  // The first idle call posts WM_CLOSE to the main window and returns true; every later call
  // returns false.
  headless::SetIdleHook([&](HWND) {
    if (++idleCalls > 1) return false;
    EXPECT_NE(AfxGetMainWnd(), nullptr);
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
    return true;
  });
  EXPECT_EQ(AfxWinMain(), 100);  // WM_QUIT's code 0, through ExitInstance
  EXPECT_EQ(app.exitCalls, 1);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_EQ(CTestFrame::log.back(), "OnClose");
  EXPECT_EQ(g_framesAlive, 0);
}

TEST_F(MfcFrameApp, FailedInitInstanceDestroysTheMainWindowAndExits) {
  CTestApp app;
  app.initOk = FALSE;
  EXPECT_EQ(AfxWinMain(), 100);
  EXPECT_EQ(app.exitCalls, 1);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_EQ(g_framesAlive, 0);
}

TEST_F(MfcFrameApp, NoApplicationObjectMeansNothingToRun) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  // With no CWinApp object, AfxWinMain has nothing to run and returns -1.
  EXPECT_EQ(AfxWinMain(), -1);
}

}  // namespace
