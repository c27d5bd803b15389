// Every page, list, editor and dialog one or two taps away from each mode keeps the keys typed
// into it: the whole program started headless, the page opened by taps and keys, every digit and
// sign typed into it (each left long enough for a held key's shortcut), the page closed; the
// calculator below shows what it showed before, in the same mode, with the same windows open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "pages/math/statistic_data_size_dlg.h"
#include "platform/core/utf.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_taps.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;
using e2e::TapAt;
using headless::ScriptStep;
using namespace e2e::taps;
using Shown = std::function<bool(CMainFrame&)>;

// Portrait cells of the function grid.
constexpr int kToolsKey = 0;
constexpr int kF0 = 2;
// Function keys of the pages' number pad: close, the second key (the size dialog), the menu.
constexpr int kPadClose = 0;
constexpr int kPadSecond = 1;
constexpr int kPadMenu = 2;

// What a key that leaked into the calculator below would change.
struct Calculator {
  int mode;
  std::vector<std::wstring> lines;
  std::vector<std::wstring> windows;
  bool toolsPanel;
  bool popupList;
  bool operator==(const Calculator&) const = default;
};

Calculator Below(const Program& tallix) {
  Calculator c{tallix.Mode(), tallix.DisplayLines(), {}, false, false};
  for (const headless::ShownWindow& w : tallix.Windows()) c.windows.push_back(w.title);
  if (CMainFrame* frame = tallix.Frame()) {
    c.toolsPanel = frame->m_wndToolsPanel.m_hWnd != nullptr;
    c.popupList = frame->m_pPopupList && frame->m_pPopupList->m_hWnd;
  }
  return c;
}

std::ostream& operator<<(std::ostream& out, const Calculator& c) {
  out << "mode " << c.mode << (c.toolsPanel ? ", tools panel" : "") << (c.popupList ? ", popup list" : "")
      << ", windows:";
  for (const std::wstring& w : c.windows) out << " \"" << WideToUtf8(w) << "\"";
  for (const std::wstring& line : c.lines)
    if (line.find(L": ") + 2 < line.size()) out << "\n  " << WideToUtf8(line);
  return out;
}

// Every digit and sign of the keyboard, each let go and then left for longer than a held key's
// shortcut takes; then a digit held as long. The star is left out where the page makes it a key of
// its own (the date and time pages' tools key).
std::vector<ScriptStep> TypeEverything(bool star = true) {
  std::string script;
  for (char c : std::string(star ? "0123456789.+-*/=(),^" : "0123456789.+-/=(),^"))
    script += "key " + std::string(1, c) + "; wait 500; ";
  return Steps(script + "down 5; wait 600; up 5; wait 500");
}

// A window of the frame's pages, for the checks that the page really is open.
bool Visible(const CWnd* wnd) { return wnd && wnd->m_hWnd && wnd->IsWindowVisible(); }
bool PopupOpen(CMainFrame& f) { return f.m_pPopupList && f.m_pPopupList->m_hWnd; }

Where CurrencyAmount() {
  return Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndConverter.m_editCurrencyFrom; });
}
CWnd* Biorhythm(CMainFrame& f) { return &f.m_wndBiorythm; }
Where BioButton(int button) {
  return In(Biorhythm, [button](CMainFrame& f) { return f.m_wndBiorythm.GetButtonRect(button); });
}
CWnd* Macro(CMainFrame& f) { return &f.m_wndMacro; }

// A cell of a data page's grid (row, column), where a tap opens its editor.
Where GridCell(std::function<CListCtrl*(CMainFrame&)> grid, int row, int column) {
  return [grid, row, column](CMainFrame& f) {
    CListCtrl* list = grid(f);
    CRect cell;
    if (!list || !list->m_hWnd || !list->GetSubItemRect(row, column, LVIR_BOUNDS, cell)) return POINT{-1, -1};
    return e2e::CentreOf(*list, cell);
  };
}
CListCtrl* StatisticsGrid(CMainFrame& f) { return f.m_pStatisticDataDlg ? &f.m_pStatisticDataDlg->m_Grid : nullptr; }
CListCtrl* MatrixGrid(CMainFrame& f) { return f.m_pListMatrixDlg ? &f.m_pListMatrixDlg->m_Grid : nullptr; }
CListCtrl* RatesGrid(CMainFrame& f) { return f.m_pCurrencyDataDlg ? &f.m_pCurrencyDataDlg->m_listRates : nullptr; }

