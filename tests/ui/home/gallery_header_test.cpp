/*
 * Tests the layout arithmetic of the gallery on its real prefabs: the header that folds as the
 * list scrolls, the bar of category chips, and the closing row under the pictures. The tests set
 * sizes and call the components directly in place of real content and touches, then read positions
 * and states back. The expected numbers are built from the components' own constants where these
 * exist, so tuning a constant does not break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/resources.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui_fixture.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/gallery/my_navigation_bar.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {
namespace {

/// The gallery's own layouts on the test screen, without the content that would fill them.
class GalleryHeaderTest : public engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The resources and the style file must be in place before the first prefab is made, because
    // the layouts draw on both.
    engine::Resources::Install();
    engine::Layouts::SetStyleFiles({"ui/theme"});
  }
  engine::Ref<engine::Node> Make(const std::string& path) {
    auto node = engine::Resources::Instantiate(path, canvas);
    EXPECT_TRUE(node) << node.message();
    return node ? *node : engine::Ref<engine::Node>();
  }
};

TEST_F(GalleryHeaderTest, TheHeaderFoldsWithTheListUpToTheBarAndComesBackOnlyNearTheTop) {
  engine::Ref<engine::Node> panel = Make("ui/prefabs/home/gallery/gallery_panel");
  ASSERT_TRUE(panel);
  engine::Ref<NewGalleryWindow> gallery = panel->GetComponent<NewGalleryWindow>();
  // A banner gets its height from content, which is absent here, so a fixed 456 gives the fold
  // something to work with.
  panel->FindChild("header/top/banner")->SetSizeDelta({0, 456});
  const float limit = 456 - NewGalleryWindow::kTopFoldKeep;
  ASSERT_FLOAT_EQ(gallery->TopFoldLimit(), limit);
  EXPECT_FLOAT_EQ(gallery->GetTopRectHeight(), 456 + 132 + NewGalleryWindow::kTopAreaExtra);

  // The two arguments are the old and the new scroll position, and the header moves by their
  // difference: from 0 by 120 to 120.
  gallery->UpdateTopRectPosByScroll({0, 0}, {0, 120});
  EXPECT_EQ(gallery->GetTopViewPosY(), 120) << "the header moves with the list";
  // Moving on by 780 would bring the header to 900, well past the limit, so it is held there.
  gallery->UpdateTopRectPosByScroll({0, 120}, {0, 900});
  EXPECT_EQ(gallery->GetTopViewPosY(), static_cast<int>(limit)) << "and stops with only the bar left";
  gallery->UpdateTopRectPosByScroll({0, 900}, {0, 1500});
  EXPECT_EQ(gallery->GetTopViewPosY(), static_cast<int>(limit));
  // Scrolling back by 200 would unfold the header if the difference alone counted; the list's
  // position, 1300, has to matter too.
  gallery->UpdateTopRectPosByScroll({0, 1500}, {0, 1300});
  EXPECT_EQ(gallery->GetTopViewPosY(), static_cast<int>(limit)) << "far down the list it stays folded";
  // The 100 scrolled back come off the limit, as the list is now close enough to its start.
  gallery->UpdateTopRectPosByScroll({0, 400}, {0, 300});
  EXPECT_EQ(gallery->GetTopViewPosY(), static_cast<int>(limit) - 100) << "near the top it comes back";
  // A list pulled past its start reports a negative position. The step of 500 is larger than what
  // is left of the fold, so the result is held at zero.
  gallery->UpdateTopRectPosByScroll({0, 300}, {0, -200});
  EXPECT_EQ(gallery->GetTopViewPosY(), 0) << "never below fully shown";
  gallery->UpdateTopRectPosByScroll({0, 0}, {0, 50});
  gallery->ResetTopRectPos();
  EXPECT_EQ(gallery->GetTopViewPosY(), 0);

  // Without a banner the fold's limit lies below zero: the header stays where it is.
  panel->FindChild("header/top/banner")->SetSizeDelta({0, 0});
  ASSERT_LT(gallery->TopFoldLimit(), 0);
  // With the upper bound below the lower one, a plain clamp could push the header to a negative
  // position, so both directions are tried.
  gallery->UpdateTopRectPosByScroll({0, 0}, {0, 300});
  gallery->UpdateTopRectPosByScroll({0, 300}, {0, -40});
  EXPECT_EQ(gallery->GetTopViewPosY(), 0);
}

TEST_F(GalleryHeaderTest, OnANotchedPhoneTheFoldedHeaderLeavesTheSameStripBelowTheTallerTitleBar) {
  for (bool notch : {false, true}) {
    SCOPED_TRACE(notch);
    // The notch is forced before the panel is made, so that its title bar is laid out for it from
    // the start.
    engine::CanvasScaler::ForceNotch(notch);
    engine::Ref<engine::Node> panel = Make("ui/prefabs/home/gallery/gallery_panel");
    ASSERT_TRUE(panel);
    engine::Ref<NewGalleryWindow> gallery = panel->GetComponent<NewGalleryWindow>();
    gallery->OnPanelInitEnd();
    // One scroll of 5000 is far more than the fold can take, which brings the header to its limit
    // in a single call.
    gallery->UpdateTopRectPosByScroll({0, 0}, {0, 5000});
    ASSERT_FLOAT_EQ(static_cast<float>(gallery->GetTopViewPosY()), std::floor(gallery->TopFoldLimit()));
    // World y grows upwards: the strip runs from the title bar's lower edge down to the category bar's upper one.
    const float titleBottom = panel->FindChild("title_bar")->WorldCorners()[3].y;
    const float barTop = panel->FindChild("header/top/navigation")->WorldCorners()[1].y;
    EXPECT_NEAR(titleBottom - barTop, NewGalleryWindow::kTopFoldKeep, 1);
    // The first panel is gone, with a step for the removal to take effect, before the second is
    // built on the same canvas.
    engine::Destroy(panel);
    Step();
  }
  // The forced value is static and would outlast this test, so it is handed back to the scaler's
  // own choice.
  engine::CanvasScaler::ForceNotch(std::nullopt);
}

TEST_F(GalleryHeaderTest, ChipsAreAsWideAsTheirNamesAtLeastAndSurplusChipsWaitHidden) {
  engine::Ref<engine::Node> node = Make("ui/prefabs/home/gallery/navigation_bar");
  ASSERT_TRUE(node);
  engine::Ref<MyNavigationBar> bar = node->GetComponent<MyNavigationBar>();
  bar->Init(1080, 52, 54, 10);
  const std::vector<PictureClass> many = {{0, "All"},     {29, "Jigsaw"}, {90, "A very long category name"},
                                          {3, "Love"},    {5, "Animal"},  {9, "Nature"},
                                          {11, "Flower"}, {14, "Sea"}};
  // The second argument is a position in the list and not a category id.
  bar->SetData(&many, 0);
  ASSERT_EQ(bar->Items().size(), many.size());
  auto width = [&](int i) { return bar->Items()[i]->GetNode().GetComponent<engine::LayoutElement>()->MinWidth(); };
  EXPECT_FLOAT_EQ(width(0), MyNavigationBarItem::kMinWidth) << "a short name still gets the narrowest chip";
  EXPECT_GT(width(2), 500.f);
  EXPECT_TRUE(bar->Items()[0]->IsSelected());

  const std::vector<PictureClass> few(many.begin(), many.begin() + 5);
  // Position 2 is the category with id 90. Five of the eight chips stay in use, so 4 is the last
  // one shown and 5 to 7 are hidden.
  bar->SetData(&few, 2);
  ASSERT_EQ(bar->Items().size(), many.size()) << "chips are kept for later";
  EXPECT_TRUE(bar->Items()[4]->GetNode().ActiveSelf());
  EXPECT_FALSE(bar->Items()[5]->GetNode().ActiveSelf());
  EXPECT_FALSE(bar->Items()[7]->GetNode().ActiveSelf());
  EXPECT_TRUE(bar->Items()[2]->IsSelected());

  bar->SelectStr(12345, true);
  EXPECT_EQ(bar->Index(), 2) << "an id not shown leaves the highlight";
  // SelectStr looks for the id: 3 is the id of "Love", which happens to stand at position 3 as
  // well.
  bar->SelectStr(3, true);
  EXPECT_EQ(bar->Index(), 3);
  const std::vector<PictureClass> none;
  bar->SetData(&none, 0);
  EXPECT_TRUE(bar->Items()[3]->IsSelected()) << "an empty list changes nothing";

  std::vector<int> tapped;
  bar->clickAction = [&tapped](int id, const std::string&) { tapped.push_back(id); };
  // The click is raised on the button itself, so the path from chip to bar to clickAction is
  // covered; position 1 must report its id, 29.
  bar->Items()[1]->GetNode().FindDescendant("chip_btn")->GetComponent<engine::Button>()->on_click();
  EXPECT_EQ(tapped, std::vector<int>{29});
}

TEST_F(GalleryHeaderTest, TheEndRowStartsALineOfItsOwnBelowAnOddLastPicture) {
  engine::Ref<engine::Node> page = Make("ui/prefabs/home/gallery/single_picture_list");
  ASSERT_TRUE(page);
  engine::Ref<CanLockScrollView> list = page->FindChild("list")->GetComponent<CanLockScrollView>();
  // The list needs a known viewport width to work out its columns. Two cells of 476, a gap of 28
  // and a padding of 50 on both sides make exactly 1080.
  FitViewportToScreen(*list);
  list->Init();
  list->set_baseItemSize({476, 476});
  list->set_paddingLeft(50);
  list->set_paddingRight(50);
  list->set_space({28, 28});
  // Three pictures in two columns leave the right slot of the second line free, the place where a
  // closing row could wrongly land.
  for (int i = 0; i < 3; ++i) {
    list->AddData(std::make_shared<GalleryScrollViewItemData>(GallerySinglePicList::kNormalTemplate, i,
                                                              glm::vec2{476, 476}, true));
  }
  // The row is 980 wide, the full 1080 less both paddings, so it cannot share a line with a
  // picture.
  list->AddData(GallerySinglePicList::TailRow(GallerySinglePicList::kEndTipTemplate, {980, 150},
                                              Gallery_EmptyScrollItemData::Type::endTip));
  list->Refresh(true);
  const auto& entries = list->DataList();
  ASSERT_EQ(entries.size(), 4u);
  const glm::vec2 end = entries.back()->presetPos();
  EXPECT_EQ(entries.back()->GetTemplateName(), GallerySinglePicList::kEndTipTemplate);
  EXPECT_FLOAT_EQ(end.x, 50) << "at the left edge, not in the slot beside the third picture";
  // Positions fall as the list goes down: one picture height and one gap put the row 504 below the
  // third picture.
  EXPECT_FLOAT_EQ(end.y, entries[2]->presetPos().y - 476 - 28) << "on the line below it";
}

}  // namespace
}  // namespace Tessary::UI
