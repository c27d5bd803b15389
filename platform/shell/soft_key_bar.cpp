/*
 * Implements the soft-key strip window. A per-strip map holds the menu the strip owns. The window
 * procedure paints the labels of the menu's first two items and turns a tap on either half into
 * PressSoftKey. PressSoftKey opens that item's pop-up above the strip or sends its command to the
 * strip's parent. TranslateSoftKeys lets a top-level window's key handling route VK_F1 and VK_F2
 * to the strip that SHFindMenuBar finds among its children. The menu is destroyed when it is
 * replaced or when the strip receives WM_NCDESTROY.
 */
#include "platform/shell/soft_key_bar.h"

#include <map>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/controls/menu.h"
#include "platform/shell/shell.h"

namespace {

std::map<HWND, HMENU>& Menus() {
  static std::map<HWND, HMENU> menus;
  return menus;
}

constexpr COLORREF kStripColor = RGB(40, 56, 96);

std::wstring Label(HMENU menu, int index) {
  // A missing menu or an index past the end gives an empty label, so a one-item menu draws only
  // the left label.
  if (!IsMenu(menu) || index >= GetMenuItemCount(menu)) return L"";
  wchar_t text[128];
  GetMenuString(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
  return text;
}

LRESULT BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace controls;
  switch (message) {
    // Returning 1 skips the erase, because WM_PAINT fills the whole strip itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      RECT r{};
      HDC dc = BeginFilledPaint(hwnd, ps, r, kStripColor);
      HMENU menu = GetSoftKeyBarMenu(hwnd);
      HGDIOBJ old = SelectObject(dc, DefaultControlFont());
      RECT left = r, right = r;
      const int pad = 6 * ControlScale();
      left.left += pad;
      // The strip splits at its middle, and each label stays pad pixels from its outer edge.
      left.right = (r.left + r.right) / 2;
      right.left = left.right;
      right.right -= pad;
      DrawLine(dc, Label(menu, 0), left, DT_LEFT, RGB(255, 255, 255));
      DrawLine(dc, Label(menu, 1), right, DT_RIGHT, RGB(255, 255, 255));
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SHOWWINDOW:
      // The strip re-places itself each time it is shown, so it follows a parent that was resized
      // while it was hidden.
      if (wParam) PlaceSoftKeyBar(hwnd);
      return 0;
    case WM_LBUTTONDOWN: {
      RECT r{};
      GetClientRect(hwnd, &r);
      // On a strip 240 pixels wide, x=119 runs key 0 and x=120 runs key 1.
      PressSoftKey(hwnd, static_cast<SHORT>(LOWORD(lParam)) < (r.left + r.right) / 2 ? 0 : 1);
      return 0;
    }
    case WM_NCDESTROY: {
      auto it = Menus().find(hwnd);
      if (it != Menus().end()) {
        // The strip owns its menu, so destroying the window also destroys the menu and drops the
        // map entry.
        DestroyMenu(it->second);
        Menus().erase(it);
      }
      return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterSoftKeyBarClass() {
  WNDCLASS existing{};
  // An already registered class makes repeated calls do nothing.
  if (GetClassInfo(nullptr, kSoftKeyBarClass, &existing)) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = &BarProc;
  wc.lpszClassName = kSoftKeyBarClass;
  RegisterClass(&wc);
}

void SetSoftKeyBarMenu(HWND bar, HMENU menu) {
  if (!IsWindow(bar)) return;
  HMENU& slot = Menus()[bar];
  // The old menu is destroyed only when a different one replaces it; passing the same handle again
  // keeps it.
  if (slot && slot != menu) DestroyMenu(slot);
  slot = menu;
  InvalidateRect(bar, nullptr, FALSE);
}

HMENU GetSoftKeyBarMenu(HWND bar) {
  auto it = Menus().find(bar);
  // A stale handle whose entry survived reads as having no menu.
  return it == Menus().end() || !IsWindow(bar) ? nullptr : it->second;
}

void PlaceSoftKeyBar(HWND bar) {
  HWND parent = GetParent(bar);
  if (!parent) return;
  RECT client{};
  GetClientRect(parent, &client);
  const int h = 26 * ControlScale();
  // A 240x320 parent client at scale 1 puts the strip at y=294, 240x26; HWND_TOP raises it above
  // its siblings.
  SetWindowPos(bar, HWND_TOP, 0, client.bottom - h, client.right, h, SWP_NOACTIVATE);
}

BOOL PressSoftKey(HWND bar, int index) {
  HMENU menu = GetSoftKeyBarMenu(bar);
  // Only items 0 and 1 act as soft keys; a third item is never pressed.
  if (!IsMenu(menu) || index < 0 || index >= GetMenuItemCount(menu) || index > 1) return FALSE;
  HWND parent = GetParent(bar);
  if (HMENU popup = GetSubMenu(menu, index)) {
    RECT r{};
    GetWindowRect(bar, &r);
    const UINT flags = TPM_BOTTOMALIGN | (index == 0 ? TPM_LEFTALIGN : TPM_RIGHTALIGN);
    // The left key's pop-up grows upward from the strip's left edge and the right key's from its
    // right edge, both bottom-aligned to the strip's top.
    TrackPopupMenu(popup, flags, index == 0 ? r.left : r.right, r.top, 0, parent, nullptr);
    return TRUE;
  }
  const UINT id = GetMenuItemID(menu, index);
  // A grayed or disabled item counts as handled but sends no command.
  if (GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) return TRUE;
  if (parent) SendMessage(parent, WM_COMMAND, id, 0);
  return TRUE;
}

BOOL TranslateSoftKeys(HWND topLevel, MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP)) return FALSE;
  if (msg->wParam != VK_F1 && msg->wParam != VK_F2) return FALSE;
  HWND bar = SHFindMenuBar(topLevel);
  if (!bar || !IsWindowVisible(bar)) return FALSE;
  // Only the key-down presses; the key-up is still taken, so the window never sees a release
  // without its press.
  if (msg->message == WM_KEYDOWN) PressSoftKey(bar, msg->wParam == VK_F1 ? 0 : 1);
  return TRUE;
}

HWND SHFindMenuBar(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  for (HWND w = GetWindow(hwnd, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    wchar_t cls[32];
    GetClassName(w, cls, 32);
    // Only direct children are searched, and the first child of the strip class is the one
    // returned.
    if (std::wstring(cls) == kSoftKeyBarClass) return w;
  }
  return nullptr;
}
