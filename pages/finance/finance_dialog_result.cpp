/*
 * Runs the full-screen result dialog that subclasses fill through FillList, InsertColumns and
 * SetTotalText, then fits every number into its space. OnInitDialog fills the list and places the
 * dialog, and PlaceList then sizes the list and calls FitNumbers, which moves total lines and list
 * columns to shorter scientific forms until they fit. The first fit keeps the cells as filled in
 * m_FilledCells, so every later fit after a screen rotation starts from the original texts. On
 * square screens a back image at the top right acts as a button through the mouse handlers.
 */
#include "pages/finance/finance_dialog_result.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/list_columns.h"
#include "common/settings.h"
#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/page_dialog_placement.h"
#include "platform/shell/shell.h"

namespace {

// Measures texts in a window's own font.
class TextMeasure {
 public:
  // The window's font is selected so Width measures as the window draws; with no font m_hPrevious
  // stays null and the destructor restores nothing.
  explicit TextMeasure(HWND wnd) : m_hWnd(wnd), m_hDC(::GetDC(wnd)) {
    if (HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessage(wnd, WM_GETFONT, 0, 0))) m_hPrevious = SelectObject(m_hDC, font);
  }
  ~TextMeasure() {
    if (m_hPrevious) SelectObject(m_hDC, m_hPrevious);
    ::ReleaseDC(m_hWnd, m_hDC);
  }
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Single-line width in pixels; 0 if the measurement fails, as size starts zeroed.
  int Width(const CString& text) const {
    SIZE size{};
    GetTextExtentPoint32(m_hDC, text, text.GetLength(), &size);
    return static_cast<int>(size.cx);
  }

 private:
  HWND m_hWnd;
  HDC m_hDC;
  HGDIOBJ m_hPrevious = nullptr;
};

}  // namespace

CFinanceResultDialog::CFinanceResultDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent) {}

void CFinanceResultDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_FINANCE_RESULT_LIST, m_List);
}

BOOL CFinanceResultDialog::OnInitDialog() {
  // Keeps WM_ACTIVATE messages that arrive during initialization from re-placing the dialog, since
  // OnInitDialog places it itself below.
  m_bInitializing = TRUE;
  CDialog::OnInitDialog();
  // Filling a long schedule takes a moment: the wait cursor shows it.
  HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  FillList();
  ::SetCursor(previous);
  SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  // Order matters: PlaceList sizes the list from the dialog's window rectangle, so the dialog is
  // made full screen first, and the fitting needs the rows FillList has already added.
  PlaceFullScreen();
  PlaceList();
  LoadBackImage();
  m_bInitializing = FALSE;
  return TRUE;
}

void CFinanceResultDialog::LoadBackImage() {
  m_BackRect.SetRectEmpty();
  if (!g_SquareScreen) return;
  // The resource chosen depends on the VGA screen; if loading fails, m_BackRect stays empty and
  // the image is neither drawn nor tappable.
  m_BackImage.LoadPngResource(nullptr, g_VgaScreen ? 191 : 190);
  if (!m_BackImage.GetBitmap()) return;
  // The rectangle is half the image's width because the image holds the normal and pressed faces
  // side by side.
  const int right = 240 * g_ScreenScale - 6;
  m_BackRect = CRect(right - m_BackImage.GetWidth() / 2, 5, right, m_BackImage.GetHeight() + 5);
}

void CFinanceResultDialog::DrawBackImage(CDC& dc) {
  if (!g_SquareScreen || m_BackRect.IsRectEmpty() || !m_BackImage.GetBitmap()) return;
  const int w = m_BackRect.Width();
  // The source x picks the face: 0 for normal, one face's width for pressed.
  TransparentImage(dc.m_hDC, m_BackRect.left, m_BackRect.top, w, m_BackRect.Height(),
                   m_BackImage.GetDC(), m_bBackPressed ? w : 0, 0, w, m_BackRect.Height(),
                   m_BackImage.GetKeyColor());
}

void CFinanceResultDialog::OnLButtonDown(UINT flags, CPoint point) {
  // Cleared on every press so that only a press that starts on the image can end as a back tap.
  m_bBackPressed = FALSE;
  if (g_SquareScreen && m_BackRect.PtInRect(point)) {
    m_bBackPressed = TRUE;
    // The stylus may leave the image over the list: its moves must still come here.
    SetCapture();
    InvalidateRect(&m_BackRect);
  }
  CDialog::OnLButtonDown(flags, point);
}

