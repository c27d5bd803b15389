// The per-user lock of the running program.
#include "shell/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Set only by the signal handler and cleared by TakeRaiseRequest; a volatile sig_atomic_t makes
// the write from the handler well defined.
volatile std::sig_atomic_t g_raiseRequested = 0;

void OnRaiseSignal(int) { g_raiseRequested = 1; }

// Accepts only an absolute path to an existing directory owned by the calling user; an unset or
// relative XDG_RUNTIME_DIR falls back to /tmp.
bool IsUsableDirectory(const char* path) {
  if (!path || path[0] != '/') return false;
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

CSingleInstance::~CSingleInstance() {
  if (m_fd >= 0) ::close(m_fd);  // closing lets go of the lock
}

std::string CSingleInstance::DefaultLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string folder = IsUsableDirectory(runtime) ? runtime : "/tmp";
  return folder + "/tallix-" + std::to_string(static_cast<unsigned long>(::getuid())) + ".lock";
}

CSingleInstance::Result CSingleInstance::Acquire(const std::string& lockPath) {
  // O_NOFOLLOW refuses a symbolic link at the path; O_CLOEXEC keeps the descriptor, and so the
  // lock, out of programs this process starts.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return NO_LOCK;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
    ::close(fd);
    return NO_LOCK;
  }
  // Non-blocking, so a held lock fails at once with EWOULDBLOCK; on success the descriptor stays
  // open in m_fd for the object's life, which keeps the lock.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    // Truncating first leaves no tail of a longer earlier process id; a failed write still leaves
    // the lock held.
    if (::ftruncate(fd, 0) == 0 && length > 0) {
      const ssize_t written = ::pwrite(fd, text, static_cast<size_t>(length), 0);
      (void)written;
    }
    m_fd = fd;
    return FIRST;
  }
  const bool held = errno == EWOULDBLOCK;
  if (held) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    // strtol stops at the newline; empty content gives 0, so nothing is signalled.
    const long pid = got > 0 ? std::strtol(text, nullptr, 10) : 0;
    // Only a plausible process id is signalled (never 0 or -1, which name process groups).
    if (pid > 1 && pid != static_cast<long>(::getpid())) ::kill(static_cast<pid_t>(pid), SIGUSR1);
  }
  ::close(fd);
  // Any flock error other than EWOULDBLOCK gives NO_LOCK.
  return held ? ALREADY_RUNNING : NO_LOCK;
}

void CSingleInstance::ListenForRaise() {
  struct sigaction action {};
  action.sa_handler = OnRaiseSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls that the signal interrupts, instead of failing them with
  // EINTR.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &action, nullptr);
}

bool CSingleInstance::TakeRaiseRequest() {
  if (!g_raiseRequested) return false;
  g_raiseRequested = 0;
  return true;
}
