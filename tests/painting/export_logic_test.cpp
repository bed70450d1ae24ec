#include <gtest/gtest.h>

#include <filesystem>

#include "common/prompts/prompts.h"
#include "data/paths/path_define.h"
#include "engine/io/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "painting/export/pic_composer.h"
#include "painting/export/pic_saver.h"
#include "painting/export/share_manager.h"
#include "painting/playback/paint_playback_controller.h"
#include "painting/playback/paint_playback_record_context_data.h"
#include "platform/sdk/sdk_enums.h"
#include "support/test_sdk.h"

namespace Tessary {
namespace {

TEST(VideoExport, FrameCountsCapThePaintingAndKeepTwoStepsAFrame) {
  const engine::Ref<PaintPlaybackController> playback = PaintPlaybackController::Instance();
  const PaintPlaybackRecordContextData context;
  // Painting takes half as many frames as there are steps, at least 1 and at most 450, and the
  // total adds one more: 100 steps give 50 and 51, while 2000 steps would give 1000 and are held
  // at 450.
  const struct {
    int steps, paint, total;
  } kCounts[] = {{1, 1, 2}, {100, 50, 51}, {900, 450, 451}, {901, 450, 451}, {2000, 450, 451}};
  for (const auto& count : kCounts) {
    const auto counts = playback->CalcRecordFrameCount(count.steps, context);
    EXPECT_EQ(counts.paintFrameCount, count.paint) << count.steps;
    EXPECT_EQ(counts.finishStayFrameCount, 0) << "a still picture holds no frames";
    EXPECT_EQ(counts.totalFrameCount, count.total) << count.steps;
  }
  PaintPlaybackRenderTex target;
  // The target is half the size asked for on both sides, which keeps the shape: 700 by 1400
  // becomes 350 by 700. The second Prepare runs without a Release, so it must replace the first
  // target.
  target.Prepare(1024, 1024);
  EXPECT_EQ(target.current()->Width(), 512);
  target.Prepare(700, 1400);
  EXPECT_EQ(target.current()->Width(), 350);
  EXPECT_EQ(target.current()->Height(), 700);
  target.Release();
  engine::Scenes::Clear();
  engine::Frame::Clear();
  engine::DestroyAllKept();
}

TEST(VideoExport, TheEncoderOptionsKeepTheirOrderAndLeaveTheHoldOutForWallpapers) {
  // The whole text is compared, so the order of the keys counts as well as their values. The long
  // number is what 1.4 stored as a float looks like when written as a double.
  EXPECT_EQ(ShareManager::VideoOptions(false, false),
            R"({"LastFrameStayTime":1.399999976158142,"EndingFPS":30,"EndingImageNamePrefix":"VF1_"})");
  EXPECT_EQ(ShareManager::VideoOptions(true, false), R"({"EndingFPS":30,"EndingImageNamePrefix":"VF1_"})");
  const std::string animated = ShareManager::VideoOptions(false, true);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the text open.
  EXPECT_EQ(animated.rfind(R"({"LastFrameStayTime":0)", 0), 0u) << animated;
}

TEST(PictureExport, TheSdksAnswersHaveTheirTextsAndAnOddGridIsNoGrid) {
  using Kind = PicSaver::Kind;
  // The numbers are read by kind. 0 is success for all three, but failure is -1 in the photo rows
  // and 1 in the video and wallpaper rows, and only the photo rows have a 2 for missing access.
  const struct {
    Kind kind;
    int result;
    const char* text;
  } kTexts[] = {{Kind::PhotoAlbum, 0, "Image saved successfully!"},
                {Kind::PhotoAlbum, -1, "Image save failed!"},
                {Kind::PhotoAlbum, 2, "Storage access is needed to download your picture!"},
                {Kind::VideoAlbum, 1, "Video save failed!"},
                {Kind::VideoAlbum, 0, "Video saved successfully!"},
                {Kind::Wallpaper, 0, "set success"},
                {Kind::Wallpaper, 1, "set fail"}};
  for (const auto& expected : kTexts) {
    EXPECT_EQ(PicSaver::ResultText(expected.kind, expected.result), std::optional<std::string_view>(expected.text));
  }
  EXPECT_EQ(PicSaver::ResultText(Kind::Wallpaper, 5), std::nullopt) << "any other answer shows nothing";
  // Three pictures cannot fill the grid, so no image is composed.
  EXPECT_EQ(PicComposer::CreateComposedTex(true, {"a", "b", "c"}), std::nullopt);
  // The sizes fit square cells: four pictures as 2 by 2 cells of 1024, two as 2 by 1 cells of 512,
  // six as 2 by 3 cells of 800.
  EXPECT_EQ(PicComposer::ComposedSize(4, true), (std::pair{2048, 2048}));
  EXPECT_EQ(PicComposer::ComposedSize(2, false), (std::pair{1024, 512}));
  EXPECT_EQ(PicComposer::ComposedSize(6, true), (std::pair{1600, 2400}));
}

/// Refuses storage access and counts the questions.
class RefusingPrompts final : public Prompts {
 public:
  // Installing the prompts gives their ownership away, so the count is shared with the test, which
  // can go on reading it.
  explicit RefusingPrompts(std::shared_ptr<int> asked) : asked_(std::move(asked)) {}
  void ShowTip(const std::string&, float) override {}
  void ShowMessage(const std::string&, const std::string&, std::function<void()>) override {}
  void OpenTopMask(bool) override {}
  void CloseTopMask() override {}
  // Answers within the call, so the refusal has already taken effect when the save returns and no
  // frames are needed.
  void AskStorageAccess(std::function<void(bool)> onResult) override {
    ++*asked_;
    onResult(false);
  }

