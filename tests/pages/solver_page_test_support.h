// The equation solver page on a headless portrait screen, under a plain parent window that stands
// in for the main frame, with the shipped skin.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/math/equations_solver_wnd.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "shell/tools_panel.h"
#include "tests/pages/math_page_test_support.h"

class SolverPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Options options;
    options.width = 240;
    options.height = 320;
    headless::Start(options);
    g_ScreenScale = 1;
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, L"frame", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
    page_ = std::make_unique<CEquationsSolverWnd>();
  }
  void TearDown() override {
    page_.reset();
    parent_.DestroyWindow();
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
    SetProgramFolder(nullptr);
    ClearCalcError();
  }
  static CString Skin(const wchar_t* key) { return math_page_test::SkinImage(key); }
  BOOL LoadSkin() { return math_page_test::LoadSolverSkin(*page_); }
  // Opens the page as the frame does.
  void Open() {
    ASSERT_TRUE(LoadSkin());
    page_->RecalcLayout();
    page_->SetBkColor(0xC09880);
    page_->SetPanelColor(0x806450);
    ASSERT_TRUE(page_->Create(&parent_));
    headless::Pump();
  }
  // The page covers the parent from the screen's top left: page and screen coordinates agree.
  void TapKey(int key) {
    const CPoint c = page_->Key(key).rect.CenterPoint();
    headless::Tap(c.x, c.y);
    headless::Pump();
  }
  void TapField(int field) {
    CRect r;
    page_->Field(field).GetWindowRect(&r);
    headless::Tap(r.left + 3, r.CenterPoint().y);
    headless::Pump();
  }
  CString Text(int field) { return page_->Field(field).GetLineText(); }
  void SetText(int field, const wchar_t* text) { page_->Field(field).SetLineText(text, CString()); }

  CWnd parent_;
  std::unique_ptr<CEquationsSolverWnd> page_;

 private:
  math_page_test::StylusSettingsScope stylusSettings_;
};

// Keypad keys by what they type.
enum { kKeySolve = 0, kKeyClear = 1, kKeyDelete = 2, kKeyLeft = 3, kKeyRight = 4, kKeyDigit1 = 5, kKeyDigit0 = 14,
       kKeyPoint = 15, kKeySign = 16 };
inline int DigitKey(int digit) { return digit == 0 ? kKeyDigit0 : kKeyDigit1 + digit - 1; }
