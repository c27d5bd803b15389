/*
 * Menus are heap objects that each hold a vector of rows, and every live handle is kept in one
 * registry set, so IsMenu can reject destroyed or foreign handles before any other function reads
 * a menu. Rows are looked up by position or by command id, and the id search also goes into
 * sub-menus; the editing, state and string functions all use that one lookup. ParseMenuText builds
 * a menu tree from the menu text, keeping a stack of open pop-ups, and LoadMenu passes it a
 * resource's bytes. TrackPopupMenu runs a nested message loop around one list window per open
 * level, and the window procedure paints the innermost level through a global pointer.
 */
#include "platform/controls/menu.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/core/cstring.h"
#include "platform/res/resources.h"

// One row of a menu. A pop-up row holds its sub-menu in `popup` and keeps id 0; other rows use
// `id`. `flags` keeps only the state and kind bits that InsertMenu stores, and DestroyMenu
// destroys `popup` together with the row's menu.
struct MenuItem {
  std::wstring text;
  UINT id = 0;
  UINT flags = 0;
  HMENU popup = nullptr;
};

// Completes the handle type, so an HMENU is the address of its row list.
struct HMENU__ {
  std::vector<MenuItem> items;
};

namespace {

// A function-local static, so the registry exists on first use whatever the static initialisation
// order. Only pointers in this set count as menus.
std::set<HMENU>& LiveMenus() {
  static std::set<HMENU> menus;
  return menus;
}

// Each new menu is registered at once, and DestroyMenu removes it before deleting it, so the set
// and the live allocations match one for one.
HMENU NewMenu() {
  HMENU m = new HMENU__;
  LiveMenus().insert(m);
  return m;
}

// The item by position or by command id (searching sub-menus too).
MenuItem* Find(HMENU menu, UINT item, UINT flags) {
  // Any call that names a destroyed or unknown menu ends here with null.
  if (!IsMenu(menu)) return nullptr;
  // By position, only direct rows are counted, pop-ups and separators included; a position at or
  // past the row count gives null.
  if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (MenuItem& it : menu->items) {
    // By id, pop-up rows and separators never match. The search is depth-first in row order, so
    // with rows [pop-up P holding id 5, item id 5] a search for 5 returns the row inside P.
    if (!it.popup && !(it.flags & MF_SEPARATOR) && it.id == item) return &it;
    if (it.popup)
      if (MenuItem* inner = Find(it.popup, item, flags)) return inner;
  }
  return nullptr;
}

}  // namespace

HMENU CreateMenu() { return NewMenu(); }
HMENU CreatePopupMenu() { return NewMenu(); }
BOOL IsMenu(HMENU menu) { return menu && LiveMenus().count(menu) ? TRUE : FALSE; }

// Sub-menus are destroyed first, recursively, so the whole tree goes with its root.
BOOL DestroyMenu(HMENU menu) {
  if (!IsMenu(menu)) return FALSE;
  for (MenuItem& it : menu->items)
    if (it.popup) DestroyMenu(it.popup);
  LiveMenus().erase(menu);
  delete menu;
  return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  if (!IsMenu(menu)) return FALSE;
  MenuItem item;
  // MF_BYPOSITION and any other bits only steer this call and are not stored. A separator always
  // gets an empty text.
  item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
  item.text = text && !(flags & MF_SEPARATOR) ? text : L"";
  if (flags & MF_POPUP) {
    item.popup = reinterpret_cast<HMENU>(idOrPopup);
    // A pop-up handle that is not a live menu fails the call before anything is inserted.
    if (!IsMenu(item.popup)) return FALSE;
  } else {
    item.id = static_cast<UINT>(idOrPopup);
  }
  // The default place is the end; position -1 (as UINT) always appends, whatever the flags.
  size_t at = menu->items.size();
  if (position != static_cast<UINT>(-1)) {
    if (flags & MF_BYPOSITION) {
      // An out-of-range position is clamped to the end: position 7 on a 3-row menu inserts at 3.
      at = std::min<size_t>(position, at);
    } else {
      // By command, the last direct non-pop-up row with that id wins, because the loop keeps
      // overwriting `at`. The new row goes before it. Sub-menus are not searched here, unlike
      // Find, and if no row matches the row is appended.
      for (size_t i = 0; i < menu->items.size(); ++i)
        if (!menu->items[i].popup && menu->items[i].id == position) at = i;
    }
  }
  // Inserting can reallocate the vector, so a MenuItem pointer obtained from Find before this call
  // no longer points at a row afterwards.
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), item);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  MenuItem* item = Find(menu, position, flags);
  if (!item) return FALSE;
  // Find may return a row inside a sub-menu, so the list that holds the row is found by comparing
  // addresses across every live menu. A removed pop-up row's sub-menu is detached but stays alive.
  for (HMENU m : LiveMenus()) {
    auto& list = m->items;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (&*it == item) {
        list.erase(it);
        return TRUE;
      }
  }
  return FALSE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  MenuItem* item = Find(menu, position, flags);
  if (!item) return FALSE;
  // The handle is read before removal, because erasing the row invalidates `item`. The sub-menu is
  // destroyed only after its row is gone.
  HMENU popup = item->popup;
  if (!RemoveMenu(menu, position, flags)) return FALSE;
  if (popup) DestroyMenu(popup);
  return TRUE;
}

