#include "pages/datetime/date_picker_dlg.h"

#include "common/app_environment.h"
#include "common/settings.h"

namespace {

// The picker's place in the dialog and the title's, in client pixels of the 1x screens (times
// the screen scale, like the picker's own font and cells).
const CRect kPickerRect(2, 20, 193, 38);
const CRect kTitleRect(2, 2, 198, 18);
constexpr int kTitleFontHeight = 17;

CRect Scaled(const CRect& r) {
  const int s = g_ScreenScale;
  return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s);
}

const COLORREF kOuterFrame = RGB(80, 100, 128);
const COLORREF kInnerFrame = RGB(112, 132, 168);
const COLORREF kBand = RGB(128, 152, 192);

// Key codes that type a digit besides '0'..'9': the QWERTY letters that carry the digits (both
// cases) and the question-mark key for 0.
struct KeyDigit {
  UINT key;
  int digit;
};
const KeyDigit kLetterDigits[] = {
    {87, 1}, {119, 1}, {69, 2}, {101, 2}, {82, 3}, {114, 3}, {83, 4},  {115, 4},  {68, 5},  {100, 5},
    {70, 6}, {102, 6}, {90, 7}, {122, 7}, {88, 8}, {120, 8}, {67, 9},  {99, 9},   {63, 0},  {191, 0},
};

}  // namespace

CDatePickerDlg::CDatePickerDlg(CWnd* parent) : CDialog(IDD_DATE_PICKER, parent) {}

void CDatePickerDlg::SetDialogRect(int left, int top, int right, int bottom) {
  m_DialogRect = CRect(left, top, right, bottom);
  if (!m_hWnd) return;
  // Moved after a turn: the field's cells take the widths of the new screen shape too.
  MoveWindow(Scaled(m_DialogRect), TRUE);
  if (m_Picker.m_hWnd) {
    m_Picker.RecalcLayout();
    m_Picker.Invalidate();
  }
}

void CDatePickerDlg::SetDate(CMyDate date) {
  m_Date.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

void CDatePickerDlg::GetDate(CMyDate& out) const {
  out = CMyDate(m_Date.GetYear(), m_Date.GetMonth(), m_Date.GetDay(), 0, 0, 0);
}

int CDatePickerDlg::DigitOfKey(UINT key) {
  if (key >= '0' && key <= '9') return static_cast<int>(key - '0');
  for (const KeyDigit& k : kLetterDigits)
    if (k.key == key) return k.digit;
  return -1;
}

BOOL CDatePickerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The owner gives the place in pixels of the 1x screens; on the doubled screens everything
  // inside (the picker's font and cells) is twice as large, and so is the dialog.
  MoveWindow(Scaled(m_DialogRect), TRUE);
  m_Picker.Create(nullptr, L"DatePicker", WS_CHILD | WS_VISIBLE, Scaled(kPickerRect), this, IDC_DATE_PICKER_FIELD);
  if (g_OutputMode == L"European")
    m_Picker.SetDateOrder(DATE_ORDER_DAY_FIRST);
  else if (g_OutputMode == L"United States")
    m_Picker.SetDateOrder(DATE_ORDER_MONTH_FIRST);
  m_Picker.SetSolarDate(m_Date);
  m_Picker.SetActive(true);
  return TRUE;
}

void CDatePickerDlg::OnOK() {
  // The date typed is checked once, when it is chosen: a day typed before its month and year
  // stays as typed until then.
  m_Date = m_Picker.GetSolarDate();
  if (m_Picker.m_hWnd) m_Picker.DestroyWindow();
  CDialog::OnOK();
}

BOOL CDatePickerDlg::PreTranslateMessage(MSG* msg) {
  // Every key goes to the dialog itself, so neither the field nor the dialog navigation acts on
  // a key before the table in OnKeyUp has decided what it means.
  if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) {
    SendMessage(msg->message, msg->wParam, msg->lParam);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CDatePickerDlg::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  (void)repeat;
  (void)flags;
  if (key == VK_RETURN) {
    OnOK();
    return;
  }
  // Back closes it as it closes every dialog, the date left as it was; Backspace is Back here,
  // the cells having nothing to delete.
  if (key == VK_ESCAPE || key == VK_BACK) {
    OnCancel();
    return;
  }
  if (key == VK_LEFT || key == VK_RIGHT) {
    if (m_Picker.m_hWnd) m_Picker.SendMessage(WM_KEYUP, key, 0);
    return;
  }
  const int digit = DigitOfKey(key);
  if (digit < 0 || !m_Picker.m_hWnd) return;
  const wchar_t text[2] = {static_cast<wchar_t>(L'0' + digit), 0};
  m_Picker.InputChar(CString(text));
}

void CDatePickerDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, client.Width() + 1, client.Height() + 1);
  CBitmap* old = memory.SelectObject(&bitmap);
  DrawTitle(&memory, client);
  dc.BitBlt(0, 0, client.Width() + 1, client.Height() + 1, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

void CDatePickerDlg::DrawTitle(CDC* dc, const CRect& client) {
  CRect r = client;
  dc->FillSolidRect(&r, kOuterFrame);
  r.InflateRect(-1, -1);
  dc->FillSolidRect(&r, kInnerFrame);
  r.InflateRect(-1, -1);
  dc->FillSolidRect(&r, kBand);

  LoadSkinFonts();
  CFont font;
  font.CreateFont(kTitleFontHeight * g_ScreenScale, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, L"Tahoma");
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetTextColor(RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  CRect titleRect = Scaled(kTitleRect);
  dc->DrawText(m_strTitle, &titleRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  dc->SelectObject(oldFont);
  font.DeleteObject();
}
