/*
 * Makes the home screen's layouts through engine::Resources and checks them without loading
 * content of its own. The first two tests walk lists of layout paths, with SCOPED_TRACE naming the
 * path in a failure, and look only at whether a layout can be made and how its nodes are nested.
 * The last one drives components: it calls the older featured tab directly, then opens two theme
 * pages through the window manager, stepping frames between an action and its check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "ui/home/feature/feature_window.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/widgets/feedback/feedback_fixture.h"
#include "ui/widgets/lists/grid_view.h"

namespace Tessary::UI {
namespace {

using HomeLayoutsTest = FeedbackTest;

TEST_F(HomeLayoutsTest, EveryLayoutOfTheOtherTabsIsMade) {
  for (const char* path : {"ui/prefabs/home/events/feature_and_event_window", "ui/prefabs/home/daily/new_daily_window",
                           "ui/prefabs/home/mine/new_painted_window", "ui/prefabs/home/banner/top_banner",
                           "ui/prefabs/home/feature/feature_window"}) {
    SCOPED_TRACE(path);
    auto node = engine::Resources::Instantiate(path);
    EXPECT_TRUE(node) << node.error().message;
  }
}

// A picture cell's button scales itself while pressed: the thumbnail, its card and its tags lie inside it, so that
// the press shows on what the player touches.
TEST_F(HomeLayoutsTest, APictureCellsThumbnailAndTagsLieInItsButtonSoThePressShowsOnThem) {
  for (const char* path :
       {"ui/prefabs/home/cells/gallery_normal_cell", "ui/prefabs/home/cells/gallery_jigsaw_cell",
        "ui/prefabs/home/daily/daily_small_pic_cell", "ui/prefabs/panel_blocked_picture/blocked_picture_cell",
        "ui/prefabs/home/feature/feature_window"}) {
    SCOPED_TRACE(path);
    auto node = engine::Resources::Instantiate(path);
    ASSERT_TRUE(node) << node.error().message;
    const engine::Ref<engine::Node> button = (*node)->FindDescendant("btn");
    ASSERT_TRUE(button);
    for (const char* part : {"rawImage", "loadingObj", "kind"}) {
      const engine::Ref<engine::Node> inside = (*node)->FindDescendant(part);
      // A missing part ends the whole test here, because it is dereferenced next; a part that
      // exists but lies outside the button fails only its own check, and the loop goes on.
      ASSERT_TRUE(inside) << part;
      EXPECT_TRUE(inside->IsChildOf(*button)) << part;
    }
  }
}

TEST_F(HomeLayoutsTest, TheOlderFeaturedTabAndItsThemePageWorkWithoutContent) {
  auto node = engine::Resources::Instantiate("ui/prefabs/home/feature/feature_window");
  ASSERT_TRUE(node) << node.error().message;
  engine::Ref<FeatureWindow> tab = (*node)->GetComponent<FeatureWindow>();
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->GetGameMainPanelType(), GameMainPanelType::Feature);
  // Called by hand in the order the home window uses for its first tab: init end, then before
  // show.
  tab->OnPanelInitEnd();
  tab->OnBeforeShow();
  EXPECT_TRUE(Find(*tab, "loading")->ActiveSelf()) << "no theme is known yet";
  EXPECT_TRUE(tab->Themes()->Items().empty());

  engine::Ref<Panel_FeatureTheme> page = Manager().ShowWindow<Panel_FeatureTheme>(false);
  ASSERT_TRUE(page);
  StepSeconds(0.5);
  EXPECT_TRUE(page->IsShown());
  EXPECT_EQ(page->Grid()->DataCount(), 0) << "no list gives an empty grid";
  Click(Find(*page, "btn_close"));
  // A second of frames gives the page time to close before IsShown is read.
  StepSeconds(1);
  EXPECT_FALSE(page->IsShown());

  engine::Ref<Panel_FeatureThemeDetailView_New> theme = Manager().ShowWindow<Panel_FeatureThemeDetailView_New>(false);
  ASSERT_TRUE(theme) << "the theme page is made from its layout";
}

}  // namespace
}  // namespace Tessary::UI
