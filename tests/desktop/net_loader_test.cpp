/*
 * Drives the NetLoader singleton against the fixture's local server and compares two records: what
 * the listeners heard and which requests the server received. A typical test sets a fault on a
 * path to delay, stall or fail it, queues loads, then pumps until a condition holds before it
 * checks counts and texts. Request counts matter as much as answers, since merging, retrying and
 * refusing show in the traffic. The listeners write into locals of the test by reference, so those
 * locals have to live as long as a callback can still come.
 */
#include <httplib.h>

#include "common/events/payloads/net_load_args.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "net/api/net_config_data_loader.h"
#include "net/http/net_loader.h"
#include "server_fixture.h"
#include "support/self_signed_certificate.h"

namespace desktop::server::testing {
namespace {

using Tessary::LoadPriority;
using Tessary::FD::Net::NetLoader;
using Tessary::FD::Net::NetLoadRequest;
using Tessary::FD::Net::NetLoadTimeoutInfo;
using Tessary::FD::Net::NetUrl;

constexpr const char* kFox = "/release/1.0/ImageDatas/fox.npic";
constexpr const char* kTall = "/release/1.0/ImageDatas/tall.npic";

/// What one listener heard.
struct Heard {
  // Adds up over callbacks while the other fields are overwritten, so a second answer shows up
  // here even if it says the same as the first.
  int calls = 0;
  std::string error;
  std::string body;
  bool aborted = false;
  int64_t status = 0;
};

// The delegate keeps a reference to `heard`, not a copy. Bytes are copied out of the request, so
// the test can compare them after the callback has returned.
NetLoadRequest::FinishCallbackDelegate Listen(Heard& heard) {
  return NetLoadRequest::FinishCallbackDelegate::Unowned([&heard](NetLoadRequest& r, int, int) {
    ++heard.calls;
    heard.error = r.error();
    heard.body.assign(r.bytes().begin(), r.bytes().end());
    heard.aborted = r.isAbort();
    heard.status = r.responseCode();
  });
}

// Global because `Once` is a plain function without captures. Passing the same function each time
// gives the loader equal callbacks, which a fresh lambda per call would not show as plainly.
std::vector<int> order;
void Once(NetLoadRequest&, int, int id) { order.push_back(id); }

class NetLoaderTest : public ServerTest {
 protected:
  // The flag `true` goes with a bare path whose host comes from the `cdn.urls` setting; the
  // certificate test passes `false` with a full address.
  static std::shared_ptr<NetUrl> Cdn(const std::string& path) { return std::make_shared<NetUrl>(path, true); }
  // A different path for each index keeps the requests from merging into one download, which would
  // occupy a single worker.
  std::string Path(int i) { return "/release/1.0/Thumbnails/stall" + std::to_string(i) + ".png"; }
  /// Keeps `count` workers of a queue busy with requests to a server that answers nothing.
  void Occupy(int count, LoadPriority priority, NetLoadTimeoutInfo limits = NetLoadTimeoutInfo::FromStartTime(1000)) {
    for (int i = 0; i < count; ++i) {
      server->SetFault(Path(i), {.stall = true});
      NetLoader::Instance()->Load(Cdn(Path(i)), priority, limits, nullptr,
                                  NetLoadRequest::ProgressCallback::Unowned([](float) {}), -1);
    }
    // Waits until the stalled requests have reached the server, so later loads find the workers
    // already taken. The sum covers the first four paths, hence the cap: a count of 1 waits for
    // one request, 4 or more for four.
    ASSERT_TRUE(Pump([&] {
      return static_cast<int>(server->RequestsTo("stall0.png").size() + server->RequestsTo("stall1.png").size() +
                              server->RequestsTo("stall2.png").size() + server->RequestsTo("stall3.png").size()) >=
             std::min(count, 4);
    }));
  }
};

TEST_F(NetLoaderTest, EqualRequestsShareOneDownloadAndAnswerEveryCallerInOrder) {
  order.clear();
  // The delay keeps the first download in flight while three frames pass, so the load with id 3
  // arrives too late to merge in the queue and has to join a running request.
  server->SetFault(kFox, {.delaySeconds = 0.2});
  auto loader = NetLoader::Instance();
  loader->Load(Cdn(kFox), LoadPriority::Normal, &Once, nullptr, 1);
  loader->Load(Cdn(kFox), LoadPriority::Normal, &Once, nullptr, 2);
  // Same callback and same id as the line before, so it adds no listener. Id 1 with the same
  // callback did count separately: the pair decides.
  loader->Load(Cdn(kFox), LoadPriority::Normal, &Once, nullptr, 2);
  Frames(3);
  loader->Load(Cdn(kFox), LoadPriority::High, &Once, nullptr, 3);
  ASSERT_TRUE(Pump([&] { return order.size() >= 3; }));
  // Gives a surplus fourth call time to arrive before the list is compared.
  Frames(5);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "the same listener twice is called once; the one in flight merges";
  EXPECT_EQ(server->RequestsTo("fox.npic").size(), 1u);
}

// Both questions go to one address and differ in their form alone. If requests were matched by
// address, one download would answer both and the server would count 1 instead of 2.
TEST_F(NetLoaderTest, DifferentFormsForOneAddressAreDifferentRequests) {
  using Tessary::FinishLoadPictureConfigArgs;
  std::map<std::string, std::vector<std::string>> answers;
  auto ask = [&](std::string name) {
    Tessary::NetConfigDataLoader::Instance()->RequestMultiPictureConfig(
        {name},
        Tessary::NetConfigDataLoader::PayloadCallback<FinishLoadPictureConfigArgs>::Unowned(
            [&answers, name](Tessary::NetLoadResponseType, const std::shared_ptr<FinishLoadPictureConfigArgs>& p) {
              // The map entry comes into being with the first picture, so an answer with an empty
              // list leaves `answers.size()` short and the wait below fails.
              for (const auto& picture : p->picList) answers[name].push_back(picture.picName);
            }));
  };
  ask("fox");
  ask("tall");
  ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers["fox"], (std::vector<std::string>{"fox"}));
  EXPECT_EQ(answers["tall"], (std::vector<std::string>{"tall"}));
  EXPECT_EQ(server->RequestsTo("/getTargetPicList").size(), 2u);
}

TEST_F(NetLoaderTest, TopGoesFirstAndHighBeforeNormal) {
  Occupy(4, LoadPriority::Normal);
  server->ClearRequests();
  std::vector<std::string> finished;
  auto load = [&](std::string name, LoadPriority priority) {
    NetLoader::Instance()->Load(Cdn("/release/1.0/ImageDatas/" + name + ".npic"), priority,
                                NetLoadRequest::FinishCallbackDelegate::Unowned(
                                    [&finished, name](NetLoadRequest&, int, int) { finished.push_back(name); }),
                                nullptr, -1);
  };
  // Nothing is pumped between these four loads, so priority decides rather than the moment of
  // asking. Top takes "tall" out first, High gives "fox" then "newest" in the order asked, and
  // "oldest" comes last although it was queued first.
  load("oldest", LoadPriority::Normal);
  load("fox", LoadPriority::High);
  load("tall", LoadPriority::Top);
  load("newest", LoadPriority::High);
  ASSERT_TRUE(Pump([&] { return finished.size() == 4; }));
  EXPECT_EQ(finished, (std::vector<std::string>{"tall", "fox", "newest", "oldest"}));
}

TEST_F(NetLoaderTest, AWaitingRequestLoadsWhileOneCallerWantsItAndEndsWithoutTrafficWhenNone) {
  Occupy(1, LoadPriority::Background, NetLoadTimeoutInfo::None());
  auto loader = NetLoader::Instance();
  Heard first, second;
  loader->Load(Cdn(kFox), LoadPriority::Background, Listen(first), nullptr, -1);
  loader->Load(Cdn(kFox), LoadPriority::Background, Listen(second), nullptr, -1);
  // Takes back one of two callers, so the request stays alive. The abort does not pick a listener:
  // both `first` and `second` still get the body at the end.
  loader->AbortNetLoadRequest(Cdn(kFox));
  EXPECT_TRUE(loader->IsLoading(NetUrl(kFox, true), Tessary::FD::Net::NetLoadType::Bytes));
  Heard third, fourth;
  loader->Load(Cdn(kTall), LoadPriority::Background, Listen(third), nullptr, -1);
  loader->Load(Cdn(kTall), LoadPriority::Background, Listen(fourth), nullptr, -1);
  loader->AbortNetLoadRequest(Cdn(kTall));
  // The second abort matches the second caller, nobody is left waiting, and both listeners hear
  // "abortInQueue".
  loader->AbortNetLoadRequest(Cdn(kTall));
  // Two kinds of load for one address: each abort takes the first that someone still waits for.
  constexpr const char* kNewest = "/release/1.0/ImageDatas/newest.npic";
  Heard bytes, bundle;
  loader->Load(Cdn(kNewest), LoadPriority::Background, Listen(bytes), nullptr, -1);
  loader->LoadAssetbundle(Cdn(kNewest), LoadPriority::Background, false, Listen(bundle), nullptr, -1);
  loader->AbortNetLoadRequest(Cdn(kNewest));
  loader->AbortNetLoadRequest(Cdn(kNewest));
  ASSERT_TRUE(Pump([&] { return first.calls && third.calls && bundle.calls; }, 2400))
      << "the busy worker times out after 7 s";
  EXPECT_EQ(bytes.error, "abortInQueue");
  EXPECT_EQ(bundle.error, "abortInQueue");
  EXPECT_TRUE(server->RequestsTo("newest.npic").empty());
  EXPECT_EQ(first.body, "npic-fox");
  EXPECT_EQ(second.body, "npic-fox");
  EXPECT_EQ(third.error, "abortInQueue");
  EXPECT_EQ(fourth.calls, 1);
  EXPECT_TRUE(server->RequestsTo("tall.npic").empty()) << "nothing was sent for it";
}

TEST_F(NetLoaderTest, AnAbortInFlightEndsEveryMergedCallerWithoutARetry) {
  // The delay holds the answer back so that the abort meets a request already sent.
  server->SetFault(kFox, {.delaySeconds = 1});
  auto loader = NetLoader::Instance();
  Heard first, second;
  loader->Load(Cdn(kFox), LoadPriority::Normal, Listen(first), nullptr, -1);
  loader->Load(Cdn(kFox), LoadPriority::Normal, Listen(second), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return server->RequestsTo("fox.npic").size() == 1; }));
  // One abort ends the request for both callers here, whereas a request still waiting in the queue
  // needs one abort per caller. The error text differs too.
  loader->AbortNetLoadRequest(Cdn(kFox));
  ASSERT_TRUE(Pump([&] { return first.calls && second.calls; }, 5));
  EXPECT_EQ(first.error, "Request aborted");
  EXPECT_TRUE(second.aborted);
  // Leaves room for a wrong retry or a second callback to appear before the counts are checked.
  Frames(120);
  EXPECT_EQ(server->RequestsTo("fox.npic").size(), 1u);
  EXPECT_EQ(first.calls + second.calls, 2);
}

