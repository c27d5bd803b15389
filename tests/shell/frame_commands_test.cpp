// Button actions and popup commands of the main frame, end to end on the real frame: function
// keys by mode and shift, the pad's special keys, the functions list and its rows, the matrix
// names, the pad menus, unit choices on the converter page and the persons list.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/quorven_list_box.h"
#include "pages/math/list_matrix_dlg.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;

class FrameCommandsTest : public ::testing::Test, public MainFrameFixture {
 protected:
  CMainFrame* f = nullptr;

  void SetUp() override {
    StartScreen(240, 320);
    for (const char* name : {"units.dat", "const.dat", "currency.dat", "biorythm.dat"})
      std::filesystem::copy_file(std::filesystem::path(TALLIX_SOURCE_DIR) / "data" / name, folder_ / name,
                                 std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(StartApp());
    f = Frame();
    ASSERT_NE(f, nullptr);
    g_HoldActionsEnabled = 0;
    g_HoldEntersShift = 0;
  }
  void TearDown() override {
    g_OutputMode = L"United States";
    g_ScrollCategories = 1;
    g_HoldActionsEnabled = 1;
    g_HoldEntersShift = 1;
    Stop();
  }

  // Portrait grid (3,54)-(237,138), cells 39 x 28; portrait pad (3,139)-(238,291), cells 47 x 38.
  void TapGrid(int row, int column) { Tap(3 + column * 39 + 19, 54 + row * 28 + 14); }
  void TapPad(int row, int column) { Tap(3 + column * 47 + 23, 139 + row * 38 + 19); }
  void Tap(int x, int y) {
    CPoint p(x, y);
    f->ClientToScreen(&p);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }
  void Fire(UINT timer) {
    f->PostMessage(WM_TIMER, timer, 0);
    headless::Pump();
  }
  CString Line() { return f->m_wndLED.GetLineText(); }
  CQuorvenButtonListBox* List() { return static_cast<CQuorvenButtonListBox*>(f->m_pPopupList); }
  // A popup list of the frame filled with rows (text, value), as a page would open it.
  CQuorvenButtonListBox* OpenList(UINT id, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows,
                                  CRect rect = CRect(20, 60, 200, 250)) {
    auto* list = static_cast<CQuorvenButtonListBox*>(f->OpenPopupList(id, rect));
    int row = 0;
    for (const auto& r : rows) list->InsertItem(row++, r.first, r.second, 0, 0, FALSE);
    list->FitHeight();
    return list;
  }
};

TEST_F(FrameCommandsTest, FunctionKeysByModeAndShift) {
  struct Case {
    const char* name;
    int mode;
    bool shift;
    int row, column;  // portrait grid cell
    int pending;      // code handed to the display 5 ms later; -1: none
  };
  const Case cases[] = {
      {"ArithmeticF1", MODE_ARITHMETIC, false, 0, 3, 25},
      {"ArithmeticF1Shifted", MODE_ARITHMETIC, true, 0, 3, 35},
      {"TrigonometryF9ShiftedIsReciprocal", MODE_TRIGONOMETRY, true, 1, 5, 131},
      {"BaseDecimalF4DoesNothing", MODE_BASE_CONVERSION, false, 1, 0, -1},
      {"BaseDecimalF4Shifted", MODE_BASE_CONVERSION, true, 1, 0, 80},
      {"FinanceF2", MODE_FINANCE, false, 0, 4, 111},
      {"ShiftKeyInArithmetic", MODE_ARITHMETIC, false, 0, 1, BTN_SHIFT},
  };
  for (const Case& c : cases) {
    f->SetMode(c.mode);
    f->m_wndLED.m_bShift = c.shift;
    TapGrid(c.row, c.column);
    EXPECT_EQ(f->m_nPendingButton, c.pending) << c.name;
    Fire(TIMER_PENDING_BUTTON);
    f->m_wndLED.m_bShift = FALSE;
  }
  // In the finance mode the cursor keys keep their codes, and act at once on portrait screens.
  f->SetMode(MODE_FINANCE);
  f->m_wndLED.ClearLine();
  f->m_wndLED.OnButton(1);
  f->m_wndLED.OnButton(2);
  TapGrid(2, 4);
  EXPECT_EQ(f->m_wndLED.Line().cursor, 1);
}

TEST_F(FrameCommandsTest, ThePadsEqualsEvaluatesOrWithShiftTypesTheAnswer) {
  f->m_wndLED.m_bShift = TRUE;
  TapPad(3, 4);
  EXPECT_EQ(Line(), CString(L"[ans]"));
  f->m_wndLED.OnButton(BTN_CLEAR);
  TapPad(3, 0);  // "0"... then "+" then "2" then "="
  Fire(TIMER_PENDING_BUTTON);
  TapPad(2, 1);  // "2"
  Fire(TIMER_PENDING_BUTTON);
  TapPad(3, 4);
  EXPECT_EQ(f->m_wndLED.GetResult(), CString(L"2"));
}

TEST_F(FrameCommandsTest, UnderTheKeypadFocusPadKeysActAtOnce) {
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_PAD, 1, 1);  // "5"
  headless::Key(VK_SPACE);  // the action key of the calculator at a desktop keyboard
  headless::Pump();
  EXPECT_EQ(Line(), CString(L"5"));
  EXPECT_EQ(f->m_nPendingButton, -1);
}

