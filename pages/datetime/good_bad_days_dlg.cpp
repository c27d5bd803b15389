/*
 * Finds the days on which two or more biorhythm cycles are at their maximum (good) or minimum
 * (bad), and lists them in a full-screen dialog. The free functions work without a window:
 * ScanRemarkableDays counts days from the birth date up to RemarkableDaysEnd, and the format and
 * parse functions turn a row's date into text and back. The dialog rescans through ScanDays at
 * start-up and on each check box or years change. A click or Enter on a row parses its text and
 * hands the day to m_JumpToDay, closing only on true.
 */
#include "pages/datetime/good_bad_days_dlg.h"

#include <cwchar>

#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "common/settings.h"
#include "pages/finance/page_dialog_placement.h"
#include "platform/mfc/notify_map.h"
#include "platform/shell/shell.h"

namespace {

// A cycle is good on its maximum day and bad on its minimum day (day counts modulo the period).
struct CycleDays {
  int period;
  int maximumDay;
  int minimumDay;
  const wchar_t* name;
};
// Day d of life is at a cycle's maximum when d % period equals maximumDay. Day 258 is good, since
// 258 % 23 = 5 and 258 % 28 = 6, while its remainders 27 and 30 for the other two cycles match
// nothing.
const CycleDays kCycles[] = {
    {23, 5, 17, L"Physical"},
    {28, 6, 20, L"Emotional"},
    {33, 8, 24, L"Intellectual"},
    {38, 9, 28, L"Intuitional"},
};

// The years offered: 1 to 9, then 10 to 50 in steps of 5; 5 years at first.
const int kYearChoices[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};
// Index into kYearChoices, so 5 years; InitControls both selects it and scans with it.
constexpr int kFirstYearChoice = 4;

// The stay answer of NextFocus. In kFocusMoves, Left from the day list goes to the good box and
// Right goes to the bad box.
constexpr int kNone = -1;
// Keypad focus moves for Left, Up, Right, Down from each control.
const int kFocusMoves[4][4] = {
    {kNone, 3, kNone, 1},  // "Show good day"
    {kNone, 0, kNone, 2},  // "Show bad day"
    {1, kNone, 3, kNone},  // years box
    {0, kNone, 1, kNone},  // day list
};
const int kFocusControls[4] = {IDC_SHOW_GOOD_DAY, IDC_SHOW_BAD_DAY, IDC_YEARS_BOX, IDC_DAY_LIST};

constexpr WPARAM kInputPanelNotice = 224;       // SPI_SETSIPINFO
constexpr WPARAM kOrientationNotice = 0x3002;   // the screen turned
constexpr COLORREF kTitleColor = 0xFF8000;
constexpr COLORREF kIconMask = RGB(255, 0, 255);

// The names of the cycles that `pick` accepts, joined with ", ".
template <typename Pick>
int CycleText(Pick pick, CString& text) {
  // Each accepted name is prefixed with ", " and Mid(2) drops the first prefix, so ", Physical,
  // Intellectual" becomes "Physical, Intellectual". With no match the text is empty and 0 is
  // returned.
  CString joined;
  int count = 0;
  for (const CycleDays& c : kCycles)
    if (pick(c)) {
      joined += L", ";
      joined += c.name;
      ++count;
    }
  text = count ? joined.Mid(2) : CString();
  return count;
}

int ReadNumber(const std::wstring& text) {
  return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

}  // namespace

CMyDate RemarkableDaysEnd(const CMyDate& viewDate, int years) {
  CMyDate end(viewDate.GetYear() + years, 1, 1, 0, 0, 0);
  // Clamped, not moved to the 1st: a period from 29 February must not lose the whole February.
  end.SetDateTime(viewDate.GetYear() + years, viewDate.GetMonth(), viewDate.GetDay(), 0, 0, 0);
  return end;
}

std::vector<RemarkableDay> ScanRemarkableDays(const CMyDate& birthDate, const CMyDate& viewDate, int years,
                                              bool showGood, bool showBad) {
  std::vector<RemarkableDay> rows;
  const CMyDate end = RemarkableDaysEnd(viewDate, years);
  // Neither the view day nor the end day is listed. A view date before the birth date gives
  // negative counts, whose remainders never equal the positive maximumDay or minimumDay.
  const LONGLONG first = (viewDate - birthDate).GetDays() + 1;
  const LONGLONG last = (end - birthDate).GetDays() - 1;
  for (LONGLONG d = first; d <= last; ++d) {
    const int day = static_cast<int>(d);
    RemarkableDay good, bad;
    const int goodCount = CycleText([day](const CycleDays& c) { return day % c.period == c.maximumDay; }, good.cycles);
    const int badCount = CycleText([day](const CycleDays& c) { return day % c.period == c.minimumDay; }, bad.cycles);
    // A day is kept only when a shown side has two or more matching cycles; the date is built only
    // for kept days.
    if ((goodCount < 2 || !showGood) && (badCount < 2 || !showBad)) continue;
    const CMyDate date = birthDate + CTimeSpan(static_cast<LONG>(day), 0, 0, 0);
    // A day that is both good and bad gets its good row first.
    if (goodCount >= 2 && showGood) {
      good.dayCount = day;
      good.good = true;
      good.date = date;
      rows.push_back(good);
    }
    if (badCount >= 2 && showBad) {
      bad.dayCount = day;
      bad.date = date;
      rows.push_back(bad);
    }
  }
  return rows;
}

CString FormatRemarkableDate(const CMyDate& date, const CString& outputMode) {
  CString text;
  // Any other convention gives empty text, which ParseRemarkableDate rejects, so such rows cannot
  // be jumped to.
  if (outputMode == L"European")
    text.Format(L"%i/%i/%i", date.GetDay(), date.GetMonth(), date.GetYear());
  else if (outputMode == L"United States")
    text.Format(L"%i/%i/%i", date.GetMonth(), date.GetDay(), date.GetYear());
  return text;
}

bool ParseRemarkableDate(const CString& text, const CString& outputMode, CMyDate& out) {
  const std::wstring s = text.GetString();
  const size_t slash1 = s.find(L'/');
  // The first part and the year must be non-empty, but the middle part may be empty and then reads
  // as 0. Day and month are not range-checked.
  if (slash1 == std::wstring::npos || slash1 == 0) return false;
  const size_t slash2 = s.find(L'/', slash1 + 1);
  if (slash2 == std::wstring::npos || slash2 + 1 >= s.size()) return false;
  const int a = ReadNumber(s.substr(0, slash1));
  const int b = ReadNumber(s.substr(slash1 + 1, slash2 - slash1 - 1));
  const int year = ReadNumber(s.substr(slash2 + 1));
  // Any convention other than European reads the month first.
  const bool dayFirst = outputMode == L"European";
  out = CMyDate(year, dayFirst ? b : a, dayFirst ? a : b, 0, 0, 0);
  return true;
}

// ---- The dialog ----

BEGIN_MESSAGE_MAP(CGoodBadDayDlg, CDialog)
  ON_BN_CLICKED(IDC_SHOW_GOOD_DAY, OnCheckChanged)
  ON_BN_CLICKED(IDC_SHOW_BAD_DAY, OnCheckChanged)
  ON_CBN_SELENDOK(IDC_YEARS_BOX, OnYearsChosen)
  ON_NOTIFY(NM_CLICK, IDC_DAY_LIST, OnClickDayList)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_DAY_LIST, OnDayListIgnored)
  ON_NOTIFY(LVN_KEYDOWN, IDC_DAY_LIST, OnDayListIgnored)
