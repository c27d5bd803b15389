// The rows of a list box or of a combo box's list: texts with a data value each, kept in
// insertion order or sorted without regard to case, and the searches both controls offer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

namespace controls {

struct ListItem {
  std::wstring text;
  LPARAM data = 0;
};

class ListItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  const ListItem& At(int i) const { return items_[static_cast<size_t>(i)]; }
  ListItem& At(int i) { return items_[static_cast<size_t>(i)]; }
  // Appends, or with `sorted` puts the text after every row that sorts before or equal to it.
  int Add(const std::wstring& text, bool sorted);
  // At `index` (-1 = the end); -1 when index is out of range.
  int Insert(int index, const std::wstring& text);
  bool Remove(int index);
  void Clear() { items_.clear(); }
  // The first row after `after` (-1 = from the top), wrapping round, whose text begins with
  // `prefix` (or equals it with `exact`), case ignored; -1 when none.
  int Find(int after, const std::wstring& prefix, bool exact) const;

 private:
  std::vector<ListItem> items_;
};

// Keep a selected row index on the same row when a row goes in at `at` or out at `index`; the
// selection is lost (-1) when its own row goes.
void KeepSelectionOnInsert(int& selection, int at);
void KeepSelectionOnRemove(int& selection, int index);

}  // namespace controls
