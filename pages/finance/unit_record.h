// One unit record of the conversion table and the list records the section readers fill.
//
// A unit record means: one of this unit = factor x (numerator names multiplied) /
// (denominator names multiplied) + offset. A record with no names on either side is a base unit.
// Every record owns its strings outright, so a copy never shares storage with its source.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Names on one side of a definition, as written (exponents repeated) or after expansion.
constexpr int UNIT_MAX_SIDE_NAMES = 20;

struct UNIT_STRUCT {
  CString name;    // shown to the user; '_' of the file already turned into a blank
  CString symbol;  // short symbol
  double factor = 0;
  double offset = 0;
  std::vector<CString> numerators;
  std::vector<CString> denominators;
};

// A section of a sectioned data file: its name and whether its "#Begin" flag was non-zero.
struct SECTION_STRUCT {
  CString name;
  BYTE flag = 0;
};

// An item line of "const.dat": the constant's name and its value text (number and unit).
struct SECTION_ITEM_STRUCT {
  CString name;
  CString value;
};

// Clears a record: no strings, no names, factor and offset 0.
void InitUnit(UNIT_STRUCT& unit);
void InitUnitList(UNIT_STRUCT* units, int count);
// A deep copy of source into target (target's old content released).
void CopyUnit(UNIT_STRUCT& target, const UNIT_STRUCT& source);
// Releases the strings and name lists of a record and leaves it cleared.
void FreeUnit(UNIT_STRUCT& unit);
void FreeUnitList(UNIT_STRUCT* units, int count);

// True for a record with no names on either side.
inline bool HasNoNames(const UNIT_STRUCT& unit) {
  return unit.numerators.empty() && unit.denominators.empty();
}
