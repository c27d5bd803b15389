// The matrix and statistics pages on a headless portrait phone: a temporary program folder for
// their files, the shipped dialog templates, an empty set of engine value slots, and a stand-in
// frame window that records what the pages tell it; a page is opened and closed as the frame does it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/gx_list_ctrl.h"
#include "common/private_messages.h"
#include "engine/engine.h"
#include "platform/backend/headless/headless.h"
#include "resources/embedded_resources.h"
#include "tests/common/control_test_support.h"
#include "tests/common/program_folder_fixture.h"
#include "tests/platform/support/fail_on_stall.h"

namespace datapage_test {

inline void ClearAllSlots() {
  for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
}

// The slot's matrix, row order; empty when the slot holds no matrix elements.
inline std::vector<double> SlotValues(int slot) {
  const CALC_VALUE_STRUCT& v = g_Variables[slot];
  if (v.type != VALUE_MATRIX || !v.data) return {};
  return std::vector<double>(v.data, v.data + static_cast<size_t>(v.rows) * v.cols);
}

inline void SetSlotMatrix(int slot, int rows, int cols, std::vector<double> values) {
  SetMatrixVariable(slot, rows, cols, values.data());
}

class DataPageTest : public ProgramFolderTest {
 protected:
  controls_test::COwnerWnd frame;
  std::vector<UINT> told;  // WM_CHILD_DIALOG_OPENED / CLOSED as the frame received them

  void SetUp() override {
    ProgramFolderTest::SetUp();
    headless::Start();
    RegisterEmbeddedResources();
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    for (int i = 0; i < 5; ++i) g_BorderColors[i] = RGB(40 * (i + 1), 30 * (i + 1), 20 * (i + 1));
    ClearAllSlots();
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 26, 240, 294, nullptr, nullptr));
    frame.onMessage = [this](UINT message, WPARAM, LPARAM) {
      if (message == WM_CHILD_DIALOG_OPENED || message == WM_CHILD_DIALOG_CLOSED) told.push_back(message);
    };
    headless::Pump();
  }
  void TearDown() override {
    frame.onMessage = nullptr;
    frame.DestroyWindow();
    headless::Stop();
    ClearAllSlots();
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    ProgramFolderTest::TearDown();
  }

  // Starts the headless screen again at another size, with the frame across it below the status
  // strip.
  void Restart(int width, int height) {
    frame.DestroyWindow();
    headless::Stop();
    headless::Options options;
    options.width = width;
    options.height = height;
    headless::Start(options);
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 26, width, height - 26, nullptr,
                               nullptr));
    headless::Pump();
  }
  static void TapAt(const CWnd& wnd, int x, int y) {
    CPoint p(x, y);
    wnd.ClientToScreen(&p);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }
  static void TapCentre(HWND w) {
    RECT r{};
    ::GetWindowRect(w, &r);
    headless::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    headless::Pump();
  }
  // Taps the middle of a grid cell; TRUE when that opened the cell editor.
  static bool TapCell(gxListCtrl& grid, int row, int column) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(grid.m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    int left = bounds.left;
    for (int c = 0; c < column; ++c) left += grid.GetColumnWidth(c);
    grid.SetFocus();
    headless::Pump();
    TapAt(grid, left + grid.GetColumnWidth(column) / 2, (bounds.top + bounds.bottom) / 2);
    return g_ActiveEditCell && g_ActiveEditCell->m_hWnd && g_ActiveEditCell->GetList() == &grid;
  }
  // Types into the open cell editor: its text replaced, then Enter.
  static void TypeIntoEditor(const wchar_t* text) {
    ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd);
    ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (const wchar_t* p = text; *p; ++p) g_ActiveEditCell->SendMessage(WM_CHAR, *p, 0);
    headless::Pump();
  }
  static void Click(HWND dialog, int id) {
    ::SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(id), BN_CLICKED)),
                  reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    headless::Pump();
  }
  static std::wstring TextOf(HWND dialog, int id) {
    wchar_t text[256] = {};
    ::GetDlgItemText(dialog, id, text, 256);
    return text;
  }
  static void SetText(HWND dialog, int id, const wchar_t* text) {
    ::SetDlgItemText(dialog, id, text);
    headless::Pump();
  }
};

// One page of type Page, opened and closed as the frame does it.
template <typename Page>
class DataPageFixture : public DataPageTest {
 protected:
  std::unique_ptr<Page> page;

  // Writes `contents` (when given) as the page's file `fileName`, then creates the page.
  void OpenPage(const char* fileName, const char* contents) {
    if (contents) WriteFile(fileName, contents);
    page = std::make_unique<Page>(&frame);
    ASSERT_TRUE(page->Create(&frame));
    headless::Pump();
  }
  // As the frame closes the page: its window first, then the object.
  void Close() {
    page->DestroyWindow();
    page.reset();
  }
  void TearDown() override {
    page.reset();
    DataPageTest::TearDown();
  }
};

}  // namespace datapage_test
