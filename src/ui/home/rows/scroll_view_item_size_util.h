#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ui/home/rows/scroll_view_custom_item_data.h"

namespace Tessary::UI {

/// The design sizes of the library's rows and cells, and the rules that turn them into canvas units. Design units
/// are those of a phone canvas 1080 wide (1536 for the tablet layout); two normal cells and a spacing fill a phone
/// line of 980, three cells and two spacings a tablet line of 1436. Margins are left, right, top, bottom.
class ScrollViewItemSizeUtil {
 public:
  static constexpr glm::vec2 orgin_normalList_itemSpace{28, 28};
  static constexpr float orgin_ListItem_Width = 980;
  static constexpr float orgin_ListItem_Width_Pad = 1436;
  static constexpr float orgin_PadListRawItemScale = 1.4653062f;

  static constexpr glm::vec4 origin_itemRectOffset_normal{0, 0, 0, 0};
  static constexpr glm::vec2 orgin_itemInnerSpace_normal{28, 28};
  static constexpr glm::vec2 orgin_itemSize_normal{476, 476};
  static constexpr float orgin_PadItemScale_normal = 0.96638656f;

  static constexpr glm::vec4 origin_itemRectOffset_wallPaper{0, 0, 0, 0};
  static constexpr glm::vec2 orgin_itemInnerSpace_wallPaper{28, 28};
  static constexpr glm::vec2 orgin_itemSize_wallPaper{476, 952};
  static constexpr float orgin_PadItemScale_wallPaper = 0.96638656f;

  static constexpr glm::vec4 orgin_itemRectOffset_jigsaw{10, 10, 10, 10};
  static constexpr glm::vec2 orgin_itemInnerSpace_jigsaw{8, 8};
  static constexpr glm::vec2 orgin_itemSize_jigsaw{476, 476};
  static constexpr float orgin_PadItemScale_jigsaw = 0.96638656f;

  static constexpr glm::vec4 orgin_itemRectOffset_jigsawFinish{10, 10, 10, 10};
  static constexpr glm::vec2 orgin_itemInnerSpace_jigsawFinish{0, 0};
  static constexpr glm::vec2 orgin_itemSize_jigsawFinish{480, 480};
  static constexpr float orgin_PadItemScale_jigsawFinish = 0.9666666f;

  static constexpr float dailyCalendarSize_Height = 700;
  static constexpr glm::vec2 dailyCountDownSize{980, 40};
  static constexpr glm::vec2 dailyMonthSize{980, 112};
  static constexpr glm::vec2 newsItemSize{980, 700};

  static ListAdaptType GetListAdaptType();
  static float GetListItemScaleX(ListAdaptType adapt);
  static glm::vec4 GetItemRectOffset(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper);
  static glm::vec2 GetItemInnerSpace(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper);
  static float Get_Orign_PadItemScale(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper, ListAdaptType adapt);
  static glm::vec2 Get_Orign_ItemSize(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper, ListAdaptType adapt);
  static glm::vec2 Get_Real_ItemSize(bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper, ListAdaptType adapt);
  static glm::vec2 Get_Orgin_OneListItemSize(int picCount, bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper,
                                             ListAdaptType adapt);
  static glm::vec2 Get_Real_OneListItemSize(int picCount, bool isJigsaw, bool isJigsawAllFinish, bool isWallPaper,
                                            ListAdaptType adapt);
  static float Get_Orgin_OneRawItemWidth(ListAdaptType adapt);
  static float Get_Real_OneRawItemWidth(ListAdaptType adapt);
  static float Get_Orgin_PadRawItemScale(ListAdaptType adapt);
  static float GetListPaddingSizeX(ListAdaptType adapt);
  static glm::vec2 GetDailyCalendarSize(ListAdaptType adapt);
  static glm::vec2 GetDailyCountDownSize(ListAdaptType adapt);
  static glm::vec2 GetDailyMonthSize(ListAdaptType adapt);
  static glm::vec2 GetDailyDoubleSize(ListAdaptType adapt);
  static glm::vec2 GetNewsItemSize(ListAdaptType adapt);
  /// What is left of the screen below the gallery's header and above the bottom bar, one row wide.
  static glm::vec2 GetGalleryLoadingSize(ListAdaptType adapt);
};

}  // namespace Tessary::UI
