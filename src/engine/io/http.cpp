/*
 * Runs web requests over a single libcurl multi handle, all on the main thread. `Send` checks the
 * address, builds an easy handle and enters it in the shared `running` map; from then on `Poll`,
 * registered as a frame system by the first transfer, moves the data. Inside `Poll` libcurl calls
 * the `Transfer` callbacks, which fill the request, and a transfer that ends passes through
 * `Complete`, `Finish` and `Release`. Failures found before a transfer starts, and aborts, go
 * straight to `Finish`.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// A chain that needs a 33rd redirect ends with "Redirect limit exceeded".
constexpr long kMostRedirects = 32;
constexpr double kUnknownLengthScale = 1 << 20;  // Without a length, a mebibyte received counts as halfway.

/// Owns the frame system that moves the transfers on.
class HttpPump final : public Object {};

// The state shared by all requests. `running` maps each easy handle to its request by raw pointer
// and owns neither, so `Release` must take an entry out before its request goes.
struct Transfers {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, WebRequest*> running;
  Ref<HttpPump> pump;

  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
};

Transfers& TheTransfers() {
  static Transfers* transfers = new Transfers;  // Requests held in statics may go after static destruction.
  return *transfers;
}

// Compares without regard to case, so "Content-Type" equals "content-type". The casts matter:
// `tolower` is undefined for a negative `char`, which bytes above 127 can be.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The result is a view into `text`, so it must not outlive it; text of nothing but white space
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// The scheme in lower case, or empty when the address does not parse.
std::string SchemeOf(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string scheme;
  char* part = nullptr;
  // The flag lets schemes libcurl cannot handle parse as well, so `Send` can answer "Unsupported
  // protocol" for them and keep "Malformed URL" for addresses that do not parse, such as one
  // without a scheme.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
    scheme = part;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  }
  curl_free(part);
  curl_url_cleanup(parsed);
  return scheme;
}

std::string ErrorText(CURLcode code) {
  switch (code) {
    // The connect, stall and total limits all end in this one code, so the text cannot tell which
    // of them ran out.
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return "Unable to complete SSL connection";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Unsupported protocol";
    case CURLE_URL_MALFORMAT:
      return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Redirect limit exceeded";
    default:
      return curl_easy_strerror(code);
  }
}

// Percent-encodes names and values, so that '&' and '=' inside them cannot be taken for
// separators: the fields {a, "1 2"} and {b, "x&y"} give "a=1%202&b=x%26y".
std::string FormEncoded(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    char* escaped_name = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* escaped_value = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body += escaped_name ? escaped_name : "";
    body += '=';
    body += escaped_value ? escaped_value : "";
    curl_free(escaped_name);
    curl_free(escaped_value);
  }
  return body;
}

void EnsurePump() {
  Transfers& transfers = TheTransfers();
  // A set `pump` marks the system as registered; without this check each `Send` would add `Poll`
  // to the frame once more.
  if (transfers.pump) return;
  transfers.pump = New<HttpPump>();
  Frame::AddSystem(Frame::Phase::Input, transfers.pump, WebRequest::Poll);
}

}  // namespace

/// The transfer's callbacks, which libcurl calls from inside `Poll` on the main thread.
struct WebRequest::Transfer {
  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    const size_t bytes = size * count;
    if (request->file_) {
      if (std::fwrite(data, 1, bytes, request->file_) != bytes) {
        request->write_failed_ = true;
        // Any count other than `bytes` makes libcurl stop with a general write error;
        // `write_failed_` lets `Complete` name the file instead.
        return 0;  // Ends the transfer.
      }
    } else {
      request->body_.insert(request->body_.end(), data, data + bytes);
    }
    return bytes;
  }

  static size_t Header(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    // libcurl hands over one header line at a time, with its line ending and without a terminating
    // null, so the length has to come from the arguments.
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // Each response of a redirect chain starts anew; only the last one's headers stay.
      request->status_line_ = std::string(Trimmed(line));
      request->headers_.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      // Only the first colon splits the line: "Date: 10:20" becomes "Date" and "10:20". The blank
      // line that closes the headers has no colon and is passed over.
      request->headers_.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                     std::string(Trimmed(line.substr(colon + 1))));
    }
    return size * count;
  }

  static int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* request = static_cast<WebRequest*>(user);
    request->received_ = static_cast<uint64_t>(std::max<curl_off_t>(now, 0));
    // libcurl reports a total of 0 while the length is unknown; -1 makes `WebRequest::Progress`
    // switch to its estimate.
    request->expected_ = total > 0 ? total : -1;
    // Any other value would abort the transfer.
    return 0;
  }
};

WebRequest::WebRequest(std::string url, Method method) : url_(std::move(url)), method_(method) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // The constructor is private, out of reach of `std::make_shared`.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Method::Get));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, FormFields fields) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), Method::Post));
  request->body_text_ = FormEncoded(fields);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path path) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), Method::Get));
  request->part_path_ = path;
  // Appends to the file name and keeps its extension: "data/map.bin" is written as
  // "data/map.bin.part". Being in the same directory, it can later be renamed onto `path_`.
  request->part_path_ += ".part";
  request->path_ = std::move(path);
  return request;
}

WebRequest::~WebRequest() {
  // Comes first because `running` and the callbacks hold raw pointers to this request. Once done,
  // `Finish` has already moved or removed the part file, so only an unfinished download has one to
  // clear away.
  Release();
  if (!part_path_.empty() && !done_) {
    std::error_code ignored;
    std::filesystem::remove(part_path_, ignored);
  }
}

Status WebRequest::SetRequestHeader(std::string name, std::string value) {
  const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  // A line break would start another header line, and a colon in the name would move the point
  // where name and value part.
  if (name.empty() || breaks(name) || breaks(value) || name.find(':') != std::string::npos) {
    return engine::Error{fmt::format("request header '{}': not a single header line", name)};
  }
  request_headers_.emplace_back(std::move(name), std::move(value));
  return {};
}

void WebRequest::SetTimeouts(std::chrono::seconds connect, std::chrono::seconds stall) {
  // Zero has a meaning of its own in libcurl: the default connect time here, and no stall check at
  // all below. Hence the floor of one second.
  connect_timeout_ = std::max(connect, std::chrono::seconds(1));
  stall_timeout_ = std::max(stall, std::chrono::seconds(1));
}

void WebRequest::SetTotalTimeout(std::chrono::seconds total) {
  // The initial 0 means no limit to libcurl, so once a limit is set it can be changed but not
  // taken off again.
  total_timeout_ = std::max(total, std::chrono::seconds(1));
}

void WebRequest::Send() {
  // Also covers a request aborted before it was sent: it stays done and never starts.
  if (sent_ || done_) return;
  sent_ = true;
  if (Device::Reachability() == NetworkReachability::NotReachable) return Finish("No Internet Connection");
  // The address is checked before the part file is opened, so a bad one creates no directories or
  // files. These early failures are reported at once: `IsDone` is true when `Send` returns.
  const std::string scheme = SchemeOf(url_);
  if (scheme.empty()) return Finish("Malformed URL");
  if (scheme != "http" && scheme != "https") return Finish("Unsupported protocol");
  if (!path_.empty()) {
    std::error_code ignored;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
    file_ = std::fopen(part_path_.c_str(), "wb");
    if (!file_) return Finish(fmt::format("Cannot write the file '{}'", path_.string()));
  }

  CURL* handle = curl_easy_init();
  handle_ = handle;
  curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connect_timeout_.count()));
  // Under one byte a second for the stall time counts as silence, also while waiting for the first byte.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall_timeout_.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(total_timeout_.count()));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::Write);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, Transfer::Header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Transfer::Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
  if (method_ == Method::Post) {
    // Must precede `CURLOPT_COPYPOSTFIELDS`, which copies as many bytes as the size set by then.
    // Setting the fields also turns the request into a POST.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_text_.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body_text_.c_str());
  }
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // No 100-continue round trip.
  for (const auto& [name, value] : request_headers_) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  // libcurl keeps the pointer and makes no copy, so the list has to live as long as the handle;
  // `Release` frees it afterwards.
  header_list_ = headers;
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);

  Transfers& transfers = TheTransfers();
  // Nothing is sent yet: adding the handle only queues it, and the next `Poll` starts the work.
  transfers.running.emplace(handle, this);
  curl_multi_add_handle(transfers.multi, handle);
  EnsurePump();
}

void WebRequest::Abort() {
  // A finished request keeps its result; aborting it changes nothing.
  if (done_) return;
  Finish("Request aborted");
}

// With a known length this is the plain share: 50 of 200 bytes give 0.25, capped at 1. Without one
// it is got / (got + 1 MiB), so 1 MiB gives 0.5 and 3 MiB 0.75, nearing 1 without a jump back. A
// failed request stays at the share it had reached.
float WebRequest::Progress() const {
  if (done_ && error_.empty()) return 1;
  const auto got = static_cast<double>(received_);
  if (expected_ > 0) return static_cast<float>(std::min(1.0, got / static_cast<double>(expected_)));
  return static_cast<float>(got / (got + kUnknownLengthScale));
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
  // Searches from the back, so that of two headers with the same name the later one is found.
  for (auto it = headers_.rbegin(); it != headers_.rend(); ++it) {
    if (SameLetters(it->first, name)) return it->second;
  }
  return std::nullopt;
}

size_t WebRequest::InFlight() { return TheTransfers().running.size(); }

void WebRequest::Poll() {
  Transfers& transfers = TheTransfers();
  if (transfers.running.empty()) return;
  if (Device::Reachability() == NetworkReachability::NotReachable) {
    // `Finish` erases the request from `running`, which would invalidate an iterator over it, so
    // the requests are gathered first.
    std::vector<WebRequest*> cut;
    for (const auto& [handle, request] : transfers.running) cut.push_back(request);
    for (WebRequest* request : cut) request->Finish("No Internet Connection");
    return;
  }
  int still_running = 0;
  // Does what can be done without waiting and returns; the `Transfer` callbacks run inside this
  // call.
  curl_multi_perform(transfers.multi, &still_running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = transfers.running.find(message->easy_handle);
    // `Complete` frees the easy handle and with it the message, so the result is passed by value
    // and `message` must not be touched afterwards.
    if (found != transfers.running.end()) found->second->Complete(message->data.result);
  }
}

void WebRequest::Complete(int code) {
  long status = 0;
  // Has to be read before `Finish`, which frees the handle. It stays 0 if no response came.
  curl_easy_getinfo(static_cast<CURL*>(handle_), CURLINFO_RESPONSE_CODE, &status);
  status_ = status;
  const auto result = static_cast<CURLcode>(code);
  if (result != CURLE_OK) {
    Finish(write_failed_ ? fmt::format("Cannot write the file '{}'", path_.string()) : ErrorText(result));
  } else if (status_ >= 400) {
    Finish(status_line_.empty() ? fmt::format("HTTP {}", status_) : status_line_);
  } else {
    Finish("");
  }
}

// The one way to the done state. An empty `error` means success; `Release` goes first so that no
// callback can reach the request while its result is settled.
void WebRequest::Finish(std::string error) {
  Release();
  if (file_) {
    if (std::fclose(file_) != 0 && error.empty()) error = fmt::format("Cannot write the file '{}'", path_.string());
    file_ = nullptr;
  }
  if (!part_path_.empty()) {
    std::error_code failure;
    // Only a success replaces `path_`; after a 404, say, whatever stood there before is untouched.
    // A failed rename becomes the request's error, and the check below then removes the part file
    // as for any other failure.
    if (error.empty()) {
      std::filesystem::rename(part_path_, path_, failure);
      if (failure) error = fmt::format("Cannot write the file '{}': {}", path_.string(), failure.message());
    }
    if (!error.empty()) std::filesystem::remove(part_path_, failure);
  }
  error_ = std::move(error);
  done_ = true;
}

// May run twice, from `Finish` and again from the destructor: pointers are cleared once freed, and
// `curl_slist_free_all` accepts null.
void WebRequest::Release() {
  if (handle_) {
    Transfers& transfers = TheTransfers();
    auto* handle = static_cast<CURL*>(handle_);
    // The handle must leave the multi handle before it is cleaned up, and the map before its
    // address can be reused by a new one.
    curl_multi_remove_handle(transfers.multi, handle);
    transfers.running.erase(handle);
    curl_easy_cleanup(handle);
    handle_ = nullptr;
  }
  curl_slist_free_all(static_cast<curl_slist*>(header_list_));
  header_list_ = nullptr;
  if (file_ && !done_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace engine
