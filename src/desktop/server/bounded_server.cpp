#include "desktop/server/bounded_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace desktop::server {
namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

/// How often a connection that waits for its next request looks whether the server is stopping.
constexpr Millis kStopLook{50};

Millis ToMillis(time_t seconds, time_t micros) { return Millis(seconds * 1000 + micros / 1000); }

/// Whether `events` came on the socket within `timeout`.
bool WaitFor(socket_t sock, short events, Millis timeout) {
  pollfd polled{sock, events, 0};
  int ready = 0;
  do {
    ready = ::poll(&polled, 1, static_cast<int>(timeout.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

template <typename Call>
ssize_t Retried(Call call) {
  ssize_t result = 0;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

/// One connection's socket as the library reads and writes it. The reads of a request stop at its arrival deadline
/// however often a byte comes; the reads themselves are buffered, as the library reads a head a byte at a time.
class ArrivalBoundedStream final : public httplib::Stream {
 public:
  ArrivalBoundedStream(socket_t sock, Millis readLimit, Millis writeLimit)
      : sock_(sock), readLimit_(readLimit), writeLimit_(writeLimit) {}

  void StartRequest(Clock::time_point deadline) { deadline_ = deadline; }
  bool HasBufferedBytes() const { return begin_ < end_; }

  bool is_readable() const override { return HasBufferedBytes() || WaitFor(sock_, POLLIN, ReadWait()); }

  bool is_writable() const override { return WaitFor(sock_, POLLOUT, writeLimit_) && PeerIsThere(); }

  ssize_t read(char* ptr, size_t size) override {
    if (!HasBufferedBytes()) {
      if (!is_readable()) return -1;
      const ssize_t got =
          Retried([sock = sock_, into = buffer_.data(), room = buffer_.size()] { return ::recv(sock, into, room, 0); });
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<size_t>(got);
    }
    const size_t count = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    return Retried([&] { return ::send(sock_, ptr, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  /// The read limit, or less when the request's deadline comes first.
  Millis ReadWait() const {
    const auto left = std::chrono::duration_cast<Millis>(deadline_ - Clock::now());
    return std::clamp(left, Millis(0), readLimit_);
  }

  /// False once the peer has closed its end: readable with nothing left to read.
  bool PeerIsThere() const {
    if (!WaitFor(sock_, POLLIN, Millis(0))) return true;
    char byte = 0;
    return ::recv(sock_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  template <typename Name>
  void Address(Name name, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (name(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                      service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return;
    }
    ip = host.data();
    port = std::atoi(service.data());
  }

  const socket_t sock_;
  const Millis readLimit_;
  const Millis writeLimit_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::array<char, 4096> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t sock) {
  ArrivalBoundedStream stream(sock, ToMillis(read_timeout_sec_, read_timeout_usec_),
                              ToMillis(write_timeout_sec_, write_timeout_usec_));
  // Between requests a connection may rest for the keep-alive time, and is let go at once when the server stops.
  auto nextRequestComes = [&] {
    const auto restEnds = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    while (svr_sock_ != INVALID_SOCKET) {
      if (stream.HasBufferedBytes() || WaitFor(sock, POLLIN, kStopLook)) return true;
      if (Clock::now() >= restEnds) return false;
    }
    return false;
  };
  bool answered = false;
  for (size_t left = keep_alive_max_count_; left > 0 && nextRequestComes(); --left) {
    stream.StartRequest(Clock::now() + mostArrival_);
    bool closed = false;
    answered = process_request(stream, left == 1, closed, nullptr);
    if (!answered || closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return answered;
}

}  // namespace desktop::server