END_MESSAGE_MAP()

CGoodBadDayDlg::CGoodBadDayDlg(CWnd* parent) : CDialog(IDD_GOOD_BAD_DAYS, parent) {}

int CGoodBadDayDlg::NextFocus(int focus, UINT key) {
  // The columns of kFocusMoves are Left, Up, Right, Down; a focus outside 0 to 3 also gives kNone.
  int column = -1;
  switch (key) {
    case VK_LEFT: column = 0; break;
    case VK_UP: column = 1; break;
    case VK_RIGHT: column = 2; break;
    case VK_DOWN: column = 3; break;
    default: return kNone;
  }
  if (focus < 0 || focus > 3) return kNone;
  return kFocusMoves[focus][column];
}

void CGoodBadDayDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_YEARS_BOX, m_YearsBox);
  DDX_Control(dx, IDC_DAY_LIST, m_DayList);
  DDX_Check(dx, IDC_SHOW_BAD_DAY, m_bShowBad);
  DDX_Check(dx, IDC_SHOW_GOOD_DAY, m_bShowGood);
}

void CGoodBadDayDlg::ScanDays(int years) {
  // Refilled in scan order: image 0 marks a good row, image 1 a bad row, and column 1 holds the
  // cycle names.
  m_DayList.DeleteAllItems();
  const std::vector<RemarkableDay> rows = ScanRemarkableDays(m_BirthDate, m_ViewDate, years, m_bShowGood != 0, m_bShowBad != 0);
  int row = 0;
  for (const RemarkableDay& day : rows) {
    const int index = m_DayList.InsertItem(row, FormatRemarkableDate(day.date, g_OutputMode), day.good ? 0 : 1);
    m_DayList.SetItemText(index, 1, day.cycles);
    ++row;
  }
}

