/*
 * Checks the discs that spread over a region when it is filled: how they share the three mask
 * channels G, B and A, what they draw, and how their size and duration are worked out. The fixture
 * builds a small picture, creates a PaintProcessor for it and attaches the animation to a node.
 * PlayPaintRoom writes the colour and marks the region in the special mask, Tick advances the
 * discs, and PreTick retires the finished ones and clears their marks. The last test works on a
 * PaintRoomAnimRenderer alone and needs no picture.
 */
#include "picture/paint/paint_room_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "picture/container/image_data_parser.h"
#include "picture/model/paint_setting.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"
#include "picture/textures/paint_texture.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::LinePng;
using testing_support::LogCapture;
using testing_support::PictureTest;

/// 9 x 2: five one-column regions 1 to 5 at x 0, 2, 4, 6, 8 between lines, and a sub-colour part 6 on region 1.
ImageData Columns() {
  ImageData data;
  // One factor for each of the 9 * 2 pixels. Columns 1, 3, 5 and 7 are set in both rows, x + 9
  // being the pixel below x, and these lines keep the five regions apart.
  std::vector<uint8_t> factors(18, 0);
  for (int x : {1, 3, 5, 7}) factors[x] = factors[x + 9] = 255;
  data.imageBytes = LinePng(9, 2, factors);
  data.imageIconBytes = {1};
  for (int id = 1; id <= 5; ++id) {
    // Column 2 * (id - 1) puts region 4 at x 6, for example, and 50 * id gives each region its own
    // red, up to 250.
    data.metaData.roomDatas.push_back({.id = id, .valid = 1, .px = 2 * (id - 1), .py = 0, .R = 50 * id});
  }
  // The part owns the lower pixel of region 1's column: x 0, y 1 is index 1 * 9 + 0 = 9, given
  // below as a run of length 1 starting at 9.
  data.metaData.roomDatas.push_back({.id = 6, .parent = 1, .valid = 1, .px = 0, .py = 1, .useAreaData = 1});
  data.roomAreaDataBytes =
      ImageDataParser::RoomAreaDataToBytes({.datas = {{.roomID = 6, .indexList = {9}, .sizeList = {1}}}});
  return data;
}

class PaintRoomAnimationTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    PaintSetting::AllowPaintTween = true;
    model = Process(std::make_shared<const ImageData>(Columns())).model;
    ASSERT_TRUE(model);
    bool ready = false;
    // Creation finishes through a callback, so frames are run until it fires; the tests read the
    // processor's textures directly afterwards.
    processor.Create(model, [&ready] { ready = true; });
    ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
    animation = managerNode->AddComponent<PaintRoomAnimation>();
    animation->Init();
    animation->InitRenderBuffer(model->width, model->height);
    animation->ResetData();
  }
  // The index is y * 9 + x, so 0 and 9 are the two pixels of region 1's column and 2 is the top of
  // region 2.
  Color16_BARG4444 Mask(int index) { return processor.GetSpecialMaskTexture()->GetPixel16(index); }
  // Starts the disc at the region's own top pixel, the same column formula as in Columns().
  void Play(int id) { animation->PlayPaintRoom(processor, model->GetRoom(id), 2 * (id - 1), 0); }

  std::shared_ptr<PaintTextureData> model;
  PaintProcessor processor;
  engine::Ref<PaintRoomAnimation> animation;
};

