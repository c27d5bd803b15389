/*
 * The text rules of the duration row's value cells, used by CTimeCtrl: which cells hold values,
 * how a digit extends a cell's text, and how a cell's text maps to and from a CTimeType part.
 */
#include "pages/datetime/time_field_entry.h"

#include <cwchar>

const wchar_t* const g_TimeFieldEmptyCells[TIME_FIELD_CELL_COUNT] = {L"0", L"d", L"0", L"h", L"0", L"m", L"0", L"s"};

BOOL IsTimeValueCell(int cell) { return cell >= 0 && cell < TIME_FIELD_CELL_COUNT && cell % 2 == 0 ? TRUE : FALSE; }

BOOL TypeTimeCellDigit(CString& cellText, wchar_t digit, int maxDigits) {
  if (digit < L'0' || digit > L'9') return FALSE;
  // A lone 0 is replaced, so typing 7 into 0 gives 7, not 07.
  if (cellText.IsEmpty() || cellText == L"0") {
    cellText = CString(digit);
    return TRUE;
  }
  if (cellText.GetLength() >= maxDigits) return FALSE;
  cellText += digit;
  return TRUE;
}

LONGLONG ParseTimeCell(const CString& cellText) {
  // wcstoll stops at the first non-digit and holds an overlong number at the 64-bit range.
  return std::wcstoll(cellText.GetString(), nullptr, 10);
}

void SetTimePartOfCell(CTimeType& value, int cell, LONGLONG part) {
  switch (cell) {
    case 0: value.SetDays(part); break;
    case 2: value.SetHours(part); break;
    case 4: value.SetMinutes(part); break;
    case 6: value.SetSeconds(part); break;
    default: break;
  }
}

CString TimePartTextOfCell(const CTimeType& value, int cell) {
  switch (cell) {
    case 0: return value.GetDaysText();
    case 2: return value.GetHoursText();
    case 4: return value.GetMinutesText();
    case 6: return value.GetSecondsText();
    // Label cells give their fixed unit text; an index outside the row gives an empty string.
    default: return cell >= 0 && cell < TIME_FIELD_CELL_COUNT ? CString(g_TimeFieldEmptyCells[cell]) : CString();
  }
}
