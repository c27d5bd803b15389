// The currency table editor: a grid of symbol, rate and name per currency of the converter's
// table, the rates taken back into the table and written to "currency.dat" on Save.
#include "pages/finance/currency_data_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/app_environment.h"
#include "common/list_columns.h"
#include "common/private_messages.h"
#include "pages/finance/currency_save_report.h"
#include "platform/core/utf.h"
#include "platform/shell/soft_key_bar.h"

BEGIN_MESSAGE_MAP(CQuorvenCalCurrencyDataDlg, CDialog)
  ON_MESSAGE(WM_LISTEDIT_DONE, OnListEditDone)
  ON_NOTIFY(LVN_ENDLABELEDIT, GX_EDIT_CELL_ID, OnRateEditEnded)
  ON_COMMAND(ID_CURRENCY_BACK, OnBack)
  ON_COMMAND(ID_CURRENCY_SAVE, OnSave)
END_MESSAGE_MAP()

namespace {

// Bytes of a rate text that are parsed.
constexpr size_t kRateBytes = 128;

struct DialogPlace {
  int left, top, right, bottom;  // times the screen scale, in the frame
};
// Where the dialog sits, by shape, when it opens and after every turn of the screen: over the whole
// keypad below the banner, so that nothing of the calculator shows around the table.
constexpr DialogPlace kPlaceSquare = {3, 45, 238, 242};
constexpr DialogPlace kPlaceLandscape = {3, 50, 318, 214};
constexpr DialogPlace kPlacePortrait = {3, 45, 238, 291};

const DialogPlace& PlaceOfShape() {
  return g_SquareScreen ? kPlaceSquare : g_LandscapeScreen ? kPlaceLandscape : kPlacePortrait;
}

// The place in screen pixels, as m_rcDialog keeps it.
void StorePlace(int (&rect)[4], const DialogPlace& place) {
  const int s = g_ScreenScale;
  rect[0] = place.left * s;
  rect[1] = place.top * s;
  rect[2] = place.right * s;
  rect[3] = place.bottom * s;
}

struct Column {
  int width;  // times the screen scale
  int format;
};
constexpr Column kColumns[] = {{0, LVCFMT_CENTER}, {55, LVCFMT_CENTER}, {100, LVCFMT_CENTER}, {150, LVCFMT_LEFT}};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// The leading decimal number of a cell's text, or 0 when it has none.
double ParseRate(const CString& text) {
  std::string bytes = WideToUtf8(static_cast<const wchar_t*>(text));
  if (bytes.size() >= kRateBytes) bytes.resize(kRateBytes - 1);
  return std::atof(bytes.c_str());
}

// The rates the table takes lie from 1 / kRateBound to kRateBound. Below, the rate column, whose
// 14 characters hold twelve decimals, could not show the rate (it would read 0 and Save would drop
// it); and within the bounds every factor (1 / rate) and every conversion factor between two such
// currencies (a quotient of two rates, at most 1e24) stays far from overflowing.
constexpr double kRateBound = 1e12;
constexpr const wchar_t* kRateBoundsText = L"Please enter a rate from 1e-12 to 1e12.";

// A rate Save takes: one within the bounds.
bool IsUsableRate(double rate) { return rate >= 1 / kRateBound && rate <= kRateBound; }

}  // namespace

CQuorvenCalCurrencyDataDlg::CQuorvenCalCurrencyDataDlg() : CDialog(IDD_CURRENCY_TABLE), m_listRates(L"Some Text") {}

CString CQuorvenCalCurrencyDataDlg::RateText(double factor) { return RateTextOfRate(factor > 0 ? 1 / factor : 0.0); }

CString CQuorvenCalCurrencyDataDlg::RateTextOfRate(double rate) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.12f", rate);
  std::string text(buffer);
  // Only decimals are cut: a rate whose whole part fills the column keeps it whole, without a point
  // that no decimal follows.
  size_t keep = static_cast<size_t>(CURRENCY_RATE_TEXT_LENGTH);
  const size_t point = text.find('.');
  if (point != std::string::npos && point + 1 >= keep) keep = point;
  if (text.size() > keep) text.resize(keep);
  return CString(text.c_str());
}

CString CQuorvenCalCurrencyDataDlg::CommittedRateText(double rate, const CString& before) {
  // A rate that Save would refuse is not shown as if it were taken: the cell keeps its rate.
  return IsUsableRate(rate) ? RateTextOfRate(rate) : before;
}

CString CQuorvenCalCurrencyDataDlg::RateRefusal(double rate) {
  if (IsUsableRate(rate)) return CString();
  if (!(rate > 0)) return L"Please enter a rate above 0.";
  return kRateBoundsText;
}

void CQuorvenCalCurrencyDataDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CURRENCY_RATES, m_listRates);
}

BOOL CQuorvenCalCurrencyDataDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const int s = g_ScreenScale;
  StorePlace(m_rcDialog, PlaceOfShape());
  MoveWindow(m_rcDialog[0], m_rcDialog[1], m_rcDialog[2] - m_rcDialog[0], m_rcDialog[3] - m_rcDialog[1]);

  // Back and Save as the dialog's soft keys.
  if (m_wndMenuBar.Create(this)) m_wndMenuBar.InsertMenuBar(IDR_CURRENCY_TABLE_MENU);

  if (m_listRates.GetSafeHwnd()) {
    CRect list;
    m_listRates.GetWindowRect(&list);
    ScreenToClient(&list);
    m_ptListOrigin = CPoint(list.left + 3, list.top + 3);
    PlaceList(m_ptListOrigin.x, m_ptListOrigin.y);
  }

  m_font.CreateFont(13 * s, 0, 0, 0, 400, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 5, 0x20, L"Tahoma");
  m_listRates.SetFont(&m_font, TRUE);
  m_listRates.SetExtendedStyle(LVS_EX_GRIDLINES);
  for (int i = 0; i < kColumnCount; ++i) m_listRates.InsertColumn(i, L"", kColumns[i].format, kColumns[i].width * s);
  // Only the rates can be edited, and not the base currency's in the first row.
  m_listRates.SetFirstRowEditable(FALSE);
  m_listRates.SetColumn3Editable(FALSE);
  // A committed rate lines up with the others.
  m_listRates.SetCommittedText(
      [](double rate, const CString&, const CString& before) { return CommittedRateText(rate, before); });
  // A rate Save could not take is refused as it is typed, not silently put back.
  m_listRates.SetNumberRefusal(RateRefusal);
  FillRows();
  PlaceColumns();
  UpdateData(FALSE);
  return TRUE;
}

