#include <gtest/gtest.h>

#include "minigames/minigames_fixture.h"
#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

namespace Tessary::minigames_test {
namespace {

class LeafGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::SortLeaf);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Leaf_SubEngineGameCtrl>(frame->Slot(StorageGameType::SortLeaf));
    ASSERT_TRUE(game);
  }

  std::vector<int> Row() { return game->GetCurrentArray(); }

  engine::Ref<StorageLeafItem> LeafOfType(int type) {
    for (const engine::Ref<StorageLeafItem>& leaf : game->Leaves()) {
      if (static_cast<int>(leaf->leaftype) == type) return leaf;
    }
    return {};
  }

  /// The middle of a leaf's drawing on the screen.
  glm::vec2 ScreenOfLeaf(const StorageLeafItem& leaf) {
    return ScreenOf(leaf.GetNode().GetComponentInChildren<engine::PolygonCollider2D>()->GetNode().WorldPosition());
  }

  /// Holds the leaf of `type` and drags it along the row, a little each frame, until it has taken `slot`; then
  /// lets go.
  void Drag(int type, int slot) {
    engine::Ref<StorageLeafItem> leaf = LeafOfType(type);
    ASSERT_TRUE(leaf);
    Release(DragSideways(*leaf, ScreenOfLeaf(*leaf), slot, 0.06f));
    Frames(30);  // the drop settles
  }

  /// Drags each leaf named to the slot beside it, in turn.
  void Place(const std::vector<std::pair<int, int>>& moves) {
    for (auto [type, slot] : moves) {
      Drag(type, slot);
      if (!game) return;  // won and left
      ASSERT_EQ(LeafOfType(type)->index, slot) << "leaf " << type;
    }
  }

  engine::Ref<Leaf_SubEngineGameCtrl> game;
};

TEST_F(LeafGameTest, TheRowIsWonInOrderEitherWayRoundAndNotOtherwise) {
  EXPECT_EQ(Row(), CGameSettings::beginList_leaf);
  // Sorted but for the last two: no win.
  Place({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {11, 10}});
  EXPECT_EQ(Row(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}));
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  // Largest to smallest wins.
  Place({{11, 0}, {10, 1}, {9, 2}, {8, 3}, {7, 4}, {6, 5}, {5, 6}, {4, 7}, {3, 8}, {2, 9}, {1, 10}});
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(LeafGameTest, ALiftedLeafGrowsAndIsDrawnByItsSlotWhereverItGoes) {
  engine::Ref<StorageLeafItem> leaf = LeafOfType(0);  // slot 8
  glm::vec2 point = ScreenOfLeaf(*leaf);
  Press(point);
  Frames(15);
  EXPECT_NEAR(leaf->GetNode().LocalScale().x, 1.2f, 1e-4);
  for (int i = 0; i < 400 && leaf->index != 5; ++i) {
    point.x -= ScreenOf({0.06f, 0, 0}).x - ScreenOf({0, 0, 0}).x;
    MoveTo(point);
  }
  EXPECT_EQ(leaf->SortingOrder(), 7);
  Release(point);
  Frames(30);
  EXPECT_NEAR(leaf->GetNode().LocalScale().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(leaf->GetNode().LocalPosition().x, -0.25f);
  for (const engine::Ref<StorageLeafItem>& each : game->Leaves()) EXPECT_EQ(each->SortingOrder(), each->index + 2);
}

/// The row drawn in a headless window, at its start and solved, on a phone and on a tablet.
using LeafLookTest = LookTest<LeafGameTest>;

TEST_P(LeafLookTest, TheRowAtItsStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("leaf_start_" + device);
  Place({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
  ASSERT_TRUE(finish);
  SaveShot("leaf_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, LeafLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
