/*
 * Fills the sort page with eight categories and takes a picture of it, for judging the tiles by
 * eye.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_rebuilder.h"
#include "ui/widgets/feedback/feedback_render_fixture.h"
#include "ui/widgets/sort/panel_title_drag_sort_view.h"
#include "ui/widgets/sort/title_items.h"

namespace Tessary::UI {
namespace {

TEST_F(FeedbackRenderTest, TheSortPageShowsItsTilesWithTheFirstFixed) {
  Panel_TitleDragSortView::ShowView({});
  // The page gets thirty frames to open before it is fetched and filled; two more then settle the
  // tiles ahead of the shot.
  Step(30);
  engine::Ref<Panel_TitleDragSortView> page = Manager().GetWindow<Panel_TitleDragSortView>();
  page->Fill({PictureClass(0, "All"), PictureClass(7, "Animals"), PictureClass(3, "Flowers"), PictureClass(12, "Food"),
              PictureClass(5, "Places"), PictureClass(9, "Patterns"), PictureClass(29, "Jigsaw"),
              PictureClass(90, "Wallpaper")});
  Step(2);
  Shot("sort_page");
}

}  // namespace
}  // namespace Tessary::UI
