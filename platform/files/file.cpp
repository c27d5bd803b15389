/*
 * Implements a binary file over a POSIX descriptor, in one of two modes chosen by Open: a
 * descriptor from open(2) used in place, or a ReplacingFileWriter whose temporary file is renamed
 * over the target on Close. fd_, replacing_ and path_ describe the open state, and Reset clears
 * them together, while writer_ keeps its own state. Read, Seek and the queries all use fd_, so in
 * replacing mode they act on the temporary file. Errors become CFileException pointers whose cause
 * comes from OsErrorToCause.
 */
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

#include "platform/files/paths.h"

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
  // error starts as cause none with osError -1. Open overwrites both on failure, and those values
  // are rethrown with the caller's name.
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile() {
  if (!IsOpen()) return;
  // An exception on its way out means the content may be incomplete: keep the old file.
  if (std::uncaught_exceptions() > 0 || writer_.Failed()) {
    Abort();
    return;
  }
  // Commit's result is not checked here, so a failed rename leaves the old file and nothing is
  // thrown.
  if (replacing_) writer_.Commit();
  else ::close(fd_);
  Reset();
}

void CFile::Reset() {
  fd_ = -1;
  replacing_ = false;
  path_.Empty();
}

void CFile::ThrowOsError(int osError) const {
  AfxThrowFileException(CFileException::OsErrorToCause(osError), osError, path_);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  // Reopening an open object drops its current file without committing, so an unclosed replacing
  // file is lost.
  if (IsOpen()) Abort();
  auto fail = [&](int osError) {
    if (error) {
      error->m_cause = CFileException::OsErrorToCause(osError);
      error->m_lOsError = osError;
      error->m_strFileName = fileName ? fileName : L"";
    }
    return FALSE;
  };
  if (!fileName || !*fileName) return fail(ENOENT);
  std::string host = ToHostPath(fileName);
  // The low two bits pick the access: 0 read, 1 write, 2 read-write. Sharing and type flags above
  // them are ignored.
  UINT access = openFlags & 0x3;
  bool create = (openFlags & modeCreate) != 0;
  // Example: modeCreate|modeWrite (0x1001) truncates and goes through the writer, while
  // modeCreate|modeNoTruncate|modeWrite (0x3001) opens in place with O_CREAT.
  bool truncate = create && !(openFlags & modeNoTruncate);
  if (access == modeRead && create) access = modeReadWrite;  // creating implies writing

  if (truncate) {
    if (!writer_.Begin(host)) return fail(errno);
    fd_ = writer_.Descriptor();
    replacing_ = true;
  } else {
    int flags = access == modeRead ? O_RDONLY : access == modeWrite ? O_WRONLY : O_RDWR;
    if (create) flags |= O_CREAT;
    int fd = ::open(host.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno);
    struct stat st;
    // open(2) can succeed read-only on a directory, so this check turns that case into EISDIR,
    // which maps to accessDenied.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return fail(EISDIR);
    }
    fd_ = fd;
    replacing_ = false;
  }
  path_ = fileName;
  return TRUE;
}

void CFile::Close() {
  if (!IsOpen()) return;
  // State is copied and cleared before committing, so the object is closed even when a throw below
  // happens.
  CString path = path_;
  bool replacing = replacing_;
  int fd = fd_;
  Reset();
  if (replacing) {
    if (!writer_.Commit()) {
      int err = errno;
      AfxThrowFileException(CFileException::OsErrorToCause(err), err, path);
    }
  } else if (::close(fd) != 0) {
    int err = errno;
    AfxThrowFileException(CFileException::OsErrorToCause(err), err, path);
  }
}

void CFile::Abort() {
  if (!IsOpen()) return;
  if (replacing_) writer_.Discard();
  else ::close(fd_);
  Reset();
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, path_);
  // read(2) may return fewer bytes than asked, hence the loop; 0 bytes means end of file and ends
  // it with a short count.
  if (count == 0) return 0;
  char* p = static_cast<char*>(buffer);
  UINT total = 0;
  while (total < count) {
    ssize_t n = ::read(fd_, p + total, count - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    if (n == 0) break;
    total += static_cast<UINT>(n);
  }
  return total;
}

void CFile::Write(const void* buffer, UINT count) {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, path_);
  if (count == 0) return;
  if (replacing_) {
    // writer_ records a failed write itself, so a later Close or destructor will not install the
    // partial temporary.
    if (!writer_.Write(buffer, count)) ThrowOsError(errno);
    return;
  }
  const char* p = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, path_);
  // An unknown origin, such as 3, throws badSeek with EINVAL before reaching lseek.
  int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
  if (whence < 0) AfxThrowFileException(CFileException::badSeek, EINVAL, path_);
  off_t pos = ::lseek(fd_, static_cast<off_t>(offset), whence);
  if (pos < 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, path_);
  off_t pos = ::lseek(fd_, 0, SEEK_CUR);
  if (pos < 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, path_);
  struct stat st;
  if (fstat(fd_, &st) != 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

CString CFile::GetFileName() const {
  // Both separators count. For "a\\b/c.txt" the later '/' wins and the name is "c.txt"; with no
  // separator both finds give -1 and the whole path is returned.
  int slash = path_.ReverseFind(L'\\');
  int other = path_.ReverseFind(L'/');
  if (other > slash) slash = other;
  return path_.Mid(slash + 1);
}

void CFile::Remove(LPCTSTR fileName) {
  // Case is resolved as in Open and unlink's errno is mapped, so a missing file throws
  // fileNotFound.
  std::string host = ToHostPath(fileName);
  if (::unlink(host.c_str()) != 0) {
    int err = errno;
    AfxThrowFileException(CFileException::OsErrorToCause(err), err, fileName);
  }
}
