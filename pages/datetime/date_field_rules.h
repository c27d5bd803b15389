// The text rules of the date field's cells: how a typed digit changes a day, month, year, hour,
// minute or second cell, and how a value is written into a cell. The field reads its value back
// from the cells after every digit, so these rules only shape the text; the date itself is
// clamped afterwards.
#pragma once

#include "platform/core/cstring.h"

// The limit of a cell without one (the year).
constexpr int DATE_CELL_NO_LIMIT = -1;

// Types `typed` into a cell that holds at most `width` characters. A cell that reads as a number
// (or is empty) works as a shift register of its last `width` digits, zero-filled on the left;
// in a two-character cell a number above `limit` keeps only its last digit ("57" for a day is
// "07"). A cell that does not start with a number takes the typed text as it is.
void TypeDateCellDigit(CString& cell, const CString& typed, int width, int limit);
// The cell's number ("%d" reading); 0 when it does not start with one.
int ReadDateCell(const CString& cell);
// A value as a cell shows it: decimal, zero-filled on the left to `width` characters (a
// negative value is left as it is).
CString DateCellText(int value, int width);
// The mark after a lunar month's number that makes it the leap month of that number: "2L" is the
// leap second month, the ordinary one "02".
constexpr wchar_t DATE_LEAP_MONTH_MARK = L'L';
// The month cell of a lunar date: the number as DateCellText writes it, or for the leap month the
// number and the mark ("2L", "11L").
CString LunarMonthCellText(int month, bool leap);
// Whether a month cell names the leap month: its text ends with the mark.
bool CellMarksLeapMonth(const CString& cell);
// The cell's text without the leap mark.
CString WithoutLeapMark(const CString& cell);
// "Sun".."Sat" for 0..6 (Sunday 0); other numbers are taken modulo 7.
CString WeekdayNameSundayZero(int weekday);
