/*
 * Sends six API calls to a test server that misbehaves in a chosen way, and checks the result each
 * caller gets. Content stored beforehand must survive each failure that goes through the shared
 * check. That check sets the fault, sends the calls together, runs frames until all are answered,
 * and then compares results and stored data. Other tests talk to the loader directly, to look at
 * wrong payloads, at the cooling after an empty answer and at the recovery once the server works
 * again.
 */
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/files/file_util.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/net_data_loader.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/content/net_asset_data_proxy.h"
#include "net/content/net_banner_data_proxy.h"
#include "net/http/net_loader.h"
#include "net/records/temp_config_records.h"
#include "server_fixture.h"

namespace desktop::server::testing {
namespace {

using Tessary::LoadType;
using Tessary::NetConfigDataLoader;
using Result = Tessary::NetLoadResponseType;

/// One call of the API, and how many times and with what its caller was answered.
struct Call {
  // Serves both as the name under which the server looks up a fault and as the key for the answers
  // heard.
  const char* method;
  std::function<void(std::function<void(Result)>)> send;
};

std::vector<Call> Calls() {
  // Fetches the instance at each use. The lambdas below copy this helper, because they are called
  // after the function has returned.
  auto loader = [] { return NetConfigDataLoader::Instance(); };
  using Tessary::FinishLoadDailyPictureListArgs;
  using Tessary::FinishLoadPictureConfigArgs;
  // The calls have different callback types. Each entry drops its payload and passes on the result
  // alone, so that all six fit one signature.
  return {
      {"getBannerConfig",
       [=](auto done) { loader()->RequestBannerConfig(NetConfigDataLoader::ResultCallback::Unowned(done)); }},
      {"daily",
       [=](auto done) {
         loader()->RequestDailyPictureList(
             YTime::DateTime::Today(), YTime::DateTime::Today().AddDays(-3), LoadType::Add,
             NetConfigDataLoader::PayloadCallback<FinishLoadDailyPictureListArgs>::Unowned(
                 [done](Result r, const auto&) { done(r); }));
       }},
      {"getTargetPicList",
       [=](auto done) {
         loader()->RequestMultiPictureConfig({"fox"},
                                             NetConfigDataLoader::PayloadCallback<FinishLoadPictureConfigArgs>::Unowned(
                                                 [done](Result r, const auto&) { done(r); }));
       }},
      {"avatar", [=](auto done) { loader()->RequestAvatarConfig(NetConfigDataLoader::ResultCallback::Unowned(done)); }},
      {"getDeeplinkPicConfig",
       [=](auto done) {
         loader()->RequestFacebookPicConfig("gift", NetConfigDataLoader::ResultCallback::Unowned(done));
       }},
      {"groupId",
       [=](auto done) {
         loader()->RequestGroupId(Tessary::NetCallback<Result, int>::Unowned([done](Result r, int) { done(r); }));
       }},
  };
}

class BadServerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Stored content from an earlier run, which no failure may take away.
    md5.Init();
    md5.Load();
    assets.Init();
    assets.Load();
    Tessary::TempData_BasePicture kept;
    kept.picName = "kept";
    kept.picNpic = {"token", "p/kept.npic"};
    // Records these bytes as the current image of "kept", so a later check must report that no
    // update is needed.
    md5.OnPicUpdateSuccess("kept", Tessary::PicMD5Type::ImageData, std::vector<uint8_t>{1, 2, 3});
    assets.AddOrModifyPicAssetConfig(kept);
    md5.WriteToFile();
    assets.WriteToFile();
    Tessary::FD::NetBannerDataProxy first;
    first.Init();
    first.Load();
    auto banners = std::make_shared<Tessary::FinishLoadBannerConfigArgs>();
    banners->tempBannerList.resize(1);
    banners->tempBannerList[0].bannerType = "show";
    // The banner reaches the proxy through the same event that announces a loaded configuration,
    // so the proxy has to be set up before this line.
    Tessary::GameResponse::NetLoad::onFinishLoadBannerConfig.Raise(banners);
    first.WriteToFile();
    stored_banners = Tessary::FileUtil::ReadAllText(
                         Tessary::PathDefine::GetNetConfigPath(Tessary::FD::NetBannerDataProxy::kFileName))
                         .value_or("");
    // Without this, a missing file would read as empty here and again after a failure, and the
    // comparison would pass on nothing.
    ASSERT_FALSE(stored_banners.empty());
  }

