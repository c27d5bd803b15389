// CArchive: the class library's binary archive over a CFile, for loading or for storing.
//
// Encoding (little-endian, no padding, no header): each integer or floating-point value takes its
// own size (BYTE, bool and char 1 byte; WORD and SHORT 2; int, LONG, DWORD, UINT, float 4; double
// and 64-bit integers 8 - `long` is 64-bit here and is the type of LONGLONG, so it takes 8; the
// phone's 32-bit long is LONG, which takes 4; cast a size_t count to int). A CString is stored as the
// byte 0xFF, the 16-bit marker 0xFFFE, then its length in UTF-16 code units (one byte when below
// 0xFF; else 0xFF and 16 bits when below 0xFFFE; else 0xFF, 0xFFFF and 32 bits), then its UTF-16LE
// code units without a terminator. Loading also accepts unmarked strings of 8-bit characters (the
// same length forms without the marker).
//
// Loading past the end of the file, or a string whose length runs past it, throws a
// CArchiveException* with cause endOfFile; a damaged length form throws cause badIndex. File
// errors come through as CFileException*. Readers catch CException* and fall back to defaults.
//
// Storing is buffered: Flush or Close hands the bytes to the file. Close does not close the file.
// An archive destroyed without Close flushes as Close does, unless an exception is unwinding (the
// content is then incomplete and the file, when it replaces another, is left to be dropped).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/files/exceptions.h"
#include "platform/files/file.h"

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // bufferSize is how many bytes are gathered before the file is read or written (at least 128).
  // A caller's buffer is not needed: pass null.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  ~CArchive();

  BOOL IsLoading() const { return loading_ ? TRUE : FALSE; }
  BOOL IsStoring() const { return loading_ ? FALSE : TRUE; }
  CFile* GetFile() const { return file_; }

  // Storing: writes what is buffered. Loading: hands unread buffered bytes back to the file, so
  // that its position is where the archive stopped reading.
  void Flush();
  void Close();
  // Forgets the archive without flushing or throwing.
  void Abort();

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);

  CArchive& operator<<(BYTE v) { return Put(&v, 1); }
  CArchive& operator<<(char v) { return Put(&v, 1); }
  CArchive& operator<<(bool v) { BYTE b = v ? 1 : 0; return Put(&b, 1); }
  CArchive& operator<<(WORD v) { return PutInt(v, 2); }
  CArchive& operator<<(SHORT v) { return PutInt(static_cast<WORD>(v), 2); }
  CArchive& operator<<(int v) { return PutInt(static_cast<std::uint32_t>(v), 4); }
  CArchive& operator<<(unsigned v) { return PutInt(v, 4); }
  CArchive& operator<<(long v) { return PutInt(static_cast<std::uint64_t>(v), 8); }
  CArchive& operator<<(unsigned long v) { return PutInt(v, 8); }
  CArchive& operator<<(long long v) { return PutInt(static_cast<std::uint64_t>(v), 8); }
  CArchive& operator<<(unsigned long long v) { return PutInt(v, 8); }
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const wchar_t* text) { return *this << CString(text); }
  // Any other pointer would otherwise be stored as a bool.
  CArchive& operator<<(const void*) = delete;

  CArchive& operator>>(BYTE& v) { return Get(&v, 1); }
  CArchive& operator>>(char& v) { return Get(&v, 1); }
  CArchive& operator>>(bool& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(SHORT& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(unsigned& v);
  CArchive& operator>>(long& v);
  CArchive& operator>>(unsigned long& v);
  CArchive& operator>>(long long& v);
  CArchive& operator>>(unsigned long long& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& text);

 private:
  CArchive& Put(const void* data, size_t size);
  CArchive& PutInt(std::uint64_t v, int size);
  CArchive& Get(void* data, size_t size);
  std::uint64_t GetInt(int size);
  void RequireLoading() const;
  void RequireStoring() const;
  void FillBuffer();
  void WriteStringLength(std::uint32_t length);
  std::uint32_t ReadStringLength(bool* wide);

  CFile* file_;
  bool loading_;
  bool noFlushOnDelete_;
  size_t capacity_;
  std::vector<std::uint8_t> buffer_;
  size_t readPos_ = 0;  // loading: next unread byte in buffer_
};
