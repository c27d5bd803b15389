// The two readers of sectioned data files: CConstant for "const.dat" (groups, sub-groups and
// constants) and CUnits for "units.dat" (categories and the units of one category).
//
// Neither keeps any content: every query opens the file, scans it from the start and closes it.
// A query returns TRUE when its scan ends normally and FALSE when the file cannot be opened
// (error -1, empty list) or a malformed line is met (error = its line number; the entries before
// it stay). Lines are read whole; a line too long to read is a malformed one. Lists are bounded by
// the capacity the caller gives: an entry beyond it is refused like a malformed line, so a
// hostile file can never fill more than the caller has room for.
#pragma once

#include <vector>

#include "pages/finance/unit_record.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Room the converter gives its lists.
constexpr int CONVERTER_CATEGORY_CAPACITY = 100;
constexpr int CONVERTER_UNIT_CAPACITY = 100;
constexpr int CONVERTER_GROUP_CAPACITY = 150;
constexpr int CONVERTER_CONSTANT_CAPACITY = 100;

constexpr int SECTION_ERROR_OPEN = -1;

class CConstant {
 public:
  CConstant() = default;
  virtual ~CConstant() = default;

  void SetFileName(const wchar_t* path) { m_strFileName = path ? path : L""; }
  int GetError() const { return m_nError; }

  // The top-level sections (constant groups) with their flags (1: has sub-groups).
  BOOL GetTopSections(std::vector<SECTION_STRUCT>& list, int capacity = CONVERTER_GROUP_CAPACITY);
  // The sections directly inside every section named name.
  BOOL GetSubSections(const wchar_t* name, std::vector<SECTION_STRUCT>& list,
                      int capacity = CONVERTER_GROUP_CAPACITY);
  // The item lines of the first section named name, nested sections included; the scan stops
  // at that section's end.
  BOOL GetSectionItems(const wchar_t* name, std::vector<SECTION_ITEM_STRUCT>& list,
                       int capacity = CONVERTER_CONSTANT_CAPACITY);
  // The first top-level section; entry.flag becomes 1 for a non-zero flag and is otherwise left
  // as the caller set it. A file without sections leaves the entry unchanged and gives TRUE.
  BOOL GetFirstSection(SECTION_STRUCT& entry);

 private:
  int m_nError = 0;
  CString m_strFileName;
};

class CUnits {
 public:
  CUnits() = default;
  virtual ~CUnits() = default;

  void SetFileName(const wchar_t* path) { m_strFileName = path ? path : L""; }
  int GetError() const { return m_nError; }

  // The top-level sections except those whose name begins with "Constant" (any case).
  BOOL GetUnitCategories(std::vector<SECTION_STRUCT>& list, int capacity = CONVERTER_CATEGORY_CAPACITY);
  BOOL GetFirstCategory(SECTION_STRUCT& entry);
  // The unit lines of every section named category, nested sections included. Symbols keep
  // their '_' as written; names show it as a blank.
  BOOL GetUnits(const wchar_t* category, std::vector<UNIT_STRUCT>& list, int capacity = CONVERTER_UNIT_CAPACITY);

 private:
  int m_nError = 0;
  CString m_strFileName;
};
