/*
 * Shows a modal message box as a top-most window across the lower half of the screen and runs its
 * own message loop until a key press or a tap gives an answer. A table maps the box type's low
 * four bits to the two soft-key answers and their labels; the key mapping, the painting and the
 * tap handling all read it through ButtonsOf. The window procedure draws from a global pointer to
 * the current box. ShowPhoneMessageBox saves and restores that pointer, so a box opened from
 * inside another box's loop nests.
 */
#include "platform/controls/message_box.h"

#include <string>

#include "platform/controls/control_common.h"

namespace {

constexpr LPCWSTR kBoxClass = L"PhoneMessageBox";

// `left` is the answer for the left soft key, Enter and a tap on the left half of the strip;
// `right` is the answer for the right soft key and a tap on the right half.
struct Buttons {
  UINT type;
  int left;
  const wchar_t* leftLabel;
  int right;  // 0: none
  const wchar_t* rightLabel;
};
// Three-button kinds keep their first two answers on the soft keys; Back gives the cancel one.
constexpr Buttons kButtons[] = {
    {MB_OK, IDOK, L"OK", 0, L""},
    {MB_OKCANCEL, IDOK, L"OK", IDCANCEL, L"Cancel"},
    {MB_ABORTRETRYIGNORE, IDRETRY, L"Retry", IDIGNORE, L"Ignore"},
    {MB_YESNOCANCEL, IDYES, L"Yes", IDNO, L"No"},
    {MB_YESNO, IDYES, L"Yes", IDNO, L"No"},
    {MB_RETRYCANCEL, IDRETRY, L"Retry", IDCANCEL, L"Cancel"},
};

const Buttons& ButtonsOf(UINT type) {
  for (const Buttons& b : kButtons)
    if (b.type == (type & 0xF)) return b;
  return kButtons[0];
}

struct Box {
  std::wstring text;
  std::wstring caption;
  UINT type = 0;
  int answer = 0;
};
Box* g_box = nullptr;

// The lower half of the screen, across it.
RECT BoxPlace() {
  // On a 240×320 screen this gives height 160 and the rectangle (0,160)–(240,320). Integer halving
  // puts an odd pixel above the box.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const int height = sh / 2;
  return RECT{0, sh - height, sw, sh};
}

LRESULT BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace controls;
  // Before a box is set up, messages get default handling.
  if (!g_box) return DefWindowProc(hwnd, message, wParam, lParam);
  const int scale = ControlScale();
  // `strip` is the soft-key strip height and `bar` the title bar height; the tap test in
  // ShowPhoneMessageBox uses the same 26-pixel strip.
  const int strip = 26 * scale, bar = 20 * scale;
  switch (message) {
    case WM_SETTINGCHANGE:
      // A box up while the screen turns stays the turned screen's lower half, its keys in sight.
      if (wParam == SETTINGCHANGE_SCREEN_ROTATED) {
        const RECT r = BoxPlace();
        MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
      }
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      RECT r{};
      HDC dc = BeginFilledPaint(hwnd, ps, r, kFieldColor);
      Frame(dc, r, kFrameColor);
      HGDIOBJ old = SelectObject(dc, DefaultControlFont());
      RECT title{r.left + 1, r.top + 1, r.right - 1, r.top + bar};
      Fill(dc, title, kSelectionColor);
      title.left += 4 * scale;
      DrawLine(dc, g_box->caption, title, DT_LEFT, kSelectionText);
      RECT body{r.left + 6 * scale, r.top + bar + 6 * scale, r.right - 6 * scale, r.bottom - strip};
      SetTextColor(dc, kTextColor);
      SetBkMode(dc, TRANSPARENT);
      DrawText(dc, g_box->text.c_str(), -1, &body, DT_WORDBREAK | DT_NOPREFIX);
      RECT keys{r.left + 1, r.bottom - strip, r.right - 1, r.bottom - 1};
      Fill(dc, keys, RGB(40, 56, 96));
      const Buttons& b = ButtonsOf(g_box->type);
      RECT left = keys, right = keys;
      left.left += 6 * scale;
      right.right -= 6 * scale;
      DrawLine(dc, b.leftLabel, left, DT_LEFT, RGB(255, 255, 255));
      if (b.right) DrawLine(dc, b.rightLabel, right, DT_RIGHT, RGB(255, 255, 255));
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int BoxAnswerOfKey(UINT type, UINT key, LPARAM keyData) {
  // A key held since before the box came (the one that brought it) repeats: that is no answer.
  if (keyData & (1L << 30)) return 0;
  const Buttons& b = ButtonsOf(type);
  if (key == VK_F1 || key == VK_RETURN) return b.left;
  if (key == VK_F2 && b.right) return b.right;
  if (key == VK_ESCAPE) return MessageBoxBackAnswer(type);
  return 0;
}

int AnswerBoxWithKey(UINT type, UINT key, LPARAM keyData) {
  const int answer = BoxAnswerOfKey(type, key, keyData);
  // A key that answers nothing is not claimed.
  if (answer) ClaimKeyPress(key);
  return answer;
}

int ShowPhoneMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  WNDCLASS existing{};
  if (!GetClassInfo(nullptr, kBoxClass, &existing)) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &BoxProc;
    wc.lpszClassName = kBoxClass;
    RegisterClass(&wc);
  }
  Box box{text ? text : L"", caption ? caption : L"", type, 0};
  Box* outer = g_box;
  g_box = &box;
  while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
  // Only an owner that was enabled is disabled and later re-enabled, so an owner that was already
  // disabled stays disabled.
  const bool disable = owner && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  const RECT place = BoxPlace();
  HWND hwnd = CreateWindowEx(WS_EX_TOPMOST, kBoxClass, box.caption.c_str(), WS_POPUP | WS_VISIBLE, place.left, place.top,
                             place.right - place.left, place.bottom - place.top, owner, nullptr, nullptr, nullptr);
  const Buttons& b = ButtonsOf(type);
  while (hwnd && IsWindow(hwnd) && !box.answer) {
    MSG msg{};
    // If GetModalMessage fails, the loop ends without an answer and the Back answer is returned.
    if (!controls::GetModalMessage(msg)) break;
    if (msg.message == WM_KEYDOWN) {
      box.answer = AnswerBoxWithKey(type, static_cast<UINT>(msg.wParam), msg.lParam);
      continue;
    }
    if (msg.message == WM_KEYUP || msg.message == WM_CHAR) continue;
    if (msg.message == WM_LBUTTONDOWN && msg.hwnd == hwnd) {
      RECT client{};
      GetClientRect(hwnd, &client);
      const int y = static_cast<SHORT>(HIWORD(msg.lParam)), x = static_cast<SHORT>(LOWORD(msg.lParam));
      // Taps count only in the bottom strip. The left half gives the left answer; the right half
      // gives the right answer only when the box has one. On a 240-wide OK/Cancel box, a tap at x
      // 150 gives IDCANCEL.
      if (y >= client.bottom - 26 * ControlScale()) {
        if (x < client.right / 2) box.answer = b.left;
        else if (b.right) box.answer = b.right;
      }
      continue;
    }
    // Other mouse messages are dropped, so the windows below get no taps while the box is up.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
    DeliverMessage(&msg);
  }
  if (disable) EnableWindow(owner, TRUE);
  if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  // The owner is reactivated only when no window became active after the box was destroyed.
  if (owner && IsWindowVisible(owner) && !GetActiveWindow()) SetActiveWindow(owner);
  g_box = outer;
  return box.answer ? box.answer : MessageBoxBackAnswer(type);
}
