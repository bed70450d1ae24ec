// A picture painted by taps, its time-lapse recorded by the game and encoded by the desktop's native side: the MP4
// plays from the empty picture to the finished one.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <vector>

#include "desktop/companion/media/video_maker.h"
#include "desktop/video_frames.h"
#include "engine/io/file.h"
#include "engine/render/render_system.h"
#include "painting/export/share_manager.h"
#include "painting/painting_fixture.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/container/image_data_parser.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

namespace fs = std::filesystem;

using desktop_test::FrameBrightness;

using PaintingVideoTest = painting_test::PaintingRenderTest;

TEST_F(PaintingVideoTest, TheExportedVideoPlaysFromTheEmptyPictureToTheFinishedOne) {
  auto bytes = engine::ReadFile(painting_test::Cdn() / "ImageDatas/ladybird_leaf.npic");
  ASSERT_TRUE(bytes) << bytes.message();
  std::optional<ImageData> picture = ImageDataParser::ToImageData(*bytes);
  ASSERT_TRUE(picture);
  // The parsed picture is moved into the fixture here; from now on it is reached through the
  // controller.
  Open(std::move(*picture), "ladybird_leaf");
  for (const auto& group : controller->GetCurrentPaintTextureData()->roomGroups) {
    // The group's colour has to be selected before its rooms are tapped.
    SelectColor(group->groupID);
    for (const auto& room : group->rooms) {
      // Asked right before each tap, so a room that is painted by then is left alone.
      if (!controller->GetCurrentRuntimeData()->IsPainted(*room)) Tap(CenterOf(room->roomID));
    }
  }
  ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == PaintController::State::Finished; }));
  Frames(10);

  bool prepared = false;
  // The answer comes through the callback while frames run. A false answer leaves `prepared`
  // unset, and the wait below then fails the test.
  PaintPlaybackHelper::Preprocess("ladybird_leaf", PaintPlaybackType::OnPaintFinish, [&](bool ok) { prepared = ok; });
  ASSERT_TRUE(RunFramesUntil([&] { return prepared; }));
  auto context = std::make_shared<PaintPlaybackRecordContextData>();
  context->InitDefaultParams("ladybird_leaf");
  // Starts at -1 so that any reported count, even 0, ends the wait below.
  int total = -1;
  context->onAllFinish = [&](int frames) { total = frames; };
  PaintPlaybackHelper::PlayAndRecord("ladybird_leaf", context);
  ASSERT_TRUE(RunFramesUntil([&] { return total >= 0; }));

  const fs::path video = ShareManager::VideoCachePath("ladybird_leaf");
  desktop::companion::VideoMaker maker;
  // Takes the frames that the recording left in the cache folder and writes the MP4 to `video`.
  maker.CreateVideo(PathDefine::VideoRecordFrameCacheFolderPath(), video, ShareManager::kVideoFps,
                    ShareManager::VideoOptions(false, false), desktop::companion::VideoMaker::Outcome::Success);
  // CreateVideo's work has to be over before the file is measured.
  maker.WaitIdle();
  const std::vector<double> brightness = FrameBrightness(video);
  // With total = 40 the video must give at least 41 brightness values.
  ASSERT_GE(brightness.size(), static_cast<size_t>(total + 1)) << "every recorded frame, then the held last one";
  // The first frame is the finished picture, the second the empty one, the last the finished one again.
  EXPECT_GT(brightness[1], 210) << "the second frame is the empty picture, white paper and lines";
  // Paint darkens the white paper, so the finished picture must measure at least 25 below the
  // empty one.
  EXPECT_LT(brightness.back(), brightness[1] - 25) << "the last is the finished one";
  EXPECT_NEAR(brightness.front(), brightness.back(), 2);
  // Compares neighbours from frame 2 on, leaving out the jump from the finished picture to the
  // empty one. With total = 40 the last pair is frames 38 and 39, within the size asserted above.
  // A rise of up to 3 is tolerated.
  for (size_t i = 2; i + 1 < static_cast<size_t>(total); ++i) {
    EXPECT_LE(brightness[i + 1], brightness[i] + 3) << "each frame paints more: " << i;
  }
}

}  // namespace
}  // namespace Tessary
