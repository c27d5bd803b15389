// The macro page driven headless through a stand-in frame: picking a macro, editing it (name,
// parameters, formula), storing and deleting it, the syntax tip's macro entries kept in step, and
// the page's three buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "shell/led_model.h"
#include "shell/macro_store.h"
#include "shell/macro_wnd.h"
#include "shell/tools_panel.h"

namespace {

constexpr wchar_t kAlpha[] = L"\u03B1";
constexpr wchar_t kBeta[] = L"\u03B2";

// The frame as the page sees it: a window, a display model, the store, the tip's table and a log.
class CFakeFrame : public CWnd, public IMacroPageHost {
 public:
  CLEDModel display;
  CQuorvenCalMacroData store;
  // The list starts with two entries that are not macros. Every macro tip entry the page adds is
  // expected after them, so each Tips() comparison begins with these two.
  std::vector<CString> signatures = {L"ran(lower, upper)", L"ln(x)"};
  // Set by the page through SetPopupList. From then on ClosePopupList destroys and deletes the
  // list, and TearDown closes any list a test leaves open.
  CQuorvenListBox* popup = nullptr;
  CQuorvenCalKeyboardWnd keyboard;
  CSTScreenBuffer smallButtons;
  // Logs HideSyntaxTip, ClosePopupList and ToggleToolsPanel requests in the order they arrive.
  // Tests read calls.back() to see the most recent one.
  std::vector<std::string> calls;
  // Holds the last value the page passed to SetMacroEditingKeys. It starts FALSE, as the page does
  // outside editing.
  BOOL editingKeys = FALSE;

  CWnd* GetFrameWnd() override { return this; }
  CLEDModel* GetDisplay() override { return &display; }
  void RepaintDisplay() override {}
  CQuorvenCalMacroData* GetMacroStore() override { return &store; }
  std::vector<CString>* GetSignatures() override { return &signatures; }
  void HideSyntaxTip() override { calls.push_back("hide tip"); }
  CQuorvenListBox* GetPopupList() override { return popup; }
  void SetPopupList(CQuorvenListBox* list) override { popup = list; }
  // The close is logged even when no list is open. The window is destroyed before the object is
  // deleted, and popup is nulled so that a second close only logs.
  void ClosePopupList() override {
    calls.push_back("close list");
    if (popup != nullptr) {
      popup->DestroyWindow();
      delete popup;
      popup = nullptr;
    }
  }
  CQuorvenCalKeyboardWnd* GetKeyboard() override { return &keyboard; }
  CSTScreenBuffer* GetSmallButtons() override { return &smallButtons; }
  void ToggleToolsPanel() override { calls.push_back("tools"); }
  void SetMacroEditingKeys(BOOL editing) override { editingKeys = editing; }
  void RepaintFrame() override {}

