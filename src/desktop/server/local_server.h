#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace desktop::server {

class ApiAnswers;
class ServerContent;
struct ApiCall;

/// What the server does to one API method or CDN file, for tests and for trying the game against a bad network.
struct Fault {
  /// Waits this long before answering.
  double delaySeconds = 0;
  /// Sends nothing until the server stops.
  bool stall = false;
  /// Answers this HTTP status with a short text body.
  int status = 0;
  /// Sends this body in place of the answer.
  std::optional<std::string> body;
  /// Sends half the body, then closes the connection, though Content-Length promised all of it.
  bool cut = false;
  /// Marks the answer encrypted and sends text that does not decrypt.
  bool undecryptable = false;
  /// For an API method: this payload in place of its "data".
  std::optional<std::string> dataJson;
};

/// A fault from its text form: "delay:SECONDS", "stall", "status:CODE", "cut" or "undecryptable".
engine::Result<Fault> ParseFault(std::string_view text);

/// One request as the server saw it.
struct RecordedRequest {
  std::string method;  ///< "GET" or "POST".
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;
  std::vector<std::pair<std::string, std::string>> form;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct ServerOptions {
  std::filesystem::path contentDir;  ///< content/: catalogue.json and server/.
  std::filesystem::path cdnDir;      ///< The built CDN tree.
  std::string bind = "127.0.0.1";
  int port = 0;  ///< 0: a free port.
  bool encrypt = false;
  std::string payloadKey;
  std::string clientKey;
  /// `server.config.KEY=VALUE`: the global configuration over what content/server/config.json says.
  std::map<std::string, std::string> configOverrides;
  /// Faults by target from the start, as `SetFault` sets them.
  std::map<std::string, Fault> faults;
  /// The server's clock as an offset from the system clock.
  std::chrono::seconds clockOffset{0};
  /// The zone in which the server counts its days.
  std::chrono::minutes utcOffset{0};
  /// The fewest pictures of a gallery page, which still ends on a whole day.
  int pageSize = 8;
  /// When set, every request answered is appended here as one JSON line (see docs/companion.md).
  std::filesystem::path requestLog;
};

/// The stand-in for the maker's servers: the remote-configuration API under "/normalApi/{version}/{method}", the
/// content CDN (the built tree, on any path below it), the cross-promotion service ("generateCode") and the
/// retention prediction, all on one port. Every API answer is the usual envelope with the server's clock in it;
/// dates in the content follow that clock. It serves nothing outside its tree and listens where it is told,
/// loopback by default. Its handlers run on threads of their own.
class LocalServer {
 public:
  static constexpr size_t kMostRecorded = 4096;

  static engine::Result<std::unique_ptr<LocalServer>> Start(ServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int port() const { return port_; }
  /// "http://" + the bound address + ":" + the port.
  std::string BaseUrl() const;
  /// The stand-in web site: the pages of content/site, as BaseUrl()/site/NAME for content/site/NAME.html.
  std::string SiteUrl() const;
  static constexpr std::string_view kSitePath = "/site";

  /// `target` is an API method name, such as "daily", or a CDN path, such as "/release/1.0/ImageDatas/a.npic";
  /// `kEveryApiMethod` stands for every API method without a fault of its own.
  void SetFault(const std::string& target, Fault fault);
  static constexpr std::string_view kEveryApiMethod = "*";
  void ClearFaults();
  /// Moves the server's clock; the next envelope carries it.
  void SetClock(std::chrono::system_clock::time_point utc);
  std::chrono::system_clock::time_point Now() const;
  void SetConfig(const std::string& key, const std::string& value);
  void SetEncrypt(bool encrypt);

  /// The requests since the last `ClearRequests`, the latest `kMostRecorded` of them.
  std::vector<RecordedRequest> Requests() const;
  /// Requests whose path ends with `suffix`, such as "/daily".
  std::vector<RecordedRequest> RequestsTo(const std::string& suffix) const;
  void ClearRequests();

 private:
  explicit LocalServer(ServerOptions options);
  engine::Status Load();
  void Routes();
  /// Applies the fault of `target` (for an API method, else that of every API method); false when it has answered
  /// already.
  bool ApplyFault(const std::string& target, httplib::Response& response, Fault* fault, bool apiMethod = false);
  void Record(const httplib::Request& request, const ApiCall* call);
  /// Appends the request and its answer's status to the request log.
  void WriteLogLine(const httplib::Request& request, const httplib::Response& response);
  void HandleApi(const httplib::Request& request, httplib::Response& response);
  void HandleRewardCode(const httplib::Request& request, httplib::Response& response);
  void HandleFile(const httplib::Request& request, httplib::Response& response);
  void HandlePage(const httplib::Request& request, httplib::Response& response);
  void SendBody(httplib::Response& response, std::string body, const char* type, bool encrypted, const Fault& fault);
  /// Waits up to `seconds`, less when the server stops.
  void Wait(double seconds);

  ServerOptions options_;
  std::unique_ptr<ServerContent> content_;
  std::unique_ptr<ApiAnswers> answers_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopping_cv_;
  bool stopping_ = false;
  std::map<std::string, Fault> faults_;
  std::deque<RecordedRequest> requests_;

  std::mutex log_mutex_;
  std::FILE* log_ = nullptr;
};

}  // namespace desktop::server
