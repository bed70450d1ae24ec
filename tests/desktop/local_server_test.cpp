/*
 * Sends requests through the game's own network loader to a local server and checks both ends:
 * what the callbacks receive and what the server recorded. A test fires its requests, waits in
 * Pump until local variables have been filled, then compares them with the fixture's content and,
 * where the wire form matters, with RequestsTo. Where a callback brings just a result, the content
 * comes through a global NetLoad event, so a listener is added before the request and removed at
 * the end. The two connection tests open raw sockets to hold the server in states the loader would
 * not produce.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string_view>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "common/time/time_center.h"
#include "facades/player/data_helper.h"
#include "framework/crypto/aes_center.h"
#include "framework/time/time_zone.h"
#include "net/api/net_config_data_loader.h"
#include "net/config/server_config.h"
#include "net/config/server_config_helper.h"
#include "net/http/net_loader.h"
#include "net/records/net_config_data_json_parser.h"
#include "server_fixture.h"

namespace desktop::server::testing {
namespace {

using Tessary::LoadType;
using Tessary::NetConfigDataLoader;
using Tessary::NetLoadResponseType;
using YTime::DateTime;

// Collects what one callback with a payload delivered. `calls` is the sign that the answer came,
// whatever the result or the payload, and it also shows a callback that ran twice.
template <typename Payload>
struct Answer {
  int calls = 0;
  NetLoadResponseType result = NetLoadResponseType::None;
  std::shared_ptr<Payload> payload;
  // The callback keeps a bare `this`, so the object must stay where it is, and in scope, until the
  // answer has arrived.
  auto Callback() {
    return NetConfigDataLoader::PayloadCallback<Payload>::Unowned(
        [this](NetLoadResponseType r, const std::shared_ptr<Payload>& p) {
          ++calls;
          result = r;
          payload = p;
        });
  }
};

// The same for requests whose callback brings a result alone. The binding to `this` sets the same
// rule on lifetime.
struct ResultAnswer {
  int calls = 0;
  NetLoadResponseType result = NetLoadResponseType::None;
  NetConfigDataLoader::ResultCallback Callback() {
    return NetConfigDataLoader::ResultCallback::Unowned([this](NetLoadResponseType r) {
      ++calls;
      result = r;
    });
  }
};

DateTime Today() { return DateTime::Today(); }

class LocalServerTest : public ServerTest {
 protected:
  /// A plain connection to the server, or -1.
  int Connect() const {
    // On success the caller owns the socket and must close it. A socket that was made but could
    // not connect is closed here before -1 is returned.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (sock >= 0 && ::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return sock;
    if (sock >= 0) ::close(sock);
    return -1;
  }

  // Asks for one page and waits for it. `isEnd` is written only when a payload came, so callers
  // must set it beforehand. Failed expectations here are recorded without stopping the caller,
  // which then gets an empty list.
  std::vector<Tessary::TempData_GalleryPicture> Page(int classId, DateTime start, bool* isEnd) {
    Answer<Tessary::FinishLoadNetPictureDataListArgs> answer;
    // This callback has an extra int between result and payload, so Answer::Callback does not fit
    // and the fields are filled by hand.
    NetConfigDataLoader::Instance()->RequestGalleryPictureList(
        start, classId, LoadType::Add, false,
        Tessary::NetCallback<
            NetLoadResponseType, int,
            const std::shared_ptr<Tessary::FinishLoadNetPictureDataListArgs>&>::Unowned([&](NetLoadResponseType r, int,
                                                                                            const auto& p) {
          ++answer.calls;
          answer.result = r;
          answer.payload = p;
        }));
    EXPECT_TRUE(Pump([&] { return answer.calls > 0; }));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.result, NetLoadResponseType::Success);
    if (!answer.payload) return {};
    *isEnd = answer.payload->isEnd;
    return answer.payload->picList;
  }
};

TEST_F(LocalServerTest, GalleryPagesRunNewestFirstOnWholeDaysUntilTheEnd) {
  std::vector<std::string> seen;
  std::vector<DateTime> dates;
  DateTime start = Today();
  bool is_end = false;
  int pages = 0;
  // The limit of ten pages ends the loop even if the server never reports the last one; the check
  // of `is_end` after it then fails.
  while (!is_end && pages < 10) {
    const auto page = Page(0, start, &is_end);
    ASSERT_FALSE(page.empty());
    for (const auto& picture : page) {
      seen.push_back(picture.picName);
      dates.push_back(picture.picUnlockDate);
    }
    // The next page starts the day before the oldest picture of this one. That loses nothing only
    // if a page holds whole days: were piece_a and piece_b, which share a date, split over two
    // pages, piece_b would be skipped.
    start = page.back().picUnlockDate.AddDays(-1);
    ++pages;
  }
  EXPECT_TRUE(is_end);
  EXPECT_EQ(seen, (std::vector<std::string>{"newest", "fox", "tall", "piece_a", "piece_b", "oldest"}));
  // Reading the dates backwards and asking for rising order is the same as newest first, and it
  // lets equal dates pass, as the two jigsaw pieces need.
  EXPECT_TRUE(std::is_sorted(dates.rbegin(), dates.rend())) << "newest first";
  EXPECT_EQ(dates.front(), Today()) << "pictures are new today";
  EXPECT_EQ(dates[3], dates[4]) << "the jigsaw pieces come on one day, by falling order";

  bool class_end = false;
  // Class 5 is Nature in the class map checked further down. Its list keeps the order of the full
  // one, without `tall` and `oldest`.
  const auto nature = Page(5, Today(), &class_end);
  EXPECT_TRUE(class_end);
  std::vector<std::string> names;
  for (const auto& picture : nature) names.push_back(picture.picName);
  EXPECT_EQ(names, (std::vector<std::string>{"newest", "fox", "piece_a", "piece_b"}));
  EXPECT_EQ(nature[1].picUnlockType, "1") << "a video-locked picture";
  EXPECT_EQ(nature[0].picUnlockType, "0");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the version after `ver=` open.
  EXPECT_EQ(nature[0].picNpic.url.rfind("release/1.0/ImageDatas/newest.npic?ver=", 0), 0u);
}

TEST_F(LocalServerTest, TheDailyCalendarHasOnePicturePerDayWithoutGapsFromTomorrowBack) {
  Answer<Tessary::FinishLoadDailyPictureListArgs> answer;
  // The range asked for begins five days ahead, but the answer begins tomorrow: 1 day ahead, today
  // and 40 back make 42.
  NetConfigDataLoader::Instance()->RequestDailyPictureList(Today().AddDays(5), Today().AddDays(-40),
                                                           LoadType::RefreshAll, answer.Callback());
  ASSERT_TRUE(Pump([&] { return answer.calls > 0; }));
  ASSERT_EQ(answer.result, NetLoadResponseType::Success);
  const auto& days = answer.payload->picList;
  ASSERT_EQ(days.size(), 42u) << "tomorrow, today and forty days back";
  for (size_t i = 0; i < days.size(); ++i) {
    // Index 0 is tomorrow, 1 is today and 41 is forty days back. A missing or doubled day would
    // shift all dates after it.
    EXPECT_EQ(days[i].picUnlockDate, Today().AddDays(1 - static_cast<int>(i))) << i;
    EXPECT_EQ(days[i].picName, "daily_" + days[i].picUnlockDate.Format("yyyyMMdd"));
  }
  EXPECT_FALSE(answer.payload->isEnd);

  // A range reaching past the calendar's start is cut rather than refused: 200 days back is asked
  // for, the last picture is 92 days back, and the end is reported.
  Answer<Tessary::FinishLoadDailyPictureListArgs> oldest;
  NetConfigDataLoader::Instance()->RequestDailyPictureList(Today().AddDays(-80), Today().AddDays(-200), LoadType::Add,
                                                           oldest.Callback());
  ASSERT_TRUE(Pump([&] { return oldest.calls > 0; }));
  ASSERT_EQ(oldest.result, NetLoadResponseType::Success);
  EXPECT_TRUE(oldest.payload->isEnd);
  EXPECT_EQ(oldest.payload->picList.back().picUnlockDate, Today().AddDays(-92)) << "three months back";
}

TEST_F(LocalServerTest, TheClassesComeWithTheirFirstPagesAndTheCountryCodeReachesTheMainThread) {
  // Emptied first, so that the "US" checked at the end must have come with this answer.
  Tessary::GlobalData::CountryCode.clear();
  Answer<Tessary::FinishLoadGalleryFirstListArgs> answer;
  NetConfigDataLoader::Instance()->RequestAllGalleryFirstList(Today(), false, answer.Callback());
  ASSERT_TRUE(Pump([&] { return answer.calls > 0; }));
  ASSERT_EQ(answer.result, NetLoadResponseType::Success);
  // Id 0 is the list of all six pictures and has no name in the map below. Class 999 is listed
  // although its first page is empty.
  EXPECT_EQ(answer.payload->allClassIds, "0,29,90,2,5,999") << "a class without pictures stays off the bar";
  EXPECT_EQ(answer.payload->allClassMap, "Jigsaw,29|Wallpaper,90|Animal,2|Nature,5|Bonus,999");
  std::map<int, size_t> sizes;
  for (const auto& list : answer.payload->allClassPicInfo) sizes[list.picClass] = list.picList.size();
  // The named classes add up to nine pictures against six in list 0, because a picture may belong
  // to several classes. Being keyed by class id, this map does not check the order of the lists.
  EXPECT_EQ(sizes, (std::map<int, size_t>{{0, 6}, {29, 2}, {90, 1}, {2, 2}, {5, 4}, {999, 0}}));
  EXPECT_EQ(Tessary::GlobalData::CountryCode, "US");
}

TEST_F(LocalServerTest, RequestsCarryTheDefaultsThenTheirOwnParametersWhereTheirMethodSendsThem) {
  Answer<Tessary::FinishLoadDailyPictureListArgs> daily;
  NetConfigDataLoader::Instance()->RequestDailyPictureList(Today(), Today(), LoadType::RefreshAll, daily.Callback());
  Answer<Tessary::FinishLoadPictureConfigArgs> named;
  NetConfigDataLoader::Instance()->RequestMultiPictureConfig({"fox", "daily_20261201", "missing"}, named.Callback());
  // Starts at -2 because -1 is a value the callback can deliver, as the wrong-key test shows. Here
  // -2 means that no answer has come yet.
  int group = -2;
  NetLoadResponseType group_result = NetLoadResponseType::None;
  NetConfigDataLoader::Instance()->RequestGroupId(
      Tessary::NetCallback<NetLoadResponseType, int>::Unowned([&](NetLoadResponseType r, int id) {
        group_result = r;
        group = id;
      }));
  // The three requests are under way together and may finish in any order, so the wait covers all
  // of them before anything is checked.
  ASSERT_TRUE(Pump([&] { return daily.calls && named.calls && group != -2; }));

  const auto daily_calls = server->RequestsTo("/normalApi/v1/daily");
  ASSERT_EQ(daily_calls.size(), 1u);
  EXPECT_EQ(daily_calls[0].method, "POST");
  EXPECT_EQ(daily_calls[0].query, daily_calls[0].form) << "the same fields in query and form";
  std::vector<std::string> keys;
  // Only the names are compared, but in the order sent: eight defaults from `os_type` to
  // `user_id`, then the three fields of the daily call itself.
  for (const auto& [key, value] : daily_calls[0].query) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"os_type", "game_ver", "register_ver", "register_date", "game_date",
                                      "game_actDay", "group_id", "user_id", "start_date", "end_date", "resolu_width"}));
  bool gzip = false;
  for (const auto& [name, value] : daily_calls[0].headers) gzip = gzip || (name == "User-Agent" && value == "gzip");
  EXPECT_TRUE(gzip);

  const auto target = server->RequestsTo("/getTargetPicList");
  ASSERT_EQ(target.size(), 1u);
  EXPECT_TRUE(target[0].query.empty()) << "a form-only call carries no query";
  ASSERT_EQ(named.result, NetLoadResponseType::Success);
  // Three names were asked for. The unknown one is left out of the list without turning the whole
  // answer into a failure.
  ASSERT_EQ(named.payload->picList.size(), 2u);
  EXPECT_EQ(named.payload->picList[1].picClass, "Daily");
  EXPECT_EQ(named.payload->picList[0].picNpic.md5.size(), 32u) << "the older form carries the token beside the url";

  EXPECT_EQ(group_result, NetLoadResponseType::Success);
  EXPECT_GE(group, 0);
  EXPECT_LT(group, 100);
  // The end of the path is enough to find a call: the request log test shows this one in full as
  // /normalApi/v1/groupId.
  EXPECT_TRUE(server->RequestsTo("/groupId").at(0).query.empty());
}

TEST_F(LocalServerTest, ParameterTextsTravelWholeWhateverTheyHold) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Other);  // The SDK without a native side: "6.9.0.editor".
  // Characters that mean something in a query: unescaped, `&` and `=` would split the value and
  // `#` would cut it, while the space, `%` and `+` would change if escaping were missed or done
  // twice.
  const std::string odd = "a&b=c#d e%+";
  ResultAnswer answer;
  NetConfigDataLoader::Instance()->RequestFacebookPicConfig(odd, answer.Callback());
  ASSERT_TRUE(Pump([&] { return answer.calls > 0; }));
  const auto calls = server->RequestsTo("/getDeeplinkPicConfig");
  ASSERT_EQ(calls.size(), 1u);
  // The call's own parameter follows the defaults, so it is the last pair.
  std::vector<std::pair<std::string, std::string>> tail(calls[0].query.end() - 1, calls[0].query.end());
  EXPECT_EQ(tail, (std::vector<std::pair<std::string, std::string>>{{"event_id", odd}}))
      << "no parameter added, changed or cut";
  // Eight defaults and `event_id` make nine. A value split at its `&` would give more.
  EXPECT_EQ(calls[0].query.size(), 9u);
  EXPECT_EQ(calls[0].query[0], std::make_pair(std::string("os_type"), std::string("Linux")));
  EXPECT_EQ(NetConfigDataLoader::Instance()->appVersion(), "6.9.0") << "the SDK's four-part version, cut to three";
  // The same three parts without their dots: 6.9.0 gives 690.
  EXPECT_EQ(NetConfigDataLoader::versionNumber(), 690);
}

TEST_F(LocalServerTest, EveryRequestAnsweredIsOneLineOfTheRequestLogWithItsKeysMasked) {
  ServerOptions options;
  options.contentDir = folder_ / "content";
  options.cdnDir = folder_ / "cdn";
  options.clientKey = kClientKey;
  options.requestLog = folder_ / "data" / "server" / "requests.jsonl";
  // A second server, the one that writes the log. The fixture's own has none of the options set
  // here, so this test brings its own content folders and key.
  auto logging = LocalServer::Start(options);
  ASSERT_TRUE(logging) << logging.message();
  // From here the loader talks to the logging server, so `server` does not see the requests that
  // follow.
  ASSERT_TRUE(engine::Settings::Set("api.url", (*logging)->BaseUrl()));
  int group = 0;
  NetConfigDataLoader::Instance()->RequestGroupId(
      Tessary::NetCallback<NetLoadResponseType, int>::Unowned([&](NetLoadResponseType, int id) { group = id; }));
  // Waiting here before the page is asked for fixes the order of the log: the group call is its
  // first line.
  ASSERT_TRUE(Pump([&] { return group != 0; }));
  bool isEnd = false;
  Page(0, Today(), &isEnd);
  // The server is destroyed before its log is read, so no line can still be half written.
  logging->reset();

  std::vector<Game::JsonValue> lines;
  std::ifstream in(options.requestLog);
  for (std::string text; std::getline(in, text);) {
    auto line = Game::JsonValue::Parse(text);
    ASSERT_TRUE(line) << text;
    lines.push_back(*line);
  }
  ASSERT_EQ(lines.size(), 2u);
  const Game::JsonValue& groupCall = lines[0];
  EXPECT_EQ(groupCall.Find("method")->ToText(), "POST");
  EXPECT_EQ(groupCall.Find("path")->ToText(), "/normalApi/v1/groupId");
  EXPECT_EQ(groupCall.Find("status")->ToText(), "200");
  // Checked with an assert because the next line uses the pointer. The key's name must stay in the
  // log, with its value masked.
  ASSERT_TRUE(groupCall.Find("form")->Find("cKey"));
  EXPECT_EQ(groupCall.Find("form")->Find("cKey")->ToText(), "***") << "no key reaches the log";
  EXPECT_TRUE(groupCall.Find("form")->Find("game_ver") || groupCall.Find("query")->Find("game_ver"));
  // The moment itself cannot be known beforehand, so only the length is compared: 24 characters,
  // with milliseconds and the closing Z.
  EXPECT_EQ(groupCall.Find("time")->ToText().size(), std::string("2026-03-05T09:30:00.250Z").size());
  EXPECT_NE(lines[1].Find("path")->ToText().find("/normalApi/"), std::string::npos);
  EXPECT_EQ(lines[1].Find("status")->ToText(), "200");
}

TEST_F(LocalServerTest, AWrongClientKeyGetsNoGroup) {
  ASSERT_TRUE(engine::Settings::Set("api.client_key", "WRONG"));
  NetLoadResponseType result = NetLoadResponseType::None;
  // Starts at 0 so that the -1 expected below must have been delivered by the callback.
  int group = 0;
  NetConfigDataLoader::Instance()->RequestGroupId(
      Tessary::NetCallback<NetLoadResponseType, int>::Unowned([&](NetLoadResponseType r, int id) {
        result = r;
        group = id;
      }));
  ASSERT_TRUE(Pump([&] { return result != NetLoadResponseType::None; }));
  // The refusal is an answer the loader receives but cannot use, so it is reported as a data
  // error.
  EXPECT_EQ(result, NetLoadResponseType::JsonDataError);
  EXPECT_EQ(group, -1);
}

TEST_F(LocalServerTest, EncryptedAnswersOpenWithTheSharedKeyAndCarryTheServersClock) {
  server->SetEncrypt(true);
  // Thirty days ahead, so the app's clock can match only by taking the time from the answer; the
  // machine's own clock would miss by far more than the 60 seconds allowed.
  const auto moment = std::chrono::system_clock::now() + std::chrono::hours(24 * 30);
  server->SetClock(moment);
  int banners = 0;
  // Serves as the handle under which the event handler is added and later removed.
  engine::Object listener;
  Tessary::GameResponse::NetLoad::onFinishLoadBannerConfig.Add(
      &listener, [&](const std::shared_ptr<Tessary::FinishLoadBannerConfigArgs>& args) {
        banners = static_cast<int>(args->tempBannerList.size());
      });
  ResultAnswer answer;
  NetConfigDataLoader::Instance()->RequestBannerConfig(answer.Callback());
  ASSERT_TRUE(Pump([&] { return answer.calls > 0; }));
  EXPECT_EQ(answer.result, NetLoadResponseType::Success);
  EXPECT_EQ(banners, 2);
  // The app's time is turned into universal time first, or the machine's time zone would show up
  // as a difference of hours.
  const int64_t clock = YTime::ToUniversalTime(Game::TimeCenter::Instance()->TimeValue()).ToUnixSeconds();
  EXPECT_NEAR(static_cast<double>(clock),
              static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count()),
              60)
      << "the app's clock follows the server's";
  // The event outlives the test while the handler refers to `banners` on this stack, so it must be
  // taken off before the function ends.
  Tessary::GameResponse::NetLoad::onFinishLoadBannerConfig.RemoveAll(&listener);
}

TEST_F(LocalServerTest, ConfigurationOverridesLieOverTheAuthoredValues) {
  // Called for its effect alone: the configuration object exists before the answer arrives.
  Tessary::ServerConfig::Instance();
  server->SetConfig("recommend_test", "A");
  server->SetConfig("flip_activity", "B");
  ResultAnswer answer;
  NetConfigDataLoader::Instance()->RequestPlayerGroupConfig(answer.Callback());
  ASSERT_TRUE(Pump([&] { return answer.calls > 0; }));
  ASSERT_EQ(answer.result, NetLoadResponseType::Success);
  EXPECT_FALSE(Tessary::ServerConfigHelper::GetRecommendABTest());
  EXPECT_TRUE(Tessary::ServerConfigHelper::SwitchOpenFlipActivity());
  // Nothing was set for this value, so the 300 shows that the two overrides leave the rest of the
  // configuration as it was.
  EXPECT_EQ(Tessary::ServerConfigHelper::GetInterAd_CoolDownTime(), 300);
}

TEST_F(LocalServerTest, TheCdnServesItsTreeAndNothingOutsideIt) {
  using Tessary::FD::Net::NetLoader;
  using Tessary::FD::Net::NetLoadRequest;
  using Tessary::FD::Net::NetUrl;
  std::map<std::string, std::pair<std::string, std::string>> results;  // Path -> error, body.
  auto load = [&](std::string path) {
    // `path` is captured by value because the callback runs after `load` has returned. Results are
    // keyed by path since the three loads may finish in any order.
    NetLoader::Instance()->LoadWithoutRetry(
        std::make_shared<NetUrl>(path, true), Tessary::LoadPriority::High,
        NetLoadRequest::FinishCallbackDelegate::Unowned([&results, path](NetLoadRequest& r, int, int) {
          results[path] = {r.error(), std::string(r.bytes().begin(), r.bytes().end())};
        }),
        nullptr, -1);
  };
  // The query takes no part in choosing the file: any `ver` gets the same bytes.
  load("/release/1.0/ImageDatas/fox.npic?ver=anything");
  // The path goes three folders down and four up, which leads out of the tree being served.
  load("/release/1.0/ImageDatas/../../../../etc/hostname");
  load("/release/1.0/ImageDatas/missing.npic");
  ASSERT_TRUE(Pump([&] { return results.size() == 3; }));
  EXPECT_EQ(results["/release/1.0/ImageDatas/fox.npic?ver=anything"],
            std::make_pair(std::string(), std::string("npic-fox")));
  // Only the presence of an error is required, not its text, because the path may be turned down
  // at different steps on the way.
  EXPECT_FALSE(results["/release/1.0/ImageDatas/../../../../etc/hostname"].first.empty());
  // The error text must begin with the status line: 404 is expected at position 9, straight after
  // "HTTP/1.1 ", so the same digits elsewhere in the text would not do.
  EXPECT_EQ(results["/release/1.0/ImageDatas/missing.npic"].first.find("404"), std::string("HTTP/1.1 ").size());
}

TEST_F(LocalServerTest, ABurstOfConnectionsThatSendHalfARequestDoesNotHoldTheGamesRequestsBack) {
  constexpr int kBurst = 200;
  std::vector<int> held;
  for (int i = 0; i < kBurst; ++i) {
    const int sock = Connect();
    ASSERT_GE(sock, 0);
    // Every other one sends nothing at all.
    constexpr std::string_view kHalf = "GET /x HTTP/1.1\r\nHost: a\r\n";
    // Even numbers send a request without the blank line that ends its headers, so the server is
    // left waiting for the rest. Of 200 connections, 100 are of this kind and 100 stay silent.
    if (i % 2 == 0) {
      ASSERT_GT(::send(sock, kHalf.data(), kHalf.size(), 0), 0);
    }
    held.push_back(sock);
  }
  using Tessary::FD::Net::NetLoader;
  using Tessary::FD::Net::NetLoadRequest;
  using Tessary::FD::Net::NetUrl;
  std::string body;
  const auto start = std::chrono::steady_clock::now();
  NetLoader::Instance()->LoadWithoutRetry(
      std::make_shared<NetUrl>("/release/1.0/ImageDatas/fox.npic", true), Tessary::LoadPriority::High,
      NetLoadRequest::FinishCallbackDelegate::Unowned(
          [&body](NetLoadRequest& r, int, int) { body = std::string(r.bytes().begin(), r.bytes().end()); }),
      nullptr, -1);
  // The wait of five seconds is longer than the 1.5 allowed below, so an answer that is merely
  // late still arrives and the failure tells slow from lost.
  EXPECT_TRUE(Pump([&] { return !body.empty(); }, 5000));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(body, "npic-fox");
  EXPECT_LT(seconds, 1.5) << "the game's request waited behind the burst";
  // Closed only now: the sockets had to stay open during the load, or the server would have been
  // free of them.
  for (const int sock : held) ::close(sock);
}

TEST_F(LocalServerTest, AConnectionThatTricklesItsRequestIsLetGoUnanswered) {
  // A byte every half second is well within the limit of each read; the whole head would take half a minute.
  constexpr std::string_view kRequest = "GET /release/1.0/ImageDatas/fox.npic HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // The request has 66 bytes, so at half a second each it would take 33 seconds to send in full.
  const int sock = Connect();
  ASSERT_GE(sock, 0);
  std::string answer;
  bool closed = false;
  for (size_t sent = 0; sent < kRequest.size() && !closed; ++sent) {
    // MSG_NOSIGNAL makes a send to a closed connection return an error; otherwise SIGPIPE would
    // end the whole test program. A failed send counts as closed.
    closed = ::send(sock, &kRequest[sent], 1, MSG_NOSIGNAL) != 1;
    pollfd polled{sock, POLLIN, 0};
    // The poll does two jobs: its timeout sets the pace of one byte each half second, and it
    // returns early when the server closes or answers.
    if (!closed && ::poll(&polled, 1, 500) > 0) {
      char bytes[256];
      const ssize_t got = ::recv(sock, bytes, sizeof bytes, 0);
      // Zero means that the server closed in order, a negative value that the connection broke;
      // either way it has let go. Bytes that do arrive are kept, since the test also requires that
      // there be none.
      closed = got <= 0;
      if (got > 0) answer.append(bytes, static_cast<size_t>(got));
    }
  }
  ::close(sock);
  EXPECT_TRUE(closed) << "the trickle held its worker to the end of its request";
  EXPECT_EQ(answer, "");
}

TEST_F(LocalServerTest, ThemesEventsBannersFramesOffersDeepLinksAndActivitiesFollowToday) {
  std::shared_ptr<Tessary::FinishLoadFeatureConfigArgs> themes;
  std::shared_ptr<Tessary::FinishLoadBannerConfigArgs> banners;
  std::shared_ptr<Tessary::FinishLoadEventConfigArgs> news;
  std::shared_ptr<Tessary::FinishLoadAvatarConfigArgs> frames;
  std::shared_ptr<Tessary::FinishLoadFacebookPicConfigArgs> link;
  std::shared_ptr<Tessary::FinishConfirmRewardArgs> confirmed;
  engine::Object listener;
  using NetLoad = Tessary::GameResponse::NetLoad;
  // The handlers are added before the first request, or an answer could go by unheard. They store
  // shared pointers, so the contents remain valid after the event is over.
  NetLoad::onFinishLoadFeatureConfig.Add(&listener, [&](const auto& a) { themes = a; });
  NetLoad::onFinishLoadBannerConfig.Add(&listener, [&](const auto& a) { banners = a; });
  NetLoad::onFinishLoadEventConfig.Add(&listener, [&](const auto& a) { news = a; });
  NetLoad::onFinishLoadAvatarConfig.Add(&listener, [&](const auto& a) { frames = a; });
  NetLoad::onFinishLoadFacebookPicConfig.Add(&listener, [&](const auto& a) { link = a; });
  NetLoad::onFinishConfirmReward.Add(&listener, [&](const auto& a) { confirmed = a; });
  auto loader = NetConfigDataLoader::Instance();
  ResultAnswer a, b, c, d, e, f;
  Answer<Tessary::FinishLoadDiscountIapConfigArgs> offers;
  Answer<Tessary::FinishLoadFlipCardConfigArgs> flips;
  loader->RequestFeatureConfigList(0, LoadType::RefreshAll, a.Callback());
  loader->RequestBannerConfig(b.Callback());
  loader->RequestEventConfig(LoadType::RefreshAll, c.Callback());
  loader->RequestAvatarConfig(d.Callback());
  loader->RequestFacebookPicConfig("gift", e.Callback());
  loader->SendRedeemingRewardConfirmMsg("gift", nullptr, f.Callback());
  loader->RequestDiscountIapConfig(false, offers.Callback());
  loader->RequestFlipCardConfig(flips.Callback());
  // Eight calls at once, some of them behind others on the loader's queues: a few seconds at most.
  ASSERT_TRUE(Pump(
      [&] { return a.calls && b.calls && c.calls && d.calls && e.calls && f.calls && offers.calls && flips.calls; },
      3000));
  for (NetLoadResponseType result :
       {a.result, b.result, c.result, d.result, e.result, f.result, offers.result, flips.result}) {
    EXPECT_EQ(result, NetLoadResponseType::Success);
  }
  ASSERT_TRUE(themes && banners && news && frames && link && confirmed);
  ASSERT_EQ(themes->featureList.size(), 2u);
  EXPECT_FALSE(themes->isEnd);
  EXPECT_EQ(themes->featureList[0].offset, 0);
  // A theme that opens three days from now is already sent, with its date, for the game to
  // announce.
  EXPECT_EQ(themes->featureList[1].unlockDate, Today().AddDays(3)) << "one not yet shown";
  const auto& pics = themes->featureList[0].pics;
  ASSERT_EQ(pics.size(), 2u) << "a theme lists only pictures that exist";
  EXPECT_LT(pics[1].picVipUnlockDate, pics[1].picUnlockDate) << "one VIP first";
  EXPECT_EQ(themes->featureList[0].authorPic, "face");

  ResultAnswer next;
  // The first page held two themes, so the next begins at offset 2. The same handler replaces
  // `themes` with the new page, so `pics`, which refers into the old one, must not be used after
  // this.
  loader->RequestFeatureConfigList(2, LoadType::Add, next.Callback());
  ASSERT_TRUE(Pump([&] { return next.calls > 0; }));
  EXPECT_TRUE(themes->isEnd);
  EXPECT_EQ(themes->featureList.at(0).featureId, "t2");

  ASSERT_EQ(banners->tempBannerList.size(), 2u);
  ASSERT_TRUE(banners->tempBannerList[1].extraPicture);
  EXPECT_EQ(banners->tempBannerList[1].extraPicture->picName, "daily_" + Today().Format("yyyyMMdd"));
  EXPECT_EQ(banners->tempBannerList[0].picMd5.size(), 32u);
  EXPECT_NE(news->tempEventList.at(0).deepLink.find("|veyrin|"), std::string::npos);
  EXPECT_NE(frames->tempList.at(0).trigger.find("finish_cnt"), std::string::npos);
  EXPECT_EQ(link->config->picList->at(0).picName, "bonus_fox");
  EXPECT_EQ(link->config->rewardInfo->rewardList.at(0).rewardCount, 3);
  EXPECT_EQ(confirmed->eventId, "gift");
  // The offer ends on the last second of a day: seven days on from midnight, less one second, is
  // 23:59:59 on the sixth day after today.
  EXPECT_EQ(offers.payload->discountInfoList.at(0).endDate, Today().AddDays(7).AddSeconds(-1));
  const auto& flip = flips.payload->flipCardList.at(0);
  // Dates written year first with fixed widths sort as text just as they do in time, so plain
  // string comparison is enough.
  EXPECT_LE(flip.start, Today().Format("yyyy-MM-dd"));
  EXPECT_GE(flip.end, Today().Format("yyyy-MM-dd"));
  EXPECT_EQ(flip.content, R"({"title_key":"Flip"})");
  EXPECT_EQ(flip.rewardList.at(0).picName, "tall");
  // Each handler refers to a local of this test and the events are global, so all six must come
  // off before the function returns.
  NetLoad::onFinishLoadFeatureConfig.RemoveAll(&listener);
  NetLoad::onFinishLoadBannerConfig.RemoveAll(&listener);
  NetLoad::onFinishLoadEventConfig.RemoveAll(&listener);
  NetLoad::onFinishLoadAvatarConfig.RemoveAll(&listener);
  NetLoad::onFinishLoadFacebookPicConfig.RemoveAll(&listener);
  NetLoad::onFinishConfirmReward.RemoveAll(&listener);
}

TEST_F(LocalServerTest, TextsOneThemeTheRatingSwitchAndRecommendationsAnswerAsTheGameAsks) {
  using NetLoad = Tessary::GameResponse::NetLoad;
  std::shared_ptr<Tessary::FinishLoadLanguageConfigArgs> texts;
  std::shared_ptr<Tessary::FinishLoadTargetFeatureConfigArgs> theme;
  engine::Object listener;
  NetLoad::onFinishLoadLanguageConfig.Add(&listener, [&](const auto& a) { texts = a; });
  NetLoad::onFinishLoadTargetFeatureConfig.Add(&listener, [&](const auto& a) { theme = a; });
  auto loader = NetConfigDataLoader::Instance();
  ResultAnswer language, target;
  Answer<Tessary::TempData_CommentConfig> comment;
  Answer<Tessary::FinishLoadRecommendPictureArgs> recommended;
  // The texts and the single theme come through the events above, while the rating switch and the
  // recommendations come in the payload of their own callbacks.
  loader->RequestLanguageConfig(engine::SystemLanguage::English, "0", true, language.Callback());
  loader->RequestTargetFeatureConfig("t0", target.Callback());
  loader->RequestCommentConfig(comment.Callback());
  loader->RequestRecommendPictureList("fox", recommended.Callback());
  ASSERT_TRUE(Pump([&] { return language.calls && target.calls && comment.calls && recommended.calls; }));

  EXPECT_EQ(language.result, NetLoadResponseType::Success);
  ASSERT_TRUE(texts && texts->config);
  EXPECT_EQ(texts->config->dic.at("Flip"), "Flip and find");
  EXPECT_EQ(target.result, NetLoadResponseType::Success);
  ASSERT_TRUE(theme && theme->featureConfig);
  EXPECT_EQ(theme->featureConfig->featureId, "t0");
  EXPECT_FALSE(theme->featureConfig->pics.empty());
  ASSERT_EQ(comment.result, NetLoadResponseType::Success);
  EXPECT_TRUE(comment.payload->flag);
  ASSERT_EQ(recommended.result, NetLoadResponseType::Success);
  EXPECT_FALSE(recommended.payload->picList.empty());

  // This call is under v2, unlike the two below, and carries the same fields in query and form.
  const auto recommend = server->RequestsTo("/normalApi/v2/recommend");
  ASSERT_EQ(recommend.size(), 1u);
  EXPECT_EQ(recommend[0].query, recommend[0].form);
  // `at(0)` throws when no such request was recorded, so a call that was never made fails the test
  // instead of reading past the end.
  EXPECT_EQ(server->RequestsTo("/normalApi/v1/getLanguage").at(0).method, "GET");
  EXPECT_EQ(server->RequestsTo("/normalApi/v1/guideComment").at(0).method, "GET");
}

TEST_F(LocalServerTest, TheNeighbouringServicesAnswerInTheirForms) {
  Answer<Tessary::TempData_DivertHazelwickInfo> code;
  // This request takes the full address of its service from the caller, so the server's base is
  // put in front here.
  NetConfigDataLoader::Instance()->RequestHazelwickRewardCode(server->BaseUrl() + "/normalApi/v1/generateCode", 1, 2, 3,
                                                              4, 5, code.Callback());
  ASSERT_TRUE(Pump([&] { return code.calls > 0; }));
  ASSERT_EQ(code.result, NetLoadResponseType::Success);
  ASSERT_TRUE(code.payload);
  EXPECT_EQ(code.payload->code.size(), 8u);
  EXPECT_EQ(code.payload->reward_info.at(0).rewardCount, 3);
  EXPECT_EQ(server->RequestsTo("/generateCode").at(0).method, "POST");

  std::string body;
  Tessary::FD::Net::NetLoader::Instance()->Load(
      std::make_shared<Tessary::FD::Net::NetUrl>(
          server->BaseUrl() + "/v1/predit/projects/veyrin/users/u1/retention?regist_date=20261201", false),
      Tessary::LoadPriority::High,
      Tessary::FD::Net::NetLoadRequest::FinishCallbackDelegate::Unowned(
          [&](Tessary::FD::Net::NetLoadRequest& r, int, int) { body.assign(r.bytes().begin(), r.bytes().end()); }),
      nullptr, -1);
  // A body that is not empty is the sign of success, so a load that fails shows up as a wait that
  // runs out.
  ASSERT_TRUE(Pump([&] { return !body.empty(); }));
  EXPECT_EQ(body, R"({"result":"yes"})");
}

}  // namespace
}  // namespace desktop::server::testing
