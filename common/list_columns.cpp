/*
 * Sets a report list's column widths from the program's preferred widths and the measured width of
 * each column's texts, and gives the room one column's text has. Both measure against the client
 * width less the vertical scroll bar.
 */
#include "common/list_columns.h"

#include <algorithm>
#include <vector>

#include "common/app_environment.h"

namespace {

// The list draws each cell's text 3 pixels (times the scale) in from both of its edges; one more
// pixel keeps the last letter off the grid line.
int CellMargin() { return 7 * g_ScreenScale; }

int TextWidth(HDC dc, const CString& text) {
  SIZE size{};
  GetTextExtentPoint32(dc, text, text.GetLength(), &size);
  return static_cast<int>(size.cx);
}

// A heading longer than 127 characters is read, and measured, cut there; the buffer stays
// zero-terminated.
CString Heading(const CListCtrl& list, int column) {
  wchar_t text[128] = {};
  LVCOLUMN info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  info.cchTextMax = 127;
  list.GetColumn(column, &info);
  return CString(text);
}

}  // namespace

void FitListColumns(CListCtrl& list, std::span<const int> preferred, std::span<const int> least) {
  if (!list.GetSafeHwnd()) return;
  const int count = static_cast<int>(preferred.size());
  std::vector<int> needed(preferred.size(), 0);
  HDC dc = ::GetDC(list.m_hWnd);
  // The list's own font is selected into the screen DC so the measured widths match what the list
  // draws; the old object goes back before the DC is released.
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(list.SendMessage(WM_GETFONT));
  HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  for (int c = 0; c < count; ++c) {
    // A column with no preferred width needs 0 and stays hidden: neither its texts nor least widen
    // it.
    if (preferred[c] <= 0) continue;
    int widest = TextWidth(dc, Heading(list, c));
    for (int row = 0; row < list.GetItemCount(); ++row) widest = std::max(widest, TextWidth(dc, list.GetItemText(row, c)));
    needed[c] = widest + CellMargin();
    if (c < static_cast<int>(least.size())) needed[c] = std::max(needed[c], least[c]);
  }
  if (previous) SelectObject(dc, previous);
  ::ReleaseDC(list.m_hWnd, dc);

  CRect client;
  list.GetClientRect(&client);
  client.right -= ListViewScrollBarWidth(list.m_hWnd);
  int wide = 0, tight = 0, shares = 0;
  for (int c = 0; c < count; ++c) {
    wide += std::max(preferred[c], needed[c]);
    tight += needed[c];
    shares += std::max(preferred[c], 0);
  }
  const int spare = client.Width() - tight;
  for (int c = 0; c < count; ++c) {
    int width = std::max(preferred[c], needed[c]);
    // Example: room 300, preferred 200 and 100, needed 150 and 60: wide is 350, so the spare 90 is
    // shared 2 to 1, giving 210 and 90. Integer division can leave a few pixels unused.
    if (wide > client.Width()) {
      width = needed[c];
      if (spare > 0 && shares > 0 && preferred[c] > 0) width += spare * preferred[c] / shares;
    }
    list.SetColumnWidth(c, width);
  }
}

int ListColumnTextRoom(CListCtrl& list, int others) {
  if (!list.GetSafeHwnd()) return 0;
  CRect client;
  list.GetClientRect(&client);
  return client.Width() - ListViewScrollBarWidth(list.m_hWnd) - others - CellMargin();
}
