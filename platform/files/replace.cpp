/*
 * Writes a file by creating a temporary sibling and renaming it over the target only after fsync
 * and close succeed, so the target holds either its old content or the complete new one.
 * ReplacingFileWriter holds the descriptor, the temporary path and a sticky failure flag; Begin
 * comes first, then Write, and Commit or Discard ends the run. WriteFileReplacing uses it for a
 * single buffer, and _wfopen wraps it in a FILE* for plain write modes.
 */
#include "platform/files/replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files/paths.h"

namespace {

// The permissions a newly created file gets from the process's umask.
mode_t NewFileMode() {
  // umask can only be read by setting it, so it is set to 0 and restored at once. With umask 022
  // the mode is 0644.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept fewer bytes than given, so the loop resumes where it stopped.
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool ReplacingFileWriter::Begin(const std::string& hostPath) {
  // Calling Begin again drops any temporary left from an earlier unfinished run.
  Discard();
  failed_ = false;
  target_ = hostPath;
  size_t slash = hostPath.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  if (name.empty()) {
    errno = EISDIR;
    return false;
  }
  struct stat existing;
  if (::stat(hostPath.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    return false;
  }
  // A hidden name that no "*.ext" search of the folder can match.
  std::vector<char> pattern;
  // The temporary sits in the target's directory, so rename stays within one file system. Example:
  // "/d/a.txt" gives "/d/.a.txt.tmp-XXXXXX", and mkstemp fills in the Xs.
  std::string tmpl = dir + "." + name + ".tmp-XXXXXX";
  pattern.assign(tmpl.begin(), tmpl.end());
  pattern.push_back('\0');
  int fd = mkstemp(pattern.data());
  if (fd < 0) return false;
  // An existing target's permission bits carry over to the replacement, while a new file gets the
  // umask mode.
  mode_t mode = ::stat(hostPath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  fchmod(fd, mode);
  fd_ = fd;
  temp_ = pattern.data();
  return true;
}

bool ReplacingFileWriter::Write(const void* data, size_t size) {
  // failed_ is sticky: after one failed write every later write fails too, and Commit refuses to
  // rename.
  if (fd_ < 0 || failed_) {
    if (fd_ < 0) errno = EBADF;
    failed_ = true;
    return false;
  }
  if (!WriteAll(fd_, data, size)) {
    failed_ = true;
    return false;
  }
  return true;
}

bool ReplacingFileWriter::Commit() {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  int savedErrno = 0;
  bool ok = !failed_;
  // fsync comes before rename, so the content is on disk before the name points to it.
  if (ok && fsync(fd_) != 0) {
    ok = false;
    savedErrno = errno;
  }
  // close always runs, but its error is kept only if nothing failed earlier, so errno reports the
  // first failure.
  if (::close(fd_) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  fd_ = -1;
  if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp_.c_str());
    // An earlier write failure leaves savedErrno at 0, and EIO is reported for it.
    if (savedErrno == 0) savedErrno = EIO;
  }
  temp_.clear();
  errno = savedErrno;
  return ok;
}

void ReplacingFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

BOOL WriteFileReplacing(const wchar_t* path, const void* data, size_t size) {
  ReplacingFileWriter writer;
  if (!writer.Begin(ToHostPath(path))) return FALSE;
  if (!writer.Write(data, size)) return FALSE;
  return writer.Commit() ? TRUE : FALSE;
}

namespace {

// The stream functions of a FILE* that writes through a ReplacingFileWriter.
ssize_t ReplacingWrite(void* cookie, const char* data, size_t size) {
  auto* writer = static_cast<ReplacingFileWriter*>(cookie);
  // fopencookie's write function returns the bytes taken or -1 on error.
  return writer->Write(data, size) ? static_cast<ssize_t>(size) : -1;
}

int ReplacingClose(void* cookie) {
  auto* writer = static_cast<ReplacingFileWriter*>(cookie);
  // Closing the stream commits, and the writer is freed whatever the result.
  bool ok = writer->Commit();
  delete writer;
  return ok ? 0 : EOF;
}

}  // namespace

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
  if (!path || !mode) {
    errno = EINVAL;
    return nullptr;
  }
  std::string narrow;
  // 't' is dropped so "wt" counts as "w". Non-ASCII characters or more than 8 characters give
  // EINVAL.
  for (const wchar_t* m = mode; *m; ++m) {
    if (*m == L't') continue;
    if (*m > 0x7F || narrow.size() >= 8) {
      errno = EINVAL;
      return nullptr;
    }
    narrow += static_cast<char>(*m);
  }
  std::string host = ToHostPath(path);
  // Only "w" and "wb" replace; other modes such as "a" or "w+" open the host file directly.
  if (narrow == "w" || narrow == "wb") {
    auto* writer = new ReplacingFileWriter;
    if (!writer->Begin(host)) {
      // errno is saved around delete, so the caller sees Begin's error.
      int err = errno;
      delete writer;
      errno = err;
      return nullptr;
    }
    cookie_io_functions_t io = {nullptr, ReplacingWrite, nullptr, ReplacingClose};
    FILE* f = fopencookie(writer, "w", io);
    if (!f) delete writer;
    return f;
  }
  return std::fopen(host.c_str(), narrow.c_str());
}