TEST_F(NetLoaderTest, AnAddressThatAnswered404IsRefusedForTheRestOfTheRun) {
  const std::string missing = "/release/1.0/ImageDatas/missing.npic";
  Heard first, second;
  NetLoader::Instance()->Load(Cdn(missing), LoadPriority::Normal, Listen(first), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return first.calls > 0; }));
  EXPECT_EQ(first.status, 404);
  // The second load is answered from what the loader remembers of the 404, so the server's count
  // stays at 1.
  NetLoader::Instance()->Load(Cdn(missing), LoadPriority::Normal, Listen(second), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return second.calls > 0; }));
  EXPECT_EQ(second.error, "404 before");
  EXPECT_EQ(server->RequestsTo("missing.npic").size(), 1u) << "neither retried nor asked again";
}

TEST_F(NetLoaderTest, AFailingRequestIsTriedSixTimesAndMovesToTheOtherHostForTheLastTwo) {
  const std::string port = std::to_string(server->port());
  // Both names reach the same server, so one request log holds all six tries and the Host header
  // tells which name each used.
  ASSERT_TRUE(engine::Settings::Set("cdn.urls", "http://127.0.0.1:" + port + ",http://localhost:" + port));
  server->SetFault(kFox, {.status = 500});
  Heard heard;
  NetLoader::Instance()->Load(Cdn(kFox), LoadPriority::Normal, Listen(heard), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return heard.calls > 0; }, 3000));
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.status, 500);
  std::vector<std::string> hosts;
  for (const RecordedRequest& request : server->RequestsTo("fox.npic")) {
    for (const auto& [name, value] : request.headers) {
      // Cuts off the port: "localhost:8080" becomes "localhost". Without a colon the whole value
      // is kept.
      if (name == "Host") hosts.push_back(value.substr(0, value.find(':')));
    }
  }
  EXPECT_EQ(hosts,
            (std::vector<std::string>{"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1", "localhost", "localhost"}));
}

