/*
 * Writes a small settings file into a temporary folder, then passes KEY=VALUE texts to Apply and
 * reads the outcome back through engine::Settings. Further tests cover ParseDate and the lock that
 * InstanceLock takes on a data folder. Settings is state shared by the whole process, so values
 * must be cleared between tests and between the cases of a loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "desktop/options.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"

namespace desktop {
namespace {

// The JSON type of "value" is the kind a set text must match: device.tablet is declared false, so
// "yes" is refused, and device.screen_width is 1080, so "wide" is refused. "choices" and "form"
// narrow it further.
constexpr const char* kDeclarations = R"({
  "device.platform": {"value": "android", "choices": ["android", "ios"]},
  "device.tablet": {"value": false},
  "device.language": {"value": "English"},
  "device.screen_width": {"value": 1080},
  "device.screen_height": {"value": 1920},
  "cdn.urls": {"value": ["a", "b"], "form": "host"},
  "api.url": {"value": "", "form": "host"},
  "zoom": {"value": 1.5}
})";

class OptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-options-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // The unnamed stream is closed at the end of this statement, so the declarations are on disk
    // before Apply reads them.
    std::ofstream(folder_ / "settings.json") << kDeclarations;
  }
  void TearDown() override {
    engine::Settings::Clear();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(OptionsTest, SetsAreReadByTheKeysKindAndBadOnesSayWhy) {
  Options options;
  // "cdn.urls=x,y" is split at the comma into two entries. "api.url=" sets an empty text, which
  // passes although the key has the form "host".
  options.sets = {"device.platform=ios", "device.tablet=true", "cdn.urls=x,y", "zoom=2", "api.url="};
  options.data_dir = folder_;
  ASSERT_TRUE(Apply(options, folder_));
  EXPECT_EQ(engine::Settings::Text("device.platform"), "ios");
  EXPECT_TRUE(engine::Settings::Bool("device.tablet"));
  EXPECT_EQ(engine::Settings::List("cdn.urls"), (std::vector<std::string>{"x", "y"}));
  EXPECT_DOUBLE_EQ(engine::Settings::Number("zoom"), 2);
  EXPECT_EQ(engine::Device::Platform(), engine::RuntimePlatform::IPhonePlayer);

  const struct {
    const char* set;
    const char* says;
  } kBad[] = {
      {"device.platfrom=ios", "unknown setting 'device.platfrom'"},
      {"device.platform=desktop", "one of android, ios"},
      {"device.tablet=yes", "true or false"},
      {"device.screen_width=wide", "a number"},
      {"novalue", "KEY=VALUE"},
      {"device.language=Elvish", "no language name"},
      {R"(cdn.urls=["http://127.0.0.1:8080"])", "not a JSON list"},
      {"cdn.urls=http://127.0.0.1:8080,cdn example", "'cdn example' is none"},
      {"cdn.urls=127.0.0.1:99999", "takes hosts"},
      {"api.url=ftp://127.0.0.1", "takes hosts"},
      {"api.url=http://", "takes hosts"},
  };
  for (const auto& bad : kBad) {
    // Drops what the previous Apply left, so each refusal comes from its own set alone.
    engine::Settings::Clear();
    Options wrong;
    wrong.sets = {bad.set};
    engine::Status status = Apply(wrong, folder_);
    ASSERT_FALSE(status) << bad.set;
    EXPECT_NE(status.message().find(bad.says), std::string::npos) << status.message();
  }
}

TEST_F(OptionsTest, HostSettingsTakeEveryFormOfAHost) {
  Options options;
  // Four forms between the commas: an address with a port, an https URL with a path, a bracketed
  // IPv6 address with a port, and a bare name.
  options.sets = {"cdn.urls=127.0.0.1:8080,https://cdn.example/release/,http://[::1]:81,localhost",
                  "api.url=http://api.example:8443/base"};
  options.data_dir = folder_;
  ASSERT_TRUE(Apply(options, folder_));
  EXPECT_EQ(engine::Settings::List("cdn.urls").size(), 4u);
  EXPECT_EQ(engine::Settings::Text("api.url"), "http://api.example:8443/base");
}

TEST_F(OptionsTest, DatesMustBeWholeAndReal) {
  EXPECT_TRUE(ParseDate("2026-03-05 09:30"));
  // The shape is right, but February 2026 has 28 days.
  EXPECT_FALSE(ParseDate("2026-02-30 09:30"));
  EXPECT_FALSE(ParseDate("2026-03-05"));
  EXPECT_FALSE(ParseDate("2026-03-05 09:30x"));
}

TEST_F(OptionsTest, ASecondRunOnTheSameDataFolderIsRefused) {
  // SetUp makes folder_ but not "data" below it, so Acquire has to cope with a folder that does
  // not exist yet. The lock must stay in scope until the second attempt has been made.
  auto first = InstanceLock::Acquire(folder_ / "data");
  ASSERT_TRUE(first);
  // flock locks belong to the open file, so a second open in this process is refused as another process would be.
  auto second = InstanceLock::Acquire(folder_ / "data");
  ASSERT_FALSE(second);
  EXPECT_NE(second.message().find("already running"), std::string::npos);
}

}  // namespace
}  // namespace desktop