// A program folder holding three statistics values and a 2 x 2 matrix A, so the data pages have
// cells to edit.
void WriteDataFiles(const std::filesystem::path& folder) {
  std::ofstream(folder / "statistics.dat") << "3\r\n1 2 3 \r\n";
  std::ofstream(folder / "matrix.dat") << "1\r\n2 2 2\r\n1 2 \r\n3 4 \r\n";
}

struct Case {
  const char* page;
  int mode;
  std::vector<ScriptStep> setup;  // played before the calculator is looked at
  std::vector<ScriptStep> open;
  Shown shown;
  std::vector<ScriptStep> close;
};

TEST(PageKeyLeaks, NoKeyTypedIntoAPageReachesTheCalculatorBelow) {
  const Shown dialogUp = [](CMainFrame&) { return headless::ShownTopLevelWindows().size() > 2; };
  const Case cases[] = {
      // Arithmetic, trigonometry, base conversion: the functions list, the formula view, the
      // settings and About dialogs.
      {"functions list", MODE_ARITHMETIC, {}, Taps({Key(kF0)}), PopupOpen, Steps("key ESC")},
      {"settings dialog, left without saving", MODE_TRIGONOMETRY, {}, Steps("key TOOLS; key STAR; wait 100"), dialogUp,
       Steps("key F2; key 2")},
      {"About dialog", MODE_BASE_CONVERSION, {}, Steps("key TOOLS; key 0; wait 100"), dialogUp, Steps("key F1")},
      // Statistics: the data page with its pad, a cell's editor, the size dialog, the menu.
      {"statistics data page", MODE_STATISTICS, {}, Taps({Key(kF0)}),
       [](CMainFrame& f) { return Visible(f.m_pStatisticDataDlg) && Visible(&f.m_wndNumberKeyboard); },
       Taps({PadCell(kPadClose)})},
      {"statistics cell editor", MODE_STATISTICS, {}, Taps({Key(kF0), GridCell(StatisticsGrid, 1, 2)}),
       [](CMainFrame& f) { return Visible(f.m_pStatisticDataDlg); }, Steps("key ESC") + Taps({PadCell(kPadClose)})},
      {"statistics size dialog", MODE_STATISTICS, {}, Taps({Key(kF0), PadCell(kPadSecond)}),
       [](CMainFrame& f) { return f.m_pStatisticDataDlg && f.m_pStatisticDataDlg->GetSizeDlg(); },
       Steps("key ESC") + Taps({PadCell(kPadClose)})},
      {"statistics menu", MODE_STATISTICS, {}, Taps({Key(kF0), PadCell(kPadMenu)}), PopupOpen,
       Steps("key ESC") + Taps({PadCell(kPadClose)})},
      // Matrix: the matrix list, the matrix page and a cell's editor.
      {"matrix list", MODE_MATRIX, {}, Taps({Key(1)}), PopupOpen, Steps("key ESC")},
      {"matrix page", MODE_MATRIX, {}, Taps({Key(1), Row(1)}),
       [](CMainFrame& f) { return Visible(f.m_pListMatrixDlg); }, Taps({PadCell(kPadClose)})},
      {"matrix cell editor", MODE_MATRIX, {}, Taps({Key(1), Row(1), GridCell(MatrixGrid, 0, 2)}),
       [](CMainFrame& f) { return Visible(f.m_pListMatrixDlg); }, Steps("key ESC") + Taps({PadCell(kPadClose)})},
      // Finance: its three dialogs.
      {"TVM dialog", MODE_FINANCE, {}, Taps({Key(1)}), dialogUp, Steps("key ESC")},
      {"mortgage dialog", MODE_FINANCE, {}, Taps({Key(2)}), dialogUp, Steps("key ESC")},
      {"loan dialog", MODE_FINANCE, {}, Taps({Key(3)}), dialogUp, Steps("key ESC")},
      // Tip calculator: its three boxes.
      {"tip boxes", MODE_TIP, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndTip.ValueBox(0); })}) + TypeEverything() +
           Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndTip.ValueBox(1); })}) + TypeEverything() +
           Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndTip.ValueBox(2); })}),
       [](CMainFrame& f) { return Visible(&f.m_wndTip); }, {}},
      // Converters: the value boxes and the lists.
      {"unit boxes", MODE_UNIT_CONVERTER, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndConverter.m_editUnitTo; })}),
       [](CMainFrame& f) { return Visible(&f.m_wndConverter); }, {}},
      {"unit categories", MODE_UNIT_CONVERTER, {}, Taps({HotSpot(HOTSPOT_SELECT)}), PopupOpen, Steps("key ESC")},
      {"unit list", MODE_UNIT_CONVERTER, {}, Taps({HotSpot(HOTSPOT_FROM)}), PopupOpen, Steps("key ESC")},
      {"currency table", MODE_CURRENCY_CONVERTER, {}, Taps({HotSpot(HOTSPOT_RATES)}),
       [](CMainFrame& f) { return Visible(f.m_pCurrencyDataDlg); }, Steps("key F1")},
      {"currency cell editor", MODE_CURRENCY_CONVERTER, {},
       Taps({HotSpot(HOTSPOT_RATES), GridCell(RatesGrid, 1, 2)}),
       [](CMainFrame& f) { return Visible(f.m_pCurrencyDataDlg); }, Steps("key F1")},
      {"currency list", MODE_CURRENCY_CONVERTER, {}, Taps({HotSpot(HOTSPOT_TO)}), PopupOpen, Steps("key ESC")},
      {"constant groups", MODE_CONSTANTS, {}, Taps({HotSpot(HOTSPOT_SELECT)}), PopupOpen, Steps("key ESC")},
      {"constants", MODE_CONSTANTS, {}, Taps({HotSpot(HOTSPOT_FROM)}), PopupOpen, Steps("key ESC")},
      // Biorhythm: the persons list, the name box, the date picker, the good and bad days.
      {"persons list", MODE_BIORYTHM, {}, Taps({BioButton(BIO_BUTTON_PERSONS)}), PopupOpen, Steps("key ESC")},
      {"name box", MODE_BIORYTHM, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndBiorythm.m_editPersonName; })}),
       [](CMainFrame& f) { return Visible(&f.m_wndBiorythm); }, {}},
      {"date picker", MODE_BIORYTHM, {}, Taps({BioButton(BIO_BUTTON_BIRTH_DATE)}), dialogUp, Steps("key RETURN")},
      {"good and bad days", MODE_BIORYTHM, {}, Taps({BioButton(BIO_BUTTON_GOOD_BAD_DAYS)}), dialogUp,
       Steps("key F1")},
      // User macros: the macro list, the name box of a macro being edited.
      {"macro list", MODE_MACROS, {}, Taps({In(Macro, [](CMainFrame& f) { return f.m_wndMacro.m_rcListButton; })}),
       PopupOpen, Steps("key ESC")},
      {"macro name box", MODE_MACROS, Taps({In(Macro, [](CMainFrame& f) { return f.m_wndMacro.m_rcEditButton; })}),
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndMacro.m_editName; })}),
       [](CMainFrame& f) { return Visible(&f.m_wndKeyboard); },
       Taps({[](CMainFrame& f) { return e2e::CentreOf(f.m_wndKeyboard, f.m_wndKeyboard.CellRect(0)); }})},
      // Equation solver and grapher: their fields and rows, the solver's modes.
      {"solver field", MODE_EQUATION_SOLVER, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndSolver.Field(5); })}),
       [](CMainFrame& f) { return Visible(&f.m_wndSolver); }, {}},
      {"solver modes", MODE_EQUATION_SOLVER, {},
       Taps({In([](CMainFrame& f) -> CWnd* { return &f.m_wndSolver; },
                [](CMainFrame& f) { return f.m_wndSolver.Caption(SOLVER_CAPTION_MODES).rect; })}),
       PopupOpen, Steps("key ESC")},
      {"grapher row", MODE_FUNCTION_GRAPH, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndGraph.Row(1); })}),
       [](CMainFrame& f) { return Visible(&f.m_wndGraph); }, {}},
      // Date and time: the cells of a date and of a duration.
      {"date cells", MODE_DATE_TIME, {},
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndDate.m_wndTo; })}),
       [](CMainFrame& f) { return Visible(&f.m_wndDate); }, {}},
      {"time cells", MODE_DATE_TIME, {},
       Steps("key DOWN; key DOWN; key UP; key UP; key RETURN; wait 300") +
           Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndTime.m_wndTo; })}),
       [](CMainFrame& f) { return Visible(&f.m_wndTime); }, {}},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode, .prepare = WriteDataFiles});
    tallix.Play(c.setup + Steps("wait 300"));
    const Calculator before = Below(tallix);
    bool shown = false;
    tallix.Play(c.open + e2e::Check([&] { shown = c.shown(*tallix.Frame()); }) +
                TypeEverything(c.mode != MODE_DATE_TIME) + c.close + Steps("wait 300"));
    EXPECT_TRUE(shown) << c.page << ": the page did not open";
    EXPECT_EQ(Below(tallix), before) << c.page;
  }
}

