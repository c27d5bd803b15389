// Painting a window through an off-screen bitmap of its client size, copied in one block, so the
// window never shows a half-drawn state (the display, the syntax tip, the formula lines, the skinned
// controls and dialogs).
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

// The same through raw handles, for windows that draw with HDC calls: draw(HDC) paints on a memory
// context the size of client, which is then copied to target at its origin. The background mode is
// left as the memory context has it.
template <typename Draw>
void PaintBufferedHdc(HDC target, const CRect& client, Draw draw) {
  HDC memory = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, client.Width(), client.Height());
  HGDIOBJ previous = SelectObject(memory, bitmap);
  draw(memory);
  BitBlt(target, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
}
