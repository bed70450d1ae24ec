#pragma once

#include <httplib.h>

#include <chrono>

namespace desktop::server {

/// The HTTP server with a bound on the time a request may take to arrive. The library's own read limit is counted
/// afresh for every read, so a client that sends its request a byte a second never reaches it and holds its worker
/// for as long as it likes; here the head and the body of one request must come whole within `mostArrival`, or the
/// connection is closed. Answers are not bounded this way: writing them keeps to the write limit.
class BoundedServer final : public httplib::Server {
 public:
  explicit BoundedServer(std::chrono::milliseconds mostArrival) : mostArrival_(mostArrival) {}

 private:
  bool process_and_close_socket(socket_t sock) override;

  const std::chrono::milliseconds mostArrival_;
};

}  // namespace desktop::server
