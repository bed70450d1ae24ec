/*
 * Drives the background loader frame by frame against picture files that answer only when the test
 * says so. Loader requests reach HeldPictureFiles through the running proxy, which notes the id
 * and holds the callback; the test then calls it with success or failure. Time moves in fixed
 * steps of a second, which makes the pause before a retry countable in frames. A frame has to run
 * before an answer is given, because the callback is stored only once the loader has asked.
 */
#include "picture/entering/game_asset_background_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/files/picture_files.h"

namespace Tessary {
namespace {

/// Picture files whose bundle and background thumbnail loads wait for the test to answer them.
class HeldPictureFiles final : public FD::PictureFiles {
 public:
  // Overrides with empty bodies drop their callbacks, so a loader that used one of these routes
  // would never get an answer.
  void LoadImageData(std::string_view, LoadPriority, bool, ImageDataProgress, ImageDataCallback, int) override {}
  void LoadImageDataWithLoadType(std::string_view, LoadPriority, ImageDataLoadType, ImageDataCallback, int) override {}
  std::pair<bool, bool> CheckIfPicNeedUpdateFromNet(std::string_view, PicMD5Type) const override { return {}; }
  std::optional<std::vector<uint8_t>> LoadPictureBytesImmediate(std::string_view, PicTextureType,
                                                                PicAspectType) const override {
    return std::nullopt;
  }
  void AbortImageDataLoading(std::string_view, bool) override {}
  void LoadPicture(std::string_view, PicTextureType, PicAspectType, PicSourceType, LoadPriority, bool, TextureCallback,
                   int) override {}
  engine::Ref<engine::Texture> LoadPictureImmediateNotCache(std::string_view, PicTextureType,
                                                            PicAspectType) const override {
    return {};
  }
  void LoadImageDataFromNetInBackground(std::string_view, BackgroundCallback) override {}
  void LoadImageIconFromNetInBackground(std::string_view picNameID, BackgroundCallback onFinish) override {
    iconsAsked.emplace_back(picNameID);
    icon = std::move(onFinish);
  }
  void AbortPictureLowLoading(std::string_view, PicTextureType, PicAspectType, PicSourceType) override {}
  void LoadAssetbundle(AssetbundleType, std::string_view picNameID, LoadPriority, bool, ImageDataProgress,
                       BundleCallback onFinish, int) override {
    bundlesAsked.emplace_back(picNameID);
    bundle = std::move(onFinish);
  }
  void LoadAssetbundle(AssetbundleType, std::string_view, LoadPriority, AssetbundleLoadType, ImageDataProgress,
                       BundleCallback, int) override {}
  void AbortAPSceneAssetbundleLoading(std::string_view, bool) override {}
  void AbortFADataAssetbundleLoading(std::string_view, bool) override {}

  std::vector<std::string> iconsAsked, bundlesAsked;
  // One slot for each kind of load: a new request replaces the callback of the one before, so a
  // test answers before it lets the next request come.
  BackgroundCallback icon;
  BundleCallback bundle;
};

class GameAssetBackgroundLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Time::SetFixedStep(1.0);
    // The proxy gets the address of a fixture member, so TearDown has to clear it before the
    // fixture is destroyed.
    FD::RunningProxy<FD::PictureFiles>::Set(&files);
  }
  void TearDown() override {
    FD::RunningProxy<FD::PictureFiles>::Set(nullptr);
    engine::Time::SetFixedStep(std::nullopt);
    engine::Time::Reset();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    // The loader must not outlive a test: the first one ends with "owl" still queued, and the next
    // expects to begin with an empty queue.
    engine::DestroyAllKept();
  }
  GameAssetBackgroundLoader& Loader() { return *GameAssetBackgroundLoader::Instance(); }
  /// Lets `seconds` frames of a second each pass.
  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // The clock moves before the update, so the first frame runs at second 1, not 0.
      engine::Time::Advance(1.0);
      Loader().Update();
    }
  }

  HeldPictureFiles files;
};

TEST_F(GameAssetBackgroundLoaderTest, AnIconIsQueuedOnceAndAFailedOneGoesToTheBack) {
  // The second "owl" finds itself queued already and adds nothing.
  for (const char* id : {"owl", "elk", "owl", ""}) Loader().LoadImageIcon(id);
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"owl", "elk"}));
  Run(1);
  files.icon(false);
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"elk", "owl"}));
  Run(1);
  files.icon(true);
  // Only success takes an icon out of the queue; "owl" remains from its failure and waits for
  // another try.
  EXPECT_EQ(Loader().ImageIconQueue(), (std::deque<std::string>{"owl"}));
  EXPECT_EQ(files.iconsAsked, (std::vector<std::string>{"owl", "elk"}));
}

TEST_F(GameAssetBackgroundLoaderTest, AFailedIconRestsWhileTheOthersGoOn) {
  Loader().LoadImageIcon("owl");
  Run(1);
  files.icon(false);
  Loader().LoadImageIcon("elk");
  Run(1);
  files.icon(true);
  // A thumbnail that the CDN keeps refusing is not fetched again every frame.
  Run(static_cast<int>(GameAssetBackgroundLoader::kRetryPauseSeconds) - 3);
  EXPECT_EQ(files.iconsAsked, (std::vector<std::string>{"owl", "elk"}));
  // "owl" failed at second 1 and the clock now stands two short of the full pause after that. The
  // second of these frames completes the pause, and "owl" is asked for again.
  Run(2);
  EXPECT_EQ(files.iconsAsked, (std::vector<std::string>{"owl", "elk", "owl"}));
  files.icon(true);
  EXPECT_TRUE(Loader().ImageIconQueue().empty());
}

TEST_F(GameAssetBackgroundLoaderTest, TheSceneIsAskedForUntilItComesAndHeldUntilStopped) {
  Loader().StartLoadAPSceneBundle("owl");
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested());
  Run(1);
  files.bundle(nullptr, {}, -1);
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested()) << "a failure is asked again";
  // The failure came at second 1, so this stops one second before the pause is over, and the
  // single frame after it brings the second request.
  Run(static_cast<int>(GameAssetBackgroundLoader::kRetryPauseSeconds) - 1);
  EXPECT_EQ(files.bundlesAsked.size(), 1u) << "a scene that did not come rests before it is asked for again";
  Run(1);
  ASSERT_EQ(files.bundlesAsked, (std::vector<std::string>{"owl", "owl"}));

  auto bundle = std::make_shared<FD::AssetbundleCache>(engine::Ref<engine::Bundle>{});
  // Stands for the reference that a finished load hands to its receiver. The loader owns it from
  // then on, and the count of 0 after the stop shows that it was given back exactly once.
  bundle->Retain();
  files.bundle(bundle, {}, -1);
  EXPECT_FALSE(Loader().IsAPSceneBundleRequested());
  EXPECT_TRUE(Loader().HasAPSceneBundle());
  Loader().StartLoadAPSceneBundle("elk");
  EXPECT_FALSE(Loader().IsAPSceneBundleRequested()) << "one bundle is held already";

  Loader().StopLoadAPSceneBundleAndRelease();
  EXPECT_FALSE(Loader().HasAPSceneBundle());
  EXPECT_EQ(bundle->referenceCount(), 0);
  Loader().StartLoadAPSceneBundle("elk");
  EXPECT_TRUE(Loader().IsAPSceneBundleRequested());
  Run(1);
  EXPECT_EQ(files.bundlesAsked.back(), "elk") << "a new request is asked for at once";
}

}  // namespace
}  // namespace Tessary
