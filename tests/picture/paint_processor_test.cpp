/*
 * Runs the paint processor on a tiny picture and reads single pixels of the textures it fills. A
 * picture is first processed into a model, then Create starts the fill and reports through a
 * callback while the test runs frames. Unpainted regions already hold their colour with alpha 0,
 * and painting raises the alpha to 255. With a colour image the processor uses an 8-bit reveal
 * texture instead, and highlights go to a separate mask texture. Tick tells whether there were
 * changes since the last call.
 */
#include "picture/paint/paint_processor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "picture/container/image_data_parser.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/tasks/task_managers.h"
#include "picture/textures/paint_texture.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::LinePng;
using testing_support::PictureTest;

constexpr Color32 kBlack{0, 0, 0, 255};

/// 7 x 3: regions 1 (x 0-1), 2 (x 3, invalid) and 3 (x 5-6) between lines at x 2 and 4, and a sub-colour part 4 on
/// region 3's pixel (6, 0). Groups: 1 = {1}, 2 = {3}.
ImageData Picture(bool colourImage) {
  ImageData data;
  std::vector<uint8_t> factors(21, 0);
  // Pixels are stored row by row, so column 2 has the indices 2, 9 and 16 and column 4 has 4, 11
  // and 18.
  for (int y = 0; y < 3; ++y) factors[2 + 7 * y] = factors[4 + 7 * y] = 255;
  data.imageBytes = LinePng(7, 3, factors);
  data.imageIconBytes = {1};
  data.metaData.roomDatas = {
      {.id = 1, .valid = 1, .px = 0, .py = 1, .R = 200, .G = 10, .B = 10},
      {.id = 2, .valid = 0, .px = 3, .py = 1},
      {.id = 3, .valid = 1, .px = 5, .py = 1, .R = 10, .G = 200, .B = 10},
      {.id = 4, .parent = 3, .valid = 1, .px = 6, .py = 0, .R = 1, .G = 2, .B = 250, .useAreaData = 1},
  };
  // Region 4 has no lines around it, so its area is listed here: index 6 is 6 + 7 * 0, the pixel
  // (6, 0).
  data.roomAreaDataBytes =
      ImageDataParser::RoomAreaDataToBytes({.datas = {{.roomID = 4, .indexList = {6}, .sizeList = {1}}}});
  // Regions 2 and 4 are left out of the groups, which the lookup by pixel relies on below.
  data.metaData.roomGroupsData = {{.id = 1, .roomIds = {1}, .R = 200, .G = 10, .B = 10},
                                  {.id = 2, .roomIds = {3}, .R = 10, .G = 200, .B = 10, .SB = 250}};
  if (colourImage) {
    data.metaData.useOriginPicColor = 1;
    // A blank image is enough, because the tests look at which pixels are revealed and not at its
    // colours.
    data.imageOriginalColorBytes = *engine::EncodePng(engine::Image::Blank(7, 3, engine::PixelFormat::RGBA32));
  }
  return data;
}

class PaintProcessorTest : public PictureTest {
 protected:
  /// The processor with the picture's textures filled.
  void Open(bool extrude, bool colourImage = false) {
    model = Process(std::make_shared<const ImageData>(Picture(colourImage)), extrude).model;
    ASSERT_TRUE(model);
    bool ready = false;
    // Create returns before the textures are filled, so nothing may be read until the callback has
    // run. The flag is a local taken by reference, hence the wait before leaving.
    processor.Create(model, [&ready] { ready = true; });
    ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
  }
  Color32 Pixel(int x, int y) { return processor.GetColorPaintTexture()->GetPixelsReference()[x + 7 * y]; }
  uint8_t Reveal(int x, int y) { return processor.Get8BitPaintTexture()->GetPixelsReference()[x + 7 * y]; }
  Color16_BARG4444 Mask(int x, int y) { return processor.GetSpecialMaskTexture()->GetPixel16(x + 7 * y); }

