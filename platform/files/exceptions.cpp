/*
 * Maps host errno values to the class library's file-exception causes, and throws both exception
 * kinds as heap pointers that the catching handler deletes. OsErrorToCause scans a fixed table,
 * and the throw helpers wrap the constructors.
 */
#include "platform/files/exceptions.h"

#include <cerrno>

namespace {

struct OsErrorCause {
  int osError;
  int cause;
};

// Several errno values share one cause. For example, EROFS and EISDIR both become accessDenied,
// and ENOSPC, EFBIG and EDQUOT all become diskFull.
const OsErrorCause kOsErrorCauses[] = {
    {ENOENT, CFileException::fileNotFound},      {ENOTDIR, CFileException::badPath},
    {ENAMETOOLONG, CFileException::badPath},     {ELOOP, CFileException::badPath},
    {EMFILE, CFileException::tooManyOpenFiles},  {ENFILE, CFileException::tooManyOpenFiles},
    {EACCES, CFileException::accessDenied},      {EPERM, CFileException::accessDenied},
    {EROFS, CFileException::accessDenied},       {EISDIR, CFileException::accessDenied},
    {EBADF, CFileException::invalidFile},        {ENOSPC, CFileException::diskFull},
    {EFBIG, CFileException::diskFull},           {EDQUOT, CFileException::diskFull},
    {ESPIPE, CFileException::badSeek},           {EINVAL, CFileException::badSeek},
    {EIO, CFileException::hardIO},               {EBUSY, CFileException::sharingViolation},
    {ETXTBSY, CFileException::sharingViolation},
};

}  // namespace

int CFileException::OsErrorToCause(LONG osError) {
  for (const OsErrorCause& row : kOsErrorCauses) {
    if (row.osError == osError) return row.cause;
  }
  // Any errno not in the table, such as EINTR, yields genericException.
  return genericException;
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR fileName) { throw new CArchiveException(cause, fileName); }