// Returns -1 for a handle that is not a live menu.
int GetMenuItemCount(HMENU menu) { return IsMenu(menu) ? static_cast<int>(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
  if (!IsMenu(menu) || position < 0 || position >= GetMenuItemCount(menu)) return static_cast<UINT>(-1);
  const MenuItem& item = menu->items[static_cast<size_t>(position)];
  // A pop-up row reports -1, not the 0 stored in its id.
  return item.popup ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!IsMenu(menu) || position < 0 || position >= GetMenuItemCount(menu)) return nullptr;
  return menu->items[static_cast<size_t>(position)].popup;
}

int GetMenuString(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags) {
  MenuItem* found = Find(menu, item, flags);
  if (!found) return 0;
  const int n = static_cast<int>(found->text.size());
  // With no buffer or no room, the full length is returned so the caller can size a buffer.
  // Otherwise the count copied, without the terminator, is returned: for "Open" with maxCount 3 it
  // copies "Op", writes 0 at index 2 and returns 2.
  if (!buffer || maxCount <= 0) return n;
  const int copied = std::min(n, maxCount - 1);
  std::copy(found->text.begin(), found->text.begin() + copied, buffer);
  buffer[copied] = 0;
  return copied;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  // The same word carries the lookup mode (MF_BYPOSITION) and the new state, and only MF_GRAYED
  // and MF_DISABLED are taken from it, so passing MF_ENABLED (0) clears both. The previous bits
  // are returned, or -1 when no row is found.
  MenuItem* found = Find(menu, item, enable);
  if (!found) return static_cast<UINT>(-1);
  const UINT old = found->flags & (MF_GRAYED | MF_DISABLED);
  found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  // As in EnableMenuItem, `check` both picks the lookup mode and gives the new MF_CHECKED bit; the
  // previous bit is returned.
  MenuItem* found = Find(menu, item, check);
  if (!found) return static_cast<DWORD>(-1);
  const DWORD old = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = Find(menu, item, flags);
  // The stored flags include the MF_POPUP and MF_SEPARATOR kind bits, not only the state bits.
  return found ? found->flags : static_cast<UINT>(-1);
}

