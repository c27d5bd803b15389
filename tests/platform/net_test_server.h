// A scripted HTTP server on 127.0.0.1 for the socket and download tests.
//
// It listens on a free loopback port, serves at most the given number of connections and stops
// by itself: every wait is bounded, and the destructor ends it at once. For each connection it
// reads the request up to its empty line, then plays the script: wait, send bytes, then close
// normally, hold the connection open, or reset it. A script may end its connection only once the
// test says so (Release), for a close that must come after something the test does first.
// Nothing ever leaves the machine.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct Script {
  std::string reply;        // bytes sent once the request has been read
  int delayMs = 0;          // wait before replying
  int holdOpenMs = 0;       // keep the connection open this long after replying
  bool reset = false;       // end with a reset (linger 0) instead of a normal close
  bool readRequest = true;  // false: reply without waiting for the request
  bool closeWhenReleased = false;  // end the connection only after Release (bounded by the lifetime)
};

class LoopbackServer {
 public:
  explicit LoopbackServer(Script script, int connections = 1, int lifetimeMs = 10000)
      : script_(std::move(script)), connections_(connections), lifetimeMs_(lifetimeMs) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 4) != 0) {
      ::close(listener_);
      listener_ = -1;
      return;
    }
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    releasedChanged_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  // The requests read so far, one per connection.
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // Lets a script with closeWhenReleased end its connection.
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    releasedChanged_.notify_all();
  }
  // Waits (bounded) until the server has finished with all its connections.
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  using Clock = std::chrono::steady_clock;

  bool Expired() const { return stop_ || Clock::now() >= end_; }

  // Sleeps up to ms, waking early when the server must stop.
  void Pause(int ms) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!Expired() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // Waits for Release, up to the end of the server's lifetime.
  void AwaitRelease() {
    std::unique_lock<std::mutex> lock(mutex_);
    releasedChanged_.wait_until(lock, end_, [this] { return released_ || stop_; });
  }

  void Serve() {
    end_ = Clock::now() + std::chrono::milliseconds(lifetimeMs_);
    for (int served = 0; served < connections_ && !Expired();) {
      pollfd entry{listener_, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      ++served;
      Play(client);
    }
  }

  void Play(int client) {
    std::string request;
    if (script_.readRequest) {
      char buffer[1024];
      while (!Expired() && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd entry{client, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    Pause(script_.delayMs);
    size_t sent = 0;
    while (!Expired() && sent < script_.reply.size()) {
      ssize_t n = ::send(client, script_.reply.data() + sent, script_.reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    Pause(script_.holdOpenMs);
    if (script_.closeWhenReleased) AwaitRelease();
    if (script_.reset) {
      linger option{1, 0};
      ::setsockopt(client, SOL_SOCKET, SO_LINGER, &option, sizeof option);
    }
    ::close(client);
  }

  Script script_;
  int connections_;
  int lifetimeMs_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  Clock::time_point end_{};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  bool released_ = false;
  std::condition_variable releasedChanged_;
};

// A loopback port with nothing listening on it: a connection there is refused.
inline int RefusingPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace nettest
