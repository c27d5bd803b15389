// Inside the engine: a hash index over the names of a table, built from the table itself at
// compile time, so finding a token costs one hash and at most a few short comparisons instead of
// a comparison with every entry, while the table stays the one place the names are listed.
#pragma once

#include <cstddef>
#include <cstdint>

class NameIndex {
 public:
  // Names longer than this are never indexed; a longer token is found in no table.
  static constexpr std::size_t kMaxNameLength = 15;

  // Indexes `count` entries whose names nameAt(i) gives (non-null, 1 to kMaxNameLength
  // characters, at most kCapacity / 2 entries; a constant expression refuses any other). A name
  // listed twice finds its first entry, as a scan of the table in order would.
  template <class NameAt>
  constexpr NameIndex(int count, NameAt nameAt) {
    for (std::int16_t& slot : slots_) slot = kEmpty;
    if (count > kCapacity / 2) throw "too many names for the index";
    for (int i = 0; i < count; ++i) Add(nameAt(i), i);
  }

  // The index of the first entry named exactly `name` (the first `length` characters), or -1.
  int Find(const wchar_t* name, std::size_t length) const {
    if (name == nullptr || length == 0 || length > kMaxNameLength || !StartsSomeName(name[0])) return -1;
    std::uint32_t slot = Hash(name, length) & (kCapacity - 1);
    while (slots_[slot] != kEmpty) {
      if (lengths_[slot] == length) {
        const wchar_t* candidate = names_[slot];
        std::size_t i = 0;
        while (i < length && candidate[i] == name[i]) ++i;
        if (i == length) return slots_[slot];
      }
      slot = (slot + 1) & (kCapacity - 1);
    }
    return -1;
  }

  // The same for a terminated name; null finds nothing.
  int Find(const wchar_t* name) const {
    if (name == nullptr) return -1;
    std::size_t length = 0;
    while (name[length] != L'\0') {
      if (++length > kMaxNameLength) return -1;
    }
    return Find(name, length);
  }

 private:
  static constexpr int kCapacity = 256;  // a power of two
  static constexpr std::int16_t kEmpty = -1;

  static constexpr std::uint32_t Hash(const wchar_t* name, std::size_t length) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<std::uint32_t>(name[i])) * 16777619u;
    return h ^ (h >> 15);
  }

  // Numbers, signs and most letters start no name of a table: one bit test turns them away.
  bool StartsSomeName(wchar_t c) const {
    const auto code = static_cast<std::uint32_t>(c);
    return code < 128 && ((firstCharacters_[code >> 6] >> (code & 63)) & 1) != 0;
  }

  constexpr void Add(const wchar_t* name, int entry) {
    std::size_t length = 0;
    while (name[length] != L'\0') ++length;
    if (length == 0 || length > kMaxNameLength || static_cast<std::uint32_t>(name[0]) >= 128)
      throw "a name the index cannot hold";
    std::uint32_t slot = Hash(name, length) & (kCapacity - 1);
    while (slots_[slot] != kEmpty) {
      if (lengths_[slot] == length) {
        std::size_t i = 0;
        while (i < length && names_[slot][i] == name[i]) ++i;
        if (i == length) return;  // the first entry of a name stays
      }
      slot = (slot + 1) & (kCapacity - 1);
    }
    slots_[slot] = static_cast<std::int16_t>(entry);
    names_[slot] = name;
    lengths_[slot] = static_cast<std::uint8_t>(length);
    const auto code = static_cast<std::uint32_t>(name[0]);
    firstCharacters_[code >> 6] |= std::uint64_t{1} << (code & 63);
  }

  std::int16_t slots_[kCapacity] = {};
  const wchar_t* names_[kCapacity] = {};
  std::uint8_t lengths_[kCapacity] = {};
  std::uint64_t firstCharacters_[2] = {};
};