TEST_F(FrameCommandsTest, MacroEditingGivesThePadItsMacroKeys) {
  f->SetMode(MODE_MACROS);
  ASSERT_NE(f->m_wndMacro.m_hWnd, nullptr);
  g_MacroEditing = TRUE;
  TapPad(3, 4);  // "=" types the "/" operator
  Fire(TIMER_PENDING_BUTTON);
  TapPad(2, 4);  // "R" types "*"
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(Line(), CString(L"\u00F7\u00D7"));
  TapPad(0, 3);  // "/" moves on to the next mode: macros -> arithmetic
  EXPECT_EQ(f->m_nMode, MODE_ARITHMETIC);
  TapPad(1, 3);  // "*" opens the Greek letters
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), static_cast<UINT>(LIST_GREEK_LETTERS));
  EXPECT_EQ(List()->GetCount(), 16);
  TapPad(1, 3);  // a second press closes it
  EXPECT_EQ(f->m_pPopupList, nullptr);
  g_MacroEditing = FALSE;
}

TEST_F(FrameCommandsTest, TheFunctionsListTypesItsFunctionsAndMacros) {
  EXPECT_EQ(f->SendMessage(WM_LIST_SELECT, 0, LIST_FUNCTIONS), 0);  // no list open

  TapGrid(0, 2);  // F0
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), static_cast<UINT>(LIST_FUNCTIONS));
  ASSERT_EQ(List()->GetCount(), 7 + f->m_MacroData.GetCount());
  EXPECT_EQ(f->SendMessage(WM_LIST_SELECT, 1, LIST_FUNCTIONS), 1);  // "Integration"
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_EQ(Line(), CString(L"\u222B("));

  // Macro rows type the call only in "String-Standard".
  f->m_wndLED.OnButton(BTN_CLEAR);
  OpenList(LIST_FUNCTIONS, {{L"Ma-area", L"Ma"}});
  g_InputMode = L"Basic-RPN";
  f->SendMessage(WM_LIST_SELECT, 0, LIST_FUNCTIONS);
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_EQ(Line(), CString(L""));
  g_InputMode = L"String-Standard";
  OpenList(LIST_FUNCTIONS, {{L"Ma-area", L"Ma"}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_FUNCTIONS);
  EXPECT_EQ(Line(), CString(L"Ma("));

  // A tap on F0 while any popup list is open closes that list and opens none.
  OpenList(LIST_MATRIX_MENU, {{L"Clear", L""}}, CRect(20, 150, 200, 250));
  TapGrid(0, 2);
  EXPECT_EQ(f->m_pPopupList, nullptr);
}

