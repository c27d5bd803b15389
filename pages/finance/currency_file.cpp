// Writing "currency.dat" back from the unit table, and reading a data file's first line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "pages/finance/data_file_text.h"
#include "pages/finance/unit_convert.h"
#include "platform/core/utf.h"
#include "platform/files/replace.h"

namespace {

// Rate files write their factors with eleven decimals.
constexpr int kPlainDecimals = 11;
// Plain factors longer than this (a factor so large or so small that its digits run far from the
// point) are written in the exponent form.
constexpr size_t kMaxPlainFactorChars = 32;

std::string BlanksAsUnderscores(const CString& text) {
  CString copy(text);
  copy.Replace(L' ', L'_');
  return WideToUtf8(copy.str());
}

bool IsBaseRecord(const UNIT_STRUCT& unit) { return unit.symbol.Compare(L"USD") == 0 || HasNoNames(unit); }

// The shortest plain decimal text that reads back as the factor ("1.05", "0.3333333333333333").
std::string ShortestPlain(double factor) {
  char text[400];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, factor, std::chars_format::fixed);
  return end.ec == std::errc() ? std::string(text, end.ptr) : std::string();
}

size_t DecimalsOf(const std::string& plain) {
  const size_t point = plain.find('.');
  return point == std::string::npos ? 0 : plain.size() - point - 1;
}

// How a factor is written: in plain decimals, eleven of them as rate files have them, or as many
// as the factor takes to read back exactly; in the shortest exponent form that reads back exactly
// when the plain decimals would be too long (a factor so large or so small that its digits run
// far from the point). Either way the text reads back as exactly the number the table held.
std::string FactorText(double factor) {
  std::string text = ShortestPlain(factor);
  if (text.empty() || text.size() > kMaxPlainFactorChars) {
    char exponent[64];
    const std::to_chars_result end = std::to_chars(exponent, exponent + sizeof exponent, factor, std::chars_format::scientific);
    return end.ec == std::errc() ? std::string(exponent, end.ptr) : std::string();
  }
  const size_t has = DecimalsOf(text);
  if (has == 0) text += '.';
  text.append(static_cast<size_t>(kPlainDecimals) - std::min(static_cast<size_t>(kPlainDecimals), has), '0');
  return text.size() > kMaxPlainFactorChars ? ShortestPlain(factor) : text;
}

// A record line, without its line end. A record reads back as it was: the base currency (USD, or
// any record defined on nothing) keeps its own name, and a currency defined on one other currency
// keeps that one.
std::string ComposeRecordLine(const UNIT_STRUCT& unit) {
  const std::string names = "\t" + BlanksAsUnderscores(unit.name) + "\t" + BlanksAsUnderscores(unit.symbol);
  if (IsBaseRecord(unit)) return names + "\t!";
  const bool onOne = unit.numerators.size() == 1 && unit.denominators.empty();
  const std::string definition = onOne ? BlanksAsUnderscores(unit.numerators[0]) : std::string("USD");
  return names + "\t" + FactorText(unit.factor) + "\t0\t" + definition;
}

// A line as the readers take it: its line feed does not count against their bound (a carriage
// return before it does).
bool FitsReaders(const std::string& line) {
  const size_t feed = !line.empty() && line.back() == '\n' ? 1 : 0;
  return line.size() - feed <= DATA_FILE_MAX_LINE_BYTES;
}

// The line end of a kept line: "\n", "\r\n", or none for a last line without one.
std::string LineEndOf(const std::string& line) {
  if (line.empty() || line.back() != '\n') return std::string();
  return line.size() >= 2 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
}

bool IsLineSpace(char ch) { return IsDataFileSpace(static_cast<wchar_t>(static_cast<unsigned char>(ch))); }

// Where the third word of a unit line (its factor, or "!") stands in the line's bytes; false when
// the line has no third word.
bool FindFactorWord(const std::string& line, size_t* begin, size_t* end) {
  size_t at = 0;
  for (int word = 0; word < 3; ++word) {
    while (at < line.size() && IsLineSpace(line[at])) ++at;
    if (at >= line.size()) return false;
    *begin = at;
    while (at < line.size() && !IsLineSpace(line[at])) ++at;
    *end = at;
  }
  return true;
}

