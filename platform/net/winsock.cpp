// Windows Sockets calls on the host's POSIX sockets, with time limits (see winsock.h).
#include "platform/net/winsock.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>

namespace winsock {

namespace {

// Net count of accepted WSAStartup calls minus WSACleanup calls; only WSACleanup checks it.
int g_startups = 0;
// Shared by every call in this layer; each failure overwrites it and success leaves it unchanged.
int g_lastError = 0;
DWORD g_timeLimitMs = 20000;

// Host errors and the numbers the program sees for them.
struct ErrnoMapping {
  int hostError;
  int socketsError;
};
constexpr ErrnoMapping kErrnoMappings[] = {
    {EINTR, WSAEINTR},           {EBADF, WSAENOTSOCK},         {EACCES, WSAEACCES},
    {EFAULT, WSAEFAULT},         {EINVAL, WSAEINVAL},          {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},         {EAGAIN, WSAEWOULDBLOCK},     {EINPROGRESS, WSAEINPROGRESS},
    {EALREADY, WSAEALREADY},     {ENOTSOCK, WSAENOTSOCK},      {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE}, {ENOPROTOOPT, WSAENOPROTOOPT}, {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT}, {EADDRINUSE, WSAEADDRINUSE}, {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},     {ENETUNREACH, WSAENETUNREACH}, {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET}, {EPIPE, WSAECONNRESET},       {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},        {EISCONN, WSAEISCONN},        {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},   {ETIMEDOUT, WSAETIMEDOUT},    {ECONNREFUSED, WSAECONNREFUSED},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
};

// A host error missing from the table is reported as WSAEINVAL.
int SocketsErrorFromErrno(int error) {
  for (const ErrnoMapping& mapping : kErrnoMappings) {
    if (mapping.hostError == error) return mapping.socketsError;
  }
  return WSAEINVAL;
}

// Records the error and returns SOCKET_ERROR, so failing paths can end in a single return.
int FailWith(int socketsError) {
  g_lastError = socketsError;
  return SOCKET_ERROR;
}

int FailFromErrno() { return FailWith(SocketsErrorFromErrno(errno)); }

// The host descriptor of a socket handle, or -1 for a handle no socket can have.
int Descriptor(SOCKET s) { return s <= static_cast<SOCKET>(INT_MAX) ? static_cast<int>(s) : -1; }

using Clock = std::chrono::steady_clock;

// Each connect, send or recv takes its deadline once, at the start, so retries share that one
// budget.
Clock::time_point DeadlineFromNow() { return Clock::now() + std::chrono::milliseconds(g_timeLimitMs); }

// Waits until the descriptor is ready for `events` or the deadline passes. 0 when ready,
// otherwise the sockets error (WSAETIMEDOUT when the time ran out).
int WaitReady(int fd, short events, Clock::time_point deadline) {
  // The time left is recomputed each round, so a poll interrupted by EINTR does not extend the
  // deadline. The wait is clamped to INT_MAX because poll takes an int.
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return WSAETIMEDOUT;
    pollfd entry{fd, events, 0};
    int ready = ::poll(&entry, 1, left > INT_MAX ? INT_MAX : static_cast<int>(left));
    if (ready > 0) return 0;
    if (ready == 0) return WSAETIMEDOUT;
    if (errno != EINTR) return SocketsErrorFromErrno(errno);
  }
}

// A host name as the resolver may see it: a dotted address or letters, digits, '-' and '.'.
bool IsPlainHostName(const char* name) {
  // Empty names and names longer than 253 characters are refused before any characters are
  // checked.
  size_t length = std::strlen(name);
  if (length == 0 || length > 253) return false;
  for (size_t i = 0; i < length; ++i) {
    char c = name[i];
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// The record gethostbyname hands out.
constexpr int kMaxAddresses = 8;
// A single static record backs every answer; addressList points into addresses and ends with a
// null, and each call overwrites all of it.
struct HostRecord {
  std::string name;
  in_addr addresses[kMaxAddresses];
  char* addressList[kMaxAddresses + 1];
  char* aliases[1];
  hostent entry;
};
HostRecord g_hostRecord;

}  // namespace

// The low byte is the major version and the high byte the minor: 0x0202 is 2.2 and is accepted,
// while 0x0103 is 3.1 and is refused with wVersion reported as 2.2.
int WSAStartup(WORD versionRequested, LPWSADATA data) {
  const int major = versionRequested & 0xFF;
  const int minor = (versionRequested >> 8) & 0xFF;
  const bool accepted = (major == 1 && minor <= 1) || (major == 2 && minor <= 2);
  if (data) {
    // Zeroing first leaves the extra last byte of each string field as a terminator, because
    // strncpy copies at most the field's length.
    std::memset(data, 0, sizeof *data);
    data->wVersion = accepted ? versionRequested : MakeSocketsVersion(2, 2);
    data->wHighVersion = MakeSocketsVersion(2, 2);
    std::strncpy(data->szDescription, "POSIX sockets", WSADESCRIPTION_LEN);
    std::strncpy(data->szSystemStatus, "Running", WSASYS_STATUS_LEN);
    data->iMaxSockets = 256;
  }
  // A refused version is not counted, so it needs no WSACleanup.
  if (!accepted) return WSAVERNOTSUPPORTED;
  ++g_startups;
  return 0;
}

int WSACleanup() {
  if (g_startups == 0) return FailWith(WSANOTINITIALISED);
  --g_startups;
  return 0;
}

int WSAGetLastError() { return g_lastError; }
void WSASetLastError(int error) { g_lastError = error; }

DWORD WSASetTimeLimit(DWORD milliseconds) {
  DWORD old = g_timeLimitMs;
  // 0 is stored as 1 ms, so a deadline always lies in the future when it is taken.
  g_timeLimitMs = milliseconds == 0 ? 1 : milliseconds;
  return old;
}

DWORD WSAGetTimeLimit() { return g_timeLimitMs; }

SOCKET socket(int family, int type, int protocol) {
  // SOCK_CLOEXEC keeps the descriptor out of any program this process starts.
  int fd = ::socket(family, type | SOCK_CLOEXEC, protocol);
  if (fd < 0) {
    FailFromErrno();
    return INVALID_SOCKET;
  }
  return static_cast<SOCKET>(fd);
}

int closesocket(SOCKET s) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  // An EINTR from close is treated as success.
  if (::close(fd) != 0 && errno != EINTR) return FailFromErrno();
  return 0;
}

int setsockopt(SOCKET s, int level, int name, const char* value, int length) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  if (length < 0) return FailWith(WSAEFAULT);
  if (::setsockopt(fd, level, name, value, static_cast<socklen_t>(length)) != 0) return FailFromErrno();
  return 0;
}

