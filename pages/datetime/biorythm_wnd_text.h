// The date texts of the biorhythm page: a person's stored birth text is month/day/year, the
// page's date fields show dates in the order of the output convention.
#pragma once

#include "common/my_date.h"
#include "platform/core/cstring.h"

// The text that stands for a birth text that cannot be swapped.
constexpr wchar_t BIORYTHM_DEFAULT_BIRTH_TEXT[] = L"01/01/1980";

// Swaps the first two '/'-separated parts ("2/1/1990" <-> "1/2/1990"), white space trimmed
// first; a text without a '/' past its first character, or without a second one, gives
// "01/01/1980". The same operation serves both directions.
CString SwapDayMonthText(const CString& text);
inline CString ToDayMonthYear(const CString& text) { return SwapDayMonthText(text); }
inline CString ToMonthDayYear(const CString& text) { return SwapDayMonthText(text); }

// A stored month/day/year text as a date at 00:00:00: each part's leading digits as a number,
// an impossible month or day clamped as CMyDate does (month 1, day 1).
CMyDate ParseBirthText(const CString& text);
// "%d/%d/%d" of month, day, year: the stored form.
CString BirthTextOf(const CMyDate& date);
// A date as the fields show it: day/month/year when monthFirst is FALSE, else month/day/year.
CString DateFieldText(const CMyDate& date, BOOL monthFirst);
// TRUE when the output convention writes dates month first ("United States").
BOOL IsMonthFirst(const CString& outputMode);
