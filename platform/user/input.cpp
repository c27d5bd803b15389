// Input from the backend: phone keys to the focus window (or the hot key's window), stylus
// events to the capture window or the window under the stylus, and the keyboard state.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/user/internal.h"

namespace {

struct HotKey {
  HWND hwnd;
  int id;
  UINT modifiers;  // without MOD_KEYUP
  UINT vk;
  bool releaseToo;  // registered with MOD_KEYUP: the release comes as WM_HOTKEY as well
};

std::vector<HotKey>& HotKeys() {
  static std::vector<HotKey> keys;
  return keys;
}

std::array<bool, 256> g_keyDown{};
// How much of the press going on now a caller took: its repeats and release, or its release only.
enum class Claim : unsigned char { None, Whole, Release };
std::array<Claim, 256> g_keyClaimed{};
bool g_capsToggled = false;
bool g_stylusDown = false;
POINT g_stylusPoint{0, 0};

// Double taps: a second press on the same window within this time and distance.
constexpr DWORD kDoubleTapMs = 500;
constexpr LONG kDoubleTapDistance = 4;
HWND g_lastTapWindow = nullptr;
DWORD g_lastTapTime = 0;
POINT g_lastTapPoint{0, 0};

UINT HeldModifiers() {
  UINT m = 0;
  if (g_keyDown[VK_SHIFT]) m |= MOD_SHIFT;
  if (g_keyDown[VK_CONTROL]) m |= MOD_CONTROL;
  if (g_keyDown[VK_MENU]) m |= MOD_ALT;
  return m;
}

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT pt) {
  MSG m{};
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  m.pt = pt;
  user::QueueInput(m);
}

LPARAM PackPoint(POINT p) {
  return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y))));
}

bool WantsDoubleTaps(HWND w) {
  const auto& cls = user::Of(w).cls;
  return cls && (cls->wc.style & CS_DBLCLKS);
}

}  // namespace

void InputKey(UINT vk, bool down) {
  vk &= 0xFF;
  const bool wasDown = g_keyDown[vk];
  g_keyDown[vk] = down;
  // Shift is a desktop keyboard's, not a phone key: held, it makes the letters capitals and Tab go
  // back (GetKeyState), and no window hears of it by itself.
  if (vk == VK_SHIFT) return;
  if (vk == VK_CAPITAL && down) g_capsToggled = !g_capsToggled;
  const UINT modifiers = HeldModifiers();
  for (const HotKey& k : HotKeys()) {
    if (k.vk != vk || k.modifiers != modifiers || !IsWindow(k.hwnd)) continue;
    if (down || k.releaseToo) {
      const WORD flags = static_cast<WORD>(modifiers | (down ? 0 : MOD_KEYUP));
      Post(k.hwnd, WM_HOTKEY, static_cast<WPARAM>(k.id), static_cast<LPARAM>(MAKELONG(flags, static_cast<WORD>(vk))),
           g_stylusPoint);
    }
    return;
  }
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target) return;
  // lParam: repeat count 1, bit 30 the previous state, bit 31 set on release.
  LPARAM lParam = 1;
  if (wasDown) lParam |= 1L << 30;
  if (!down) lParam |= static_cast<LPARAM>(1u << 31);
  Post(target, down ? WM_KEYDOWN : WM_KEYUP, vk, lParam, g_stylusPoint);
}

void InputChar(wchar_t ch) {
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (target) Post(target, WM_CHAR, static_cast<WPARAM>(ch), 1, g_stylusPoint);
}

