/*
 * Answers the game's API calls, CDN files and site pages over HTTP, and can spoil chosen answers
 * on purpose to show how the game copes. Start loads the content, binds the port and runs the
 * library's listening loop on a thread of its own, while a pool of workers runs the handlers. A
 * handler records its request, applies the fault set for its target, builds a body and passes it
 * to SendBody. Faults, clock, config overrides, encryption and the recorded requests may change
 * while requests run, so they share one mutex; the log file has its own.
 */
#include "desktop/server/local_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "desktop/server/api_answers.h"
#include "desktop/server/bounded_server.h"
#include "desktop/server/server_content.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "framework/crypto/aes_center.h"
#include "framework/json/json_value.h"
#include "framework/time/date_time.h"

namespace desktop::server {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// The game keeps at most about two dozen requests in flight (its loader's workers), and a stalled handler holds
/// its worker: this many are kept for it. Connections beyond them get workers of their own, up to the most, so
/// that connections that send nothing cannot hold the game's requests back; each of those holds its worker no
/// longer than the time limits below.
constexpr size_t kKeptWorkers = 48;
constexpr size_t kMostWorkers = 512;
/// A request comes whole over loopback in far less than these; a connection that sends part of one and then waits,
/// or sends it a byte at a time, is let go.
constexpr time_t kReadSeconds = 2;
// Counted over the whole request, where the read limit counts each wait alone: a byte a second
// never meets the 2 second limit, but is cut off after 5 seconds.
constexpr std::chrono::seconds kMostArrivalSeconds{5};
constexpr time_t kWriteSeconds = 5;
// The rest allowed between two requests on one connection, during which it still holds its worker.
constexpr time_t kKeepAliveSeconds = 1;
constexpr size_t kMostRequestsPerConnection = 20;
/// The largest request body: the game's forms are a few kilobytes.
constexpr size_t kMostBodyBytes = 4 << 20;
// Long enough to outlast a client's patience; Wait ends it early when the server stops.
constexpr double kStallSeconds = 3600;
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
/// The body of an answer that claims to be encrypted and is not.
constexpr std::string_view kNoPayload = "this is no payload!";

/// The server's workers, one connection each: those that are kept, and more made on demand while every worker is
/// busy, up to the most; past that, connections wait their turn.
class WorkerPool final : public httplib::TaskQueue {
 public:
  // New workers block on the lock until all the kept ones have been made.
  WorkerPool(size_t kept, size_t most) : most_(most) {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < kept; ++i) AddWorker();
  }
  ~WorkerPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      // A job just queued stays in the count until a worker takes it, so idle workers are weighed
      // against all the waiting jobs. With 48 workers busy, idle_ is 0 and one job is queued: 0 <
      // 1 makes the 49th. With two idle and one job, none is made.
      if (idle_ < jobs_.size() && workers_.size() < most_) AddWorker();
    }
    ready_.notify_one();
  }

  /// Runs what was queued, then ends every worker.
  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      // The destructor calls this too, so a second call must do nothing: the threads can be joined
      // only once.
      if (stopping_) return;
      stopping_ = true;
    }
    ready_.notify_all();
    // Joined without the lock, since the workers need it to empty the queue and leave.
    for (std::thread& worker : workers_) worker.join();
  }

 private:
  void AddWorker() {
    workers_.emplace_back([this] { Work(); });
  }

  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        // A worker is idle from here until it wakes with the lock held. The count goes down in the
        // same locked stretch that takes the job, so enqueue never sees one change without the
        // other.
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // An empty queue here means the pool is stopping. While jobs remain, a worker takes the
        // next one even then, which is how shutdown gets the queue finished.
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs outside the lock, or one slow or stalled handler would hold up every other worker.
      job();
    }
  }

  const size_t most_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;  // Only grows until the pool shuts down; touched under the lock.
  size_t idle_ = 0;
  bool stopping_ = false;
};

// Gives -1 for a character that is no hex digit, which Decode uses to tell an escape from a plain
// percent sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

