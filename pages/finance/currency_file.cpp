// Writing "currency.dat" from the unit table, and reading a data file's first line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "pages/finance/data_file_text.h"
#include "pages/finance/unit_convert.h"
#include "platform/core/utf.h"
#include "platform/files/replace.h"

namespace {

// The longest record line the readers take, its line feed included.
constexpr size_t kMaxRecordLineBytes = DATA_FILE_MAX_LINE_BYTES + 1;
// Rate files write their factors with eleven decimals.
constexpr int kPlainDecimals = 11;
// Plain factors longer than this (a factor so large or so small that its digits run far from the
// point) put every factor of the file in the exponent form.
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

// How every factor of one file is written. The factors are written alike: in plain decimals, all
// with the same number of decimals - eleven, as rate files have them, or as many as the factor
// that needs the most takes to read back exactly (the shorter ones padded with zeros, which keeps
// their value). When a factor would be too long in plain decimals, every factor is written in the
// exponent form with as many digits as the factor that needs the most. Either way each factor
// reads back as exactly the number the table held.
class FactorFormat {
 public:
  FactorFormat(const UNIT_STRUCT* units, int count) {
    size_t decimals = kPlainDecimals;
    int digits = 0;
    for (int i = 0; units && i < count; ++i) {
      if (IsBaseRecord(units[i])) continue;
      const std::string plain = ShortestPlain(units[i].factor);
      decimals = std::max(decimals, DecimalsOf(plain));
      digits = std::max(digits, ShortestExponentDigits(units[i].factor));
      if (plain.empty() || plain.size() > kMaxPlainFactorChars) exponent_ = true;
    }
    for (int i = 0; !exponent_ && units && i < count; ++i)
      if (!IsBaseRecord(units[i]) && Plain(units[i].factor, decimals).size() > kMaxPlainFactorChars) exponent_ = true;
    decimals_ = decimals;
    digits_ = digits;
  }

  std::string Text(double factor) const { return exponent_ ? Exponent(factor, digits_) : Plain(factor, decimals_); }

 private:
  static std::string Plain(double factor, size_t decimals) {
    std::string text = ShortestPlain(factor);
    const size_t has = DecimalsOf(text);
    if (has == 0 && decimals > 0) text += '.';
    text.append(decimals - std::min(decimals, has), '0');
    return text;
  }
  // The shortest exponent form, its digits padded with zeros to `digits`: "6.5e-03" -> "6.500e-03".
  static std::string Exponent(double factor, int digits) {
    std::string text = ShortestExponent(factor);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    const int has = DigitsOf(mantissa);
    if (has < digits && mantissa.find('.') == std::string::npos) mantissa += '.';
    mantissa.append(static_cast<size_t>(std::max(0, digits - has)), '0');
    return mantissa + text.substr(e);
  }
  static std::string ShortestExponent(double factor) {
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, factor, std::chars_format::scientific);
    return end.ec == std::errc() ? std::string(text, end.ptr) : std::string();
  }
  static int DigitsOf(const std::string& mantissa) {
    int digits = 0;
    for (char c : mantissa)
      if (c >= '0' && c <= '9') ++digits;
    return digits;
  }
  // The significant digits of the shortest exponent form that reads back as the factor.
  static int ShortestExponentDigits(double factor) {
    const std::string text = ShortestExponent(factor);
    return DigitsOf(text.substr(0, text.find('e')));
  }

  bool exponent_ = false;
  size_t decimals_ = kPlainDecimals;
  int digits_ = 0;
};

// One record line; false when it would not fit the readers' line length. A record reads back as
// it was: the base currency (USD, or any record defined on nothing) keeps its own name, and a
// currency defined on one other currency keeps that one.
bool ComposeRecordLine(const UNIT_STRUCT& unit, const FactorFormat& format, std::string& line) {
  const std::string names = "\t" + BlanksAsUnderscores(unit.name) + "\t" + BlanksAsUnderscores(unit.symbol);
  if (IsBaseRecord(unit)) {
    line = names + "\t!\n";
  } else {
    const bool onOne = unit.numerators.size() == 1 && unit.denominators.empty();
    const std::string definition = onOne ? BlanksAsUnderscores(unit.numerators[0]) : std::string("USD");
    line = names + "\t" + format.Text(unit.factor) + "\t0\t" + definition + "\n";
  }
  return line.size() <= kMaxRecordLineBytes;
}

// The file's first line whole, its line feed included; empty when the file cannot be opened or is
// empty. False when the line is too long to read.
bool ReadWholeFirstLine(const wchar_t* path, std::string& line) {
  line.clear();
  DataFileReadHandle file(path);
  if (!file.get()) return true;
  DataFileLineReader reader(file.get());
  CString text;
  if (reader.Next(text)) line = reader.LineBytes();
  return reader.OverlongLine() == 0;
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
  // The first line is the date line, kept whole as it stands now; in a file that starts with a
  // currency it is that currency's line, which is written among the others.
  std::string content;
  if (!m_bFirstLineIsUnit && !ReadWholeFirstLine(path, content)) return {CurrencySaveResult::kOverlongLine, 1};
  content += "\n#Begin:Currency:0\n";
  const FactorFormat format(units, count);
  size_t unread = 0;
  auto writeUnreadBefore = [&](int record) {
    for (; unread < m_UnreadLines.size() && m_UnreadLines[unread].recordsBefore <= record; ++unread)
      content += m_UnreadLines[unread].bytes + "\n";
  };
  for (int i = 0; units && i < count; ++i) {
    writeUnreadBefore(i);
    std::string line;
    if (!ComposeRecordLine(units[i], format, line)) return {CurrencySaveResult::kLineTooLong, i};
    content += line;
  }
  writeUnreadBefore(UNIT_TABLE_CAPACITY);
  content += "#End";
  // Written to a temporary file and renamed over the old one only when complete.
  if (!WriteFileReplacing(path, content.data(), content.size())) return {CurrencySaveResult::kNotWritten, 0};
  return {};
}
