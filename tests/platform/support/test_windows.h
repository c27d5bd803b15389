// Test windows for the window-manager tests: a class whose procedure records the messages it gets
// ("name:WM_X") and paints its client area in its own colour, on a headless screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "tests/platform/support/fail_on_stall.h"

namespace testwin {

// One log shared by every recorder window, kept as a function-local static so each test file sees
// the same vector. WindowTest::SetUp empties it and Take drains it, so entries are always
// "name:WM_X" in delivery order since the last Take.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Per-window settings read by RecorderProc. Make fills in `paint`, and tests set `handler` through
// Behaviours()[hwnd].
struct Behaviour {
  // Colour that WM_PAINT fills the whole client area with; white unless Make is given another.
  COLORREF paint = RGB(255, 255, 255);
  bool fillOnErase = false;  // WM_ERASEBKGND fills with `erase` and returns 1
  COLORREF erase = RGB(0, 0, 0);
  // Runs first; return true to take the message with *result.
  std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> handler;
};

// Keyed by window handle. A window without an entry behaves as a default Behaviour. Entries are
// created by Make or by Behaviours()[w] and erased at that window's WM_NCDESTROY.
inline std::map<HWND, Behaviour>& Behaviours() {
  static std::map<HWND, Behaviour> map;
  return map;
}

// Only messages listed here are ever logged; any other message gets an empty name and RecorderProc
// skips it. For example, WM_USER + 1 logs as "WM_USER+1".
inline std::string NameOf(UINT message) {
  static const std::map<UINT, std::string> names = {
      {WM_CREATE, "WM_CREATE"},       {WM_DESTROY, "WM_DESTROY"},         {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_PAINT, "WM_PAINT"},         {WM_ERASEBKGND, "WM_ERASEBKGND"},   {WM_TIMER, "WM_TIMER"},
      {WM_KEYDOWN, "WM_KEYDOWN"},     {WM_KEYUP, "WM_KEYUP"},             {WM_CHAR, "WM_CHAR"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_CLOSE, "WM_CLOSE"},         {WM_SETTINGCHANGE, "WM_SETTINGCHANGE"}, {WM_HOTKEY, "WM_HOTKEY"},
      {WM_USER, "WM_USER"},           {WM_USER + 1, "WM_USER+1"},         {WM_USER + 2, "WM_USER+2"},
      {WM_ACTIVATE, "WM_ACTIVATE"},   {WM_SIZE, "WM_SIZE"},
  };
  auto it = names.find(message);
  return it == names.end() ? std::string() : it->second;
}

// Reads at most 63 characters and casts each wide character to char, so only names in the ASCII
// range come through unchanged.
inline std::string WindowName(HWND hwnd) {
  wchar_t text[64] = {};
  GetWindowText(hwnd, text, 64);
  std::string out;
  for (const wchar_t* p = text; *p; ++p) out += static_cast<char>(*p);
  return out;
}

inline LRESULT RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::string name = NameOf(message);
  // WM_SIZE, WM_ACTIVATE, WM_SETFOCUS and WM_KILLFOCUS have names but are kept out of the log, so
  // logs show creation, painting, input and destruction only. Tests that check focus order record
  // it through a handler instead.
  if (!name.empty() && message != WM_SIZE && message != WM_ACTIVATE && message != WM_SETFOCUS &&
      message != WM_KILLFOCUS)
    Log().push_back(WindowName(hwnd) + ":" + name);
  auto found = Behaviours().find(hwnd);
  // A copy, not a reference. A handler may destroy its own window, and WM_NCDESTROY then erases
  // the map entry while the handler is still running. The copy keeps the handler and colours alive
  // until this call returns.
  Behaviour behaviour = found == Behaviours().end() ? Behaviour{} : found->second;
  // The handler runs after logging, so a message it takes is still recorded.
  if (behaviour.handler) {
    LRESULT result = 0;
    if (behaviour.handler(hwnd, message, wParam, lParam, &result)) return result;
  }
  switch (message) {
    case WM_ERASEBKGND:
      // Returning 1 reports the background as erased. Without fillOnErase the message returns 0
      // and never reaches DefWindowProc.
      if (behaviour.fillOnErase) {
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH b = CreateSolidBrush(behaviour.erase);
        FillRect(reinterpret_cast<HDC>(wParam), &r, b);
        DeleteObject(b);
        return 1;
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint/EndPaint validate the window, so a second Pump sends no new WM_PAINT. A brush
      // is created and deleted on every paint.
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      HBRUSH b = CreateSolidBrush(behaviour.paint);
      FillRect(dc, &r, b);
      DeleteObject(b);
      EndPaint(hwnd, &ps);
      return 0;
    }
    // Erases the window's entry and returns without passing the message to DefWindowProc.
    case WM_NCDESTROY:
      Behaviours().erase(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

constexpr const wchar_t* kClass = L"TestRecorder";

inline void RegisterRecorder() {
  WNDCLASS wc{};
  // Makes the call repeatable: WindowTest::SetUp calls it before every test, and a second
  // RegisterClass of the same name fails.
  if (GetClassInfo(nullptr, kClass, &wc)) return;
  // CS_DBLCLKS lets a second quick tap arrive as WM_LBUTTONDBLCLK.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecorderProc;
  wc.lpszClassName = kClass;
  RegisterClass(&wc);
}

// A shown window painting in `colour`: top-level when parent is null, else a child.
inline HWND Make(const wchar_t* name, RECT r, HWND parent = nullptr, COLORREF colour = RGB(255, 255, 255),
                 DWORD extraStyle = 0, int id = 0) {
  DWORD style = WS_VISIBLE | extraStyle | (parent ? WS_CHILD : 0);
  // The rectangle becomes position plus size: {10,100,110,200} gives a 100x100 window at (10,100).
  // `id` travels in the menu argument and becomes the child's control ID (GetDlgCtrlID).
  HWND w = CreateWindowEx(0, kClass, name, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                          reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  // Set after CreateWindowEx returns, so messages sent during creation (WM_CREATE) paint with the
  // default white.
  Behaviours()[w].paint = colour;
  return w;
}

// Each test runs on a fresh headless screen with an empty log; a stall fails the test
// (fail_on_stall.h).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and map are statics that outlive each test, so they are emptied here, after the
    // fresh screen is started.
    headless::Start();
    RegisterRecorder();
    Log().clear();
    Behaviours().clear();
  }
  void TearDown() override {
    headless::Stop();
    // Drops entries of windows still alive at the end so none carry into the next test.
    Behaviours().clear();
  }
  // Returns the messages logged since the last Take and clears them, so each expectation sees only
  // what its own steps caused.
  static std::vector<std::string> Take() {
    std::vector<std::string> out = Log();
    Log().clear();
    return out;
  }
};

using Strings = std::vector<std::string>;

}  // namespace testwin
