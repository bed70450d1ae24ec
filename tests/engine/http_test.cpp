/*
 * Runs web requests against a real server on the loopback address and checks their results,
 * errors, time-outs, progress and downloads. A test starts a LocalServer, sends requests to one of
 * its routes and runs frames through Finish until they end. The server answers on its own threads,
 * and some routes delay on purpose so that a request can be watched, cut or timed out midway.
 * Time, device, scene and frame state is shared by the whole process, so the fixture sets the step
 * before a test and clears the rest after it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "support/self_signed_certificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// How many requests /together holds back until all are in. The server's thread pool is sized from
// it.
constexpr int kTogether = 24;
// Sent in pieces of 16 KiB, so a full transfer takes ten of them.
constexpr size_t kBigBytes = 160 * 1024;

/// A server on a loopback port for the length of one test.
class LocalServer {
 public:
  // Takes a ready server so that a test can pass one that speaks TLS and still get the same
  // routes.
  explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    // A handler that waits keeps its thread. With fewer threads than kTogether the last requests
    // could not enter /together, and the others would wait for them in vain.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kTogether + 8); };
    server_->set_keep_alive_max_count(1);  // Idle kept-alive connections would hold up the stop.
    Routes();
    // Binding before the thread starts means the port is known once the constructor returns.
    // Letting the system choose it avoids clashes with other servers.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, so it needs a thread of its own.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() {
    // Set before the stop so that handlers still sleeping or sending can end early. The join comes
    // last: the handlers use members of this object, which must not go before they are done.
    stopping_ = true;
    together_.notify_all();
    server_->stop();
    thread_.join();
  }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Routes() {
    httplib::Server& s = *server_;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Is-Encryption", "true");
      res.set_content("hello", "text/plain");
    });
    s.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("User-Agent"), "text/plain");
    });
    s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the raw body, the decoded field "a" and the content type, so one string shows both
      // what was sent and how a server understands it.
      res.set_content(req.body + "|" + req.get_param_value("a") + "|" + req.get_header_value("Content-Type"),
                      "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    s.Get("/to-file",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      // Sends nothing for up to four seconds, in 400 naps of 10 ms, and looks at the stop flag
      // between them.
      for (int i = 0; i < 400 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBigBytes, "application/octet-stream",
                               [](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Ten pieces with a pause before each stretch the transfer to at
                                 // least 150 ms, long enough for frames to see it partly done.
                                 std::this_thread::sleep_for(15ms);
                                 const std::string chunk(std::min<size_t>(length, 16 * 1024), char('a' + offset % 26));
                                 sink.write(chunk.data(), chunk.size());
                                 return true;
                               });
    });
    s.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
      // No length, and bytes that do not compress, so that what arrives is what was sent.
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        std::this_thread::sleep_for(15ms);
        // Without a declared length the server cannot tell where the body ends, so the provider
        // has to say so.
        if (offset >= kBigBytes) {
          sink.done();
          return true;
        }
        std::string chunk(16 * 1024, 0);
        // The lowest bit is set because this generator would stay at zero for ever if it started
        // there, as it would at offset 0.
        uint32_t noise = static_cast<uint32_t>(offset) | 1;
        for (char& byte : chunk) {
          noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
          byte = static_cast<char>(noise);
        }
        sink.write(chunk.data(), chunk.size());
        return true;
      });
    });
    s.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        // Fifty pieces 100 ms apart take at least five seconds, yet the connection never falls
        // silent for long.
        std::this_thread::sleep_for(100ms);
        if (offset >= 50 * 1024 || stopping_) {
          sink.done();
        } else {
          sink.write(std::string(1024, 't').data(), 1024);
        }
        return true;
      });
    });
    s.Get("/together", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++arrived_;
      together_.notify_all();
      // The wait releases the mutex, which lets the next request in to raise the count. It also
      // returns true on a stop, so the status below looks at the flag again.
      const bool all = together_.wait_for(lock, 10s, [this] { return arrived_ >= kTogether || stopping_; });
      res.status = all && !stopping_ ? 200 : 503;
      res.set_content("together", "text/plain");
    });
  }

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  // Handler threads read this without holding the mutex, hence the atomic.
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable together_;
  // Guarded by mutex_. It is never lowered, so one server can hold back one such group of
  // requests.
  int arrived_ = 0;
};

class HttpTest : public testing::Test {
 protected:
  void SetUp() override { Time::SetFixedStep(1.0 / 60); }
  void TearDown() override {
    Device::Reset();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }
  /// Runs frames, as the game does, until the request ends or a generous deadline passes.
  static bool Finish(const WebRequest& request, std::chrono::milliseconds most = 8s) {
    // Measured on the steady clock rather than in game time, so a request that never ends fails
    // its test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame::Run(0);
      std::this_thread::sleep_for(1ms);
    }
    return request.IsDone();
  }
  // Hands back the same pointer, so a request can be made and sent in one expression. The caller
  // must keep it, because letting go of the last pointer aborts the request.
  static std::shared_ptr<WebRequest> Sent(std::shared_ptr<WebRequest> request) {
    request->Send();
    return request;
  }
};

TEST_F(HttpTest, GetsWithOwnHeadersAndFindsResponseHeadersInAnyCase) {
  LocalServer server;
  auto hello = Sent(WebRequest::Get(server.Url("/hello")));
  ASSERT_TRUE(Finish(*hello));
  EXPECT_EQ(hello->Error(), "");
  EXPECT_EQ(hello->ResponseCode(), 200);
  EXPECT_EQ(hello->Text(), "hello");
  EXPECT_EQ(hello->Progress(), 1);
  EXPECT_EQ(hello->ResponseHeader("is-encryption"), "true");
  EXPECT_EQ(hello->ResponseHeader("IS-ENCRYPTION"), "true");
  EXPECT_FALSE(hello->ResponseHeader("is-missing"));

  auto agent = WebRequest::Get(server.Url("/agent"));
  ASSERT_TRUE(agent->SetRequestHeader("User-Agent", "gzip").ok());
  // The line break in the value would start a second header line, so the setter must refuse it.
  // The colon and space in the next name would likewise spoil the header's form.
  EXPECT_FALSE(agent->SetRequestHeader("X-Note", "a\r\nHost: elsewhere").ok()) << "no header smuggled in";
  EXPECT_FALSE(agent->SetRequestHeader("Bad: name", "x").ok());
  agent->Send();
  ASSERT_TRUE(Finish(*agent));
  EXPECT_EQ(agent->Text(), "gzip");

  auto moved = Sent(WebRequest::Get(server.Url("/moved")));
  ASSERT_TRUE(Finish(*moved));
  EXPECT_EQ(moved->Text(), "hello") << "redirects are followed";
  EXPECT_EQ(moved->ResponseHeader("Is-Encryption"), "true") << "the final response's headers";
}

TEST_F(HttpTest, PostsFormFieldsInOrderAndReportsFailedStatusesWithTheirBody) {
  LocalServer server;
  auto form = Sent(WebRequest::PostForm(server.Url("/form"), {{"b", "2"}, {"a", "x y&z"}, {"c", ""}}));
  ASSERT_TRUE(Finish(*form));
  EXPECT_EQ(form->Error(), "");
  // The fields keep the order given, not an alphabetical one, and the empty "c" is still sent. The
  // space travels as %20 and the ampersand as %26, which the server turns back into "x y&z".
  EXPECT_EQ(form->Text(), "b=2&a=x%20y%26z&c=|x y&z|application/x-www-form-urlencoded");

  auto missing = Sent(WebRequest::Get(server.Url("/missing")));
  ASSERT_TRUE(Finish(*missing));
  // A failed status sets the error, but the code and the body stay readable.
  EXPECT_EQ(missing->Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->ResponseCode(), 404);
  EXPECT_EQ(missing->Text(), "nope");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreSpokenAndCertificatesAreChecked) {
  LocalServer server;
  // Pairs an address with the exact error expected. The /to-file address is plain HTTP and only
  // its redirect leads to a file, so the protocol must be checked for redirect targets too. Port 1
  // is taken to have no listener.
  const struct {
    std::string url;
    std::string error;
  } refused[] = {
      {"file:///etc/hostname", "Unsupported protocol"},
      {"ftp://127.0.0.1/file", "Unsupported protocol"},
      {"1234567890", "Malformed URL"},  // A portrait id where an address was expected.
      {"", "Malformed URL"},
      {server.Url("/to-file"), "Unsupported protocol"},
      {"http://127.0.0.1:1/", "Cannot connect to destination host"},
  };
  for (const auto& test : refused) {
    auto request = Sent(WebRequest::Get(test.url));
    ASSERT_TRUE(Finish(*request)) << test.url;
    EXPECT_EQ(request->Error(), test.error) << test.url;
    EXPECT_EQ(request->Text().find("127.0.0.1"), std::string::npos) << "nothing of the local file came back";
  }

  // A server whose certificate nobody vouches for.
  const SelfSignedCertificate self_signed;
  {
    LocalServer secure(std::make_unique<httplib::SSLServer>(self_signed.certificate, self_signed.key));
    auto request = Sent(WebRequest::Get(secure.Url("/hello", "https")));
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->Error(), "Unable to complete SSL connection");
    EXPECT_EQ(request->Text(), "");
  }
}

TEST_F(HttpTest, ASilentConnectionEndsByItselfAndAbortEndsAtOnce) {
  LocalServer server;
  auto silent = WebRequest::Get(server.Url("/silent"));
  silent->SetTimeouts(5s, 1s);
  silent->Send();
  // The route stays silent for four seconds and this waits for only 3.5, so the end must come from
  // the request's own one-second limit.
  ASSERT_TRUE(Finish(*silent, 3500ms)) << "the stall time-out ends it, not the server";
  EXPECT_EQ(silent->Error(), "Request timeout");

  auto limited = WebRequest::Get(server.Url("/trickle"));  // Data keeps coming, but not all of it in time.
  // The limit covers the whole request. A limit on silence would not end this one, since a piece
  // arrives about every 100 ms.
  limited->SetTotalTimeout(1s);
  limited->Send();
  ASSERT_TRUE(Finish(*limited, 3500ms));
  EXPECT_EQ(limited->Error(), "Request timeout");

  auto aborted = Sent(WebRequest::Get(server.Url("/silent")));
  Frame::Run(0);
  // The two requests before have ended and left the count, so only this one remains.
  EXPECT_EQ(WebRequest::InFlight(), 1u);
  aborted->Abort();
  // No frame is run after the abort: the request must be done when the call returns.
  EXPECT_TRUE(aborted->IsDone());
  EXPECT_EQ(aborted->Error(), "Request aborted");
  EXPECT_EQ(WebRequest::InFlight(), 0u);

  auto dropped = Sent(WebRequest::Get(server.Url("/silent")));
  // This is the test's only pointer. The request ends here only if the in-flight bookkeeping does
  // not keep it alive.
  dropped.reset();
  EXPECT_EQ(WebRequest::InFlight(), 0u) << "letting go aborts";
}

TEST_F(HttpTest, WithoutReachabilityRequestsFailAsNoInternetConnection) {
  LocalServer server;
  auto cut = Sent(WebRequest::Get(server.Url("/silent")));
  Frame::Run(0);
  Device::SetReachability(NetworkReachability::NotReachable);
  auto refused = Sent(WebRequest::Get(server.Url("/hello")));
  // A request sent while offline fails within Send, before any frame.
  EXPECT_TRUE(refused->IsDone());
  EXPECT_EQ(refused->Error(), "No Internet Connection");
  // One second is well below the four that /silent takes, so it is the lost network that ends the
  // request.
  ASSERT_TRUE(Finish(*cut, 1s));
  EXPECT_EQ(cut->Error(), "No Internet Connection") << "in flight too";

  Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  auto back = Sent(WebRequest::Get(server.Url("/hello")));
  ASSERT_TRUE(Finish(*back));
  EXPECT_EQ(back->Error(), "");
}

TEST_F(HttpTest, ProgressRisesToOneWithOrWithoutALength) {
  LocalServer server;
  // The first route declares its length and the second does not, so the second's progress cannot
  // be a share of a known total.
  for (const char* path : {"/big", "/stream"}) {
    auto request = Sent(WebRequest::Get(server.Url(path)));
    std::vector<float> seen;
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame::Run(0);
      seen.push_back(request->Progress());
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request->IsDone()) << path;
    EXPECT_EQ(request->Error(), "") << path;
    // Equal neighbours are allowed, but progress must never fall. The next check rules out a plain
    // jump from 0 to 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << path;
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.01f && p < 0.99f; })) << path;
    EXPECT_EQ(request->Progress(), 1) << path;
  }
}

TEST_F(HttpTest, ManyRequestsRunAtOnce) {
  LocalServer server;
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < kTogether; ++i) requests.push_back(Sent(WebRequest::Get(server.Url("/together"))));
  EXPECT_EQ(WebRequest::InFlight(), static_cast<size_t>(kTogether));
  for (const auto& request : requests) {
    // Longer than the server's wait of ten seconds, so a missing request shows up as status 503
    // rather than as a time-out here.
    ASSERT_TRUE(Finish(*request, 12s));
    EXPECT_EQ(request->ResponseCode(), 200) << "the server answers only once all of them are in";
  }
}

TEST_F(HttpTest, DownloadsReplaceTheirFileOnlyOnceWhole) {
  LocalServer server;
  const auto folder = std::filesystem::path(testing::TempDir()) / "http_download";
  std::filesystem::remove_all(folder);
  // The folder was just removed, so the download has to create both levels of it.
  const auto path = folder / "packages" / "bundle.bin";

  auto download = Sent(WebRequest::Download(server.Url("/big"), path));
  ASSERT_TRUE(Finish(*download));
  EXPECT_EQ(download->Error(), "");
  EXPECT_EQ(std::filesystem::file_size(path), kBigBytes);
  // The body went to the file and is not held in memory as well.
  EXPECT_TRUE(download->Bytes().empty());

  { std::ofstream(path) << "old"; }
  auto failed = Sent(WebRequest::Download(server.Url("/missing"), path));
  ASSERT_TRUE(Finish(*failed));
  EXPECT_EQ(failed->ResponseCode(), 404);
  std::string kept;
  std::getline(std::ifstream(path), kept);
  // The body of the 404 answer must not replace what the file held.
  EXPECT_EQ(kept, "old");

  auto cut = Sent(WebRequest::Download(server.Url("/big"), folder / "cut.bin"));
  Frame::Run(0);
  // Dropped after a single frame, while the server still has pieces to send. Neither cut.bin nor a
  // partial file may remain.
  cut.reset();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"bundle.bin"}) << "no part files stay behind";
}

}  // namespace
}  // namespace engine