TEST_F(FrameCommandsTest, MatrixNamesInsertTheirTokens) {
  OpenList(LIST_MATRIX_NAMES, {{L"Matrix VA", L""}, {L"VB", L""}, {L"Edit Matrix...", L""}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_MATRIX_NAMES);
  EXPECT_EQ(Line(), CString(L"[VA]"));
  OpenList(LIST_MATRIX_NAMES, {{L"Matrix VA", L""}, {L"VB", L""}});
  f->SendMessage(WM_LIST_SELECT, 1, LIST_MATRIX_NAMES);
  EXPECT_EQ(Line(), CString(L"[VA][VB]"));

  // The row button of "Edit Matrix..." does nothing; the list stays.
  OpenList(LIST_MATRIX_NAMES, {{L"Edit Matrix...", L""}});
  EXPECT_EQ(f->SendMessage(WM_LIST_BUTTON, 0, LIST_MATRIX_NAMES), 1);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetCount(), 1);
}

TEST_F(FrameCommandsTest, PadSoftKeysOpenAndCloseTheirMenus) {
  f->SendMessage(WM_SOFTKEY_COMMAND, 2, 2000);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), static_cast<UINT>(LIST_MATRIX_MENU));
  EXPECT_EQ(List()->GetCount(), 5);
  f->SendMessage(WM_SOFTKEY_COMMAND, 2, 2000);
  EXPECT_EQ(f->m_pPopupList, nullptr);

  f->SendMessage(WM_SOFTKEY_COMMAND, 2, 2001);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), static_cast<UINT>(LIST_STATISTICS_MENU));
  CString text;
  List()->GetText(3, text);
  EXPECT_EQ(text, CString(L"Delete all"));
  // Key 0 closes the pad's page and the list.
  EXPECT_EQ(f->SendMessage(WM_SOFTKEY_COMMAND, 0, 2001), 1);
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_EQ(f->SendMessage(WM_SOFTKEY_COMMAND, 1, 1234), 1);  // other senders: nothing

  // The alphabet keyboard's keys do nothing without its window.
  EXPECT_EQ(f->SendMessage(WM_KEYBOARD_FUNCTION, 1, 0), 1);
  EXPECT_EQ(f->SendMessage(WM_KEYBOARD_FUNCTION, 2, 0), 1);
}

TEST_F(FrameCommandsTest, ChoosingAUnitConvertsTheTypedNumber) {
  f->SetMode(MODE_UNIT_CONVERTER);
  CQuorvenCalConverterWnd& page = f->m_wndConverter;
  ASSERT_NE(page.m_hWnd, nullptr);
  const wchar_t ced = 0x00B8;

  // A new "to" unit: the typed number of the active "from" field is converted into it.
  struct Case {
    const char* name;
    const wchar_t* mode;
    CString typedNumber;
    const wchar_t* typedName;
    const wchar_t* rowText;
    const wchar_t* rowValue;
    CString expected;
  };
  const Case cases[] = {
      {"KilometresToMetresUs", L"United States", L"1.5", L"kilometer", L"meter", L"m", CString(L"1") + ced + L"500"},
      {"EuropeanGroupedNumber", L"European", CString(L"1.234") + ced + L"5", L"meter", L"millimeter", L"mm",
       L"1.234.500"},
      {"NothingTypedGivesOnlyTheLabel", L"United States", L"", L"meter", L"inch", L"in", L""},
      {"TinyResultInScientificForm", L"United States", L"1", L"nanometer", L"parsec", L"pc", L"3.24077929e-026"},
  };
  for (const Case& c : cases) {
    g_OutputMode = c.mode;
    page.m_editUnitFrom.SetText(c.typedNumber, L"");
    page.m_strUnitFrom = c.typedName;
    OpenList(LIST_CONVERT_TO, {{L"first", L"x"}, {c.rowText, c.rowValue}});
    f->SendMessage(WM_LIST_SELECT, 1, LIST_CONVERT_TO);
    EXPECT_EQ(f->m_pPopupList, nullptr) << c.name;
    CString number, label;
    page.m_editUnitTo.GetText(number, label);
    EXPECT_EQ(number, c.expected) << c.name;
    EXPECT_EQ(label, CString(c.rowValue)) << c.name;
    EXPECT_EQ(page.m_strUnitTo, CString(c.rowText)) << c.name;
    EXPECT_EQ(page.m_nUnitToRow, 1) << c.name;
  }

  // A new unit for the active field keeps the typed number and converts it anew.
  g_OutputMode = L"United States";
  page.m_editUnitFrom.SetText(L"2", L"km");
  page.m_strUnitFrom = L"kilometer";
  page.m_strUnitTo = L"millimeter";
  OpenList(LIST_CONVERT_FROM, {{L"first", L"x"}, {L"m - meter", L"m"}});
  f->SendMessage(WM_LIST_SELECT, 1, LIST_CONVERT_FROM);
  CString number, label;
  page.m_editUnitFrom.GetText(number, label);
  EXPECT_EQ(number, CString(L"2"));
  EXPECT_EQ(label, CString(L"m"));
  EXPECT_EQ(page.m_strUnitFrom, CString(L"meter"));
  page.m_editUnitTo.GetText(number, label);
  EXPECT_EQ(number, CString(L"2") + ced + L"000");

  // A category chooses its first two units, with empty numbers.
  OpenList(LIST_UNIT_CATEGORIES, {{L"Length", L""}, {L"Area", L""}});
  f->SendMessage(WM_LIST_SELECT, 1, LIST_UNIT_CATEGORIES);
  page.m_editCategory.GetText(number, label);
  EXPECT_EQ(label, CString(L"Area"));
  page.m_editUnitFrom.GetText(number, label);
  EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(label, CString(L"m²"));
  page.m_editUnitTo.GetText(number, label);
  EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(label, CString(L"km²"));
  EXPECT_EQ(page.m_strUnitFrom, CString(L"square meter"));
  EXPECT_EQ(page.m_strUnitTo, CString(L"square kilometer"));
  EXPECT_EQ(page.m_nCategoryRow, 1);
}