HMENU ParseMenuText(const std::string& text, std::string* error) {
  std::string ignored;
  // Lets the error path write to `error` unconditionally.
  if (!error) error = &ignored;
  // front() is the root and back() is the menu that new rows go into. POPUP pushes and END pops,
  // so back() is always the innermost open pop-up.
  std::vector<HMENU> stack{CreateMenu()};
  size_t start = 0;
  int lineNo = 0;
  // Every pushed sub-menu is already attached to its parent, so destroying the root frees the
  // whole tree. The following loop then finds those handles no longer live, and its calls return
  // FALSE.
  auto fail = [&](const std::string& why) -> HMENU {
    *error = "line " + std::to_string(lineNo) + ": " + why;
    DestroyMenu(stack.front());
    for (size_t i = 1; i < stack.size(); ++i) DestroyMenu(stack[i]);
    return nullptr;
  };
  // Using `<=` lets a text without a final newline still end with its last line. A final newline
  // yields one empty line, which is skipped. An empty text gives an empty root menu.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    size_t i = line.find_first_not_of(" \t\r");
    // Only a '#' that is the first non-blank character makes a comment line; a '#' later in a line
    // is part of the line.
    if (i == std::string::npos || line[i] == '#') continue;
    size_t wordEnd = line.find_first_of(" \t\r", i);
    std::string word = line.substr(i, wordEnd == std::string::npos ? std::string::npos : wordEnd - i);
    // Keywords are case-insensitive: "item", "Item" and "ITEM" all match.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string rest = wordEnd == std::string::npos ? "" : line.substr(wordEnd);
    std::string label;
    // The label lies between the first two double quotes, and there is no escape, so a label
    // cannot contain a quote. The text after the closing quote stays in `rest` for the id and the
    // options.
    const size_t q1 = rest.find('"');
    const size_t q2 = q1 == std::string::npos ? std::string::npos : rest.find('"', q1 + 1);
    if (q1 != std::string::npos) {
      if (q2 == std::string::npos) return fail("unclosed quote");
      label = rest.substr(q1 + 1, q2 - q1 - 1);
      rest = rest.substr(q2 + 1);
    }
    const std::wstring wide = CString(label.c_str()).str();
    if (word == "ITEM") {
      if (q1 == std::string::npos) return fail("ITEM \"<text>\" <id>");
      char* after = nullptr;
      // strtol skips leading blanks: for ` 1001 GRAYED` it gives id 1001 and leaves `after` at "
      // GRAYED". The id must lie in 0..0xFFFF.
      const long id = std::strtol(rest.c_str(), &after, 10);
      if (after == rest.c_str() || id < 0 || id > 0xFFFF) return fail("ITEM needs a command id");
      UINT flags = MF_STRING;
      std::string tail(after);
      for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Options are found as substrings of the upper-cased tail, so they may come in any case and
      // in any order.
      if (tail.find("GRAYED") != std::string::npos) flags |= MF_GRAYED;
      if (tail.find("CHECKED") != std::string::npos) flags |= MF_CHECKED;
      AppendMenu(stack.back(), flags, static_cast<UINT_PTR>(id), wide.c_str());
    } else if (word == "SEPARATOR") {
      AppendMenu(stack.back(), MF_SEPARATOR, 0, nullptr);
    } else if (word == "POPUP") {
      if (q1 == std::string::npos) return fail("POPUP \"<text>\"");
      HMENU sub = CreatePopupMenu();
      // The sub-menu is attached before it is pushed, so a later failure frees it through the
      // root.
      AppendMenu(stack.back(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub), wide.c_str());
      stack.push_back(sub);
    } else if (word == "END") {
      // The root is never popped, so stack.back() always stays a live menu.
      if (stack.size() < 2) return fail("END without POPUP");
      stack.pop_back();
    } else {
      return fail("unknown word " + word);
    }
  }
  // A POPUP still open at the end fails the whole text; the reported line is the text's last line.
  if (stack.size() != 1) return fail("POPUP without END");
  return stack.front();
}

HMENU LoadMenu(HINSTANCE, LPCWSTR id) {
  HRSRC found = FindResource(nullptr, id, RT_MENU);
  if (!found) return nullptr;
  // The bytes are passed with their size, so they need no terminator. The instance argument is not
  // used, and a parse error is dropped because no error string is passed.
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  return ParseMenuText(std::string(bytes, SizeofResource(nullptr, found)), nullptr);
}

// ---- The pop-up list ----