/// The pairs of a query or a form body, in the order they came.
Pairs ParsePairs(std::string_view text) {
  // The text is split before it is decoded, so an escaped '&' or '=' stays inside its name or
  // value. "a=1&&b&c=x=y" gives a="1", b="" and c="x=y": empty pieces are skipped, and only the
  // first '=' divides.
  Pairs pairs;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const size_t equals = pair.find('=');
      pairs.emplace_back(Decode(pair.substr(0, equals)),
                         equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1)));
    }
    // After the last pair this lies past the end of the text, which ends the loop.
    start = end + 1;
  }
  return pairs;
}

std::string QueryOf(const httplib::Request& request) {
  // Taken from the raw target, still escaped, because ParsePairs does the decoding.
  const size_t mark = request.target.find('?');
  return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

Pairs FormOf(const httplib::Request& request) {
  if (request.method != "POST") return {};
  // Searched for rather than compared, as the header may go on with a charset.
  if (request.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == std::string::npos)
    return {};
  return ParsePairs(request.body);
}

/// Whether a parameter carries a key, a token or a password, which the request log never shows.
bool IsSecretName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Matched anywhere in the lowered name, so "accessToken" and "api_key" are both masked, and so
  // is a harmless name such as "design".
  for (std::string_view word : {"key", "token", "secret", "password", "sign"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

Game::JsonValue MaskedPairs(const Pairs& pairs) {
  Game::JsonValue object = Game::JsonValue::MakeObject();
  for (const auto& [name, value] : pairs) object.Set(name, Game::JsonValue(IsSecretName(name) ? "***" : value));
  return object;
}

/// "2026-03-05T09:30:00.250Z".
std::string IsoTime(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  // 1772703000250 ms gives 1772703000 whole seconds for the date and 250 for the fraction.
  const YTime::DateTime utc = YTime::DateTime::FromUnixSeconds(millis / 1000);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                     utc.Minute(), utc.Second(), millis % 1000);
}

const char* TypeOf(const std::filesystem::path& path) {
  // The comparison heeds case: ".PNG" is sent as plain bytes.
  const std::string extension = path.extension().string();
  if (extension == ".png") return "image/png";
  if (extension == ".jpg") return "image/jpeg";
  if (extension == ".json") return kJson;
  return "application/octet-stream";
}

}  // namespace

// Reads KIND or KIND:ARGUMENT and sets the one matching field of a fresh Fault. A kind that takes
// no argument is refused when given one, so "stall:5" falls through to the last error.
engine::Result<Fault> ParseFault(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string_view kind = text.substr(0, colon);
  const std::string argument(colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1));
  Fault fault;
  char* end = nullptr;
  if (kind == "delay") {
    fault.delaySeconds = std::strtod(argument.c_str(), &end);
    // The parse must end at the end of the text, so "6s" is refused, as are an empty argument and
    // zero.
    if (argument.empty() || *end || fault.delaySeconds <= 0) return engine::Error{"a delay takes seconds: delay:6"};
  } else if (kind == "status") {
    fault.status = static_cast<int>(std::strtol(argument.c_str(), &end, 10));
    if (argument.empty() || *end || fault.status < 100 || fault.status > 599) {
      return engine::Error{"a status takes an HTTP code: status:500"};
    }
  } else if (kind == "stall" && argument.empty()) {
    fault.stall = true;
  } else if (kind == "cut" && argument.empty()) {
    fault.cut = true;
  } else if (kind == "undecryptable" && argument.empty()) {
    fault.undecryptable = true;
  } else {
    return engine::Error{"'" + std::string(text) + "' is none of delay:S, stall, status:N, cut, undecryptable"};
  }
  return fault;
}

// faults_ is copied from the options_ member, as the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so options_ must be declared first.
LocalServer::LocalServer(ServerOptions options) : options_(std::move(options)), faults_(options_.faults) {}

