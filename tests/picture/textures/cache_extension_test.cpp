/*
 * Runs CacheExtension against real files: pictures are encoded to PNG at the paths PathDefine
 * gives, loads are started for a RawImage, and frames run until the callbacks answer. Each outcome
 * is read from what the image shows, from the answers noted by the callbacks and from the
 * reference count of the cache entry. The main fixture creates the data manager before any load
 * starts, while a second fixture leaves it out to reach the path that fails at once. Because
 * decoding happens off the main thread, the waits poll a condition under a frame limit.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "data/data_fixture.h"
#include "data/paths/path_define.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/data_manager/data_manager.h"
#include "picture/caches/data_cache_helper.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::testing {
namespace {

/// Notes what it is asked to fit.
class SizeProbe final : public engine::Component, public ITextureSizeAdaptor {
 public:
  // The style is kept as its integer so that a whole request compares as one array: fitting 30 by
  // 20 with Top is noted as {30, 20, 1}.
  void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle adaptStyle) override {
    asked.push_back({width, height, static_cast<int>(adaptStyle)});
  }
  std::vector<std::array<int, 3>> asked;
};
ENGINE_COMPONENT(SizeProbe);

class CacheExtensionTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The loads go through the data manager's picture files, as in the game.
    FD::DataManager::Instance();
    image = engine::Node::Create("picture")->AddComponent<engine::RawImage>();
  }
  // The function returns void because ASSERT_TRUE needs that. A failed encode ends only this
  // helper, so the calling test goes on and fails later, when its load finds no file.
  static void WritePicture(const std::string& name, PicTextureType type, int side = 4) {
    engine::Image pixels;
    pixels.width = side;
    pixels.height = side;
    // Varied pixels, so that a large picture takes its time to decode.
    pixels.pixels.resize(size_t(side) * side * 4);
    // The cast keeps bits 24 to 31 of the product, so neighbouring bytes differ widely: i = 0, 1
    // and 2 give 0, 158 and 60.
    for (size_t i = 0; i < pixels.pixels.size(); ++i) pixels.pixels[i] = uint8_t(i * 2654435761u >> 24);
    auto png = engine::EncodePng(pixels);
    ASSERT_TRUE(png);
    const std::string path = PathDefine::GetPicTexturePath(name, type, PicAspectType::Normal);
    // An output stream does not create missing folders, so the folder has to exist before the file
    // is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a load can open it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
  }
  // Tells two idle states apart: 0 is an entry that is still cached but held by nobody, and -1
  // means that the cache has no such entry.
  static int Holders(const std::string& name, PicTextureType type) {
    auto entry = FD::DataCacheManager::Instance()->GetTextureCache(name, type, PicAspectType::Normal);
    return entry ? entry->referenceCount() : -1;
  }
  // Only the success of each load is noted, in the order of the answers, not which picture it was
  // for. The callback writes into the fixture.
  void Load(const std::string& name, PicTextureType type) {
    CacheExtension::LoadPicture(
        image, name, type, PicAspectType::Normal, PicSourceType::Default, LoadPriority::High,
        [this](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) { answers.push_back(bool(texture)); });
  }

  /// File loads decode off the main thread: frames run, with a moment between them, until `done` holds.
  static bool Until(const std::function<bool()>& done, int mostFrames = kMostFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame. With
    // 2000 frames and a sleep of at least 1 ms each, a wait gives up after two seconds or more.
    for (int i = 0; i < mostFrames && !done(); ++i) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, so a condition that became true in the very last frame still
    // counts.
    return done();
  }
  static constexpr int kMostFrames = 2000;
  // 1024 * 1024 * 4 gives about four million bytes to decode, against 64 bytes for the default
  // side of 4.
  static constexpr int kLargeSide = 1024;
  // Used where nothing is expected to happen, so the wait normally runs to its end: 500 frames, at
  // least half a second.
  static constexpr int kDecodeFrames = 500;

  engine::Ref<engine::RawImage> image;
  std::vector<bool> answers;
};

TEST_F(CacheExtensionTest, AnImageHoldsOneReferenceToWhatItShowsAndGivesItBack) {
  WritePicture("fox", PicTextureType::Paint_High);
  WritePicture("owl", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  EXPECT_FALSE(image->HasTexture());  // The answer comes on a later frame.
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  EXPECT_TRUE(image->HasTexture());
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 1);
  Load("owl", PicTextureType::Paint_High);
  ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
  // Showing the owl gives the fox back, yet the fox stays in the cache with a count of 0.
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 0);
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 1);
  CacheExtension::SetTexture(image, {});
  EXPECT_FALSE(image->HasTexture());
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 0);
  // Clearing the image by hand adds no answer, so the list still holds just the two loads.
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(CacheExtensionTest, AnOvertakenLoadIsDroppedAndOutsideNamesLoadNothing) {
  WritePicture("fox", PicTextureType::Paint_High);
  WritePicture("owl", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  // No frame has run since the fox was asked for, so its load is still open when this one
  // overtakes it.
  Load("owl", PicTextureType::Paint_High);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  // The extra frames give the dropped fox time to show up as a second answer, if it had not really
  // been dropped.
  Frames(10);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), -1);
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 1);
  // No frame runs between these two loads and the check, so both answers have to be given inside
  // LoadPicture.
  Load("../owl", PicTextureType::Paint_High);
  Load("missing", PicTextureType::Paint_High);
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false})) << "both fail at once";
}

TEST_F(CacheExtensionTest, ALateAnswerToAnOvertakenLoadLeavesTheNewerLoadAsItWas) {
  // Another image shares the fox's file load, so the first image's withdrawal from it still lets its answer come; the
  // owl is large enough to be decoding still by then.
  WritePicture("fox", PicTextureType::Paint_High);
  WritePicture("owl", PicTextureType::Paint_High, kLargeSide);
  engine::Ref<engine::RawImage> other = engine::Node::Create("other")->AddComponent<engine::RawImage>();
  engine::Ref<engine::Texture> foreign = engine::Texture::Create(30, 20);
  engine::Ref<TextureLoadAgent> agent;
  bool owlWasLoading = false;
  Load("fox", PicTextureType::Paint_High);
  // The callback takes `agent` by reference while it is still empty. That works because the answer
  // comes only when frames run, and `agent` is filled before that.
  CacheExtension::LoadPicture(other, "fox", PicTextureType::Paint_High, PicSourceType::Default,
                              [&](engine::Ref<engine::Texture>, PictureLoadContextInfo) {
                                // The first image has just heard its stale answer; now it shows something else.
                                owlWasLoading = agent->IsLoading();
                                // Setting a texture by hand withdraws the owl's load, so the
                                // loading flag has to be read before this line.
                                CacheExtension::SetTexture(image, foreign);
                              });
  Load("owl", PicTextureType::Paint_High);
  // Has to stand before the first frame, since the callback above uses the agent.
  agent = image->GetNode().GetComponent<TextureLoadAgent>();
  ASSERT_TRUE(Until([&] { return other->HasTexture(); }));
  // Long enough for the owl to decode, had its load gone on.
  Until([&] { return !answers.empty(); }, kDecodeFrames);
  EXPECT_TRUE(owlWasLoading) << "the fox's answer ended the owl's load";
  EXPECT_EQ(image->GetTexture(), foreign) << "the overtaken owl never lands";
  // The image's own two loads both stay unanswered: the fox's was overtaken and the owl's was
  // withdrawn.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), -1) << "its load was withdrawn, so nothing holds it";
}

TEST_F(CacheExtensionTest, TheBestLowPictureIsThePaintedOneElseTheLineDrawing) {
  WritePicture("fox", PicTextureType::NoPaint_Low);
  CacheExtension::LoadPictureSmart(image, "fox", LoadPriority::High, {});
  ASSERT_TRUE(Until([&] { return image->HasTexture(); }));
  EXPECT_EQ(Holders("fox", PicTextureType::NoPaint_Low), 1);
  // The painted file appears only after the first load, so the second call shows that the choice
  // is made afresh each time.
  WritePicture("fox", PicTextureType::Paint_Low);
  CacheExtension::LoadPictureSmart(image, "fox", LoadPriority::High, {});
  // The wait looks at the painted picture's count, because HasTexture() is still true from the
  // line drawing and would end the wait at once.
  ASSERT_TRUE(Until([&] { return Holders("fox", PicTextureType::Paint_Low) == 1; }));
  EXPECT_EQ(Holders("fox", PicTextureType::NoPaint_Low), 0);
}

TEST_F(CacheExtensionTest, SettingAForeignTextureGivesTheCachedOneBackAndCanFitTheImage) {
  WritePicture("fox", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  // Setting the texture that is already shown must not count as replacing it, or the count would
  // fall to 0.
  CacheExtension::SetTexture(image, image->GetTexture());
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 1) << "its own texture keeps the hold";
  // Added after the load has finished, so the probe's list starts with the calls below.
  engine::Ref<SizeProbe> probe = image->GetNode().AddComponent<SizeProbe>();
  engine::Ref<engine::Texture> foreign = engine::Texture::Create(30, 20);
  CacheExtension::SetTexture(image, foreign, true, TextureSizeAdaptStyle::Top);
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 0);
  EXPECT_EQ(image->GetTexture(), foreign);
  CacheExtension::SetTexture(image, {}, true);
  // Clearing with fitting asked for still reaches the probe: with no texture and no style given,
  // it is asked for 100 by 100 with style 0.
  EXPECT_EQ(probe->asked, (std::vector<std::array<int, 3>>{{30, 20, 1}, {100, 100, 0}}));
  CacheExtension::SetTexture(image, foreign);
  EXPECT_EQ(probe->asked.size(), 2u) << "no fitting unless asked";
}

TEST_F(CacheExtensionTest, ClearingBeforePaintingDropsEveryHoldButTheMiddleLineTextures) {
  WritePicture("fox", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  // An image that was hidden while it loaded never woke; once it goes, nothing of it may stay registered.
  engine::Ref<engine::Node> hidden = engine::Node::Create("hidden");
  hidden->SetActive(false);
  engine::Ref<engine::RawImage> asleep = hidden->AddComponent<engine::RawImage>();
  CacheExtension::LoadPicture(asleep, "fox", PicTextureType::Paint_High, PicSourceType::Default, {});
  // The count is 2 without a frame having run, so a picture that is already cached is handed over
  // inside the call.
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 2);
  engine::Destroy(hidden);
  // The count is read only after frames have run, which gives the destruction time to be carried
  // out.
  Frames(2);
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 1) << "the sleeping image let go";

  FD::DataCacheHelper::ClearPicCache_OnStartPaint();
  EXPECT_FALSE(image->HasTexture());
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), -1) << "nobody held it, so it went at once";
}

/// No data manager runs, so nothing answers the picture files.
class CacheExtensionAloneTest : public DataTest {};

TEST_F(CacheExtensionAloneTest, WithoutTheDataManagerALoadFailsAtOnceAndCreatesNone) {
  engine::Ref<engine::RawImage> image = engine::Node::Create("picture")->AddComponent<engine::RawImage>();
  std::vector<bool> answers;
  CacheExtension::LoadPicture(
      image, "fox", PicTextureType::Paint_High, PicAspectType::Normal, PicSourceType::Default, LoadPriority::High,
      [&](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) { answers.push_back(bool(texture)); });
  // The answer is there without a frame having run, so the failure is reported inside LoadPicture.
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The agent component exists even though the load failed, and it is not left in its loading
  // state.
  EXPECT_FALSE(image->GetNode().GetComponent<TextureLoadAgent>()->IsLoading());
  // This accessor looks without creating. Instance() would bring the manager into being and spoil
  // the check.
  EXPECT_FALSE(FD::DataManager::InstanceNotAutoCreate());
}

}  // namespace
}  // namespace Tessary::testing