void CGoodBadDayDlg::InitControls() {
  m_DayList.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  if (g_VgaScreen)
    m_Icons.Create(166, 36, 3, kIconMask);
  else
    m_Icons.Create(162, 18, 3, kIconMask);
  m_DayList.SetImageList(&m_Icons, LVSIL_SMALL);
  for (int years : kYearChoices) {
    CString text;
    text.Format(L"%i", years);
    const int index = m_YearsBox.AddString(text);
    // Each entry carries its year count as item data, which the handlers read back instead of the
    // index.
    m_YearsBox.SetItemData(index, static_cast<DWORD_PTR>(years));
  }
  m_YearsBox.SetCurSel(kFirstYearChoice);
  m_DayList.InsertColumn(0, L"Date", LVCFMT_LEFT, 100 * g_ScreenScale);
  m_DayList.InsertColumn(1, L"Biorythm", LVCFMT_LEFT, 150 * g_ScreenScale);
  ScanDays(kYearChoices[kFirstYearChoice]);
}

BOOL CGoodBadDayDlg::OnInitDialog() {
  // Held for the whole start-up so OnActivate does not re-place the dialog before Reposition runs
  // here.
  m_bInitialising = true;
  CDialog::OnInitDialog();
  InitControls();
  SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  Reposition();
  ResizeList();
  m_bInitialising = false;
  // The list starts with the keypad focus; the keyboard focus goes with it.
  m_nFocusIndex = 3;
  m_DayList.SetFocus();
  // FALSE because the focus has already been set on the list.
  return FALSE;
}

void CGoodBadDayDlg::Reposition() { PlacePageDialogFullScreen(*this, FALSE); }

void CGoodBadDayDlg::ResizeList() {
  if (!m_DayList.m_hWnd) return;
  // The dialog sits at x 0 and, off square screens, 26s below the top: its window edges less
  // that offset are the client edges the list is measured against.
  CRect dialogRect, listRect;
  GetWindowRect(&dialogRect);
  m_DayList.GetWindowRect(&listRect);
  ScreenToClient(&listRect);
  const int s = g_ScreenScale;
  // At screen scale 2 off square screens, the list runs from y 180 down to 58 pixels above the
  // dialog's bottom edge, and its right edge stays 6 pixels inside.
  const int bottom = g_SquareScreen ? dialogRect.bottom - 6 : dialogRect.bottom - 26 * s - 6;
  const int top = 90 * s;
  m_DayList.MoveWindow(listRect.left, top, dialogRect.right - 6 - listRect.left, bottom - top, TRUE);
}