void CFinanceResultDialog::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bBackPressed) {
    m_bBackPressed = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    InvalidateRect(&m_BackRect);
    OnOK();
  }
  CDialog::OnLButtonUp(flags, point);
}

void CFinanceResultDialog::OnMouseMove(UINT flags, CPoint point) {
  CRect inner = m_BackRect;
  // Shrunk by 4 pixels on each side. Leaving it while pressed goes through OnLButtonUp, which
  // closes the dialog as a release would.
  inner.DeflateRect(4, 4);
  // Dragging off the image counts as letting go of it.
  if (m_bBackPressed && !inner.PtInRect(point)) {
    OnLButtonUp(flags, point);
    return;
  }
  CDialog::OnMouseMove(flags, point);
}

void CFinanceResultDialog::PlaceFullScreen() { PlacePageDialogFullScreen(*this); }

void CFinanceResultDialog::InsertColumns(const FINANCE_LIST_COLUMN* columns, int count) {
  for (int c = 0; c < count; ++c) {
    // Each preferred width is kept so that FitListColumns can refit the columns after a rotation
    // or a form change.
    m_ColumnWidths.push_back(columns[c].width * g_ScreenScale);
    m_List.InsertColumn(c, columns[c].heading, columns[c].format, m_ColumnWidths.back());
  }
}

void CFinanceResultDialog::PlaceList() {
  if (!m_List.m_hWnd) return;
  CRect w, l;
  GetWindowRect(&w);
  m_List.GetWindowRect(&l);
  const int s = g_ScreenScale;
  // On non-square screens, 26 scaled pixels are left free below the list. The list starts 100
  // scaled pixels down, below the total lines.
  const int bottom = (g_SquareScreen ? w.bottom : w.bottom - 26 * s) - 6;
  // Screen numbers given to the move as they are: the dialog sits at the screen's left edge.
  m_List.MoveWindow(l.left, 100 * s, w.right - 6 - l.left, bottom - 100 * s);
  FitNumbers();
}

void CFinanceResultDialog::SetTotalText(int control, const CString& text) {
  m_Totals.push_back(TotalLine{control, text});
  SetDlgItemText(control, text);
}

void CFinanceResultDialog::FitNumbers() {
  FitTotals();
  FitCells();
}

void CFinanceResultDialog::FitTotals() {
  for (const TotalLine& line : m_Totals) {
    CWnd* box = GetDlgItem(line.control);
    if (!box) continue;
    CRect place;
    box->GetClientRect(&place);
    const TextMeasure measure(box->m_hWnd);
    // The number is the text after the last space; with no space, ReverseFind gives -1, split is
    // 0, the label is empty and the whole text is treated as the number.
    const int split = line.text.ReverseFind(L' ') + 1;
    const CString label = line.text.Left(split);
    CString shown;
    // Forms are tried from the full text down; if not even the last form fits, that shortest form
    // is shown anyway.
    for (int form = 0; form < FINANCE_TEXT_FORMS; ++form) {
      shown = label + FinanceTextForm(line.text.Mid(split), g_OutputMode, form);
      if (measure.Width(shown) <= place.Width()) break;
    }
    box->SetWindowText(shown);
  }
}

