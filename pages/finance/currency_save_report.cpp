/*
 * Builds the English message a currency-table Save shows the user. CurrencySaveReport picks the
 * text by the outcome's result: on success it adds the unread lines of currency.dat that were kept
 * as they stood, listed by LineList. On each failure it joins kNotSaved, the reason and kFileKept,
 * so every refusal ends by saying the file was left unchanged. CurrencySaveRefusedReport builds
 * the same frame for a Save that was never tried.
 */
#include "pages/finance/currency_save_report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Line numbers named one by one; the rest are counted.
constexpr size_t kNamedLines = 5;

const wchar_t kNotSaved[] = L"The rates were not saved: ";
const wchar_t kFileKept[] = L" currency.dat was left as it was.";

// "11", "11 and 13", "11, 13 and 15", "11, 13, 15, 17, 19 and 4 more": the first of the `total`
// lines are listed in `lines`.
std::wstring LineList(const std::vector<UNREAD_LINE_STRUCT>& lines, size_t total) {
  std::wstring text;
  const size_t listed = std::min(lines.size(), total);
  // The cap of kNamedLines applies only when it saves at least two names. With 6 lines all six are
  // named, never five and "1 more"; with 7 it becomes five names and "2 more".
  const size_t named = total > kNamedLines + 1 ? std::min(kNamedLines, listed) : listed;
  for (size_t i = 0; i < named; ++i) {
    // " and " goes only before the last name, and only when every line is named: total 3 gives
    // "11, 13 and 15". With 7, the fifth name still gets ", " and the count follows it.
    if (i > 0) text += i + 1 == named && named == total ? L" and " : L", ";
    text += std::to_wstring(lines[i].lineNumber);
  }
  // This also covers a vector shorter than total: 2 known lines of 4 give "11, 13 and 2 more".
  if (named < total) text += L" and " + std::to_wstring(total - named) + L" more";
  return text;
}

}  // namespace

CString CurrencySaveReport(const CurrencySaveOutcome& outcome, const CUnitConvert& table) {
  std::wstring text;
  switch (outcome.result) {
    case CurrencySaveResult::kSaved: {
      text = L"The rates were saved.";
      const std::vector<UNREAD_LINE_STRUCT>& unread = table.GetUnreadLines();
      // The count comes separately and may exceed the vector; LineList names what the vector holds
      // and counts the rest.
      const size_t total = static_cast<size_t>(table.GetUnreadLineCount());
      if (total == 1)
        text += L" Line " + LineList(unread, total) + L" of currency.dat could not be read; it was kept as it stood.";
      else if (total > 1)
        text += L" Lines " + LineList(unread, total) +
                L" of currency.dat could not be read; they were kept as they stood.";
      break;
    }
    case CurrencySaveResult::kLinesLost:
      text = std::wstring(kNotSaved) + L"currency.dat has more lines than the table can keep (from line " +
             std::to_wstring(outcome.where) + L" on)." + kFileKept;
      break;
    case CurrencySaveResult::kOverlongLine:
      text = std::wstring(kNotSaved) + L"line " + std::to_wstring(outcome.where) +
             L" of currency.dat is too long to read, and the lines from it on could not be kept." + kFileKept;
      break;
    case CurrencySaveResult::kLineTooLong: {
      // An index outside the table shows "?" instead of calling GetUnit.
      const bool known = outcome.where >= 0 && outcome.where < table.GetCount();
      const std::wstring symbol = known ? std::wstring(table.GetUnit(outcome.where).symbol.GetString()) : L"?";
      text = std::wstring(kNotSaved) + L"the line of " + symbol + L" would be too long." + kFileKept;
      break;
    }
    case CurrencySaveResult::kNotWritten:
      text = std::wstring(kNotSaved) + L"currency.dat could not be written." + kFileKept;
      break;
  }
  return CString(text.c_str());
}

CString CurrencySaveRefusedReport() {
  return CString((std::wstring(kNotSaved) + L"the table shown was not read from currency.dat." + kFileKept).c_str());
}