// With the tools panel open over a page or a name box, the keys are the panel's: Back closes the
// panel, not the page under it, and the keyboard's focus is back where it was.
TEST(PageKeyLeaks, TheToolsPanelOverAPageTakesItsKeys) {
  struct Case {
    const char* page;
    int mode;
    std::vector<ScriptStep> open;
    std::function<CWnd*(CMainFrame&)> window;
  };
  const Case cases[] = {
      {"currency table", MODE_CURRENCY_CONVERTER, Taps({HotSpot(HOTSPOT_RATES)}),
       [](CMainFrame& f) -> CWnd* { return f.m_pCurrencyDataDlg; }},
      {"statistics data page", MODE_STATISTICS, Taps({Key(kF0)}),
       [](CMainFrame& f) -> CWnd* { return f.m_pStatisticDataDlg; }},
      {"matrix page", MODE_MATRIX, Taps({Key(1), Row(1)}), [](CMainFrame& f) -> CWnd* { return f.m_pListMatrixDlg; }},
      {"biorhythm name box", MODE_BIORYTHM,
       Taps({Centre([](CMainFrame& f) -> CWnd* { return &f.m_wndBiorythm.m_editPersonName; })}),
       [](CMainFrame& f) -> CWnd* { return &f.m_wndBiorythm.m_editPersonName; }},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode, .prepare = WriteDataFiles});
    tallix.Play(c.open + Steps("wait 300"));
    ASSERT_TRUE(Visible(c.window(*tallix.Frame()))) << c.page << ": the page did not open";
    const HWND focus = ::GetFocus();
    bool panelOpen = false;
    tallix.Play(Steps("key TOOLS; wait 300") +
                e2e::Check([&] { panelOpen = tallix.Frame()->m_wndToolsPanel.m_hWnd != nullptr; }) +
                Steps("key DOWN; key F1; key F2; key ESC; wait 300"));
    EXPECT_TRUE(panelOpen) << c.page << ": the tools key opened no panel";
    EXPECT_EQ(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << c.page << ": Back left the panel open";
    EXPECT_TRUE(Visible(c.window(*tallix.Frame()))) << c.page << ": the page under the panel went";
    EXPECT_EQ(::GetFocus(), focus) << c.page << ": the focus is not back where it was";
    EXPECT_EQ(tallix.Mode(), c.mode) << c.page;
  }
}

