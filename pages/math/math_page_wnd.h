// CMathPageWnd: what the equation solver and the function grapher pages share as windows: their
// place under the frame, their background and panel colours, painting through an off-screen
// buffer with nothing erased outside painting, and a double tap that acts as a second tap.
#pragma once

#include "platform/mfc/afxwin.h"

// Fills or frames a rectangle in one colour with a brush made for the call.
void FillWith(HDC dc, const RECT& r, COLORREF color);
void FrameWith(HDC dc, const RECT& r, COLORREF color);

class CMathPageWnd : public CWnd {
 public:
  void SetBkColor(COLORREF color) { m_crBack = color; }
  void SetPanelColor(COLORREF color) { m_crPanel = color; }
  COLORREF GetBkColor() const { return m_crBack; }
  COLORREF GetPanelColor() const { return m_crPanel; }

  // The whole page is painted by PaintPage; nothing is erased before it.
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  // A quick second tap on a key counts as another tap, not as something else.
  void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }

 protected:
  // `paintMargin`: how many pixels the off-screen buffer reaches beyond the client area on the
  // right and at the bottom (what is drawn there is never copied to the window).
  explicit CMathPageWnd(int paintMargin = 0) : m_nPaintMargin(paintMargin) {}

  // Draws the whole page on the off-screen buffer's context.
  virtual void PaintPage(HDC dc) = 0;

  // The parent's client rectangle, moved down on a square screen whose frame starts above it.
  CRect PageRectFromParent() const;
  static CRect PageRectOf(CWnd* parent);

  COLORREF m_crBack = 0xC09880;
  COLORREF m_crPanel = 0x806450;

 private:
  int m_nPaintMargin;
};
