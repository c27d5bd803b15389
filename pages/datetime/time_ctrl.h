// CTimeCtrl: the duration field "0 d 0 h 0 m 0 s" of the date and time calculators.
//
// The field holds one CTimeType and shows its four parts in the value cells; typing, clearing
// and SetValue change a cell and its part together, so GetValue is always exactly what is shown.
// The display mode (days / hours / minutes / seconds as the largest unit) scrolls the row so that
// it starts at the mode's largest unit. The value lives in the object and survives the window.
#pragma once

#include "pages/datetime/kb_date_time_ctrl.h"
#include "pages/datetime/time_type.h"

// Most digits a value cell takes whatever room it has: the total of a duration typed in full,
// and the sum of two of them, stays far inside 64-bit seconds.
constexpr int TIME_CELL_DIGIT_BOUND = 12;

class CTimeCtrl : public CKBDateTimeCtrl {
 public:
  CTimeCtrl() = default;

  // Cell widths for the current screen orientation, then the page's layout.
  void RecalcLayout();
  // Refolds the argument's parts into this field's mode (its own mode is ignored) and shows them.
  void SetValue(CTimeType value);
  CTimeType GetValue() const { return m_Value; }
  // Next display mode; the row scrolls to the mode's largest unit.
  void CycleDisplayMode();
  void InputChar(const CString& digit);
  // FALSE: the current value cell (and its part) becomes 0; TRUE: all four.
  void Clear(BOOL all);

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;

 private:
  void TypeDays(wchar_t digit) { TypeCell(0, digit); }
  void TypeHours(wchar_t digit) { TypeCell(2, digit); }
  void TypeMinutes(wchar_t digit) { TypeCell(4, digit); }
  void TypeSeconds(wchar_t digit) { TypeCell(6, digit); }
  void TypeCell(int cell, wchar_t digit);
  // The cell's text into its part of the held value.
  void ParseCell(int cell);
  void WriteValueCells();
  bool HasRow() const;

  CTimeType m_Value;
};