TEST_F(FrameCommandsTest, PersonsListChoosesAddsAndRemovesPersons) {
  f->SetMode(MODE_BIORYTHM);
  CBiorythmWnd& page = f->m_wndBiorythm;
  ASSERT_NE(page.m_hWnd, nullptr);
  while (page.GetPersonCount() > 0) page.RemovePerson(0);
  page.AddPerson();
  page.AddPerson();
  page.m_arrPersons[0] = {L"Ann", L"12/31/1990"};
  page.m_arrPersons[1] = {L"Bob", L"02/03/1985"};
  g_OutputMode = L"European";

  OpenList(LIST_PERSONS, {{L"Ann", L""}, {L"Bob", L""}, {L"New person...", L""}});
  EXPECT_EQ(f->SendMessage(WM_LIST_SELECT, static_cast<WPARAM>(-1), LIST_PERSONS), 1);
  ASSERT_NE(List(), nullptr);  // row -1 leaves the list open
  f->SendMessage(WM_LIST_SELECT, 1, LIST_PERSONS);
  EXPECT_EQ(f->m_pPopupList, nullptr);
  CString bottom, top;
  page.m_editPersonName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"Bob"));
  page.m_editBirthDate.GetText(bottom, top);
  EXPECT_EQ(bottom, CString(L"03/02/1985"));  // day first under "European"
  EXPECT_EQ(top, CString(L"Date of birth"));
  EXPECT_EQ(page.GetCurrentPerson(), 1);

  // Removing the first person, with the selection on the second, moves the selection up.
  OpenList(LIST_PERSONS, {{L"Ann", L""}, {L"Bob", L""}, {L"New person...", L""}});
  List()->SetCurSel(1);
  headless::QueueMessageBoxAnswer(IDCANCEL);
  f->SendMessage(WM_LIST_BUTTON, 0, LIST_PERSONS);
  EXPECT_EQ(page.GetPersonCount(), 2);  // Cancel keeps everything
  headless::QueueMessageBoxAnswer(IDOK);
  f->SendMessage(WM_LIST_BUTTON, 0, LIST_PERSONS);
  EXPECT_EQ(headless::MessageBoxes().back().text, std::wstring(L"Do you want to remove this user?"));
  EXPECT_EQ(headless::MessageBoxes().back().caption, std::wstring(L"Remove"));
  EXPECT_EQ(page.GetPersonCount(), 1);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetCount(), 2);
  EXPECT_EQ(List()->GetCurSel(), 0);
  page.m_editPersonName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"Bob"));

  // Removing the last person leaves "New person..." alone, which closes the list.
  headless::QueueMessageBoxAnswer(IDOK);
  f->SendMessage(WM_LIST_BUTTON, 0, LIST_PERSONS);
  EXPECT_EQ(page.GetPersonCount(), 0);
  EXPECT_EQ(f->m_pPopupList, nullptr);

  // "New person..." adds one.
  OpenList(LIST_PERSONS, {{L"New person...", L""}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_PERSONS);
  EXPECT_EQ(page.GetPersonCount(), 1);
  page.m_editPersonName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"No name"));
}

