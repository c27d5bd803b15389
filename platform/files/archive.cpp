/*
 * Implements CArchive's buffered loading and storing. Each store goes through Put, which gathers
 * bytes in buffer_ up to capacity_ and hands them to the file through Flush. Each load goes
 * through Read, which refills buffer_ by FillBuffer and copies out from readPos_. Integers are
 * split into and rebuilt from little-endian bytes by PutInt and GetInt, and floating-point values
 * travel as their raw bits. Get turns a short Read into an endOfFile exception, which is how typed
 * loads report a truncated file.
 */
#include "platform/files/archive.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/core/utf.h"

namespace {

constexpr size_t kMinBuffer = 128;
constexpr BYTE kLongerLength = 0xFF;        // the one-byte length gives way to a longer form
constexpr WORD kWideMarker = 0xFFFE;        // after 0xFF: the string's characters are UTF-16
constexpr WORD kThirtyTwoBitLength = 0xFFFF;  // after 0xFF: a 32-bit length follows
// A string is read in pieces of at most this many bytes, so that a damaged length never makes
// the reader reserve memory the file cannot fill.
constexpr size_t kStringChunk = 64 * 1024;

}  // namespace

// A bufferSize of zero, below zero or under 128 gives a capacity of 128; the default gives 4096.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : file_(file),
      loading_((mode & load) != 0),
      noFlushOnDelete_((mode & bNoFlushOnDelete) != 0),
      capacity_(std::max<size_t>(kMinBuffer, bufferSize > 0 ? static_cast<size_t>(bufferSize) : 0)) {
  buffer_.reserve(capacity_);
}

CArchive::~CArchive() {
  if (!file_) return;
  // When storing while an exception unwinds, or with bNoFlushOnDelete, buffered bytes are dropped
  // rather than written; a loading archive reaches Flush, which moves the file back to the last
  // byte consumed.
  if (!loading_ && (noFlushOnDelete_ || std::uncaught_exceptions() > 0)) {
    Abort();
    return;
  }
  try {
    Flush();
  } catch (CException* e) {
    e->Delete();  // a destructor cannot report it; the file's own close will fail too
  }
  file_ = nullptr;
}