// Both lines of a value box (the converter's amount is its lower line).
std::wstring BoxText(const CQuorvenCalEdit& box) {
  CString bottom, top;
  box.GetText(bottom, top);
  return std::wstring(top.GetString()) + L" | " + bottom.GetString();
}

// Digits typed into a data page, let go at once, held with the keyboard's repeats, or held while
// the page closes: each is the page's, and none fires the shortcut its key has in the calculator
// (2 divide, 5 multiply, 9 the decimal point, 1 the tools panel), types into the calculator the
// page uncovered, or goes into the converter below the currency table.
TEST(PageKeyLeaks, DigitsInADataPageFireNoShortcutBelow) {
  struct Case {
    const char* page;
    int mode;
    std::vector<ScriptStep> open;
    std::vector<ScriptStep> close;
    bool cell = false;  // a cell's editor is open (the statistics and matrix cells hold 3)
  };
  const Case cases[] = {
      {"statistics data page", MODE_STATISTICS, Taps({Key(kF0)}), Taps({PadCell(kPadClose)})},
      {"statistics cell", MODE_STATISTICS, Taps({Key(kF0), GridCell(StatisticsGrid, 2, 2)}), Taps({PadCell(kPadClose)}),
       true},
      {"matrix page", MODE_MATRIX, Taps({Key(1), Row(1)}), Taps({PadCell(kPadClose)})},
      {"matrix cell", MODE_MATRIX, Taps({Key(1), Row(1), GridCell(MatrixGrid, 2, 2)}), Taps({PadCell(kPadClose)}),
       true},
      {"currency table over an amount typed", MODE_CURRENCY_CONVERTER,
       Taps({CurrencyAmount()}) + Steps("key 1; key 0; key 0") + Taps({HotSpot(HOTSPOT_RATES)}), Steps("key F1")},
      {"currency cell over an amount typed", MODE_CURRENCY_CONVERTER,
       Taps({CurrencyAmount()}) + Steps("key 1; key 0; key 0") +
           Taps({HotSpot(HOTSPOT_RATES), GridCell(RatesGrid, 2, 2)}),
       Steps("key F1"), true},
  };
  enum Press { kTapped, kHeld, kHeldWhileClosing };
  for (const Case& c : cases) {
    for (const std::string digit : {"2", "5", "9", "1"}) {
      for (const Press press : {kTapped, kHeld, kHeldWhileClosing}) {
        const std::string shows = std::string(c.page) + ", " + digit + std::string(press == kTapped ? "" : " held") +
                                  (press == kHeldWhileClosing ? " while the page closes" : "");
        Program tallix({.mode = c.mode, .prepare = WriteDataFiles});
        tallix.Play(c.open);
        const std::wstring amount = BoxText(tallix.Frame()->m_wndConverter.m_editCurrencyFrom);
        // A held key comes down again and again (each press after the first is a repeat).
        switch (press) {
          case kTapped: tallix.Play("key " + digit + "; wait 1000"); break;
          case kHeld: tallix.Play("down " + digit + "; wait 500; down " + digit + "; wait 500; up " + digit); break;
          case kHeldWhileClosing:
            tallix.Play(Steps("down " + digit + "; wait 100") + c.close + Steps("down " + digit + "; up " + digit));
            break;
        }
        std::wstring edited;
        tallix.Play(Steps("wait 500") + e2e::Check([&] {
                      wchar_t text[64] = {};
                      ::GetWindowText(::GetFocus(), text, 64);
                      edited = text;
                    }));
        // A cell's editor holds the digit in place of the cell's number, once for each press (a
        // held key came down twice).
        if (c.cell && press != kHeldWhileClosing) {
          const std::wstring typed(press == kHeld ? 2 : 1, static_cast<wchar_t>(digit[0]));
          EXPECT_EQ(edited, typed) << shows;
        }
        EXPECT_EQ(tallix.Line(), L"") << shows;
        EXPECT_EQ(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << shows << ": the tools panel opened";
        EXPECT_EQ(tallix.Mode(), c.mode) << shows;
        EXPECT_EQ(BoxText(tallix.Frame()->m_wndConverter.m_editCurrencyFrom), amount) << shows;
      }
    }
  }
}

}  // namespace
