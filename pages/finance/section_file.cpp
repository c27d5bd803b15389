/*
 * Reads a data file line by line, turns tabs, newlines and colons into blanks and trims each line,
 * then classifies every nonempty line. A line not starting with '#' is an item and returns all its
 * words. A '#' line is a directive, kept only when its first word is Begin or End under the
 * scanner's match mode. SectionFlag and SectionDisplayName interpret the words these lines carry.
 */
#include "pages/finance/section_file.h"

#include <cstdlib>
#include <string>

#include "platform/core/utf.h"

namespace {

bool StartsWithNoCase(const CString& word, const wchar_t* keyword, DirectiveMatch match) {
  const int length = static_cast<int>(std::wcslen(keyword));
  // In prefix mode only the keyword's letters are compared, ignoring case, so "BEGINS" opens a
  // section; whole-word mode needs the exact word.
  if (match == DirectiveMatch::kWholeWord) return word.CompareNoCase(keyword) == 0;
  return word.GetLength() >= length && word.Left(length).CompareNoCase(keyword) == 0;
}

std::vector<CString> SplitWords(CString line) {
  std::vector<CString> words;
  CString word;
  while (SplitToken(line, word)) words.push_back(word);
  return words;
}

}  // namespace

bool SectionFileScanner::Next(SectionLine& line) {
  CString text;
  while (reader_.Next(text)) {
    ReplaceChar(text, L'\t', L' ');
    ReplaceChar(text, L'\n', L' ');
    ReplaceChar(text, L':', L' ');
    TrimSpace(text);
    if (text.IsEmpty()) continue;
    line.number = reader_.LineNumber();
    if (text[0] != L'#') {
      line.kind = SectionLineKind::kItem;
      line.words = SplitWords(text);
      return true;
    }
    // Every '#' becomes a blank, so "#Begin", "# Begin" and "##Begin" all yield Begin as the first
    // word.
    ReplaceChar(text, L'#', L' ');
    std::vector<CString> words = SplitWords(text);
    if (words.empty()) continue;
    // Begin is tested first, so a Begin line never counts as an End line.
    if (StartsWithNoCase(words[0], L"Begin", match_)) {
      line.kind = SectionLineKind::kBegin;
    } else if (StartsWithNoCase(words[0], L"End", match_)) {
      line.kind = SectionLineKind::kEnd;
    } else {
      continue;
    }
    words.erase(words.begin());
    line.words = std::move(words);
    return true;
  }
  return false;
}

CString SectionDisplayName(const CString& word) {
  CString name(word);
  name.Replace(L'_', L' ');
  return name;
}

BYTE SectionFlag(const CString& word) {
  std::string bytes = WideToUtf8(word.str());
  // strtol reads the leading decimal digits and stops at the first other character: "12abc" gives
  // 1, while "0" and "abc" give 0.
  return std::strtol(bytes.c_str(), nullptr, 10) != 0 ? 1 : 0;
}
