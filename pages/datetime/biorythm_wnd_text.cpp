#include "pages/datetime/biorythm_wnd_text.h"

#include <cwctype>

namespace {

// The value of the leading digits of a text part (after leading blanks and a sign), 0 for none;
// held to a bound so that a long digit run cannot overflow.
int LeadingNumber(const CString& part) {
  int i = 0;
  int n = part.GetLength();
  while (i < n && std::iswspace(part[i])) ++i;
  bool negative = false;
  if (i < n && (part[i] == L'-' || part[i] == L'+')) negative = part[i++] == L'-';
  long long value = 0;
  for (; i < n && part[i] >= L'0' && part[i] <= L'9'; ++i) {
    value = value * 10 + (part[i] - L'0');
    if (value > 1000000000LL) value = 1000000000LL;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

CString SwapDayMonthText(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  int first = trimmed.Find(L'/');
  int last = trimmed.ReverseFind(L'/');
  if (first <= 0 || last <= 0 || first == last) return BIORYTHM_DEFAULT_BIRTH_TEXT;
  CString middle = trimmed.Mid(first + 1, last - first - 1);
  return middle + L"/" + trimmed.Left(first) + L"/" + trimmed.Mid(last + 1);
}

CMyDate ParseBirthText(const CString& text) {
  // Month before the first '/', day up to the next one, year after the second (after the last
  // '/' when there are fewer, so that a bare "1990" is the year 1990).
  int first = text.Find(L'/');
  int second = first >= 0 ? text.Find(L'/', first + 1) : -1;
  int month = first >= 0 ? LeadingNumber(text.Left(first)) : 0;
  int day = 0;
  if (first >= 0) day = LeadingNumber(second >= 0 ? text.Mid(first + 1, second - first - 1) : text.Mid(first + 1));
  int year = LeadingNumber(text.Mid((second >= 0 ? second : text.ReverseFind(L'/')) + 1));
  return CMyDate(year, month, day, 0, 0, 0);
}

CString DateFieldText(const CMyDate& date, BOOL monthFirst) {
  CString text;
  if (monthFirst)
    text.Format(L"%d/%d/%d", date.GetMonth(), date.GetDay(), date.GetYear());
  else
    text.Format(L"%d/%d/%d", date.GetDay(), date.GetMonth(), date.GetYear());
  return text;
}

CString BirthTextOf(const CMyDate& date) { return DateFieldText(date, TRUE); }

BOOL IsMonthFirst(const CString& outputMode) { return outputMode == L"European" ? FALSE : TRUE; }
