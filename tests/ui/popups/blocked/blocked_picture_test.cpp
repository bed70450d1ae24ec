/*
 * Opens the panel of blocked pictures as a real window and checks its rows, notices and buttons
 * against what the player's data holds. A test that wants rows puts names on the dislike list
 * through DataHelper first, then opens the panel and reads nodes, rows and selection back from it.
 * The base fixture works with bare picture names; the derived one installs its own catalogue, so
 * that a name leads to a picture kind or a jigsaw group. Unblocking is followed the whole way,
 * from a click on a cell to the stored list.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "progress/map_catalogue.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/popups/blocked/panel_blocked_picture.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class BlockedPictureTest : public PopupTest {
 protected:
  // Steps one second between showing the window and fetching it, so that callers look at a panel
  // that has had time to open and fill. The tests assert the returned reference before they first
  // dereference it.
  engine::Ref<Panel_BlockedPicture> Open() {
    Panel_BlockedPicture::ShowView();
    StepSeconds(1);
    return Manager().GetWindow<Panel_BlockedPicture>();
  }
  // Reads the node's own flag and ignores its parents, so true does not mean visible; the checks
  // that need visibility ask ActiveInHierarchy instead. The name has to exist in the window,
  // because the found node is dereferenced at once.
  static bool Active(const Panel_BlockedPicture& window, std::string_view name) {
    return Find(window, name)->ActiveSelf();
  }
  /// The cell buttons of the shown rows, in list order.
  static std::vector<engine::Ref<engine::Node>> CellButtons(const Panel_BlockedPicture& window) {
    std::vector<engine::Ref<engine::Node>> buttons;
    for (const auto& cell : window.GetNode().GetComponentsInChildren<BlockedPictureItem>()) {
      // Cells under a switched-off row are passed over, so index 0 is the first visible cell and
      // not merely the first component found.
      if (cell->GetNode().ActiveInHierarchy()) buttons.push_back(cell->GetNode().FindChild("btn"));
    }
    return buttons;
  }
};

TEST_F(BlockedPictureTest, WithNothingBlockedOnlyTheNoticeShows) {
  std::vector<std::string> errors;
  const int id = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    // Severities up to Error pass, and only lines that mention ScrollView are kept, so an
    // unrelated error elsewhere does not fail this test.
    if (line.type <= engine::LogType::Error && line.text.find("ScrollView") != std::string::npos) {
      errors.push_back(line.text);
    }
  });
  engine::Ref<Panel_BlockedPicture> window = Open();
  // The listener writes into a local vector by reference, so it is removed before that vector is
  // read and well before it goes out of scope.
  engine::log::RemoveListener(id);
  EXPECT_EQ(errors, std::vector<std::string>{}) << "an empty list is no fault";
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Rows().empty());
  EXPECT_TRUE(Active(*window, "rect_noPicTip"));
  // The hint's own flag stays on even here; the ActiveInHierarchy check below shows that a parent
  // is what hides it.
  EXPECT_TRUE(Active(*window, "rect_tip"));
  EXPECT_FALSE(Active(*window, "btnRoot"));
  // No hint to choose pictures stands under an empty list.
  EXPECT_FALSE(Find(*window, "rect_tip")->ActiveInHierarchy());
  DataHelper::AddDislikePicture({"pic_a"});
  // The panel is hidden and opened again so that it is filled with the picture blocked meanwhile;
  // with one row to choose from, the hint becomes visible.
  Manager().HideWindow<Panel_BlockedPicture>();
  StepSeconds(1);
  window = Open();
  EXPECT_TRUE(Find(*window, "rect_tip")->ActiveInHierarchy());
}

/// Blocked pictures of the test's own catalogue: kinds that wear a corner tag, and jigsaw groups.
class BlockedCatalogueTest : public BlockedPictureTest {
 protected:
  void SetUp() override {
    BlockedPictureTest::SetUp();
    auto owned = std::make_unique<testing_support::MapCatalogue>();
    // The raw pointer has to be taken before the move, which leaves owned empty. Tests add
    // pictures through it, and it must not be used once TearDown has put null in the catalogue's
    // place.
    catalogue = owned.get();
    PictureCatalogue::Use(std::move(owned));
  }
  void TearDown() override {
    PictureCatalogue::Use(nullptr);
    BlockedPictureTest::TearDown();
  }
  // The name is both the key in the catalogue and the string that goes on the dislike list, so the
  // two must match. Adding the same name again replaces the earlier picture.
  void AddPicture(const std::string& name, PictureSelfType kind) {
    auto picture = std::make_shared<NormalPicture>();
    picture->picName = name;
    picture->picSelfType = kind;
    catalogue->pictures[name] = picture;
  }
  /// A node's rectangle on the canvas: left, bottom, right, top.
  static glm::vec4 Rect(const engine::Node& node) {
    // Corners 0 and 2 lie opposite each other, which is enough to describe a node that is not
    // rotated.
    const auto corners = node.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }
  static bool Inside(const glm::vec4& inner, const glm::vec4& outer) {
    // Half a unit is allowed on each side for rounding in the layout: against an outer left edge
    // of 100, an inner edge at 99.5 still passes and one at 99.4 does not.
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.z <= outer.z + kSlack &&
           inner.w <= outer.w + kSlack;
  }

  testing_support::MapCatalogue* catalogue = nullptr;
};

TEST_F(BlockedCatalogueTest, AJigsawGroupOfSixLiesWholeOnItsCardWithinTheScreen) {
  catalogue->AddJigsaw("six", 6);
  AddPicture("plain", PictureSelfType::Pure);
  // Blocking the single piece six_3 brings in its whole group, so two names give two rows: one for
  // the group of six and one for the plain picture.
  DataHelper::AddDislikePicture({"six_3", "plain"});
  engine::Ref<Panel_BlockedPicture> window = Open();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->Rows().size(), 2u);
  engine::Ref<engine::Node> row = Find(*window, "BlockedJigsawGroupItem0");
  ASSERT_TRUE(row);
  const engine::Node& card = *row->FindDescendant("jigsaw_root");
  // The card holds the group's three lines of two, as the gallery's row of the group does.
  EXPECT_EQ(card.Size(),
            ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(6, true, false, false, ListAdaptType::normal));
  const glm::vec4 screen = Rect(window->GetNode());
  EXPECT_TRUE(Inside(Rect(card), screen)) << "the group runs off the screen";
  // The selection tint is a node of its own, so a piece can lie on the card and still stick out of
  // the tint; each visible piece is measured against both.
  const glm::vec4 cover = Rect(*row->FindDescendant("jigsaw_cover"));
  int pieces = 0;
  for (const auto& piece : row->GetComponentsInChildren<BlockedJigsawPicItem>()) {
    if (!piece->GetNode().ActiveInHierarchy()) continue;
    ++pieces;
    EXPECT_TRUE(Inside(Rect(piece->GetNode()), Rect(card))) << "piece " << pieces << " leaves its card";
    EXPECT_TRUE(Inside(Rect(piece->GetNode()), cover)) << "piece " << pieces << " leaves the selection tint";
  }
  // Without this count the loop above would also pass for a row that shows no pieces.
  EXPECT_EQ(pieces, 6);
}

TEST_F(BlockedCatalogueTest, ACellWearsTheCornerTagOfItsKindAndNoPaintState) {
  struct Case {
    PictureSelfType kind;
    const char* tag;  ///< The one corner icon shown, or none.
  };
  const Case cases[] = {{PictureSelfType::Animate, "animateObj"},
                        {PictureSelfType::Wallpaper, "wallPaperObj"},
                        {PictureSelfType::TextureMap, "specialObj"},
                        {PictureSelfType::Pure, nullptr}};
  std::vector<std::string> names;
  for (const Case& c : cases) {
    // The size is read before the name is added, so the names run from pic_0 to pic_3 and share
    // their index with the cases.
    names.push_back("pic_" + std::to_string(names.size()));
    AddPicture(names.back(), c.kind);
  }
  DataHelper::AddDislikePicture(names);
  engine::Ref<Panel_BlockedPicture> window = Open();
  ASSERT_TRUE(window);
  const auto cells = window->GetNode().GetComponentsInChildren<BlockedPictureItem>();
  // The loop uses a cell's position to index names and cases, so the counts have to agree before
  // it starts.
  ASSERT_EQ(cells.size(), std::size(cases));
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const engine::Node& cell = cells[i]->GetNode();
    std::vector<std::string> shown;
    // All six icons are looked at, not just the expected one, so a second tag on the same cell
    // fails the comparison. A kind with a null tag must give an empty list.
    for (const char* icon : {"animateObj", "jigsawObj", "specialObj", "blendObj", "wallPaperObj", "faceBookIconObj"}) {
      if (cell.FindDescendant(icon)->ActiveInHierarchy()) shown.emplace_back(icon);
    }
    EXPECT_EQ(shown, cases[i].tag ? std::vector<std::string>{cases[i].tag} : std::vector<std::string>{});
    EXPECT_FALSE(cell.FindDescendant("status")->ActiveInHierarchy());
  }
}

TEST_F(BlockedPictureTest, UnblockingTheChosenPicturesTakesThemOffTheList) {
  DataHelper::AddDislikePicture({"pic_a", "pic_b"});
  engine::Ref<Panel_BlockedPicture> window = Open();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->Rows().size(), 2u);
  auto buttons = CellButtons(*window);
  ASSERT_EQ(buttons.size(), 2u);
  Click(buttons[0]);
  EXPECT_EQ(window->Selected(), std::set<std::string>{"pic_a"});
  EXPECT_TRUE(Active(*window, "btnRoot"));
  EXPECT_FALSE(Active(*window, "rect_tip"));

  // Clearing deselects every row.
  Click(Find(*window, "btn_cancel"));
  EXPECT_TRUE(window->Selected().empty());
  // The choice is held both in the window's set and in the row's own record, and clearing has to
  // reset both.
  EXPECT_FALSE(window->Rows()[0]->singleInfos[0].isSelected);
  EXPECT_FALSE(Active(*window, "btnRoot"));

  Click(CellButtons(*window)[1]);
  Click(Find(*window, "btn_commit"));
  // Half a second passes before the result is read. By then pic_b has left the stored list and the
  // rows, and the choice is empty again.
  StepSeconds(0.5);
  EXPECT_EQ(*DataHelper::GetDislikePicList(), std::vector<std::string>{"pic_a"});
  EXPECT_EQ(window->Rows().size(), 1u);
  EXPECT_TRUE(window->Selected().empty());
}

TEST_P(PopupLookTest, BlockedPictures) {
  DataHelper::AddDislikePicture({"pic_a", "pic_b", "pic_c"});
  Panel_BlockedPicture::ShowView();
  StepSeconds(1);
  engine::Ref<Panel_BlockedPicture> window = Manager().GetWindow<Panel_BlockedPicture>();
  ASSERT_TRUE(window);
  for (const auto& cell : window->GetNode().GetComponentsInChildren<BlockedPictureItem>()) {
    if (cell->GetNode().ActiveInHierarchy()) {
      // Raises the click event directly instead of tapping, then leaves the loop, so the shot
      // shows one chosen cell among three.
      cell->GetNode().FindChild("btn")->GetComponent<engine::Button>()->on_click.Raise();
      break;
    }
  }
  StepSeconds(0.5);
  Shot("blocked_pictures");
}

}  // namespace
}  // namespace Tessary::UI
