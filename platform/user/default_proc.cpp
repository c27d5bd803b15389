// The default window procedure and message boxes.
#include <algorithm>
#include <cstdio>

#include "platform/backend/backend.h"
#include "platform/core/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal.h"

namespace {

// Class brushes given as COLOR_x + 1 name these colours.
COLORREF SystemColor(int index) {
  // Any index not listed falls back to white.
  switch (index) {
    case COLOR_BACKGROUND: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_SCROLLBAR: return RGB(192, 192, 192);
    default: return RGB(255, 255, 255);
  }
}

LRESULT EraseWithClassBrush(HWND hwnd, HDC dc) {
  const user::Window& window = user::Of(hwnd);
  HBRUSH brush = window.cls ? window.cls->wc.hbrBackground : nullptr;
  // With no class brush or no DC, 0 is returned and the background is left unerased.
  if (!brush || !dc) return 0;
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto small = reinterpret_cast<std::uintptr_t>(brush);
  // Handles 1 to 32 are read as COLOR_x + 1 values, not brushes: COLOR_BTNFACE + 1 fills with
  // RGB(192,192,192) from a brush made and deleted here.
  if (small <= 32) {
    HBRUSH solid = CreateSolidBrush(SystemColor(static_cast<int>(small) - 1));
    FillRect(dc, &client, solid);
    DeleteObject(solid);
  } else {
    FillRect(dc, &client, brush);
  }
  return 1;
}

int FirstButtonOf(UINT type) {
  // The low four bits select the button set; the first button is the answer when no backend shows
  // the box.
  switch (type & 0xF) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL: case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd)) return 0;
  switch (message) {
    case WM_NCCREATE: return TRUE;
    // An unhandled WM_CLOSE destroys the window; a procedure that handles it itself can keep the
    // window.
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return EraseWithClassBrush(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT:
      // A null text clears the window's text.
      user::Of(hwnd).text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<LPWSTR>(lParam);
      const int room = static_cast<int>(wParam);
      if (!buffer || room <= 0) return 0;
      const std::wstring& text = user::Of(hwnd).text;
      // room counts the terminator: text "Hello" with room 4 copies "Hel" and returns 3.
      const int n = std::min(static_cast<int>(text.size()), room - 1);
      std::copy(text.begin(), text.begin() + n, buffer);
      buffer[n] = 0;
      return n;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(user::Of(hwnd).text.size());
    case WM_ACTIVATE: {
      // A window that becomes active takes the focus back to where it was inside it when it
      // was last active (the display after a message box), else takes it itself.
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus already on this window or inside it is left where it is.
        if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) {
          HWND last = user::Of(hwnd).lastFocus;
          // The remembered focus is used only while it is still a live, visible, enabled
          // descendant.
          const bool usable = last && IsWindow(last) && IsChild(hwnd, last) && IsWindowVisible(last) && IsWindowEnabled(last);
          SetFocus(usable ? last : hwnd);
        }
      }
      return 0;
    }
    default: return 0;
  }
}

// The answer for backing out of a box: Cancel where the box has one, Abort for abort/retry/ignore,
// No for yes/no, else OK.
int MessageBoxBackAnswer(UINT type) {
  switch (type & 0xF) {
    case MB_OKCANCEL: case MB_YESNOCANCEL: case MB_RETRYCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  // Once an end is requested, no box is shown and the back-out answer is returned at once.
  if (IsEndRequested()) return MessageBoxBackAnswer(type);
  // The box takes the keys: a key held in the window below has no more business there.
  CancelActiveWindowModes();
  const ModalLoopScope loop;
  if (platform::Backend* backend = platform::GetBackend())
    return backend->ShowMessageBox(owner, text ? text : L"", caption ? caption : L"", type);
  // Without a backend the box is written to stderr and its first button is taken as the answer.
  std::fprintf(stderr, "message box \"%s\": %s\n", WideToUtf8(caption ? caption : L"").c_str(),
               WideToUtf8(text ? text : L"").c_str());
  return FirstButtonOf(type);
}

BOOL MessageBeep(UINT) { return TRUE; }
