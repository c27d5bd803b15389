// The byte streams that hand image data to decoders: an abstract readable stream and one over a
// block of memory (a resource's bytes).
#pragma once

#include <cstddef>

class CxFile {
 public:
  virtual ~CxFile() = default;
  // Reads up to count elements of size bytes; returns the number of whole elements read.
  virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
};

// Reads a block of memory the caller keeps alive.
class CxMemFile : public CxFile {
 public:
  CxMemFile(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}
  std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};
