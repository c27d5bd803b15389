/*
 * Shared window plumbing for the solver and grapher pages. OnPaint has the derived PaintPage draw
 * into an off-screen buffer as large as the client area plus m_nPaintMargin, then copies only the
 * client area to the window. OnEraseBkgnd erases nothing because that copy covers every client
 * pixel. PageRectOf places a page over the parent's client area and moves it down when a square
 * screen's frame starts above the screen.
 */
#include "pages/math/math_page_wnd.h"

#include "common/app_environment.h"
#include "common/screen_buffer.h"

void FillWith(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void FrameWith(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

BOOL CMathPageWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CMathPageWnd::OnPaint() {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(m_hWnd, &ps);
  CRect client;
  GetClientRect(&client);
  CSTScreenBuffer buffer;
  buffer.Create(client.Width() + m_nPaintMargin, client.Height() + m_nPaintMargin, target);
  // Without a bitmap the buffer gives no context, so nothing is painted or copied, and EndPaint
  // still ends the paint pass.
  if (HDC dc = buffer.GetBitmap() ? buffer.GetDC() : nullptr) {
    PaintPage(dc);
    if (target) BitBlt(target, 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
  }
  EndPaint(m_hWnd, &ps);
}

CRect CMathPageWnd::PageRectFromParent() const {
  CWnd* parent = GetParent();
  return parent ? PageRectOf(parent) : CRect();
}

CRect CMathPageWnd::PageRectOf(CWnd* parent) {
  CRect rect;
  parent->GetClientRect(&rect);
  if (GetScreenOrientation() == 2) {
    // On a square screen the frame may start above the screen's edge (its menu bar hidden).
    CRect window;
    parent->GetWindowRect(&window);
    // Example: a frame whose top is at -26 moves the rectangle 26 pixels down.
    if (window.top < 0) rect.OffsetRect(0, -window.top);
  }
  return rect;
}
