#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/window.h"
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
    glm::vec2 point = ScreenOf(jar->GetNode().WorldPosition());
    Press(point);
    const float step = (slot < jar->index ? -1.0f : 1.0f) * (ScreenOf({0.08f, 0, 0}).x - ScreenOf({0, 0, 0}).x);
    for (int i = 0; i < frames && jar->index != slot; ++i) {
      point.x += step;
      MoveTo(point);
    }
    Release(point);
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
class JarLookTest : public JarGameTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    auto window = engine::Window::Open(
        {.size = GetParam() ? glm::ivec2{768, 1024} : glm::ivec2{540, 960}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    JarGameTest::SetUp();
    engine::RenderSystem::Install();
  }
  void TearDown() override {
    StoragePlayWindowHooks::winSkeletonOpen = nullptr;
    JarGameTest::TearDown();
    window_.reset();
  }
  glm::vec2 ScreenSize() const override { return GetParam() ? glm::vec2{1536, 2048} : glm::vec2{1080, 1920}; }

  std::unique_ptr<engine::Window> window_;
};

TEST_P(JarLookTest, TheShelvesAtTheirStartAndSolved) {
  const std::string device = GetParam() ? "tablet" : "phone";
  Frames(2);
  SaveShot("jar_start_" + device);
  std::function<void()> finish;
  StoragePlayWindowHooks::winSkeletonOpen = [&finish](std::function<void()> end) {
    finish = std::move(end);
    return true;
  };
  Place({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
  ASSERT_TRUE(finish);
  SaveShot("jar_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, JarLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
