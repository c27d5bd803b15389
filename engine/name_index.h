// Inside the engine: a hash index over the names of a table, built from the table itself when
// first used, so finding a token costs one hash and at most a few short comparisons instead of a
// comparison with every entry, while the table stays the one place the names are listed.
#pragma once

#include <cstddef>
#include <cstdint>

class NameIndex {
 public:
  // Names longer than this are never indexed; a longer token is found in no table.
  static constexpr std::size_t kMaxNameLength = 15;

  // Indexes `count` entries whose names nameAt(i) gives (non-null, at most kMaxNameLength
  // characters, at most kCapacity / 2 entries). A name listed twice finds its first entry, as a
  // scan of the table in order would.
  template <class NameAt>
  NameIndex(int count, NameAt nameAt) {
    for (int i = 0; i < kCapacity; ++i) slots_[i] = kEmpty;
    for (int i = 0; i < count; ++i) Add(nameAt(i), i);
  }

  // The index of the first entry named exactly `name` (the first `length` characters), or -1.
  int Find(const wchar_t* name, std::size_t length) const;
  // The same for a terminated name; null finds nothing.
  int Find(const wchar_t* name) const;

 private:
  static constexpr int kCapacity = 256;  // a power of two
  static constexpr std::int16_t kEmpty = -1;

  static std::uint32_t Hash(const wchar_t* name, std::size_t length);
  void Add(const wchar_t* name, int entry);

  std::int16_t slots_[kCapacity];
  const wchar_t* names_[kCapacity] = {};
  std::uint8_t lengths_[kCapacity] = {};
};