  /// Sends every call against `fault` and checks that each caller hears exactly once, with `expected(method)`.
  /// `meanwhile` runs once the calls have been waiting for `wait` frames.
  void Expect(const Fault& fault, const std::function<Result(const std::string&)>& expected,
              const std::function<void()>& meanwhile = {}, int wait = 0) {
    // All faults are in place before the first call is sent.
    for (const Call& call : Calls()) server->SetFault(call.method, fault);
    std::map<std::string, std::vector<Result>> heard;
    for (const Call& call : Calls()) {
      // The callback runs after this step of the loop has ended, so it keeps its own copy of the
      // name.
      const std::string method = call.method;
      call.send([&heard, method](Result r) { heard[method].push_back(r); });
    }
    // Without `meanwhile` the value of `wait` has no effect; a test that only wants to wait passes
    // an empty function body.
    if (meanwhile) {
      Frames(wait);
      meanwhile();
    }
    // The outcome is not checked here. A method that was never answered has an empty list below
    // and fails there under its own name.
    Pump([&] { return heard.size() == Calls().size(); }, 4000);
    // Runs on for a while after the last answer, so that a second answer to the same call would be
    // noticed.
    Frames(30);
    for (const Call& call : Calls()) {
      SCOPED_TRACE(call.method);
      // A failure here leaves this function but not the test that called it, which goes on with
      // its next statement.
      ASSERT_EQ(heard[call.method].size(), 1u) << "answered exactly once";
      EXPECT_EQ(heard[call.method][0], expected(call.method));
    }
    // Nothing stored is lost.
    Tessary::FD::NetBannerDataProxy later;
    // A new proxy reads the file and writes it again, so the text must survive a full load and
    // save as well as the failed calls.
    later.Init();
    later.Load();
    later.WriteToFile();
    EXPECT_EQ(Tessary::FileUtil::ReadAllText(
                  Tessary::PathDefine::GetNetConfigPath(Tessary::FD::NetBannerDataProxy::kFileName))
                  .value_or(""),
              stored_banners);
    EXPECT_FALSE(md5.CheckPicUpdate("kept", Tessary::PicMD5Type::ImageData));
    ASSERT_TRUE(assets.GetPicAssetConfig("kept"));
    EXPECT_EQ(assets.GetPicAssetConfig("kept")->GetNpicUrl(), "p/kept.npic");
  }

  Tessary::FD::MD5ConfigDataProxy md5;
  Tessary::FD::NetAssetDataProxy assets;
  std::string stored_banners;
};

TEST_F(BadServerTest, AnErrorStatusIsAnUnknownFailureAndA404IsRememberedForTheRun) {
  // The order matters: once a 404 has been seen, calls answer Error404 for the rest of the run, so
  // 500 has to come first.
  for (int status : {500, 404}) {
    SCOPED_TRACE(status);
    Expect({.status = status}, [](const std::string&) { return Result::Unknown; });
  }
  // The fault is empty and the server would answer properly, so this result comes from the
  // remembered 404.
  Expect({}, [](const std::string&) { return Result::Error404; });
}

TEST_F(BadServerTest, ABodyCutShortIsAnUnknownFailureAfterTheRetries) {
  Expect({.cut = true}, [](const std::string&) { return Result::Unknown; });
  // One first try and five retries.
  EXPECT_EQ(server->RequestsTo("/avatar").size(), 6u) << "a retried call is tried six times";
  EXPECT_EQ(server->RequestsTo("/getTargetPicList").size(), 1u) << "a call without retries once";
}

TEST_F(BadServerTest, BrokenJsonIsAJsonError) {
  Expect({.body = R"({"errorCode":-1,"data":{"bannerList":[)"},
         [](const std::string&) { return Result::JsonDataError; });
  // The first request and one repeat.
  EXPECT_EQ(server->RequestsTo("/daily").size(), 2u) << "a call that repeats once on a payload that is no JSON";
}

TEST_F(BadServerTest, TextThatDoesNotDecryptIsAJsonError) {
  // The caller gets the same result as for broken JSON and cannot tell the two apart.
  Expect({.undecryptable = true}, [](const std::string&) { return Result::JsonDataError; });
}