TEST_F(NetLoaderTest, TimeLimitsCountGameTimeWhichStandsStillOnPause) {
  server->SetFault(kFox, {.stall = true});
  Heard heard;
  NetLoader::Instance()->Load(Cdn(kFox), LoadPriority::Background, Listen(heard), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return server->RequestsTo("fox.npic").size() == 1; }));
  engine::Time::SetTimeScale(0);
  // At sixty frames a second this is ten seconds' worth, more than the 7 s limit, so a limit
  // counted in frames would have run out.
  Frames(600);
  EXPECT_EQ(server->RequestsTo("fox.npic").size(), 1u) << "no time passes while paused";
  // No assertion that returns early stands between the pause and this line, so a failed
  // expectation cannot leave the clock stopped.
  engine::Time::SetTimeScale(1);
  Frames(6 * 60);
  EXPECT_EQ(server->RequestsTo("fox.npic").size(), 1u) << "under 7 s without progress";
  // 360 frames have passed, and up to 120 more bring the game clock to about 8 s, just beyond the
  // limit.
  EXPECT_TRUE(Pump([&] { return server->RequestsTo("fox.npic").size() == 2; }, 120)) << "then it is tried again";
  EXPECT_EQ(heard.calls, 0);
}

TEST_F(NetLoaderTest, ARequestTakenBackFromTheRetryQueueComesBackToLife) {
  // Both retry workers wait on two stalled retries, so the third failure stays in the Retry queue.
  const std::string one = "/release/1.0/Thumbnails/oldest.png";
  const std::string two = "/release/1.0/Thumbnails/newest.png";
  for (const std::string& path : {one, two}) {
    // The first try fails after 0.3 s, which leaves time to switch the path to a stall before its
    // retry arrives.
    server->SetFault(path, {.delaySeconds = 0.3, .status = 500});
    NetLoader::Instance()->Load(Cdn(path), LoadPriority::Normal, nullptr,
                                NetLoadRequest::ProgressCallback::Unowned([](float) {}), -1);
  }
  ASSERT_TRUE(Pump(
      [&] { return server->RequestsTo("oldest.png").size() == 1 && server->RequestsTo("newest.png").size() == 1; }));
  for (const std::string& path : {one, two}) server->SetFault(path, {.stall = true});
  ASSERT_TRUE(Pump(
      [&] { return server->RequestsTo("oldest.png").size() == 2 && server->RequestsTo("newest.png").size() == 2; }));

  server->SetFault(kFox, {.status = 500});
  Heard before, after;
  NetLoader::Instance()->Load(Cdn(kFox), LoadPriority::Normal, Listen(before), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return server->RequestsTo("fox.npic").size() == 1; }));
  // Lets the failure come back and the request move to the Retry queue.
  Frames(10);
  EXPECT_FALSE(NetLoader::Instance()->IsLoading(NetUrl(kFox, true), Tessary::FD::Net::NetLoadType::Bytes))
      << "waiting in the Retry queue";
  NetLoader::Instance()->AbortNetLoadRequest(Cdn(kFox));
  server->SetFault(kFox, {});
  // With both retry workers stuck, this load can succeed only if the request leaves the Retry
  // queue. The empty error below shows that the earlier abort no longer marks it.
  NetLoader::Instance()->Load(Cdn(kFox), LoadPriority::High, Listen(after), nullptr, -1);
  ASSERT_TRUE(Pump([&] { return after.calls > 0; }));
  EXPECT_EQ(after.error, "");
  EXPECT_EQ(after.body, "npic-fox");
  EXPECT_EQ(before.calls, 1);
}

