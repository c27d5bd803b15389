// A matrix cell, once its edit is committed, shows the number the matrix holds, the same text it
// shows after the program was closed and started again: not the digits typed, of which a double
// keeps about sixteen. The whole program started headless on a folder holding a 2 x 2 matrix of
// zeros, a cell tapped and a number typed, as a user does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pages/math/list_matrix_dlg.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;

constexpr int kMatrixListKey = 1;  // portrait cell of the function grid: the matrix list ("MAT")

void WriteZeroMatrix(const std::filesystem::path& folder) {
  std::ofstream(folder / "matrix.dat", std::ios::binary) << "1\r\n2 2 2\r\n0 0 \r\n0 0 \r\n";
}

gxListCtrl* Grid(CMainFrame& f) { return f.m_pListMatrixDlg ? &f.m_pListMatrixDlg->m_Grid : nullptr; }

// Shows the matrix page: the matrix list's "Edit Matrix..." row.
std::vector<headless::ScriptStep> OpenMatrix() {
  return Steps("") + e2e::TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, kMatrixListKey); }) + Steps("wait 300") +
         e2e::TapAt([](CMainFrame& f) { return e2e::ListRow(f, 1); }) + Steps("wait 300");
}

headless::ScriptStep TapFirstCell() {
  return e2e::TapAt([](CMainFrame& f) {
    gxListCtrl* grid = Grid(f);
    CRect cell;
    if (!grid || !grid->m_hWnd || !grid->GetSubItemRect(1, 2, LVIR_BOUNDS, cell)) return POINT{-1, -1};
    return e2e::CentreOf(*grid, cell);
  });
}

std::wstring FirstCell(Program& tallix) {
  gxListCtrl* grid = tallix.Frame() ? Grid(*tallix.Frame()) : nullptr;
  return grid && grid->m_hWnd ? std::wstring(grid->GetItemText(1, 2).GetString()) : L"?";
}

TEST(MatrixCells, ACommittedCellShowsTheNumberTheMatrixHolds) {
  struct Case {
    const char* shows;
    std::string typed;
    const wchar_t* held;  // the text of the double the matrix holds
  };
  const Case cases[] = {
      {"thirty digits, of which the double keeps seventeen", "123456789012345678901234567890",
       L"123456789012345677877719597056"},
      {"nine decimals, kept to eight", "0.123456789", L"0.12345679"},
      {"trailing zeros and leading zeros", "002.500", L"2.5"},
      {"a minus before a whole number", "-42.0", L"-42"},
      {"a plain number stays as typed", "3.25", L"3.25"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_MATRIX, .prepare = WriteZeroMatrix});
    tallix.Play(OpenMatrix() + TapFirstCell() + Steps(e2e::Typed(c.typed) + "; key RETURN; key ESC; wait 100"));
    EXPECT_EQ(FirstCell(tallix), c.held) << c.shows << ": after the commit";
    tallix.Restart(MODE_MATRIX);
    tallix.Play(OpenMatrix());
    EXPECT_EQ(FirstCell(tallix), c.held) << c.shows << ": started again";
  }
}

}  // namespace
