// The hash index over table names: open addressing with linear probing in a table kept at most
// half full, so a probe sequence is short and always reaches an empty slot.
#include "engine/name_index.h"

#include <cwchar>

std::uint32_t NameIndex::Hash(const wchar_t* name, std::size_t length) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<std::uint32_t>(name[i])) * 16777619u;
  return h ^ (h >> 15);
}

void NameIndex::Add(const wchar_t* name, int entry) {
  const std::size_t length = std::wcslen(name);
  std::uint32_t slot = Hash(name, length) & (kCapacity - 1);
  while (slots_[slot] != kEmpty) {
    if (lengths_[slot] == length && std::wmemcmp(names_[slot], name, length) == 0) return;  // first stays
    slot = (slot + 1) & (kCapacity - 1);
  }
  slots_[slot] = static_cast<std::int16_t>(entry);
  names_[slot] = name;
  lengths_[slot] = static_cast<std::uint8_t>(length);
}

int NameIndex::Find(const wchar_t* name, std::size_t length) const {
  if (name == nullptr || length > kMaxNameLength) return -1;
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

int NameIndex::Find(const wchar_t* name) const {
  if (name == nullptr) return -1;
  std::size_t length = 0;
  while (name[length] != L'\0') {
    if (++length > kMaxNameLength) return -1;
  }
  return Find(name, length);
}
