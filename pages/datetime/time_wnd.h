// CTimeWnd: the "Time calculator" page of the date and time mode. Three durations, From,
// Interval and To, each shown in its own display mode, with Interval = To - From,
// To = From + Interval and From = To - Interval worked on total seconds. The keypad, keys, taps
// and painting are shared with the date calculator (CKeypadPageWnd).
#pragma once

#include "pages/datetime/keypad_page_wnd.h"
#include "pages/datetime/time_ctrl.h"

// Buttons of the time page.
constexpr int TIME_BUTTON_FROM_MODE = 5;
constexpr int TIME_BUTTON_COMPUTE_FROM = 6;
constexpr int TIME_BUTTON_FROM_FIELD = 7;
constexpr int TIME_BUTTON_INTERVAL_MODE = 9;
constexpr int TIME_BUTTON_COMPUTE_INTERVAL = 10;
constexpr int TIME_BUTTON_INTERVAL_FIELD = 11;
constexpr int TIME_BUTTON_TO_MODE = 13;
constexpr int TIME_BUTTON_COMPUTE_TO = 14;
constexpr int TIME_BUTTON_TO_FIELD = 15;
constexpr int TIME_BUTTON_FIRST_DIGIT = 16;
constexpr int TIME_BUTTON_BACK = 26;
constexpr UINT TIME_FROM_FIELD_ID = 1239;
constexpr UINT TIME_INTERVAL_FIELD_ID = 12310;
constexpr UINT TIME_TO_FIELD_ID = 12311;

class CTimeWnd : public CKeypadPageWnd {
 public:
  CTimeWnd();
  ~CTimeWnd() override;

  // ---- The page's actions ----
  void ComputeInterval();
  void ComputeTo();
  void ComputeFrom();
  void ShowDateCalculator() { ShowOtherPage(); }
  void ClearActiveCell() override;

  CTimeCtrl m_wndFrom;
  CTimeCtrl m_wndInterval;
  CTimeCtrl m_wndTo;

 protected:
  CKBDateTimeCtrl& Field(int index) override;
  BOOL CreateFields() override;
  void LayoutFields() override;
  void TypeIntoField(int field, const CString& digit) override;
  BOOL RunPageAction(int button) override;
  bool HoldClearsActiveField() const override { return m_nActiveField >= 0; }
  void ClearActiveField() override;

 private:
  CTimeCtrl& TimeField(int index);
};