TEST_F(FrameCommandsTest, StatisticsChartAndPad) {
  f->SetMode(MODE_STATISTICS);
  TapGrid(0, 3);  // F1: the chart
  EXPECT_TRUE(f->m_bChartShown);
  ASSERT_NE(f->m_pChartWnd, nullptr);
  TapGrid(0, 3);  // again: gone
  EXPECT_FALSE(f->m_bChartShown);
  EXPECT_EQ(f->m_pChartWnd, nullptr);
  TapGrid(0, 3);
  TapGrid(0, 2);  // F0: the statistics pad over the grid, and the chart goes
  EXPECT_NE(f->m_wndNumberKeyboard.m_hWnd, nullptr);
  EXPECT_EQ(f->m_wndNumberKeyboard.GetDlgCtrlID(), 2001);
  EXPECT_EQ(f->m_pChartWnd, nullptr);
  EXPECT_FALSE(f->m_bChartShown);
}

TEST_F(FrameCommandsTest, ConverterKeysReachTheUnitConverter) {
  f->SetMode(MODE_UNIT_CONVERTER);
  CQuorvenCalConverterWnd& page = f->m_wndConverter;
  ASSERT_NE(page.m_hWnd, nullptr);
  CQuorvenCalEdit& active = page.m_bUnitToActive ? page.m_editUnitTo : page.m_editUnitFrom;
  auto key = [](UINT vk) {
    headless::Key(vk);
    headless::Pump();
  };
  // The digits and the pad's signs reach the amount; the letters that stand for signs on a phone's
  // letter keys ("I" for "+", "K" for "=") arrive as a PC keyboard's letters, which do nothing here.
  for (UINT vk : {UINT(L'5'), UINT(0x49), UINT(L'3'), VK_SIGN_PLUS, UINT(L'2'), UINT(0x4B), VK_SIGN_EQUALS}) key(vk);
  CString number, label;
  active.GetText(number, label);
  EXPECT_EQ(number, CString(L"55"));
  EXPECT_EQ(f->m_wndLED.GetLineText(), CString(L""));

  const DWORD focus = f->m_dwFocus;
  key(VK_RIGHT);  // an arrow, never the converter map's "'"
  EXPECT_NE(f->m_dwFocus, focus);
  g_ScrollCategories = 0;  // else the right soft key steps to the next category first
  key(VK_F2);              // "G": both fields emptied
  EXPECT_EQ(f->m_nMode, MODE_UNIT_CONVERTER);
  active.GetText(number, label);
  EXPECT_EQ(number, CString(L""));
}