void CGoodBadDayDlg::FocusControl(int index) {
  if (index < 0 || index > 3) return;
  if (CWnd* control = GetDlgItem(kFocusControls[index])) control->SetFocus();
}

BOOL CGoodBadDayDlg::PreTranslateMessage(MSG* msg) {
  // An arrow that moves the keypad focus does that alone, at its release: its press (and the
  // repeats of a held one) reaches no control, or the closed years box would step its years with
  // the same Left or Right. The open list of the box keeps its keys.
  if (msg->message == WM_KEYDOWN && NextFocus(m_nFocusIndex, static_cast<UINT>(msg->wParam)) != kNone &&
      !(m_YearsBox.m_hWnd && m_YearsBox.GetDroppedState()))
    return TRUE;
  if (msg->message == WM_KEYUP) {
    const int next = NextFocus(m_nFocusIndex, static_cast<UINT>(msg->wParam));
    if (next != kNone) {
      m_nFocusIndex = next;
      FocusControl(next);
    } else {
      // Keys released on any control reach OnKeyUp (Enter on the list, the close keys).
      SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
      // OnKeyUp may have closed the dialog; with no window left, the message goes no further.
      if (!m_hWnd) return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CGoodBadDayDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE) {
    // The input panel notice is answered here and never reaches the base dialog.
    if (wParam == kInputPanelNotice) return 0;
    if (wParam == kOrientationNotice) {
      Reposition();
      ResizeList();
      Invalidate();  // the move repaints nothing, and the turned dialog has parts never drawn
    }
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CGoodBadDayDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CDialog::OnActivate(state, other, minimized);
  // Every activation after start-up re-places the dialog full screen.
  if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && !m_bInitialising) Reposition();
}

void CGoodBadDayDlg::OnDestroy() {
  CDialog::OnDestroy();
  m_Icons.DeleteImageList();
}

void CGoodBadDayDlg::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  (void)repeat;
  (void)flags;
  // Enter jumps only from the focused list with a selection mark, and it never closes the dialog
  // by itself, since this class's OnOK does nothing. F1 and Escape close through CDialog::OnOK
  // directly.
  if (key == VK_RETURN) {
    if (m_DayList.m_hWnd && m_DayList.GetSelectionMark() >= 0 && ::GetFocus() == m_DayList.m_hWnd)
      JumpToSelectedDay();
    return;
  }
  if (key == VK_F1 || key == VK_ESCAPE) CDialog::OnOK();
}

void CGoodBadDayDlg::OnCheckChanged() {
  // Reads both check boxes, then rescans for the chosen year count; with no selection the list
  // stays as it is.
  UpdateData(TRUE);
  const int selected = m_YearsBox.GetCurSel();
  if (selected >= 0) ScanDays(static_cast<int>(m_YearsBox.GetItemData(selected)));
}

void CGoodBadDayDlg::OnYearsChosen() {
  const int selected = m_YearsBox.GetCurSel();
  if (selected >= 0) ScanDays(static_cast<int>(m_YearsBox.GetItemData(selected)));
}

void CGoodBadDayDlg::OnClickDayList(NMHDR* hdr, LRESULT* result) {
  (void)hdr;
  JumpToSelectedDay();
  if (result) *result = 0;
}

void CGoodBadDayDlg::OnDayListIgnored(NMHDR* hdr, LRESULT* result) {
  (void)hdr;
  if (result) *result = 0;
}