  std::shared_ptr<PaintTextureData> model;
  PaintProcessor processor;
};

TEST_F(PaintProcessorTest, WithOutlinesRegionsWaitInTheirColourAndPaintingShowsThemAndTheirOutline) {
  Open(true);
  EXPECT_EQ(Pixel(0, 1), (Color32{200, 10, 10, 0}));
  EXPECT_EQ(Pixel(2, 1), (Color32{0, 0, 0, 0})) << "lines are not pre-filled when regions carry them";
  EXPECT_EQ(Pixel(3, 1), kBlack) << "an invalid region shows in the line colour";
  EXPECT_EQ(Pixel(6, 0), (Color32{1, 2, 250, 0})) << "a sub-colour part waits in its own colour";
  // The first call picks up the fill, and the second finds nothing new.
  EXPECT_TRUE(processor.Tick());
  EXPECT_FALSE(processor.Tick());

  processor.PaintRoom(model->GetRoom(3).get());
  EXPECT_EQ(Pixel(5, 1), (Color32{10, 200, 10, 255}));
  EXPECT_EQ(Pixel(4, 0), (Color32{10, 200, 10, 255})) << "the outline takes the region's colour";
  EXPECT_EQ(Pixel(4, 1), (Color32{0, 0, 0, 0})) << "the seed's own neighbours are not its outline";
  // Painting region 3 paints its sub-colour part along with it, but the part keeps its own colour.
  EXPECT_EQ(Pixel(6, 0), (Color32{1, 2, 250, 255}));
  EXPECT_EQ(Pixel(0, 0), (Color32{200, 10, 10, 0}));
  EXPECT_TRUE(processor.Tick());
}

TEST_F(PaintProcessorTest, WithoutOutlinesLinesStartOpaqueAndStay) {
  Open(false);
  EXPECT_EQ(Pixel(2, 0), kBlack);
  processor.PaintRoom(model->GetRoom(1).get());
  EXPECT_EQ(Pixel(1, 0), (Color32{200, 10, 10, 255}));
  // Without extruded outlines the line stays black beside a painted region.
  EXPECT_EQ(Pixel(2, 0), kBlack);
  processor.RestartToInitialColor();
  // The restart lowers the alpha again and leaves the colour in place, ready for the next
  // painting.
  EXPECT_EQ(Pixel(1, 0), (Color32{200, 10, 10, 0}));
}

TEST_F(PaintProcessorTest, EightBitModeRevealsRegionsButNotTheirSubColourParts) {
  Open(false, true);
  ASSERT_TRUE(processor.Use8BitPaintTex());
  EXPECT_EQ(Reveal(3, 0), 255) << "invalid";
  EXPECT_EQ(Reveal(2, 0), 255) << "line";
  EXPECT_EQ(Reveal(5, 0), 0);
  processor.PaintRoom(model->GetRoom(3).get());
  EXPECT_EQ(Reveal(5, 0), 255);
  // The sub-colour part lies on its parent's pixel, which the reveal shows anyway; its own id is in the grid.
  EXPECT_EQ(model->gridData->roomIDs[6], 4);
}

TEST_F(PaintProcessorTest, HighlightMarksOneGroupInTheRedChannel) {
  Open(true);
  processor.ShowHighlightRoomGroup(1, engine::Color::kWhite);
  // The mask keeps 4 bits per channel, so full strength reads as 15.
  EXPECT_EQ(Mask(0, 0).r(), 15);
  EXPECT_EQ(Mask(2, 0).r(), 15) << "outline";
  EXPECT_EQ(Mask(5, 0).r(), 0);
  // Takes up the change from the first highlight, so the next Tick can answer for the repeated
  // call alone.
  processor.Tick();
  processor.ShowHighlightRoomGroup(1, engine::Color::kWhite);
  EXPECT_FALSE(processor.Tick()) << "the same group again changes nothing";
  processor.ShowHighlightRoomGroup(2, engine::Color::kWhite);
  // Moving the highlight has to clear the old group's pixels, since both groups share the red
  // channel.
  EXPECT_EQ(Mask(0, 0).r(), 0);
  EXPECT_EQ(Mask(5, 0).r(), 15);
  processor.HideHighlightRoomGroup();
  EXPECT_EQ(Mask(5, 0).r(), 0);
  EXPECT_FALSE(processor.IsHighlight());
  // Hiding ends the highlight but keeps the last group's id, so the id alone does not tell whether
  // one is shown.
  EXPECT_EQ(processor.HighlightGroupID(), 2);
}

