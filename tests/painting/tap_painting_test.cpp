#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/numbers/number_controller.h"
#include "painting/numbers/number_item.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/textures/paint_texture.h"
#include "painting_fixture.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;
using State = PaintController::State;

class TapPaintingTest : public PaintingTest {
 protected:
  void Listen() {
    GameResponse::Paint::onPaintRoom.Add(managerNode.Get(), [this](const std::shared_ptr<PaintRoomArgs>& args) {
      painted.push_back({args->roomID, static_cast<int>(args->result)});
    });
    GameResponse::Paint::onPaintRoomHitFailed.Add(
        managerNode.Get(),
        [this](const std::shared_ptr<PaintRoomHitFailedArgs>& args) { failed.push_back(static_cast<int>(args->type)); });
  }
  struct Painted {
    int roomID;
    int result;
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
  EXPECT_EQ(paint->Pixels().pixels[4 * (center.x + center.y * model->width) + 3], 255) << "the pixel is shown";

  Tap(CenterOf(6));  // painted already
  Tap(CenterOf(7));  // another colour, whose neighbours within reach are no better
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[1], (Painted{6, 2}));
  EXPECT_EQ(painted[2].result, 1);
  EXPECT_EQ(numbers->Items().size(), 15u) << "a failed paint keeps the number";
}

}  // namespace
}  // namespace Tessary
