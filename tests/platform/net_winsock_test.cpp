// Windows Sockets over POSIX sockets: start-up versions, a whole exchange on loopback, the
// errors a program sees, and the time limits that keep a call from hanging.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/net/winsock.h"
#include "tests/platform/net_test_server.h"

namespace {

using namespace std::chrono_literals;

// Restores the default time limit after each test.
class WinsockTest : public ::testing::Test {
 protected:
  void SetUp() override { oldLimit_ = winsock::WSASetTimeLimit(2000); }
  void TearDown() override { winsock::WSASetTimeLimit(oldLimit_); }

  // A connected loopback socket, or INVALID_SOCKET.
  winsock::SOCKET ConnectTo(int port) {
    winsock::SOCKET s = winsock::socket(AF_INET, SOCK_STREAM, 0);
    if (s == winsock::INVALID_SOCKET) return s;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr("127.0.0.1");
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (winsock::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      lastConnectError_ = winsock::WSAGetLastError();
      winsock::closesocket(s);
      return winsock::INVALID_SOCKET;
    }
    return s;
  }

  std::string ReceiveAll(winsock::SOCKET s) {
    std::string all;
    char piece[7];  // small, so a reply takes several calls
    for (int n; (n = winsock::recv(s, piece, sizeof piece, 0)) > 0;) all.append(piece, static_cast<size_t>(n));
    return all;
  }

  DWORD oldLimit_ = 0;
  int lastConnectError_ = 0;
};

TEST_F(WinsockTest, StartupAcceptsTheVersionsTheProgramAsksFor) {
  struct Case {
    const char* shows;
    BYTE major, minor;
    int result;
  };
  const Case cases[] = {
      {"2.0", 2, 0, 0}, {"2.2", 2, 2, 0}, {"1.1", 1, 1, 0}, {"1.0", 1, 0, 0},
      {"3.0 unknown", 3, 0, winsock::WSAVERNOTSUPPORTED}, {"1.2 unknown", 1, 2, winsock::WSAVERNOTSUPPORTED},
  };
  for (const Case& c : cases) {
    winsock::WSADATA data;
    WORD version = winsock::MakeSocketsVersion(c.major, c.minor);
    EXPECT_EQ(winsock::WSAStartup(version, &data), c.result) << c.shows;
    EXPECT_EQ(data.wHighVersion, winsock::MakeSocketsVersion(2, 2)) << c.shows;
    if (c.result == 0) {
      EXPECT_EQ(data.wVersion, version) << c.shows;
      EXPECT_EQ(winsock::WSACleanup(), 0) << c.shows;
    }
  }
  // Every accepted start-up has been ended: one more clean-up has nothing to end.
  EXPECT_EQ(winsock::WSACleanup(), winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSANOTINITIALISED);
}

TEST_F(WinsockTest, AWholeExchangeOnLoopback) {
  nettest::LoopbackServer server({"HTTP/1.0 200 OK\r\n\r\nhello rates"});
  winsock::SOCKET s = ConnectTo(server.Port());
  ASSERT_NE(s, winsock::INVALID_SOCKET);
  const char request[] = "GET / HTTP/1.0\r\n\r\n";
  const int length = static_cast<int>(std::strlen(request));
  EXPECT_EQ(winsock::send(s, request, length, 0), length);
  EXPECT_EQ(ReceiveAll(s), "HTTP/1.0 200 OK\r\n\r\nhello rates");
  EXPECT_EQ(winsock::recv(s, nullptr, 0, 0), 0);  // the peer has closed
  EXPECT_EQ(winsock::closesocket(s), 0);
  server.Finish();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0], request);
}

TEST_F(WinsockTest, ARefusedConnectionReportsConnectionRefused) {
  EXPECT_EQ(ConnectTo(nettest::RefusingPort()), winsock::INVALID_SOCKET);
  EXPECT_EQ(lastConnectError_, winsock::WSAECONNREFUSED);
}

