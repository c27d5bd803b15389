// Text helpers shared by the readers of "units.dat", "const.dat" and "currency.dat": the
// line reader, trimming and splitting words, and reading a number word.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/cstring.h"

// Blank, tab, line feed, carriage return, vertical tab and form feed.
bool IsDataFileSpace(wchar_t ch);
void TrimLeftSpace(CString& text);
void TrimRightSpace(CString& text);
inline void TrimSpace(CString& text) {
  TrimRightSpace(text);
  TrimLeftSpace(text);
}
// Every occurrence of `from` becomes `to`.
void ReplaceChar(CString& text, wchar_t from, wchar_t to);
// Trims line, moves its first word (up to the first white space) into word and leaves the rest
// in line. False when there is no word.
bool SplitToken(CString& line, CString& word);

// Reads a decimal number from the first 100 bytes of the word's 8-bit text: leading white space,
// an optional sign, digits with an optional point, an optional exponent; reading stops at the
// first character that does not fit, and a word that starts with no number reads as 0.
// False only when the number does not fit a double (it overflows to infinity).
bool ReadDecimalWord(const CString& word, double& value);

// The longest line a data file may hold, its line feed not counted: far beyond any line of a real
// table, and small enough that a hostile file cannot make a reader hold much of it.
constexpr size_t DATA_FILE_MAX_LINE_BYTES = 4096;

// Reads an open data file line by line, each line whole; line numbers count the file's lines from
// 1. A line longer than DATA_FILE_MAX_LINE_BYTES ends the reading there: it is never cut into
// pieces that would read as lines of their own. A zero byte inside a line ends that line's text
// (the rest of the line is dropped), so hostile bytes never reach the parsers.
class DataFileLineReader {
 public:
  explicit DataFileLineReader(FILE* file) : file_(file) {}
  // The next line widened to wide text (8-bit text read as UTF-8, else Latin-1); false at the end
  // of the file, on a read error, or at a line too long to read.
  bool Next(CString& line);
  int LineNumber() const { return lineNumber_; }
  // The bytes of the last line exactly as the file holds them, zero bytes and line feed included:
  // what a writer keeps of a line it could not read.
  const std::string& LineBytes() const { return bytes_; }
  // The number of the line too long to read where the reading ended; 0 when there was none.
  int OverlongLine() const { return overlongLine_; }

 private:
  FILE* file_;
  int lineNumber_ = 0;
  int overlongLine_ = 0;
  std::string bytes_;
};

// Opens a program-form path for reading; null when it cannot be opened. Closed by the holder.
class DataFileReadHandle {
 public:
  explicit DataFileReadHandle(const wchar_t* path);
  ~DataFileReadHandle();
  DataFileReadHandle(const DataFileReadHandle&) = delete;
  DataFileReadHandle& operator=(const DataFileReadHandle&) = delete;
  FILE* get() const { return file_; }

 private:
  FILE* file_ = nullptr;
};
