#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "minigames/cupboard/cupboard_sub_engine_game_ctrl.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/total_game_ctrl.h"
#include "minigames/match/cat_sub_engine_game_ctrl.h"
#include "minigames/match/fruit_sub_engine_game_ctrl.h"
#include "minigames/sort/book_sub_engine_game_ctrl.h"
#include "minigames/sort/jar_sub_engine_game_ctrl.h"
#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

namespace Tessary::minigames_test {

/// A player's finger on a running puzzle: it presses, drags and lets go through the real input, one frame of the
/// game (`step`) at a time, and knows each puzzle's solution from its start layout.
class PuzzleHand {
 public:
  explicit PuzzleHand(std::function<void()> step) : step_(std::move(step)) {}

  /// Drags every piece of the puzzle being played into a winning place, as a player would; stops once the puzzle
  /// is won. Answers whether it was.
  bool Solve(StorageGameType type) {
    if (Won() || !Frame()->Slot(type)) return false;
    switch (type) {
      case StorageGameType::SortBook:
        SolveBooks();
        break;
      case StorageGameType::SortLeaf:
        SolveLeaves();
        break;
      case StorageGameType::SortJar:
        SolveJars();
        break;
      case StorageGameType::MatchFruit:
        SolveFruit();
        break;
      case StorageGameType::MatchCat:
        SolveCats();
        break;
      case StorageGameType::MatchCupboard:
        SolveCupboard();
        break;
    }
    return Won();
  }

 private:
  static engine::Ref<StorageGame_EngineGameCtrl> Frame() { return StorageGame_EngineGameCtrl::Instance(); }
  /// Won, or never begun: no puzzle is being played.
  static bool Won() {
    engine::Ref<StorageGame_EngineGameCtrl> frame = Frame();
    return !frame || frame->status != StorageGameStatus::Runing;
  }
  template <typename Game>
  static engine::Ref<Game> Playing(StorageGameType type) {
    return Won() ? engine::Ref<Game>{} : engine::Cast<Game>(Frame()->Slot(type));
  }