void CArchive::RequireLoading() const {
  if (!loading_) AfxThrowArchiveException(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const {
  if (loading_) AfxThrowArchiveException(CArchiveException::readOnly);
}

void CArchive::Flush() {
  if (!file_) return;
  if (loading_) {
    size_t unread = buffer_.size() - readPos_;
    buffer_.clear();
    readPos_ = 0;
    // With 4096 bytes buffered and readPos_ at 100, the file seeks back 3996 bytes.
    if (unread > 0) file_->Seek(-static_cast<LONGLONG>(unread), CFile::current);
    return;
  }
  if (buffer_.empty()) return;
  std::vector<std::uint8_t> pending;
  // buffer_ is emptied before Write, so a Write that throws leaves nothing for a later Flush or
  // the destructor to write again.
  pending.swap(buffer_);
  buffer_.reserve(capacity_);
  file_->Write(pending.data(), static_cast<UINT>(pending.size()));
}

void CArchive::Close() {
  Flush();
  file_ = nullptr;
}

void CArchive::Abort() {
  buffer_.clear();
  readPos_ = 0;
  file_ = nullptr;
}

void CArchive::Write(const void* data, UINT count) {
  Put(data, count);
}

CArchive& CArchive::Put(const void* data, size_t size) {
  RequireStoring();
  if (!file_) AfxThrowArchiveException(CArchiveException::genericException);
  const std::uint8_t* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    // A full buffer is flushed only when more bytes arrive: 300 bytes into an empty 128-byte
    // buffer write 128 twice and leave 44 buffered.
    if (buffer_.size() >= capacity_) Flush();
    size_t n = std::min(size, capacity_ - buffer_.size());
    buffer_.insert(buffer_.end(), p, p + n);
    p += n;
    size -= n;
  }
  return *this;
}

CArchive& CArchive::PutInt(std::uint64_t v, int size) {
  std::uint8_t bytes[8];
  // Least significant byte first; bytes beyond size are dropped, so 0x1234 with size 2 gives 34
  // 12.
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
  return Put(bytes, static_cast<size_t>(size));
}

CArchive& CArchive::operator<<(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return PutInt(bits, 4);
}

CArchive& CArchive::operator<<(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return PutInt(bits, 8);
}

void CArchive::FillBuffer() {
  buffer_.resize(capacity_);
  UINT n = file_->Read(buffer_.data(), static_cast<UINT>(capacity_));
  buffer_.resize(n);
  readPos_ = 0;
}

UINT CArchive::Read(void* data, UINT count) {
  RequireLoading();
  if (!file_) AfxThrowArchiveException(CArchiveException::genericException);
  std::uint8_t* p = static_cast<std::uint8_t*>(data);
  UINT done = 0;
  while (done < count) {
    if (readPos_ >= buffer_.size()) {
      FillBuffer();
      // An empty refill means end of file: Read returns the short count without throwing.
      if (buffer_.empty()) break;
    }
    size_t n = std::min<size_t>(count - done, buffer_.size() - readPos_);
    std::memcpy(p + done, buffer_.data() + readPos_, n);
    readPos_ += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

CArchive& CArchive::Get(void* data, size_t size) {
  // Get is the strict form of Read that the typed loads use.
  if (Read(data, static_cast<UINT>(size)) != size) {
    AfxThrowArchiveException(CArchiveException::endOfFile, file_ ? file_->GetFilePath() : CString());
  }
  return *this;
}

std::uint64_t CArchive::GetInt(int size) {
  std::uint8_t bytes[8] = {};
  Get(bytes, static_cast<size_t>(size));
  std::uint64_t v = 0;
  // Rebuilds from the last byte down, so 34 12 gives 0x1234.
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[i];
  return v;
}

CArchive& CArchive::operator>>(bool& v) {
  BYTE b;
  Get(&b, 1);
  v = b != 0;
  return *this;
}

CArchive& CArchive::operator>>(WORD& v) { v = static_cast<WORD>(GetInt(2)); return *this; }
// Going through WORD makes 0xFFFF read back as -1.
CArchive& CArchive::operator>>(SHORT& v) { v = static_cast<SHORT>(static_cast<WORD>(GetInt(2))); return *this; }
CArchive& CArchive::operator>>(int& v) { v = static_cast<int>(static_cast<std::uint32_t>(GetInt(4))); return *this; }
CArchive& CArchive::operator>>(unsigned& v) { v = static_cast<unsigned>(GetInt(4)); return *this; }
CArchive& CArchive::operator>>(long& v) { v = static_cast<long>(GetInt(8)); return *this; }
CArchive& CArchive::operator>>(unsigned long& v) { v = static_cast<unsigned long>(GetInt(8)); return *this; }
CArchive& CArchive::operator>>(long long& v) { v = static_cast<long long>(GetInt(8)); return *this; }
CArchive& CArchive::operator>>(unsigned long long& v) { v = GetInt(8); return *this; }

CArchive& CArchive::operator>>(float& v) {
  std::uint32_t bits = static_cast<std::uint32_t>(GetInt(4));
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(double& v) {
  std::uint64_t bits = GetInt(8);
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

void CArchive::WriteStringLength(std::uint32_t length) {
  // 200 is stored as C8, 300 as FF 2C 01, and 70000 as FF FF FF 70 11 01 00; 0xFFFE and 0xFFFF
  // themselves take the 32-bit form, since those 16-bit values are reserved.
  if (length < kLongerLength) {
    *this << static_cast<BYTE>(length);
  } else if (length < kWideMarker) {
    *this << kLongerLength << static_cast<WORD>(length);
  } else {
    *this << kLongerLength << kThirtyTwoBitLength << static_cast<DWORD>(length);
  }
}

CArchive& CArchive::operator<<(const CString& text) {
  std::vector<std::uint8_t> units = WideToUtf16Le(text.str());
  *this << kLongerLength << kWideMarker;
  // The length counts UTF-16 code units, so a character above U+FFFF counts 2; "Hi" is stored as
  // FF FE FF 02 48 00 69 00.
  WriteStringLength(static_cast<std::uint32_t>(units.size() / 2));
  if (!units.empty()) Put(units.data(), units.size());
  return *this;
}

std::uint32_t CArchive::ReadStringLength(bool* wide) {
  *wide = false;
  BYTE first;
  *this >> first;
  // A first byte below 0xFF is the whole length of an unmarked 8-bit string.
  if (first < kLongerLength) return first;
  WORD word;
  *this >> word;
  // After the marker the same length forms start again, now counting UTF-16 units.
  if (word == kWideMarker) {
    *wide = true;
    *this >> first;
    if (first < kLongerLength) return first;
    *this >> word;
    // The marker cannot follow itself: the file is damaged.
    if (word == kWideMarker) AfxThrowArchiveException(CArchiveException::badIndex, file_->GetFilePath());
  }
  if (word < kWideMarker) return word;
  if (word != kThirtyTwoBitLength) AfxThrowArchiveException(CArchiveException::badIndex, file_->GetFilePath());
  DWORD length;
  *this >> length;
  return length;
}

CArchive& CArchive::operator>>(CString& text) {
  RequireLoading();
  bool wide = false;
  std::uint32_t length = ReadStringLength(&wide);
  size_t bytes = static_cast<size_t>(length) * (wide ? 2 : 1);
  std::vector<std::uint8_t> raw;
  while (raw.size() < bytes) {
    // A damaged length of four billion grows raw one 64 KiB piece at a time, so a short file
    // throws endOfFile from Get before much memory is taken.
    size_t piece = std::min(kStringChunk, bytes - raw.size());
    size_t at = raw.size();
    raw.resize(at + piece);
    Get(raw.data() + at, piece);
  }
  if (wide) {
    // Wide strings decode as UTF-16LE; unmarked 8-bit strings as UTF-8, else Latin-1 byte by byte.
    text = CString(Utf16LeToWide(raw.data(), raw.size()));
  } else {
    text = CString(Utf8OrLatin1ToWide(std::string(raw.begin(), raw.end())));
  }
  return *this;
}
