// CQuorvenCalCurrencyDataDlg: the currency table editor, a modeless child dialog of the main frame
// (template 159) over the converter page's currency table. One row per currency: symbol, exchange
// rate (units of the currency per base unit, the reciprocal of the table's factor) and name; only
// the rates of the currencies after the first (the base) can be edited. Its two commands reach the
// frame as WM_SOFTKEY_COMMAND from sender 2006: Back (key 0) and Save (key 1); the frame answers
// Save with SaveRates.
#pragma once

#include <map>

#include "common/gx_list_ctrl.h"
#include "pages/finance/unit_convert.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/command_bar.h"
#include "platform/mfc/dialog.h"

constexpr UINT IDD_CURRENCY_TABLE = 159;
constexpr UINT IDR_CURRENCY_TABLE_MENU = 208;
constexpr UINT IDC_CURRENCY_RATES = 1068;
// The three texts over the list's columns: symbol, rate, name.
constexpr UINT IDC_CURRENCY_HEAD_FIRST = 1160;
constexpr UINT ID_CURRENCY_SAVE = 32793;
constexpr UINT ID_CURRENCY_BACK = 32794;
// The sender id of the editor's WM_SOFTKEY_COMMAND.
constexpr LPARAM CURRENCY_EDITOR_SENDER = 2006;
// Characters of the rate column: the "%.12f" text is cut to this many.
constexpr int CURRENCY_RATE_TEXT_LENGTH = 14;

class CQuorvenCalCurrencyDataDlg : public CDialog {
 public:
  CQuorvenCalCurrencyDataDlg();

  // The converter page's table, shown and edited in place; not owned.
  void SetData(CUnitConvert* table) { m_pUnitConvert = table; }
  CUnitConvert* GetData() const { return m_pUnitConvert; }
  // Places the dialog and its list for the screen shape.
  void RecalcLayout();
  // Takes every row's rate above 0 into the table (factor 1 / rate) and rewrites the currency file
  // at path; a rate typed into a row is taken as it was typed, not as the column shows it. FALSE,
  // file and table untouched, when the table did not come from that file (or none is set); FALSE,
  // file untouched, when the file could not be written whole. `report`, when given, receives what
  // happened in the user's words.
  BOOL SaveRates(const wchar_t* path, CString* report = nullptr);
  // Save as the user asks for it: SaveRates, then a message box that says it saved or why not.
  void SaveRatesAndTell(const wchar_t* path);

  // The rate column's text of a factor: "%.12f" of 1 / factor (0 for a factor not above 0), cut
  // to 14 characters, but never inside its whole part; a whole part that leaves no room for a
  // decimal shows without the point.
  static CString RateText(double factor);
  static CString RateTextOfRate(double rate);
  // What a rate cell shows once an edit of it is committed: the rate as the other rows show theirs,
  // or, for a rate Save would refuse (not above 0), the cell's text before the edit.
  static CString CommittedRateText(double rate, const CString& before);
  // Why a typed rate cannot be taken (not above 0, or outside 1e-12 to 1e12); empty for a rate
  // Save takes. The cell editor says it and keeps the edit open.
  static CString RateRefusal(double rate);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Enter and Back going down end nothing: their key-ups act as Back, and the frame closes the editor.
  void OnOK() override {}
  void OnCancel() override {}

  void OnSave();
  void OnBack();
  LRESULT OnListEditDone(WPARAM wParam, LPARAM lParam);
  // A cell edit ended: a rate committed is kept as typed.
  void OnRateEditEnded(NMHDR* hdr, LRESULT* result);

  gxListCtrl m_listRates;
  int m_rcDialog[4] = {0, 0, 0, 0};  // left, top, right, bottom in the frame
  CPoint m_ptListOrigin;              // the list's top-left in the dialog, under the head texts
  CFont m_font;
  CUnitConvert* m_pUnitConvert = nullptr;
  // The rates typed into rows since the rows were filled, by row, as typed: the column shows them
  // in its own form, which may round them (1.5e-12 shows as 0.000000000002), and Save takes them
  // from here.
  std::map<int, double> m_typedRates;

 protected:
  DECLARE_MESSAGE_MAP()

  void OnPaint() override;
  void OnDestroy() override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

 private:
  void FillRows();
  // The list from (left, top) of the client area to its right edge less 3 and down to the soft keys;
  // its columns fitted to its width and the three head texts over them.
  void PlaceList(int left, int top);
  void PlaceColumns();

  CCommandBar m_wndMenuBar;
};
