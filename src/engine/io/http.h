#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// Ordered name and value pairs of a form.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// One HTTP or HTTPS request, driven from the main thread once a frame: make it, set headers, `Send`, then poll
/// `IsDone`. Any number run at once. Certificates are always verified and redirects may lead only to http and https.
/// A connection that does not open within the connect time-out, or that goes silent for the stall time-out, ends by
/// itself with "Request timeout". While `Device::Reachability()` is `NotReachable`, every request fails with "No
/// Internet Connection", those in flight too.
///
/// Failures are texts in `Error`, empty on success: a failed HTTP status gives its status line ("HTTP/1.1 404 Not
/// Found") with the body and the code kept; otherwise "Request timeout", "Request aborted", "No Internet Connection",
/// "Cannot resolve destination host", "Cannot connect to destination host", "Unable to complete SSL connection",
/// "Unsupported protocol", "Malformed URL" or the transport's own words.
class WebRequest {
 public:
  static constexpr std::chrono::seconds kConnectTimeout{15};
  static constexpr std::chrono::seconds kStallTimeout{30};

  static std::shared_ptr<WebRequest> Get(std::string url);
  /// A form-encoded POST of `fields` in their order.
  static std::shared_ptr<WebRequest> PostForm(std::string url, FormFields fields);
  /// A GET whose body goes to a file beside `path` and replaces `path` only once it is whole.
  static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path path);

  /// Letting go of an unfinished request aborts it.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// Before `Send`. Refuses a name or value that would break the header apart.
  Status SetRequestHeader(std::string name, std::string value);
  /// Whole seconds, at least 1; before `Send`.
  void SetTimeouts(std::chrono::seconds connect, std::chrono::seconds stall);
  /// A limit on the whole request, however fast data comes; none by default. Before `Send`.
  void SetTotalTimeout(std::chrono::seconds total);
  /// Starts the transfer; a request is sent once.
  void Send();
  /// Ends the transfer at once with "Request aborted".
  void Abort();

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  const std::string& Error() const { return error_; }
  /// The HTTP status of the last response, 0 before one.
  long ResponseCode() const { return status_; }
  /// 0 to 1, reaching 1 at a successful end. Without a length from the server it still grows with every byte.
  float Progress() const;
  uint64_t BytesReceived() const { return received_; }
  /// The body; empty for a download to a file.
  const std::vector<uint8_t>& Bytes() const { return body_; }
  std::string Text() const { return {body_.begin(), body_.end()}; }
  /// A response header by name in any letter case; the last one when repeated.
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  /// The final response's headers in their order, named as the server wrote them.
  const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const { return headers_; }

  /// Requests sent and not yet done.
  static size_t InFlight();
  /// Moves every transfer on and finishes those that ended; a frame system calls it once a frame.
  static void Poll();

 private:
  struct Transfer;
  friend struct Transfer;
  enum class Method { Get, Post };

  WebRequest(std::string url, Method method);
  void Finish(std::string error);
  void Complete(int code);
  void Release();

  std::string url_;
  Method method_;
  std::string body_text_;
  std::vector<std::pair<std::string, std::string>> request_headers_;
  std::chrono::seconds connect_timeout_ = kConnectTimeout;
  std::chrono::seconds stall_timeout_ = kStallTimeout;
  std::chrono::seconds total_timeout_{0};
  std::filesystem::path path_;  // Set for a download.
  std::filesystem::path part_path_;
  std::FILE* file_ = nullptr;

  void* handle_ = nullptr;  // The transfer's easy handle while in flight.
  void* header_list_ = nullptr;
  bool sent_ = false;
  bool done_ = false;
  bool write_failed_ = false;
  std::string error_;
  long status_ = 0;
  std::string status_line_;
  uint64_t received_ = 0;
  int64_t expected_ = -1;
  std::vector<uint8_t> body_;
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace engine
