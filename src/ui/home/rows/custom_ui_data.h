#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "ui/home/rows/scroll_view_custom_item_data.h"

namespace Tessary::UI {

/// Packs flat picture lists into the rows that the library's lists show: a single picture is one row of one cell,
/// a jigsaw group is one row of all its pictures, shown once at the place of its first picture.
class CustomUIData {
 public:
  /// None for a missing or empty input.
  static std::optional<std::vector<ScrollViewCustomItemData>> PackupDatas(
      engine::Ref<engine::Component> pictureWindow, const std::vector<CustomSinglePicData>* singleInfoList,
      bool onlyNotFinish, PicTypeInUI picTypeInUI, ListAdaptType adaptType, bool IsWallPaperClass);
  static std::optional<std::vector<ScrollViewCustomItemData>> PackupDatas_New(
      engine::Ref<engine::Component> pictureWindow, const std::vector<CustomSinglePicData>* singleInfoList,
      bool onlyNotFinish, PicTypeInUI picTypeInUI, ListAdaptType adaptType, bool IsWallPaperClass) {
    return PackupDatas(std::move(pictureWindow), singleInfoList, onlyNotFinish, picTypeInUI, adaptType,
                       IsWallPaperClass);
  }
  static std::optional<std::vector<Blocked_ScrollViewCustomItemData>> PackupBlockedDatas_New(
      const std::vector<Blocked_CustomSinglePicData>* singleInfoList, ListAdaptType adaptType);
  /// A column of `picCount` normal or wallpaper cells.
  static glm::vec2 Get_Orgin_NormalPicsItemSize(int picCount, bool isWallPaper, ListAdaptType adaptType);
  static glm::vec2 Get_Real_NormalPicsItemSize(int picCount, bool isWallPaper, ListAdaptType adaptType);
};

}  // namespace Tessary::UI
