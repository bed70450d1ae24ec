#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "minigames/cupboard/cupboard_sub_engine_game_ctrl.h"
#include "minigames/minigames_fixture.h"

namespace Tessary::minigames_test {
namespace {

class CupboardGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::MatchCupboard);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Cupboard_SubEngineGameCtrl>(frame->Slot(StorageGameType::MatchCupboard));
    ASSERT_TRUE(game);
    Frames(3);  // the sensors meet what they start on
  }

  engine::Ref<StorageCpoItem> Piece(int i) { return game->Pieces()[static_cast<size_t>(i)]; }
  engine::Ref<Cpo_MatchItem> Place(int i) { return game->Places()[static_cast<size_t>(i)]; }
  glm::vec3 At(int piece) { return Piece(piece)->GetNode().WorldPosition(); }

  /// Picks piece `i`, carries it so that it comes to `target` (a world point), holds it there a moment and lets go;
  /// then waits for it to settle.
  void Carry(int i, glm::vec3 target, int settleFrames = 30) {
    engine::Ref<StorageCpoItem> piece = Piece(i);
    const glm::vec2 from = ScreenOf(piece->GetNode().WorldPosition());
    const glm::vec2 to = ScreenOf(target - piece->GetCatchOffset());
    Press(from);
    constexpr int kSteps = 12;
    for (int s = 1; s <= kSteps; ++s) MoveTo(from + (to - from) * (static_cast<float>(s) / kSteps));
    Frames(4);  // held still over the spot
    Release(to);
    Frames(settleFrames);
  }
  void PutInPlace(int piece, int place) { Carry(piece, Place(place)->GetNode().WorldPosition()); }
  /// Lets piece `upper` go just above piece `lower`, low enough to touch it.
  void StackOn(int upper, int lower) { Carry(upper, At(lower) + glm::vec3(0, 0.5f, 0)); }

  void SolveAllBut6And9() {
    const std::pair<int, int> moves[] = {{0, 0},  {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},  {9, 7},
                                         {10, 8}, {14, 10}, {15, 11}, {16, 12}, {17, 13}, {18, 14}};
    for (auto [piece, place] : moves) {
      PutInPlace(piece, place);
      ASSERT_EQ(Place(place)->MatchItem(), Piece(piece)) << "piece " << piece << " in place " << place;
      ASSERT_TRUE(Place(place)->MatchSuccess());
    }
  }

  engine::Ref<Cupboard_SubEngineGameCtrl> game;
};