void CQuorvenCalCurrencyDataDlg::PlaceList(int left, int top) {
  if (!m_listRates.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  // The list ends inside the dialog, above the soft keys, so that its last rows can be scrolled
  // into view.
  int bottom = client.bottom;
  if (m_wndMenuBar.GetSafeHwnd()) {
    CRect bar;
    m_wndMenuBar.GetWindowRect(&bar);
    ScreenToClient(&bar);
    bottom = bar.top;
  }
  m_listRates.MoveWindow(left, top, client.right - 3 - left, bottom > top ? bottom - top : 0);
  PlaceColumns();
}

void CQuorvenCalCurrencyDataDlg::PlaceColumns() {
  if (!m_listRates.GetSafeHwnd() || m_listRates.GetColumnWidth(kColumnCount - 1) <= 0) return;
  const int s = g_ScreenScale;
  const int inset = 3 * s;  // the list's own cell margin, which the heads keep too
  int widths[kColumnCount];
  int heads[kColumnCount] = {};
  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(GetFont());
  for (int i = 0; i < kColumnCount; ++i) {
    widths[i] = kColumns[i].width * s;
    CString head;
    if (i > 0) GetDlgItemText(static_cast<int>(IDC_CURRENCY_HEAD_FIRST) + i - 1, head);
    if (!head.IsEmpty()) heads[i] = dc.GetTextExtent(head).cx + 2 * inset + 1;
  }
  dc.SelectObject(oldFont);
  FitListColumns(m_listRates, widths, heads);
  // Each head text stands over its column, just above the list.
  CRect list;
  m_listRates.GetWindowRect(&list);
  ScreenToClient(&list);
  int x = 0;
  for (int i = 0; i < kColumnCount; ++i) {
    const int width = m_listRates.GetColumnWidth(i);
    if (CWnd* head = i > 0 ? GetDlgItem(static_cast<int>(IDC_CURRENCY_HEAD_FIRST) + i - 1) : nullptr) {
      CRect place;
      head->GetWindowRect(&place);
      head->MoveWindow(list.left + x + inset, list.top - place.Height(), std::max(0, width - 2 * inset), place.Height());
    }
    x += width;
  }
}

void CQuorvenCalCurrencyDataDlg::FillRows() {
  m_typedRates.clear();
  if (!m_pUnitConvert || !m_listRates.GetSafeHwnd()) return;
  for (int i = 0; i < m_pUnitConvert->GetCount(); ++i) {
    const UNIT_STRUCT& record = m_pUnitConvert->GetUnit(i);
    m_listRates.InsertItem(i, L"");
    m_listRates.SetItemText(i, 1, record.symbol);
    m_listRates.SetItemText(i, 2, RateText(record.factor));
    m_listRates.SetItemText(i, 3, record.name);
  }
}

void CQuorvenCalCurrencyDataDlg::RecalcLayout() {
  if (!m_hWnd) return;
  // After a turn the table looks as one opened in the new shape.
  StorePlace(m_rcDialog, PlaceOfShape());
  MoveWindow(m_rcDialog[0], m_rcDialog[1], m_rcDialog[2] - m_rcDialog[0], m_rcDialog[3] - m_rcDialog[1]);
  if (m_wndMenuBar.GetSafeHwnd()) PlaceSoftKeyBar(m_wndMenuBar.GetSafeHwnd());
  PlaceList(m_ptListOrigin.x, m_ptListOrigin.y);
  Invalidate();
}

BOOL CQuorvenCalCurrencyDataDlg::SaveRates(const wchar_t* path, CString* report) {
  // Only the table read from this very file may be written back to it: a units table, or none,
  // must never become the currency file.
  if (!m_pUnitConvert || !path || m_pUnitConvert->GetLoadedPath().IsEmpty() ||
      m_pUnitConvert->GetLoadedPath().CompareNoCase(path) != 0) {
    if (report) *report = CurrencySaveRefusedReport();
    return FALSE;
  }
  // An editor still open on a cell commits its text when it loses the focus.
  if (m_listRates.GetSafeHwnd()) m_listRates.SetFocus();
  const int rows = m_listRates.GetSafeHwnd() ? m_listRates.GetItemCount() : 0;
  for (int i = 0; i < rows && i < m_pUnitConvert->GetCount(); ++i) {
    UNIT_STRUCT& record = m_pUnitConvert->GetUnit(i);
    double rate = 0;
    if (const auto typed = m_typedRates.find(i); typed != m_typedRates.end()) {
      // A typed rate counts as typed: the column may show it rounded.
      rate = typed->second;
    } else {
      const CString shown = m_listRates.GetItemText(i, 2);
      // A rate left as the table showed it keeps its factor exactly: read back from its cut text
      // it would drift a little at every Save.
      if (shown == RateText(record.factor)) continue;
      rate = ParseRate(shown);
    }
    // Zero, negative and unreadable rates, and rates outside the bounds, leave the currency's
    // factor as it was.
    if (IsUsableRate(rate)) record.factor = 1 / rate;
  }
  CurrencySaveOutcome outcome;
  const BOOL saved =
      m_pUnitConvert->SaveCurrencies(path, &m_pUnitConvert->GetUnit(0), m_pUnitConvert->GetCount(), &outcome);
  if (report) *report = CurrencySaveReport(outcome, *m_pUnitConvert);
  return saved;
}

void CQuorvenCalCurrencyDataDlg::SaveRatesAndTell(const wchar_t* path) {
  CString report;
  const BOOL saved = SaveRates(path, &report);
  MessageBox(report, nullptr, MB_OK | (saved ? MB_ICONINFORMATION : MB_ICONSTOP));
  // The keys go back to the rates once the message is read (the release of the key that answered
  // it is the message's: it never reaches the table).
  if (m_listRates.GetSafeHwnd()) m_listRates.SetFocus();
}

LRESULT CQuorvenCalCurrencyDataDlg::OnListEditDone(WPARAM, LPARAM) { return 1; }

void CQuorvenCalCurrencyDataDlg::OnRateEditEnded(NMHDR* hdr, LRESULT* result) {
  const auto* info = reinterpret_cast<const NMLVDISPINFO*>(hdr);
  // No text: the edit was dropped (Escape), and the row keeps whatever rate it had. Nor does an
  // editor the user typed nothing into (one that Return moved onto the next row, then left) change
  // the row: its factor stays exact, or its rate as typed before. Whatever was typed replaces the
  // row's rate, also a number the cell already showed (a rate typed before may show rounded).
  if (info->item.pszText && info->item.iSubItem == 2 && m_listRates.WasEditTyped()) {
    int row = 0, column = 0;
    double rate = 0;
    m_listRates.GetEditResult(row, column, rate);
    m_typedRates[info->item.iItem] = rate;
  }
  if (result) *result = 0;
}

void CQuorvenCalCurrencyDataDlg::OnSave() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_SOFTKEY_COMMAND, 1, CURRENCY_EDITOR_SENDER);
}

void CQuorvenCalCurrencyDataDlg::OnBack() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_SOFTKEY_COMMAND, 0, CURRENCY_EDITOR_SENDER);
}

BOOL CQuorvenCalCurrencyDataDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYUP && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN)) {
    // Back may close the editor: nothing of it is touched after.
    SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
    return TRUE;
  }
  // The phone's two soft keys are Back and Save while the editor is open (a child dialog's strip
  // is not one the top-level window's pre-translation knows).
  if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && (msg->wParam == VK_F1 || msg->wParam == VK_F2) &&
      m_wndMenuBar.GetSafeHwnd()) {
    if (msg->message == WM_KEYDOWN) PressSoftKey(m_wndMenuBar.GetSafeHwnd(), msg->wParam == VK_F1 ? 0 : 1);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CQuorvenCalCurrencyDataDlg::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  if (key == VK_ESCAPE || key == VK_RETURN) {
    OnBack();
    return;
  }
  CDialog::OnKeyUp(key, repeat, flags);
}

void CQuorvenCalCurrencyDataDlg::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(&rect);
  const COLORREF bands[] = {g_BorderColors[0], g_BorderColors[1], g_BorderColors[2], RGB(255, 255, 255)};
  for (COLORREF colour : bands) {
    dc.FillSolidRect(&rect, colour);
    rect.DeflateRect(1, 1);
  }
}

void CQuorvenCalCurrencyDataDlg::OnDestroy() {
  CDialog::OnDestroy();
  m_pUnitConvert = nullptr;
}
