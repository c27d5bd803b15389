// The whole program on a headless screen, started the way a user starts it (`tallix --mode N`)
// and driven the way a user drives it: taps on what the screen shows and phone keys, through the
// program's own message loop and pre-translation. The frame's geometry only tells the taps where
// to go.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "platform/core/utf.h"
#include "shell/start_options.h"
#include "tests/screens/screen_pictures.h"
#include "tests/shell/main_frame_test_support.h"
#include "tests/support/screen_shapes.h"

namespace screens_test {

using Shape = test_shapes::ScreenShape;
using test_shapes::kScreenShapes;

// The six screen shapes in the groups a turn moves between: a portrait shape and its landscape
// twin; a square stays square.
inline std::vector<std::vector<Shape>> TurnGroups() {
  const Shape* s = kScreenShapes;
  return {{s[0], s[1]}, {s[3], s[4]}, {s[2]}, {s[5]}};
}
inline std::string TurnGroupName(const ::testing::TestParamInfo<std::vector<Shape>>& info) {
  return info.param.front().name;
}

// Function-grid cells (portrait numbering, see TapFunctionKey).
constexpr int kToolsKey = 0;
constexpr int kFirstModeKey = 1;  // the key in the shift key's place: the matrix list, the TVM dialog
// Function keys of the pages' number pads.
constexpr int kPadCloseKey = 0;
constexpr int kPadSecondKey = 1;  // the finance dialogs' "Solve", the statistics pad's size
constexpr int kPadMenuKey = 2;

// What of the window `top` cannot be seen, each as a line that names it and says where: a shown
// window inside it (a child, or a child's) that its parent or the screen cuts, and a list whose
// last row, scrolled to, does not lie whole in the list (a list's scroll bar lies inside it). A
// list scrolled here goes back to the row it showed first.
inline void CollectHiddenParts(HWND parent, std::vector<std::string>& hidden) {
  CRect inside;
  ::GetClientRect(parent, &inside);
  ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&inside), 2);
  const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    wchar_t name[64] = {};
    ::GetClassName(child, name, 64);
    CRect r, kept;
    ::GetWindowRect(child, &r);
    const std::string where = WideToUtf8(name) + " at " + Text(r);
    if (!(kept.IntersectRect(&r, &inside) && kept == r)) hidden.push_back(where + ": cut by its parent at " + Text(inside));
    if (!(kept.IntersectRect(&r, &screen) && kept == r)) hidden.push_back(where + ": cut by the screen");
    const int rows = static_cast<int>(::SendMessage(child, LVM_GETITEMCOUNT, 0, 0));
    if (std::wstring(name) == WC_LISTVIEW && rows > 0) {
      const WPARAM first = static_cast<WPARAM>(::SendMessage(child, LVM_GETTOPINDEX, 0, 0));
      ::SendMessage(child, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows - 1), FALSE);
      RECT last{LVIR_BOUNDS, 0, 0, 0};
      ::SendMessage(child, LVM_GETITEMRECT, static_cast<WPARAM>(rows - 1), reinterpret_cast<LPARAM>(&last));
      CRect client;
      ::GetClientRect(child, &client);
      if (last.top < client.top || last.bottom > client.bottom)
        hidden.push_back(where + ": its last row, scrolled to, lies at " + Text(last) + " in " + Text(client));
      ::SendMessage(child, LVM_ENSUREVISIBLE, first, FALSE);
      // Columns wider than the rows' area are reached by the horizontal scroll bar, the last one
      // whole at its end.
      int total = 0;
      LVCOLUMN column{};
      column.mask = LVCF_WIDTH;
      for (WPARAM c = 0; ::SendMessage(child, LVM_GETCOLUMN, c, reinterpret_cast<LPARAM>(&column)); ++c) total += column.cx;
      CRect area = client;
      area.right -= ListViewScrollBarWidth(child);
      area.bottom -= ListViewScrollBarHeight(child);
      if (total > area.Width()) {
        if (ListViewScrollBarHeight(child) == 0)
          hidden.push_back(where + ": its columns, " + std::to_string(total) + " pixels wide, are cut at " +
                           Text(area) + " with no horizontal scroll bar");
        // Scrolling gives the list the focus (it ends a cell's edit): the focus goes back after.
        HWND focus = ::GetFocus();
        ::SendMessage(child, WM_HSCROLL, SB_RIGHT, 0);
        RECT end{LVIR_BOUNDS, 0, 0, 0};
        ::SendMessage(child, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&end));
        if (end.right > area.right)
          hidden.push_back(where + ": its last column, scrolled to, ends at " + std::to_string(end.right) + " past " +
                           Text(area));
        ::SendMessage(child, WM_HSCROLL, SB_LEFT, 0);
        if (::GetFocus() != focus) ::SetFocus(focus);
      }
    }
    CollectHiddenParts(child, hidden);
  }
}
inline std::vector<std::string> HiddenParts(HWND top) {
  std::vector<std::string> hidden;
  if (top) CollectHiddenParts(top, hidden);
  return hidden;
}