void InputStylus(StylusAction action, POINT screenPoint) {
  if (action == StylusAction::Move && !g_stylusDown) return;  // the stylus only moves while touching
  if (action == StylusAction::Up && !g_stylusDown) return;
  g_stylusPoint = screenPoint;
  if (action == StylusAction::Down) g_stylusDown = true;
  if (action == StylusAction::Up) g_stylusDown = false;
  g_keyDown[VK_LBUTTON] = g_stylusDown;

  HWND target = GetCapture();
  if (!target) target = WindowFromPoint(screenPoint);
  if (!target) return;
  if (action == StylusAction::Down) {
    HWND top = user::TopLevelOf(target);
    if (top != GetActiveWindow() && !(user::Of(top).exStyle & WS_EX_NOACTIVATE) && !GetCapture()) {
      BringWindowToTop(top);
      SetActiveWindow(top);
    }
    if (!IsWindow(target)) return;
  }
  POINT client = screenPoint;
  ScreenToClient(target, &client);
  UINT message = WM_MOUSEMOVE;
  WPARAM keys = g_stylusDown ? MK_LBUTTON : 0;
  if (action == StylusAction::Down) {
    message = WM_LBUTTONDOWN;
    const DWORD now = GetTickCount();
    if (target == g_lastTapWindow && WantsDoubleTaps(target) && now - g_lastTapTime <= kDoubleTapMs &&
        std::abs(screenPoint.x - g_lastTapPoint.x) <= kDoubleTapDistance &&
        std::abs(screenPoint.y - g_lastTapPoint.y) <= kDoubleTapDistance) {
      message = WM_LBUTTONDBLCLK;
      g_lastTapWindow = nullptr;
    } else {
      g_lastTapWindow = target;
      g_lastTapTime = now;
      g_lastTapPoint = screenPoint;
    }
  } else if (action == StylusAction::Up) {
    message = WM_LBUTTONUP;
  }
  Post(target, message, keys, PackPoint(client), screenPoint);
}

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT vk) {
  if (!IsWindow(hwnd)) return FALSE;
  const bool releaseToo = (modifiers & MOD_KEYUP) != 0;
  modifiers &= ~MOD_KEYUP;
  for (const HotKey& k : HotKeys())
    if (k.vk == vk && k.modifiers == modifiers && IsWindow(k.hwnd) && !(k.hwnd == hwnd && k.id == id)) return FALSE;
  UnregisterHotKey(hwnd, id);
  HotKeys().push_back(HotKey{hwnd, id, modifiers, vk & 0xFF, releaseToo});
  return TRUE;
}

BOOL UnregisterHotKey(HWND hwnd, int id) {
  auto& keys = HotKeys();
  auto it = std::find_if(keys.begin(), keys.end(), [&](const HotKey& k) { return k.hwnd == hwnd && k.id == id; });
  if (it == keys.end()) return FALSE;
  keys.erase(it);
  return TRUE;
}

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  SHORT state = g_keyDown[static_cast<size_t>(vk)] ? static_cast<SHORT>(0x8000) : 0;
  if (vk == VK_CAPITAL && g_capsToggled) state |= 1;
  return state;
}

SHORT GetAsyncKeyState(int vk) { return GetKeyState(vk); }

void ClaimKeyPress(UINT vk) { g_keyClaimed[vk & 0xFF] = Claim::Whole; }

void ClaimKeyRelease(UINT vk) {
  Claim& claim = g_keyClaimed[vk & 0xFF];
  if (claim != Claim::Whole) claim = Claim::Release;
}

namespace user {

void ForgetHotKeysOf(HWND hwnd) {
  auto& keys = HotKeys();
  keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const HotKey& k) { return k.hwnd == hwnd; }), keys.end());
}

bool IsClaimedKeyMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return false;
  Claim& claim = g_keyClaimed[msg.wParam & 0xFF];
  if (claim == Claim::None) return false;
  const bool repeat = msg.message == WM_KEYDOWN && (msg.lParam & (1L << 30)) != 0;
  if (repeat) return claim == Claim::Whole;
  // The release ends the press that was taken; a fresh press (its release went missing) is the
  // window's again.
  claim = Claim::None;
  return msg.message == WM_KEYUP;
}

void ResetInput() {
  HotKeys().clear();
  g_keyDown.fill(false);
  g_keyClaimed.fill(Claim::None);
  g_capsToggled = false;
  g_stylusDown = false;
  g_stylusPoint = POINT{0, 0};
  g_lastTapWindow = nullptr;
}

}  // namespace user
