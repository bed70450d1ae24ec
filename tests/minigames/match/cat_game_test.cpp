#include <gtest/gtest.h>

#include "minigames/match/cat_sub_engine_game_ctrl.h"
#include "minigames/minigames_fixture.h"

namespace Tessary::minigames_test {
namespace {

class CatGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::MatchCat);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Cat_SubEngineGameCtrl>(frame->Slot(StorageGameType::MatchCat));
    ASSERT_TRUE(game);
  }

  engine::Ref<StorageCatItem> Cat(int i) { return game->Cats()[static_cast<size_t>(i)]; }
  engine::Ref<Cat_MatchItem> BasketFor(int cat) {
    for (const engine::Ref<Cat_MatchItem>& basket : game->Baskets()) {
      if (basket->GetNode().Name() == "basket_" + std::to_string(cat)) return basket;
    }
    return {};
  }

  /// Holds cat `i` at its middle and drags it in even steps to `target` (a world point), then lets go.
  void DragCatTo(int i, glm::vec3 target) {
    engine::Ref<StorageCatItem> cat = Cat(i);
    const glm::vec2 from = ScreenOf(cat->GetNode().WorldPosition());
    const glm::vec2 to = ScreenOf(target);
    Press(from);
    constexpr int kSteps = 12;
    for (int s = 1; s <= kSteps; ++s) MoveTo(from + (to - from) * (static_cast<float>(s) / kSteps));
    Release(to);
    Frames(12);  // the snap into the basket
  }

  engine::Ref<Cat_SubEngineGameCtrl> game;
};

TEST_F(CatGameTest, EveryCatInABasketOfItsSizeWins) {
  for (int i = 0; i < Cat_SubEngineGameCtrl::kCatCount; ++i) {
    EXPECT_EQ(glm::vec2(Cat(i)->GetNode().LocalPosition()), CGameSettings::beginList_cat[i]);
  }
  for (int i = 0; i < Cat_SubEngineGameCtrl::kCatCount; ++i) {
    engine::Ref<Cat_MatchItem> basket = BasketFor(i);
    DragCatTo(i, basket->GetNode().WorldPosition() + glm::vec3(0.2f, -0.1f, 0));
    if (i < Cat_SubEngineGameCtrl::kCatCount - 1) {
      EXPECT_EQ(basket->MatchItem(), Cat(i)) << "cat " << i;
      EXPECT_EQ(Cat(i)->GetNode().WorldPosition(), basket->GetNode().WorldPosition()) << "cat " << i;
      EXPECT_EQ(frame->status, StorageGameStatus::Runing);
    }
  }
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(CatGameTest, ACatTooBigForABasketOrOverATakenOneStaysWhereItIsDropped) {
  // The biggest cat over the smallest basket.
  const glm::vec3 small = BasketFor(0)->GetNode().WorldPosition();
  DragCatTo(8, small);
  EXPECT_FALSE(BasketFor(0)->IsMatchReady());
  EXPECT_FALSE(Cat(8)->MatchItem());
  EXPECT_NEAR(Cat(8)->GetNode().WorldPosition().x, small.x, 1e-3);
  // A small cat fits a big basket, but not once another cat sits in it.
  const glm::vec3 big = BasketFor(8)->GetNode().WorldPosition();
  DragCatTo(0, big);
  EXPECT_EQ(BasketFor(8)->MatchItem(), Cat(0));
  DragCatTo(1, big + glm::vec3(0.1f, 0.1f, 0));
  EXPECT_FALSE(Cat(1)->MatchItem());
  // Taking the cat out again empties its basket (the loose cat, drawn on top, goes first).
  DragCatTo(1, {-2, 6, 0});
  DragCatTo(0, {0, -6, 0});
  EXPECT_FALSE(BasketFor(8)->IsMatchReady());
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
}

TEST_F(CatGameTest, AHeldCatStaysTwentyPixelsInsideTheScreen) {
  engine::Ref<StorageCatItem> cat = Cat(2);
  const glm::vec2 from = ScreenOf(cat->GetNode().WorldPosition());
  Press(from);
  MoveTo({from.x, 2});
  const glm::vec2 held = ScreenOf(cat->GetNode().WorldPosition());
  EXPECT_NEAR(held.y, 20, 0.5f);
  EXPECT_NEAR(held.x, from.x, 0.5f);
  Release({from.x, 2});
}

/// The cats and baskets drawn in a headless window, at their start and solved, on a phone and on a tablet.
using CatLookTest = LookTest<CatGameTest>;

TEST_P(CatLookTest, TheCatsAtTheirStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("cat_start_" + device);
  for (int i = 0; i < Cat_SubEngineGameCtrl::kCatCount; ++i) DragCatTo(i, BasketFor(i)->GetNode().WorldPosition());
  ASSERT_TRUE(finish);
  SaveShot("cat_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, CatLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
