#include <gtest/gtest.h>

#include "minigames/match/fruit_sub_engine_game_ctrl.h"
#include "minigames/minigames_fixture.h"

namespace Tessary::minigames_test {
namespace {

class FruitGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::MatchFruit);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Fruit_SubEngineGameCtrl>(frame->Slot(StorageGameType::MatchFruit));
    ASSERT_TRUE(game);
  }

  engine::Ref<StorageFruitItem> Berry(int i) { return game->Berries()[static_cast<size_t>(i)]; }
  /// A free slot of the colour, or of another colour when `matching` is false.
  engine::Ref<Fruit_MathItem> FreeSlot(FruitGameType colour, bool matching = true) {
    for (const engine::Ref<Fruit_MathItem>& slot : game->Slots()) {
      if (!slot->IsMatchReady() && (slot->canMatchType == colour) == matching) return slot;
    }
    return {};
  }

  /// Holds berry `i` at its middle and drags it in even steps to `target` (a world point), then lets go.
  void DragBerryTo(int i, glm::vec3 target) {
    const glm::vec2 from = ScreenOf(Berry(i)->GetNode().WorldPosition());
    const glm::vec2 to = ScreenOf(target);
    Press(from);
    constexpr int kSteps = 10;
    for (int s = 1; s <= kSteps; ++s) MoveTo(from + (to - from) * (static_cast<float>(s) / kSteps));
    Release(to);
    Frames(12);  // the snap into the slot
  }

  engine::Ref<Fruit_SubEngineGameCtrl> game;
};

TEST_F(FruitGameTest, EveryBerryInASlotOfItsColourWins) {
  for (int i = 0; i < Fruit_SubEngineGameCtrl::kFruitCount; ++i) {
    EXPECT_EQ(glm::vec2(Berry(i)->GetNode().LocalPosition()), CGameSettings::beginList_fruit[i]);
  }
  for (int i = 0; i < Fruit_SubEngineGameCtrl::kFruitCount; ++i) {
    engine::Ref<Fruit_MathItem> slot = FreeSlot(Berry(i)->fruitType);
    ASSERT_TRUE(slot) << "berry " << i;
    DragBerryTo(i, slot->GetNode().WorldPosition() + glm::vec3(0.15f, -0.1f, 0));
    if (i < Fruit_SubEngineGameCtrl::kFruitCount - 1) {
      EXPECT_EQ(slot->MatchItem(), Berry(i)) << "berry " << i;
      EXPECT_EQ(frame->status, StorageGameStatus::Runing);
    }
  }
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(FruitGameTest, ABerryOverASlotOfAnotherColourStaysWhereItIsDropped) {
  engine::Ref<Fruit_MathItem> other = FreeSlot(Berry(0)->fruitType, false);
  DragBerryTo(0, other->GetNode().WorldPosition());
  EXPECT_FALSE(other->IsMatchReady());
  EXPECT_FALSE(Berry(0)->MatchItem());
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
}

TEST_F(FruitGameTest, TheBerryNearestTheFingerIsPickedEvenWhenDrawnBelow) {
  // Berry 1 is drawn above berry 0; put it just beside berry 0 and touch nearer berry 0's centre.
  const glm::vec3 zero = Berry(0)->GetNode().WorldPosition();
  DragBerryTo(1, zero + glm::vec3(0.3f, 0, 0));
  const glm::vec3 one = Berry(1)->GetNode().WorldPosition();
  const glm::vec2 touch = ScreenOf(zero + glm::vec3(0.12f, 0, 0));
  Press(touch);
  MoveTo(touch + glm::vec2(0, -60));
  Release(touch + glm::vec2(0, -60));
  EXPECT_NE(Berry(0)->GetNode().WorldPosition(), zero);
  EXPECT_EQ(Berry(1)->GetNode().WorldPosition(), one);
}

/// The tray drawn in a headless window, at its start and solved, on a phone and on a tablet.
using FruitLookTest = LookTest<FruitGameTest>;

TEST_P(FruitLookTest, TheTrayAtItsStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("fruit_start_" + device);
  for (int i = 0; i < Fruit_SubEngineGameCtrl::kFruitCount; ++i) {
    DragBerryTo(i, FreeSlot(Berry(i)->fruitType)->GetNode().WorldPosition());
  }
  ASSERT_TRUE(finish);
  SaveShot("fruit_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, FruitLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
