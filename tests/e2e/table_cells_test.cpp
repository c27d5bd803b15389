// The matrix, statistics and currency tables at a desktop keyboard, end to end: the whole program
// started headless on a folder holding a 2 x 2 matrix of zeros, three zero values and the shipped
// rates, a cell tapped, numbers typed with Return, Tab and the arrows between them; what the table
// shows then and what it said, and after the program was closed and started again (the numbers
// reached the matrix, the data list and the rate file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/gx_list_ctrl.h"
#include "pages/finance/converter_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "platform/backend/headless/headless.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;
using headless::ScriptStep;

// Portrait cells of the function grid: the matrix list ("MAT") and the data page ("DATA").
constexpr int kMatrixListKey = 1;
constexpr int kDataKey = 2;

void WriteZeroTables(const std::filesystem::path& folder) {
  std::ofstream(folder / "matrix.dat", std::ios::binary) << "1\r\n2 2 2\r\n0 0 \r\n0 0 \r\n";
  std::ofstream(folder / "statistics.dat", std::ios::binary) << "3\r\n0 0 0 \r\n";
}

gxListCtrl* MatrixGrid(CMainFrame& f) { return f.m_pListMatrixDlg ? &f.m_pListMatrixDlg->m_Grid : nullptr; }
gxListCtrl* StatisticsGrid(CMainFrame& f) { return f.m_pStatisticDataDlg ? &f.m_pStatisticDataDlg->m_Grid : nullptr; }
gxListCtrl* RatesGrid(CMainFrame& f) { return f.m_pCurrencyDataDlg ? &f.m_pCurrencyDataDlg->m_listRates : nullptr; }

struct Table {
  int mode;
  std::function<gxListCtrl*(CMainFrame&)> grid;
  std::vector<ScriptStep> open;        // shows the table
  std::vector<std::pair<int, int>> cells;  // the value cells, row by row (grid rows and columns)
};

Table Matrix() {
  const auto key = [](CMainFrame& f) { return e2e::FunctionKey(f, kMatrixListKey); };
  // The matrix list's last row, "Edit Matrix...", shows the page.
  const auto editRow = [](CMainFrame& f) { return e2e::ListRow(f, 1); };
  return {MODE_MATRIX, MatrixGrid, Steps("") + e2e::TapAt(key) + Steps("wait 300") + e2e::TapAt(editRow) + Steps("wait 300"),
          {{1, 2}, {1, 3}, {2, 2}, {2, 3}}};
}

Table Statistics() {
  const auto key = [](CMainFrame& f) { return e2e::FunctionKey(f, kDataKey); };
  return {MODE_STATISTICS, StatisticsGrid, Steps("") + e2e::TapAt(key) + Steps("wait 300"), {{0, 2}, {1, 2}, {2, 2}}};
}

Table Rates() {
  // The converter page's rate-table spot opens the table; its rates after the dollar's can be edited.
  const auto spot = [](CMainFrame& f) {
    CQuorvenCalConverterWnd& page = f.m_wndConverter;
    return e2e::CentreOf(page, page.m_rcHotSpots[HOTSPOT_RATES]);
  };
  return {MODE_CURRENCY_CONVERTER, RatesGrid, Steps("") + e2e::TapAt(spot) + Steps("wait 300"), {{1, 2}, {2, 2}}};
}

// A tap on a cell of the table.
ScriptStep TapCell(const Table& table, int row, int column) {
  return e2e::TapAt([grid = table.grid, row, column](CMainFrame& f) {
    CListCtrl* list = grid(f);
    CRect cell;
    if (!list || !list->m_hWnd || !list->GetSubItemRect(row, column, LVIR_BOUNDS, cell)) return POINT{-1, -1};
    return e2e::CentreOf(*list, cell);
  });
}

