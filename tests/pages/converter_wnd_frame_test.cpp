// The converter page inside the real main frame: the page's lists become the frame's popup list
// and the frame's row choice converts, the rate table editor opens over the hidden page and Back
// brings the page back, and the display receives the memory and constant texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "pages/finance/currency_data_dlg.h"
#include "tests/pages/converter_wnd_test_support.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using converter_test::Label;
using converter_test::Number;
using frame_test::MainFrameFixture;

class ConverterInFrameTest : public ::testing::Test, public MainFrameFixture {
 protected:
  CMainFrame* f = nullptr;
  CQuorvenCalConverterWnd* page = nullptr;

  void SetUp() override {
    StartScreen(240, 320);
    ASSERT_TRUE(StartApp());
    f = Frame();
    ASSERT_NE(f, nullptr);
    page = &f->m_wndConverter;
    page->m_fnDownloadRates = [] {};  // never the network
  }
  void TearDown() override {
    Stop();
    // The frame leaves the keyboards pointing at its button image; later tests must not see it.
    SetKeyboardFaceImage(nullptr);
  }

  void TapHotSpot(int index) { converter_test::TapHotSpot(*page, index); }
};

TEST_F(ConverterInFrameTest, ListsAreTheFramesAndAChosenUnitConverts) {
  f->SetMode(MODE_UNIT_CONVERTER);
  headless::Pump();
  ASSERT_NE(page->GetSafeHwnd(), nullptr);
  ASSERT_EQ(Label(page->m_editCategory), CString(L"Length"));
  page->SendMessage(WM_TOOL_KEY, L'2', 0);  // 2 meters
  TapHotSpot(HOTSPOT_TO);
  ASSERT_NE(f->m_pPopupList, nullptr);
  EXPECT_EQ(f->m_pPopupList->GetControlId(), CONVERTER_LIST_TO);
  CString text, value;
  f->m_pPopupList->GetItem(2, text, value);
  ASSERT_EQ(value, CString(L"cm"));
  f->SendMessage(WM_LIST_SELECT, 2, CONVERTER_LIST_TO);
  headless::Pump();
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_EQ(Label(page->m_editUnitTo), CString(L"cm"));
  EXPECT_EQ(Number(page->m_editUnitTo), CString(L"200"));
  EXPECT_EQ(page->m_nUnitToRow, 2);
}

TEST_F(ConverterInFrameTest, RateTableOpensOverTheHiddenPageAndBackReturns) {
  f->SetMode(MODE_CURRENCY_CONVERTER);
  headless::Pump();
  TapHotSpot(HOTSPOT_RATES);
  ASSERT_NE(f->m_pCurrencyDataDlg, nullptr);
  EXPECT_NE(f->m_pCurrencyDataDlg->GetSafeHwnd(), nullptr);
  EXPECT_EQ(f->m_pCurrencyDataDlg->GetData(), &page->m_UnitConvert);
  EXPECT_EQ(f->m_pCurrencyDataDlg->m_listRates.GetItemCount(), page->m_UnitConvert.GetCount());
  EXPECT_FALSE(page->IsWindowVisible());
  f->m_pCurrencyDataDlg->OnBack();
  headless::Pump();
  EXPECT_EQ(f->m_pCurrencyDataDlg, nullptr);
  EXPECT_TRUE(page->IsWindowVisible());
}

TEST_F(ConverterInFrameTest, SaveWritesTheEditedRates) {
  f->SetMode(MODE_CURRENCY_CONVERTER);
  headless::Pump();
  TapHotSpot(HOTSPOT_RATES);
  ASSERT_NE(f->m_pCurrencyDataDlg, nullptr);
  f->m_pCurrencyDataDlg->m_listRates.SetItemText(1, 2, L"4");
  headless::QueueMessageBoxAnswer(IDOK);
  f->m_pCurrencyDataDlg->OnSave();
  headless::Pump();
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text, L"The rates were saved.") << "Save says that it saved";
  EXPECT_DOUBLE_EQ(page->m_UnitConvert.GetUnit(1).factor, 0.25);
  CUnitConvert reread;
  reread.Load(CString((folder_ / "currency.dat").string().c_str()));
  ASSERT_GT(reread.GetCount(), 1);
  EXPECT_DOUBLE_EQ(reread.GetUnit(1).factor, 0.25);
}

TEST_F(ConverterInFrameTest, TheDisplayReceivesTheMemoryAndTheConstant) {
  f->SetMode(MODE_UNIT_CONVERTER);
  headless::Pump();
  for (wchar_t k : {L'4', L'2', L'M'}) page->SendMessage(WM_TOOL_KEY, k, 0);
  ASSERT_TRUE(f->m_wndLED.GetMemoryValue().has_value());
  EXPECT_EQ(f->m_wndLED.GetMemoryValue()->re, 42);

  f->SetMode(MODE_CONSTANTS);
  headless::Pump();
  ASSERT_NE(page->GetSafeHwnd(), nullptr);
  page->m_editValue.SetText(CString(), L"1.5e-3 kg");
  TapHotSpot(HOTSPOT_TO);
  // The display shows its own minus glyph.
  const CString line = f->m_wndLED.GetLineText();
  EXPECT_EQ(line, CString(L"1.5exp\u22123")) << static_cast<const wchar_t*>(line);
  EXPECT_EQ(line.Find(L"kg"), -1) << "the unit stays behind";
}

}  // namespace
