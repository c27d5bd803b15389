// Choosing a row of a list by typing the start of its text, as desktop lists do. Every list that
// takes typed characters - the dialogs' drop-down lists and the program's popup lists - keeps one
// TypeAhead and asks it which row a typed character chooses, so they all follow one rule:
//
// - characters typed within TYPE_AHEAD_INTERVAL_MS of each other, on the program's clock, spell
//   the start of the row to choose, case ignored; a longer pause starts a new spelling;
// - the first character looks from the row after the current one, wrapping round, so typing the
//   same letter again steps through the rows that begin with it; the characters after it look
//   from the current row on, so the row chosen so far stays while it still matches;
// - one character typed again and again (a held key) steps through the rows that begin with it.
#pragma once

#include <functional>
#include <string>

#include "platform/core/types.h"

namespace controls {

constexpr DWORD TYPE_AHEAD_INTERVAL_MS = 1000;

// The first of `count` rows after row `after` (-1: from the top), wrapping round, whose text
// (rowText(i)) begins with `prefix`, case ignored; -1 when none does.
int FindRowStartingWith(int count, const std::function<std::wstring(int)>& rowText, int after,
                        const std::wstring& prefix);

class TypeAhead {
 public:
  // `ch` was typed now into a list of `count` rows whose current row is `current` (-1: none):
  // the row to choose, or -1 when no row begins with what was typed.
  int Type(wchar_t ch, int current, int count, const std::function<std::wstring(int)>& rowText);

 private:
  std::wstring typed_;
  DWORD typedAt_ = 0;
};

}  // namespace controls
