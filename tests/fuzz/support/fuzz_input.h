// A fuzzer's input read piece by piece: choices from small tables first, the rest as text or bytes.
// Reads past the end give zeros, so every input, however short, makes a whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }
  std::uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }
  // A little-endian number of two bytes.
  unsigned Word() {
    const unsigned low = Byte();
    return low | (static_cast<unsigned>(Byte()) << 8);
  }
  template <typename T, std::size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Byte() % N];
  }
  // Everything not read yet, as bytes and as the program's wide text (UTF-8, else Latin-1).
  std::string_view Rest() const {
    return AtEnd() ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
  }
  std::wstring RestAsText() const;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
