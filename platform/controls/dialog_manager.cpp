#include "platform/controls/dialog_manager.h"

#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/controls/control_common.h"
#include "platform/core/cstring.h"

namespace {

std::map<HWND, HFONT>& DialogFonts() {
  static std::map<HWND, HFONT> fonts;
  return fonts;
}

LRESULT CodeOf(HWND control) { return control ? SendMessage(control, WM_GETDLGCODE, 0, 0) : 0; }

void MoveFocus(HWND to) {
  if (!to) return;
  SetFocus(to);
  // An edit box selects all its text when the focus arrives by keys, so typing replaces it.
  if (CodeOf(to) & DLGC_HASSETSEL) SendMessage(to, EM_SETSEL, 0, -1);
}

bool Focusable(HWND w) {
  // The control's own visibility: the dialog itself may not be shown yet.
  const LONG_PTR style = GetWindowLong(w, GWL_STYLE);
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

}  // namespace

LPCWSTR DialogClassFor(int templateId) {
  static std::set<std::wstring> names;
  auto [it, added] = names.insert(L"Dialog " + std::to_wstring(templateId));
  WNDCLASS existing{};
  if (added || !GetClassInfo(nullptr, it->c_str(), &existing)) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefDialogProc;
    wc.lpszClassName = it->c_str();
    RegisterClass(&wc);
  }
  return it->c_str();
}

LRESULT DefDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT r{};
      GetClientRect(hwnd, &r);
      controls::Fill(reinterpret_cast<HDC>(wParam), r, controls::kFieldColor);
      return 1;
    }
    case WM_SETFONT: DialogFonts()[hwnd] = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: {
      auto it = DialogFonts().find(hwnd);
      return reinterpret_cast<LRESULT>(it == DialogFonts().end() ? nullptr : it->second);
    }
    case WM_CLOSE: SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_ACTIVATE: {
      // A dialog that becomes active gives the focus back to the control that had it, else to
      // its first control, so that what is typed goes into it at once.
      const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      if (LOWORD(wParam) != WA_INACTIVE && GetFocus() == hwnd) MoveFocus(GetNextDlgTabItem(hwnd, nullptr, FALSE));
      return result;
    }
    case WM_NCDESTROY: DialogFonts().erase(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

HFONT DialogFontFor(const DialogTemplate& tmpl) {
  static std::map<std::tuple<std::wstring, int, int>, HFONT> fonts;
  const int scale = ControlScale();
  auto key = std::make_tuple(tmpl.fontFace, tmpl.fontPoints, scale);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  // Character height: points x 110 / 72 pixels, so that the templates' texts fit the places
  // their dialog units give them.
  const int pixels = (tmpl.fontPoints * 110 + 36) / 72;
  std::wstring face = tmpl.fontFace;
  if (CompareTextNoCase(face.c_str(), L"MS Shell Dlg") == 0) face = L"Tahoma";
  HFONT font = CreateFont(-pixels * scale, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 5, 0x20, face.c_str());
  fonts[key] = font;
  return font;
}

SIZE DialogPixelSize(const DialogTemplate& tmpl) {
  return SIZE{DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy)};
}