 private:
  std::shared_ptr<int> asked_;
};

TEST(PictureExport, AnAlbumSaveAsksForStorageFirstAndTheNativeAnswerIsShownInTheSystemBox) {
  engine::Ref<testing::TestSdk> sdk = testing::InstallTestSdk();
  auto asked = std::make_shared<int>(0);
  Prompts::Install(std::make_unique<RefusingPrompts>(asked));
  PicSaver* saver = PicSaver::Instance();
  saver->SavePictureToPhotoAlbumOrSetWallpaper("pic_1", false);
  EXPECT_EQ(*asked, 1) << "refused: nothing is saved";
  saver->SavePictureToPhotoAlbumOrSetWallpaper("../pic_1", true);
  EXPECT_EQ(*asked, 1) << "a wallpaper needs no storage access";

  // The test plays the native side here and raises the result itself. Nothing was saved before it,
  // so the message depends on this answer alone.
  sdk->onSaveToPhotoAlbumResult(SDK::SavePhotoResult::Success);
  EXPECT_EQ(sdk->systemMessages, std::vector<std::string>{"|Image saved successfully!"});
  engine::DestroyAllKept();
}

TEST(PictureExport, AnImageOrAGridIsSharedAsAFileAndNothingToShareAnswersFalse) {
  const engine::Ref<testing::TestSdk> sdk = testing::InstallTestSdk();
  ASSERT_TRUE(sdk);
  ShareManager* share = ShareManager::Instance();
  std::vector<bool> answers;
  // Both calls must answer before they return: no frame runs before the answers are compared, and
  // their order in the list is the order of the calls.
  share->ShareTextureToSocial("pic_1", std::nullopt, [&](bool ok) { answers.push_back(ok); });
  share->ComposeAndSharePicToSocial({"a", "b", "c"}, true, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "no image, and an odd grid, share nothing";

  const std::string file = PathDefine::GetTempCacheFilePath("pic_share_test.png");
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // A file left by an earlier run would satisfy the check below, so it is removed first.
  std::filesystem::remove(file);
  // The callback is empty, which sharing must accept. The file has to be written within the call,
  // as it is looked for at once.
  share->ShareTextureToSocial("pic_share_test", engine::Image::Blank(4, 4, engine::PixelFormat::RGBA32), {});
  EXPECT_TRUE(std::filesystem::exists(file)) << "the image goes to the share sheet as a file named after the picture";
  std::filesystem::remove(file);
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Tessary