engine::Result<std::unique_ptr<LocalServer>> LocalServer::Start(ServerOptions options) {
  std::unique_ptr<LocalServer> server(new LocalServer(std::move(options)));
  if (engine::Status loaded = server->Load(); !loaded) return loaded.error();
  httplib::Server& http = *server->http_;
  const ServerOptions& o = server->options_;
  // Port 0 lets the system pick a free port; port_ then holds the one picked, and BaseUrl gives
  // that.
  if (o.port == 0) {
    server->port_ = http.bind_to_any_port(o.bind);
  } else if (http.bind_to_port(o.bind, o.port)) {
    server->port_ = o.port;
  }
  if (server->port_ <= 0) return engine::Error{fmt::format("local server: cannot listen on {}:{}", o.bind, o.port)};
  // The address is known only after binding, and must be set before the thread starts to serve
  // requests.
  server->answers_->SetSiteUrl(server->SiteUrl());
  // The thread keeps a plain pointer to the object, which stays where it is when the unique_ptr is
  // handed to the caller. The destructor joins the thread before the object goes.
  server->thread_ = std::thread([raw = server.get()] { raw->http_->listen_after_bind(); });
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine::LogInfo("local server: {}", server->BaseUrl());
  return server;
}

// Builds the parts in the order they need each other: the content, the answers made from it, then
// the HTTP server with its limits, log and routes. Nothing listens yet, so no lock is taken.
engine::Status LocalServer::Load() {
  auto content = ServerContent::Load(options_.contentDir, options_.cdnDir);
  if (!content) return engine::Error{"local server: " + content.message()};
  content_ = std::make_unique<ServerContent>(std::move(*content));
  answers_ = std::make_unique<ApiAnswers>(*content_, options_.clientKey, options_.pageSize);
  answers_->SetConfigOverrides(options_.configOverrides);
  if (options_.payloadKey.empty()) options_.payloadKey = Game::AESCenter::PayloadKey();
  http_ = std::make_unique<BoundedServer>(kMostArrivalSeconds);
  // The library calls this when it begins to listen, and owns and deletes the pool it gets.
  http_->new_task_queue = [] { return new WorkerPool(kKeptWorkers, kMostWorkers); };
  http_->set_read_timeout(kReadSeconds);
  http_->set_write_timeout(kWriteSeconds);
  http_->set_keep_alive_timeout(kKeepAliveSeconds);
  http_->set_keep_alive_max_count(kMostRequestsPerConnection);
  http_->set_payload_max_length(kMostBodyBytes);
  if (!options_.requestLog.empty()) {
    std::error_code ignored;
    // A failure here needs no check of its own, since opening the file below then fails and is
    // reported.
    std::filesystem::create_directories(options_.requestLog.parent_path(), ignored);
    log_ = std::fopen(options_.requestLog.c_str(), "a");
    if (!log_) return engine::Error{"local server: cannot write the request log " + options_.requestLog.string()};
    // The library calls the logger from the worker threads, so WriteLogLine takes a lock for the
    // file.
    http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
      WriteLogLine(request, response);
    });
  }
  Routes();
  return {};
}

// The order matters. Waiting handlers are woken first, or a stalled one would hold its worker for
// up to an hour and the join with it. The log is closed last, as requests still being finished
// write to it.
LocalServer::~LocalServer() {
  {
    std::lock_guard guard(mutex_);
    // Set under the lock, so a handler that has just checked the flag and is about to sleep cannot
    // miss the wake-up.
    stopping_ = true;
  }
  stopping_cv_.notify_all();
  // There is no HTTP server when Load failed on the content.
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
  if (log_) std::fclose(log_);
}

// Holds the real port only once Start has bound it.
std::string LocalServer::BaseUrl() const { return fmt::format("http://{}:{}", options_.bind, port_); }

std::string LocalServer::SiteUrl() const { return BaseUrl() + std::string(kSitePath); }

