// The TVM dialog run modally: its own pad's keys solve and close it, another pad's keys are
// ignored, and the radio buttons move the disabled field.
#include <gtest/gtest.h>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "pages/finance/tvm_function_dlg.h"
#include "platform/files/paths.h"
#include "platform/user/user.h"
#include "resources/embedded_resources.h"
#include "tests/pages/page_dialog_test_support.h"
#include "tests/platform/support/window_bounds.h"

namespace {

class TvmDialogWindow : public page_dialog_test::FinanceDialogTest {
 protected:
  static void PadKey(CTVMFunctionDlg& dlg, int key, int sender) {
    ::SendMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, static_cast<WPARAM>(key), static_cast<LPARAM>(sender));
  }
  // Posted, as the pad's own tap would arrive: the modal loop sees the dialog ended.
  static void ClosePad(CTVMFunctionDlg& dlg) {
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, static_cast<LPARAM>(TVM_PAD_ID));
  }
};

TEST_F(TvmDialogWindow, OwnPadSolvesAndClosesOtherPadsAreIgnored) {
  CTVMFunctionDlg dlg;
  Then([&] {
    EXPECT_NE(dlg.m_NumberPad.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(dlg.GetDlgItem(1027)->m_hWnd)) << "NPER is the first target";
    EXPECT_TRUE(::IsWindowEnabled(dlg.GetDlgItem(1044)->m_hWnd));
    dlg.SetDlgItemText(1027, L"1");
    PadKey(dlg, 1, 2002);  // the loan dialog's pad
    EXPECT_STREQ(Text(dlg, 1027).GetString(), L"1");
    PadKey(dlg, 1, TVM_PAD_ID);
    EXPECT_STREQ(Text(dlg, 1027).GetString(), L"360");
    PadKey(dlg, 0, 2003);
    EXPECT_NE(dlg.m_hWnd, nullptr);
  });
  Then([&] { ClosePad(dlg); });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(TvmDialogWindow, ChoosingRateSolvesForTheRate) {
  CTVMFunctionDlg dlg;
  Then([&] {
    ::SendMessage(dlg.m_hWnd, WM_COMMAND, static_cast<WPARAM>(1038), 0);
    EXPECT_TRUE(::IsWindowEnabled(dlg.GetDlgItem(1027)->m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(dlg.GetDlgItem(1044)->m_hWnd));
    dlg.SetDlgItemText(1044, L"0");
    PadKey(dlg, 1, TVM_PAD_ID);
    EXPECT_STREQ(Text(dlg, 1044).GetString(), L"6.007");
    EXPECT_EQ(dlg.GetTarget(), TVM_TARGET_RATE);
  });
  Then([&] { ClosePad(dlg); });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(TvmDialogWindow, InputsWithoutASolutionShowAnErrorNotANumber) {
  CTVMFunctionDlg dlg;
  Then([&] {
    dlg.SetDlgItemText(1028, L"500");  // less than the interest on 200000
    dlg.SetDlgItemText(1027, L"12");
    headless::QueueMessageBoxAnswer(IDOK);
    PadKey(dlg, 1, TVM_PAD_ID);
    ASSERT_FALSE(headless::MessageBoxes().empty());
    EXPECT_EQ(headless::MessageBoxes().back().text, L"Invalid parameters");
    EXPECT_STREQ(Text(dlg, 1027).GetString(), L"12");
    ClosePad(dlg);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(TvmDialogWindow, RotationMovesThePadToTheLandscapeStrip) {
  CTVMFunctionDlg dlg;
  Then([&] {
    CRect pad;
    dlg.m_NumberPad.GetClientRect(&pad);
    EXPECT_EQ(pad.Height(), 84);
    ASSERT_TRUE(RotateScreen());
  });
  Then([&] {
    EXPECT_TRUE(g_LandscapeScreen);
    CRect pad, client;
    dlg.m_NumberPad.GetClientRect(&pad);
    EXPECT_EQ(pad.Width(), 312);
    EXPECT_EQ(pad.Height(), 54);
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 319);
    // The dialog and its pad stay on the screen; the radio buttons take the short captions of
    // the landscape layout.
    for (const std::string& out : window_bounds::OutOfPlace()) ADD_FAILURE() << "out of place: " << out;
    EXPECT_STREQ(Text(dlg, 1037).GetString(), L"NPER");
    ClosePad(dlg);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  g_LandscapeScreen = FALSE;
}

}  // namespace
