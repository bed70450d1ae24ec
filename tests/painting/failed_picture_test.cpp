/*
 * Feeds painting two pictures that cannot be turned into a model and checks that it returns to its
 * idle state, reports the failure and can still open a good picture. The fixture enters each
 * picture through the picture entry slot and records the phases that painting announces. All three
 * pictures go through one controller in turn, so anything left over from a failure would show in
 * the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "painting_fixture.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/slots.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;
using State = GameStartLoadStateManager::LoadState;
using Phase = PaintInitProcessArgs::ProcessPhase;

class FailedPictureTest : public PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    // The listener's address is the key of this handler. The handler captures the fixture, so
    // TearDown removes it by the same key before the fixture goes away.
    GameResponse::Paint::onPaintInitProcess.Add(
        &listener, [this](const std::shared_ptr<PaintInitProcessArgs>& args) { phases.push_back(args->phase); });
  }
  void TearDown() override {
    GameResponse::Paint::onPaintInitProcess.RemoveAll(&listener);
    PaintingTest::TearDown();
  }

  /// Hands the picture to painting as the picture entry does, and runs frames until painting has let it go or
  /// can paint it.
  bool Enter(ImageData data, const std::string& picNameID) {
    // Set away from Idle on purpose: the test later expects Idle, which then can only come from
    // painting having reset it.
    GameStartLoadStateManager::Instance()->SetState(picNameID, State::ProcessingImageData);
    painting = false;
    PictureSlots::paintEntry.start(picNameID, std::make_shared<const ImageData>(std::move(data)), {},
                                   [this] { painting = true; });
    // The state None is not enough by itself; the grid data must be gone too, so a picture that is
    // still being cleared away does not count as settled.
    const auto settled = [&] {
      return controller->CurrentState() == PaintController::State::Ready ||
             (controller->CurrentState() == PaintController::State::None && !GridCoreData::current);
    };
    return RunFramesUntil(settled, std::chrono::seconds(20));
  }

  engine::Object listener;
  std::vector<Phase> phases;
  // Set by the entry's callback; it must stay false for a picture that fails.
  bool painting = false;
};

TEST_F(FailedPictureTest, APictureThatGivesNoModelIsLetGoAndTheNextOneOpens) {
  // Two ways to fail: a sound image without any regions, and regions whose image starts like a PNG
  // but cannot be decoded.
  ImageData noRegions = Tiles(2, 2, 6, 2);
  noRegions.metaData.roomDatas.clear();
  ImageData undecodable = Tiles(2, 2, 6, 2);
  undecodable.imageBytes = {0x89, 'P', 'N', 'G', 1, 2, 3};

  for (ImageData* broken : {&noRegions, &undecodable}) {
    // Cleared for each picture, so that the last phase belongs to this one and not to the failure
    // before it.
    phases.clear();
    ASSERT_TRUE(Enter(*broken, "broken"));
    EXPECT_EQ(controller->CurrentState(), PaintController::State::None);
    EXPECT_FALSE(painting);
    EXPECT_EQ(GameStartLoadStateManager::Instance()->GetState("broken"), State::Idle);
    EXPECT_EQ(phases.back(), Phase::LoadImageDataFailed);
    // The entry slot must be free again, or the next picture could not start.
    ASSERT_TRUE(PictureSlots::paintEntry.isIdle());
  }

  ASSERT_TRUE(Enter(Tiles(2, 2, 6, 2), "tiles"));
  EXPECT_EQ(controller->CurrentState(), PaintController::State::Ready);
  EXPECT_TRUE(painting);
}

}  // namespace
}  // namespace Tessary
