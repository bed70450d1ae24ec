/*
 * Drives the recovery of a picture's painted images with a scripted replay in place of a real one.
 * The fake goes into PictureSlots::recoveryPlayback, the fixture asks PaintRecoverTools for a
 * recovery and runs engine frames until the callback answers, and the tests then inspect the image
 * files, the save record and the recovery events. The fake's model, render target and switches are
 * static fields, so a test sets them before it calls Recover and TearDown empties the model and
 * target again. Output lands under the persistent data path, which is deleted after each test.
 */
#include "picture/recovery/paint_recover_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/routine.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/slots.h"

namespace Tessary {
namespace {

/// A finished picture of two colour groups, {1, 2} and {3}, on a 10-wide grid.
std::shared_ptr<PaintTextureData> Model(const std::string& id) {
  auto data = std::make_shared<PaintTextureData>();
  data->picNameID = id;
  data->width = data->height = 10;
  for (const std::vector<int>& ids : {std::vector<int>{1, 2}, std::vector<int>{3}}) {
    auto group = std::make_shared<RoomGroup>();
    for (int roomID : ids) {
      auto room = std::make_shared<Room>(Room::RoomGridStructureType::CompressedList);
      room->roomID = roomID;
      // On a 10-wide grid, index 11 * n is the pixel (n, n): region 2 has centre 22, which is x 2,
      // y 2. The steps expected of a rebuilt record can be read straight off the ids this way.
      room->centerGrid = 11 * roomID;
      group->Add(room);
    }
    data->roomGroups.push_back(group);
  }
  return data;
}

/// The replay as recovery sees it, played by hand: it prepares at once and ends as soon as it is played.
struct FakePlayback {
  // Handed to the preparation callback as its result; false plays a replay that could not be
  // prepared.
  static inline bool prepares = true;
  // When false, play returns false and does not call its callback, so the caller has nothing but
  // the return value to go by.
  static inline bool plays = true;
  static inline int resets = 0;
  static inline std::shared_ptr<PaintTextureData> model;
  static inline engine::Ref<engine::RenderTarget> target;

  // Restores the switches and the counter, which are static and would otherwise carry over from
  // the test before. It leaves model and target alone.
  static void Install() {
    prepares = plays = true;
    resets = 0;
    // The lambdas capture nothing and read the static fields when they are called, so a test may
    // change a switch or the model after this has run.
    PictureSlots::recoveryPlayback = {
        .breakAndReset = [] { ++resets; },
        .preprocessWithoutScene = [](const std::string&, std::function<void(bool)> done) { done(prepares); },
        .paintTextureData = [] { return model; },
        .play =
            [](const std::string&, std::function<void()> done) {
              if (!plays) return false;
              // The end is reported from inside play, before play itself returns, so the code
              // under test has to cope with a callback that arrives that early.
              done();
              return true;
            },
        .playToEnd = [] {},
        .playbackTexture = [] { return target; },
    };
  }
};

class PaintRecoverToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    // TearDown removes the whole data path, so the folders have to be made again for each test.
    std::filesystem::create_directories(PathDefine::PicTexFolderPath());
    std::filesystem::create_directories(PathDefine::PicSaveFolderPath());
    FakePlayback::Install();
    // The listener object is the key under which TearDown removes this handler; the lambda holds
    // the fixture, which must not be called after the test ends.
    GameResponse::Data::onPicDataRecovered.Add(
        &listener, [this](const std::shared_ptr<PicDataRecoveredArgs>& args) { recovered.push_back(args->picNameID); });
  }
  void TearDown() override {
    GameResponse::Data::onPicDataRecovered.RemoveAll(&listener);
    PictureSlots::recoveryPlayback = {};
    FakePlayback::model.reset();
    // Destroys the render target first and then drops the reference to it, since the static field
    // outlives the test.
    engine::DestroyImmediate(FakePlayback::target);
    FakePlayback::target = {};
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    std::filesystem::remove_all(PathDefine::persistentDataPath());
  }
  /// Recovers the picture and runs frames until it answers.
  std::optional<bool> Recover(const std::string& id, PicAspectType aspect) {
    // Stays empty until the callback runs. Comparing the result with true or false therefore also
    // fails when no answer came within the 30 frames, half a second of engine time.
    std::optional<bool> answer;
    PaintRecoverTools::Instance()->RecoverPic(id, aspect, [&answer](bool success) { answer = success; });
    for (int frame = 0; frame < 30 && !answer; ++frame) engine::Frame::Run(1.0 / 60);
    return answer;
  }
  static std::optional<glm::ivec2> ImageSize(const std::string& id, PicTextureType kind, PicAspectType aspect) {
    // A missing file and one that does not decode both give an empty result, which equals no
    // expected size.
    auto bytes = engine::ReadFile(PathDefine::GetPicTexturePath(id, kind, aspect));
    if (!bytes) return std::nullopt;
    auto image = engine::DecodeImage(*bytes);
    if (!image) return std::nullopt;
    return glm::ivec2{image->width, image->height};
  }