TEST_F(NetLoaderTest, TexturesAndBundlesComeOutOfTheirDownloads) {
  // Width and height differ, so a swapped pair would fail the height check.
  engine::Image image = engine::Image::Blank(2, 3, engine::PixelFormat::RGBA32);
  auto png = engine::EncodePng(image);
  ASSERT_TRUE(png);
  engine::BundleWriter writer("icons");
  ASSERT_TRUE(writer.Add("star.png", *png));
  auto bundle_bytes = writer.Finish();
  ASSERT_TRUE(bundle_bytes);
  const auto cdn = folder_ / "cdn/release/1.0";
  ASSERT_TRUE(engine::WriteFileAtomic(cdn / "Thumbnails/real.png", *png));
  ASSERT_TRUE(engine::WriteFileAtomic(cdn / "Thumbnails/moon.ab", *bundle_bytes));
  ASSERT_TRUE(engine::WriteFileAtomic(cdn / "Thumbnails/broken.ab", std::string("no bundle")));

  std::map<std::string, std::pair<std::string, engine::Ref<engine::Texture>>> got;
  auto load = [&](std::string name, bool isBundle) {
    NetLoader::Instance()->LoadTexture(
        Cdn("/release/1.0/Thumbnails/" + name), LoadPriority::High, isBundle,
        NetLoadRequest::FinishCallbackDelegate::Unowned([&got, name](NetLoadRequest& r, int, int) {
          // The entry is made on failure as well, so `got.size()` counts answers and not
          // successes.
          got[name] = {r.error(), r.texture()};
        }),
        nullptr, -1);
  };
  load("real.png", false);
  load("moon.ab", true);
  load("broken.ab", true);
  load("fox.png", false);
  ASSERT_TRUE(Pump([&] { return got.size() == 4; }, 4000));
  // Asserts rather than expects, because the next line dereferences the texture.
  ASSERT_TRUE(got["real.png"].second);
  EXPECT_EQ(got["real.png"].second->Height(), 3);
  EXPECT_EQ(got["moon.ab"].first, "") << "a bundle without the texture of its name is no failure";
  EXPECT_FALSE(got["moon.ab"].second);
  EXPECT_EQ(got["broken.ab"].first, "AssetBundle Create Failed!");
  // `rfind` with position 0 tests for a prefix, so the rest of the message may vary.
  EXPECT_EQ(got["fox.png"].first.rfind("Texture decode failed", 0), 0u) << "the fixture's thumbnails are no images";
  EXPECT_FALSE(got["fox.png"].second);
}

TEST_F(NetLoaderTest, CertificatesAreChecked) {
  const engine::SelfSignedCertificate self_signed;
  httplib::SSLServer secure(self_signed.certificate, self_signed.key);
  secure.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
  // Binding before the thread starts makes the port known here, while the listening itself blocks
  // the other thread.
  const int port = secure.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Heard heard;
  // Without retries the first refused handshake is the final answer.
  NetLoader::Instance()->LoadWithoutRetry(
      std::make_shared<NetUrl>("https://127.0.0.1:" + std::to_string(port) + "/hello", false), LoadPriority::High,
      Listen(heard), nullptr, -1);
  // An expectation, not an assertion: returning early would skip `stop` and `join`, and destroying
  // a joinable `std::thread` terminates the program.
  EXPECT_TRUE(Pump([&] { return heard.calls > 0; }));
  EXPECT_EQ(heard.error, "Unable to complete SSL connection");
  EXPECT_EQ(heard.body, "");
  secure.stop();
  thread.join();
}

}  // namespace
}  // namespace desktop::server::testing