class ProgramOnScreen : public frame_test::MainFrameFixture {
 protected:
  // A fresh screen of `shape`, a fresh copy of the shipped data as the program folder, and the
  // program started with `--mode N`, settled.
  void StartIn(const Shape& shape, int mode) {
    if (Frame()) Stop();
    StartScreen(shape.width, shape.height);
    std::vector<std::string> complaints;
    SetStartMode(ReadStartOptions({"--mode", std::to_string(mode)}, &complaints).mode);
    ASSERT_TRUE(complaints.empty());
    ASSERT_TRUE(StartApp());
    Settle();
  }
  // Lets the deferred work of the pages happen (first reports, pending buttons) and everything
  // paint.
  static void Settle() { headless::AdvanceClock(300); }

  static void TapAt(CPoint screen) {
    headless::Tap(screen.x, screen.y);
    Settle();
  }
  // The middle of a rectangle in a window's client area.
  static void TapIn(const CWnd& wnd, CRect r) {
    wnd.ClientToScreen(&r);
    TapAt(r.CenterPoint());
  }
  // The middle of a window, or of its upper half (an up-down control's up arrow).
  static void TapCentre(const CWnd& wnd, bool upperHalf = false) {
    CRect r;
    wnd.GetClientRect(&r);
    if (upperHalf) r.bottom = r.top + r.Height() / 2;
    TapIn(wnd, r);
  }

  // A key of the function grid by its portrait cell: 0 the tools key, 1 the shift key, 2..11 the
  // function keys, 12..15 "(", ")", ",", delete, 16 and 17 the cursor keys. The landscape grid
  // has them one row lower, the cursor keys at the right of its top row.
  void TapFunctionKey(int cell) {
    CMainFrame* frame = Frame();
    const int s = g_ScreenScale;
    if (g_LandscapeScreen) {
      const int at = cell < 16 ? cell + FUNCTION_COLUMNS_LANDSCAPE : cell - 10;
      const CPoint corner = frame->m_rcFunctionKeysLandscape.TopLeft() +
                            CSize(at % FUNCTION_COLUMNS_LANDSCAPE * 39 * s, at / FUNCTION_COLUMNS_LANDSCAPE * 27 * s);
      TapIn(*frame, CRect(corner, CSize(39 * s, 27 * s)));
      return;
    }
    const CRect& grid = frame->m_rcFunctionKeys;
    const CSize size(grid.Width() / FUNCTION_COLUMNS_PORTRAIT, grid.Height() / FUNCTION_ROWS);
    const CPoint corner = grid.TopLeft() + CSize(cell % FUNCTION_COLUMNS_PORTRAIT * size.cx,
                                                 cell / FUNCTION_COLUMNS_PORTRAIT * size.cy);
    TapIn(*frame, CRect(corner, size));
  }

  // A key of the calculator's number pad by its character ("=" the equals key, "~" the sign).
  void TapPadKey(wchar_t key) {
    CMainFrame* frame = Frame();
    const bool landscape = g_LandscapeScreen;
    const std::wstring keys = landscape ? L"6789CCM2345-*R01.~+/=" : L"789/C456*M123-R0.~+=";
    const int columns = landscape ? NUMBER_COLUMNS_LANDSCAPE : NUMBER_COLUMNS_PORTRAIT;
    const size_t at = keys.find(key);
    ASSERT_NE(at, std::wstring::npos);
    const CRect& pad = landscape ? frame->m_rcNumberKeysLandscape : frame->m_rcNumberKeys;
    const int rows = landscape ? NUMBER_ROWS_LANDSCAPE : NUMBER_ROWS_PORTRAIT;
    const CSize size(pad.Width() / columns, pad.Height() / rows);
    const int index = static_cast<int>(at);
    TapIn(*frame, CRect(pad.TopLeft() + CSize(index % columns * size.cx, index / columns * size.cy), size));
  }

  // A function key of a page's or a dialog's number pad; false when `pad` is no number pad.
  static bool TapPadFunctionKey(HWND pad, int cell) {
    auto* keys = dynamic_cast<CQuorvenCalNumberKeyboardWnd*>(CWnd::FromHandlePermanent(pad));
    if (!keys) return false;
    CRect r = keys->CellRect(cell);
    keys->ClientToScreen(&r);
    headless::Tap(r.CenterPoint().x, r.CenterPoint().y);
    return true;
  }

  // The modal dialog on top of the screen, null when none waits.
  static HWND TopDialog() {
    for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      ::GetClassName(w, name, 32);
      if (::IsWindowVisible(w) && std::wstring(name).rfind(L"Dialog ", 0) == 0) return w;
    }
    return nullptr;
  }

  // A row of the frame's open popup list: rows are 24 x scale high under a border of the scale.
  void TapListRow(int row) {
    CQuorvenListBox* list = Frame()->m_pPopupList;
    ASSERT_TRUE(list && list->m_hWnd);
    CRect client;
    list->GetClientRect(&client);
    const int s = g_ScreenScale;
    TapIn(*list, CRect(client.left, s + row * 24 * s, client.right, s + (row + 1) * 24 * s));
  }
  std::vector<std::wstring> ListRows() {
    std::vector<std::wstring> rows;
    CQuorvenListBox* list = Frame()->m_pPopupList;
    if (!list || !list->m_hWnd) return rows;
    for (int i = 0; i < list->GetCount(); ++i) {
      CString text;
      list->GetText(i, text);
      rows.push_back(text.GetString());
    }
    return rows;
  }
};

}  // namespace screens_test