TEST_F(PaintRoomAnimationTest, ThreeChannelsAtMostAndAFourthFillIsPaintedAtOnce) {
  // The tween buffer is smaller than the picture, 2 against 9 wide, because bufferSizeDivide
  // scales it down.
  EXPECT_EQ(animation->BufferWidth(), 2);
  Play(1);
  Play(2);
  Play(3);
  ASSERT_EQ(animation->Running().size(), 3u);
  EXPECT_EQ(animation->Running()[0]->maskChannel, ColorChannel::G);
  EXPECT_EQ(animation->Running()[1]->maskChannel, ColorChannel::B);
  EXPECT_EQ(animation->Running()[2]->maskChannel, ColorChannel::A);
  // A mark is the full value of a four-bit channel, 15.
  EXPECT_EQ(Mask(0).g(), 15);
  EXPECT_EQ(Mask(9).g(), 15) << "the sub-colour part is marked with its region";
  EXPECT_EQ(Mask(2).b(), 15);
  EXPECT_EQ(processor.GetColorPaintTexture()->GetPixelsReference()[0].a, 255) << "the colour is written at once";
  EXPECT_FALSE(animation->CanPlay());

  LogCapture log;
  Play(4);
  EXPECT_TRUE(log.Has("当前动画通道已满"));
  EXPECT_EQ(animation->Running().size(), 3u);
  // Index 6 is the top pixel of region 4: its colour is there, while its mask word stays 0 because
  // it got no channel and no disc.
  EXPECT_EQ(processor.GetColorPaintTexture()->GetPixelsReference()[6].a, 255);
  EXPECT_EQ(Mask(6).Word(), 0);

  // Finishing and retiring frees the channel and clears the mask over the region and its sub-colour part.
  animation->Tick(1.0f);
  EXPECT_EQ(animation->Running().size(), 3u) << "a finished disc is drawn whole once more";
  // Retiring happens here and not in Tick, so a finished disc still holds its channel between the
  // two calls.
  animation->PreTick(processor);
  EXPECT_TRUE(animation->IsAllFinish());
  EXPECT_EQ(Mask(0).g(), 0);
  EXPECT_EQ(Mask(9).g(), 0);
  EXPECT_EQ(Mask(2).b(), 0);
  EXPECT_TRUE(animation->CanPlay());
  Play(5);
  EXPECT_EQ(animation->Running().front()->maskChannel, ColorChannel::G) << "retired from the last, so G is back on top";
}

// Stopping gives back the channels without the clearing that PreTick does, so region 1 keeps its
// 15 in green. Three further fills still find room.
TEST_F(PaintRoomAnimationTest, StopAllFreesTheChannelsAndLeavesTheMask) {
  Play(1);
  Play(2);
  animation->StopAll();
  EXPECT_TRUE(animation->IsAllFinish());
  EXPECT_EQ(Mask(0).g(), 15);
  Play(3);
  Play(4);
  Play(5);
  EXPECT_EQ(animation->Running().size(), 3u);
}

