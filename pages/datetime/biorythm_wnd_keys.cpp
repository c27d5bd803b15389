// The biorhythm page's keypad and stylus: the focus moves, the keys forwarded to the name field
// and the report, and what activating an item does.
#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/datetime/biorythm_wnd_text.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/date_picker_dlg.h"
#include "pages/datetime/good_bad_days_dlg.h"
#include "pages/datetime/html_view.h"
#include "pages/datetime/page_frame_link.h"
#include "shell/tools_panel.h"

namespace {

// Focus moves by arrow: columns left, right, up, down.
constexpr int kFocusMoves[BIO_ITEM_COUNT][4] = {
    {3, 1, 0, 4}, {0, 2, 1, 4}, {1, 3, 2, 4}, {2, 0, 5, 4}, {4, 4, 3, 5}, {5, 5, 4, 6}, {0, 0, 0, 0},
};

// The date picker stands over the row above the date it edits, its bottom edge on that field's
// top, in every screen shape; its place is given in pixels of the 1x screens.
constexpr int kPickerLeft = 3;
constexpr int kPickerRight = 198;
constexpr int kPickerHeight = 40;

int ArrowColumn(UINT key) {
  switch (key) {
    case VK_LEFT:
      return 0;
    case VK_RIGHT:
      return 1;
    case VK_UP:
      return 2;
    case VK_DOWN:
      return 3;
    default:
      return -1;
  }
}

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
         message == WM_SYSKEYUP;
}

// The keys the name field enters letters with: the phone's letter keys and, from a PC keyboard,
// the letters and the blank themselves.
bool IsNameFieldKey(UINT key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == VK_SPACE || key == VK_F8 ||
         key == VK_F9 || key == VK_BACK || key == VK_ESCAPE || key == VK_F2;
}

// Back and Backspace close the persons list, as they close every list of the frame.
bool ClosesList(UINT key) { return key == VK_ESCAPE || key == VK_BACK; }

}  // namespace

int NavigateBiorythmKeys(int item, UINT key, int* next) {
  int target = item;
  int column = ArrowColumn(key);
  if (column >= 0 && item >= 0 && item < BIO_ITEM_COUNT) target = kFocusMoves[item][column];
  if (next) *next = target;
  return target + 1;
}

BOOL CBiorythmWnd::PreTranslateMessage(MSG* msg) {
  // The tools key is the frame's here as in every other mode: it opens and closes the tools panel.
  if (IsKeyMessage(msg->message) && msg->wParam == VK_CAPITAL) return CWnd::PreTranslateMessage(msg);
  if (IsKeyMessage(msg->message)) {
    if (CQuorvenListBox* list = page_frame::PopupList()) {
      if (ClosesList(static_cast<UINT>(msg->wParam))) {
        if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) ClosePersonList();
      } else {
        list->SendMessage(msg->message, msg->wParam, msg->lParam);
      }
      return TRUE;
    }
    if (CWnd* panel = page_frame::ToolsPanel()) {
      if (msg->wParam != 20) {
        panel->SendMessage(msg->message, msg->wParam, msg->lParam);
        return TRUE;
      }
    }
  }
  if (msg->message == WM_KEYDOWN) return HandleKeyDown(msg);
  if (msg->message == WM_KEYUP) return HandleKeyUp(msg);
  return CWnd::PreTranslateMessage(msg);
}

BOOL CBiorythmWnd::HandleKeyDown(MSG* msg) {
  m_bEnterFlag = 1;
  UINT key = static_cast<UINT>(msg->wParam);
  if (m_bReportKeys) {
    // The report scrolls with up and down. No key goes on to the focused date field, which
    // would take it as typing into its caption.
    const bool scrolls = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
    if (m_pReportView && scrolls) ::SendMessage(m_pReportView->GetViewer(), WM_KEYDOWN, msg->wParam, msg->lParam);
    return TRUE;
  }
  // The name box hears the press too: a letter takes the case of the moment it is pressed.
  if (m_nFocusItem == BIO_ITEM_NAME && IsNameFieldKey(key) && m_editPersonName.GetSafeHwnd())
    m_editPersonName.SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
  if (key == VK_RETURN && !m_bBusy && ReturnActivates()) {
    m_bPressed = TRUE;
    if (m_nFocusItem == BIO_ITEM_TOOLS) g_ToolsPanelOpen = !g_ToolsPanelOpen;
    InvalidateBelowChart();
  }
  return TRUE;
}

