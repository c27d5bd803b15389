// CFile: a binary file of the class library.
//
// Opening reports failure as the class library does: Open returns FALSE and fills the optional
// CFileException; the constructor that takes a name throws a CFileException* instead (see
// exceptions.h for who deletes it). Read returns the bytes read (fewer at the end of the file);
// Write and Seek throw a CFileException* on failure.
//
// A file opened with modeCreate and without modeNoTruncate replaces the old file: everything is
// written to a temporary file that becomes the file only when Close succeeds. A write that failed,
// Abort, or a file destroyed while an exception is unwinding leave the old file as it was.
// Destroying an open file otherwise closes it as Close does (without throwing).
#pragma once

#include <string>

#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/files/exceptions.h"
#include "platform/files/replace.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens the file or throws a CFileException*.
  CFile(LPCTSTR fileName, UINT openFlags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  // Paths are in the program's form (see paths.h). Sharing flags are accepted and mean nothing
  // (one process, one thread).
  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  // Closes the file; a replacing file becomes the file now. Throws a CFileException* when that
  // fails (the old file then stays).
  virtual void Close();
  // Closes without throwing; a replacing file is dropped and the old file stays.
  virtual void Abort();

  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void Flush() {}

  BOOL IsOpen() const { return fd_ >= 0; }
  CString GetFilePath() const { return path_; }
  CString GetFileName() const;

  // Removes a file; throws a CFileException* when it cannot.
  static void Remove(LPCTSTR fileName);

 private:
  void Reset();
  [[noreturn]] void ThrowOsError(int osError) const;

  int fd_ = -1;
  bool replacing_ = false;
  ReplacingFileWriter writer_;
  CString path_;
};