  engine::Object listener;
  std::vector<std::string> recovered;
};

TEST_F(PaintRecoverToolsTest, BothPaintedImagesAreRebuiltFromTheReplayAtTheirSizes) {
  auto window = engine::Window::Open({.size = {64, 64}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  // The replay targets are small and the files are not: a square 64 x 64 becomes 400 and 1024
  // wide, and a 32 x 64 wallpaper becomes 350 x 700 and 700 x 1400, keeping its 1 : 2 shape.
  const struct {
    const char* id;
    PicAspectType aspect;
    glm::ivec2 target, low, high;
  } cases[] = {{"owl", PicAspectType::Normal, {64, 64}, {400, 400}, {1024, 1024}},
               {"elk", PicAspectType::Wallpaper, {32, 64}, {350, 700}, {700, 1400}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    FakePlayback::model = Model(c.id);
    engine::DestroyImmediate(FakePlayback::target);
    FakePlayback::target = engine::RenderTarget::Create(c.target.x, c.target.y, {.depth = false});
    // Red full and blue zero are the two channels checked below; a blank white or black image
    // would fail one of them.
    FakePlayback::target->Clear({1, 0.5f, 0, 1});
    EXPECT_EQ(Recover(c.id, c.aspect), true);
    EXPECT_EQ(ImageSize(c.id, PicTextureType::Paint_Low, c.aspect), c.low);
    EXPECT_EQ(ImageSize(c.id, PicTextureType::Paint_High, c.aspect), c.high);
    auto high = engine::DecodeImage(
        *engine::ReadFile(PathDefine::GetPicTexturePath(c.id, PicTextureType::Paint_High, c.aspect)));
    ASSERT_TRUE(high);
    EXPECT_EQ(high->pixels[0], 255) << "the replay's picture, not a blank image";
    EXPECT_EQ(high->pixels[2], 0);
    // Without a record of the player's, every region is painted once, colour group by colour group.
    const std::optional<PictureSaveData> record = FileHelper::LoadPicSaveData(c.id);
    ASSERT_TRUE(record);
    // Each step is region id, x, y. Region 2, for example, has centre index 22 and is recorded as
    // {2, 2, 2}.
    EXPECT_EQ(record->record.steps, (std::vector<StepInfo>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    EXPECT_FALSE(record->timestamp.empty());
  }
  EXPECT_EQ(recovered, (std::vector<std::string>{"owl", "elk"}));
  EXPECT_EQ(FakePlayback::resets, 4) << "the replay is reset before and after each";
}

// No render target is set here, so playbackTexture returns an empty reference although the replay
// prepares and plays to its end.
TEST_F(PaintRecoverToolsTest, WithoutAReplayPictureNothingIsWrittenAndTheRecoveryFails) {
  FakePlayback::model = Model("fox");
  // The player's own record, which paints every region, stays as it is.
  PictureSaveData players{
      .picNameID = "fox", .timestamp = "42", .record = {.steps = {{3, 0, 0}, {1, 1, 1}, {2, 2, 2}}}};
  // The steps start with region 3, unlike the order a rebuilt record would have, so a replaced
  // record would show in the comparison below.
  ASSERT_TRUE(FileHelper::SavePicData(players));
  EXPECT_EQ(Recover("fox", PicAspectType::Normal), false);
  EXPECT_FALSE(
      FileUtil::Exists(PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_Low, PicAspectType::Normal)));
  EXPECT_FALSE(
      FileUtil::Exists(PathDefine::GetPicTexturePath("fox", PicTextureType::Paint_High, PicAspectType::Normal)));
  EXPECT_TRUE(recovered.empty()) << "no recovery is announced";
  EXPECT_EQ(FileHelper::LoadPicSaveData("fox")->record.steps, players.record.steps);

  EXPECT_EQ(Recover("", PicAspectType::Normal), false);
  // The switches stay off once set: this call fails at play, and the last one already fails at
  // preparation.
  FakePlayback::plays = false;
  EXPECT_EQ(Recover("fox", PicAspectType::Normal), false) << "a replay that cannot start answers at once";
  FakePlayback::prepares = false;
  EXPECT_EQ(Recover("fox", PicAspectType::Normal), false);
  EXPECT_TRUE(recovered.empty());
}

}  // namespace
}  // namespace Tessary