TEST_F(PaintProcessorTest, MaskChannelsAndTheRegionUnderAPixel) {
  Open(true);
  const Room* room = model->GetRoom(1).get();
  // One call does two things: it paints the region in the colour texture and writes the given
  // strength, 255 or 15 in 4 bits, to the chosen mask channel without touching the others.
  processor.PaintRoomAndPaintMaskWithChannel(room, 255, ColorChannel::G);
  EXPECT_EQ(Pixel(0, 0).a, 255);
  EXPECT_EQ(Mask(0, 0).g(), 15);
  EXPECT_EQ(Mask(0, 0).b(), 0);
  processor.ClearRoomMaskWithChannel(room, ColorChannel::G);
  EXPECT_EQ(Mask(2, 2).g(), 0);

  EXPECT_EQ(processor.FindPaintTargetRoom(1, 2)->roomID, 1);
  EXPECT_FALSE(processor.FindPaintTargetRoom(3, 1)) << "an invalid region is in no group";
  EXPECT_FALSE(processor.FindPaintTargetRoom(6, 0)) << "a sub-colour part is in no group";
  EXPECT_FALSE(processor.FindPaintTargetRoom(2, 1)) << "a line";
  // For (-1, 1) the sum x + 7 * y is 6, a real index in the row above, so a check of the index
  // alone would not notice the bad column.
  EXPECT_FALSE(processor.FindPaintTargetRoom(-1, 1));
}

TEST_F(PaintProcessorTest, AResetDuringTheFirstFillIsSafe) {
  model = Process(std::make_shared<const ImageData>(Picture(false)), true).model;
  ASSERT_TRUE(model);
  bool ready = false;
  processor.Create(model, [&ready] { ready = true; });
  // No frame has run since Create, so its callback is still to come. It must arrive even after the
  // reset, and the finished fill must not bring the textures back.
  processor.Reset(true);
  ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
  EXPECT_FALSE(processor.GetPaintTexture());
  EXPECT_FALSE(processor.Tick());
}

TEST_F(PaintProcessorTest, TheFirstFillDoesNotReadTheModelAfterItsStart) {
  // The painting's reset disposes of the model and clears the grid while the worker may not have filled yet.
  model = Process(std::make_shared<const ImageData>(Picture(false)), false).model;
  ASSERT_TRUE(model);
  std::atomic<bool> go = false;
  // Keeps the worker busy until the flag is set, so the fill queued behind it cannot start before
  // the model is gone.
  PaintTaskManager::Instance()->AddTask(
      [&go] {
        while (!go) std::this_thread::yield();
      },
      {});
  bool ready = false;
  processor.Create(model, [&ready] { ready = true; });
  model->Dispose();
  GridCoreData::ClearCurrent();
  // Released only after the model and the grid are cleared. The pixels checked below must then
  // come from what Create took over beforehand.
  go = true;
  ASSERT_TRUE(RunFramesUntil([&] { return ready; }));
  EXPECT_EQ(Pixel(0, 1), (Color32{200, 10, 10, 0})) << "the region waits in its colour";
  EXPECT_EQ(Pixel(2, 1), kBlack) << "a line";
  EXPECT_EQ(Pixel(3, 1), kBlack) << "the invalid region";
}

}  // namespace
}  // namespace Tessary
