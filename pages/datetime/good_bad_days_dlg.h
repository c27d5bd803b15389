// CGoodBadDayDlg: the "Remarkable days" dialog of the biorhythm page. For one person it lists the
// coming days on which at least two of the four cycles are at their maximum (good days) or at
// their minimum (bad days) over 1 to 50 years; choosing a row jumps the biorhythm page to that
// day and closes the dialog.
#pragma once

#include <functional>
#include <vector>

#include "common/my_date.h"
#include "platform/mfc/afxcmn.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"

constexpr UINT IDD_GOOD_BAD_DAYS = 160;
constexpr int IDC_SHOW_GOOD_DAY = 1069;
constexpr int IDC_SHOW_BAD_DAY = 1070;
constexpr int IDC_YEARS_BOX = 1071;
constexpr int IDC_DAY_LIST = 1030;

// One row of the list: a day count from the birth date that is a good or a bad day.
struct RemarkableDay {
  int dayCount = 0;
  bool good = false;
  CString cycles;  // "Physical, Intellectual"
  CMyDate date;
};

// The day the period of `years` years from `viewDate` ends (not listed itself): the same day of
// the month `years` later; 29 February in a common year becomes 28 February.
CMyDate RemarkableDaysEnd(const CMyDate& viewDate, int years);
// The remarkable days after viewDate and before the period's end, in date order, the good row of
// a day before its bad row.
std::vector<RemarkableDay> ScanRemarkableDays(const CMyDate& birthDate, const CMyDate& viewDate, int years,
                                              bool showGood, bool showBad);
// A row's date text by the output convention ("%i/%i/%i"); empty for an unknown convention.
CString FormatRemarkableDate(const CMyDate& date, const CString& outputMode);
// Reads a row's date text back; false when it is not three '/'-separated parts.
bool ParseRemarkableDate(const CString& text, const CString& outputMode, CMyDate& out);

class CGoodBadDayDlg : public CDialog {
 public:
  explicit CGoodBadDayDlg(CWnd* parent = nullptr);

  // The keypad focus an arrow key moves to from `focus` (0 good box, 1 bad box, 2 years box,
  // 3 day list), or -1 to stay.
  static int NextFocus(int focus, UINT key);

  // Moves the biorhythm page to the chosen day; answers false when the page has no window, and
  // the dialog then stays open. The biorhythm page sets it before running the dialog.
  std::function<bool(const CMyDate&)> m_JumpToDay;

  int m_nFocusIndex = 3;
  CComboBox m_YearsBox;
  CListCtrl m_DayList;
  int m_bShowBad = 1;
  int m_bShowGood = 1;
  CImageList m_Icons;
  CMyDate m_ViewDate;
  CMyDate m_BirthDate{1980, 1, 1, 0, 0, 0};
  bool m_bInitialising = false;
  CRect m_CloseRect{0, 0, 0, 0};
  bool m_bCloseArmed = false;

  void ScanDays(int years);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

  void OnCheckChanged();
  void OnYearsChosen();
  void OnClickDayList(NMHDR* hdr, LRESULT* result);
  void OnDayListIgnored(NMHDR* hdr, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  void InitControls();
  void Reposition();
  void ResizeList();
  void FocusControl(int index);
  void JumpToSelectedDay();
  void ReleaseCloseButton();
  void DrawFrame(CDC* dc, const CRect& client);
  void DrawCloseButton(CDC* dc);
};