TEST_F(FrameCommandsTest, MatrixListNamesTheMatricesAndItsButtonsDeleteThem) {
  f->SetMode(MODE_MATRIX);
  CListMatrixDlg* page = f->m_pListMatrixDlg;
  ASSERT_NE(page, nullptr);
  while (page->GetCount() > 0) page->RemoveMatrix(0);
  ASSERT_TRUE(page->AddMatrix(2, 2, 2));
  ASSERT_TRUE(page->AddMatrix(3, 1, 3));
  EXPECT_FALSE(page->IsWindowVisible());  // the page comes with its pad, not with the mode
  TapGrid(0, 1);  // the shift key lists the matrices in this mode
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetControlId(), static_cast<UINT>(LIST_MATRIX_NAMES));
  ASSERT_EQ(List()->GetCount(), 3);  // the page is hidden: "Edit Matrix..." ends the list
  CString text;
  List()->GetText(1, text);
  EXPECT_EQ(text, CString(L"Matrix ") + page->GetMatrixName(1));
  List()->GetText(2, text);
  EXPECT_EQ(text, CString(L"Edit Matrix..."));
  EXPECT_EQ(f->m_nPendingButton, -1);  // never BTN_SHIFT here
  f->SendMessage(WM_LIST_SELECT, 2, LIST_MATRIX_NAMES);
  EXPECT_TRUE(page->IsWindowVisible());
  ASSERT_NE(f->m_wndNumberKeyboard.m_hWnd, nullptr);
  f->ShowMatrixList();
  ASSERT_NE(List(), nullptr);
  ASSERT_EQ(List()->GetCount(), 2);  // the page is shown: no "Edit Matrix..." row

  // Cancelling the page's question changes nothing, the selection included.
  List()->SetCurSel(1);
  headless::QueueMessageBoxAnswer(IDCANCEL);
  f->SendMessage(WM_LIST_BUTTON, 0, LIST_MATRIX_NAMES);
  EXPECT_EQ(page->GetCount(), 2);
  EXPECT_EQ(List()->GetCount(), 2);
  EXPECT_EQ(List()->GetCurSel(), 1);
  headless::QueueMessageBoxAnswer(IDOK);
  f->SendMessage(WM_LIST_BUTTON, 0, LIST_MATRIX_NAMES);
  EXPECT_EQ(page->GetCount(), 1);
  ASSERT_NE(List(), nullptr);  // the list stays open
  EXPECT_EQ(List()->GetCount(), 1);
  EXPECT_EQ(List()->GetCurSel(), 0);

  // The pad's soft key 1 lists them again (after closing this list), key 0 hides the page.
  f->ClosePopupList();
  f->SendMessage(WM_SOFTKEY_COMMAND, 1, 2000);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetCount(), 1);
  f->SendMessage(WM_SOFTKEY_COMMAND, 0, 2000);
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_FALSE(page->IsWindowVisible());
  f->ShowMatrixList();  // with the page hidden the list offers "Edit Matrix..."
  ASSERT_NE(List(), nullptr);
  List()->GetText(List()->GetCount() - 1, text);
  EXPECT_EQ(text, CString(L"Edit Matrix..."));
  f->ClosePopupList();
}