BOOL CBiorythmWnd::HandleKeyUp(MSG* msg) {
  UINT key = static_cast<UINT>(msg->wParam);
  bool onName = m_nFocusItem == BIO_ITEM_NAME;
  if (!onName && page_frame::ScrollCategory(key)) {
    m_bEnterFlag = 0;
    return TRUE;
  }
  if (!onName && (key == VK_F8 || key == VK_F9)) {
    int item = m_nFocusItem;
    MapBiorythmKeyIndex(key, &item);
    m_nFocusItem = static_cast<BYTE>(item);
    m_bFocusChosen = TRUE;
    Invalidate(TRUE);
    ActivateFocusedItem();
    m_bEnterFlag = 0;
    m_bReportKeys = 0;  // the focus has left the report
    return TRUE;
  }
  if (m_bReportKeys && key != VK_LEFT && key != VK_RIGHT) {
    m_bEnterFlag = 0;
    return TRUE;
  }
  if (ArrowColumn(key) >= 0) {
    int next = m_nFocusItem;
    NavigateBiorythmKeys(m_nFocusItem, key, &next);
    m_nFocusItem = static_cast<BYTE>(next);
    m_bFocusChosen = TRUE;
    InvalidateBelowChart();
    // The field reports itself tapped, which activates the name field or stores the name.
    CWnd& field = next == BIO_ITEM_NAME ? static_cast<CWnd&>(m_editPersonName) : m_editViewDate;
    if (field.GetSafeHwnd()) {
      field.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, static_cast<LPARAM>(257));
      field.SendMessage(WM_LBUTTONUP, MK_LBUTTON, static_cast<LPARAM>(257));
    }
  }
  if (m_nFocusItem == BIO_ITEM_NAME && IsNameFieldKey(key) && m_editPersonName.GetSafeHwnd())
    m_editPersonName.SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
  m_bReportKeys = m_nFocusItem == BIO_ITEM_REPORT ? 1 : 0;
  if (key == VK_RETURN && m_bEnterFlag && ReturnActivates()) ActivateFocusedItem();
  m_bEnterFlag = 0;
  return TRUE;
}

bool CBiorythmWnd::ReturnActivates() const {
  // The page opens with the focus on the tools key: Return there opens the tools panel only once
  // the user has put the focus there, so that Return typed with nothing chosen leaves the page be.
  return m_nFocusItem != BIO_ITEM_TOOLS || m_bFocusChosen;
}

void CBiorythmWnd::ActivateFocusedItem() {
  m_bPressed = FALSE;
  m_bBusy = TRUE;
  if (g_EnableSound) PlayClickSound();
  switch (m_nFocusItem) {
    case BIO_ITEM_TOOLS:
      InvalidateButton(BIO_BUTTON_TOOLS);
      page_frame::ToggleToolsPanel();
      ClosePersonList();
      break;
    case BIO_ITEM_PERSONS:
      InvalidateButton(BIO_BUTTON_PERSONS);
      ClosePersonList();
      ShowPersonList();
      break;
    case BIO_ITEM_BIRTH_DATE:
      InvalidateButton(BIO_BUTTON_BIRTH_DATE);
      ClosePersonList();
      RunBirthDatePicker();
      break;
    case BIO_ITEM_VIEW_DATE:
      InvalidateButton(BIO_BUTTON_VIEW_DATE);
      ClosePersonList();
      RunViewDatePicker();
      break;
    case BIO_ITEM_GOOD_BAD_DAYS:
      ClosePersonList();
      InvalidateButton(BIO_BUTTON_GOOD_BAD_DAYS);
      RunGoodBadDays();
      break;
    default:
      break;
  }
}

void CBiorythmWnd::PlaceDatePicker() {
  if (!m_pDatePicker || !m_pPickerField) return;
  CRect field;
  m_pPickerField->GetWindowRect(&field);
  const int bottom = field.top / g_ScreenScale;
  m_pDatePicker->SetDialogRect(kPickerLeft, bottom - kPickerHeight, kPickerRight, bottom);
}

