/*
 * Checks the page of a jigsaw set: which piece comes next, which buttons a partly painted or a
 * whole set offers, how deleting is confirmed, and how the grid flies out of a list and back. The
 * fixture puts an empty catalogue and a fresh save in place; a test adds its set, marks pieces
 * finished and only then opens the page, since the page's state comes from both. Clicks and exits
 * are recorded through UIBridge events, and nothing here reacts to them, so the page stays open
 * after a piece is chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/jigsaw/panel_jigsaw_finish.h"
#include "ui/widgets/feedback/message_box.h"

namespace Tessary::UI {
namespace {

// Owns the surroundings of a jigsaw page: scratch data, catalogue, save and listeners. Opened
// pictures and exits are counted for every test, button clicks only where a test subscribes to
// them.
class JigsawTest : public FeedbackTest {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    FeedbackTest::SetUp();
    auto owned = std::make_unique<JigsawCatalogue>();
    // The raw pointer is taken before ownership moves to the shared catalogue, so tests can still
    // add sets. It is good until TearDown replaces the catalogue.
    catalogue = owned.get();
    PictureCatalogue::Use(std::move(owned));
    // MarkFinished uses the player data without a check, so a missing save has to stop the test
    // here; GoogleTest does not run the body after a fatal failure in SetUp.
    ASSERT_NE(FreshPlayer().GetPlayerData(), nullptr);
    UIBridge::onPictureItemClick.Add(
        &owner_, [this](const std::shared_ptr<PictureItemClickArgs>& args) { opened.push_back(args->picName); });
    UIBridge::onAfterJigsawFinishViewExit.Add(&owner_,
                                              [this](const std::shared_ptr<JigsawFinishViewExitArgs>&) { ++exits; });
  }
  void TearDown() override {
    // Handlers go first, because they hold this and the events are static. The catalogue follows,
    // while the base class is still set up.
    UIBridge::onPictureItemClick.RemoveAll(&owner_);
    UIBridge::onAfterJigsawFinishViewExit.RemoveAll(&owner_);
    UIBridge::onDetailViewBtnClick.RemoveAll(&owner_);
    PictureCatalogue::Use(nullptr);
    FeedbackTest::TearDown();
  }

  // Opens the page as a click on a picture would, with a plain button component as the window it
  // came from. That is no list with a cell, so the growing out of a cell has a test of its own.
  // The half second lets the opening finish.
  engine::Ref<Panel_JigsawFinish> Open(const std::string& pic, bool fromFinish, PicViewType viewType) {
    auto click = std::make_shared<PictureItemClickArgs>();
    click->picName = pic;
    click->viewType = viewType;
    click->IPictureWindow = engine::Ref<engine::Component>(root->AddComponent<engine::Button>());
    Panel_JigsawFinish::ShowView(pic, fromFinish, click, {}, click->IPictureWindow);
    StepSeconds(0.5);
    return Manager().GetWindow<Panel_JigsawFinish>();
  }
  // Looks at the parents too, so a button inside a hidden group is not shown. A name that is not
  // found also reads as not shown.
  static bool Shown(const engine::Component& window, std::string_view name) {
    engine::Ref<engine::Node> node = Find(window, name);
    return node && node->ActiveInHierarchy();
  }

  JigsawCatalogue* catalogue = nullptr;
  engine::Object owner_;
  std::vector<std::string> opened;
  std::vector<DetailBtnType> clicks;
  int exits = 0;
};

/// The grid is the list's row of the set, with its cells, spacing and margins, scaled to fit the page's picture area.
void ExpectTheGridOfTheListRow(const Panel_JigsawFinish& page, int pieces, bool whole) {
  const auto* grid = page.GetNode().FindDescendant("picsLayout")->GetComponent<engine::GridLayoutGroup>().Get();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->CellSize(), ScrollViewItemSizeUtil::Get_Orign_ItemSize(true, whole, false, ListAdaptType::normal));
  EXPECT_EQ(grid->Spacing(), ScrollViewItemSizeUtil::GetItemInnerSpace(true, whole, false));
  const glm::vec2 row =
      ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(pieces, true, whole, false, ListAdaptType::normal);
  const engine::Node& scaled = *page.GetNode().FindDescendant("pictureScale");
  EXPECT_EQ(scaled.Size(), row);
  const glm::vec2 area = page.GetNode().FindDescendant("picRoot")->Size();
  // The smaller ratio wins, so the whole row fits without being stretched. A row of 1000 by 500 in
  // an area of 800 by 800 gives min(0.8, 1.6) = 0.8, and a frame of 800 by 400.
  const float fit = std::min(area.x / row.x, area.y / row.y);
  EXPECT_FLOAT_EQ(scaled.LocalScale().x, fit);
  const glm::vec2 frame = page.GetNode().FindDescendant("pictureRt")->Size();
  EXPECT_NEAR(frame.x, row.x * fit, 0.01f);
  EXPECT_NEAR(frame.y, row.y * fit, 0.01f);
}

TEST_F(JigsawTest, NextWalksOnFromTheOpenPieceAndWrapsRound) {
  catalogue->AddJigsaw("set", 4);
  MarkFinished("set_0");
  MarkFinished("set_2");
  // Next starts behind the given piece: after set_0 comes set_1, and after set_2 comes set_3. A
  // picture outside the set has no next and gives an empty name.
  const BasePictureGroup* group = catalogue->jigsaws["set"].get();
  EXPECT_EQ(Panel_JigsawFinish::GetNextNotFinishPic("set_0", group), "set_1");
  EXPECT_EQ(Panel_JigsawFinish::GetNextNotFinishPic("set_2", group), "set_3");
  EXPECT_EQ(Panel_JigsawFinish::GetNextNotFinishPic("other", group), "");
  // Now 0, 2 and 3 are finished. From set_2 the search passes set_3, wraps round to set_0, passes
  // that too and ends at set_1, the last open piece.
  MarkFinished("set_3");
  EXPECT_EQ(Panel_JigsawFinish::GetNextNotFinishPic("set_2", group), "set_1");

  engine::Ref<Panel_JigsawFinish> page = Open("set_2", true, PicViewType::Gallery);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(*page, "nextBtn"));
  EXPECT_FALSE(Shown(*page, "shareBtn"));
  EXPECT_FALSE(Shown(*page, "title"));
  EXPECT_EQ(Find(*page, "tipTxt")->GetComponent<engine::Label>()->Text(), "3/4 pieces painted. Keep going!");
  Click(Find(*page, "nextBtn"));
  EXPECT_EQ(opened, std::vector<std::string>{"set_1"});
  // A finished piece opens nothing; an open one does.
  Click(Find(*page->Items()[0], "piece_btn"));
  // The click on the finished piece before this adds nothing, so the second set_1 in the list
  // comes from here and the first from the next button.
  Click(Find(*page->Items()[1], "piece_btn"));
  EXPECT_EQ(opened, (std::vector<std::string>{"set_1", "set_1"}));
  // The pieces carry the gallery's paint tags: a tick on the finished ones while the set is open.
  EXPECT_TRUE(Find(*page->Items()[0], "finish")->ActiveInHierarchy());
  EXPECT_FALSE(Find(*page->Items()[1], "finish")->ActiveInHierarchy());
  ExpectTheGridOfTheListRow(*page, 4, false);
}

// Opens the same finished set three times to tell the two conditions for the delete button apart:
// the page must not come from the finish screen, and the view must be the player's own works.
TEST_F(JigsawTest, AWholeSetOffersItsActionsAndDeleteOnlyFromMyWorks) {
  catalogue->AddJigsaw("duo", 2);
  MarkFinished("duo_0");
  MarkFinished("duo_1");
  engine::Ref<Panel_JigsawFinish> page = Open("duo_0", true, PicViewType::MyPaint);
  ASSERT_TRUE(page && page->IsAllFinish());
  for (const char* name : {"title", "shareBtn", "downloadBtn", "likeRoot"}) EXPECT_TRUE(Shown(*page, name)) << name;
  EXPECT_FALSE(Shown(*page, "nextBtn"));
  EXPECT_FALSE(Shown(*page, "tipTxt"));
  EXPECT_FALSE(Shown(*page, "deleteBtn"));  // Opened from the finish screen.
  EXPECT_FALSE(Find(*page->Items()[0], "finish")->ActiveInHierarchy()) << "a whole set shows no paint tags";
  ExpectTheGridOfTheListRow(*page, 2, true);
  // Two columns: the first piece rounds its left corners, the second its right ones.
  const glm::vec4 first = page->Items()[0]->Image()->CornerRadii();
  // In these radii x and w belong to the left corners, y and z to the right ones. The inner
  // corners stay at zero so that the pieces meet without a gap.
  const glm::vec4 second = page->Items()[1]->Image()->CornerRadii();
  EXPECT_GT(first.x, 0.f);
  EXPECT_GT(first.w, 0.f);
  EXPECT_EQ(first.y, 0.f);
  EXPECT_GT(second.y, 0.f);
  EXPECT_GT(second.z, 0.f);
  EXPECT_EQ(second.x, 0.f);
  Click(Find(*page, "closeBtn"));
  StepSeconds(0.5);
  EXPECT_EQ(exits, 1);
  page = Open("duo_0", false, PicViewType::MyPaint);
  EXPECT_TRUE(Shown(*page, "deleteBtn"));
  // The page is closed before each new opening, so every ShowView starts from a hidden page.
  Click(Find(*page, "closeBtn"));
  StepSeconds(0.5);
  page = Open("duo_0", false, PicViewType::Gallery);
  EXPECT_FALSE(Shown(*page, "deleteBtn"));
}

TEST_F(JigsawTest, DeleteAsksFirstAndOnlyYesDeletesTheSet) {
  catalogue->AddJigsaw("duo", 2);
  MarkFinished("duo_0");
  MarkFinished("duo_1");
  UIBridge::onDetailViewBtnClick.Add(
      &owner_, [this](const std::shared_ptr<DetailViewBtnClickArgs>& args) { clicks.push_back(args->btnType); });
  engine::Ref<Panel_JigsawFinish> page = Open("duo_0", false, PicViewType::MyPaint);
  ASSERT_TRUE(page);
  // Asks to delete and answers the message box with the given button. The waits let the box open
  // before it is searched and close before the page is looked at again.
  auto answer = [&](const char* button) {
    Click(Find(*page, "deleteBtn"));
    StepSeconds(0.6);
    engine::Ref<Panel_MessageBox> box = Manager().GetWindow<Panel_MessageBox>();
    ASSERT_TRUE(box && box->IsShown());
    EXPECT_EQ(Find(*box, "lb_title")->GetComponent<engine::Label>()->Text(), "Are you sure you want to delete?");
    EXPECT_EQ(Find(*box, "lb_content")->GetComponent<engine::Label>()->Text(), "You’ll lose your progress");
    Click(Find(*box, button));
    StepSeconds(0.6);
  };
  answer("btn2_no");
  EXPECT_TRUE(page->IsShown());
  // Other buttons may report clicks too, so the list is searched for the deletion instead of being
  // expected empty.
  EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), DetailBtnType::DeleteJigsaw) == clicks.end());
  answer("btn2_ok");
  EXPECT_EQ(clicks.back(), DetailBtnType::DeleteJigsaw);
  // A yes reports the deletion and closes the page by itself; no click on the close button is
  // needed.
  EXPECT_FALSE(page->IsShown());
}

// Calls ShowView directly, because Open would step past the start of the flight and come from a
// window without a cell.
TEST_F(JigsawTest, FromAListTheGridGrowsOutOfItsCellAndShrinksBackIntoIt) {
  catalogue->AddJigsaw("duo", 2);
  MarkFinished("duo_0");
  engine::Ref<engine::Node> holder = engine::Node::Create("list", root->Child(0));
  engine::Ref<CellListWindow> list = holder->AddComponent<CellListWindow>();
  // The list knows the piece under the same name as the click below, which is how the page can
  // find the cell to start from.
  list->shownPicture = "duo_0";
  list->cell = engine::Node::Create("cell", holder);
  list->cell->SetSizeDelta({300, 300});
  list->cell->SetLocalScale({1, 1, 0.5f});  // The row is drawn at half size.
  auto click = std::make_shared<PictureItemClickArgs>();
  click->picName = "duo_0";
  click->viewType = PicViewType::Gallery;
  click->IPictureWindow = engine::Ref<engine::Component>(list);
  Panel_JigsawFinish::ShowView("duo_0", false, click, {}, click->IPictureWindow);
  // No frame has been stepped yet, so the checks that follow see the grid at the very start of its
  // growth.
  engine::Ref<Panel_JigsawFinish> page = Manager().GetWindow<Panel_JigsawFinish>();
  ASSERT_TRUE(page);
  const engine::Ref<engine::Node> frame = Find(*page, "pictureRt");
  ASSERT_GT(frame->Size().x, 0.f);
  EXPECT_NEAR(frame->Size().x * frame->LocalScale().x, 150, 0.5f) << "the cell's size on screen";
  // The cell is hidden while the grid is in flight, so the picture is not seen twice, and comes
  // back once the grid has arrived.
  EXPECT_FALSE(list->cell->ActiveSelf());
  StepSeconds(0.6);
  EXPECT_NEAR(frame->LocalScale().x, 1.f, 1e-4);
  EXPECT_NEAR(frame->AnchoredPosition().x, 0.f, 1e-3);
  EXPECT_TRUE(list->cell->ActiveSelf());

  Click(Find(*page, "closeBtn"));
  Step(2);
  EXPECT_FALSE(list->cell->ActiveSelf()) << "hidden while the grid flies back";
  StepSeconds(0.75);
  EXPECT_LT(frame->Size().x * frame->LocalScale().x, 200) << "nearly down to the cell";
  StepSeconds(0.5);
  EXPECT_TRUE(list->cell->ActiveSelf());
  EXPECT_FALSE(page->IsShown());
}

// The catalogue is empty here, so the page finds no set. It must still open without its grid,
// leave on the back key and report one exit.
TEST_F(JigsawTest, APictureWithoutASetStillOpensAndCloses) {
  engine::Ref<Panel_JigsawFinish> page = Open("lonely", true, PicViewType::Gallery);
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(*page, "picRoot"));
  EXPECT_FALSE(Shown(*page, "nextBtn"));
  EXPECT_FALSE(Shown(*page, "tipTxt"));
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  StepSeconds(0.5);
  EXPECT_FALSE(page->IsShown());
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace Tessary::UI
