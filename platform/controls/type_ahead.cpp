/*
 * Implements the typed-prefix search that lists share. FindRowStartingWith scans the rows in a
 * circle through a caller-supplied text function. TypeAhead::Type keeps the characters typed so
 * far and the time of the last one, and chooses where the scan starts.
 */
#include "platform/controls/type_ahead.h"

#include "platform/core/cstring.h"
#include "platform/core/time.h"

namespace controls {

int FindRowStartingWith(int count, const std::function<std::wstring(int)>& rowText, int after,
                        const std::wstring& prefix) {
  if (count <= 0) return -1;
  // Any `after` outside -1..count-1 restarts the scan from the top. This covers Type passing
  // current - 1 = -2 when there is no current row.
  if (after < -1 || after >= count) after = -1;
  for (int k = 1; k <= count; ++k) {
    const int row = (after + k) % count;
    const std::wstring text = rowText(row);
    if (text.size() >= prefix.size() && CompareTextNoCase(text.substr(0, prefix.size()).c_str(), prefix.c_str()) == 0)
      return row;
  }
  return -1;
}

int TypeAhead::Type(wchar_t ch, int current, int count, const std::function<std::wstring(int)>& rowText) {
  const DWORD now = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right across the 32-bit tick count wrapping.
  if (now - typedAt_ > TYPE_AHEAD_INTERVAL_MS) typed_.clear();
  typedAt_ = now;
  typed_ += ch;
  const int found = FindRowStartingWith(count, rowText, typed_.size() == 1 ? current : current - 1, typed_);
  // For example, "aa" with no row starting "aa" falls back to the next row after the current one
  // that starts with "a".
  if (found >= 0 || typed_.find_first_not_of(ch) != std::wstring::npos) return found;
  // The same character again and again: the next row that begins with it.
  return FindRowStartingWith(count, rowText, current, std::wstring(1, ch));
}

}  // namespace controls