TEST_F(PaintRoomAnimationTest, EachDiscLightsItsOwnChannelOverItsRegionOnly) {
  auto window = engine::Window::Open({.size = {64, 64}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  // A buffer pixel for each picture pixel.
  animation->bufferSizeDivide = 1;
  animation->InitRenderBuffer(model->width, model->height);
  Play(1);
  Play(3);
  Play(5);
  processor.Tick();     // the mask reaches the GPU
  animation->Tick(10);  // every disc whole
  const engine::Ref<engine::RenderTarget>& tween = animation->TweenRenderBuffer().frontBuffer();
  ASSERT_TRUE(tween);
  EXPECT_EQ(animation->GetTweenMaskTexture(), tween->ColorTexture());
  auto pixels = tween->ReadPixels();
  ASSERT_TRUE(pixels) << pixels.message();
  // Reads one byte of the four per pixel; c counts red, green, blue, alpha from 0 to 3.
  const auto at = [&](int x, int y, int c) {
    return pixels->pixels[(static_cast<size_t>(y) * pixels->width + x) * 4 + c];
  };
  // A region one pixel wide has a soft rim all over: lit is more than half.
  EXPECT_GT(at(0, 0, 1), 128) << "region 1 lit in green";
  EXPECT_GT(at(4, 0, 2), 128) << "region 3 lit in blue";
  EXPECT_GT(at(8, 0, 3), 128) << "region 5 lit in alpha, and the others stay lit";
  // The bytes cannot be negative, so a sum of 0 proves that every one of them is 0.
  EXPECT_EQ(at(0, 0, 2) + at(0, 0, 3) + at(4, 0, 1) + at(4, 0, 3) + at(8, 0, 1) + at(8, 0, 2), 0)
      << "each in its own channel";
  EXPECT_EQ(at(2, 0, 1) + at(2, 0, 2) + at(2, 0, 3), 0) << "region 2, between them, is not filling";
}

// Radii are measured in units of the region's height. Bounds of 200 x 100 entered at a corner
// reach 2 across and 1 up, so the end radius is the square root of 5.
TEST(PaintRoomAnimRenderer, TheDiscReachesTheFarthestCornerAndLastsByArea) {
  auto room = std::make_shared<Room>(Room::RoomGridStructureType::CompressedList);
  const std::shared_ptr<Room> rooms[] = {room};
  PaintRoomAnimRenderer renderer;

  room->bounds = RoomBounds(100, 300, 50, 150);  // aspect 2
  renderer.Prepare(1000, 1000, rooms, 100, 50, false, 0.5f, 0.2f, ColorChannel::B);
  EXPECT_FLOAT_EQ(renderer.m_Aspect, 2.f);
  EXPECT_FLOAT_EQ(renderer.m_EndRadius, std::sqrt(5.f)) << "from a corner: the diagonal";
  EXPECT_FLOAT_EQ(renderer.m_StartRadius, 0.2f * renderer.m_EndRadius);
  // The area, 200 * 100, picks the shorter time and a start at a fifth of the end radius. The 1100
  // x 1000 bounds further down take the full 0.5 seconds and start from 0.
  EXPECT_FLOAT_EQ(renderer.m_Duration, 0.2f) << "20000 pixels is small";
  // The bounds' far corner as a fraction of the picture: 300 / 1000 and 150 / 1000.
  EXPECT_EQ(renderer.m_TopRight, glm::vec2(0.3f, 0.15f));
  renderer.Prepare(1000, 1000, rooms, 200, 100, false, 0.5f, 0.2f, ColorChannel::B);
  EXPECT_FLOAT_EQ(renderer.m_EndRadius, std::sqrt(5.f) / 2) << "from the centre: half";

  room->bounds = RoomBounds(0, 1100, 0, 1000);
  renderer.Prepare(2048, 2048, rooms, 10, 10, false, 0.5f, 0.2f, ColorChannel::B);
  EXPECT_EQ(renderer.m_StartRadius, 0.f);
  EXPECT_FLOAT_EQ(renderer.m_Duration, 0.5f);
  renderer.Tick(0.25f);
  // The radius grows evenly with time: 0.25 of 0.5 seconds is half the way from 0.
  EXPECT_FLOAT_EQ(renderer.m_CurRadius, renderer.m_EndRadius / 2);
  EXPECT_FALSE(renderer.isFinish());
  renderer.Tick(0.25f);
  EXPECT_TRUE(renderer.isFinish());

  // Bounds name their last pixel, and the quad covers it.
  EXPECT_EQ(renderer.TweenRect(), glm::vec4(0, 0, 1101.f / 2048, 1001.f / 2048));
  // The disc is laid out over the span of 1100, one less than the 1101 pixels covered, so the
  // coordinates run slightly past 1.
  EXPECT_EQ(renderer.TweenUV(), glm::vec4(0, 0, 1101.f / 1100, 1001.f / 1000));

  // The span of a single pixel is 0 both ways, so a plain ratio of width to height would be 0 / 0;
  // the results must stay finite.
  room->bounds = RoomBounds(5, 5, 7, 7);  // one pixel
  renderer.Prepare(16, 16, rooms, 5, 7, false, 0.5f, 0.2f, ColorChannel::B);
  EXPECT_TRUE(std::isfinite(renderer.m_Center.x) && std::isfinite(renderer.m_Aspect) &&
              std::isfinite(renderer.m_EndRadius));
  // The disc is drawn over a quad of that one pixel, not over nothing.
  EXPECT_EQ(renderer.TweenRect(), glm::vec4(5.f / 16, 7.f / 16, 1.f / 16, 1.f / 16));
  EXPECT_EQ(renderer.TweenUV(), glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace Tessary
