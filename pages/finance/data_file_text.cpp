#include "pages/finance/data_file_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/utf.h"
#include "platform/files/replace.h"

namespace {

// Bytes of a number word that are looked at; the rest of a longer word is ignored.
constexpr size_t kNumberBytes = 100;

bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

bool IsDataFileSpace(wchar_t ch) {
  return ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\r' || ch == L'\v' || ch == L'\f';
}

void TrimLeftSpace(CString& text) {
  int i = 0;
  while (i < text.GetLength() && IsDataFileSpace(text[i])) ++i;
  if (i > 0) text = text.Mid(i);
}

void TrimRightSpace(CString& text) {
  int n = text.GetLength();
  while (n > 0 && IsDataFileSpace(text[n - 1])) --n;
  if (n < text.GetLength()) text = text.Left(n);
}

void ReplaceChar(CString& text, wchar_t from, wchar_t to) { text.Replace(from, to); }

bool SplitToken(CString& line, CString& word) {
  TrimSpace(line);
  int end = 0;
  while (end < line.GetLength() && !IsDataFileSpace(line[end])) ++end;
  word = line.Left(end);
  line = line.Mid(end);
  return !word.IsEmpty();
}

bool ReadDecimalWord(const CString& word, double& value) {
  std::string bytes = WideToUtf8(word.str());
  if (bytes.size() > kNumberBytes) bytes.resize(kNumberBytes);
  size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || (bytes[i] >= '\t' && bytes[i] <= '\r'))) ++i;
  std::string number;
  if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) number += bytes[i++];
  bool digits = false;
  while (i < bytes.size() && IsAsciiDigit(bytes[i])) {
    number += bytes[i++];
    digits = true;
  }
  if (i < bytes.size() && bytes[i] == '.') {
    number += bytes[i++];
    while (i < bytes.size() && IsAsciiDigit(bytes[i])) {
      number += bytes[i++];
      digits = true;
    }
  }
  if (!digits) {
    value = 0;
    return true;
  }
  // An exponent counts only with at least one digit after its letter and sign.
  if (i < bytes.size() && (bytes[i] == 'e' || bytes[i] == 'E')) {
    size_t j = i + 1;
    if (j < bytes.size() && (bytes[j] == '+' || bytes[j] == '-')) ++j;
    if (j < bytes.size() && IsAsciiDigit(bytes[j])) {
      number += 'e';
      number.append(bytes, i + 1, j - (i + 1));
      while (j < bytes.size() && IsAsciiDigit(bytes[j])) number += bytes[j++];
    }
  }
  // The text holds only digits, signs, a point and "e", so strtod reads exactly it (never
  // "inf", "nan" or hexadecimal forms).
  value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value);
}

bool DataFileLineReader::Next(CString& line) {
  bytes_.clear();
  if (!file_ || overlongLine_ > 0) return false;
  // Up to and with the line feed; a line that goes on past the bound is not read at all.
  for (int ch; (ch = std::getc(file_)) != EOF;) {
    bytes_ += static_cast<char>(ch);
    if (ch == '\n') break;
    if (bytes_.size() > DATA_FILE_MAX_LINE_BYTES) {
      overlongLine_ = lineNumber_ + 1;
      bytes_.clear();
      return false;
    }
  }
  if (bytes_.empty()) return false;
  ++lineNumber_;
  line = CString(std::string(bytes_.data(), strnlen(bytes_.data(), bytes_.size())).c_str());
  return true;
}

DataFileReadHandle::DataFileReadHandle(const wchar_t* path) {
  if (path && *path) file_ = _wfopen(path, L"rt");
}

DataFileReadHandle::~DataFileReadHandle() {
  if (file_) std::fclose(file_);
}
