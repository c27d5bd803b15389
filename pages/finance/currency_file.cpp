// Writing "currency.dat" from the unit table, and reading a data file's first line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pages/finance/unit_convert.h"
#include "platform/core/utf.h"
#include "platform/files/replace.h"

namespace {

// The longest record line a reader takes in one piece.
constexpr size_t kMaxRecordLineBytes = 255;
// Longer "%.11f" texts (factors of a trillion and more) are written in the exponent form.
constexpr size_t kMaxPlainFactorChars = 24;

std::string BlanksAsUnderscores(const CString& text) {
  CString copy(text);
  copy.Replace(L' ', L'_');
  return WideToUtf8(copy.str());
}

// The factor as the readers take it back: "%.11f" as the rate files write factors, unless that
// would round it (a small factor keeps few digits there) - then the shortest exact form.
std::string FactorText(double factor) {
  char text[512];
  std::snprintf(text, sizeof text, "%.11f", factor);
  if (std::strtod(text, nullptr) == factor && std::strlen(text) <= kMaxPlainFactorChars) return text;
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, factor);
    if (std::strtod(text, nullptr) == factor) break;
  }
  return text;
}

// One record line; false when it would not fit the readers' line length. A record reads back as
// it was: the base currency (USD, or any record defined on nothing) keeps its own name, and a
// currency defined on one other currency keeps that one.
bool ComposeRecordLine(const UNIT_STRUCT& unit, std::string& line) {
  const std::string names = "\t" + BlanksAsUnderscores(unit.name) + "\t" + BlanksAsUnderscores(unit.symbol);
  if (unit.symbol.Compare(L"USD") == 0 || HasNoNames(unit)) {
    line = names + "\t!\n";
  } else {
    const bool onOne = unit.numerators.size() == 1 && unit.denominators.empty();
    const std::string definition = onOne ? BlanksAsUnderscores(unit.numerators[0]) : std::string("USD");
    line = names + "\t" + FactorText(unit.factor) + "\t0\t" + definition + "\n";
  }
  return line.size() <= kMaxRecordLineBytes;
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

BOOL CUnitConvert::SaveCurrencies(const wchar_t* path, const UNIT_STRUCT* units, int count) {
  char firstLine[UNIT_FIRST_LINE_BUFFER];
  ReadFirstLine(path, firstLine, sizeof firstLine);
  std::string content(firstLine, strnlen(firstLine, sizeof firstLine));
  content += "\n#Begin:Currency:0\n";
  for (int i = 0; units && i < count; ++i) {
    std::string line;
    if (!ComposeRecordLine(units[i], line)) return FALSE;
    content += line;
  }
  content += "#End";
  // Written to a temporary file and renamed over the old one only when complete.
  return WriteFileReplacing(path, content.data(), content.size());
}
