// The pages of the other modes at a desktop keyboard, end to end: the whole program started
// headless in the page's mode and driven by keys only; what the page's fields show afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

using e2e::Cells;

std::wstring SolverField(CMainFrame& f, int i) { return f.m_wndSolver.Field(i).GetLineText().GetString(); }
std::wstring GraphRow(CMainFrame& f, int i) { return f.m_wndGraph.Row(i).GetLineText().GetString(); }

TEST(PageKeys, PagesTakeDigitsArrowsAndSignsThroughTheFrame) {
  struct Case {
    const char* shows;
    int mode;
    std::string script;
    std::function<std::wstring(CMainFrame&)> shown;
    std::wstring expected;
  };
  const Case cases[] = {
      {"date page: down to the first date, a month, right, a day", MODE_DATE_TIME,
       "key DOWN; key DOWN; key 1; key 2; key RIGHT; key 2; key 8", [](CMainFrame& f) { return Cells(f.m_wndDate.m_wndFrom); },
       L"Mon-12/28/2026-10:30:00"},
      {"time page, opened by its header key: days and hours", MODE_DATE_TIME,
       "key DOWN; key DOWN; key UP; key UP; key RETURN; key DOWN; key DOWN; key 1; key 2; key RIGHT; key 5",
       [](CMainFrame& f) { return Cells(f.m_wndTime.m_wndFrom); }, L"12d5h0m0s"},
      {"biorhythm page: right to the name box, letters by repeated digits", MODE_BIORYTHM,
       "key RIGHT; key RIGHT; key 4; key 4; key 4; wait 1500; key 2; wait 1500",
       [](CMainFrame& f) { return Top(f.m_wndBiorythm.m_editPersonName); }, L"ia"},
      {"biorhythm page: Shift gives capitals, also let go before its letter", MODE_BIORYTHM,
       "key RIGHT; key RIGHT; down SHIFT; key A; up SHIFT; key N; key N; key SPACE; down SHIFT; down L; up SHIFT; up L; "
       "key E; key E",
       [](CMainFrame& f) { return Top(f.m_wndBiorythm.m_editPersonName); }, L"Ann Lee"},
      {"unit converter: metres typed, kilometres shown", MODE_UNIT_CONVERTER, "key 1; key 5; key 0; key 0",
       [](CMainFrame& f) { return Bottom(f.m_wndConverter.m_editUnitTo); }, L"1.5"},
      {"unit converter: a sum typed and evaluated", MODE_UNIT_CONVERTER, "key 1; key 5; key 0; key 0; key +; key 5; key 0; key 0; key =",
       [](CMainFrame& f) { return Bottom(f.m_wndConverter.m_editUnitTo); }, L"2"},
      {"unit converter: Backspace takes back the last digit, the other amount follows", MODE_UNIT_CONVERTER,
       "key 1; key 5; key 0; key 0; key BACKSPACE",
       [](CMainFrame& f) {
         return Bottom(f.m_wndConverter.m_editUnitFrom) + L" m = " + Bottom(f.m_wndConverter.m_editUnitTo);
       },
       L"150 m = 0.15"},
      {"unit converter: Backspace in the other amount, after Tab", MODE_UNIT_CONVERTER,
       "key 1; key 5; key TAB; key BACKSPACE; key 2",
       [](CMainFrame& f) {
         return Bottom(f.m_wndConverter.m_editUnitFrom) + L" m = " + Bottom(f.m_wndConverter.m_editUnitTo);
       },
       L"12 m = 0.012"},
      {"currency converter: Back empties the amounts, a digit starts again", MODE_CURRENCY_CONVERTER,
       "key 7; key 5; key ESC; key 3",
       [](CMainFrame& f) { return Bottom(f.m_wndConverter.m_editCurrencyFrom); }, L"3"},
      {"unit converter: Tab to the other amount", MODE_UNIT_CONVERTER, "key 1; key TAB; key 2",
       [](CMainFrame& f) { return Bottom(f.m_wndConverter.m_editUnitTo); }, L"2"},
      {"tip page: Tab to the next box", MODE_TIP, "key UP; key 4; key TAB; key 1; key 5",
       [](CMainFrame& f) { return Top(f.m_wndTip.ValueBox(0)); }, L"15P"},
      {"tip page: a bill with cents in its third box", MODE_TIP, "key UP; key 4; key 2; key .; key 5",
       [](CMainFrame& f) { return Top(f.m_wndTip.ValueBox(2)); }, L"42.5$"},
      {"tip page: Backspace takes back the last character", MODE_TIP, "key UP; key 4; key 2; key .; key BACKSPACE; key BACKSPACE",
       [](CMainFrame& f) { return Top(f.m_wndTip.ValueBox(2)); }, L"4$"},
      {"tip page: Return on a box works the tip out, as its = does", MODE_TIP,
       "key 2; key DOWN; key 1; key 5; key DOWN; key 4; key 0; key RETURN",
       [](CMainFrame& f) { return Top(f.m_wndTip.m_editResult) + L"/" + Bottom(f.m_wndTip.m_editResult); },
       L"Tip Amount  = 6$/Total/Person = 23$"},
      // The equation solver and the grapher: the typed characters press the keys that show them,
      // Return solves or plots, Up and Down move among the fields.
      {"solver: digits, the point, the sign key", MODE_EQUATION_SOLVER, e2e::Typed("1.5-"),
       [](CMainFrame& f) { return SolverField(f, 0); }, L"-1.5"},
      {"solver: Backspace and Back press the delete key, Left moves the cursor", MODE_EQUATION_SOLVER,
       e2e::Typed("123") + "; key BACKSPACE; key LEFT; key 9; key ESC",
       [](CMainFrame& f) { return SolverField(f, 0); }, L"19"},
      {"solver: Down to the next field", MODE_EQUATION_SOLVER,
       "key 7; key DOWN; key 8; key DOWN; key DOWN; key UP; key 9",
       [](CMainFrame& f) { return SolverField(f, 0) + L"," + SolverField(f, 1) + L"," + SolverField(f, 2); }, L"7,8,9"},
      {"solver: three equations typed and solved with Return", MODE_EQUATION_SOLVER,
       "key 1; key DOWN; key 0; key DOWN; key 0; key DOWN; key 1; key DOWN; key 0; key DOWN; key 1; key DOWN; key 0; "
       "key DOWN; key 2; key DOWN; key 0; key DOWN; key 0; key DOWN; key 1; key DOWN; key 3; key RETURN",
       [](CMainFrame& f) { return SolverField(f, 12) + L"," + SolverField(f, 13) + L"," + SolverField(f, 14); },
       L"1.00000,2.00000,3.00000"},
      {"grapher: x, operators, a power, brackets", MODE_FUNCTION_GRAPH, e2e::Typed("2*x^2-(1+x)/3,.5"),
       [](CMainFrame& f) { return GraphRow(f, 0); }, L"2\u00D7x^2\u2212(1+x)\u00F73,.5"},
      {"grapher: Down to y2, Backspace deletes", MODE_FUNCTION_GRAPH, "key DOWN; key x; key 2; key BACKSPACE",
       [](CMainFrame& f) { return GraphRow(f, 0) + L"," + GraphRow(f, 1); }, L",x"},
      {"grapher: Return plots", MODE_FUNCTION_GRAPH, "key x; key RETURN",
       [](CMainFrame& f) { return std::wstring(f.m_wndGraph.IsPlotting() ? L"plotting" : L"editing"); }, L"plotting"},
      {"grapher: Return plots, Return again edits", MODE_FUNCTION_GRAPH, "key x; key RETURN; key RETURN",
       [](CMainFrame& f) { return std::wstring(f.m_wndGraph.IsPlotting() ? L"plotting" : L"editing"); }, L"editing"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    const std::vector<std::wstring> calculator = tallix.DisplayLines();
    tallix.Play(c.script + "; wait 100");
    ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
    EXPECT_EQ(tallix.Mode(), c.mode) << c.shows;
    EXPECT_EQ(c.shown(*tallix.Frame()), c.expected) << c.shows;
    EXPECT_EQ(tallix.DisplayLines(), calculator) << c.shows << ": a key reached the calculator";
  }
}

// The tools key (F10, the menu key) opens and closes the tools panel in every mode, the
// biorhythm page's too, wherever its focus is.
TEST(PageKeys, TheToolsKeyWorksInEveryMode) {
  for (int mode = 0; mode < MODE_COUNT; ++mode) {
    Program tallix({.mode = mode});
    tallix.Play("key TOOLS");
    EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "mode " << mode << ": the panel did not open";
    tallix.Play("key TOOLS");
    EXPECT_EQ(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "mode " << mode << ": the panel did not close";
    EXPECT_EQ(tallix.Mode(), mode);
  }
  struct Case {
    const char* focus;
    std::string script;
  };
  const Case focusItems[] = {
      {"the name box", "key RIGHT; key RIGHT"},
      {"the report", "key DOWN; key DOWN; key DOWN"},
  };
  for (const Case& c : focusItems) {
    Program tallix({.mode = MODE_BIORYTHM});
    tallix.Play(c.script + "; key TOOLS");
    EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "focus on " << c.focus;
  }
}

// What the date, time and biorhythm pages hold in their fields, one text.
std::wstring DatePageEntries(CMainFrame& f) {
  return Cells(f.m_wndDate.m_wndFrom) + L" " + Cells(f.m_wndDate.m_wndInterval) + L" " + Cells(f.m_wndDate.m_wndTo);
}
std::wstring TimePageEntries(CMainFrame& f) {
  return Cells(f.m_wndTime.m_wndFrom) + L" " + Cells(f.m_wndTime.m_wndInterval) + L" " + Cells(f.m_wndTime.m_wndTo);
}
std::wstring BiorhythmEntries(CMainFrame& f) {
  const CBiorythmWnd& page = f.m_wndBiorythm;
  return Top(page.m_editPersonName) + L" " + Bottom(page.m_editBirthDate) + L" " + Bottom(page.m_editViewDate);
}

// The date, time and biorhythm pages open with the keypad focus on their tools key. What a user
// types there with nothing chosen - a sum and Return, then a digit - leaves the page as it was:
// Return opens no tools panel whose digits would change the mode. Once the arrows put the focus
// on the tools key, Return opens the panel as the phone's action key does.
TEST(PageKeys, ReturnWithNothingChosenLeavesTheDateTimeAndBiorhythmPagesBe) {
  struct Case {
    const char* page;
    int mode;
    std::string opening;  // the keys that show the page
    std::function<bool(CMainFrame&)> shown;
    std::function<std::wstring(CMainFrame&)> entries;
    std::string toToolsKey;  // arrows that leave the tools key and come back to it
  };
  const Case cases[] = {
      {"date page", MODE_DATE_TIME, "wait 100", [](CMainFrame& f) { return f.m_wndDate.IsWindowVisible() != FALSE; },
       DatePageEntries, "key DOWN; key UP; key LEFT"},
      {"time page", MODE_DATE_TIME, "key POUND; wait 100",
       [](CMainFrame& f) { return f.m_wndTime.IsWindowVisible() != FALSE; }, TimePageEntries,
       "key DOWN; key UP; key LEFT"},
      {"biorhythm page", MODE_BIORYTHM, "wait 300", [](CMainFrame&) { return true; }, BiorhythmEntries,
       "key RIGHT; key LEFT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Program tallix({.mode = c.mode});
    tallix.Play(c.opening);
    const std::wstring entries = c.entries(*tallix.Frame());
    tallix.Play(e2e::Typed("12+3") + "; key RETURN; key 4; wait 100");
    EXPECT_EQ(tallix.Mode(), c.mode);
    EXPECT_TRUE(c.shown(*tallix.Frame()));
    EXPECT_EQ(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "Return opened the tools panel";
    EXPECT_EQ(c.entries(*tallix.Frame()), entries);
    tallix.Play(c.toToolsKey + "; key RETURN; wait 100");
    EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << "Return on the tools key the arrows reached";
  }
}

// The biorhythm page's tools key, in screen pixels.
std::vector<COLORREF> BiorhythmToolsKeyLook(const Program& tallix) {
  const CBiorythmWnd& page = tallix.Frame()->m_wndBiorythm;
  CRect key = page.GetButtonRect(BIO_BUTTON_TOOLS);
  page.ClientToScreen(&key);
  std::vector<COLORREF> look;
  for (int y = key.top; y < key.bottom; ++y)
    for (int x = key.left; x < key.right; ++x) look.push_back(tallix.Pixel(x, y));
  return look;
}

// While the tools panel is open the biorhythm page shows its tools key pressed under it, as every
// page shows its own, wherever the page's focus was; closed, the key looks as before.
TEST(PageKeys, TheBiorhythmToolsKeyShowsPressedUnderTheToolsPanel) {
  struct Case {
    const char* focus;
    std::string keys;
  };
  const Case cases[] = {
      {"the birth date", "key DOWN"},
      {"the name box", "key RIGHT; key RIGHT"},
      {"the report", "key DOWN; key DOWN; key DOWN"},
  };
  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{320, 240}}) {
    // With the focus on the tools key itself the page shows it pressed under the panel. (One
    // program at a time: a start resets the screen under any program still running.)
    std::vector<COLORREF> pressed;
    {
      Program focused({.width = width, .height = height, .mode = MODE_BIORYTHM});
      focused.Play("wait 300; key TOOLS; wait 300");
      pressed = BiorhythmToolsKeyLook(focused);
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << ", focus on " << c.focus);
      Program tallix({.width = width, .height = height, .mode = MODE_BIORYTHM});
      tallix.Play("wait 300; " + c.keys + "; wait 300");
      const std::vector<COLORREF> plain = BiorhythmToolsKeyLook(tallix);
      EXPECT_NE(plain, pressed);
      tallix.Play("key TOOLS; wait 300");
      EXPECT_EQ(BiorhythmToolsKeyLook(tallix), pressed) << "the panel open";
      tallix.Play("key TOOLS; wait 300");
      EXPECT_EQ(BiorhythmToolsKeyLook(tallix), plain) << "the panel closed again";
    }
  }
}

// Letters and the blank from the keyboard type into a name box that has the keys: the biorhythm
// page's name (in the case multi-tap is in, which the star key switches), the macro's name while a
// macro is edited (Return ends it, and the keys go back to the formula on the display), and a
// matrix's name in the New Matrix dialog (letters typed in quick succession choose the name that
// begins with them).
TEST(PageKeys, LettersTypeIntoNameBoxes) {
  struct Case {
    const char* shows;
    std::string typed;
    std::wstring name;
  };
  const Case names[] = {
      {"letters and a blank", e2e::Typed("ann lee"), L"ann lee"},
      {"the star key switches to capitals and back", "key STAR; key a; key STAR; key n; key n", L"Ann"},
      {"a letter takes a letter pending on a digit key", "key 2; key 2; key x", L"bx"},
  };
  for (const Case& c : names) {
    Program tallix({.mode = MODE_BIORYTHM});
    tallix.Play(e2e::Steps("") +
                e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndBiorythm.m_editPersonName); }) +
                e2e::Steps("wait 100; key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; "
                           "key BACKSPACE; key BACKSPACE; " + c.typed + "; wait 500"));
    EXPECT_EQ(Top(tallix.Frame()->m_wndBiorythm.m_editPersonName), c.name) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
  {
    Program tallix({.mode = MODE_MACROS});
    CQuorvenCalMacroWnd& page = tallix.Frame()->m_wndMacro;
    tallix.Play(e2e::Steps("") +
                e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro, f.m_wndMacro.m_rcEditButton); }) +
                e2e::Steps("wait 100") +
                e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro.m_editName); }) +
                e2e::Steps(e2e::Typed("Ab cd1") + "; key BACKSPACE; wait 100"));
    EXPECT_EQ(Top(page.m_editName), L"ab cd") << "the macro's name";
    EXPECT_EQ(tallix.Line(), L"") << "nothing typed on the display";
    tallix.Play("key RETURN; " + e2e::Typed("2+3") + "; wait 100");
    EXPECT_EQ(tallix.Frame()->m_wndKeyboard.m_hWnd, nullptr) << "Return closed the alphabet keyboard";
    EXPECT_EQ(Top(page.m_editName), L"ab cd");
    EXPECT_EQ(tallix.Line(), L"2+3") << "the formula is typed on the display";
  }
  {
    // Shift gives the capital in the macro's name box, also when it is let go before its letter.
    Program tallix({.mode = MODE_MACROS});
    tallix.Play(e2e::Steps("") +
                e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro, f.m_wndMacro.m_rcEditButton); }) +
                e2e::Steps("wait 100") +
                e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro.m_editName); }) +
                e2e::Steps("wait 100; down SHIFT; key D; up SHIFT; " + e2e::Typed("ouble it") +
                           "; key SPACE; down SHIFT; down X; up SHIFT; up X; key 2; wait 100"));
    EXPECT_EQ(Top(tallix.Frame()->m_wndMacro.m_editName), L"Double it X2") << "the macro's name with capitals";
  }
  {
    Program tallix({.mode = MODE_MATRIX});
    std::wstring chosen;
    tallix.Play(e2e::Steps("") + e2e::TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, 1); }) +
                e2e::Steps("wait 100") + e2e::TapAt([](CMainFrame& f) { return e2e::ListRow(f, 0); }) +
                e2e::Steps("wait 100") + e2e::TapAt([](CMainFrame& f) { return e2e::NumberPadCell(f, 2); }) +
                e2e::Steps("wait 100") + e2e::TapAt([](CMainFrame& f) { return e2e::ListRow(f, 0); }) +
                e2e::Steps("wait 100; key v; key d; wait 100") + e2e::Check([&] {
                  CListMatrixDlg* matrices = tallix.Frame()->m_pListMatrixDlg;
                  CNewMatrixDlg* dialog = matrices ? matrices->GetNewMatrixDlg() : nullptr;
                  CString name;
                  if (dialog) dialog->m_NameList.GetWindowText(name);
                  chosen = name.GetString();
                }));
    EXPECT_EQ(chosen, L"VD") << "the New Matrix dialog's name";
    EXPECT_EQ(tallix.Line(), L"");
  }
}

}  // namespace
