/*
 * Answers each query over a sectioned file by scanning the whole file again. ScanSections opens
 * the file, hands each Begin, End and item line to a lambda that tracks nesting depth, and turns
 * the lambda's Step into the result and error code. CConstant matches directives by prefix, while
 * CUnits matches whole words. The top sections, the first section, a named section's subsections
 * or items, and a category's units each keep their own counters. capacity caps each list, and
 * going past it reports the line that would add the entry as malformed.
 */
#include "pages/finance/section_readers.h"

#include "pages/finance/data_file_text.h"
#include "pages/finance/section_file.h"
#include "pages/finance/unit_convert.h"

namespace {

// The outcome of one scan: reading on, or stopping with a result.
enum class Step { kContinue, kDone, kMalformed };

// Runs one query over the file: every Begin, End and item line goes to visit, which returns
// whether to go on. Sets error to -1, the bad line's number or 0 and returns the query result.
template <typename Visit>
BOOL ScanSections(const CString& path, DirectiveMatch match, int& error, Visit visit) {
  DataFileReadHandle file(path);
  if (!file.get()) {
    error = SECTION_ERROR_OPEN;
    return FALSE;
  }
  // The error is cleared only once the file has opened.
  error = 0;
  SectionFileScanner scanner(file.get(), match);
  SectionLine line;
  while (scanner.Next(line)) {
    Step step = visit(line);
    // A query that finds its answer stops reading here, so later lines of the file are never
    // checked.
    if (step == Step::kDone) return TRUE;
    if (step == Step::kMalformed) {
      error = line.number;
      return FALSE;
    }
  }
  // A line too long to read is a malformed line: the file is read up to it.
  error = scanner.OverlongLine();
  // The whole file was read: it succeeds unless the scanner stopped at an overlong line, whose
  // number becomes the error.
  return error == 0 ? TRUE : FALSE;
}

bool HasWord(const SectionLine& line, size_t index) { return line.words.size() > index; }

bool NameIs(const SectionLine& line, const CString& name) {
  // The display form (blanks for '_') is compared case-sensitively, so "Speed of light" matches
  // the word "Speed_of_light".
  return HasWord(line, 0) && SectionDisplayName(line.words[0]).Compare(name) == 0;
}

bool IsConstantsSection(const CString& word) {
  // Any name whose first eight letters are "Constant", in any case, is left out of the unit
  // categories.
  return word.GetLength() >= 8 && word.Left(8).CompareNoCase(L"Constant") == 0;
}

// The top-level sections of a file that report (given the section's name word) lets through.
template <typename Filter>
BOOL ScanTopSections(const CString& path, DirectiveMatch match, int& error, std::vector<SECTION_STRUCT>& list,
                     int capacity, Filter report) {
  list.clear();
  int depth = 0;
  SECTION_STRUCT pending;
  CString pendingWord;
  return ScanSections(path, match, error, [&](const SectionLine& line) {
    if (line.kind == SectionLineKind::kBegin) {
      // A Begin with no name is malformed at any depth, but only a top-level one also needs its
      // flag word.
      if (!HasWord(line, 0)) return Step::kMalformed;
      if (++depth == 1) {
        if (!HasWord(line, 1)) return Step::kMalformed;
        pendingWord = line.words[0];
        pending.name = SectionDisplayName(line.words[0]);
        pending.flag = SectionFlag(line.words[1]);
      }
    } else if (line.kind == SectionLineKind::kEnd) {
      // depth is tested before it is decremented, so the End that brings depth from 1 to 0 closes
      // a top section.
      if (depth-- == 1 && report(pendingWord)) {
        // With capacity 3, the End of a fourth reported section fails with that line's number.
        if (static_cast<int>(list.size()) >= capacity) return Step::kMalformed;
        list.push_back(pending);
      }
    }
    return Step::kContinue;
  });
}

BOOL ScanFirstSection(const CString& path, int& error, SECTION_STRUCT& entry) {
  int depth = 0;
  bool found = false;
  CString name;
  BYTE flag = 0;
  return ScanSections(path, DirectiveMatch::kWholeWord, error, [&](const SectionLine& line) {
    if (line.kind == SectionLineKind::kBegin) {
      if (!HasWord(line, 0)) return Step::kMalformed;
      // Only the first top-level section is captured; later Begins still count depth so that
      // section's own End is recognised.
      if (++depth == 1 && !found) {
        if (!HasWord(line, 1)) return Step::kMalformed;
        found = true;
        name = SectionDisplayName(line.words[0]);
        flag = SectionFlag(line.words[1]);
      }
    } else if (line.kind == SectionLineKind::kEnd) {
      if (depth-- == 1 && found) {
        entry.name = name;
        // flag is only ever set to 1 here, so a zero flag leaves the caller's entry.flag as it
        // was.
        if (flag) entry.flag = 1;
        return Step::kDone;
      }
    }
    return Step::kContinue;
  });
}

// A unit line as CUnits reads it: the symbol keeps its '_'.
bool ParseCategoryUnit(const SectionLine& line, UNIT_STRUCT& unit) {
  if (!HasWord(line, 2)) return false;
  unit.name = SectionDisplayName(line.words[0]);
  unit.symbol = line.words[1];
  // "!" as the third word marks the category's base unit, with factor 1 and offset 0 and no
  // expression.
  if (line.words[2].Compare(L"!") == 0) {
    unit.factor = 1;
    unit.offset = 0;
    return true;
  }
  if (!HasWord(line, 4)) return false;
  // Words 2 and 3 are the factor and offset, and word 4 is the unit expression CUnitConvert parses
  // into the unit.
  if (!ReadDecimalWord(line.words[2], unit.factor) || !ReadDecimalWord(line.words[3], unit.offset)) return false;
  return CUnitConvert::ParseUnitExpression(unit, line.words[4]) != FALSE;
}

}  // namespace