  glm::vec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 screen = Frame()->GetStorageCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) step_();
  }
  void Press(glm::vec2 point) {
    engine::Input::FeedMouseMove(point);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    step_();
  }
  void MoveTo(glm::vec2 point) {
    engine::Input::FeedMouseMove(point);
    step_();
  }
  void Release(glm::vec2 point, int settle) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Steps(1 + settle);
  }
  /// Presses at `from`, moves in even steps to `to`, holds still a moment and lets go.
  void Carry(glm::vec2 from, glm::vec2 to, int settle) {
    Press(from);
    constexpr int kSteps = 12;
    for (int s = 1; s <= kSteps; ++s) MoveTo(from + (to - from) * (static_cast<float>(s) / kSteps));
    Steps(4);
    Release(to, settle);
  }
  /// Presses `item` at `point` and drags it sideways by `worldStep` each frame until it has taken `slot`; lets go.
  template <typename Item>
  void DragSideways(const Item& item, glm::vec2 point, int slot, float worldStep) {
    Press(point);
    const float step = (slot < item.index ? -1.0f : 1.0f) * (ScreenOf({worldStep, 0, 0}).x - ScreenOf({0, 0, 0}).x);
    for (int i = 0; i < 400 && item.index != slot; ++i) {
      point.x += step;
      MoveTo(point);
    }
    Release(point, 30);
  }

  /// Each book from the shortest up takes the slot of its rank.
  void SolveBooks() {
    for (int type = 0; type < 8; ++type) {
      auto game = Playing<Book_SubEngineGameCtrl>(StorageGameType::SortBook);
      if (!game) return;
      for (const engine::Ref<StorageBookItem>& book : game->Books()) {
        if (static_cast<int>(book->booktype) != type) continue;
        DragSideways(*book, ScreenOf(book->GetNode().WorldPosition() + glm::vec3(0, book->offsetY, 0)), type, 0.08f);
        break;
      }
    }
  }
  /// Each leaf from the smallest up takes the slot of its rank.
  void SolveLeaves() {
    for (int type = 0; type < 11; ++type) {
      auto game = Playing<Leaf_SubEngineGameCtrl>(StorageGameType::SortLeaf);
      if (!game) return;
      for (const engine::Ref<StorageLeafItem>& leaf : game->Leaves()) {
        if (static_cast<int>(leaf->leaftype) != type) continue;
        const glm::vec3 middle =
            leaf->GetNode().GetComponentInChildren<engine::PolygonCollider2D>()->GetNode().WorldPosition();
        DragSideways(*leaf, ScreenOf(middle), type, 0.06f);
        break;
      }
    }
  }
  /// On each shelf the jars go in ascending order.
  void SolveJars() {
    for (int type : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
      auto game = Playing<Jar_SubEngineGameCtrl>(StorageGameType::SortJar);
      if (!game) return;
      for (const engine::Ref<StorageJarItem>& jar : game->Jars()) {
        if (static_cast<int>(jar->jartype) != type) continue;
        DragSideways(*jar, ScreenOf(jar->GetNode().WorldPosition()), type, 0.08f);
        break;
      }
    }
  }
  /// Each berry goes to a free slot of its colour.
  void SolveFruit() {
    for (int i = 0; i < Fruit_SubEngineGameCtrl::kFruitCount; ++i) {
      auto game = Playing<Fruit_SubEngineGameCtrl>(StorageGameType::MatchFruit);
      if (!game) return;
      const engine::Ref<StorageFruitItem>& berry = game->Berries()[static_cast<size_t>(i)];
      for (const engine::Ref<Fruit_MathItem>& slot : game->Slots()) {
        if (slot->IsMatchReady() || slot->canMatchType != berry->fruitType) continue;
        Carry(ScreenOf(berry->GetNode().WorldPosition()),
              ScreenOf(slot->GetNode().WorldPosition() + glm::vec3(0.15f, -0.1f, 0)), 12);
        break;
      }
    }
  }
  /// Each cat goes to the basket made for it.
  void SolveCats() {
    for (int i = 0; i < Cat_SubEngineGameCtrl::kCatCount; ++i) {
      auto game = Playing<Cat_SubEngineGameCtrl>(StorageGameType::MatchCat);
      if (!game) return;
      const engine::Ref<StorageCatItem>& cat = game->Cats()[static_cast<size_t>(i)];
      for (const engine::Ref<Cat_MatchItem>& basket : game->Baskets()) {
        if (basket->GetNode().Name() != "basket_" + std::to_string(i)) continue;
        Carry(ScreenOf(cat->GetNode().WorldPosition()),
              ScreenOf(basket->GetNode().WorldPosition() + glm::vec3(0.2f, -0.1f, 0)), 12);
        break;
      }
    }
  }
  /// Every piece to its place; the bowls and the plates are stacked three high on the first of each.
  void SolveCupboard() {
    // Each piece goes to its place, or is let go just above the piece it stacks on.
    struct Move {
      int piece;
      int place;
      int onPiece = -1;
    };
    const Move moves[] = {{0, 0},     {1, 1},     {2, 2},   {3, 3},       {4, 4},      {5, 5},   {9, 7},
                          {10, 8},    {14, 10},   {15, 11}, {16, 12},     {17, 13},    {18, 14}, {6, 6},
                          {7, -1, 6}, {8, -1, 7}, {11, 9},  {12, -1, 11}, {13, -1, 12}};
    Steps(3);  // the sensors meet what they start on
    for (const Move& move : moves) {
      auto game = Playing<Cupboard_SubEngineGameCtrl>(StorageGameType::MatchCupboard);
      if (!game) return;
      const engine::Ref<StorageCpoItem>& held = game->Pieces()[static_cast<size_t>(move.piece)];
      const glm::vec3 to =
          move.onPiece < 0
              ? game->Places()[static_cast<size_t>(move.place)]->GetNode().WorldPosition()
              : game->Pieces()[static_cast<size_t>(move.onPiece)]->GetNode().WorldPosition() + glm::vec3(0, 0.5f, 0);
      Carry(ScreenOf(held->GetNode().WorldPosition()), ScreenOf(to - held->GetCatchOffset()), 30);
    }
  }

  std::function<void()> step_;
};

}  // namespace Tessary::minigames_test