TEST_F(CupboardGameTest, EveryPlaceRightAndBothStacksWholeWins) {
  for (int i = 0; i < Cupboard_SubEngineGameCtrl::kPieceCount; ++i) {
    EXPECT_EQ(Piece(i)->CurStatus(), StorageCpoStatus::Stop) << i;
    EXPECT_NEAR(At(i).x, CGameSettings::beginList_cupboard_pos[i].x, 1e-4) << i;
  }
  SolveAllBut6And9();
  // A bowl alone in its place, and a stack of two: not yet right.
  PutInPlace(6, 6);
  EXPECT_FALSE(Place(6)->MatchSuccess());
  StackOn(7, 6);
  EXPECT_EQ(Piece(6)->UpLinker(), Piece(7));
  EXPECT_NEAR(At(7).y, At(6).y + 0.89f, 1e-3);
  EXPECT_FALSE(Place(6)->MatchSuccess());
  StackOn(8, 7);
  EXPECT_TRUE(Place(6)->MatchSuccess());
  PutInPlace(11, 9);
  StackOn(12, 11);
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  StackOn(13, 12);
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(CupboardGameTest, APieceLetGoAboveAPieceOfItsFamilyFallsOntoItAndStacks) {
  SolveAllBut6And9();
  PutInPlace(6, 6);
  PutInPlace(11, 9);
  // Each is let go a little above the top of its stack, as a finger does, and falls onto it.
  auto dropAbove = [this](int upper, int lower) {
    Carry(upper, At(lower) + glm::vec3(0, 1.6f, 0), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (frame->status == StorageGameStatus::Runing && Piece(upper)->CurStatus() != StorageCpoStatus::Stop &&
           std::chrono::steady_clock::now() < deadline) {
      Frames(1);
    }
  };
  const std::pair<int, int> drops[] = {{7, 6}, {8, 7}, {12, 11}};
  for (auto [upper, lower] : drops) {
    dropAbove(upper, lower);
    EXPECT_EQ(Piece(lower)->UpLinker(), Piece(upper)) << upper << " on " << lower;
  }
  EXPECT_TRUE(Place(6)->MatchSuccess());
  dropAbove(13, 12);
  Frames(30);
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None) << "the last tin stacked wins the cupboard";
}

TEST_F(CupboardGameTest, APieceInAPlaceThatTakesButDoesNotWantItDoesNotWin) {
  PutInPlace(1, 0);  // a jug where a cup belongs: held, but wrong
  EXPECT_EQ(Place(0)->MatchItem(), Piece(1));
  EXPECT_FALSE(Place(0)->MatchSuccess());
  PutInPlace(4, 5);  // the pot in the pan's place
  EXPECT_EQ(Place(5)->MatchItem(), Piece(4));
  EXPECT_FALSE(Place(5)->MatchSuccess());
  // A cup is not taken by the pot's place; it falls from there.
  PutInPlace(0, 4);
  EXPECT_FALSE(Place(4)->MatchItem());
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
}

TEST_F(CupboardGameTest, APieceLetGoInTheAirFallsAndComesToRest) {
  const double dropped = engine::Time::GameTime();
  Carry(16, {-3.6f, 2.0f, 0}, 0);
  EXPECT_EQ(Piece(16)->CurStatus(), StorageCpoStatus::Dynamic);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Piece(16)->CurStatus() == StorageCpoStatus::Dynamic && std::chrono::steady_clock::now() < deadline) Frames(1);
  EXPECT_EQ(Piece(16)->CurStatus(), StorageCpoStatus::Stop);
  EXPECT_GT(engine::Time::GameTime() - dropped, 0.3);
  // It lies on the shelf below: the glass's bottom on the shelf's top.
  EXPECT_NEAR(At(16).y - 0.45f, 0.55f + 0.12f, 0.05f);
}

TEST_F(CupboardGameTest, APieceStillTurningEitherWayIsNotAtRest) {
  engine::Ref<engine::Rigidbody2D> body = Piece(16)->GetNode().GetComponent<engine::Rigidbody2D>();
  ASSERT_TRUE(body);
  body->SetFreezeRotation(false);
  Carry(16, {-3.6f, 2.0f, 0}, 0);
  ASSERT_EQ(Piece(16)->CurStatus(), StorageCpoStatus::Dynamic);
  // Held in the air without weight, it only turns.
  body->SetGravityScale(0);
  for (int i = 0; i < 60; ++i) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(-30);  // clockwise
    Frames(1);
    ASSERT_EQ(Piece(16)->CurStatus(), StorageCpoStatus::Dynamic) << "frame " << i;
  }
  body->SetGravityScale(1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Piece(16)->CurStatus() == StorageCpoStatus::Dynamic && std::chrono::steady_clock::now() < deadline) Frames(1);
  EXPECT_EQ(Piece(16)->CurStatus(), StorageCpoStatus::Stop);
}

/// The cupboard drawn in a headless window, at its start and solved, on a phone and on a tablet.
using CupboardLookTest = LookTest<CupboardGameTest>;

TEST_P(CupboardLookTest, TheCupboardAtItsStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("cupboard_start_" + device);
  SolveAllBut6And9();
  PutInPlace(6, 6);
  StackOn(7, 6);
  StackOn(8, 7);
  PutInPlace(11, 9);
  StackOn(12, 11);
  StackOn(13, 12);
  ASSERT_TRUE(finish);
  SaveShot("cupboard_solved_" + device);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Devices, CupboardLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