  // Builds a record the way the page would, appends it at the end of the store and adds its tip
  // entry. The append ignores name order, so tests store their macros already sorted.
  void Store(const wchar_t* name, const wchar_t* parameters, const wchar_t* formula, const wchar_t* title = L"") {
    MACRO_STRUCT m;
    m.strName = name;
    m.strParameters = parameters;
    // Replacing ',' with ',' leaves the text unchanged and returns the number of commas. An empty
    // list counts 0, and "α,β" has one comma, so 1 + 1 = 2.
    m.nParameters = static_cast<BYTE>(CString(parameters).IsEmpty() ? 0 : 1 + CString(parameters).Replace(L',', L','));
    m.strFormula = formula;
    // Makes one '1' per formula character: "α+β" gives "111".
    m.strFormulaTokens = CString(L'1', CString(formula).GetLength());
    m.strTitle = title;
    // A failed ASSERT here returns only from Store, not from the test. The tip entry below is then
    // not added.
    ASSERT_TRUE(store.InsertAt(store.GetCount(), m));
    signatures.push_back(MacroTipEntry(m));
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Any other message goes through CWnd::WindowProc unchanged.
    if (message == 0x509) {  // the page asks to close the popup list
      ClosePopupList();
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class MacroPageTest : public ::testing::Test {
 protected:
  // The frame is declared before the page, so the page is destroyed first and never outlives its
  // host.
  CFakeFrame frame;
  CQuorvenCalMacroWnd page;

  // The headless screen and every global the page reads are reset before each test, so settings
  // changed by one test cannot reach the next.
  void SetUp() override {
    headless::Options options;
    options.width = 240;
    options.height = 320;
    headless::Start(options);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    g_EnableSound = 0;
    g_EnableTransparency = 0;
    g_MacroEditing = FALSE;
    g_ToolsPanelOpen = FALSE;
    g_InputMode = L"String-Standard";
    g_SkinFile = L"default.inf";
    // Points skin lookups at the source tree's data folder. GetSkinImagePath below resolves
    // against it.
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    ClearCalcError();
    // The frame sits at (0,26) with a client height of 294. The keyboard position checked later is
    // measured up from that bottom edge.
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 26, 240, 294, nullptr, nullptr));
    CString buttons;
    // The small-button image must be loaded before the page is attached, since the host hands out
    // this buffer.
    GetSkinImagePath(&buttons, L"SmallButtons");
    frame.smallButtons.LoadPng(buttons);
    // Only the host is set here. The page is created later by CreatePage, so a test can first
    // change the host, as the frameless test does with nullptr.
    page.SetHost(&frame);
  }
  // The popup, keyboard and page are destroyed before their parent frame. All windows are gone
  // before headless::Stop.
  void TearDown() override {
    if (frame.popup != nullptr) frame.ClosePopupList();
    if (frame.keyboard.m_hWnd) frame.keyboard.DestroyWindow();
    if (page.m_hWnd) page.DestroyWindow();
    if (frame.m_hWnd) frame.DestroyWindow();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_MacroEditing = FALSE;
    g_ToolsPanelOpen = FALSE;
    ClearCalcError();
  }
  // Creates the page as child 1004 at (3,54)-(237,138), a 234×84 client area. The pump runs the
  // messages queued by creation.
  void CreatePage() {
    ASSERT_TRUE(page.CreateEx(0, nullptr, L"QuorvenCalWndTip", WS_CHILD | WS_VISIBLE, CRect(3, 54, 237, 138),
                              &frame, 1004));
    headless::Pump();
  }
  // GetText fills the bottom text first and the top text second. Only the top line is compared by
  // the tests.
  static std::wstring Top(const CQuorvenCalEdit& box) {
    CString bottom, top;
    box.GetText(bottom, top);
    return top.str();
  }
  std::vector<std::wstring> Tips() const {
    std::vector<std::wstring> out;
    for (const CString& s : frame.signatures) out.push_back(s.str());
    return out;
  }
  // headless::Tap takes screen coordinates, so the page-client point is converted first. The pump
  // then delivers the press and release.
  void Tap(CPoint client) {
    page.ClientToScreen(&client);
    headless::Tap(client.x, client.y);
    headless::Pump();
  }
  // Types a whole formula on the display as the calculator keys would.
  void TypeLine(const wchar_t* engineText) { frame.display.SetLineText(CString(engineText), TRUE); }
};

TEST_F(MacroPageTest, ANewPageShowsTheFirstStoredMacroOrMa) {
  CreatePage();
  // With an empty store the page offers Ma and leaves the display line empty.
  EXPECT_EQ(Top(page.m_editMacro), L"Ma");
  EXPECT_EQ(Top(page.m_editFormula), L"Ma()");
  EXPECT_EQ(frame.display.GetLineText().str(), L"");
  // The first page is destroyed before Mc is stored. The second page is built fresh and so picks
  // the first stored macro.
  page.DestroyWindow();

  frame.Store(L"Mc", kAlpha, L"2\u00D7\u03B1", L"double");
  CQuorvenCalMacroWnd second;
  second.SetHost(&frame);
  ASSERT_TRUE(second.CreateEx(0, nullptr, L"QuorvenCalWndTip", WS_CHILD | WS_VISIBLE, CRect(3, 54, 237, 138),
                              &frame, 1004));
  EXPECT_EQ(Top(second.m_editMacro), L"Mc");
  EXPECT_EQ(Top(second.m_editName), L"double");
  EXPECT_EQ(Top(second.m_editFormula), std::wstring(L"Mc(") + kAlpha + L")");
  // The stored formula is put on the display line as its display text.
  EXPECT_EQ(frame.display.GetLineText().str(), L"2\u00D7\u03B1");
  second.DestroyWindow();
}

TEST_F(MacroPageTest, PickingAMacroIgnoresCaseAndAnUnknownNameStartsEmpty) {
  frame.Store(L"Mb", L"\u03B1,\u03B2", L"\u03B1+\u03B2", L"sum");
  CreatePage();
  // A result is planted so the test can show that picking a macro clears the result line.
  frame.display.SetResult(L"42");
  // The lower-case "mb" finds the stored "Mb". The macro box keeps the name as typed.
  page.ShowMacro(L"mb");
  EXPECT_EQ(page.m_strParameters.str(), L"\u03B1,\u03B2");
  EXPECT_EQ(page.m_nParameters, 2);
  EXPECT_EQ(Top(page.m_editMacro), L"mb");
  EXPECT_EQ(Top(page.m_editName), L"sum");
  EXPECT_EQ(frame.display.GetLineText().str(), L"\u03B1+\u03B2");
  EXPECT_EQ(frame.display.GetResult().str(), L"");

  // Leaving the mode closes the window; a new window shows the same macro again.
  page.SendMessage(WM_CLOSE, 0, 0);
  ASSERT_EQ(page.m_hWnd, nullptr);
  // The line is emptied, so the formula seen after re-creation must have been put back by the new
  // page.
  frame.display.ClearLine();
  CreatePage();
  EXPECT_EQ(Top(page.m_editMacro), L"mb");
  EXPECT_EQ(frame.display.GetLineText().str(), L"\u03B1+\u03B2");

  // For a name with no stored record, the parameters, title and line are cleared, and the header
  // shows empty brackets.
  page.ShowMacro(L"Mz");
  EXPECT_EQ(page.m_strCurrentName.str(), L"Mz");
  EXPECT_EQ(page.m_strParameters.str(), L"");
  EXPECT_EQ(page.m_nParameters, 0);
  EXPECT_EQ(Top(page.m_editFormula), L"Mz()");
  EXPECT_EQ(Top(page.m_editName), L"");
  EXPECT_EQ(frame.display.GetLineText().str(), L"");
}

TEST_F(MacroPageTest, EditingStoresTheMacroInNameOrderWithItsTipEntry) {
  frame.Store(L"Mb", L"", L"1");
  frame.Store(L"Md", L"", L"2");
  CreatePage();
  // Mc is not stored yet. It falls between Mb and Md, so storing it must insert at index 1.
  page.ShowMacro(L"Mc");

  // The first toggle starts editing: it sets the global flag, switches the host's keys and writes
  // "macro editing ..." on the result line.
  page.ToggleEditing();
  EXPECT_TRUE(g_MacroEditing);
  EXPECT_TRUE(frame.editingKeys);
  EXPECT_EQ(frame.display.GetResult().str(), L"macro editing ...");

  TypeLine(L"2*");
  page.AddParameter(kAlpha);
  page.AddParameter(kBeta);
  page.AddParameter(kAlpha);  // already a parameter: typed again, listed once
  EXPECT_EQ(page.m_strParameters.str(), L"\u03B1,\u03B2");
  EXPECT_EQ(page.m_nParameters, 2);
  EXPECT_EQ(Top(page.m_editFormula), L"Mc(\u03B1,\u03B2)");
  page.m_editName.SetText(CString(), L"scaled");

  // The line is read before editing ends, because the stored formula must equal the display text
  // at that moment.
  const CString line = frame.display.GetLineText();
  page.ToggleEditing();
  EXPECT_FALSE(g_MacroEditing);
  EXPECT_FALSE(frame.editingKeys);
  EXPECT_EQ(frame.display.GetResult().str(), L"");
  ASSERT_EQ(frame.store.GetCount(), 3);
  const MACRO_STRUCT& stored = frame.store.GetAt(1);
  EXPECT_EQ(stored.strName.str(), L"Mc");
  EXPECT_EQ(stored.strTitle.str(), L"scaled");
  EXPECT_EQ(stored.strFormula.str(), line.str());
  EXPECT_EQ(stored.strParameters.str(), L"\u03B1,\u03B2");
  EXPECT_EQ(stored.nParameters, 2);
  // The tip entry separates parameters with ", " while the record keeps "α,β". Macro entries
  // follow the two built-ins in name order.
  EXPECT_EQ(Tips(), (std::vector<std::wstring>{L"ran(lower, upper)", L"ln(x)", L"Mb()", L"Mc(\u03B1, \u03B2)", L"Md()"}));

  // Editing an existing macro replaces its record and its tip entry.
  page.ShowMacro(L"MB");
  page.ToggleEditing();
  TypeLine(L"7+");
  page.AddParameter(kBeta);
  page.ToggleEditing();
  ASSERT_EQ(frame.store.GetCount(), 3);
  EXPECT_EQ(frame.store.GetAt(0).strParameters.str(), kBeta);
  EXPECT_EQ(Tips()[2], L"MB(\u03B2)");
  EXPECT_EQ(Tips().size(), 5u);
}

TEST_F(MacroPageTest, EndingWithAnEmptyLineDeletesTheMacroAndItsTipEntry) {
  frame.Store(L"Ma", L"", L"1");
  frame.Store(L"Mb", L"", L"2");
  CreatePage();
  page.ShowMacro(L"Ma");
  page.ToggleEditing();
  // Emptying the line during editing makes the next toggle delete the shown macro instead of
  // storing it.
  frame.display.ClearLine();
  page.ToggleEditing();
  ASSERT_EQ(frame.store.GetCount(), 1);
  EXPECT_EQ(frame.store.GetAt(0).strName.str(), L"Mb");
  EXPECT_EQ(Tips(), (std::vector<std::wstring>{L"ran(lower, upper)", L"ln(x)", L"Mb()"}));

  // Deleting a macro that was never stored changes nothing.
  page.ShowMacro(L"Mq");
  page.ToggleEditing();
  page.ToggleEditing();
  EXPECT_EQ(frame.store.GetCount(), 1);
  EXPECT_EQ(Tips().size(), 3u);
}

TEST_F(MacroPageTest, ParametersFollowTheFormulaAndTheCheckReadsThem) {
  CreatePage();
  page.ToggleEditing();
  // Empties the line so that it holds only the parameters added next.
  TypeLine(L"");
  page.AddParameter(kAlpha);
  page.AddParameter(kBeta);
  // The user deletes the β again: only α is left in the line.
  frame.display.DeleteToken(frame.display.GetLineTokens().GetLength());
  EXPECT_EQ(frame.display.GetLineText().str(), kAlpha);
  // BuildHeader rebuilds the parameter list from the current line. With only α left, the count
  // drops from 2 to 1 and the header follows.
  page.BuildHeader();
  EXPECT_EQ(page.m_strParameters.str(), kAlpha);
  EXPECT_EQ(page.m_nParameters, 1);
  EXPECT_EQ(Top(page.m_editFormula), L"Ma(\u03B1)");
  EXPECT_TRUE(page.CheckFormula());

  TypeLine(L"\u03B1+");
  // A formula ending in an operator fails the check and sets a calc error. The error is cleared so
  // it does not affect later calls.
  EXPECT_FALSE(page.CheckFormula());
  ClearCalcError();

  // Outside editing no parameter is added.
  page.ToggleEditing();
  page.AddParameter(kBeta);
  EXPECT_EQ(page.m_strParameters.str(), kAlpha);
}

TEST_F(MacroPageTest, TheNameBoxTakesTheAlphabetKeyboardOnlyWhileEditing) {
  CreatePage();
  // Packs the client point (5,5): x goes in the low word and y in the high word.
  const LPARAM at = 5 | (5 << 16);
  page.SendMessage(0x9DD, reinterpret_cast<WPARAM>(page.m_editName.m_hWnd), at);
  // Outside editing the name box brings up no keyboard.
  EXPECT_EQ(frame.keyboard.m_hWnd, nullptr);

  page.ToggleEditing();
  // Even while editing, the macro box does not take the keyboard; only the name box does.
  page.SendMessage(0x9DD, reinterpret_cast<WPARAM>(page.m_editMacro.m_hWnd), at);
  EXPECT_EQ(frame.keyboard.m_hWnd, nullptr);
  page.SendMessage(0x9DD, reinterpret_cast<WPARAM>(page.m_editName.m_hWnd), at);
  ASSERT_NE(frame.keyboard.m_hWnd, nullptr);
  EXPECT_TRUE(page.m_editName.IsActive());
  CRect rect;
  frame.keyboard.GetWindowRect(&rect);
  frame.ScreenToClient(&rect);
  // The keyboard is 152 pixels high and ends 29 above the frame's client bottom of 294. That gives
  // (3,113)-(237,265), as wide as the page.
  EXPECT_EQ(rect, CRect(3, 294 - 29 - 152, 237, 294 - 29));

  // Ending the editing takes the keyboard away and the box's active look.
  page.ToggleEditing();
  EXPECT_EQ(frame.keyboard.m_hWnd, nullptr);
  EXPECT_FALSE(page.m_editName.IsActive());
}

TEST_F(MacroPageTest, ButtonsEditListAndTools) {
  frame.Store(L"Mc", L"", L"3");
  CreatePage();
  // The edit button is 39 pixels wide and 28 high, at the page's top edge.
  EXPECT_EQ(page.m_rcEditButton, CRect(39, 0, 78, 28));

  Tap(page.m_rcEditButton.CenterPoint());
  EXPECT_TRUE(g_MacroEditing);
  Tap(page.m_rcListButton.CenterPoint());  // the list is not offered while editing
  EXPECT_EQ(frame.popup, nullptr);
  Tap(page.m_rcEditButton.CenterPoint());
  EXPECT_FALSE(g_MacroEditing);

  Tap(page.m_rcListButton.CenterPoint());
  ASSERT_NE(frame.popup, nullptr);
  // Entries 0 to 25 run from Ma to Mz. The only stored macro, Mc, is marked with " *".
  ASSERT_EQ(frame.popup->GetCount(), 26);
  CRect listRect;
  frame.popup->GetWindowRect(&listRect);
  frame.ScreenToClient(&listRect);
  // From the list button's bottom-left corner (81, 82): 25 up and 2.5 buttons wide (the list
  // then fits its own height to its rows).
  EXPECT_EQ(listRect.TopLeft(), CPoint(81, 57));
  // Two and a half list-button widths of 39 make 97.5, which appears here as 97.
  EXPECT_EQ(listRect.Width(), 97);
  CString text;
  frame.popup->GetText(0, text);
  EXPECT_EQ(text.str(), L"Ma");
  frame.popup->GetText(2, text);
  EXPECT_EQ(text.str(), L"Mc *");
  frame.popup->GetText(25, text);
  EXPECT_EQ(text.str(), L"Mz");
  // A second press closes it (the list lies over the button, so the press is sent to the page).
  const CPoint list = page.m_rcListButton.CenterPoint();
  // The press and release are sent to the page directly, with the point packed as x in the low
  // word and y in the high word.
  page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, list.x | (list.y << 16));
  page.SendMessage(WM_LBUTTONUP, 0, list.x | (list.y << 16));
  headless::Pump();  // the released button's repaint; presses wait for it
  EXPECT_EQ(frame.popup, nullptr);