bool CreateDialogControls(HWND dialog, const DialogTemplate& tmpl) {
  RegisterControlClasses();
  HFONT font = DialogFontFor(tmpl);
  SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HWND previous = nullptr;
  for (const DialogControl& c : tmpl.controls) {
    RECT r{c.x, c.y, c.x + c.cx, c.y + c.cy};
    MapDialogUnits(&r);
    HWND w = CreateWindowEx(c.exStyle, c.className.c_str(), c.text.c_str(), c.style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, dialog,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(c.id)), nullptr, nullptr);
    if (!w) return false;
    SendMessage(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const UINT add = c.className == WC_LISTBOX ? LB_ADDSTRING : CB_ADDSTRING;
    for (const std::wstring& item : c.items) SendMessage(w, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // An up-down with UDS_AUTOBUDDY takes the control made just before it.
    if (c.className == UPDOWN_CLASS && (c.style & UDS_AUTOBUDDY) && previous)
      SendMessage(w, UDM_SETBUDDY, reinterpret_cast<WPARAM>(previous), 0);
    previous = w;
  }
  return true;
}

bool IsDialogWindow(HWND w) {
  wchar_t cls[32];
  GetClassName(w, cls, 32);
  return std::wcsncmp(cls, L"Dialog ", 7) == 0;
}

namespace {

// The controls a dialog's focus moves over, in template order; a shown child dialog (a page)
// lends its own controls in its place.
void FocusOrder(HWND dialog, std::vector<HWND>& out) {
  for (HWND w : ChildrenInOrder(dialog)) {
    if (IsDialogWindow(w) && (GetWindowLong(w, GWL_STYLE) & WS_CHILD)) {
      if (GetWindowLong(w, GWL_STYLE) & WS_VISIBLE) FocusOrder(w, out);
      continue;
    }
    out.push_back(w);
  }
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> all;
  FocusOrder(dialog, all);
  const int n = static_cast<int>(all.size());
  if (n == 0) return nullptr;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (control && (all[static_cast<size_t>(i)] == control || IsChild(all[static_cast<size_t>(i)], control))) at = i;
  for (int k = 1; k <= n; ++k) {
    int i = at < 0 ? (previous ? n - k : k - 1) : ((at + (previous ? -k : k)) % n + n) % n;
    HWND w = all[static_cast<size_t>(i)];
    if (Focusable(w)) return w;
  }
  return at >= 0 ? all[static_cast<size_t>(at)] : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  (void)dialog;
  HWND from = control;
  if (!IsWindow(from)) return nullptr;
  std::vector<HWND> group = RadioGroupOf(from);
  const int n = static_cast<int>(group.size());
  for (int i = 0; i < n; ++i)
    if (group[static_cast<size_t>(i)] == from) {
      for (int k = 1; k < n; ++k) {
        HWND w = group[static_cast<size_t>(((i + (previous ? -k : k)) % n + n) % n)];
        if (IsWindowVisible(w) && IsWindowEnabled(w)) return w;
      }
    }
  return from;
}

namespace {

// Keys whose key-down a dialog used, each with that dialog: the same press's WM_CHAR and WM_KEYUP
// in that dialog are taken too. A release that went elsewhere (the press closed the dialog) leaves
// its key here; the key's next press starts afresh, and no other dialog loses its keys to it.
std::map<WPARAM, HWND>& UsedKeys() {
  static std::map<WPARAM, HWND> keys;
  return keys;
}

// The key whose press made a WM_CHAR: Enter, Back and Tab are the ones a dialog uses.
WPARAM DialogKeyOfCharacter(WPARAM ch) {
  switch (ch) {
    case L'\r': return VK_RETURN;
    case 27: return VK_ESCAPE;
    case L'\t': return VK_TAB;
    default: return 0;
  }
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  const WPARAM key = msg->wParam;
  if (msg->message == WM_CHAR || msg->message == WM_KEYUP) {
    const WPARAM asKey = msg->message == WM_CHAR ? DialogKeyOfCharacter(key) : key;
    const auto used = UsedKeys().find(asKey);
    if (!asKey || used == UsedKeys().end()) return FALSE;
    const bool ours = used->second == dialog;
    // A release ends the press, wherever it goes.
    if (msg->message == WM_KEYUP) UsedKeys().erase(used);
    return ours ? TRUE : FALSE;
  }
  if (msg->message != WM_KEYDOWN) return FALSE;
  UsedKeys().erase(key);  // a new press: whatever became of the last one's release
  HWND focus = GetFocus();
  if (focus && focus != dialog && !IsChild(dialog, focus)) focus = nullptr;
  const LRESULT code = CodeOf(focus);
  if (code & DLGC_WANTALLKEYS) return FALSE;
  // A dialog inside another window (a page) moves the focus but leaves Enter and Back alone.
  const bool childDialog = (GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) != 0;
  auto used = [&] {
    UsedKeys()[key] = dialog;
    return TRUE;
  };
  switch (key) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return FALSE;
      MoveFocus(GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0));
      return used();
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
      if (code & DLGC_WANTARROWS) return FALSE;
      const bool back = key == VK_UP || key == VK_LEFT;
      // Left/Right move the check along a radio group; Up/Down leave the group as anywhere else.
      if ((code & DLGC_RADIOBUTTON) && (key == VK_LEFT || key == VK_RIGHT)) {
        HWND next = GetNextDlgGroupItem(dialog, focus, back);
        if (next && next != focus) {
          SetFocus(next);
          SendMessage(next, BM_CLICK, 0, 0);
        }
        return used();
      }
      if (key == VK_LEFT || key == VK_RIGHT) return FALSE;  // left to the control
      MoveFocus(GetNextDlgTabItem(dialog, focus, back));
      return used();
    }
    case VK_RETURN:
      if (code & DLGC_BUTTON) {
        SendMessage(focus, BM_CLICK, 0, 0);
        return used();
      }
      if (childDialog) return FALSE;
      SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
      return used();
    case VK_ESCAPE:
      if (childDialog) return FALSE;
      SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
      return used();
    default: return FALSE;
  }
}

BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int maxCount) {
  return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  wchar_t text[16];
  if (isSigned) std::swprintf(text, 16, L"%d", static_cast<int>(value));
  else std::swprintf(text, 16, L"%u", value);
  return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  wchar_t text[64];
  if (translated) *translated = FALSE;
  if (!GetDlgItem(dialog, id)) return 0;
  GetDlgItemText(dialog, id, text, 64);
  wchar_t* end = nullptr;
  const wchar_t* p = text;
  while (*p == L' ') ++p;
  if (!*p) return 0;
  const long long v = std::wcstoll(p, &end, 10);
  while (end && *end == L' ') ++end;
  if (!end || *end) return 0;
  if (isSigned ? (v < -2147483648LL || v > 2147483647LL) : (v < 0 || v > 4294967295LL)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(v);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND w = GetDlgItem(dialog, id);
  if (!w) return FALSE;
  SendMessage(w, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (HWND w = GetDlgItem(dialog, id)) SendMessage(w, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL MapDialogRect(HWND, RECT* rect) {
  if (!rect) return FALSE;
  MapDialogUnits(rect);
  return TRUE;
}
