/*
 * Keeps the rows of a list box or a combo box's list in one vector: sorted adds place each text by
 * a case-blind compare, searches start after a given row and wrap round, and two free helpers
 * shift a caller's selected index so it stays on its row when rows go in or out.
 */
#include "platform/controls/list_items.h"

#include "platform/controls/type_ahead.h"
#include "platform/core/cstring.h"

namespace controls {

int ListItems::Add(const std::wstring& text, bool sorted) {
  size_t at = items_.size();
  if (sorted) {
    at = 0;
    while (at < items_.size() && CompareTextNoCase(items_[at].text.c_str(), text.c_str()) <= 0) ++at;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, 0});
  return static_cast<int>(at);
}

int ListItems::Insert(int index, const std::wstring& text) {
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  items_.insert(items_.begin() + index, ListItem{text, 0});
  return index;
}

bool ListItems::Remove(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

int ListItems::Find(int after, const std::wstring& prefix, bool exact) const {
  const int n = Count();
  auto text = [this](int i) { return items_[static_cast<size_t>(i)].text; };
  if (!exact) return FindRowStartingWith(n, text, after, prefix);
  // An out-of-range start searches from row 0; with no rows the loop never runs, so the modulo by
  // n is never reached.
  if (after < -1 || after >= n) after = -1;
  for (int k = 1; k <= n; ++k) {
    const int i = (after + k) % n;
    if (CompareTextNoCase(text(i).c_str(), prefix.c_str()) == 0) return i;
  }
  return -1;
}

void KeepSelectionOnInsert(int& selection, int at) {
  if (selection >= at) ++selection;
}

void KeepSelectionOnRemove(int& selection, int index) {
  if (selection == index) selection = -1;
  else if (selection > index) --selection;
}

}  // namespace controls