  Tap(page.m_rcToolsButton.CenterPoint());
  EXPECT_EQ(frame.calls.back(), "tools");
}

TEST_F(MacroPageTest, APressTakenOffItsButtonRunsNothingElse) {
  CreatePage();
  // Press the tools button, release over the edit button: neither runs, the tools look is back.
  CPoint down = page.m_rcToolsButton.CenterPoint();
  CPoint up = page.m_rcEditButton.CenterPoint();
  page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, down.x | (down.y << 16));
  // The press alone sets the tools flag, which gives the button its pressed look.
  EXPECT_TRUE(g_ToolsPanelOpen);
  page.SendMessage(WM_LBUTTONUP, 0, up.x | (up.y << 16));
  // Releasing over another button clears the flag again and runs neither action.
  EXPECT_FALSE(g_ToolsPanelOpen);
  EXPECT_FALSE(g_MacroEditing);
  EXPECT_TRUE(frame.calls.empty() || frame.calls.back() != "tools");
}

TEST_F(MacroPageTest, ASkinChangeRecoloursTheBoxBorders) {
  COLORREF saved[BORDER_COLOR_COUNT];
  // g_BorderColors is global, so the whole table is saved here and copied back at the end of the
  // test.
  std::copy(std::begin(g_BorderColors), std::end(g_BorderColors), saved);
  // An unusual colour at index 5 shows whether the page reads the table when it is created.
  g_BorderColors[5] = RGB(1, 2, 3);
  CreatePage();
  // Reads the screen pixel at a box's client origin, where its border is drawn.
  auto border = [](const CWnd& box) {
    CPoint p(0, 0);
    box.ClientToScreen(&p);
    return headless::ScreenPixel(p.x, p.y);
  };
  EXPECT_EQ(border(page.m_editName), RGB(1, 2, 3));

  page.SendMessage(0x1110, 0, 0);  // the skin changed: its border colours are read again
  headless::Pump();
  // After the reload, index 5 no longer holds the planted colour, so the checks below can tell a
  // re-read from the old value.
  ASSERT_NE(g_BorderColors[5], RGB(1, 2, 3));
  EXPECT_EQ(border(page.m_editMacro), g_BorderColors[5]);
  EXPECT_EQ(border(page.m_editName), g_BorderColors[5]);
  EXPECT_EQ(border(page.m_editFormula), g_BorderColors[5]);
  std::copy(std::begin(saved), std::end(saved), g_BorderColors);
}