void CFinanceResultDialog::FitCells() {
  if (!m_List.m_hWnd) return;
  const int columns = static_cast<int>(m_ColumnWidths.size());
  const int rows = m_List.GetItemCount();
  // Filled only on the first fit, so refits after a rotation start from the texts FillList left,
  // not from shortened ones.
  if (m_FilledCells.empty()) {
    for (int row = 0; row < rows; ++row) {
      std::vector<CString>& cells = m_FilledCells.emplace_back();
      for (int c = 0; c < columns; ++c) cells.push_back(m_List.GetItemText(row, c));
    }
  }
  const TextMeasure measure(m_List.m_hWnd);
  std::vector<int> forms(static_cast<size_t>(columns), 0);
  std::vector<bool> shown(static_cast<size_t>(columns), false);  // the texts of forms[c] are in
  for (;;) {
    for (int c = 0; c < columns; ++c) {
      if (shown[static_cast<size_t>(c)]) continue;
      shown[static_cast<size_t>(c)] = true;
      // In a shorter form the column is as wide as its numbers' scientific texts; a number as
      // filled that is no wider keeps that form.
      std::vector<CString> texts;
      // room is the width of the widest cell that this form actually changes: with 5.00 in form 1,
      // room is at least the width of 5.000000e+00, so 5.00, being narrower, stays as filled.
      int room = 0;
      for (const std::vector<CString>& cells : m_FilledCells) {
        texts.push_back(FinanceTextForm(cells[static_cast<size_t>(c)], g_OutputMode, forms[static_cast<size_t>(c)]));
        if (texts.back() != cells[static_cast<size_t>(c)]) room = std::max(room, measure.Width(texts.back()));
      }
      for (int row = 0; row < rows; ++row) {
        const CString& filled = m_FilledCells[static_cast<size_t>(row)][static_cast<size_t>(c)];
        const CString& text = measure.Width(filled) <= room ? filled : texts[static_cast<size_t>(row)];
        // Only changed cells are written, to spare a long schedule needless updates.
        if (m_List.GetItemText(row, c) != text) m_List.SetItemText(row, c, text);
      }
    }
    FitListColumns(m_List, m_ColumnWidths);
    CRect area;
    m_List.GetClientRect(&area);
    int total = 0;
    for (int c = 0; c < columns; ++c) total += m_List.GetColumnWidth(c);
    // The columns' widths, as set by FitListColumns, are summed and compared with the client width
    // less the scroll bar; the loop ends once they fit.
    if (total <= area.Width() - ListViewScrollBarWidth(m_List.m_hWnd)) return;
    // The widest column that has a shorter form gives way one step.
    int widest = -1;
    for (int c = 0; c < columns; ++c) {
      const size_t i = static_cast<size_t>(c);
      // A column already at the last form cannot give way any further.
      if (forms[i] + 1 >= FINANCE_TEXT_FORMS) continue;
      // Only columns where at least one cell reads as a finite number have a scientific form; a
      // column of plain text is never chosen.
      const bool shorter = std::any_of(m_FilledCells.begin(), m_FilledCells.end(), [&](const std::vector<CString>& cells) {
        return FinanceTextForm(cells[i], g_OutputMode, 1) != cells[i];
      });
      if (shorter && (widest < 0 || m_List.GetColumnWidth(c) > m_List.GetColumnWidth(widest))) widest = c;
    }
    // No column can shorten any further, so the loop ends with the list wider than its area.
    if (widest < 0) return;
    ++forms[static_cast<size_t>(widest)];
    // Only this column's texts are rebuilt on the next pass. Each pass advances one column by one
    // form, so there are at most 7 passes per column.
    shown[static_cast<size_t>(widest)] = false;
  }
}

BOOL CFinanceResultDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The input panel's setting change is answered with 0 here and is not passed on to CDialog.
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSIPINFO) {
    *result = 0;
    return TRUE;
  }
  // A rotation places the dialog and the list again, which refits the numbers from the texts as
  // filled, then falls through to the base handler.
  if (message == WM_SETTINGCHANGE && wParam == SETTINGCHANGE_SCREEN_ROTATED) {
    PlaceFullScreen();
    PlaceList();
    Invalidate();
  } else if (message == WM_ACTIVATE) {
    // The base handler runs first; the full-screen placement is then redone whenever the dialog
    // becomes active, except during initialization.
    const BOOL handled = CDialog::OnWndMsg(message, wParam, lParam, result);
    const UINT state = LOWORD(wParam);
    if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && !m_bInitializing && m_hWnd) {
      PlaceFullScreen();
    }
    return handled;
  }
  if (message == WM_ERASEBKGND) {
    *result = TRUE;  // the whole client area is painted in WM_PAINT
    return TRUE;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

void CFinanceResultDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  // Five border colours draw one-pixel rings from the outside in, and white fills what remains;
  // the loop stops early on a rectangle too small to hold them all.
  const COLORREF rings[] = {g_BorderColors[0], g_BorderColors[1], g_BorderColors[2],
                            g_BorderColors[3], g_BorderColors[4], RGB(255, 255, 255)};
  for (COLORREF c : rings) {
    if (r.IsRectEmpty()) break;
    dc.FillSolidRect(&r, c);
    r.DeflateRect(1, 1);
  }
  DrawFinanceTitle(dc, TitleText(), FinanceTitleBox(TitleBoxes()));
  DrawBackImage(dc);
}