bool SameNamesAndOffset(const UNIT_STRUCT& a, const UNIT_STRUCT& b) {
  return a.name == b.name && a.symbol == b.symbol && a.offset == b.offset && a.numerators == b.numerators &&
         a.denominators == b.denominators;
}

// The line a record's kept line becomes: the line itself while the record is as the line gave it;
// with its factor word changed when only the factor did (the rest of the line, tabs and comments
// included, stays); else the record's own line in the place of it.
std::string RecordLine(const KEPT_LINE_STRUCT& kept, const UNIT_STRUCT& read, const UNIT_STRUCT& unit) {
  if (!SameNamesAndOffset(unit, read)) return ComposeRecordLine(unit) + LineEndOf(kept.bytes);
  if (unit.factor == read.factor) return kept.bytes;
  size_t begin = 0, end = 0;
  // A base currency's "!" holds no factor to change.
  if (IsBaseRecord(read) || !FindFactorWord(kept.bytes, &begin, &end))
    return ComposeRecordLine(unit) + LineEndOf(kept.bytes);
  std::string line = kept.bytes;
  line.replace(begin, end - begin, FactorText(unit.factor));
  return line;
}

}  // namespace

void CUnitConvert::ReadFirstLine(const wchar_t* path, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  buffer[0] = '\0';
  FILE* file = path && *path ? _wfopen(path, L"rt") : nullptr;
  if (!file) return;
  // fgets takes an int count; the buffer is never larger than a line needs.
  int count = size > 4096 ? 4096 : static_cast<int>(size);
  if (!std::fgets(buffer, count, file)) buffer[0] = '\0';
  std::fclose(file);
}

BOOL CUnitConvert::SaveCurrencies(const wchar_t* path, const UNIT_STRUCT* units, int count,
                                  CurrencySaveOutcome* outcome) {
  const CurrencySaveOutcome written = WriteCurrencyFile(path, units, count);
  if (outcome) *outcome = written;
  return written.result == CurrencySaveResult::kSaved;
}

CurrencySaveOutcome CUnitConvert::WriteCurrencyFile(const wchar_t* path, const UNIT_STRUCT* units, int count) const {
  // A table that could not keep every line of its file would write fewer lines than the file has.
  if (m_nFirstLostLine > 0) return {m_LostBecause, m_nFirstLostLine};
  if (!units) count = 0;
  // Records that no line of the file gave go after the line of the last record that one did, or
  // at the end of a file that gave none.
  size_t newRecordsAt = m_KeptLines.size();
  int fromFile = 0;
  for (size_t i = 0; i < m_KeptLines.size(); ++i) {
    if (m_KeptLines[i].record < 0) continue;
    newRecordsAt = i + 1;
    fromFile = m_KeptLines[i].record + 1;
  }
  std::string content;
  for (size_t i = 0; i <= m_KeptLines.size(); ++i) {
    if (i == newRecordsAt) {
      for (int record = fromFile; record < count; ++record) {
        if (!content.empty() && content.back() != '\n') content += '\n';
        const std::string line = ComposeRecordLine(units[record]) + "\n";
        if (!FitsReaders(line)) return {CurrencySaveResult::kLineTooLong, record};
        content += line;
      }
    }
    if (i == m_KeptLines.size()) break;
    const KEPT_LINE_STRUCT& kept = m_KeptLines[i];
    if (kept.record < 0) {
      content += kept.bytes;
    } else if (kept.record < count) {
      const std::string line = RecordLine(kept, m_ReadRecords[static_cast<size_t>(kept.record)], units[kept.record]);
      if (!FitsReaders(line)) return {CurrencySaveResult::kLineTooLong, kept.record};
      content += line;
    }
  }
  // Written to a temporary file and renamed over the old one only when complete.
  if (!WriteFileReplacing(path, content.data(), content.size())) return {CurrencySaveResult::kNotWritten, 0};
  return {};
}
