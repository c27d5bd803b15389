// The line scanner of the sectioned data files ("units.dat", "const.dat"): every line comes back
// as a directive (its words, the '#' marks removed) or an item (its words), with its number.
#pragma once

#include <vector>

#include "pages/finance/data_file_text.h"
#include "platform/core/cstring.h"

enum class SectionLineKind { kBegin, kEnd, kItem };

// How the first word of a directive is recognised: the whole word, or only its first letters
// ("Beginning" opens a section, "Endless" closes one).
enum class DirectiveMatch { kWholeWord, kPrefix };

struct SectionLine {
  SectionLineKind kind = SectionLineKind::kItem;
  int number = 0;
  std::vector<CString> words;  // a directive's words after its first one; an item's words
};

class SectionFileScanner {
 public:
  SectionFileScanner(FILE* file, DirectiveMatch match) : reader_(file), match_(match) {}
  // The next Begin, End or item line; empty lines, directives without a word and other
  // directives are passed over. False at the end of the file, or at a line too long to read.
  bool Next(SectionLine& line);
  // The number of the line too long to read that ended the scan; 0 when there was none.
  int OverlongLine() const { return reader_.OverlongLine(); }

 private:
  DataFileLineReader reader_;
  DirectiveMatch match_;
};

// A section's name as shown: '_' stands for a blank.
CString SectionDisplayName(const CString& word);
// The flag word of a "#Begin" line: 1 for a non-zero decimal integer, 0 otherwise.
BYTE SectionFlag(const CString& word);
