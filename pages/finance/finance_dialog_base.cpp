/*
 * Provides the full-screen input dialog base. OnInitDialog lays out the controls for the screen
 * shape, places the dialog and creates the number pad under the fields, and only then asks the
 * subclass for its initial values and fits each field's text. OnWndMsg sends this dialog's own pad
 * keys to OnOK or Calculate. On a screen turn it redoes layout, placement, text fitting and pad
 * position in that order. Smaller fonts made for overflowing fields are owned in m_FittedFonts
 * until the field returns to the dialog's font.
 */
#include "pages/finance/finance_dialog_base.h"

#include <cwchar>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/text_fit.h"
#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/page_dialog_placement.h"
#include "platform/controls/controls.h"
#include "platform/shell/shell.h"

CFinanceInputDialog::CFinanceInputDialog(UINT templateId, UINT padId, CWnd* parent)
    : CDialog(templateId, parent), m_nPadId(padId) {}

// Landscape puts a pad 54*s high and 312*s wide at the bottom left; other shapes put one 84*s high
// across the width. With s = 2 in portrait, the pad is 168 pixels high, ending 3 above the bottom.
CRect CFinanceInputDialog::PadRect(const CRect& client) {
  const int s = g_ScreenScale;
  if (g_LandscapeScreen) {
    return CRect(client.left + 3, client.bottom - 3 - 54 * s, client.left + 3 + 312 * s,
                 client.bottom - 3);
  }
  return CRect(client.left + 3, client.bottom - 3 - 84 * s, client.right - 2, client.bottom - 3);
}

void CFinanceInputDialog::PlaceFullScreen() { PlacePageDialogFullScreen(*this); }

BOOL CFinanceInputDialog::OnInitDialog() {
  // Set for the whole setup, so a WM_ACTIVATE received meanwhile does not move the dialog.
  m_bInitializing = TRUE;
  CDialog::OnInitDialog();
  if (g_LandscapeScreen || g_SquareScreen) RelayoutControls();
  SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  PlaceFullScreen();

  CRect client;
  GetClientRect(&client);
  m_NumberPad.SetMode(3);
  m_NumberPad.m_FunctionIcons[0] = 5;
  m_NumberPad.m_FunctionIcons[1] = 6;
  m_NumberPad.m_FunctionIcons[2] = 6;
  // A failed creation is reported, but the dialog still opens without a pad; painting and the turn
  // handling check m_NumberPad.m_hWnd.
  if (!m_NumberPad.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE,
                          PadRect(client), this, m_nPadId)) {
    ::MessageBox(m_hWnd, L"Error Create Keyboard", L"Error", MB_OK);
  }
  // Fitting comes after the initial values so that it measures them.
  SetInitialValues();
  FitEveryFieldText();
  m_bInitializing = FALSE;
  return TRUE;
}

BOOL CFinanceInputDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SOFTKEY_COMMAND:
      // Only this dialog's own pad drives it; the frame's pad keys mean something else.
      if (static_cast<UINT>(lParam) == m_nPadId) {
        if (wParam == 0) OnOK();
        else if (wParam == 1) Calculate();
      }
      *result = 1;
      // Every soft-key command is consumed here, including keys other than 0 and 1 and keys of
      // other pads.
      return TRUE;
    case WM_SETTINGCHANGE:
      // The input panel coming or going changes nothing here.
      if (wParam == SPI_SETSIPINFO) {
        *result = 0;
        return TRUE;
      }
      if (wParam == SETTINGCHANGE_SCREEN_ROTATED) {
        g_LandscapeScreen = IsLandscapeScreen();
        RelayoutControls();
        PlaceFullScreen();
        FitEveryFieldText();
        if (m_NumberPad.m_hWnd) {
          CRect client;
          GetClientRect(&client);
          m_NumberPad.MoveWindow(PadRect(client));
          m_NumberPad.UpdateLayout();
          m_NumberPad.Invalidate();
        }
        Invalidate();
      }
      return CDialog::OnWndMsg(message, wParam, lParam, result);
    case WM_COMMAND:
      // Any change of an edit's text refits that field.
      if (HIWORD(wParam) == EN_CHANGE) FitFieldText(LOWORD(wParam));
      return CDialog::OnWndMsg(message, wParam, lParam, result);
    case WM_ERASEBKGND:
      *result = TRUE;  // the whole client area is painted in WM_PAINT
      return TRUE;
    case WM_ACTIVATE: {
      const BOOL handled = CDialog::OnWndMsg(message, wParam, lParam, result);
      const UINT state = LOWORD(wParam);
      // Activation re-places the dialog only after setup, and only after the base class has
      // handled the message.
      if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && !m_bInitializing && m_hWnd) {
        PlaceFullScreen();
      }
      return handled;
    }
    default:
      return CDialog::OnWndMsg(message, wParam, lParam, result);
  }
}

void CFinanceInputDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  dc.FillSolidRect(&r, g_BorderColors[0]);
  r.DeflateRect(1, 1);
  dc.FillSolidRect(&r, g_BorderColors[1]);
  r.DeflateRect(1, 1);
  dc.FillSolidRect(&r, m_NumberPad.GetTransparentColor());
  // The field area above the pad: three frame colours, then white.
  CRect pad;
  if (m_NumberPad.m_hWnd) m_NumberPad.GetClientRect(&pad);
  CRect area(r.left + 1, r.top + 1, r.right - 1, r.bottom - pad.Height() - 1);
  const COLORREF rings[] = {g_BorderColors[2], g_BorderColors[3], g_BorderColors[4], RGB(255, 255, 255)};
  for (COLORREF c : rings) {
    // Stops once the rings have used the area up.
    if (area.IsRectEmpty()) break;
    dc.FillSolidRect(&area, c);
    area.DeflateRect(1, 1);
  }
  if (const wchar_t* title = TitleText()) DrawFinanceTitle(dc, title, FinanceTitleBox(TitleBoxes()));
}

void CFinanceInputDialog::ClampCountField(int editId, int maximum) {
  CString text;
  GetDlgItemText(editId, text);
  if (ClampCountFieldText(text, maximum)) SetDlgItemText(editId, text);
}

void CFinanceInputDialog::FitFieldText(int editId) {
  CWnd* edit = GetDlgItem(editId);
  CFont* dialogFont = GetFont();
  LOGFONT look{};
  if (!edit || !dialogFont || !dialogFont->GetLogFont(&look)) return;
  wchar_t kind[16] = {};
  ::GetClassName(edit->m_hWnd, kind, 16);
  // Only single-line edit controls are fitted; other children keep their font.
  if (std::wcscmp(kind, WC_EDIT) != 0 || (edit->GetStyle() & ES_MULTILINE)) return;
  CString text;
  edit->GetWindowText(text);
  RECT area{};
  edit->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const TEXT_FIT_STRUCT line[] = {{text, static_cast<int>(area.right - area.left)}};
  CClientDC dc(edit);
  const int height = FitFontHeight(dc.GetSafeHdc(), look, look.lfHeight / 2, line);
  // operator[] adds an empty entry for each field measured; the entry holds a font only while the
  // field uses it.
  std::unique_ptr<CFont>& fitted = m_FittedFonts[editId];
  if (height == look.lfHeight) {
    if (!fitted) return;
    // The field goes back to the dialog's font before the fitted one is destroyed, so it never
    // holds a deleted font.
    edit->SetFont(dialogFont);
    fitted.reset();
    return;
  }
  LOGFONT current{};
  if (fitted && fitted->GetLogFont(&current) && current.lfHeight == height) return;
  auto smaller = std::make_unique<CFont>();
  look.lfHeight = height;
  if (!smaller->CreateFontIndirect(&look)) return;
  // The new font is set before the assignment destroys any earlier fitted font; if creation failed
  // above, the field keeps its current font.
  edit->SetFont(smaller.get());
  fitted = std::move(smaller);
}

void CFinanceInputDialog::FitEveryFieldText() {
  for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) FitFieldText(child->GetDlgCtrlID());
}
