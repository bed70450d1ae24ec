#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop/server/api_answers.h"
#include "desktop/server/server_content.h"
#include "engine/io/file.h"

namespace desktop::server {
namespace {

/// The build's own content: what the game sees from the local server.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

/// Every CDN path that an answer names, without its version token.
void CollectPaths(const Game::JsonValue& json, std::set<std::string>& paths) {
  for (const Game::JsonMember& member : json.members()) {
    const std::string& key = member.key;
    const bool names_file = key == "url" || key == "picUrl" || key == "filePath" || key.ends_with("PicPath") ||
                            key.ends_with("PicUrl") || key == "avatarPath";
    if (names_file && member.value.IsString()) {
      std::string path = *member.value.GetString();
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
  auto ask = [&](ApiCall call) {
    auto answer = answers.Answer(call, today);
    ASSERT_TRUE(answer && answer->data) << call.method;
    CollectPaths(*answer->data, paths);
  };
  const std::string day = today.Format("yyyyMMdd");
  ask({"galleries", "v1", {{"start_date", day}}, {}});
  ask({"daily",
       "v1",
       {{"start_date", today.AddDays(1).Format("yyyyMMdd")}, {"end_date", today.AddDays(-92).Format("yyyyMMdd")}},
       {}});
  for (int offset = 0; offset < 10; ++offset) ask({"getFeatureConfig", "v3", {{"offset", std::to_string(offset)}}, {}});
  for (const char* method : {"getBannerConfig", "getNewsConfig", "avatar", "getDiscount", "flip", "recommend"}) {
    ask({method, "v1", {}, {}});
  }
  for (const Game::JsonValue& link : content->List("deeplinks").items()) {
    ask({"getDeeplinkPicConfig", "v1", {{"event_id", link.Find("eventId")->ToText()}}, {}});
  }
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
    return bytes ? *bytes : std::vector<uint8_t>();
  };
  const YTime::DateTime tomorrow = YTime::DateTime::Today().AddDays(1);
  std::set<std::string> names;
  std::vector<uint8_t> later = drawing(tomorrow);
  for (int back = 1; back <= ApiAnswers::kDailyDaysBack + 1; ++back) {
    const YTime::DateTime day = tomorrow.AddDays(-back);
    std::vector<uint8_t> earlier = drawing(day);
    EXPECT_NE(earlier, later) << day.Format("yyyyMMdd") << " and the day after";
    names.insert(answers.DailySource(day).name);
    later = std::move(earlier);
  }
  const size_t distinct = std::min<size_t>(content->dailyPictures().size(), ApiAnswers::kDailyDaysBack);
  EXPECT_GE(names.size(), distinct) << "no picture comes back before the catalogue is used up";
}

}  // namespace
}  // namespace desktop::server
