#include "picture/entering/game_asset_background_loader.h"

#include <gtest/gtest.h>

#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "picture/caches/assetbundle_cache.h"

namespace Tessary {
namespace {

class GameAssetBackgroundLoaderTest : public testing::Test {
 protected:
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
  }
  GameAssetBackgroundLoader& Loader() { return *GameAssetBackgroundLoader::Instance(); }
};

TEST_F(GameAssetBackgroundLoaderTest, AnIconIsQueuedOnceAndAFailedOneGoesToTheBack) {
  for (const char* id : {"owl", "elk", "owl", ""}) Loader().LoadImageIcon(id);
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"owl", "elk"}));
  Loader().OnImageIconLoaded(false);
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"elk", "owl"}));
  Loader().OnImageIconLoaded(true);
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"owl"}));
}

TEST_F(GameAssetBackgroundLoaderTest, TheSceneIsAskedForUntilItComesAndHeldUntilStopped) {
  Loader().StartLoadAPSceneBundle("owl");
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested());
  Loader().OnAPSceneBundleLoaded(nullptr);
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested()) << "a failure is asked again";

  auto bundle = std::make_shared<FD::AssetbundleCache>(engine::Ref<engine::Bundle>{});
  bundle->Retain();
  Loader().OnAPSceneBundleLoaded(bundle);
  EXPECT_FALSE(Loader().IsAPSceneBundleRequested());
  EXPECT_TRUE(Loader().HasAPSceneBundle());
  Loader().StartLoadAPSceneBundle("elk");
  EXPECT_FALSE(Loader().IsAPSceneBundleRequested()) << "one bundle is held already";

  Loader().StopLoadAPSceneBundleAndRelease();
  EXPECT_FALSE(Loader().HasAPSceneBundle());
  EXPECT_EQ(bundle->referenceCount(), 0);
  Loader().StartLoadAPSceneBundle("elk");
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested());
}

}  // namespace
}  // namespace Tessary