TEST_F(BadServerTest, PayloadsOfTheWrongShapeAreGameDataErrors) {
  Expect({.dataJson = R"("a text where an object belongs")"}, [](const std::string&) { return Result::GameDataError; });
  // From here one payload goes to all methods, each of which reads its own key from it. That is
  // why the same text is an error for two of them and a success for the avatar list.
  server->ClearFaults();
  for (const Call& call : Calls())
    server->SetFault(call.method, {.dataJson = R"({"picList": 5, "groupId": "x", "list": {}})"});
  std::map<std::string, Result> heard;
  for (const Call& call : Calls()) {
    const std::string method = call.method;
    call.send([&heard, method](Result r) { heard[method] = r; });
  }
  ASSERT_TRUE(Pump([&] { return heard.size() == Calls().size(); }));
  EXPECT_EQ(heard["getTargetPicList"], Result::GameDataError) << "a list that is no array";
  EXPECT_EQ(heard["groupId"], Result::GameDataError) << "a group id that is no number";
  EXPECT_EQ(heard["avatar"], Result::Success) << "a frame list that is no array is an empty one";
}

TEST_F(BadServerTest, AnEmptyAnswerCoolsItsMethodDown) {
  server->SetFault("getBannerConfig", {.dataJson = R"({})"});
  std::vector<Result> heard;
  auto ask = [&] {
    NetConfigDataLoader::Instance()->RequestBannerConfig(
        NetConfigDataLoader::ResultCallback::Unowned([&](Result r) { heard.push_back(r); }));
  };
  ask();
  ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
  // The server is well again before the second call, so the refusal can only come from the
  // loader's cooling.
  server->ClearFaults();
  ask();
  EXPECT_EQ(heard, (std::vector<Result>{Result::JsonDataError, Result::MethodIsCooling})) << "refused at once";
  // The cooling counts whole seconds of game time, each ending on the frame that passes it.
  for (int frame = 0; frame < 299 * 60; ++frame) engine::Frame::Run(0);
  EXPECT_TRUE(Tessary::FD::NetDataLoader::Instance()->IsCooling("getBannerConfig"));
  for (int frame = 0; frame < 10 * 60; ++frame) engine::Frame::Run(0);
  ask();
  ASSERT_TRUE(Pump([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard[2], Result::Success);
  // The first and the last call reached the server; the refused one sent nothing.
  EXPECT_EQ(server->RequestsTo("/getBannerConfig").size(), 2u);
}

TEST_F(BadServerTest, AStalledServerHoldsNoFrameAndEveryCallerHearsOnce) {
  // Frames run on while the calls wait: the one with a time limit ends by it after its six tries of 2 s, those that
  // are not tried again after their first 10 s without a byte, and the others when the network goes.
  Expect(
      {.stall = true},
      [](const std::string& method) {
        // These three are over before the network goes at 14 s: six tries of 2 s take 12 s, and a
        // single try takes 10 s. The other methods are then in their second try, between 10 s and
        // 20 s, and end with NoNetwork.
        const bool once = method == "groupId" || method == "daily" || method == "getTargetPicList";
        return once ? Result::Timeout : Result::NoNetwork;
      },
      [] { engine::Device::SetReachability(engine::NetworkReachability::NotReachable); }, 14 * 60);
  std::vector<Result> offline;
  NetConfigDataLoader::Instance()->RequestBannerConfig(
      NetConfigDataLoader::ResultCallback::Unowned([&](Result r) { offline.push_back(r); }));
  EXPECT_EQ(offline, (std::vector<Result>{Result::NoNetwork})) << "offline calls are answered at once";
}

// The slowest calls need 2 x 6 x 10 s = 120 s, so the wait is 125 s. The empty function passed to
// Expect is what makes it run those frames first.
TEST_F(BadServerTest, AStalledCallEndsByItselfAsTimedOutAndTheNextOneIsAnsweredOnceTheServerIs) {
  // Each try ends after 10 s without a byte and is tried again up to five times; the calls that retry once do all
  // that twice.
  Expect(
      {.stall = true}, [](const std::string&) { return Result::Timeout; }, [] {}, 125 * 60);
  for (const Call& call : Calls()) server->SetFault(call.method, {});
  std::vector<Result> later;
  NetConfigDataLoader::Instance()->RequestAvatarConfig(
      NetConfigDataLoader::ResultCallback::Unowned([&](Result r) { later.push_back(r); }));
  ASSERT_TRUE(Pump([&] { return !later.empty(); }));
  // A timeout leaves nothing behind that blocks the method, unlike the 404, which is remembered.
  EXPECT_EQ(later, std::vector<Result>{Result::Success});
}

}  // namespace
}  // namespace desktop::server::testing
