#include <gtest/gtest.h>

#include "minigames/minigames_fixture.h"
#include "minigames/sort/book_game_handler.h"
#include "minigames/sort/book_sub_engine_game_ctrl.h"

namespace Tessary::minigames_test {
namespace {

class BookGameTest : public StorageGameTest {
 protected:
  void SetUp() override {
    StorageGameTest::SetUp();
    const std::optional<EnterGameProcess> entered = Enter(StorageGameType::SortBook);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(entered->isSuccess);
    game = engine::Cast<Book_SubEngineGameCtrl>(frame->Slot(StorageGameType::SortBook));
    ASSERT_TRUE(game);
  }

  std::vector<int> Row() { return game->GetCurrentArray(); }

  engine::Ref<StorageBookItem> BookOfType(int type) {
    for (const engine::Ref<StorageBookItem>& book : game->Books()) {
      if (static_cast<int>(book->booktype) == type) return book;
    }
    return {};
  }

  /// The middle of a book's drawing on the screen.
  glm::vec2 ScreenOfBook(const StorageBookItem& book) {
    return ScreenOf(book.GetNode().WorldPosition() + glm::vec3(0, book.offsetY, 0));
  }

  /// Lifts the book of `type`, drags it along the shelf a little each frame until it has taken `slot`, and lets go.
  void DragToSlot(int type, int slot) {
    engine::Ref<StorageBookItem> book = BookOfType(type);
    ASSERT_TRUE(book);
    const glm::vec2 point = DragSideways(*book, ScreenOfBook(*book), slot, 0.08f);
    ASSERT_EQ(book->index, slot);
    Release(point);
    Frames(30);  // the drop settles
  }

  engine::Ref<Book_SubEngineGameCtrl> game;
};

TEST_F(BookGameTest, TheShelfStartsInItsBeginOrderAndIsWonByDraggingTheBooksIntoOrder) {
  EXPECT_EQ(Row(), CGameSettings::beginList_book);
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  for (int type = 0; type < 8; ++type) {
    DragToSlot(type, type);
    if (type < 7) {
      EXPECT_EQ(frame->status, StorageGameStatus::Runing) << "after placing book " << type;
    }
  }
  // The last drop puts the shelf in order; the frame leaves the puzzle with its finish.
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  EXPECT_EQ(frame->status, StorageGameStatus::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
  Frames(1);
  EXPECT_EQ(frame->ContentRoot()->ChildCount(), 0u);
}

TEST_F(BookGameTest, AWrongOrderDoesNotWinAndTheReverseOrderDoes) {
  // Nearly sorted, the two tallest swapped: no win.
  for (int type = 0; type < 7; ++type) DragToSlot(type, type);
  DragToSlot(8, 7);
  EXPECT_EQ(Row(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
  // Tallest to shortest wins as well.
  for (int type = 8; type > 0; --type) DragToSlot(type, 8 - type);
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
  ASSERT_EQ(Exits().size(), 1u);
  EXPECT_EQ(Exits()[0].reason, ExitGameReason::Finish);
}

TEST_F(BookGameTest, ABookLetGoBeforeItPassesANeighbourGoesBackToItsSlot) {
  engine::Ref<StorageBookItem> book = BookOfType(8);  // slot 3
  const float home = book->GetNode().LocalPosition().x;
  glm::vec2 point = ScreenOfBook(*book);
  Press(point);
  point.x += ScreenOf({0.1f, 0, 0}).x - ScreenOf({0, 0, 0}).x;
  MoveTo(point);
  EXPECT_GT(book->GetNode().LocalPosition().x, home);
  Release(point);
  Frames(30);
  EXPECT_FLOAT_EQ(book->GetNode().LocalPosition().x, home);
  EXPECT_FLOAT_EQ(book->GetNode().LocalPosition().y, 0);
  EXPECT_EQ(Row(), CGameSettings::beginList_book);
  EXPECT_EQ(frame->status, StorageGameStatus::Runing);
}

/// The shelf drawn in a headless window, at its start and solved, on a phone and on a tablet.
using BookLookTest = LookTest<BookGameTest>;

TEST_P(BookLookTest, TheShelfAtItsStartAndSolved) {
  const std::string device = Device();
  Frames(2);
  SaveShot("book_start_" + device);
  // The win waits for the play window's animation; here the shot is taken in its place.
  for (int type = 0; type < 8; ++type) DragToSlot(type, type);
  ASSERT_TRUE(finish);
  EXPECT_EQ(frame->status, StorageGameStatus::WaitToWin);
  SaveShot("book_solved_" + device);
  finish();
  EXPECT_EQ(TotalGameCtrl::Instance()->CurGame(), CGame::None);
}

INSTANTIATE_TEST_SUITE_P(Devices, BookLookTest, testing::Bool());

}  // namespace
}  // namespace Tessary::minigames_test
