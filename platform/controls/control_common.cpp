/*
 * Implements the helpers that the control window procedures share. They tell the parent about
 * events by WM_COMMAND or WM_NOTIFY, and they give plain GDI drawing steps: fill, frame,
 * single-line text and the focus frame. CommonOrDefault routes font, text and enable messages
 * through HandleCommon before the default window procedure. DefaultControlFont builds one font for
 * each ControlScale value on first use, and RegisterControlClasses registers each control class
 * only if its name is not yet known.
 */
#include "platform/controls/control_common.h"

#include <algorithm>

namespace controls {

void NotifyCommand(HWND control, UINT code) {
  HWND parent = GetParent(control);
  if (!parent) return;
  SendMessage(parent, WM_COMMAND, MAKELONG(static_cast<WORD>(ControlId(control)), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR* hdr, UINT code) {
  HWND parent = GetParent(control);
  // The sender fields are filled in before the parent check, so hdr is complete even when there is
  // no parent and 0 is returned.
  hdr->hwndFrom = control;
  hdr->idFrom = static_cast<UINT_PTR>(ControlId(control));
  hdr->code = code;
  if (!parent) return 0;
  return SendMessage(parent, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
int ControlId(HWND hwnd) { return GetDlgCtrlID(hwnd); }

HFONT UsedFont(HFONT set) { return set ? set : DefaultControlFont(); }

int LineHeight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  // The clamp to at least 1 matters when GetTextMetrics fails: tm stays zeroed and the height
  // would otherwise be 0.
  return std::max<int>(1, tm.tmHeight);
}

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

void Fill(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& r, COLORREF color, int width) {
  HBRUSH brush = CreateSolidBrush(color);
  RECT f = r;
  // Each pass draws one ring and shrinks the rectangle by a pixel on every side, stopping once it
  // is empty. For width 3 on a 4x4 rectangle, the rings are 4x4, then 2x2, then the loop stops at
  // 0x0.
  for (int i = 0; i < width && !IsRectEmpty(&f); ++i) {
    FrameRect(dc, &f, brush);
    InflateRect(&f, -1, -1);
  }
  DeleteObject(brush);
}

HDC BeginFilledPaint(HWND hwnd, PAINTSTRUCT& ps, RECT& client, COLORREF color) {
  HDC dc = BeginPaint(hwnd, &ps);
  client = RECT{};
  GetClientRect(hwnd, &client);
  Fill(dc, client, color);
  return dc;
}

void FocusChanged(HWND hwnd, bool& focused, bool now, bool notify, UINT code) {
  focused = now;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (notify) NotifyCommand(hwnd, code);
}

void DrawLine(HDC dc, const std::wstring& text, RECT r, UINT align, COLORREF color) {
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FocusFrame(HDC dc, HWND hwnd, bool focused) {
  if (!focused) return;
  RECT r{};
  GetClientRect(hwnd, &r);
  Frame(dc, r, kFocusColor);
}

bool HandleCommon(CommonState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
      // The handle is only stored, and a nonzero lParam asks for an immediate repaint.
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      *result = 0;
      return true;
    case WM_GETFONT:
      *result = reinterpret_cast<LRESULT>(state.font);
      return true;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      *result = 0;
      return true;
    case WM_SETTEXT:
      *result = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return true;
    default:
      return false;
  }
}

LRESULT CommonOrDefault(CommonState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleCommon(state, hwnd, message, wParam, lParam, &result)) return result;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool GetModalMessage(MSG& msg) {
  if (IsEndRequested()) return false;
  if (GetMessage(&msg, nullptr, 0, 0)) return true;
  // The exit code from WM_QUIT's wParam is carried into the reposted quit.
  PostQuitMessage(static_cast<int>(msg.wParam));
  return false;
}

void RegisterOne(LPCWSTR name, WNDPROC proc, bool doubleTaps) {
  WNDCLASS existing{};
  // If the name is already registered, its existing class and procedure are kept.
  if (GetClassInfo(nullptr, name, &existing)) return;
  WNDCLASS wc{};
  wc.style = doubleTaps ? CS_DBLCLKS : 0;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace controls

int ControlScale() {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  // Either side of 480 or more gives scale 2, so 480x640 gives 2 and 240x320 gives 1.
  return (w >= 480 || h >= 480) ? 2 : 1;
}

HFONT DefaultControlFont() {
  // The array is indexed by scale; slot 0 goes unused because ControlScale returns only 1 or 2.
  static HFONT fonts[3] = {nullptr, nullptr, nullptr};
  const int scale = ControlScale();
  if (!fonts[scale])
    fonts[scale] = CreateFont(-11 * scale, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 5, 0x20, L"Tahoma");
  return fonts[scale];
}

void RegisterControlClasses() {
  using namespace controls;
  RegisterOne(WC_STATIC, &StaticProc);
  RegisterOne(WC_BUTTON, &ButtonProc);
  RegisterOne(WC_EDIT, &EditProc);
  // Only the list box and the list view get CS_DBLCLKS, so only they receive double-click
  // messages.
  RegisterOne(WC_LISTBOX, &ListBoxProc, true);
  RegisterOne(WC_COMBOBOX, &ComboBoxProc);
  RegisterOne(WC_LISTVIEW, &ListViewProc, true);
  RegisterOne(TRACKBAR_CLASS, &TrackBarProc);
  RegisterOne(UPDOWN_CLASS, &UpDownProc);
  RegisterOne(WC_TABCONTROL, &TabProc);
}
