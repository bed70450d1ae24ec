#include "device/packages/ya_center.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "data/paths/path_define.h"
#include "device/packages/ya_game_loader.h"
#include "device_fixture.h"
#include "engine/io/asset_package.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/scene/layout.h"

namespace Tessary {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, since an ofstream does not. The stream is a temporary, so it
// closes at the end of the statement and the whole file is written before the caller goes on.
void Write(const fs::path& file, std::span<const uint8_t> bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
void Write(const fs::path& file, std::string_view text) {
  Write(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// A package "easter" served from a folder, with one bundle holding a layout and a text.
class YACenterTest : public device_test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    engine::AssetPackages::SetCacheFolder(folder / "cache");
    engine::Resources::SetRoot(folder / "assets");
    engine::Resources::Install();
    engine::BundleWriter writer("easter_ui.bundle");
    ASSERT_TRUE(writer.Add("Panel_Egg.xml", R"(<Node name="Panel_Egg"/>)"));
    ASSERT_TRUE(writer.Add("note.txt", "crack"));
    // Kept as a member because Publish has to state the size and hash of exactly the bytes that
    // are served.
    bundle = *writer.Finish();
    Write(cdn() / "easter_ui.bundle", bundle);
    listener = engine::Node::Create("listener");
    // The listener node is the key under which both handlers are registered, so that RemoveAll can
    // find them again.
    YAResponse::OnLoadYAFinish.Add(listener.Get(),
                                   [this](const OnLoadYAFinishArgs& args) { finishes.push_back(args); });
    YAResponse::OnLoadYAProgress.Add(listener.Get(),
                                     [this](const std::string&, float value) { progress.push_back(value); });
  }
  // The handlers capture the fixture, so they have to be removed before it is destroyed: the
  // events are static and live on after the test.
  void TearDown() override {
    YAResponse::OnLoadYAFinish.RemoveAll(listener.Get());
    YAResponse::OnLoadYAProgress.RemoveAll(listener.Get());
    fs::remove_all(PathDefine::persistentDataPath());  // where the packages keep their files
    DeviceTest::TearDown();
  }

  // Has to agree with Config(), where CDNURL followed by AssetPath leads to this same folder.
  fs::path cdn() const { return folder / "cdn/pkgs/easter/3"; }
  // The flags leave a file out, so that a start fails at a chosen step: Publish(true, false) gives
  // a readable version without a manifest. The bundle itself is in place since SetUp.
  void Publish(bool version = true, bool manifest = true) {
    if (version) Write(cdn() / "easter.version", "3\n");
    if (!manifest) return;
    engine::PackageManifest content{"easter", "3", {}};
    // Each asset is listed by the short name the tests load it with, next to its path inside the
    // bundle, which must be the one given to the writer in SetUp.
    content.files.push_back({"easter_ui.bundle",
                             bundle.size(),
                             engine::Md5Hex(bundle),
                             {{"Panel_Egg", "Panel_Egg.xml", {"ui"}}, {"Note", "note.txt", {"text"}}}});
    Write(cdn() / "easter_3.manifest", engine::PackageManifestText(content));
  }
  YAConfig Config() const {
    YAConfig config;
    config.YAPackageName = "easter";
    config.CDNURL = "file://" + (folder / "cdn").string();
    config.AssetPath = "pkgs/easter/3";
    return config;
  }
  /// Runs frames until the package's routine has answered, giving the file reads time of their own.
  void RunUntil(const std::function<bool()>& done, int most = 2000) {
    // Gives up silently after the given number of rounds, with the default at least 2 s of
    // sleeping, so callers have to check their condition again afterwards.
    for (int i = 0; i < most && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  engine::Ref<engine::Node> listener;
  std::vector<uint8_t> bundle;
  std::vector<OnLoadYAFinishArgs> finishes;
  std::vector<float> progress;
};

TEST_F(YACenterTest, DownloadsOnceAndLoadsAssetsByType) {
  Publish();
  engine::Ref<YACenter> center = YACenter::Instance();
  center->StartYAssetTask(Config());
  center->StartYAssetTask(Config());  // refused: the package exists already
  RunUntil([&] { return !finishes.empty(); });
  // Leaves time for a second finish to arrive, so that the count of one shows the refused start
  // reported nothing.
  Frames(3);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].Flag);
  EXPECT_EQ(finishes[0].YAPackageName, "easter");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 1.0f) << "one file of one";

  // With true the layout comes back as a node made from it, as the (Clone) suffix shows; the calls
  // below pass false.
  YAssetResult<engine::Node> panel = center->LoadAssetSync<engine::Node>("easter", "Panel_Egg", true);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel.Object->Name(), "Panel_Egg(Clone)");
  ASSERT_TRUE(panel.Release);
  panel.Release();
  // A wrong type, an unknown package and an unknown asset each give a result that tests false.
  EXPECT_FALSE(center->LoadAssetSync<engine::Layout>("easter", "Note", false)) << "a text is no layout";
  EXPECT_FALSE(center->LoadAssetSync<engine::TextAsset>("other", "Note", false));
  EXPECT_FALSE(center->LoadAssetSync<engine::TextAsset>("easter", "Missing", false));

