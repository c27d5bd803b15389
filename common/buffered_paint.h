// Painting a window through an off-screen bitmap of its client size, copied in one block, so the
// window never shows a half-drawn state (the display, the syntax tip and the formula lines).
#pragma once

#include "platform/mfc/afxwin.h"

// Runs draw(CDC*) on a memory context in transparent-background mode, then copies the result to
// the window. Nothing is drawn when the memory context or bitmap cannot be made.
template <typename Draw>
void PaintBuffered(CWnd* wnd, Draw draw) {
  CPaintDC dc(wnd);
  CRect client;
  wnd->GetClientRect(&client);
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  CBitmap buffer;
  if (!buffer.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return;
  CBitmap* previous = memory.SelectObject(&buffer);
  memory.SetBkMode(TRANSPARENT);
  draw(&memory);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}