void CBiorythmWnd::RunBirthDatePicker() {
  m_pDatePicker = new CDatePickerDlg(this);
  m_pPickerField = &m_editBirthDate;
  PlaceDatePicker();
  m_pDatePicker->SetTitle(L"Select date of birth");
  m_pDatePicker->SetDate(m_BirthDate);
  const bool chosen = m_pDatePicker->DoModal() == IDOK;
  if (chosen) m_pDatePicker->GetDate(m_BirthDate);
  delete m_pDatePicker;
  m_pDatePicker = nullptr;
  m_pPickerField = nullptr;
  if (!chosen || !GetSafeHwnd()) return;

  g_BirthDate = m_BirthDate;
  m_editBirthDate.SetText(DateFieldText(m_BirthDate, m_bMonthFirst), BIORYTHM_BIRTH_CAPTION);
  RedrawChartNow();
  ShowReport();
  if (m_nCurrentPerson >= 0 && m_nCurrentPerson < GetPersonCount())
    m_arrPersons[m_nCurrentPerson].strBirthDate = BirthTextOf(m_BirthDate);
}

void CBiorythmWnd::RunViewDatePicker() {
  m_pDatePicker = new CDatePickerDlg(this);
  m_pPickerField = &m_editViewDate;
  PlaceDatePicker();
  m_pDatePicker->SetTitle(L"Select a date to view");
  const bool chosen = m_pDatePicker->DoModal() == IDOK;
  CMyDate picked;
  m_pDatePicker->GetDate(picked);
  delete m_pDatePicker;
  m_pDatePicker = nullptr;
  m_pPickerField = nullptr;
  if (chosen && GetSafeHwnd()) SetViewDate(picked);
}

void CBiorythmWnd::RunGoodBadDays() {
  CWnd* frame = page_frame::Frame();
  CGoodBadDayDlg dialog(frame ? frame : this);
  dialog.m_ViewDate = m_ViewDate;
  dialog.m_BirthDate = m_BirthDate;
  dialog.m_JumpToDay = [this](const CMyDate& day) {
    if (!GetSafeHwnd()) return false;
    SetViewDate(day);
    return true;
  };
  dialog.DoModal();
}

// ---- Stylus ----------------------------------------------------------------------------------

// A press on a button shows it pressed; the release on the same button moves the keypad focus
// there and activates it, as Enter would.
void CBiorythmWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (!m_bBusy) {
    for (int b = 0; b < BIO_BUTTON_COUNT; ++b) {
      if (!m_rcButtons[b].PtInRect(point)) continue;
      m_nTappedButton = b;
      m_bPressed = TRUE;
      InvalidateButton(b);
      if (b == BIO_BUTTON_TOOLS) g_ToolsPanelOpen = !g_ToolsPanelOpen;
      if (b != BIO_BUTTON_GOOD_BAD_DAYS) StoreName();
      if (b == BIO_BUTTON_BIRTH_DATE || b == BIO_BUTTON_VIEW_DATE || b == BIO_BUTTON_GOOD_BAD_DAYS)
        m_editPersonName.SetActive(FALSE);
      SetCapture();
      break;
    }
  }
  CWnd::OnLButtonDown(flags, point);
}

void CBiorythmWnd::OnMouseMove(UINT, CPoint point) {
  if (m_nTappedButton < 0) return;
  CRect inner = m_rcButtons[m_nTappedButton];
  inner.DeflateRect(4, 4);
  if (inner.PtInRect(point)) return;
  // Dragged off: the press is given up.
  if (m_nTappedButton == BIO_BUTTON_TOOLS) g_ToolsPanelOpen = !g_ToolsPanelOpen;
  InvalidateButton(m_nTappedButton);
  m_nTappedButton = -1;
  m_bPressed = FALSE;
  ::ReleaseCapture();
}

void CBiorythmWnd::OnLButtonUp(UINT, CPoint point) {
  int button = m_nTappedButton;
  m_nTappedButton = -1;
  if (button < 0) return;
  ::ReleaseCapture();
  if (!m_rcButtons[button].PtInRect(point)) {
    m_bPressed = FALSE;
    InvalidateButton(button);
    return;
  }
  m_nFocusItem = static_cast<BYTE>(BIO_BUTTON_ITEMS[button]);
  m_bFocusChosen = TRUE;
  m_bReportKeys = 0;
  InvalidateBelowChart();
  ActivateFocusedItem();
}