int bind(SOCKET s, const sockaddr* address, int length) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  if (!address || length < 0) return FailWith(WSAEFAULT);
  if (::bind(fd, address, static_cast<socklen_t>(length)) != 0) return FailFromErrno();
  return 0;
}

int connect(SOCKET s, const sockaddr* address, int length) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  if (!address || length < 0) return FailWith(WSAEFAULT);
  // The original flags are kept so blocking mode can be restored whatever the outcome.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return FailFromErrno();
  // Connect without blocking, then wait at most the time limit for the outcome.
  if (::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return FailFromErrno();
  int result = 0;
  if (::connect(fd, address, static_cast<socklen_t>(length)) != 0) {
    // The connection is still under way: wait until the socket is writable, then read SO_ERROR for
    // the real result. A getsockopt failure reports its own errno.
    if (errno == EINPROGRESS || errno == EINTR) {
      result = WaitReady(fd, POLLOUT, DeadlineFromNow());
      if (result == 0) {
        int pending = 0;
        socklen_t size = sizeof pending;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) pending = errno;
        if (pending != 0) result = SocketsErrorFromErrno(pending);
      }
    } else {
      result = SocketsErrorFromErrno(errno);
    }
  }
  ::fcntl(fd, F_SETFL, flags);
  // Reached after the flags are restored on every path, so the socket keeps its original mode.
  return result == 0 ? 0 : FailWith(result);
}

