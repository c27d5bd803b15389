/*
 * Serves whole elements out of a memory block, advancing a read position.
 */
#include "platform/res/memory_stream.h"

#include <cstring>

std::size_t CxMemFile::Read(void* buffer, std::size_t size, std::size_t count) {
  if (size == 0 || !data_) return 0;
  // With 10 bytes left and size 4, two elements fit.
  std::size_t whole = (size_ - position_) / size;
  if (count > whole) count = whole;
  std::memcpy(buffer, data_ + position_, count * size);
  position_ += count * size;
  return count;
}
