/*
 * Checks what a tap or a long press on the picture does, from the screen point to the painted
 * pixel. A tap ends either in onPaintRoom, with a room and a result, or in onPaintRoomHitFailed
 * when there is no room to try; the fixture collects both in separate lists. The tests then
 * compare these lists with the runtime data, the recorder, the numbers and the texture. Tiles
 * gives group g the rooms g, g + groups and so on, which explains the room ids used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/input.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/numbers/number_controller.h"
#include "painting/numbers/number_item.h"
#include "painting_fixture.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;
using State = PaintController::State;

class TapPaintingTest : public PaintingTest {
 protected:
  void Listen() {
    GameResponse::Paint::onPaintRoom.Add(managerNode.Get(), [this](const std::shared_ptr<PaintRoomArgs>& args) {
      // The result is kept as a number: in these tests 0 is a painted room, 1 a wrong colour and 2
      // a room painted before.
      painted.push_back({args->roomID, static_cast<int>(args->result)});
    });
    GameResponse::Paint::onPaintRoomHitFailed.Add(managerNode.Get(),
                                                  [this](const std::shared_ptr<PaintRoomHitFailedArgs>& args) {
                                                    failed.push_back(static_cast<int>(args->type));
                                                  });
  }
  struct Painted {
    int roomID;
    int result;
    // Lets the checks compare whole lists, order included.
    bool operator==(const Painted&) const = default;
  };
  std::vector<Painted> painted;
  std::vector<int> failed;
};

TEST_F(TapPaintingTest, ATapPaintsTheRoomOfTheSelectedColourAndTakesItsNumber) {
  Open(Tiles(4, 4, 15, 4));
  Listen();
  const auto numbers = NumberController::InstanceNotAutoCreate();
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->Items().size(), 16u);

  Tap(CenterOf(6));
  // Without a selected colour the tap does not even count as a try on room 6, so it lands in the
  // failed list and not in the painted one.
  ASSERT_EQ(failed, std::vector<int>{1}) << "no colour selected yet";

  SelectColor(2);  // rooms 2, 6, 10, 14
  Tap(CenterOf(6));
  ASSERT_EQ(painted, (std::vector<Painted>{{6, 0}}));
  EXPECT_TRUE(controller->GetCurrentRuntimeData()->IsPainted(*controller->GetCurrentPaintTextureData()->GetRoom(6)));
  EXPECT_EQ(numbers->Items().size(), 15u);
  EXPECT_EQ(controller->recorder().GetResult().steps.size(), 1u);
  EXPECT_TRUE(controller->IsPaintDirty());

  const PaintTexture* paint = controller->processor().GetPaintTexture();
  const auto model = controller->GetCurrentPaintTextureData();
  const glm::ivec2 center = PaintController::CenterGridOf(*model->GetRoom(6), model->width);
  // Four bytes a pixel, alpha last. Room 6 is centred at (24, 24) in a picture 65 wide, so the
  // index is 4 * (24 + 24 * 65) + 3 = 6339.
  EXPECT_EQ(paint->Pixels().pixels[4 * (center.x + center.y * model->width) + 3], 255) << "the pixel is shown";

  Tap(CenterOf(6));  // painted already
  Tap(CenterOf(7));  // another colour, whose neighbours within reach are no better
  // Both misses hit a room, so they arrive through onPaintRoom with a failure result and add to
  // this list.
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[1], (Painted{6, 2}));
  EXPECT_EQ(painted[2].result, 1);
  EXPECT_EQ(numbers->Items().size(), 15u) << "a failed paint keeps the number";
}

}  // namespace
}  // namespace Tessary

namespace Tessary {
namespace {

TEST_F(TapPaintingTest, AMissedTapFindsTheSelectedColourWithinReachAndAGroupModePaintsTheWholeGroupOnce) {
  Open(Tiles(4, 4, 15, 4));
  Listen();
  SelectColor(1);  // rooms 1, 5, 9, 13: the left column
  // On the line between room 1 and room 2, a few pixels from room 1: no room there, room 1 within reach.
  const auto model = controller->GetCurrentPaintTextureData();
  // A cell and its line take 16 columns, so column 16 is a line and column 15 the last one of room
  // 1.
  const glm::vec2 line = controller->GridPosToScreenPos(16, 8);
  const glm::vec2 inside = controller->GridPosToScreenPos(15, 8);
  ASSERT_LT(glm::distance(line, inside), 40.f);
  Tap(line);
  ASSERT_EQ(painted, (std::vector<Painted>{{1, 0}}));

  // Far inside room 2 (another colour), out of reach of group 1: a wrong colour, and the mode stays.
  controller->SetPaintMode(PaintController::PaintMode::PaintAllGroupOnce);
  Tap(CenterOf(2));
  EXPECT_EQ(painted.back(), (Painted{2, 1}));
  EXPECT_EQ(controller->currentPaintMode(), PaintController::PaintMode::PaintAllGroupOnce);
  painted.clear();
  Tap(CenterOf(9));
  // Room 1 is left out because it is painted already, and the order is that of the group, not
  // starting from the tapped room 9.
  EXPECT_EQ(painted, (std::vector<Painted>{{5, 0}, {9, 0}, {13, 0}})) << "the rest of the group at once";
  // The group mode is used up by a successful fill only; the wrong colour above left it on.
  EXPECT_EQ(controller->currentPaintMode(), PaintController::PaintMode::Normal);
  const auto& steps = controller->recorder().GetResult().steps;
  ASSERT_EQ(steps.size(), 4u);
  const glm::ivec2 center = PaintController::CenterGridOf(*model->GetRoom(5), model->width);
  // Step 0 is the tap on room 1, so step 1 is room 5, the first of the fill, with its centre at
  // (8, 24).
  EXPECT_EQ(steps[1], (StepInfo{5, center.x, center.y})) << "a group's rooms are recorded at their centres";
  EXPECT_EQ(controller->GetCurrentSelectedGroupID(), -1) << "a finished group is no longer selected";
}

TEST_F(TapPaintingTest, ALongPressNamesTheRoomAndATapOutsideThePictureIsNoHit) {
  Open(Tiles(2, 2, 15, 2));
  Listen();
  std::vector<std::shared_ptr<RoomLongPressArgs>> pressed;
  GameResponse::Paint::onRoomLongPress.Add(
      managerNode.Get(), [&](const std::shared_ptr<RoomLongPressArgs>& args) { pressed.push_back(args); });
  const glm::vec2 point = CenterOf(3);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
  for (int i = 0; i < 40; ++i) engine::Frame::Run(0);  // two thirds of a second, held still
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
  Frames(2);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0]->roomID, 3);
  EXPECT_FALSE(pressed[0]->isPainted);
  // No colour is selected, so a tap on release would have left an entry in the failed list.
  EXPECT_TRUE(painted.empty() && failed.empty()) << "a long press is no tap";

  // The exact right edge maps one column beyond the last, which no room holds.
  const auto model = controller->GetCurrentPaintTextureData();
  const glm::vec2 edge = controller->GridPosToScreenPos(model->width - 1, 5) + glm::vec2(100, 0);
  EXPECT_EQ(controller->CheckPaintPos(edge).result, PaintCheckResult::Result::NotHit);
  // The selected group is checked before the room is looked up. The same column beyond the picture
  // therefore gives NoSelectedGroup first and NotFindRoom once a colour is chosen.
  EXPECT_EQ(controller->CheckPaintRoom(model->width, 5).result, PaintCheckResult::Result::NoSelectedGroup);
  SelectColor(1);
  EXPECT_EQ(controller->CheckPaintRoom(model->width, 5).result, PaintCheckResult::Result::NotFindRoom);
}

}  // namespace
}  // namespace Tessary
