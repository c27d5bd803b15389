// Windows that do not fit where they are shown: a visible top-level window that reaches outside
// the screen, or a visible child that reaches outside its parent's client area (the part outside
// is cut off and cannot be seen or tapped). Each is described on one line for a test's message.
#pragma once

#include <string>
#include <vector>

#include "platform/core/utf.h"
#include "platform/user/user.h"

namespace window_bounds {

inline std::string Describe(HWND w) {
  wchar_t cls[64] = {};
  wchar_t text[64] = {};
  GetClassName(w, cls, 64);
  GetWindowText(w, text, 64);
  RECT r{};
  GetWindowRect(w, &r);
  return WideToUtf8(cls) + " " + std::to_string(GetDlgCtrlID(w)) + " \"" + WideToUtf8(text) + "\" (" +
         std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

inline bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Walks w and its shown descendants; `room` is the screen area w must stay in.
inline void Collect(HWND w, const RECT& room, std::vector<std::string>& out) {
  if (!IsWindowVisible(w)) return;
  RECT r{};
  GetWindowRect(w, &r);
  if (r.right > r.left && r.bottom > r.top && !Inside(r, room)) out.push_back(Describe(w));
  RECT client{};
  GetClientRect(w, &client);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  OffsetRect(&client, origin.x, origin.y);
  for (HWND child = GetWindow(w, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    Collect(child, client, out);
}

inline RECT Screen() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// Every shown window of the program that is out of its place.
inline std::vector<std::string> OutOfPlace() {
  std::vector<std::string> out;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) Collect(w, Screen(), out);
  return out;
}

// The same for one window (a dialog) and what it holds.
inline std::vector<std::string> OutOfPlace(HWND top) {
  std::vector<std::string> out;
  Collect(top, Screen(), out);
  return out;
}

}  // namespace window_bounds
