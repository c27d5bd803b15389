// The converter page's calculator keys (WM_TOOL_KEY), taps on its value fields and the Enter key
// on a focused hot spot.
#include "tests/pages/converter_wnd_test_support.h"

namespace converter_test {
namespace {

class ConverterKeysTest : public ConverterPageTest {
 protected:
  void SetUp() override {
    ConverterPageTest::SetUp();
    Open(CONVERTER_MODE_UNITS);
    // The defaults: "from" is the kilounit, "to" the unit, both showing 0.
    ASSERT_EQ(page->m_strUnitFrom, CString(L"kilounit"));
    ASSERT_EQ(page->m_strUnitTo, CString(L"unit"));
  }
};

TEST_F(ConverterKeysTest, TypedKeysConvertAtOnce) {
  struct Case {
    const char* what;
    const wchar_t* keys;
    const wchar_t* from;  // ',' is the comma glyph
    const wchar_t* to;
  };
  const Case cases[] = {
      {"two digits", L"12", L"12", L"12,000"},
      {"a point stays visible", L"5.", L"5.", L"5,000"},
      {"a typed trailing zero stays", L"5.0", L"5.0", L"5,000"},
      {"fraction", L"12.5", L"12.5", L"12,500"},
      {"letters of the digit map: C is 9, R is 3", L"CR", L"93", L"93,000"},
      {"sum shown after =", L"1+2=", L"3", L"3,000"},
      {"the result is the first operand of what follows", L"1+2=*2=", L"6", L"6,000"},
      {"Backspace takes back the last digit", L"12\b", L"1", L"1,000"},
      {"G empties both numbers", L"12G", L"", L""},
      {"Escape empties both numbers", L"12\x1b", L"", L""},
  };
  for (const Case& c : cases) {
    Keys(L"G");
    Keys(c.keys);
    EXPECT_EQ(Number(page->m_editUnitFrom), Marks(c.from)) << c.what;
    EXPECT_EQ(Number(page->m_editUnitTo), Marks(c.to)) << c.what;
    EXPECT_EQ(Label(page->m_editUnitFrom), CString(L"KU")) << c.what << ": labels stay";
  }
}

TEST_F(ConverterKeysTest, TabSwitchesTheActiveFieldAndStartsANewNumber) {
  Keys(L"12");
  Keys(L"\t");
  EXPECT_TRUE(page->m_editUnitTo.IsActive());
  EXPECT_FALSE(page->m_editUnitFrom.IsActive());
  EXPECT_EQ(page->m_bUnitToActive, 1);
  Keys(L"3");
  EXPECT_EQ(Number(page->m_editUnitTo), CString(L"3"));
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"0.003"));
}

TEST_F(ConverterKeysTest, TappingTheOtherFieldContinuesFromItsNumber) {
  Keys(L"2");
  ASSERT_EQ(Number(page->m_editUnitTo), Marks(L"2,000"));
  page->SendMessage(WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(page->m_editUnitTo.GetSafeHwnd()), 0);
  EXPECT_TRUE(page->m_editUnitTo.IsActive());
  Keys(L"5");  // continues 2000 -> 20005
  EXPECT_EQ(Number(page->m_editUnitTo), Marks(L"20,005"));
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"20.005"));
  // A tap on the field already active only resets the evaluator: the texts stay.
  page->SendMessage(WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(page->m_editUnitTo.GetSafeHwnd()), 0);
  EXPECT_EQ(Number(page->m_editUnitTo), Marks(L"20,005"));
  Keys(L"7");
  EXPECT_EQ(Number(page->m_editUnitTo), CString(L"7"));
}

