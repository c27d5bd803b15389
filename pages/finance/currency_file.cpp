// Writing "currency.dat" from the unit table, and reading a data file's first line.
#include <cstdio>
#include <cstring>
#include <string>

#include "pages/finance/unit_convert.h"
#include "platform/core/utf.h"
#include "platform/files/replace.h"

namespace {

// The longest record line a reader takes in one piece.
constexpr size_t kMaxRecordLineBytes = 255;

std::string BlanksAsUnderscores(const CString& text) {
  CString copy(text);
  copy.Replace(L' ', L'_');
  return WideToUtf8(copy.str());
}

// One record line; false when it would not fit the readers' line length.
bool ComposeRecordLine(const UNIT_STRUCT& unit, std::string& line) {
  if (unit.symbol.Compare(L"USD") == 0) {
    line = "\tUSD\tUSD\t!\n";
    return true;
  }
  char factor[512];
  std::snprintf(factor, sizeof factor, "%.11f", unit.factor);
  line = "\t" + BlanksAsUnderscores(unit.name) + "\t" + BlanksAsUnderscores(unit.symbol) + "\t" + factor +
         "\t0\tUSD\n";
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
