// The currency server's reply: a server on the loopback address answers the program's rate request
// with the bytes and closes; the program's own download (request, receipt, judgement of the reply)
// runs against it, and rates it stores as "currency.dat" are then used as the converter uses them
// (tests/fuzz/support/converter_tables.h). A failure is answered as the user answers its message.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "pages/finance/download.h"
#include "pages/finance/download_url.h"
#include "platform/backend/headless/headless.h"
#include "platform/net/winsock.h"
#include "tests/fuzz/support/converter_tables.h"
#include "tests/fuzz/support/headless_screen.h"
#include "tests/fuzz/support/program_folder.h"

namespace {

// Serves every connection with the reply of the input in progress: reads the request up to its
// empty line, sends the reply whole and closes.
class ReplyServer {
 public:
  ReplyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    port_ = ntohs(address.sin_port);
    std::thread([this] { Serve(); }).detach();
  }
  int Port() const { return port_; }
  void SetReply(const std::uint8_t* data, std::size_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_.assign(reinterpret_cast<const char*>(data), size);
  }

 private:
  void Serve() {
    for (;;) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      ReadRequest(client);
      std::lock_guard<std::mutex> lock(mutex_);
      for (std::size_t sent = 0; sent < reply_.size();) {
        const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::close(client);
    }
  }
  static void ReadRequest(int client) {
    char buffer[4096];
    std::size_t held = 0;
    for (;;) {
      pollfd entry{client, POLLIN, 0};
      if (::poll(&entry, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(client, buffer + held, sizeof buffer - held, 0);
      if (n <= 0) return;
      held += static_cast<std::size_t>(n);
      if (std::string_view(buffer, held).find("\r\n\r\n") != std::string_view::npos || held == sizeof buffer) return;
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string reply_;
};

ReplyServer& Server() {
  static ReplyServer* server = [] {
    auto* made = new ReplyServer;
    const std::string setting = "127.0.0.1:" + std::to_string(made->Port());
    ::setenv(CURRENCY_SERVER_VARIABLE, setting.c_str(), 1);
    ::unsetenv("http_proxy");
    // Nothing here waits: a reply that never ends would be a fault of the exchange's limits.
    winsock::WSASetTimeLimit(3000);
    return made;
  }();
  return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Server().SetReply(data, size);
  fuzz::ResetProgramFiles();
  // Without the shipped rates, a table afterwards is one the download stored.
  std::filesystem::remove(fuzz::ProgramFolder() / "currency.dat");
  fuzz::StartHeadlessScreen();
  headless::QueueMessageBoxAnswer(IDOK);
  {
    CDownload download;
    download.DownloadCurrency();
  }
  if (std::filesystem::exists(fuzz::ProgramFolder() / "currency.dat"))
    fuzz::UseCurrencyTable(fuzz::ProgramPath("currency.dat"));
  return 0;
}
