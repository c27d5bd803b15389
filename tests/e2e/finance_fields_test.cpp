// The fields of the finance input dialogs end to end, in every screen shape and after a turn: a
// number far wider than its field, computed (the TVM dialog's future value of a large present
// value) or typed (a loan amount of seventeen characters), is shown whole in the field, in smaller
// letters, never scrolled so that a part of it reads as another number.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "pages/finance/finance_dialog_base.h"
#include "pages/finance/tvm_function_dlg.h"
#include "platform/backend/headless/headless.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

constexpr int kFinanceMode = 5;
constexpr int kTvmKey = 1, kLoanKey = 3;  // portrait cells of the finance page's function grid
constexpr int kTvmFutureValueRadio = 1041, kTvmPresentValue = 1045, kTvmFutureValue = 1047;
constexpr int kLoanAmount = 1024;
constexpr UINT kEndKey = 35;  // VK_END

CFinanceInputDialog* ShownInputDialog() {
  for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
    if (auto* dialog = dynamic_cast<CFinanceInputDialog*>(CWnd::FromHandle(w.hwnd))) return dialog;
  return nullptr;
}

headless::ScriptStep TapControl(int id) {
  return e2e::TapAt([id](CMainFrame&) {
    CFinanceInputDialog* dialog = ShownInputDialog();
    CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
    return control ? e2e::CentreOf(*control) : POINT{-1, -1};
  });
}

headless::ScriptStep TapSolve() {
  return e2e::TapAt([](CMainFrame&) {
    CFinanceInputDialog* dialog = ShownInputDialog();
    if (!dialog || !dialog->m_NumberPad.m_hWnd) return POINT{-1, -1};
    return e2e::CentreOf(dialog->m_NumberPad, dialog->m_NumberPad.CellRect(1));
  });
}

// Empties the field that has the focus: to its end, then Backspace over every character.
std::string EmptyField() {
  std::string keys = "key " + std::to_string(kEndKey);
  for (int i = 0; i < 8; ++i) keys += "; key BACKSPACE";
  return keys;
}

TEST(FinanceFields, AWideNumberIsShownWholeInItsFieldInEveryShape) {
  struct Case {
    const char* shows;
    int key;
    std::vector<headless::ScriptStep> steps;  // played in the open dialog
    int field;
    double atLeast;  // the number the field holds is at least this
  };
  const Case cases[] = {
      {"TVM: the future value of 200 000 000 000", kTvmKey,
       e2e::Steps("") + TapControl(kTvmFutureValueRadio) + TapControl(kTvmPresentValue) +
           e2e::Steps(EmptyField() + "; " + e2e::Typed("200000000000")) + TapSolve() + e2e::Steps("wait 100"),
       kTvmFutureValue, 1e12},
      {"loan: an amount of seventeen characters typed", kLoanKey,
       e2e::Steps("") + TapControl(kLoanAmount) + e2e::Steps(EmptyField() + "; " + e2e::Typed("12345678901234.56")),
       kLoanAmount, 1e13},
  };
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    for (const Case& c : cases) {
      Program tallix({.width = shape.width, .height = shape.height, .mode = kFinanceMode});
      std::vector<std::wstring> cut;
      gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
      int looked = 0;
      const auto look = [&](const std::string& when) {
        return e2e::Check([&, when] {
          const std::string where = std::string(shape.name) + ", " + c.shows + ", " + when;
          CFinanceInputDialog* dialog = ShownInputDialog();
          ASSERT_NE(dialog, nullptr) << where;
          CString text;
          dialog->GetDlgItemText(c.field, text);
          EXPECT_GE(std::wcstod(text.GetString(), nullptr), c.atLeast) << where << ": " << WideToUtf8(text.GetString());
          cut.clear();
          dialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
          for (const std::wstring& t : cut) ADD_FAILURE() << where << ": \"" << WideToUtf8(t) << "\" is shown only in part";
          ++looked;
        });
      };
      const int key = c.key;
      tallix.Play(e2e::Steps("") + e2e::TapAt([key](CMainFrame& f) { return e2e::FunctionKey(f, key); }) +
                  e2e::Steps("wait 300") + c.steps + look("as shown") + e2e::Steps("rotate; wait 300") + look("turned") +
                  e2e::Steps("key ESC; wait 100; key ESC; wait 100"));
      gdi::SetTextOverflowHook(nullptr);
      EXPECT_EQ(looked, 2) << shape.name << ", " << c.shows;
      EXPECT_EQ(ShownInputDialog(), nullptr) << shape.name << ", " << c.shows << ": the dialog closed";
    }
  }
}

}  // namespace