std::vector<std::wstring> Shown(const Table& table, CMainFrame* frame) {
  std::vector<std::wstring> texts;
  gxListCtrl* grid = frame ? table.grid(*frame) : nullptr;
  for (const auto& [row, column] : table.cells)
    texts.push_back(grid && grid->m_hWnd ? std::wstring(grid->GetItemText(row, column).GetString()) : L"?");
  return texts;
}

// Shift+Tab.
constexpr const char* kBackTab = "down SHIFT; key TAB; up SHIFT";

struct Case {
  const char* shows;
  Table table;
  std::vector<ScriptStep> keys;  // played once the table is up
  std::vector<std::wstring> shown;  // also once read back from the file after a new start
  std::vector<std::wstring> said = {};  // the messages shown, in order
};

const std::wstring kNoNumber = L"Please enter a number.";
const std::wstring kRateNotAboveZero = L"Please enter a rate above 0.";
const std::wstring kRatesSaved = L"The rates were saved.";

std::vector<Case> Cases() {
  const Table m = Matrix(), s = Statistics(), r = Rates();
  const auto cell = [](const Table& t, int row, int column) { return std::vector<ScriptStep>{TapCell(t, row, column)}; };
  // A message box answered with OK where it comes up.
  const auto ok = e2e::Check([] { headless::QueueMessageBoxAnswer(IDOK); });
  return {
      {"matrix: Return goes down a column, one column after the other", m,
       cell(m, 1, 2) + Steps("key 1; key RETURN; key 2; key RETURN") + cell(m, 1, 3) +
           Steps("key 3; key RETURN; key 4; key RETURN"),
       {L"1", L"3", L"2", L"4"}},
      {"matrix: Tab goes along a row, then to the next row", m,
       cell(m, 1, 2) + Steps("key 1; key TAB; key 2; key TAB; key 3; key TAB; key 4; key RETURN"),
       {L"1", L"2", L"3", L"4"}},
      {"matrix: Down and Up stay in the column", m,
       cell(m, 1, 3) + Steps("key 5; key DOWN; key 6; key UP; key 7; key RETURN; key ESC"),
       {L"0", L"7", L"0", L"6"}},
      {"matrix: Shift+Tab goes back along a row, then to the row above", m,
       cell(m, 2, 3) + Steps(std::string("key 4; ") + kBackTab + "; key 3; " + kBackTab + "; key 2; key ESC"),
       {L"0", L"0", L"3", L"4"}},
      {"matrix: letters are not typed into a cell", m, cell(m, 1, 2) + Steps("key X; key 5; key Y; key RETURN; key ESC"),
       {L"5", L"0", L"0", L"0"}},
      {"matrix: a text that is no number is refused with a message and kept to be mended", m,
       cell(m, 1, 2) + Steps("key 1; key .; key 5; key .; key RETURN") + ok +
           Steps("key BACKSPACE; key RETURN; key ESC"),
       {L"1.5", L"0", L"0", L"0"}, {kNoNumber}},
      {"statistics: Return goes down the column", s, cell(s, 0, 2) + Steps("key 1; key RETURN; key 2; key RETURN; key 3; key RETURN"),
       {L"1", L"2", L"3"}},
      {"statistics: Tab goes to the next row", s, cell(s, 0, 2) + Steps("key 4; key TAB; key 5; key TAB; key 6; key RETURN"),
       {L"4", L"5", L"6"}},
      {"statistics: Up and Down", s, cell(s, 2, 2) + Steps("key 7; key UP; key 8; key UP; key 9; key DOWN; key ESC"),
       {L"9", L"8", L"7"}},
      {"statistics: Shift+Tab goes to the row above", s,
       cell(s, 2, 2) + Steps(std::string("key 1; ") + kBackTab + "; key 2; " + kBackTab + "; key 3; key ESC"),
       {L"0", L"2", L"1"}},
      {"statistics: a number with two signs is refused", s,
       cell(s, 1, 2) + Steps("key -; key 2; key -; key RETURN") + ok + Steps("key BACKSPACE; key RETURN; key ESC"),
       {L"0", L"-2", L"0"}, {kNoNumber}},
      // A rate is saved by the table's Save (F2), which says so.
      {"rates: a rate of 0 is refused with a message and kept to be mended; the mended rate is taken", r,
       cell(r, 1, 2) + Steps("key 0; key RETURN") + ok +
           Steps("key BACKSPACE; key 2; key RETURN; key ESC; key F2") + ok,
       {L"2.000000000000", L"0.787401574803"}, {kRateNotAboveZero, kRatesSaved}},
      {"rates: a rate of -5 is refused too, by Tab as by Return", r,
       cell(r, 2, 2) + Steps("key -; key 5; key TAB") + ok + Steps("key BACKSPACE; key BACKSPACE; key 4; key TAB") +
           Steps("key ESC; key F2") + ok,
       {L"0.952380952381", L"4.000000000000"}, {kRateNotAboveZero, kRatesSaved}},
      {"rates: 1.2.3 is no number", r,
       cell(r, 1, 2) + Steps("key 1; key .; key 2; key .; key 3; key RETURN") + ok +
           Steps("key BACKSPACE; key BACKSPACE; key RETURN; key ESC; key F2") + ok,
       {L"1.200000000000", L"0.787401574803"}, {kNoNumber, kRatesSaved}},
  };
}

