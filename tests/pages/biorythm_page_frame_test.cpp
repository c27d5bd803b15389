// The tip and biorhythm pages inside the real main frame: the frame opens them for their modes,
// the phone's keys reach the tip page, and the biorhythm page's persons list works through the
// frame's popup list (choose "New person...", choose a person, remove one with its button).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/finance/tip_wnd.h"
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
