// Number text and bounded reading for the matrix and statistics files.
#include "pages/math/data_file_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "platform/files/replace.h"

namespace {

bool IsWhole(double v) { return v == std::floor(v); }

// %.Nf of v in the C locale. Infinities and not-a-number are written as the C library writes
// them ("inf", "-inf", "nan"), which the reader's conversion reads back.
std::string FixedText(double v, int decimals) {
  char buffer[400];  // the longest double in fixed notation with 8 decimals is 309 + 10 characters
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

}  // namespace

void AppendFileNumber(std::string& out, double v) {
  char buffer[64];  // the shortest round-trip text of a double is at most 24 characters
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
  out += ' ';
}

CString FormatListValue(double v) {
  if (IsWhole(v)) return CString(FixedText(v, 0).c_str());
  std::string text = FixedText(v, 8);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A value the eight decimals cannot show would read as 0 (only 0 itself, or NaN, may).
  if ((text == "0" || text == "-0") && v != 0) return ShortestScientificText(v);
  return CString(text.c_str());
}

CString ShortestScientificText(double v) {
  CString text;
  for (int digits = 0; digits <= 16; ++digits) {
    text.Format(L"%.*e", digits, v);
    if (std::wcstod(text.GetString(), nullptr) == v) break;
  }
  return text;
}

double ParseFileNumber(std::string_view token) {
  std::string copy(token);  // strtod needs a terminated text
  return std::strtod(copy.c_str(), nullptr);
}

BOOL ReadDataFile(const wchar_t* path, size_t maxBytes, std::string& out) {
  out.clear();
  if (!path) return FALSE;
  FILE* file = _wfopen(path, L"rb");
  if (!file) return FALSE;
  char chunk[8192];
  bool ok = true;
  for (;;) {
    size_t got = std::fread(chunk, 1, sizeof chunk, file);
    if (got > 0) {
      if (out.size() + got > maxBytes) {
        ok = false;
        break;
      }
      out.append(chunk, got);
    }
    if (got < sizeof chunk) {
      if (std::ferror(file)) ok = false;
      break;
    }
  }
  std::fclose(file);
  if (!ok) out.clear();
  return ok ? TRUE : FALSE;
}

bool DataTextCursor::ReadInt(int& value) {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || (text_[pos_] >= '\t' && text_[pos_] <= '\r'))) ++pos_;
  size_t i = pos_;
  bool negative = false;
  if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) negative = text_[i++] == '-';
  size_t digitsStart = i;
  long long v = 0;
  while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') {
    v = v * 10 + (text_[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
    ++i;
  }
  if (i == digitsStart) return false;
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  pos_ = i;
  return true;
}

bool DataTextCursor::ReadLine(std::string_view& line) {
  if (AtEnd()) return false;
  size_t end = text_.find('\n', pos_);
  size_t stop = end == std::string_view::npos ? text_.size() : end;
  line = text_.substr(pos_, stop - pos_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  return true;
}

void DataTextCursor::SkipLine() {
  std::string_view ignored;
  ReadLine(ignored);
}