TEST(TableCells, ReturnTabAndArrowsFillTheMatrixAndStatisticsTablesAsTheyMove) {
  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{640, 480}}) {
    for (const Case& c : Cases()) {
      const std::string where = std::string(c.shows) + " (" + std::to_string(width) + "x" + std::to_string(height) + ")";
      Program tallix({.width = width, .height = height, .mode = c.table.mode, .prepare = WriteZeroTables});
      const size_t boxes = headless::MessageBoxes().size();
      tallix.Play(c.table.open + c.keys);
      EXPECT_EQ(Shown(c.table, tallix.Frame()), c.shown) << where;
      std::vector<std::wstring> said;
      for (size_t i = boxes; i < headless::MessageBoxes().size(); ++i) {
        said.push_back(headless::MessageBoxes()[i].text);
        EXPECT_EQ(headless::MessageBoxes()[i].caption, L"Tallix") << where;
      }
      EXPECT_EQ(said, c.said) << where;
      // The numbers were stored: the table read back from its file after a new start.
      tallix.Restart(c.table.mode);
      tallix.Play(c.table.open);
      EXPECT_EQ(Shown(c.table, tallix.Frame()), c.shown) << where << ", started again";
    }
  }
}

// The message a cell's leaving brings (a text that is no number, a rate not above 0) is answered
// with Return or Back, the keys that end a table's edit or the table itself: the press is the
// message's, wherever the focus goes after it. The table stays up with every edit made, and the
// editor with what was typed, for leaving by Tab, by an arrow and by a tap on another cell; the
// same for Save's message. Afterwards the program starts again on the files the tables wrote.
TEST(TableCells, AMessageAnsweredFromTheKeyboardKeepsTheTableAndItsEdits) {
  struct Refusal {
    const char* shows;
    Table table;
    std::vector<ScriptStep> edit;  // a kept edit, then the refused text typed into the next cell
    std::pair<int, int> refused;   // the cell holding the refused text
    std::pair<int, int> tapped;    // where a tap leaves it for
    std::wstring typed, said;
    std::vector<std::wstring> shown;  // the cells, at the end and after the new start
  };
  const Table m = Matrix(), s = Statistics(), r = Rates();
  const Refusal refusals[] = {
      {"matrix", m, Steps("") + TapCell(m, 1, 2) + Steps("key 7; key RETURN") + TapCell(m, 1, 3) + Steps("key 1; key .; key 5; key ."),
       {1, 3}, {2, 3}, L"1.5.", kNoNumber, {L"7", L"0", L"0", L"0"}},
      {"statistics", s, Steps("") + TapCell(s, 0, 2) + Steps("key 7; key RETURN; key -; key 2; key -"), {1, 2}, {2, 2}, L"-2-",
       kNoNumber, {L"7", L"0", L"0"}},
      // The pound edited to 0.5, then -5 typed for the euro.
      {"rates", r, Steps("") + TapCell(r, 2, 2) + Steps("key 0; key .; key 5; key RETURN") + TapCell(r, 1, 2) + Steps("key -; key 5"),
       {1, 2}, {3, 2}, L"-5", kRateNotAboveZero, {L"0.952380952381", L"0.500000000000"}},
  };
  struct Leave {
    const char* shows;
    std::function<std::vector<ScriptStep>(const Refusal&)> steps;
  };
  const Leave leaves[] = {
      {"Tab", [](const Refusal&) { return Steps("key TAB"); }},
      {"Down", [](const Refusal&) { return Steps("key DOWN"); }},
      {"a tap on another cell",
       [](const Refusal& c) { return std::vector<ScriptStep>{TapCell(c.table, c.tapped.first, c.tapped.second)}; }},
  };
  for (const Refusal& c : refusals) {
    for (const Leave& leave : leaves) {
      for (const char* answer : {"RETURN", "ESC"}) {
        const std::string where = std::string(c.shows) + ", left by " + leave.shows + ", answered by " + answer;
        Program tallix({.mode = c.table.mode, .prepare = WriteZeroTables});
        std::vector<std::wstring> display;
        const auto before = e2e::Check([&] { display = tallix.DisplayLines(); });
        // The table, its edits and the editor as the message left them.
        const auto kept = [&](const char* when) {
          return e2e::Check([&, when] {
            gxListCtrl* grid = tallix.Frame() ? c.table.grid(*tallix.Frame()) : nullptr;
            ASSERT_TRUE(grid && grid->m_hWnd && grid->IsWindowVisible()) << where << ", " << when << ": the table closed";
            EXPECT_EQ(tallix.Mode(), c.table.mode) << where << ", " << when;
            EXPECT_EQ(tallix.DisplayLines(), display) << where << ", " << when << ": a key reached the calculator";
            if (std::string(when) != "after the message") return;
            ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd) << where << ": the edit was ended";
            EXPECT_EQ(g_ActiveEditCell->GetRow(), c.refused.first) << where;
            EXPECT_EQ(g_ActiveEditCell->GetColumn(), c.refused.second) << where;
            CString typed;
            g_ActiveEditCell->GetWindowText(typed);
            EXPECT_EQ(std::wstring(typed.GetString()), c.typed) << where;
          });
        };
        const size_t boxes = headless::MessageBoxes().size();
        std::vector<std::wstring> said = {c.said};
        auto steps = c.table.open + before + c.edit + leave.steps(c) + Steps(std::string("key ") + answer) +
                     kept("after the message") + Steps("key ESC");
        // The rates reach their file by Save, whose message is answered the same way.
        if (c.table.mode == MODE_CURRENCY_CONVERTER) {
          steps = steps + Steps(std::string("key F2; key ") + answer) + kept("after Save's message");
          said.push_back(kRatesSaved);
        }
        tallix.Play(steps + kept("at the end"));
        std::vector<std::wstring> shownSaid;
        for (size_t i = boxes; i < headless::MessageBoxes().size(); ++i) shownSaid.push_back(headless::MessageBoxes()[i].text);
        EXPECT_EQ(shownSaid, said) << where;
        EXPECT_EQ(Shown(c.table, tallix.Frame()), c.shown) << where;
        tallix.Restart(c.table.mode);
        tallix.Play(c.table.open);
        EXPECT_EQ(Shown(c.table, tallix.Frame()), c.shown) << where << ", started again";
      }
    }
  }
}

}  // namespace
