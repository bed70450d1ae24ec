/*
 * Checks when the settings make the game start a local server, which addresses that server writes
 * back, and how faults and configuration values given as text reach its options. The settings are
 * shared by the whole process, so the tests on the fixture clear them and declare their own keys
 * first, while the last test clears them when it is done.
 */
#include "desktop/server/embedded_server.h"
#include "desktop/options.h"
#include "server_fixture.h"

namespace desktop::server::testing {
namespace {

/// The folder of a program whose content and CDN lie beside it, as in the build.
std::filesystem::path ProgramFolder(const std::filesystem::path& root) { return root / "bin"; }

TEST_F(ServerTest, TheGameStartsItsOwnServerOnlyWhenTheSettingsNameNoOther) {
  engine::Settings::Clear();
  ASSERT_TRUE(engine::Settings::DeclareText(R"({
    "api.url": {"value": ""}, "cdn.urls": {"value": []}, "promo.url": {"value": ""},
    "server.port": {"value": 0}, "server.bind": {"value": "127.0.0.1"}, "server.encrypt": {"value": false},
    "server.clock": {"value": ""}, "server.content_dir": {"value": ""}, "server.cdn_dir": {"value": ""}})",
                                            "test"));
  auto own = StartEmbeddedServer(ProgramFolder(folder_), {{"recommend_test", "A"}});
  ASSERT_TRUE(own) << own.message();
  // The result has two layers: the outer one tells whether the start failed, the inner pointer is
  // empty when no server was needed.
  ASSERT_TRUE(*own);
  // Port 0 lets the system pick a free port, so the address is known only once the server has
  // started.
  const std::string base = (*own)->BaseUrl();
  EXPECT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << "loopback on a free port";
  EXPECT_EQ(engine::Settings::Text("api.url"), base);
  EXPECT_EQ(engine::Settings::List("cdn.urls"), (std::vector<std::string>{base}));
  EXPECT_EQ(engine::Settings::Text("promo.url"), base);

  // The first server is still held by `own`, and its address now fills the settings, so this call
  // succeeds with an empty pointer.
  auto none = StartEmbeddedServer(ProgramFolder(folder_), {});
  ASSERT_TRUE(none) << none.message();
  EXPECT_FALSE(*none) << "the settings now point at a server";
}

TEST_F(ServerTest, AnApiElsewhereStillGetsTheLocalServerAsItsCdn) {
  engine::Settings::Clear();
  ASSERT_TRUE(engine::Settings::DeclareText(R"({
    "api.url": {"value": ""}, "cdn.urls": {"value": []},
    "server.port": {"value": 0}, "server.bind": {"value": "127.0.0.1"}, "server.encrypt": {"value": false},
    "server.clock": {"value": ""}, "server.content_dir": {"value": ""}, "server.cdn_dir": {"value": ""}})",
                                            "test"));
  // Only the API address is filled in; `cdn.urls` stays an empty list, so the start must fill that
  // one and leave the other untouched.
  ASSERT_TRUE(engine::Settings::Set("api.url", "http://127.0.0.1:9"));
  auto own = StartEmbeddedServer(ProgramFolder(folder_), {});
  ASSERT_TRUE(own) << own.message();
  ASSERT_TRUE(*own) << "an empty cdn.urls means the local server";
  EXPECT_EQ(engine::Settings::Text("api.url"), "http://127.0.0.1:9");
  EXPECT_EQ(engine::Settings::List("cdn.urls"), (std::vector<std::string>{(*own)->BaseUrl()}));
}

TEST_F(ServerTest, FaultsComeFromTheirSetting) {
  engine::Settings::Clear();
  ASSERT_TRUE(engine::Settings::DeclareText(R"({"server.faults": {"value": []}})", "test"));
  // Commas separate the entries, each a target, `=`, a kind, `:` and a value. `daily=delay:6.5`
  // therefore puts a delay of 6.5 seconds under `daily`; a target can also be a path.
  ASSERT_TRUE(engine::Settings::Set("server.faults", "daily=delay:6.5,/release/1.0/ImageDatas/fox.npic=status:503"));
  auto options = OptionsFromSettings(ProgramFolder(folder_), {});
  ASSERT_TRUE(options) << options.message();
  EXPECT_DOUBLE_EQ(options->faults["daily"].delaySeconds, 6.5);
  EXPECT_EQ(options->faults["/release/1.0/ImageDatas/fox.npic"].status, 503);
  // Refused in turn: a fault without a value, a delay without its number, a status below the
  // three-digit HTTP codes, and an entry without `=`.
  for (const char* bad : {"daily=slow", "daily=delay:", "daily=status:99", "nothing"}) {
    ASSERT_TRUE(engine::Settings::Set("server.faults", bad));
    EXPECT_FALSE(OptionsFromSettings(ProgramFolder(folder_), {})) << bad;
  }
}

TEST(ServerOptionsTest, ConfigurationSetsGoToTheServer) {
  const auto folder = std::filesystem::temp_directory_path() / ("veyrin-server-options-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete before
  // `Apply` runs.
  std::ofstream(folder / "settings.json") << R"({"device.platform": {"value": "android", "choices": ["android", "ios"]},
    "device.language": {"value": "English"}, "device.screen_width": {"value": 1080},
    "device.screen_height": {"value": 1920}})";
  Options options;
  // What follows `server.config.` is the key as it stands, so `show_+2hint_time` keeps its plus
  // sign.
  options.sets = {"server.config.recommend_test=A", "server.config.show_+2hint_time=3"};
  options.data_dir = folder;
  ASSERT_TRUE(Apply(options, folder));
  EXPECT_EQ(options.server_config,
            (std::map<std::string, std::string>{{"recommend_test", "A"}, {"show_+2hint_time", "3"}}));
  // With nothing after the prefix the key would be empty, and `Apply` has to fail.
  options.sets = {"server.config.=A"};
  EXPECT_FALSE(Apply(options, folder));
  engine::Settings::Clear();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop::server::testing