  // The optional tells a callback that has not run from one that ran with a failed result, which
  // is why the assertion below looks at both levels.
  std::optional<YAssetResult<engine::TextAsset>> note;
  center->LoadAssetAsync<engine::TextAsset>(
      "easter", "Note", [&note](YAssetResult<engine::TextAsset> result) { note = std::move(result); }, false);
  RunUntil([&] { return note.has_value(); });
  ASSERT_TRUE(note && *note);
  EXPECT_EQ(note->Object->Text(), "crack");
  note->Release();

  // Once cached, a second run of the same files needs no download and reports no progress.
  engine::AssetPackages::Destroy("easter");
  // Progress alone is emptied. The finishes go on counting, so the second run is awaited as a size
  // of 2.
  progress.clear();
  center->StartYAssetTask(Config());
  RunUntil([&] { return finishes.size() == 2; });
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_TRUE(finishes[1].Flag);
  EXPECT_TRUE(progress.empty());
}

TEST_F(YACenterTest, AVersionThatCannotBeHadIsAskedAgainEveryTenSecondsWithoutAnEvent) {
  engine::Ref<YACenter> center = YACenter::Instance();
  // Neither version nor manifest is published yet, so the start fails at its first step.
  center->StartYAssetTask(Config());
  RunUntil([&] { return !center->RetryList().empty(); });
  ASSERT_EQ(center->RetryList().size(), 1u);
  EXPECT_FALSE(engine::AssetPackages::Exists("easter")) << "destroyed, so that the retry can make it again";
  Advance(5);
  EXPECT_EQ(center->RetryList().size(), 1u) << "not before 10 s";
  // 5 s and 6 s make 11 s, past the wait of 10 s. RunUntil bridges any time in which the running
  // retry has left the list empty.
  Advance(6);
  RunUntil([&] { return !center->RetryList().empty(); });
  EXPECT_EQ(center->RetryList().size(), 1u) << "tried again and queued again, once";
  EXPECT_TRUE(finishes.empty());

  Publish();
  // The wait counts anew from the second failure, so another 11 s are needed; the retry then
  // succeeds without a further start call.
  Advance(11);
  RunUntil([&] { return !finishes.empty(); });
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].Flag);
  EXPECT_TRUE(center->RetryList().empty());
}

// A package started again by hand while its retry waited, whose version failed once more, used to stay in the manager:
// the queued retry was then refused and the package never became ready in that run.
TEST_F(YACenterTest, AStartWhileTheRetryWaitsLeavesTheRetryFreeToRun) {
  engine::Ref<YACenter> center = YACenter::Instance();
  center->StartYAssetTask(Config());
  RunUntil([&] { return !center->RetryList().empty(); });
  ASSERT_EQ(center->RetryList().size(), 1u);
  center->StartYAssetTask(Config());  // an activity asks again
  // The second start makes the package again, and its disappearance shows that its version request
  // has failed too.
  RunUntil([&] { return !engine::AssetPackages::Exists("easter"); });
  EXPECT_FALSE(engine::AssetPackages::Exists("easter"));
  EXPECT_EQ(center->RetryList().size(), 1u) << "queued once";

  Publish();
  Advance(11);
  RunUntil([&] { return !finishes.empty(); });
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].Flag);
}

