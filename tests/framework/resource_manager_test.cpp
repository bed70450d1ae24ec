/*
 * Checks loading by path, at once and over several frames, against small files written under the
 * fixture's root. Asynchronous loads need real time as well as frames, so the tests alternate
 * short sleeps with frames until a condition holds. Both kinds of load share one cache: a path
 * loaded at once makes a later asynchronous request call back inside the call. The last tests
 * cover the configuration that leads from a resource path to a bundle name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/io/bundle.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/resource_root_fixture.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/asset_config.h"
#include "framework/resources/resource_define.h"
#include "framework/resources/resource_manager.h"

namespace Game {
namespace {

class ResourceManagerTest : public engine::ResourceRootTest {
 protected:
  void WriteFiles() override {
    Write("cfg/x.txt", "x");
    Write("a/b.txt", "b");
    Write("ui/prefabs/common/ui_root.xml", R"(<Node name="Root"/>)");
  }
  // Parent directories are made first because an ofstream does not create them. The stream is a
  // temporary, closed at the end of its statement, so a load that follows finds the whole text on
  // disk.
  void Write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(1.0 / 60);
  }
  /// Runs frames until `done`, giving the loading threads real time; at most five seconds.
  static void FramesUntil(const std::function<bool()>& done) {
    // The condition is asked before each round, so one already met costs neither sleep nor frame.
    // Running out of rounds is no failure in itself; the assertions after the call have to notice
    // it.
    for (int i = 0; i < 5000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
  }
  static ResourceManager& Manager() { return *ResourceManager::Instance(); }
};

TEST_F(ResourceManagerTest, ALoadDropsTheExtensionTextAndCachesUnderThePathAsAsked) {
  engine::Ref<engine::TextAsset> first = Manager().Load<engine::TextAsset>("cfg/x.txt");
  ASSERT_TRUE(first);
  // The key is the text as it was passed, extension included, so "cfg/x" is a different entry even
  // though it leads to the same file.
  EXPECT_TRUE(Manager().IsCached("cfg/x.txt"));
  EXPECT_FALSE(Manager().IsCached("cfg/x"));
  EXPECT_EQ(Manager().Load<engine::TextAsset>("cfg/x.txt"), first);
  EXPECT_TRUE(Manager().Load<engine::TextAsset>("a.png/b.png"));  // Every ".png" goes: a/b.
  EXPECT_FALSE(Manager().Load<engine::Layout>("cfg/x.txt"));      // Cached as text: empty, and still cached.
  EXPECT_TRUE(Manager().IsCached("cfg/x.txt"));
  EXPECT_FALSE(Manager().Load<engine::TextAsset>(""));
}

TEST_F(ResourceManagerTest, ResourcePathsFindTheStoresSnakeCaseFiles) {
  // A space, or a capital that begins a word, turns into one underscore, and the two together
  // still give only one. A run of capitals stays whole up to the one that begins the next word:
  // "UIRoot" gives ui_root.
  EXPECT_EQ(ResourceDefine::StorePath("UI/Prefabs/Common/UI Root"), "ui/prefabs/common/ui_root");
  EXPECT_EQ(ResourceDefine::StorePath("UI/Prefabs/NewPanel_GameMainWindow/GameMainWindow"),
            "ui/prefabs/new_panel_game_main_window/game_main_window");
  EXPECT_EQ(ResourceDefine::StorePath("UI/Atlas/ui_main"), "ui/atlas/ui_main");
  EXPECT_EQ(ResourceDefine::StorePath("UIRoot"), "ui_root");
  EXPECT_TRUE(Manager().Load<engine::Layout>("UI/Prefabs/Common/UI Root"));
}

TEST_F(ResourceManagerTest, AnAsynchronousLoadOfACachedPathCallsBackAtOnceProgressFirst) {
  // Fills the cache beforehand; otherwise the callbacks would have to wait for later frames and
  // the list would still be empty when compared.
  ASSERT_TRUE(Manager().Load<engine::TextAsset>("cfg/x"));
  std::vector<std::string> calls;
  Manager().LoadAsync<engine::TextAsset>(
      "cfg/x", [&calls](engine::Ref<engine::TextAsset> asset) { calls.push_back(asset ? "finish" : "empty"); },
      [&calls](float progress) { calls.push_back("progress " + std::to_string(static_cast<int>(progress))); });
  EXPECT_EQ(calls, (std::vector<std::string>{"progress 1", "finish"}));
}

TEST_F(ResourceManagerTest, TwoRequestsForOnePathShareOneLoadInRequestOrder) {
  std::vector<std::string> calls;
  Manager().LoadAsync<engine::TextAsset>(
      "cfg/x", [&calls](engine::Ref<engine::TextAsset> a) { calls.push_back(a ? "first" : "first empty"); });
  // Asked before any frame has run, so the path is still loading and this request joins the one
  // above.
  Manager().LoadAsync<engine::TextAsset>(
      "cfg/x", [&calls](engine::Ref<engine::TextAsset> a) { calls.push_back(a ? "second" : "second empty"); });
  EXPECT_TRUE(Manager().IsLoading("cfg/x"));
  FramesUntil([&calls] { return calls.size() >= 2; });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(Manager().IsCached("cfg/x"));
  EXPECT_FALSE(Manager().IsLoading("cfg/x"));
}

TEST_F(ResourceManagerTest, ClearingAbortsLoadsWithoutCallingBackAndALaterLoadStartsAfresh) {
  int calls = 0;
  Manager().LoadAsync<engine::TextAsset>("cfg/x", [&calls](engine::Ref<engine::TextAsset>) { ++calls; });
  Manager().Clear();
  int waited = 0;
  // The condition counts its own calls, so the wait ends after a number of rounds and not on a
  // result: the 201st question is the first to give true, after 200 rounds of at least 1 ms each.
  FramesUntil([&waited] { return ++waited > 200; });  // Long past the load's own end.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Manager().IsCached("cfg/x"));
  // The counter is shared with the cleared request, which is why it is checked to be zero before
  // this second load starts.
  Manager().LoadAsync<engine::TextAsset>("cfg/x", [&calls](engine::Ref<engine::TextAsset>) { ++calls; });
  FramesUntil([&calls] { return calls != 0; });
  EXPECT_EQ(calls, 1);
}

TEST_F(ResourceManagerTest, SeveralLoadsEndWithOneCompletionAfterEveryPathsOwn) {
  std::vector<std::string> calls;
  // With an empty list the final callback does not run inside the call, unlike with the cached
  // list below.
  Manager().LoadMultiAsync({}, [&calls] { calls.push_back("all"); });
  EXPECT_TRUE(calls.empty());
  // With both paths cached the batch completes before LoadMultiAsync returns, so its calls can be
  // compared without running frames.
  ASSERT_TRUE(Manager().Load<engine::TextAsset>("cfg/x"));
  ASSERT_TRUE(Manager().Load<engine::Layout>("ui/prefabs/common/ui_root"));
  std::vector<float> progress;
  // The callbacks take the base type Object, which lets one list mix a text and a layout. Progress
  // is the share of finished paths: 1 of 2 gives 0.5, 2 of 2 gives 1.
  Manager().LoadMultiAsync(
      {{"cfg/x", [&calls](engine::Ref<engine::Object>) { calls.push_back("x"); }},
       {"ui/prefabs/common/ui_root", [&calls](engine::Ref<engine::Object>) { calls.push_back("root"); }}},
      [&calls] { calls.push_back("all"); }, [&progress](float value) { progress.push_back(value); });
  EXPECT_EQ(calls, (std::vector<std::string>{"x", "root", "all"}));
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1}));
}

TEST(AssetConfigToolsTest, LinesAreTrimmedAndLinesWithoutBothPartsSkipped) {
  // Two entries come out. The blank line and "lonely" have no second part and "|x|" has nothing
  // before its bar, while the surplus "extra" does not cost its line the entry.
  const auto configs = AssetConfigTools::ParseConfig("  UI/a.png | bundle1  \n\nlonely\n|x|\nUI/b.txt|bundle2|extra\n");
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs[0].pathInResources, "UI/a.png");
  EXPECT_EQ(configs[0].bundleName, "bundle1");
  EXPECT_EQ(configs[1].bundleName, "bundle2");
}

TEST_F(ResourceManagerTest, TheBundleConfigurationFindsPathsWithOrWithoutTheirExtension) {
  // One path is listed twice: a lookup answers with the first bundle, while Configs() keeps both
  // lines.
  Write("config/build_info_temp.txt", " UI/a.png | bundle1 \nUI/a.png|second\n");
  AssetBundleManager& bundles = *AssetBundleManager::Instance();
  std::string name;
  EXPECT_TRUE(bundles.TryGetAssetBundleName("UI/a.png", name));
  EXPECT_EQ(name, "bundle1");
  // Emptied so that the earlier answer cannot pass for the next one.
  name.clear();
  EXPECT_TRUE(bundles.TryGetAssetBundleName("UI/a", name));
  EXPECT_EQ(name, "bundle1");
  EXPECT_FALSE(bundles.TryGetAssetBundleName("UI/b", name));
  EXPECT_FALSE(bundles.GetAssetBundle("bundle1"));  // Listed, never loaded.
  EXPECT_EQ(bundles.Configs().size(), 2u);
}

}  // namespace
}  // namespace Game
