/*
 * Shows a stand-alone test window that fills the screen below the status strip. It paints a
 * coloured title band, a fixed sample line and the text typed so far. The typed text lives in the
 * file-level g_typed. CreateSubjectWindow clears it, so each new window starts empty, and the
 * window procedure appends to it and asks for a repaint. Printable keys add characters, taps add a
 * dot, and a screen rotation refits the window.
 */
#include "tools/screenshot/subject_window.h"

#include <string>

#include "platform/gdi/gdi.h"

namespace screenshot {
namespace {

constexpr LPCWSTR kClass = L"ScreenshotSubject";
std::wstring g_typed;

HFONT MakeFont(int height, LONG weight) {
  return CreateFont(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0x20,
                    L"Tahoma");
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // Sizes double on any screen with a side of 480 or more.
  const int s = GetSystemMetrics(SM_CYSCREEN) >= 480 || GetSystemMetrics(SM_CXSCREEN) >= 480 ? 2 : 1;

  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &client, white);
  DeleteObject(white);
  RECT band{0, 0, client.right, 40 * s};
  HBRUSH blue = CreateSolidBrush(RGB(40, 90, 170));
  FillRect(dc, &band, blue);
  DeleteObject(blue);

  SetBkMode(dc, TRANSPARENT);
  HFONT title = MakeFont(18 * s, FW_BOLD);
  HGDIOBJ old = SelectObject(dc, title);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawText(dc, L"Tallix", -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  DeleteObject(title);

  HFONT body = MakeFont(14 * s, FW_NORMAL);
  old = SelectObject(dc, body);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT line{8 * s, 52 * s, client.right - 8 * s, 80 * s};
  DrawText(dc, L"7 \u00D7 8 = 56", -1, &line, DT_LEFT | DT_SINGLELINE);
  RECT typed{8 * s, 84 * s, client.right - 8 * s, client.bottom};
  const std::wstring shown = L"Typed: " + g_typed;
  DrawText(dc, shown.c_str(), -1, &typed, DT_LEFT | DT_WORDBREAK);
  SelectObject(dc, old);
  DeleteObject(body);
  EndPaint(hwnd, &ps);
}

LRESULT SubjectProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(hwnd); return 0;
    // The background erase is skipped because Paint fills the whole client area white itself.
    case WM_ERASEBKGND: return 1;
    case WM_CHAR:
      // Control characters such as backspace and return are dropped, and input stops at 200
      // characters. The repaint is still requested.
      if (wParam >= 0x20 && g_typed.size() < 200) g_typed += static_cast<wchar_t>(wParam);
      // FALSE is enough because Paint covers every pixel of the client area.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
      g_typed += L"\u2022";  // a tap shows as a dot
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETTINGCHANGE:
      // This is the same geometry CreateSubjectWindow uses, taken from the rotated screen's
      // metrics.
      if (wParam == SETTINGCHANGE_SCREEN_ROTATED)
        MoveWindow(hwnd, 0, GetStatusStripHeight(), GetSystemMetrics(SM_CXSCREEN),
                   GetSystemMetrics(SM_CYSCREEN) - GetStatusStripHeight(), TRUE);
      return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateSubjectWindow() {
  WNDCLASS wc{};
  // The class is registered only once, so later calls reuse it.
  if (!GetClassInfo(nullptr, kClass, &wc)) {
    wc.lpfnWndProc = SubjectProc;
    wc.lpszClassName = kClass;
    RegisterClass(&wc);
  }
  g_typed.clear();
  const int top = GetStatusStripHeight();
  HWND hwnd = CreateWindowEx(0, kClass, L"Tallix", WS_VISIBLE, 0, top, GetSystemMetrics(SM_CXSCREEN),
                             GetSystemMetrics(SM_CYSCREEN) - top, nullptr, nullptr, nullptr, nullptr);
  // Focus is set so that WM_CHAR messages from scripted keys reach this window.
  if (hwnd) SetFocus(hwnd);
  return hwnd;
}

}  // namespace screenshot
