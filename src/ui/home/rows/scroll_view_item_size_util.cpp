/*
 * Turns the design sizes of rows and cells into canvas units. A kind is picked first (finished
 * jigsaw, jigsaw, wallpaper or normal), its constants give the design size, the tablet factor
 * adapts that size to the tablet layout, and the canvas ratio scales the result last. Methods with
 * Orign or Orgin in their names stop before the canvas ratio and those with Real include it, so a
 * Real size must not be multiplied by the ratio again.
 */
#include "ui/home/rows/scroll_view_item_size_util.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/shell/game_main_window.h"

namespace Tessary::UI {
namespace {

using Util = ScrollViewItemSizeUtil;

/// The four constant sets, chosen by the kind of a row or cell.
struct KindSizes {
  glm::vec4 rectOffset;
  glm::vec2 innerSpace;
  glm::vec2 itemSize;
  float padScale;
};

// The order of the tests sets the priority: the jigsaw flag beats the wallpaper flag, and the
// finished flag counts only together with the jigsaw flag. Finished groups use cells of 480
// without spacing, unfinished ones cells of 476 with a spacing of 8; with the margins both fill
// 980.
KindSizes Kind(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper) {
  if (isJigsaw && isJigsawAllFinish) {
    return {Util::orgin_itemRectOffset_jigsawFinish, Util::orgin_itemInnerSpace_jigsawFinish,
            Util::orgin_itemSize_jigsawFinish, Util::orgin_PadItemScale_jigsawFinish};
  }
  if (isJigsaw) {
    return {Util::orgin_itemRectOffset_jigsaw, Util::orgin_itemInnerSpace_jigsaw, Util::orgin_itemSize_jigsaw,
            Util::orgin_PadItemScale_jigsaw};
  }
  if (isWallPaper) {
    return {Util::origin_itemRectOffset_wallPaper, Util::orgin_itemInnerSpace_wallPaper, Util::orgin_itemSize_wallPaper,
            Util::orgin_PadItemScale_wallPaper};
  }
  return {Util::origin_itemRectOffset_normal, Util::orgin_itemInnerSpace_normal, Util::orgin_itemSize_normal,
          Util::orgin_PadItemScale_normal};
}

}  // namespace

ListAdaptType ScrollViewItemSizeUtil::GetListAdaptType() {
  return GameUtil::IsIPad() ? ListAdaptType::pad : ListAdaptType::normal;
}

// Only the horizontal ratio is used. Get_Real_ItemSize and its like apply it to both sides of a
// size, which keeps the proportions of a cell on canvases of other shapes.
float ScrollViewItemSizeUtil::GetListItemScaleX(ListAdaptType adapt) {
  return adapt == ListAdaptType::pad ? GameUtil::GetPadCanvasRatio().x : GameUtil::GetCanvasRatio().x;
}

glm::vec4 ScrollViewItemSizeUtil::GetItemRectOffset(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper) {
  return Kind(isJigsaw, isJigsawAllFinish, isWallPaper).rectOffset;
}

glm::vec2 ScrollViewItemSizeUtil::GetItemInnerSpace(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper) {
  return Kind(isJigsaw, isJigsawAllFinish, isWallPaper).innerSpace;
}

float ScrollViewItemSizeUtil::Get_Orign_PadItemScale(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper,
                                                     ListAdaptType adapt) {
  // A normal tablet cell is 476 * 0.96638656, about 460, so three cells and two spacings of 28
  // give 1436.
  return adapt == ListAdaptType::normal ? 1.f : Kind(isJigsaw, isJigsawAllFinish, isWallPaper).padScale;
}

glm::vec2 ScrollViewItemSizeUtil::Get_Orign_ItemSize(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper,
                                                     ListAdaptType adapt) {
  return Kind(isJigsaw, isJigsawAllFinish, isWallPaper).itemSize *
         Get_Orign_PadItemScale(isJigsaw, isJigsawAllFinish, isWallPaper, adapt);
}

glm::vec2 ScrollViewItemSizeUtil::Get_Real_ItemSize(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper,
                                                    ListAdaptType adapt) {
  return Get_Orign_ItemSize(isJigsaw, isJigsawAllFinish, isWallPaper, adapt) * GetListItemScaleX(adapt);
}

glm::vec2 ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(int picCount, bool isJigsaw, bool isJigsawAllFinish,
                                                            bool isWallPaper, ListAdaptType adapt) {
  const glm::vec2 cell = Get_Orign_ItemSize(isJigsaw, isJigsawAllFinish, isWallPaper, adapt);
  // Outside a jigsaw picCount has no effect: the size is that of a single cell.
  if (!isJigsaw) return cell;
  const KindSizes kind = Kind(isJigsaw, isJigsawAllFinish, isWallPaper);
  // Two pictures share a line, and an odd one takes a line of its own. Five unfinished pictures on
  // a phone give 3 lines: width 2 * 476 + 10 + 10 + 8 = 980, height 3 * 476 + 10 + 10 + 2 * 8 =
  // 1464.
  const int lines = (picCount + 1) / 2;
  const float width = 2 * cell.x + kind.rectOffset.x + kind.rectOffset.y + kind.innerSpace.x;
  const float height =
      lines * cell.y + kind.rectOffset.z + kind.rectOffset.w + static_cast<float>(lines - 1) * kind.innerSpace.y;
  return {width, height};
}

glm::vec2 ScrollViewItemSizeUtil::Get_Real_OneListItemSize(int picCount, bool isJigsaw, bool isJigsawAllFinish,
                                                           bool isWallPaper, ListAdaptType adapt) {
  return Get_Orgin_OneListItemSize(picCount, isJigsaw, isJigsawAllFinish, isWallPaper, adapt) *
         GetListItemScaleX(adapt);
}

float ScrollViewItemSizeUtil::Get_Orgin_OneRawItemWidth(ListAdaptType adapt) {
  return adapt != ListAdaptType::normal ? orgin_ListItem_Width_Pad : orgin_ListItem_Width;
}

float ScrollViewItemSizeUtil::Get_Real_OneRawItemWidth(ListAdaptType adapt) {
  return Get_Orgin_OneRawItemWidth(adapt) * GetListItemScaleX(adapt);
}

// Widens a row designed for 980 to the tablet's 1436, whereas the cell factors are below 1.
float ScrollViewItemSizeUtil::Get_Orgin_PadRawItemScale(ListAdaptType adapt) {
  return adapt != ListAdaptType::normal ? orgin_PadListRawItemScale : 1.f;
}

// Centres the row by halving what the canvas leaves over: a width of 1080 at a ratio of 1 gives 50
// on each side. A row wider than the canvas gets 0 instead of a negative padding.
float ScrollViewItemSizeUtil::GetListPaddingSizeX(ListAdaptType adapt) {
  return std::max(0.f, (GameUtil::GetUICanvasSize().x - Get_Real_OneRawItemWidth(adapt)) / 2);
}

glm::vec2 ScrollViewItemSizeUtil::GetDailyCalendarSize(ListAdaptType adapt) {
  return {Get_Real_OneRawItemWidth(adapt), dailyCalendarSize_Height};
}

glm::vec2 ScrollViewItemSizeUtil::GetDailyCountDownSize(ListAdaptType adapt) {
  return dailyCountDownSize * Get_Orgin_PadRawItemScale(adapt) * GetListItemScaleX(adapt);
}

glm::vec2 ScrollViewItemSizeUtil::GetDailyMonthSize(ListAdaptType adapt) {
  return dailyMonthSize * Get_Orgin_PadRawItemScale(adapt) * GetListItemScaleX(adapt);
}

glm::vec2 ScrollViewItemSizeUtil::GetDailyDoubleSize(ListAdaptType adapt) {
  return Get_Real_ItemSize(false, false, false, adapt);
}

glm::vec2 ScrollViewItemSizeUtil::GetNewsItemSize(ListAdaptType adapt) {
  return newsItemSize * Get_Orgin_PadRawItemScale(adapt) * GetListItemScaleX(adapt);
}

// Either window may be absent, and its part is then left out of the sum. The top view's position
// is added, so a negative one lowers the height. The bar's height already includes the bar's own
// scale.
glm::vec2 ScrollViewItemSizeUtil::GetGalleryLoadingSize(ListAdaptType adapt) {
  float height = GameUtil::GetUICanvasSize().y;
  if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get()) {
    height += static_cast<float>(gallery->GetTopViewPosY()) - gallery->GetTopRectHeight();
  }
  if (GameMainWindow* home = GameMainWindow::instance.Get()) height -= home->GetBottomMenuHeight();
  return {Get_Real_OneRawItemWidth(adapt), height};
}

}  // namespace Tessary::UI
