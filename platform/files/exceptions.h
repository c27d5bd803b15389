// The class library's exceptions. They are thrown as pointers made with `new`, and the handler
// that catches one owns it and releases it with Delete():
//
//   try { ... } catch (CException* e) { e->Delete(); /* fall back to defaults */ }
//
// Catching CFileException* or CArchiveException* alone is fine as well.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CException {
 public:
  virtual ~CException() = default;
  void Delete() { delete this; }

 protected:
  CException() = default;
};

class CFileException : public CException {
 public:
  enum Cause {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName ? fileName : L"") {}

  // The cause for a host error number (errno).
  static int OsErrorToCause(LONG osError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
 public:
  enum Cause {
    none = 0,
    genericException,
    readOnly,
    endOfFile,
    writeOnly,
    badIndex,
    badClass,
    badSchema,
  };

  explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_strFileName(fileName ? fileName : L"") {}

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
