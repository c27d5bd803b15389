// What the control window procedures share: their per-window state, how they tell their parent,
// and the few plain drawing steps of the phone look.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"

namespace controls {

// Colours of the phone look.
constexpr COLORREF kFieldColor = RGB(255, 255, 255);
constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kGrayText = RGB(128, 128, 128);
constexpr COLORREF kFrameColor = RGB(96, 96, 96);
constexpr COLORREF kFocusColor = RGB(0, 64, 160);
constexpr COLORREF kSelectionColor = RGB(0, 64, 160);
constexpr COLORREF kSelectionText = RGB(255, 255, 255);
constexpr COLORREF kButtonFace = RGB(224, 228, 236);
constexpr COLORREF kButtonPressed = RGB(160, 176, 208);
constexpr COLORREF kGridColor = RGB(192, 192, 192);

// One state object per control window, made at WM_NCCREATE and freed at WM_NCDESTROY.
template <class State>
class StateTable {
 public:
  State* Get(HWND hwnd) {
    auto it = map_.find(hwnd);
    return it == map_.end() ? nullptr : it->second.get();
  }
  State* Make(HWND hwnd) {
    auto& slot = map_[hwnd];
    slot = std::make_unique<State>();
    return slot.get();
  }
  // The state a control procedure works on for `message`, made first at WM_NCCREATE.
  State* ForMessage(HWND hwnd, UINT message) {
    if (message == WM_NCCREATE) Make(hwnd);
    return Get(hwnd);
  }
  void Drop(HWND hwnd) { map_.erase(hwnd); }
  void Clear() { map_.clear(); }

 private:
  std::map<HWND, std::unique_ptr<State>> map_;
};

// WM_COMMAND (id, code) to the parent.
void NotifyCommand(HWND control, UINT code);
// WM_NOTIFY to the parent; hdr's sender fields are filled in. Returns the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR* hdr, UINT code);
DWORD StyleOf(HWND hwnd);
int ControlId(HWND hwnd);

// The font a control draws with: the one set with WM_SETFONT, else the control font.
HFONT UsedFont(HFONT set);
int LineHeight(HDC dc);
int TextWidth(HDC dc, const std::wstring& text);

void Fill(HDC dc, const RECT& r, COLORREF color);
void Frame(HDC dc, const RECT& r, COLORREF color, int width = 1);
// A control with WS_BORDER gets its one-pixel frame from the window manager, outside its client
// area; inside it the control marks the focus with a frame of the focus colour.
void FocusFrame(HDC dc, HWND hwnd, bool focused);
// BeginPaint, with the client rectangle put in `client` and filled with `color`.
HDC BeginFilledPaint(HWND hwnd, PAINTSTRUCT& ps, RECT& client, COLORREF color);
// WM_SETFOCUS / WM_KILLFOCUS: keeps the control's focus flag and repaints its focus mark; with
// `notify`, then tells the parent `code` by WM_COMMAND.
void FocusChanged(HWND hwnd, bool& focused, bool now, bool notify = false, UINT code = 0);
// Single line, clipped to r; align is DT_LEFT/DT_CENTER/DT_RIGHT, vertically centred.
void DrawLine(HDC dc, const std::wstring& text, RECT r, UINT align, COLORREF color);

// Shared message handling of every control: text, font, enable/visibility repaint. Returns true
// when handled (with *result).
struct CommonState {
  HFONT font = nullptr;
};
bool HandleCommon(CommonState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// What a control procedure does with a message it does not handle itself: the shared handling
// above, else the default window procedure.
LRESULT CommonOrDefault(CommonState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// GetMessage for a modal loop. At WM_QUIT it posts the quit again, so that the loop owning the
// application sees it too, and returns false: the modal loop ends. It returns false as well once
// the program is to end (RequestEnd): the loop ends as its Back would.
bool GetModalMessage(MSG& msg);

// Called by RegisterControlClasses for each class.
void RegisterOne(LPCWSTR name, WNDPROC proc, bool doubleTaps = false);

// The window procedures.
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TrackBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT UpDownProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TabProc(HWND, UINT, WPARAM, LPARAM);

}  // namespace controls
