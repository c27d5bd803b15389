// The 8-bit text of the matrix and statistics files: numbers written in the shortest C-locale text
// that reads back as the same double ("." decimal point whatever the output convention), and a
// bounded reader that takes a whole file into memory and hands it out as numbers, lines and
// blank-separated tokens. The reader takes every number text the C library reads, so files of
// older versions (whole numbers "%.0f", others "%.8f") read as they always did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Appends v as the files store it: the shortest text that reads back as v, then one blank (3,
// 2.5, 1e-09, 0.1, 1.2345678901234568e+29), so that a file keeps every value as it was typed.
void AppendFileNumber(std::string& out, double v);

// The text a data grid shows for v: "%.0f" when whole, else "%.8f" with trailing "0" characters
// and then a trailing "." removed (2.5, 3, -0.125); a value those decimals would show as 0 in the
// shortest scientific form instead (1e-009).
CString FormatListValue(double v);

// The shortest "%.*e" text of v that reads back as v (at most 17 digits).
CString ShortestScientificText(double v);

// A token's value by the C library's text-to-double conversion of its leading number: text that
// is no number gives 0.
double ParseFileNumber(std::string_view token);

// Reads the whole file at `path` (program form) into `out`. FALSE when it cannot be opened, cannot
// be read, or is longer than maxBytes (no file of ours is: such a file is not read at all).
BOOL ReadDataFile(const wchar_t* path, size_t maxBytes, std::string& out);

// A read position in a file's text.
class DataTextCursor {
 public:
  explicit DataTextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Like scanf's "%d": skips white space (line ends too), then an optional sign and digits. false,
  // with the position after the white space, when no digit follows or the number overflows int.
  bool ReadInt(int& value);
  // The rest of the current line (without its "\r\n" or "\n"); the position moves past the line
  // end. false at the end of the text (nothing left to read).
  bool ReadLine(std::string_view& line);
  // Moves past the end of the current line.
  void SkipLine();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Calls f(index, token) for each blank-separated token of a line (blanks, tabs and carriage
// returns separate), in order, while f returns true.
template <typename F>
void ForEachToken(std::string_view line, F f) {
  size_t i = 0;
  int index = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (!f(index++, line.substr(start, i - start))) break;
  }
}
