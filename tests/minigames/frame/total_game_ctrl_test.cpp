/*
 * Takes the game registry through entering, refusing, failing and leaving, and checks the puzzles'
 * frame after each step. The choice of puzzle and of where its template is loaded from travels
 * through the static CGameSettings, which the tests write before a call and the fixture's TearDown
 * resets. An accepted enter ends only while frames run, so the tests either use the fixture's
 * Enter, which runs them, or run their own. The last two tests enter no puzzle and check the level
 * numbers and the camera size alone.
 */
#include <gtest/gtest.h>

#include "minigames/frame/storage_game_game_ctrl.h"
#include "minigames/minigames_fixture.h"

namespace Tessary::minigames_test {
namespace {

using TotalGameCtrlTest = StorageGameTest;

TEST_F(TotalGameCtrlTest, AnEnterReportsRisingProgressAndStartsThePuzzleInItsSlot) {
  const std::optional<EnterGameProcess> entered = Enter(StorageGameType::SortBook);
  ASSERT_TRUE(entered);
  EXPECT_TRUE(entered->isSuccess);
  EXPECT_EQ(entered->status, EnterGameProcess::EnterGameStatus::Finished);
  EXPECT_EQ(entered->process, 1);
  // Stops the test when no progress came, as front() and back() need a value.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // No two neighbours may be equal, which together with the sorted check means strictly rising: 0,
  // 0.5, 1 passes and 0, 0.5, 0.5, 1 does not.
  EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end()) << "each value once";
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::StorageGame);
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  EXPECT_TRUE(frame->GetNode().ActiveSelf());
  EXPECT_TRUE(frame->Slot(StorageGameType::SortBook));

  // A second start while the puzzle runs changes nothing; leaving by the close button empties the frame.
  frame->TryToStart();
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  TotalGameCtrl::Instance()->TryExitGame(ExitGameReason::ReturnMenu);
  // No frame runs after the exit call, so leaving has to be complete when it returns.
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  EXPECT_FALSE(frame->Slot(StorageGameType::SortBook));
  EXPECT_FALSE(frame->GetNode().ActiveSelf());
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::ReturnMenu);
}

TEST_F(TotalGameCtrlTest, RefusedEntersCallNothingBack) {
  int finished = 0;
  // All the calls below share this counter, so a final count of 1 shows that only the accepted
  // enter called back.
  auto count = [&finished](const EnterGameProcess&) { ++finished; };
  TotalGameCtrl& registry = *TotalGameCtrl::Instance();
  EXPECT_FALSE(registry.TryEnterGame(CGame::None, count, nullptr));
  for (CGame unregistered : {CGame::Tessary, CGame::ColorEditor, CGame::BlockJigsaw}) {
    EXPECT_FALSE(registry.TryEnterGame(unregistered, count, nullptr));
  }
  CGameSettings::storageGameType = StorageGameType::SortBook;
  EXPECT_TRUE(registry.TryEnterGame(CGame::StorageGame, count, [](float) {}));
  // No frame has run since the accepted call, so that enter is still pending here.
  EXPECT_FALSE(registry.TryEnterGame(CGame::StorageGame, count, [](float) {})) << "an enter is running";
  // An exit while entering is ignored.
  registry.TryExitGame(ExitGameReason::ReturnMenu);
  EXPECT_TRUE(registry.IsInEnterProcess());
  // The time limit turns an enter that never ends into a failed count below instead of a hanging
  // test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (registry.IsInEnterProcess() && std::chrono::steady_clock::now() < deadline) Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(registry.TryEnterGame(CGame::StorageGame, count, [](float) {})) << "a game is being played";
  EXPECT_EQ(finished, 1);
}

TEST_F(TotalGameCtrlTest, AFailedEnterEndsWithoutAGameAndHidesTheFrame) {
  // A kind outside the six, and a template from a package system that never started: both end, as failures.
  for (auto [type, loadType] : {std::pair{static_cast<StorageGameType>(6), StorageGameResourcesLoadType::Resources},
                                std::pair{StorageGameType::SortBook, StorageGameResourcesLoadType::Ab}}) {
    CGameSettings::storageGameResLoadType = loadType;
    const std::optional<EnterGameProcess> entered = Enter(type);
    ASSERT_TRUE(entered) << static_cast<int>(type);
    // A failed enter still calls back and still reports a process of 1, so only isSuccess tells it
    // from a good one.
    EXPECT_FALSE(entered->isSuccess);
    EXPECT_EQ(entered->process, 1);
    EXPECT_FALSE(TotalGameCtrl::Instance()->IsInEnterProcess());
    EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
    EXPECT_FALSE(frame->GetNode().ActiveSelf());
    EXPECT_EQ(frame->ContentRoot()->ChildCount(), 0u);
  }
}

TEST_F(TotalGameCtrlTest, EachPuzzleReportsItsTidyUpLevel) {
  // The levels do not follow one order with the kinds, and the unknown kind 6 shares level 0 with
  // SortBook.
  const std::pair<StorageGameType, int> levels[] = {
      {StorageGameType::SortBook, 0},      {StorageGameType::SortLeaf, 2}, {StorageGameType::SortJar, 1},
      {StorageGameType::MatchFruit, 3},    {StorageGameType::MatchCat, 4}, {StorageGameType::MatchCupboard, 5},
      {static_cast<StorageGameType>(6), 0}};
  for (auto [type, level] : levels) {
    CGameSettings::storageGameType = type;
    // GameTypeToIndex takes no argument and reads the setting, which must therefore be written
    // first.
    EXPECT_EQ(TotalGameCtrl::GameTypeToIndex(), level) << static_cast<int>(type);
  }
  EXPECT_EQ(StorageGame_GameCtrl::GetFileName(StorageGame_GameCtrl::TemplatePath(StorageGameType::SortBook)),
            "Book_SubEngineGameCtrl");
}

TEST_F(TotalGameCtrlTest, TheCameraFitsTheGameAreaIntoTheScreenLeftByTheWindowBars) {
  // On a 1080 x 1920 screen, original size 5: 5.625 x 8.4375 world units are free; a 6 x 6 area needs 5.333.
  frame->Camera()->SetMainCameraSize_Orth(1);
  // The side that needs the larger scale decides: 6 / 5.625 = 1.067 across against 6 / 8.4375 =
  // 0.711 up, so the width sets the size.
  frame->Adapt({6, 6});
  EXPECT_NEAR(frame->GetStorageCamera()->OrthographicSize(), 5 * 6 / 5.625f, 1e-4);
  frame->Adapt({3, 8});
  // Now the height decides, 0.948 against 3 / 5.625 = 0.533, giving about 4.741. The scale applies
  // to the original 5, not to the 5.333 left by the first call, which would give about 5.057.
  EXPECT_NEAR(frame->GetStorageCamera()->OrthographicSize(), 5 * 8 / 8.4375f, 1e-4);
}

}  // namespace
}  // namespace Tessary::minigames_test
