#include "pages/datetime/date_field_rules.h"

#include <climits>
#include <cwchar>

namespace {

// A leading decimal number, as "%d" reads it, held within the int range.
bool ReadsAsNumber(const CString& cell, int& value) {
  const wchar_t* start = cell.GetString();
  wchar_t* end = nullptr;
  const long long read = std::wcstoll(start, &end, 10);
  if (end == start) return false;
  value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : static_cast<int>(read);
  return true;
}

}  // namespace

void TypeDateCellDigit(CString& cell, const CString& typed, int width, int limit) {
  int value = 0;
  if (!cell.IsEmpty() && !ReadsAsNumber(cell, value)) {
    cell = typed;
    return;
  }
  CString text = cell + typed;
  if (text.GetLength() > width) text = text.Right(width);
  while (text.GetLength() < width) text.Insert(0, L'0');
  if (width == 2 && limit != DATE_CELL_NO_LIMIT && ReadsAsNumber(text, value) && value > limit) text.SetAt(0, L'0');
  cell = text;
}

int ReadDateCell(const CString& cell) {
  int value = 0;
  return ReadsAsNumber(cell, value) ? value : 0;
}

CString DateCellText(int value, int width) {
  CString text;
  text.Format(L"%d", value);
  // Zeros go only in front of a plain number: a year before year 0 shows its sign first.
  while (value >= 0 && text.GetLength() < width) text.Insert(0, L'0');
  return text;
}

CString LunarMonthCellText(int month, bool leap) {
  if (!leap) return DateCellText(month, 2);
  // The mark takes the place of the padding zero, so that a leap month fills the cell as any other.
  CString text = DateCellText(month, 1);
  text += DATE_LEAP_MONTH_MARK;
  return text;
}

bool CellMarksLeapMonth(const CString& cell) {
  return !cell.IsEmpty() && cell[cell.GetLength() - 1] == DATE_LEAP_MONTH_MARK;
}

CString WithoutLeapMark(const CString& cell) {
  return CellMarksLeapMonth(cell) ? cell.Left(cell.GetLength() - 1) : cell;
}

CString WeekdayNameSundayZero(int weekday) {
  static const wchar_t* const kNames[7] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
  return kNames[((weekday % 7) + 7) % 7];
}