// The library takes the first pattern that matches the whole path, in the order of registration.
// The pattern for files matches every GET path, so it must stay last.
void LocalServer::Routes() {
  auto api = [this](const httplib::Request& request, httplib::Response& response) { HandleApi(request, response); };
  // The first group is the version and the second the method; HandleApi reads them by these
  // numbers.
  http_->Get(R"(/normalApi/(v\d+)/(\w+))", api);
  http_->Post(R"(/normalApi/(v\d+)/(\w+))", api);
  // Takes generateCode as the last part of any path. Under /normalApi/ the pattern above matches
  // first, and HandleApi passes the call on to the same handler.
  http_->Post(R"(/(?:.*/)?generateCode)", [this](const httplib::Request& request, httplib::Response& response) {
    HandleRewardCode(request, response);
  });
  http_->Get(R"(/v1/predit/projects/veyrin/users/([^/]+)/retention)",
             [this](const httplib::Request& request, httplib::Response& response) {
               Record(request, nullptr);
               Fault fault;
               if (!ApplyFault("retention", response, &fault)) return;
               SendBody(response, fault.body.value_or(R"({"result":"yes"})"), kJson, false, fault);
             });
  http_->Get(R"(/site/(.+))",
             [this](const httplib::Request& request, httplib::Response& response) { HandlePage(request, response); });
  http_->Get(R"(/.*)",
             [this](const httplib::Request& request, httplib::Response& response) { HandleFile(request, response); });
}

// Handlers that have parsed the request already pass their call, which saves parsing it again; the
// others pass null.
void LocalServer::Record(const httplib::Request& request, const ApiCall* call) {
  RecordedRequest recorded{request.method,
                           request.path,
                           call ? call->query : ParsePairs(QueryOf(request)),
                           call ? call->form : FormOf(request),
                           {}};
  for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
  std::lock_guard guard(mutex_);
  requests_.push_back(std::move(recorded));
  // One request is added at a time, so dropping one, the oldest, is enough to keep the bound.
  if (requests_.size() > kMostRecorded) requests_.pop_front();
}

void LocalServer::WriteLogLine(const httplib::Request& request, const httplib::Response& response) {
  Game::JsonValue line = Game::JsonValue::MakeObject();
  line.Set("time", Game::JsonValue(IsoTime(std::chrono::system_clock::now())));
  line.Set("method", Game::JsonValue(request.method));
  line.Set("path", Game::JsonValue(request.path));
  line.Set("query", MaskedPairs(ParsePairs(QueryOf(request))));
  line.Set("form", MaskedPairs(FormOf(request)));
  line.Set("status", Game::JsonValue(static_cast<int64_t>(response.status)));
  // The line is made whole before the lock is taken, so lines from different workers do not mix
  // and the lock is held only for the writing.
  const std::string text = line.Dump() + "\n";
  std::lock_guard guard(log_mutex_);
  std::fwrite(text.data(), 1, text.size(), log_);
  // Flushed line by line, so the log can be read while the server still runs.
  std::fflush(log_);
}

// Copies the fault for the target into `fault` and carries out its delay, stall and status. False
// means the response is already filled in and the handler must return; the body, data, cut and
// encryption parts are left to the handler and SendBody.
bool LocalServer::ApplyFault(const std::string& target, httplib::Response& response, Fault* fault, bool apiMethod) {
  {
    // The lock must end before Wait, which takes the same mutex. The copy also keeps this
    // request's fault fixed if SetFault changes it meanwhile.
    std::lock_guard guard(mutex_);
    auto found = faults_.find(target);
    // A fault of the method's own replaces the one for every method, and the two are not combined:
    // with *=stall and daily=delay:6, daily waits 6 seconds and is answered.
    if (found == faults_.end() && apiMethod) found = faults_.find(std::string(kEveryApiMethod));
    if (found != faults_.end()) *fault = found->second;
  }
  if (fault->delaySeconds > 0) Wait(fault->delaySeconds);
  if (fault->stall) Wait(kStallSeconds);
  if (fault->status > 0) {
    response.status = fault->status;
    response.set_content(fmt::format("status {}", fault->status), "text/plain");
    return false;
  }
  return true;
}

void LocalServer::HandleRewardCode(const httplib::Request& request, httplib::Response& response) {
  ApiCall call{"generateCode", "v1", ParsePairs(QueryOf(request)), FormOf(request)};
  Record(request, &call);
  Fault fault;
  // The target is the method name whatever path the call came by, and the fault for every API
  // method counts here too.
  if (!ApplyFault(call.method, response, &fault, true)) return;
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
  const std::string data = fault.dataJson.value_or(answers_->RewardCode(call).Dump());
  // This answer goes out as plain JSON even when encryption is on. The doubled braces are how fmt
  // writes a single one.
  SendBody(response,
           fmt::format(R"({{"errorCode":-1,"errorMsg":"","data":{},"utcTime":{},"utcMTime":{}}})", data, millis / 1000,
                       millis),
           kJson, false, fault);
}

