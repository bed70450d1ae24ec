/*
 * Turns flat lists of pictures into scroll view rows, each with its kind, its contents and its
 * size worked out in advance. Both packing methods walk their input in order and make one row for
 * a plain picture and one for a whole jigsaw group, at the place of its first usable picture. They
 * share JigsawRowSize, so groups are measured by the same rule in both. The row sizes come in an
 * unscaled form and a real one, which is the first times the scale of the list type.
 */
#include "ui/home/rows/custom_ui_data.h"

#include <algorithm>

#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "engine/core/log.h"
#include "ui/home/rows/scroll_view_item_size_util.h"

namespace Tessary::UI {
namespace {

/// A tall tablet group lines up with the column of normal cells beside it.
constexpr int kPadTallGroupPictures = 4;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

glm::vec2 JigsawRowSize(int pictures, bool allFinish, ListAdaptType adapt) {
  glm::vec2 size = ScrollViewItemSizeUtil::Get_Real_OneListItemSize(pictures, true, allFinish, false, adapt);
  // The height becomes that of a column of normal cells, with two pictures to a cell: 6 pictures
  // give (6 + 1) / 2 = 3 cells, and 5 round up to 3 as well. The width is kept.
  if (adapt == ListAdaptType::pad && pictures > kPadTallGroupPictures) {
    size.y = CustomUIData::Get_Real_NormalPicsItemSize((pictures + 1) / 2, false, ListAdaptType::pad).y;
  }
  return size;
}

}  // namespace

std::optional<std::vector<ScrollViewCustomItemData>> CustomUIData::PackupDatas(
    engine::Ref<engine::Component> pictureWindow, const std::vector<CustomSinglePicData>* singleInfoList,
    bool onlyNotFinish, PicTypeInUI picTypeInUI, ListAdaptType adaptType, bool IsWallPaperClass) {
  // None stands for missing or empty input only. If every entry is skipped below, the result is an
  // empty list, so callers have to test for both.
  if (!singleInfoList || singleInfoList->empty()) return std::nullopt;
  std::vector<ScrollViewCustomItemData> rows;
  std::vector<std::string> packedJigsawIds;
  const CustomItemType singleKind = IsWallPaperClass ? CustomItemType::wallPaper : CustomItemType::normal;
  auto newRow = [&](CustomItemType kind) {
    ScrollViewCustomItemData row;
    row.itemType = kind;
    row.pictureWindow = pictureWindow;
    row.picTypeInUI = picTypeInUI;
    row.listAdapt = adaptType;
    return row;
  };

  for (const CustomSinglePicData& info : *singleInfoList) {
    const std::optional<std::string> jigsawId = info.GetJigsawId();
    if (!jigsawId || jigsawId->empty()) {
      // An entry without a picNameID cannot be looked up as finished, so it is kept even when only
      // unfinished pictures are wanted.
      if (onlyNotFinish && info.picNameID && DataHelper::IsPictureHasFinished(*info.picNameID)) continue;
      ScrollViewCustomItemData row = newRow(singleKind);
      row.singleInfos.push_back(info);
      row.itemSize = ScrollViewItemSizeUtil::Get_Real_OneListItemSize(
          1, false, false, singleKind == CustomItemType::wallPaper, adaptType);
      rows.push_back(std::move(row));
      continue;
    }
    if (Contains(packedJigsawIds, *jigsawId)) continue;
    std::shared_ptr<JigsawPictureGroup> group = DataHelper::GetJigsawPictureByJigsawId(*jigsawId);
    if (!group) continue;
    // This only logs; the group is still packed, so one of 5 pictures gives a row of 5.
    if (group->picList().empty() || group->picList().size() % 2 != 0) {
      engine::LogError("PackupDatas jigsawErrorID:{}", group->groupId());
    }
    // Noted before the finished test, so the other pictures of a finished group are skipped by the
    // check above without another lookup.
    packedJigsawIds.push_back(*jigsawId);
    if (onlyNotFinish && group->isFinishAll()) continue;
    ScrollViewCustomItemData row = newRow(CustomItemType::jigsaw);
    // The row takes all the pictures of the group, not just those in the input. Its size depends
    // on their number, so it is worked out after this loop.
    for (const std::shared_ptr<IPicData>& picture : group->picList()) row.singleInfos.emplace_back(picture);
    row.itemSize = JigsawRowSize(static_cast<int>(row.singleInfos.size()), row.IsJgsawGroupAllFinish(), adaptType);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::vector<Blocked_ScrollViewCustomItemData>> CustomUIData::PackupBlockedDatas_New(
    const std::vector<Blocked_CustomSinglePicData>* singleInfoList, ListAdaptType adaptType) {
  if (!singleInfoList || singleInfoList->empty()) return std::nullopt;
  std::vector<Blocked_ScrollViewCustomItemData> rows;
  std::vector<std::string> packedJigsawIds;
  for (const Blocked_CustomSinglePicData& info : *singleInfoList) {
    const std::optional<std::string> jigsawId = info.GetJigsawId();
    Blocked_ScrollViewCustomItemData row;
    row.listAdapt = adaptType;
    if (!jigsawId || jigsawId->empty()) {
      row.itemType = CustomItemType::normal;
      row.singleInfos.push_back(info);
      row.itemSize = ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, false, adaptType);
    } else {
      if (Contains(packedJigsawIds, *jigsawId)) continue;
      std::shared_ptr<JigsawPictureGroup> group = DataHelper::GetJigsawPictureByJigsawId(*jigsawId);
      if (!group) continue;
      packedJigsawIds.push_back(*jigsawId);
      row.itemType = CustomItemType::jigsaw;
      // Unlike in PackupDatas, the row holds the group itself instead of its pictures, and it is
      // measured as not finished.
      row.JigsawGroup = group;
      row.itemSize = JigsawRowSize(group->Count(), false, adaptType);
    }
    // Set after the skips above, so the indexes run 0, 1, 2 without gaps and match the places in
    // the result.
    row.index = static_cast<int>(rows.size());
    rows.push_back(std::move(row));
  }
  return rows;
}

glm::vec2 CustomUIData::Get_Orgin_NormalPicsItemSize(int picCount, bool isWallPaper, ListAdaptType adaptType) {
  const glm::vec2 cell = ScrollViewItemSizeUtil::Get_Orign_ItemSize(false, false, isWallPaper, adaptType);
  const glm::vec4 margin = ScrollViewItemSizeUtil::GetItemRectOffset(false, false, isWallPaper);
  const glm::vec2 inner = ScrollViewItemSizeUtil::GetItemInnerSpace(false, false, isWallPaper);
  // The first two margin parts add to the width and the last two to the height. Gaps lie only
  // between cells: 3 cells of 100 with gaps of 10 and margins of 5 and 5 are 330 high.
  return {cell.x + margin.x + margin.y,
          picCount * cell.y + margin.z + margin.w + static_cast<float>(picCount - 1) * inner.y};
}

glm::vec2 CustomUIData::Get_Real_NormalPicsItemSize(int picCount, bool isWallPaper, ListAdaptType adaptType) {
  // One factor scales the whole size, so margins and gaps grow along with the cells.
  return Get_Orgin_NormalPicsItemSize(picCount, isWallPaper, adaptType) *
         ScrollViewItemSizeUtil::GetListItemScaleX(adaptType);
}

}  // namespace Tessary::UI