int send(SOCKET s, const char* buffer, int length, int flags) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  if (length < 0 || (!buffer && length > 0)) return FailWith(WSAEFAULT);
  const Clock::time_point deadline = DeadlineFromNow();
  int sent = 0;
  // Loops over partial sends until every byte is out or the shared deadline passes. MSG_NOSIGNAL
  // turns a closed peer into EPIPE, which the table maps to WSAECONNRESET.
  while (sent < length) {
    int waited = WaitReady(fd, POLLOUT, deadline);
    if (waited != 0) return FailWith(waited);
    ssize_t n = ::send(fd, buffer + sent, static_cast<size_t>(length - sent), flags | MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      // Not ready after all, or interrupted: go back and wait again within the same deadline.
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
      return FailFromErrno();
    }
    sent += static_cast<int>(n);
  }
  return length;
}

int recv(SOCKET s, char* buffer, int length, int flags) {
  int fd = Descriptor(s);
  if (fd < 0) return FailWith(WSAENOTSOCK);
  if (length < 0 || (!buffer && length > 0)) return FailWith(WSAEFAULT);
  const Clock::time_point deadline = DeadlineFromNow();
  for (;;) {
    int waited = WaitReady(fd, POLLIN, deadline);
    if (waited != 0) return FailWith(waited);
    // Returns whatever a single read delivers, so a result shorter than length is normal.
    ssize_t n = ::recv(fd, buffer, static_cast<size_t>(length), flags | MSG_DONTWAIT);
    if (n >= 0) return static_cast<int>(n);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
    return FailFromErrno();
  }
}

const hostent* gethostbyname(const char* name) {
  if (!name || !IsPlainHostName(name)) {
    FailWith(WSAHOST_NOT_FOUND);
    return nullptr;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int status = ::getaddrinfo(name, nullptr, &hints, &found);
  if (status != 0 || !found) {
    if (found) ::freeaddrinfo(found);
    // EAI_AGAIN maps to WSATRY_AGAIN, EAI_NODATA to WSANO_DATA, and every other failure to
    // WSAHOST_NOT_FOUND.
    FailWith(status == EAI_AGAIN ? WSATRY_AGAIN : status == EAI_NODATA ? WSANO_DATA : WSAHOST_NOT_FOUND);
    return nullptr;
  }
  HostRecord& record = g_hostRecord;
  record.name = name;
  int count = 0;
  // Keeps at most kMaxAddresses IPv4 results and skips any other family; with 10 results only the
  // first 8 are kept.
  for (addrinfo* item = found; item && count < kMaxAddresses; item = item->ai_next) {
    if (item->ai_family != AF_INET || !item->ai_addr) continue;
    record.addresses[count] = reinterpret_cast<const sockaddr_in*>(item->ai_addr)->sin_addr;
    record.addressList[count] = reinterpret_cast<char*>(&record.addresses[count]);
    ++count;
  }
  ::freeaddrinfo(found);
  // All results were skipped, so there is nothing to report and the call fails with WSANO_DATA.
  if (count == 0) {
    FailWith(WSANO_DATA);
    return nullptr;
  }
  // Null-terminated lists, as hostent readers expect; h_name points into record.name and stays
  // valid only until the next call.
  record.addressList[count] = nullptr;
  record.aliases[0] = nullptr;
  record.entry.h_name = record.name.data();
  record.entry.h_aliases = record.aliases;
  record.entry.h_addrtype = AF_INET;
  record.entry.h_length = sizeof(in_addr);
  record.entry.h_addr_list = record.addressList;
  return &record.entry;
}

}  // namespace winsock