void LocalServer::HandleApi(const httplib::Request& request, httplib::Response& response) {
  if (request.matches[2] == "generateCode") return HandleRewardCode(request, response);
  // The method comes first in ApiCall but second in the path, hence the swapped indexes.
  ApiCall call{request.matches[2], request.matches[1], ParsePairs(QueryOf(request)), FormOf(request)};
  Record(request, &call);
  Fault fault;
  if (!ApplyFault(call.method, response, &fault, true)) return;
  // A fault's body stands in for the whole envelope, and is not encrypted.
  if (fault.body) return SendBody(response, *fault.body, kJson, false, fault);

  // Read once, so that the day the answer is made for and the times in the envelope agree.
  const auto now = Now();
  // The offset is added before the time of day is cut off: at 23:30 UTC with an offset of two
  // hours it is 01:30 on the next day, and that day is used.
  const auto local_seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch() + options_.utcOffset).count();
  const YTime::DateTime today = YTime::DateTime::FromUnixSeconds(local_seconds).Date();
  std::optional<ApiAnswer> answer;
  {
    // SetConfig changes answers_ under the same lock.
    std::lock_guard guard(mutex_);
    answer = answers_->Answer(call, today);
  }
  if (!answer) {
    response.status = 404;
    response.set_content("no such method", "text/plain");
    return;
  }
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::string data;
  // The fault's JSON is put in as it stands, in place of the real data, even for an answer that
  // has none.
  if (fault.dataJson) {
    data = *fault.dataJson;
  } else if (answer->data) {
    data = answer->data->Dump();
  }
  // Dump adds the quotes and escapes the message, so the format string above the data must not
  // quote it again.
  Game::JsonValue message(answer->errorMsg);
  std::string envelope = fmt::format(R"({{"errorCode":{},"errorMsg":{},)", answer->errorCode, message.Dump());
  // An answer without data leaves the field out, rather than sending it as null.
  if (!data.empty()) envelope += R"("data":)" + data + ",";
  envelope += fmt::format(R"("utcTime":{},"utcMTime":{},"serverCostTime":"1"}})", millis / 1000, millis);

  bool encrypt = false;
  {
    std::lock_guard guard(mutex_);
    // Read once, so that the body and its is-encryption header agree even if SetEncrypt is called
    // in between.
    encrypt = options_.encrypt;
  }
  if (encrypt) {
    engine::Result<std::string> cipher = Game::AESCenter::Encrypt(envelope, options_.payloadKey);
    if (!cipher) {
      response.status = 500;
      response.set_content(cipher.message(), "text/plain");
      return;
    }
    envelope = std::move(*cipher);
  }
  SendBody(response, std::move(envelope), encrypt ? "text/plain" : kJson, encrypt, fault);
}

void LocalServer::HandleFile(const httplib::Request& request, httplib::Response& response) {
  Record(request, nullptr);
  Fault fault;
  // The target is the path as requested, with its leading slash.
  if (!ApplyFault(request.path, response, &fault)) return;
  std::string_view relative = request.path;
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  auto path = engine::SafeJoin(options_.cdnDir, relative);
  // A path that SafeJoin refuses gets the same 404 as a file that is not there.
  if (!path || !std::filesystem::is_regular_file(*path)) {
    response.status = 404;
    response.set_content("not found", "text/plain");
    return;
  }
  auto bytes = engine::ReadFile(*path);
  if (!bytes) {
    response.status = 500;
    response.set_content(bytes.message(), "text/plain");
    return;
  }
  // A fault's body replaces the bytes only of a file that exists, as the 404 above comes first;
  // the type still follows the file's name.
  SendBody(response, fault.body.value_or(std::string(bytes->begin(), bytes->end())), TypeOf(*path), false, fault);
}