// A result cut to eight decimals goes on, once tapped, from the value it was made from: the field
// shows it whole, and converted back it gives the amount typed (0.00033333 would give 0.33333).
TEST_F(ConverterKeysTest, TappingACutResultGoesOnFromItsValue) {
  page->m_strUnitFrom = L"unit";
  page->m_strUnitTo = L"kilounit";
  Keys(L"1/3=");
  ASSERT_EQ(Number(page->m_editUnitFrom), CString(L"0.33333333333333"));
  ASSERT_EQ(Number(page->m_editUnitTo), CString(L"0.00033333"));
  page->SendMessage(WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(page->m_editUnitTo.GetSafeHwnd()), 0);
  EXPECT_TRUE(page->m_editUnitTo.IsActive());
  // As the active field shows an amount: 14 decimals below 1.
  EXPECT_EQ(Number(page->m_editUnitTo), CString(L"0.00033333333333"));
  Keys(L"=");
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"0.33333333"));
}

TEST_F(ConverterKeysTest, MemoryKeyHandsTheDisplayTheAmountShown) {
  Keys(L"1234.5");
  ASSERT_EQ(Number(page->m_editUnitFrom), Marks(L"1,234.5"));
  Keys(L"M");
  EXPECT_EQ(host.memory, 1234.5);
  Keys(L"G");  // both fields emptied: M empties the register
  Keys(L"M");
  EXPECT_FALSE(host.memory.has_value());
}

// The pad's recall key (its own code: an "R" is the phone's letter key of 3) puts what "M" stored
// into the active amount, in place of the amount being typed.
TEST_F(ConverterKeysTest, RecallKeyPutsTheStoredAmountIntoTheActiveField) {
  Keys(L"1234M");
  Keys(L"G5+7");
  page->SendMessage(WM_TOOL_KEY, TOOL_KEY_MEMORY_RECALL, 0);
  EXPECT_EQ(Number(page->m_editUnitFrom), Marks(L"1,234"));
  Keys(L"=");
  EXPECT_EQ(Number(page->m_editUnitFrom), Marks(L"1,239"));
  EXPECT_EQ(Number(page->m_editUnitTo), Marks(L"1,239,000"));
  // In the other field, after Tab.
  Keys(L"\t");
  page->SendMessage(WM_TOOL_KEY, TOOL_KEY_MEMORY_RECALL, 0);
  EXPECT_EQ(Number(page->m_editUnitTo), Marks(L"1,234"));
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"1.234"));
}

TEST_F(ConverterKeysTest, EuropeanMarks) {
  g_OutputMode = L"European";
  Keys(L"1234.5");
  EXPECT_EQ(Number(page->m_editUnitFrom), Marks(L"1.234,5"));
  EXPECT_EQ(Number(page->m_editUnitTo), Marks(L"1.234.500"));
}

TEST_F(ConverterKeysTest, UnknownUnitShowsTheEnginesText) {
  page->m_strUnitTo = L"furlong";
  Keys(L"1");
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"1"));
  EXPECT_EQ(Number(page->m_editUnitTo), CString(L"Unknown Unit."));
}

TEST_F(ConverterKeysTest, ConstantsModesTakeOnlyTab) {
  page->SetMode(CONVERTER_MODE_CONSTANTS);
  EXPECT_EQ(page->SendMessage(WM_TOOL_KEY, L'\t', 0), 1);
  EXPECT_EQ(page->SendMessage(WM_TOOL_KEY, L'5', 0), 0);
  EXPECT_EQ(page->SendMessage(WM_TOOL_KEY, L'G', 0), 0);
}

TEST_F(ConverterKeysTest, EnterOnAFocusedHotSpotPressesIt) {
  host.focus = FocusColumn(1);  // the category list in the unit mode
  page->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(page->m_bPressed);
  page->SendMessage(WM_KEYUP, VK_RETURN, 0);
  ASSERT_NE(host.popup, nullptr);
  EXPECT_EQ(host.popup->GetControlId(), CONVERTER_LIST_CATEGORIES);
  EXPECT_FALSE(page->m_bEnterDown);

  // Without a focused hot spot Enter does nothing.
  host.ClosePopup();
  headless::Pump();
  host.focus = FocusColumn(3);
  page->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  page->SendMessage(WM_KEYUP, VK_RETURN, 0);
  EXPECT_EQ(host.popup, nullptr);
}

}  // namespace
}  // namespace converter_test