void CGoodBadDayDlg::JumpToSelectedDay() {
  const int row = m_DayList.GetSelectionMark();
  if (row < 0) return;
  CMyDate day;
  // The day is read back from the row's text; closing needs m_JumpToDay set and answering true.
  if (!ParseRemarkableDate(m_DayList.GetItemText(row, 0), g_OutputMode, day)) return;
  if (m_JumpToDay && m_JumpToDay(day)) CDialog::OnOK();
}

BOOL CGoodBadDayDlg::OnEraseBkgnd(CDC* dc) {
  (void)dc;
  // Erasing is skipped because OnPaint fills the whole client area.
  return TRUE;
}

void CGoodBadDayDlg::DrawFrame(CDC* dc, const CRect& client) {
  CRect r = client;
  // Five 1-pixel bands from g_BorderColors[0] to [4] going inwards, then white: a 240 by 320
  // client is white from (5,5) to (235,315).
  dc->FillSolidRect(&r, g_BorderColors[0]);
  for (int i = 1; i <= 4; ++i) {
    r.InflateRect(-1, -1);
    dc->FillSolidRect(&r, g_BorderColors[i]);
  }
  r.InflateRect(-1, -1);
  dc->FillSolidRect(&r, RGB(255, 255, 255));
}

void CGoodBadDayDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  DrawFrame(&dc, client);

  const int s = g_ScreenScale;
  CFont font;
  font.CreateFont(18 * s, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextColor(kTitleColor);
  dc.SetBkMode(TRANSPARENT);
  CRect title(5 * s, 5 * s, (g_LandscapeScreen ? 315 : 235) * s, 30 * s);
  dc.DrawText(CString(L"Remarkable days"), &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(oldFont);

  // Only square screens draw and hit-test the close button.
  if (g_SquareScreen) DrawCloseButton(&dc);
}

void CGoodBadDayDlg::DrawCloseButton(CDC* dc) {
  CSTScreenBuffer faces;
  // Two faces sit side by side in the image; the right half is drawn while m_bCloseArmed is set.
  faces.LoadPngResource(AfxGetResourceHandle(), g_VgaScreen ? 191 : 190);
  // On a failed load m_CloseRect keeps its last value, empty at first, so no tap arms the button.
  if (!faces.GetBitmap()) return;
  const int w = faces.GetWidth();
  const int h = faces.GetHeight();
  const int s = g_ScreenScale;
  // Half the image wide, ending 6 pixels left of x 240 times the scale; the mouse handlers
  // hit-test against it.
  m_CloseRect = CRect(240 * s - 6 - w / 2, 5, 240 * s - 6, h + 5);
  TransparentImage(dc->GetSafeHdc(), m_CloseRect.left, m_CloseRect.top, w / 2, h, faces.GetBitmap(),
                   m_bCloseArmed ? w / 2 : 0, 0, w / 2, h, faces.GetKeyColor());
}

void CGoodBadDayDlg::OnLButtonDown(UINT flags, CPoint point) {
  m_bCloseArmed = false;
  // Each press disarms first; only a press inside the button arms it and repaints that rectangle
  // alone.
  if (g_SquareScreen && m_CloseRect.PtInRect(point)) {
    m_bCloseArmed = true;
    InvalidateRect(&m_CloseRect, FALSE);
  }
  CDialog::OnLButtonDown(flags, point);
}

void CGoodBadDayDlg::ReleaseCloseButton() {
  // Closes through CDialog::OnOK because this class's OnOK does nothing.
  m_bCloseArmed = false;
  InvalidateRect(&m_CloseRect, FALSE);
  CDialog::OnOK();
}

void CGoodBadDayDlg::OnMouseMove(UINT flags, CPoint point) {
  if (m_bCloseArmed) {
    CRect inner = m_CloseRect;
    inner.InflateRect(-4, -4);
    if (!inner.PtInRect(point)) ReleaseCloseButton();
  }
  CDialog::OnMouseMove(flags, point);
}

void CGoodBadDayDlg::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bCloseArmed) ReleaseCloseButton();
  CDialog::OnLButtonUp(flags, point);
}