TEST_F(WinsockTest, ASilentServerEndsTheReceiveAtTheTimeLimit) {
  nettest::Script script{"late", /*delayMs=*/8000};
  nettest::LoopbackServer server(script);
  winsock::WSASetTimeLimit(200);
  winsock::SOCKET s = ConnectTo(server.Port());
  ASSERT_NE(s, winsock::INVALID_SOCKET);
  ASSERT_EQ(winsock::send(s, "GET / HTTP/1.0\r\n\r\n", 18, 0), 18);
  const auto start = std::chrono::steady_clock::now();
  char piece[16];
  EXPECT_EQ(winsock::recv(s, piece, sizeof piece, 0), winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSAETIMEDOUT);
  // Well short of the server's delay: the limit, not the server, ended the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  winsock::closesocket(s);
}

TEST_F(WinsockTest, AConnectionNobodyAcceptsEndsAtTheTimeLimit) {
  // A listener that never accepts, with its queue filled: further handshakes go unanswered.
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t size = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  winsock::WSASetTimeLimit(200);
  std::vector<winsock::SOCKET> held;
  int error = 0;
  for (int i = 0; i < 8 && error == 0; ++i) {
    winsock::SOCKET s = winsock::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(s, winsock::INVALID_SOCKET);
    held.push_back(s);
    if (winsock::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
      error = winsock::WSAGetLastError();
  }
  EXPECT_EQ(error, winsock::WSAETIMEDOUT);
  for (winsock::SOCKET s : held) winsock::closesocket(s);
  ::close(listener);
}

TEST_F(WinsockTest, AResetPeerIsAnErrorNeverASignal) {
  nettest::Script script;
  script.readRequest = false;
  script.reset = true;
  // The reset comes once the connection is made: one before would fail the connect instead.
  script.closeWhenReleased = true;
  nettest::LoopbackServer server(script);
  winsock::SOCKET s = ConnectTo(server.Port());
  server.Release();
  ASSERT_NE(s, winsock::INVALID_SOCKET) << "connect error " << lastConnectError_;
  server.Finish();
  // The reset arrives with the first read; writing afterwards fails instead of raising SIGPIPE.
  char piece[16];
  EXPECT_EQ(winsock::recv(s, piece, sizeof piece, 0), winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSAECONNRESET);
  std::string block(65536, 'x');
  int result = 0;
  for (int i = 0; i < 50 && result != winsock::SOCKET_ERROR; ++i)
    result = winsock::send(s, block.data(), static_cast<int>(block.size()), 0);
  EXPECT_EQ(result, winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSAECONNRESET);
  winsock::closesocket(s);
}

TEST_F(WinsockTest, HostLookupTakesDottedAddressesAndRefusesTextThatIsNoHostName) {
  const hostent* host = winsock::gethostbyname("127.0.0.1");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->h_addrtype, AF_INET);
  ASSERT_NE(host->h_addr_list[0], nullptr);
  in_addr first;
  std::memcpy(&first, host->h_addr_list[0], sizeof first);
  EXPECT_EQ(first.s_addr, htonl(INADDR_LOOPBACK));
  EXPECT_EQ(host->h_addr_list[1], nullptr);

  // Refused before any resolver is asked, so no such text can leave the machine.
  const char* refused[] = {"", "two words", "host\r\nX-Injected: 1", "host:80", "a/b", "under_score"};
  for (const char* name : refused) {
    winsock::WSASetLastError(0);
    EXPECT_EQ(winsock::gethostbyname(name), nullptr) << name;
    EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSAHOST_NOT_FOUND) << name;
  }
}

TEST_F(WinsockTest, CallsOnAHandleThatIsNoSocketFail) {
  const winsock::SOCKET bogus = winsock::INVALID_SOCKET;
  char piece[4];
  EXPECT_EQ(winsock::recv(bogus, piece, sizeof piece, 0), winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::WSAGetLastError(), winsock::WSAENOTSOCK);
  EXPECT_EQ(winsock::send(bogus, piece, sizeof piece, 0), winsock::SOCKET_ERROR);
  EXPECT_EQ(winsock::closesocket(bogus), winsock::SOCKET_ERROR);
}

}  // namespace
