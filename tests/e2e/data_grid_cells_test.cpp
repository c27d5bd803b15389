// A cell of the matrix or statistics grid, once its edit is committed, shows the number the grid
// holds, the same text it shows after the program was closed and started again: not the digits
// typed, of which a double keeps about sixteen; and a number too wide for the grid's view, or one
// its eight decimals would show as 0, in the shortest scientific form that reads back as the same
// number. The whole program started headless
// on a folder holding a 2 x 2 matrix of zeros and three zero values, a cell tapped and a number
// typed, as a user does; in a narrow and a wide screen shape, and turned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;

constexpr int kMatrixListKey = 1;  // portrait cell of the function grid: the matrix list ("MAT")

void WriteZeroTables(const std::filesystem::path& folder) {
  std::ofstream(folder / "matrix.dat", std::ios::binary) << "1\r\n2 2 2\r\n0 0 \r\n0 0 \r\n";
  std::ofstream(folder / "statistics.dat", std::ios::binary) << "3\r\n0 0 0 \r\n";
}

// A grid, the steps that show it and its first value cell (grid row and column).
struct Table {
  int mode;
  gxListCtrl* (*grid)(CMainFrame&);
  std::vector<headless::ScriptStep> (*open)();
  int row, column;
};

const Table kMatrix = {
    MODE_MATRIX, [](CMainFrame& f) { return f.m_pListMatrixDlg ? &f.m_pListMatrixDlg->m_Grid : nullptr; },
    // The matrix list's last row, "Edit Matrix...", shows the page.
    [] {
      return Steps("") + e2e::TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, kMatrixListKey); }) +
             Steps("wait 300") + e2e::TapAt([](CMainFrame& f) { return e2e::ListRow(f, 1); }) + Steps("wait 300");
    },
    1, 2};
const Table kStatistics = {
    MODE_STATISTICS, [](CMainFrame& f) { return f.m_pStatisticDataDlg ? &f.m_pStatisticDataDlg->m_Grid : nullptr; },
    [] { return Steps("wait 100"); }, 0, 2};

headless::ScriptStep TapFirstCell(const Table& table) {
  return e2e::TapAt([&table](CMainFrame& f) {
    gxListCtrl* grid = table.grid(f);
    CRect cell;
    if (!grid || !grid->m_hWnd || !grid->GetSubItemRect(table.row, table.column, LVIR_BOUNDS, cell)) return POINT{-1, -1};
    return e2e::CentreOf(*grid, cell);
  });
}

std::wstring FirstCell(const Table& table, Program& tallix) {
  gxListCtrl* grid = tallix.Frame() ? table.grid(*tallix.Frame()) : nullptr;
  return grid && grid->m_hWnd ? std::wstring(grid->GetItemText(table.row, table.column).GetString()) : L"?";
}

TEST(DataGridCells, ACommittedCellShowsTheNumberTheGridHolds) {
  struct Case {
    const char* shows;
    const Table& table;
    std::string typed;
    const wchar_t* held;  // the text of the double the grid holds, on the narrow screen
    const wchar_t* wide = nullptr;  // on the wide screen, where it differs
  };
  const Case cases[] = {
      {"matrix: thirty digits, too wide for the grid, of which the double keeps seventeen", kMatrix,
       "123456789012345678901234567890", L"1.2345678901234568e+029", L"123456789012345677877719597056"},
      {"matrix: twenty-one digits, within the grid's width", kMatrix, "100000000000000000000", L"100000000000000000000"},
      {"matrix: nine decimals, kept to eight", kMatrix, "0.123456789", L"0.12345679"},
      {"matrix: trailing zeros and leading zeros", kMatrix, "002.500", L"2.5"},
      {"matrix: a minus before a whole number", kMatrix, "-42.0", L"-42"},
      {"matrix: a plain number stays as typed", kMatrix, "3.25", L"3.25"},
      {"matrix: a billionth, which eight decimals show as 0 (was 0 after a restart)", kMatrix, "0.000000001",
       L"1e-009"},
      {"statistics: thirty digits", kStatistics, "123456789012345678901234567890", L"1.2345678901234568e+029",
       L"123456789012345677877719597056"},
      {"statistics: nine decimals, kept to eight", kStatistics, "-0.123456789", L"-0.12345679"},
      {"statistics: a billionth (was 0 after a restart)", kStatistics, "-0.000000001", L"-1e-009"},
  };
  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{640, 480}}) {
    for (const Case& c : cases) {
      const std::string where = std::string(c.shows) + " (" + std::to_string(width) + "x" + std::to_string(height) + ")";
      const wchar_t* held = width > height && c.wide ? c.wide : c.held;
      Program tallix({.width = width, .height = height, .mode = c.table.mode, .prepare = WriteZeroTables});
      tallix.Play(c.table.open() + TapFirstCell(c.table) + Steps(e2e::Typed(c.typed) + "; key RETURN; key ESC; wait 100"));
      EXPECT_EQ(FirstCell(c.table, tallix), held) << where << ": after the commit";
      tallix.Restart(c.table.mode);
      tallix.Play(c.table.open());
      EXPECT_EQ(FirstCell(c.table, tallix), held) << where << ": started again";
      // A turn gives the grid the other width, and the cell the text for it.
      tallix.Play("rotate; wait 300");
      const wchar_t* turned = width > height || !c.wide ? c.held : c.wide;
      EXPECT_EQ(FirstCell(c.table, tallix), turned) << where << ": turned";
    }
  }
}

}  // namespace
