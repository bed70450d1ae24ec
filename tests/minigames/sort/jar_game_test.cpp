#include <gtest/gtest.h>

#include "minigames/minigames_fixture.h"
#include "minigames/sort/jar_game_handler.h"
#include "minigames/sort/jar_sub_engine_game_ctrl.h"

namespace Tessary::minigames_test {
namespace {

class JarGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::SortJar);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Jar_SubEngineGameCtrl>(frame->Slot(StorageGameType::SortJar));
    ASSERT_TRUE(game);
  }

  std::vector<int> Row() { return game->GetCurrentArray(); }

  engine::Ref<StorageJarItem> JarOfType(int type) {
    for (const engine::Ref<StorageJarItem>& jar : game->Jars()) {
      if (static_cast<int>(jar->jartype) == type) return jar;
    }
    return {};
  }

  /// Holds the jar of `type` and drags it along its shelf, a little each frame, `frames` times or until it has
  /// taken `slot`; then lets go.
  void Drag(int type, int slot, int frames = 400) {
    engine::Ref<StorageJarItem> jar = JarOfType(type);
    ASSERT_TRUE(jar);
    Release(DragSideways(*jar, ScreenOf(jar->GetNode().WorldPosition()), slot, 0.08f, frames));
    Frames(20);  // the drop settles
  }

  /// Sorts both shelves by drags, in the order `types` lists, each to the slot given beside it.
  void Place(const std::vector<std::pair<int, int>>& moves) {
    for (auto [type, slot] : moves) {
      Drag(type, slot);
      if (!game) return;  // won and left
      ASSERT_EQ(JarOfType(type)->index, slot) << "jar " << type;
    }
  }

  engine::Ref<Jar_SubEngineGameCtrl> game;
};

TEST_F(JarGameTest, TheShelvesAreWonOnlyInAscendingOrder) {
  EXPECT_EQ(Row(), CGameSettings::beginList_jar);
  // Each shelf reversed: no win.
  Place({{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {11, 6}, {10, 7}, {9, 8}, {8, 9}, {7, 10}});
  EXPECT_EQ(Row(), (std::vector<int>{5, 4, 3, 2, 1, 0, 11, 10, 9, 8, 7, 6}));
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  // Ascending wins.
  Place({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(JarGameTest, AJarNeverLeavesItsShelf) {
  // The jar at the upper shelf's right end (slot 5) stops at the shelf's end and keeps its slot.
  engine::Ref<StorageJarItem> jar = JarOfType(5);
  ASSERT_EQ(jar->index, 5);
  glm::vec2 point = ScreenOf(jar->GetNode().WorldPosition());
  Press(point);
  for (int i = 0; i < 40; ++i) {
    point.x += ScreenOf({0.08f, 0, 0}).x - ScreenOf({0, 0, 0}).x;
    MoveTo(point);
  }
  EXPECT_FLOAT_EQ(jar->GetNode().LocalPosition().x, 2.65f);
  EXPECT_EQ(jar->index, 5);
  Release(point);
  Frames(20);
  EXPECT_EQ(Row(), CGameSettings::beginList_jar);
  // The same for the lower shelf's left end, slot 6.
  Drag(7, 0, 60);
  EXPECT_EQ(JarOfType(7)->index, 6);
  EXPECT_EQ(Row(), CGameSettings::beginList_jar);
}

/// The shelves drawn in a headless window, at their start and solved, on a phone and on a tablet.
using JarLookTest = LookTest<JarGameTest>;

TEST_P(JarLookTest, TheShelvesAtTheirStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("jar_start_" + device);
  Place({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
  ASSERT_TRUE(finish);
  SaveShot("jar_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, JarLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