// A package whose manifest could not be had used to stay in the manager, so that every later start of it was
// refused and its callers never heard again in that run.
TEST_F(YACenterTest, AFailedPackageIsDroppedSoThatALaterStartRunsAgain) {
  // The version can be read but the manifest cannot. Unlike a version that fails, this ends in a
  // finish with a false Flag and queues no retry, so starting again is up to the caller.
  Publish(true, false);
  engine::Ref<YACenter> center = YACenter::Instance();
  center->StartYAssetTask(Config());
  RunUntil([&] { return !finishes.empty(); });
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_FALSE(finishes[0].Flag);
  EXPECT_FALSE(engine::AssetPackages::Exists("easter"));
  EXPECT_TRUE(center->RetryList().empty());

  Publish();
  center->StartYAssetTask(Config());
  RunUntil([&] { return finishes.size() == 2; });
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_TRUE(finishes[1].Flag);
}

TEST_F(YACenterTest, NothingHappensBeforeADownloadWasAskedForOrForAnIncompleteConfig) {
  engine::Ref<YACenter> center = YACenter::Instance();
  bool called = false;
  center->LoadAssetAsync<engine::TextAsset>(
      "easter", "Note", [&called](auto) { called = true; }, false);
  Frames(5);
  // The callback is not called at all, not even with a failed result, so a caller cannot count on
  // an answer here.
  EXPECT_FALSE(called);
  EXPECT_FALSE(center->LoadAssetSync<engine::TextAsset>("easter", "Note", false));

  YAConfig config = Config();
  // An empty AssetPath stops the start before a package is made, yet the center counts as
  // initialised afterwards.
  config.AssetPath.clear();
  center->StartYAssetTask(config);
  EXPECT_TRUE(center->IsInit());
  EXPECT_FALSE(engine::AssetPackages::Exists("easter"));
}

TEST_F(YACenterTest, TheLoaderForwardsTheFirstReadyCallbackAndEndsProgressAtOne) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Other);
  engine::Ref<YAGameLoader> loader = YAGameLoader::Instance();
  const YAConfig* flip = loader->ConfigOf(GameYAPackage::FlipCard);
  ASSERT_TRUE(flip);
  EXPECT_EQ(flip->YAPackageName, "FlipCard");
  EXPECT_EQ(flip->AssetPath, "YAAssets/VY/iOS/FlipCard/v8") << "not Android, so iOS";
  EXPECT_EQ(loader->ConfigOf(static_cast<GameYAPackage>(7)), nullptr);
  // An empty optional means that the package is unknown. For a known one it is filled even though
  // the asset cannot be had, so has_value() says nothing about the asset itself.
  EXPECT_FALSE(loader->LoadYAssetSync<engine::TextAsset>(static_cast<GameYAPackage>(7), "Note", false).has_value());
  EXPECT_TRUE(loader->LoadYAssetSync<engine::TextAsset>(GameYAPackage::FlipCard, "Note", false).has_value());

  std::vector<std::string> calls;
  loader->InitLoader(
      GameYAPackage::FlipCard, [&calls](bool ok) { calls.push_back(ok ? "first ok" : "first failed"); },
      [&calls](float value) { calls.push_back("progress " + std::to_string(value).substr(0, 3)); });
  loader->InitLoader(
      GameYAPackage::FlipCard, [&calls](bool) { calls.push_back("second"); }, nullptr);
  YAResponse::OnLoadYAProgress("FlipCard", 0.5f);
  // The failed finish calls the first ready callback and then ends the progress at 1.0, failure or
  // not. That uses up the waiting callback, so the successful finish after it adds nothing, and
  // the second callback is not heard.
  YAResponse::OnLoadYAFinish({false, "FlipCard"});
  YAResponse::OnLoadYAFinish({true, "FlipCard"});
  EXPECT_EQ(calls, (std::vector<std::string>{"progress 0.5", "first failed", "progress 1.0"}));

  // A finish that nobody waits for leaves a progress callback where it is.
  calls.clear();
  loader->InitLoader(GameYAPackage::Easter, nullptr, [&calls](float) { calls.push_back("easter progress"); });
  YAResponse::OnLoadYAFinish({true, "EasterEgg"});
  YAResponse::OnLoadYAProgress("EasterEgg", 0.25f);
  // One entry, not two: the finish sent no closing progress value, and the callback was still
  // there to receive the 0.25.
  EXPECT_EQ(calls, (std::vector<std::string>{"easter progress"}));
}

}  // namespace
}  // namespace Tessary
