// The phone screen: its pixels, its shape and rotation, the system metrics and the status strip
// that the phone's shell keeps at the top of the screen.
#include <cstdio>

#include "platform/backend/backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal.h"
#include "platform/user/screen_surface.h"

namespace {

// This is the shape used when the screen is first needed and after each reset.
constexpr int kDefaultWidth = 240;
constexpr int kDefaultHeight = 320;
constexpr LPCWSTR kStatusStripClass = L"PhoneStatusStrip";

// The surface starts with width 0, which EnsureScreen reads as "not sized yet".
gdi::Surface& Surface() {
  static gdi::Surface surface;
  return surface;
}
// This is null whenever no strip exists. ResetScreen only forgets it, because ResetWindowManager
// destroys the windows before it.
HWND g_strip = nullptr;
// -1 matches no real minute, so RefreshStatusStrip repaints until the first paint; at 13:05 the
// value is 785.
int g_stripMinute = -1;  // the minute of day the strip shows

bool IsPhoneShape(int w, int h) {
  struct Shape { int w, h; };
  // These six sizes are the only ones SetScreenSize accepts.
  static constexpr Shape kShapes[] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}, {480, 480}};
  for (const Shape& s : kShapes)
    if (s.w == w && s.h == h) return true;
  return false;
}

int Scale() {
  const gdi::Surface& s = Surface();
  // Every doubled shape has a side of at least 480: 640x480 gives 2, 320x240 gives 1.
  return (s.Width() >= 480 || s.Height() >= 480) ? 2 : 1;
}

// The strip shows the time of day, right-aligned, white on dark blue.
LRESULT StatusStripProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Erasing is skipped because WM_PAINT fills the whole client area.
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  HBRUSH back = CreateSolidBrush(RGB(16, 40, 88));
  FillRect(dc, &r, back);
  DeleteObject(back);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The painted minute is noted so RefreshStatusStrip invalidates only after the clock has moved
  // on.
  g_stripMinute = now.wHour * 60 + now.wMinute;
  wchar_t text[16];
  std::swprintf(text, 16, L"%d:%02d", now.wHour, now.wMinute);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  // The negative height asks for a 12-pixel character height, 24 on doubled screens.
  HFONT font = CreateFont(-12 * Scale(), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, CLEARTYPE_QUALITY,
                          0x20, L"Tahoma");
  HGDIOBJ old = SelectObject(dc, font);
  // The text keeps a right margin of 4 pixels, times the scale.
  r.right -= 4 * Scale();
  DrawText(dc, text, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(hwnd, &ps);
  return 0;
}

void PostRotationNotice() {
  // Messages are posted, so the windows handle the turn later from their loop. The strip is left
  // out.
  std::vector<HWND> tops = user::Of(user::Desktop()).children;
  for (HWND w : tops)
    if (w != g_strip && IsWindow(w)) PostMessage(w, WM_SETTINGCHANGE, SETTINGCHANGE_SCREEN_ROTATED, 0);
}

}  // namespace

namespace user {

gdi::Surface& Screen() {
  EnsureScreen();
  return Surface();
}

RECT ScreenRect() {
  EnsureScreen();
  return RECT{0, 0, Surface().Width(), Surface().Height()};
}

void EnsureScreen() {
  // The width test makes this idempotent; only the first call allocates.
  if (Surface().Width() == 0) Surface().Resize(kDefaultWidth, kDefaultHeight);
}

void ResetScreen() {
  g_strip = nullptr;
  Surface().Resize(kDefaultWidth, kDefaultHeight);
}

}  // namespace user

gdi::Surface& ScreenSurface() { return user::Screen(); }

BOOL SetScreenSize(int width, int height) {
  if (!IsPhoneShape(width, height)) return FALSE;
  // No default screen first: a start in another shape allocates its screen once.
  if (Surface().Width() == width && Surface().Height() == height) return TRUE;
  Surface().Resize(width, height);
  // The strip is stretched to the new width and scale without its own repaint, because the whole
  // screen is invalidated next.
  if (IsWindow(g_strip)) MoveWindow(g_strip, 0, 0, width, GetStatusStripHeight(), FALSE);
  user::InvalidateScreenRect(user::ScreenRect());
  if (platform::Backend* backend = platform::GetBackend()) backend->ScreenResized(width, height);
  PostRotationNotice();
  return TRUE;
}

BOOL RotateScreen() {
  user::EnsureScreen();
  const int w = Surface().Width(), h = Surface().Height();
  // A square screen does not change size, but the windows still get the rotation notice.
  if (w == h) {
    PostRotationNotice();
    return TRUE;
  }
  // A 240x320 screen becomes 320x240 through SetScreenSize, which sends the notice.
  return SetScreenSize(h, w);
}

int GetStatusStripHeight() {
  user::EnsureScreen();
  return 26 * Scale();
}

void ShowStatusStrip(bool show) {
  // Hiding destroys the strip. Showing while one exists does nothing.
  if (!show) {
    if (IsWindow(g_strip)) DestroyWindow(g_strip);
    g_strip = nullptr;
    return;
  }
  if (IsWindow(g_strip)) return;
  WNDCLASS wc{};
  // The class is registered only if no class of that name exists yet.
  if (!GetClassInfo(nullptr, kStatusStripClass, &wc)) {
    wc.lpfnWndProc = StatusStripProc;
    wc.lpszClassName = kStatusStripClass;
    RegisterClass(&wc);
  }
  g_strip = CreateWindowEx(WS_EX_NOACTIVATE, kStatusStripClass, L"", WS_VISIBLE, 0, 0, Surface().Width(),
                           GetStatusStripHeight(), nullptr, nullptr, nullptr, nullptr);
  // At the bottom of the z-order, any window placed over the strip covers it. SWP_NOACTIVATE keeps
  // the active window as it is.
  if (g_strip) SetWindowPos(g_strip, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool RefreshStatusStrip() {
  if (!IsWindow(g_strip)) return false;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The result is true whenever a strip exists, whether or not it repaints.
  if (now.wHour * 60 + now.wMinute != g_stripMinute) InvalidateRect(g_strip, nullptr, FALSE);
  return true;
}

int GetSystemMetrics(int index) {
  user::EnsureScreen();
  const int w = Surface().Width(), h = Surface().Height();
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return w;
    case SM_CYSCREEN: return h;
    // The strip's height is taken off even when no strip is shown: a 240x320 screen gives 294.
    case SM_CYFULLSCREEN: return h - GetStatusStripHeight();
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return 13 * Scale();
    case SM_CYCAPTION: case SM_CYMENU: return 26 * Scale();
    case SM_CXICON: case SM_CYICON: return 32 * Scale();
    case SM_CXSMICON: case SM_CYSMICON: return 16 * Scale();
    default: return 0;
  }
}

void ResetWindowManager() {
  // Windows go first, so anything their destruction leaves in the queue or timer list is cleared
  // by the steps after it.
  user::ResetWindows();
  user::ResetQueue();
  user::ResetTimers();
  user::ResetFocus();
  user::ResetInput();
  user::ResetScreen();
}