namespace {

constexpr LPCWSTR kPopupClass = L"PopupMenuList";

// State of one open list level. `current` is the highlighted row (-1 until the first Move), `done`
// ends the level's loop, and `chosen` is the command id the level returns.
struct Popup {
  HMENU menu = nullptr;
  int current = 0;
  bool done = false;
  UINT chosen = 0;
  HWND window = nullptr;
};
// Run saves the previous value and restores it on exit, so the local Popup objects of nested
// sub-menu lists form a stack.
Popup* g_popup = nullptr;  // the innermost open list

// Rows are 18 pixels at scale 1. Both the list height and the mapping from a tap to a row use this
// value.
int RowHeight() { return 18 * ControlScale(); }

bool Selectable(const MenuItem& it) { return !(it.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

// The top left corner that keeps a list of this size on the screen, nearest to (x, y).
POINT CornerOnScreen(int x, int y, int width, int height) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // std::max(0, ...) keeps clamp's upper bound at or above its lower bound when the list is wider
  // or taller than the screen. On a 240-pixel-wide screen, a 100-wide list at x 200 moves to x
  // 140.
  return POINT{std::clamp(x, 0, std::max(0, sw - width)), std::clamp(y, 0, std::max(0, sh - height))};
}

void KeepOnScreen(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  const POINT corner = CornerOnScreen(r.left, r.top, width, height);
  // The window is moved only if the corner actually changes.
  if (corner.x != r.left || corner.y != r.top) MoveWindow(hwnd, corner.x, corner.y, width, height, TRUE);
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A list open while the screen turns stays whole on the turned screen (an outer list too).
  if (message == WM_SETTINGCHANGE && wParam == SETTINGCHANGE_SCREEN_ROTATED) {
    KeepOnScreen(hwnd);
    return 0;
  }
  // Only the innermost list's messages get this handling. While a sub-menu is open, an outer
  // list's messages go to DefWindowProc.
  Popup* p = g_popup && g_popup->window == hwnd ? g_popup : nullptr;
  if (!p) return DefWindowProc(hwnd, message, wParam, lParam);
  using namespace controls;
  switch (message) {
    // BeginFilledPaint fills the background in WM_PAINT, so erasing is skipped.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      RECT r{};
      HDC dc = BeginFilledPaint(hwnd, ps, r, kFieldColor);
      HGDIOBJ old = SelectObject(dc, DefaultControlFont());
      const int rh = RowHeight(), scale = ControlScale();
      for (size_t i = 0; i < p->menu->items.size(); ++i) {
        const MenuItem& it = p->menu->items[i];
        // Row i spans i*rh to (i+1)*rh from the client top. Run uses the same mapping to turn a
        // tap's y into a row.
        RECT row{r.left, r.top + static_cast<LONG>(i) * rh, r.right, r.top + static_cast<LONG>(i + 1) * rh};
        if (it.flags & MF_SEPARATOR) {
          RECT line{row.left + 2 * scale, (row.top + row.bottom) / 2, row.right - 2 * scale, (row.top + row.bottom) / 2 + 1};
          Fill(dc, line, kGridColor);
          continue;
        }
        const bool current = static_cast<int>(i) == p->current;
        if (current) Fill(dc, row, kSelectionColor);
        RECT text = row;
        text.left += 4 * scale;
        std::wstring label = it.text;
        // The first nine rows get a digit prefix that matches the '1'–'9' keys in Run: row 0 shows
        // "1". The check mark is added after the digit, so it is drawn before it: "✓ 1 Open".
        if (i < 9) label = std::to_wstring(i + 1) + L" " + label;
        if (it.popup) label += L" \u25B8";
        if (it.flags & MF_CHECKED) label = L"\u2713 " + label;
        DrawLine(dc, label, text, DT_LEFT, current ? kSelectionText : (Selectable(it) ? kTextColor : kGrayText));
      }
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void Move(Popup& p, int delta) {
  const int n = static_cast<int>(p.menu->items.size());
  for (int k = 1; k <= n; ++k) {
    // The double modulo keeps the index non-negative: with current 0, delta -1 and n 5 it gives
    // ((0-1)%5+5)%5 = 4. From current -1 with delta 1, the first row tried is 0. Each row is tried
    // at most once, so a list with no selectable row leaves `current` unchanged.
    const int i = ((p.current + delta * k) % n + n) % n;
    if (Selectable(p.menu->items[static_cast<size_t>(i)])) {
      p.current = i;
      InvalidateRect(p.window, nullptr, FALSE);
      return;
    }
  }
}

// Declared ahead because Choose opens sub-menus through Run, and Run calls Choose.
UINT Run(HMENU menu, UINT flags, int x, int y, HWND owner);

void Choose(Popup& p, int row, HWND owner) {
  // A row out of range or not selectable is ignored, so a digit past the last row or a tap on a
  // separator does nothing.
  if (row < 0 || row >= static_cast<int>(p.menu->items.size())) return;
  const MenuItem& it = p.menu->items[static_cast<size_t>(row)];
  if (!Selectable(it)) return;
  p.current = row;
  if (it.popup) {
    RECT r{};
    GetWindowRect(p.window, &r);
    // The sub-menu opens with its top-left corner at this list's right edge, level with the row,
    // and its nested loop runs to the end here. A cancel (0) leaves this list open; a chosen id
    // closes this level too and is carried outward.
    const UINT chosen = Run(it.popup, TPM_LEFTALIGN, r.right, r.top + row * RowHeight(), owner);
    if (chosen) {
      p.chosen = chosen;
      p.done = true;
    }
    return;
  }
  p.chosen = it.id;
  p.done = true;
}

UINT Run(HMENU menu, UINT flags, int x, int y, HWND owner) {
  WNDCLASS existing{};
  // The class is registered on first use; later calls find it through GetClassInfo.
  if (!GetClassInfo(nullptr, kPopupClass, &existing)) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &PopupProc;
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
  }
  // A dead or empty menu returns 0, like a cancel, without showing a window.
  if (!IsMenu(menu) || menu->items.empty()) return 0;
  Popup p;
  p.menu = menu;
  // Starting at -1 makes Move(p, 1) land on the first selectable row. If no row is selectable,
  // `current` stays -1.
  p.current = -1;
  Move(p, 1);
  const int scale = ControlScale();
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, DefaultControlFont());
  int width = 80 * scale;
  // The width fits the widest row as it is drawn, with a digit prefix and the sub-menu arrow, plus
  // a margin. It is at least 80 pixels at scale 1 and is capped at the screen width below.
  for (const MenuItem& it : menu->items) width = std::max(width, controls::TextWidth(dc, L"9 " + it.text + L" \u25B8") + 10 * scale);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int height = static_cast<int>(menu->items.size()) * RowHeight() + 2;
  width = std::min(width, static_cast<int>(GetSystemMetrics(SM_CXSCREEN)));
  // (x, y) names the right, centre or bottom corner as the flags say. These shifts turn it into
  // the top-left corner before clamping to the screen.
  if (flags & TPM_RIGHTALIGN) x -= width;
  else if (flags & TPM_CENTERALIGN) x -= width / 2;
  if (flags & TPM_BOTTOMALIGN) y -= height;
  else if (flags & TPM_VCENTERALIGN) y -= height / 2;
  const POINT corner = CornerOnScreen(x, y, width, height);
  Popup* outer = g_popup;
  // The level becomes innermost before CreateWindowEx, so messages sent during creation already
  // reach this level's state.
  g_popup = &p;
  p.window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass, L"", WS_POPUP | WS_BORDER, corner.x, corner.y,
                            width, height, owner, nullptr, nullptr, nullptr);
  if (p.window) ShowWindow(p.window, SW_SHOWNA);
  const ModalLoopScope loop;
  while (p.window && !p.done && IsWindow(p.window)) {
    MSG msg{};
    if (!controls::GetModalMessage(msg)) break;
    if (msg.message == WM_KEYDOWN) {
      const UINT key = static_cast<UINT>(msg.wParam);
      if (key == VK_UP) Move(p, -1);
      else if (key == VK_DOWN) Move(p, 1);
      else if (key == VK_RETURN || key == VK_F1 || (key == VK_RIGHT && p.menu->items[static_cast<size_t>(std::max(p.current, 0))].popup)) Choose(p, p.current, owner);
      else if (key == VK_ESCAPE || key == VK_F2 || (key == VK_LEFT && outer)) p.done = true;
      else if (key >= '1' && key <= '9') Choose(p, static_cast<int>(key - '1'), owner);
      // Key presses are used up here and never delivered, so the window below does not see them.
      continue;
    }
    if (msg.message == WM_KEYUP || msg.message == WM_CHAR) continue;
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK) {
      // The row is the client y divided by the row height: y 40 with 18-pixel rows gives row 2.
      // The SHORT cast keeps a negative y negative. A tap on any other window, an outer list
      // included, ends this level as a cancel.
      if (msg.hwnd == p.window) Choose(p, static_cast<SHORT>(HIWORD(msg.lParam)) / RowHeight(), owner);
      else p.done = true;  // a tap elsewhere closes the list and goes nowhere else
      continue;
    }
    if (msg.message == WM_LBUTTONUP || msg.message == WM_MOUSEMOVE) continue;
    // All other messages go on to their windows.
    DeliverMessage(&msg);
  }
  // A delivered message may already have destroyed the window, so it is checked first.
  if (p.window && IsWindow(p.window)) DestroyWindow(p.window);
  g_popup = outer;
  // `chosen` stays 0 unless a row was picked, so a cancel returns 0.
  return p.done ? p.chosen : 0;
}

}  // namespace

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!IsMenu(menu)) return FALSE;
  // The menu takes the keys: a key held in the window below has no more business there.
  CancelActiveWindowModes();
  const UINT chosen = Run(menu, flags, x, y, owner);
  // With TPM_RETURNCMD the id is returned as the BOOL (0 on cancel), and no WM_COMMAND is sent.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // The command is sent only if something was chosen and the owner still exists after the loop.
  if (chosen && IsWindow(owner)) SendMessage(owner, WM_COMMAND, chosen, 0);
  return TRUE;
}
