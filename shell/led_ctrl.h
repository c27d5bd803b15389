// CLEDCtrl: the calculator's LED display window (window text "LED", control id 1234), a member of
// the main frame. It owns the display model (led_model.h) and gives it a window: painting
// (led_paint.cpp), the function-syntax tip, the hold timer of the scroll arrows, stylus taps, the
// display's own arrow keys and the notifications to the frame. It reads "led.dat" from the program folder when it is constructed
// and writes it when it is destroyed.
//
// Left and Right on the expression line: the frame's key-up presses BTN_CURSOR_LEFT/RIGHT, and
// the display's key-down leaves the cursor alone, so one key press moves the cursor once.
#pragma once

#include "platform/mfc/wnd.h"
#include "shell/led_model.h"
#include "shell/visual_help_ctrl.h"

class CDC;

constexpr UINT LED_CONTROL_ID = 1234;

// What the display asks of the frame that owns it.
class CLEDFrameLink {
 public:
  virtual ~CLEDFrameLink() = default;
  // A macro is being edited (the result line then says so).
  virtual BOOL IsMacroEditing() const = 0;
};

class CLEDCtrl : public CWnd, public CLEDModel {
 public:
  CLEDCtrl();
  ~CLEDCtrl() override;

  void SetFrameLink(CLEDFrameLink* link) { m_pFrameLink = link; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Paints into an off-screen bitmap of the client size, then copies it in one transfer
  // (led_paint.cpp). Painting also measures the current line's tokens, fixes its visible window
  // and records the caret position for the syntax tip.
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

  // Repaints, then shows the syntax tip; not right after "=", which has just hidden it.
  void RedrawAndHelp() override;
  void HideVisualHelp() override;

  // The function-syntax tip, a child of the frame shown near the cursor while a call is typed.
  CVisualHelpCtrl m_wndVisualHelp;

 protected:
  // The panel and its frame in the skin's border colours.
  void DrawFrame(CDC* dc);
  // Indicator row, "=" mark, expression line with cursor and scroll arrows, result line, formula
  // button and pending operator.
  void DrawDisplay(CDC* dc);
  void ShowSyntaxTip(int tokenIndex) override;
  void Repaint() override;
  void RepaintEqualsMark() override;
  BOOL IsMacroEditing() const override;
  void NotifyParent(UINT message) override;
  void StartHoldTimer() override;
  void StopHoldTimer() override;

 private:
  static CString StatePath();
  CLEDFrameLink* m_pFrameLink = nullptr;
  // Set when "=" marks an evaluated line (the tip is hidden then); the input processor's closing
  // repaint of that same key must not bring the tip back over the result.
  bool m_bTipHeldAfterEquals = false;
};