void LocalServer::HandlePage(const httplib::Request& request, httplib::Response& response) {
  Record(request, nullptr);
  Fault fault;
  if (!ApplyFault("site", response, &fault)) return;
  // A page is named without its ending; the one stylesheet the pages share is named with it.
  const std::string name = request.matches[1];
  const bool sheet = name.ends_with(".css");
  // "news" opens site/news.html, while "style.css" is opened under its own name.
  auto path = engine::SafeJoin(options_.contentDir / "site", sheet ? name : name + ".html");
  // Empty when the path is refused or is no regular file, and an error when reading fails; both
  // end in a 404.
  std::optional<engine::Result<std::vector<uint8_t>>> bytes;
  if (path && std::filesystem::is_regular_file(*path)) bytes = engine::ReadFile(*path);
  if (!bytes || !*bytes) {
    response.status = 404;
    response.set_content("not found", "text/plain");
    return;
  }
  SendBody(response, fault.body.value_or(std::string((*bytes)->begin(), (*bytes)->end())),
           sheet ? "text/css; charset=utf-8" : kHtml, false, fault);
}

void LocalServer::SendBody(httplib::Response& response, std::string body, const char* type, bool encrypted,
                           const Fault& fault) {
  // Comes before the other steps so that it overrides whatever body was built, and sets the header
  // that makes the client try to decrypt it.
  if (fault.undecryptable) {
    body = std::string(kNoPayload);
    encrypted = true;
  }
  if (encrypted) response.set_header("is-encryption", "true");
  if (!fault.cut) {
    response.set_content(body, type);
    return;
  }
  // Taken before the body is moved into the callback, which would leave nothing to measure.
  const size_t length = body.size();
  // Promises the full length and sends half: for a body of 100 bytes, 50 are written.
  response.set_content_provider(length, type, [body = std::move(body)](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;  // The connection closes short of the length it promised.
  });
}

void LocalServer::Wait(double seconds) {
  std::unique_lock lock(mutex_);
  // The mutex is released during the wait, so other requests go on. The check of stopping_ returns
  // at once if the server is already stopping, and sleeps on after a chance wake-up.
  stopping_cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

// Replaces any earlier fault for the target; a request that has already copied its fault keeps the
// old one.
void LocalServer::SetFault(const std::string& target, Fault fault) {
  std::lock_guard guard(mutex_);
  faults_[target] = std::move(fault);
}

// Also removes the faults that came with the options.
void LocalServer::ClearFaults() {
  std::lock_guard guard(mutex_);
  faults_.clear();
}

void LocalServer::SetClock(std::chrono::system_clock::time_point utc) {
  std::lock_guard guard(mutex_);
  // Stored as an offset, so the clock goes on running from the given time.
  options_.clockOffset = std::chrono::duration_cast<std::chrono::seconds>(utc - std::chrono::system_clock::now());
}

// Takes the mutex itself, so it must not be called while holding it.
std::chrono::system_clock::time_point LocalServer::Now() const {
  std::lock_guard guard(mutex_);
  return std::chrono::system_clock::now() + options_.clockOffset;
}

void LocalServer::SetConfig(const std::string& key, const std::string& value) {
  std::lock_guard guard(mutex_);
  // The map gathers all overrides, as it is handed over whole each time and earlier keys must stay
  // in it.
  options_.configOverrides[key] = value;
  answers_->SetConfigOverrides(options_.configOverrides);
}

void LocalServer::SetEncrypt(bool encrypt) {
  std::lock_guard guard(mutex_);
  options_.encrypt = encrypt;
}

// Gives a copy, oldest first, which stays valid while new requests come in.
std::vector<RecordedRequest> LocalServer::Requests() const {
  std::lock_guard guard(mutex_);
  return {requests_.begin(), requests_.end()};
}

std::vector<RecordedRequest> LocalServer::RequestsTo(const std::string& suffix) const {
  std::vector<RecordedRequest> matching;
  std::lock_guard guard(mutex_);
  for (const RecordedRequest& request : requests_) {
    // "/daily" finds "/normalApi/v1/daily"; without the slash it would also find a method whose
    // name merely ends in "daily".
    if (request.path.ends_with(suffix)) matching.push_back(request);
  }
  return matching;
}

void LocalServer::ClearRequests() {
  std::lock_guard guard(mutex_);
  requests_.clear();
}

}  // namespace desktop::server
