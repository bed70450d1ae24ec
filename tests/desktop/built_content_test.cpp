/*
 * Checks the content that the build places beside the test binary, rather than fixtures of its
 * own. The first two tests load ServerContent and ask ApiAnswers directly, without HTTP: one
 * gathers file paths from the JSON answers and looks for them under cdn, the other compares the
 * thumbnails of neighbouring days. The last starts a LocalServer on the same folders and fetches
 * the links that the answers contain. Two recursive collectors flatten answers of differing shape
 * into plain lists. The days asked for follow from today's date, so the content covered moves with
 * the calendar.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop/server/api_answers.h"
#include "desktop/server/local_server.h"
#include "desktop/server/server_content.h"
#include "engine/io/file.h"

namespace desktop::server {
namespace {

/// The build's own content: what the game sees from the local server.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

/// Every CDN path that an answer names, without its version token.
void CollectPaths(const Game::JsonValue& json, std::set<std::string>& paths) {
  // The walk has no check of the value's kind: it goes through members and items alike at each
  // level, so a path is found however deeply an answer nests it.
  for (const Game::JsonMember& member : json.members()) {
    const std::string& key = member.key;
    // Keys are matched by name and with regard to case, some whole and some by their ending. A
    // file named under a key of another form is not checked until that key is added here.
    const bool names_file = key == "url" || key == "picUrl" || key == "filePath" || key.ends_with("PicPath") ||
                            key.ends_with("PicUrl") || key == "avatarPath";
    if (names_file && member.value.IsString()) {
      std::string path = *member.value.GetString();
      // Without a token find() gives npos, and substr(0, npos) keeps the whole text; "a.png?ver=3"
      // becomes "a.png".
      path = path.substr(0, path.find("?ver="));
      // The newer form leaves the list's common prefix out.
      if (!path.starts_with(ServerContent::kContentRoot)) path = std::string(ServerContent::kContentRoot) + path;
      paths.insert(path);
    }
    CollectPaths(member.value, paths);
  }
  for (const Game::JsonValue& item : json.items()) CollectPaths(item, paths);
}

TEST(BuiltContentTest, EveryFileThatTheServerListsIsOnItsCdn) {
  const std::filesystem::path root = BuildFolder();
  auto content = ServerContent::Load(root / "content", root / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  const YTime::DateTime today = YTime::DateTime::Today();
  std::set<std::string> paths;
  // A failed ASSERT inside a lambda returns from the lambda only, so the failure is recorded and
  // the remaining calls are still asked.
  auto ask = [&](ApiCall call, YTime::DateTime day = YTime::DateTime::Today()) {
    auto answer = answers.Answer(call, day);
    ASSERT_TRUE(answer && answer->data) << call.method;
    CollectPaths(*answer->data, paths);
  };
  const std::string day = today.Format("yyyyMMdd");
  ask({"galleries", "v1", {{"start_date", day}}, {}});
  // The range runs backwards: start_date is tomorrow and end_date lies 92 days back, 94 days with
  // both ends.
  ask({"daily",
       "v1",
       {{"start_date", today.AddDays(1).Format("yyyyMMdd")}, {"end_date", today.AddDays(-92).Format("yyyyMMdd")}},
       {}});
  // The themes of every season, each on show for three months.
  for (int months = 0; months < 12; months += 3) {
    // Starting points 0, 3, 6 and 9 months ahead with ten offsets each make 40 requests. The
    // shifted day is handed to Answer as the current one, which reaches themes that are out of
    // season today.
    for (int offset = 0; offset < 10; ++offset) {
      ask({"getFeatureConfig", "v3", {{"offset", std::to_string(offset)}}, {}}, today.AddMonths(months));
    }
  }
  for (const char* method : {"getBannerConfig", "getNewsConfig", "avatar", "getDiscount", "flip", "recommend"}) {
    ask({method, "v1", {}, {}});
  }
  for (const Game::JsonValue& link : content->List("deeplinks").items()) {
    ask({"getDeeplinkPicConfig", "v1", {{"event_id", link.Find("eventId")->ToText()}}, {}});
  }
  // Without this the loop below would pass on an empty set, having checked nothing.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "cdn" / path)) << path;
  }
  EXPECT_GE(content->pictures().size(), 9u);
}

TEST(BuiltContentTest, NeighbouringDaysOfTheCalendarShowDifferentDrawings) {
  const std::filesystem::path root = BuildFolder();
  auto content = ServerContent::Load(root / "content", root / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  // The line thumbnail is what the calendar shows; colour variants of one drawing share it.
  auto drawing = [&](YTime::DateTime day) {
    const std::string name = answers.DailySource(day).name;
    auto bytes = engine::ReadFile(root / "cdn" / ServerContent::kContentRoot / "Thumbnails" / (name + ".png"));
    EXPECT_TRUE(bytes) << name;
    // An unreadable file is reported above and then counts as empty bytes, so the walk over the
    // days can go on.
    return bytes ? *bytes : std::vector<uint8_t>();
  };
  const YTime::DateTime tomorrow = YTime::DateTime::Today().AddDays(1);
  std::set<std::string> names;
  std::vector<uint8_t> later = drawing(tomorrow);
  // Walks from tomorrow into the past, `later` keeping the newer drawing of each pair so that no
  // thumbnail is read twice. The first turn compares today with tomorrow, the last the day
  // kDailyDaysBack before today with the day after it.
  for (int back = 1; back <= ApiAnswers::kDailyDaysBack + 1; ++back) {
    const YTime::DateTime day = tomorrow.AddDays(-back);
    std::vector<uint8_t> earlier = drawing(day);
    EXPECT_NE(earlier, later) << day.Format("yyyyMMdd") << " and the day after";
    names.insert(answers.DailySource(day).name);
    later = std::move(earlier);
  }
  // The smaller of the two bounds what can be asked for. If kDailyDaysBack were 90, a catalogue of
  // 30 would have to show all 30, and one of 200 at least 90 different names.
  const size_t distinct = std::min<size_t>(content->dailyPictures().size(), ApiAnswers::kDailyDaysBack);
  EXPECT_GE(names.size(), distinct) << "no picture comes back before the catalogue is used up";
}

/// The web addresses that the answers hand to the game: link fields, and the web part of a social link.
void CollectLinks(const Game::JsonValue& json, std::vector<std::string>& links) {
  for (const Game::JsonMember& member : json.members()) {
    if ((member.key == "deepLink" || member.key == "action") && member.value.IsString()) {
      const std::string& link = *member.value.GetString();
      // A social link carries other fields before its web address, as in "1|name|http...", so the
      // text is cut at the first "http". A link without one is passed over.
      const size_t web = link.find("http");
      if (web != std::string::npos) links.push_back(link.substr(web));
    }
    CollectLinks(member.value, links);
  }
  for (const Game::JsonValue& item : json.items()) CollectLinks(item, links);
}

TEST(BuiltContentTest, EveryWebLinkOfTheNewsBannersAndSettingsOpensAPageOfTheSite) {
  const std::filesystem::path root = BuildFolder();
  ServerOptions options;
  options.contentDir = root / "content";
  options.cdnDir = root / "cdn";
  auto server = LocalServer::Start(options);
  ASSERT_TRUE(server) << server.message();
  auto content = ServerContent::Load(root / "content", root / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  // Has to come before the answers are asked for, since their links are checked below against the
  // address of this running server.
  answers.SetSiteUrl((*server)->SiteUrl());
  std::vector<std::string> links;
  for (const char* method : {"getBannerConfig", "getNewsConfig"}) {
    auto answer = answers.Answer({method, "v1", {}, {}}, YTime::DateTime::Today());
    ASSERT_TRUE(answer && answer->data) << method;
    CollectLinks(*answer->data, links);
  }
  EXPECT_GE(links.size(), 5u) << "three news and two banners link to the web";
  // The settings' links: the privacy policy, the terms and the FAQ, where the game names them on the maker's site.
  for (const char* page : {"/topic/privacy", "/topic/terms", "/faq"}) links.push_back((*server)->SiteUrl() + page);
  httplib::Client client((*server)->BaseUrl());
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    // rfind() from position 0 can only match at the start. The added slash keeps out an address
    // that merely begins alike, such as port 8080 where the site is on port 80.
    ASSERT_EQ(link.rfind((*server)->SiteUrl() + "/", 0), 0u) << "the link leads off the stand-in site";
    // Get() wants a path, so scheme, host and port are cut off by the length of BaseUrl(), which
    // counts on SiteUrl() beginning with it.
    auto got = client.Get(link.substr((*server)->BaseUrl().size()));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(got->body.find("<h1>"), std::string::npos);
    EXPECT_NE(got->body.find(R"(href="/site/site.css")"), std::string::npos) << "the page wears the site's look";
  }
  auto sheet = client.Get("/site/site.css");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->status, 200);
  EXPECT_EQ(sheet->get_header_value("Content-Type"), "text/css; charset=utf-8");
  EXPECT_NE(sheet->body.find("#FBF8F4"), std::string::npos) << "the pages are on the game's paper";
  // Nothing outside the site's folder is served, and a missing page says so.
  for (const char* path :
       {"/site/missing", "/site/missing.css", "/site/../catalogue.json", "/site/%2e%2e/server/news"}) {
    // The parent folder is tried both plainly and percent-encoded, "%2e%2e" being "..". An answer
    // is required in each case: a dropped connection does not count as a 404.
    auto got = client.Get(path);
    ASSERT_TRUE(got) << path;
    EXPECT_EQ(got->status, 404) << path;
  }
}

}  // namespace
}  // namespace desktop::server