TEST_F(MacroPageTest, WithoutAFrameThePageStillWorksAlone) {
  page.SetHost(nullptr);  // the main frame's host, and there is no main frame
  CreatePage();
  EXPECT_EQ(Top(page.m_editMacro), L"Ma");
  Tap(page.m_rcEditButton.CenterPoint());
  EXPECT_TRUE(g_MacroEditing);
  page.AddParameter(kAlpha);
  EXPECT_EQ(Top(page.m_editFormula), L"Ma(\u03B1)");
  // Without a host, the formula check fails.
  EXPECT_FALSE(page.CheckFormula());
  page.BuildHeader();
  Tap(page.m_rcEditButton.CenterPoint());
  EXPECT_FALSE(g_MacroEditing);
  Tap(page.m_rcListButton.CenterPoint());
  // With no host, a tools tap does not open the panel.
  Tap(page.m_rcToolsButton.CenterPoint());
  EXPECT_FALSE(g_ToolsPanelOpen);
  // The keyboard request carries point (0,0) and is sent with no host.
  page.SendMessage(0x9DD, reinterpret_cast<WPARAM>(page.m_editName.m_hWnd), 0);
}

TEST_F(MacroPageTest, LayoutPerScreenShape) {
  CreatePage();
  struct Case {
    const char* what;
    BOOL landscape;
    CRect macro, name, formula;
  };
  // Portrait stacks the three boxes in rows 26 high with 2-pixel gaps: 1–27, 29–55 and 57–83.
  // Landscape puts name and formula side by side in one row, 27–53.
  const Case cases[] = {
      {"portrait", FALSE, CRect(117, 1, 234, 27), CRect(78, 29, 234, 55), CRect(78, 57, 234, 83)},
      {"landscape", TRUE, CRect(117, 0, 312, 26), CRect(78, 27, 156, 53), CRect(234, 27, 312, 53)},
  };
  for (const Case& c : cases) {
    g_LandscapeScreen = c.landscape;
    // RecalcLayout lays out the existing page again after the screen-shape global changes, without
    // re-creating it.
    page.RecalcLayout();
    CRect r;
    page.m_editMacro.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.macro) << c.what;
    page.m_editName.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.name) << c.what;
    page.m_editFormula.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.formula) << c.what;
  }
  // This is checked after the landscape case, so the list button is the same rectangle as in
  // portrait.
  EXPECT_EQ(page.m_rcListButton, CRect(78, 0, 117, 27));
  g_LandscapeScreen = FALSE;
}

}  // namespace