BOOL CConstant::GetTopSections(std::vector<SECTION_STRUCT>& list, int capacity) {
  return ScanTopSections(m_strFileName, DirectiveMatch::kPrefix, m_nError, list, capacity,
                         [](const CString&) { return true; });
}

BOOL CConstant::GetSubSections(const wchar_t* name, std::vector<SECTION_STRUCT>& list, int capacity) {
  list.clear();
  const CString wanted(name ? name : L"");
  int depth = 0;
  int matchDepth = 0;  // depth of the matched section, 0 outside a match
  SECTION_STRUCT pending;
  return ScanSections(m_strFileName, DirectiveMatch::kPrefix, m_nError, [&](const SectionLine& line) {
    if (line.kind == SectionLineKind::kBegin) {
      if (!HasWord(line, 0)) return Step::kMalformed;
      ++depth;
      // Once the match closes, matchDepth returns to 0, so a later section of the same name
      // matches again and its children are appended too.
      if (matchDepth == 0 && NameIs(line, wanted)) {
        matchDepth = depth;
      } else if (matchDepth != 0 && depth == matchDepth + 1) {
        if (!HasWord(line, 1)) return Step::kMalformed;
        pending.name = SectionDisplayName(line.words[0]);
        pending.flag = SectionFlag(line.words[1]);
      }
    } else if (line.kind == SectionLineKind::kEnd) {
      // The check uses depth before the decrement below, so a child's End still sees the child's
      // depth.
      if (matchDepth != 0 && depth == matchDepth + 1) {
        if (static_cast<int>(list.size()) >= capacity) return Step::kMalformed;
        list.push_back(pending);
      } else if (matchDepth != 0 && depth == matchDepth) {
        matchDepth = 0;
      }
      --depth;
    }
    return Step::kContinue;
  });
}

BOOL CConstant::GetSectionItems(const wchar_t* name, std::vector<SECTION_ITEM_STRUCT>& list, int capacity) {
  list.clear();
  const CString wanted(name ? name : L"");
  int depth = 0;
  int targetDepth = 0;
  return ScanSections(m_strFileName, DirectiveMatch::kPrefix, m_nError, [&](const SectionLine& line) {
    if (line.kind == SectionLineKind::kBegin) {
      if (!HasWord(line, 0)) return Step::kMalformed;
      ++depth;
      // Only the first section with the wanted name is used, since the scan ends at its End.
      if (targetDepth == 0 && NameIs(line, wanted)) targetDepth = depth;
    } else if (line.kind == SectionLineKind::kEnd) {
      if (targetDepth != 0 && depth == targetDepth) return Step::kDone;
      --depth;
    } else if (targetDepth != 0) {
      if (!HasWord(line, 1)) return Step::kMalformed;
      if (static_cast<int>(list.size()) >= capacity) return Step::kMalformed;
      // Both words are shown with blanks for '_'; any further words on the line are ignored.
      list.push_back({SectionDisplayName(line.words[0]), SectionDisplayName(line.words[1])});
    }
    return Step::kContinue;
  });
}

BOOL CConstant::GetFirstSection(SECTION_STRUCT& entry) { return ScanFirstSection(m_strFileName, m_nError, entry); }

BOOL CUnits::GetUnitCategories(std::vector<SECTION_STRUCT>& list, int capacity) {
  return ScanTopSections(m_strFileName, DirectiveMatch::kWholeWord, m_nError, list, capacity,
                         [](const CString& word) { return !IsConstantsSection(word); });
}

BOOL CUnits::GetFirstCategory(SECTION_STRUCT& entry) { return ScanFirstSection(m_strFileName, m_nError, entry); }

BOOL CUnits::GetUnits(const wchar_t* category, std::vector<UNIT_STRUCT>& list, int capacity) {
  list.clear();
  const CString wanted(category ? category : L"");
  int depth = 0;
  int matchDepth = 0;
  return ScanSections(m_strFileName, DirectiveMatch::kWholeWord, m_nError, [&](const SectionLine& line) {
    if (line.kind == SectionLineKind::kBegin) {
      if (!HasWord(line, 0)) return Step::kMalformed;
      ++depth;
      if (matchDepth == 0 && NameIs(line, wanted)) matchDepth = depth;
    } else if (line.kind == SectionLineKind::kEnd) {
      // Closing the category lets a later category of the same name append its units as well.
      if (matchDepth != 0 && depth == matchDepth) matchDepth = 0;
      --depth;
    } else if (matchDepth != 0) {
      UNIT_STRUCT unit;
      if (!ParseCategoryUnit(line, unit)) return Step::kMalformed;
      // The unit is parsed before capacity is checked, so a bad unit line is reported even when
      // the list is already full.
      if (static_cast<int>(list.size()) >= capacity) return Step::kMalformed;
      list.push_back(std::move(unit));
    }
    return Step::kContinue;
  });
}
