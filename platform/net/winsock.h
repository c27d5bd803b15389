// Windows Sockets over POSIX sockets, for the one HTTP exchange the program makes.
//
// The calls keep their Windows names and meanings but live in namespace winsock, so they never
// clash with the host's own socket calls of the same names. The address types and helpers that
// are the same on both sides (sockaddr_in, INADDR_ANY, htons, htonl, inet_addr, linger) are the
// host's own.
//
// Differences from the phone, chosen so that nothing can hang or kill the program:
// - connect, send and recv each have a time limit (WSASetTimeLimit; 20 seconds by default). A call
//   that runs out fails with WSAETIMEDOUT.
// - send sends the whole buffer or fails; writing to a closed peer is an error (WSAECONNRESET),
//   never a signal.
// - gethostbyname looks up IPv4 addresses only and refuses, without asking the resolver, a name
//   that is not a plain host name (letters, digits, '-', '.') or dotted address.
// - WSAStartup accepts versions 1.0, 1.1 and 2.0 to 2.2 and refuses others (WSAVERNOTSUPPORTED).
//   The other calls work whether or not it was called.
#pragma once

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

#include "platform/core/types.h"

namespace winsock {

using SOCKET = std::uintptr_t;
constexpr SOCKET INVALID_SOCKET = ~SOCKET{0};
constexpr int SOCKET_ERROR = -1;

constexpr int WSADESCRIPTION_LEN = 256;
constexpr int WSASYS_STATUS_LEN = 128;

struct WSADATA {
  WORD wVersion;      // the version the program will use
  WORD wHighVersion;  // the highest version this layer offers
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
};
using LPWSADATA = WSADATA*;

constexpr WORD MakeSocketsVersion(BYTE major, BYTE minor) { return static_cast<WORD>(major | (minor << 8)); }

// Error numbers as WSAGetLastError gives them.
constexpr int WSAEINTR = 10004;
constexpr int WSAEBADF = 10009;
constexpr int WSAEACCES = 10013;
constexpr int WSAEFAULT = 10014;
constexpr int WSAEINVAL = 10022;
constexpr int WSAEMFILE = 10024;
constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAEINPROGRESS = 10036;
constexpr int WSAEALREADY = 10037;
constexpr int WSAENOTSOCK = 10038;
constexpr int WSAEMSGSIZE = 10040;
constexpr int WSAEPROTOTYPE = 10041;
constexpr int WSAENOPROTOOPT = 10042;
constexpr int WSAEPROTONOSUPPORT = 10043;
constexpr int WSAEAFNOSUPPORT = 10047;
constexpr int WSAEADDRINUSE = 10048;
constexpr int WSAEADDRNOTAVAIL = 10049;
constexpr int WSAENETDOWN = 10050;
constexpr int WSAENETUNREACH = 10051;
constexpr int WSAECONNABORTED = 10053;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAENOBUFS = 10055;
constexpr int WSAEISCONN = 10056;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAESHUTDOWN = 10058;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAEHOSTUNREACH = 10065;
constexpr int WSAVERNOTSUPPORTED = 10092;
constexpr int WSANOTINITIALISED = 10093;
constexpr int WSAHOST_NOT_FOUND = 11001;
constexpr int WSATRY_AGAIN = 11002;
constexpr int WSANO_RECOVERY = 11003;
constexpr int WSANO_DATA = 11004;

// 0 when the version is accepted (data filled); WSAVERNOTSUPPORTED otherwise (data still filled
// with the highest version offered). Each accepted start-up is paired with one WSACleanup.
int WSAStartup(WORD versionRequested, LPWSADATA data);
// 0, or SOCKET_ERROR (WSANOTINITIALISED) without a start-up to end.
int WSACleanup();
// The error of the last failed call of this layer (or the one set with WSASetLastError).
int WSAGetLastError();
void WSASetLastError(int error);

// Time limit in milliseconds of each connect, send and recv (at least 1). Returns the old one.
DWORD WSASetTimeLimit(DWORD milliseconds);
DWORD WSAGetTimeLimit();

SOCKET socket(int family, int type, int protocol);
int closesocket(SOCKET s);
int setsockopt(SOCKET s, int level, int name, const char* value, int length);
int bind(SOCKET s, const sockaddr* address, int length);
int connect(SOCKET s, const sockaddr* address, int length);
// The whole buffer, or SOCKET_ERROR; returns length on success.
int send(SOCKET s, const char* buffer, int length, int flags);
// Bytes read (1..length), 0 when the peer has closed, SOCKET_ERROR on error or time-out.
int recv(SOCKET s, char* buffer, int length, int flags);

// The IPv4 addresses of a host name or dotted address; null (WSAHOST_NOT_FOUND, or
// WSANO_DATA when the name has no IPv4 address) when there is none. The record is this layer's
// own and stays valid until the next call.
const hostent* gethostbyname(const char* name);

}  // namespace winsock