TEST_F(FrameCommandsTest, CurrencyEditorSoftKeysSaveWithoutThePadAndGoBack) {
  f->SetMode(MODE_CURRENCY_CONVERTER);
  CQuorvenCalConverterWnd& page = f->m_wndConverter;
  ASSERT_NE(page.m_hWnd, nullptr);
  page.ShowWindow(SW_HIDE);
  f->OpenCurrencyEditor(&page.m_UnitConvert);
  ASSERT_NE(f->m_pCurrencyDataDlg, nullptr);
  ASSERT_EQ(f->m_wndNumberKeyboard.m_hWnd, nullptr);

  std::filesystem::remove(folder_ / "currency.dat");
  headless::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(f->SendMessage(WM_SOFTKEY_COMMAND, 1, 2006), 1);  // "Save"
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text, L"The rates were saved.");
  EXPECT_TRUE(Exists("currency.dat"));
  EXPECT_GT(std::filesystem::file_size(folder_ / "currency.dat"), 0u);

  EXPECT_EQ(f->SendMessage(WM_SOFTKEY_COMMAND, 0, 2006), 1);  // "Back"
  EXPECT_EQ(f->m_pCurrencyDataDlg, nullptr);
  EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(FrameCommandsTest, ConstantListsFillTheConverterFields) {
  f->SetMode(MODE_CONSTANTS);
  CQuorvenCalConverterWnd& page = f->m_wndConverter;
  ASSERT_NE(page.m_hWnd, nullptr);
  const wchar_t ced = 0x00B8;
  CString bottom, top;

  OpenList(LIST_CONSTANT_GROUPS, {{L"Universal", L""}, {L"Atomic", L"1"}});
  f->SendMessage(WM_LIST_SELECT, 1, LIST_CONSTANT_GROUPS);  // a group with sub-groups
  EXPECT_EQ(page.GetMode(), CONVERTER_MODE_SUBGROUPS);
  EXPECT_EQ(page.m_nConstantsMode, CONVERTER_MODE_SUBGROUPS);
  EXPECT_EQ(page.m_nGroupRow, 1);
  page.m_editGroup.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"Atomic"));

  OpenList(LIST_CONSTANT_SUBGROUPS, {{L"Electron", L""}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_CONSTANT_SUBGROUPS);
  page.m_editSubGroup.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"Electron"));

  OpenList(LIST_CONSTANTS, {{L"first", L"1"}, {L"speed of light", L"299792458"}});
  f->SendMessage(WM_LIST_SELECT, 1, LIST_CONSTANTS);
  EXPECT_EQ(page.m_nConstantRow, 1);
  page.m_editValue.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"299") + ced + L"792" + ced + L"458");
  page.m_editSubGroupConstant.GetText(bottom, top);  // sub-group mode: its own constant box
  EXPECT_EQ(top, CString(L"speed of light"));

  OpenList(LIST_CONSTANT_GROUPS, {{L"Universal", L""}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_CONSTANT_GROUPS);
  EXPECT_EQ(page.GetMode(), CONVERTER_MODE_CONSTANTS);
  page.m_editValue.GetText(bottom, top);  // a group opens with its first constant
  EXPECT_EQ(top, CString(L"299792458 m s^-1"));
  OpenList(LIST_CONSTANTS, {{L"Planck", L"6.62607015e-34"}});
  f->SendMessage(WM_LIST_SELECT, 0, LIST_CONSTANTS);
  page.m_editConstant.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"Planck"));
}

TEST_F(FrameCommandsTest, FinanceKeysRunTheFinanceDialogsModally) {
  f->SetMode(MODE_FINANCE);
  struct Case {
    const char* name;
    int column;  // portrait grid row 0: S, F0, F1
  };
  for (const Case& c : {Case{"ShiftTvm", 1}, Case{"F0Mortgage", 2}, Case{"F1Loan", 3}}) {
    std::vector<HWND> waited;
    headless::SetIdleHook([&waited](HWND waiter) {
      if (!waiter || !waited.empty()) return false;
      waited.push_back(waiter);
      ::PostMessage(waiter, WM_COMMAND, IDCANCEL, 0);
      return true;
    });
    TapGrid(0, c.column);
    headless::SetIdleHook(nullptr);
    EXPECT_EQ(waited.size(), 1u) << c.name;
    EXPECT_EQ(f->m_nPendingButton, -1) << c.name;
  }
}

TEST_F(FrameCommandsTest, AlphabetKeyboardKeysTypeABlankAndClose) {
  f->SetMode(MODE_MACROS);
  CQuorvenCalMacroWnd& page = f->m_wndMacro;
  ASSERT_NE(page.m_hWnd, nullptr);
  page.m_editName.SetText(L"", L"area");
  ASSERT_TRUE(f->m_wndKeyboard.Create(nullptr, L"QuorvenCalKeyboardWnd", WS_CHILD | WS_VISIBLE,
                                      CRect(3, 139, 237, 291), f, 1000));
  f->SendMessage(WM_KEYBOARD_FUNCTION, 1, 1000);
  CString bottom, top;
  page.m_editName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"area "));
  f->SendMessage(WM_KEYBOARD_FUNCTION, 2, 1000);  // nothing
  page.m_editName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"area "));
  page.m_editName.SetActive(TRUE);
  f->SendMessage(WM_KEYBOARD_FUNCTION, 0, 1000);
  EXPECT_EQ(f->m_wndKeyboard.m_hWnd, nullptr);
  EXPECT_FALSE(page.m_editName.IsActive());
  f->SendMessage(WM_KEYBOARD_FUNCTION, 1, 1000);  // no keyboard: nothing
  page.m_editName.GetText(bottom, top);
  EXPECT_EQ(top, CString(L"area "));
}

}  // namespace
