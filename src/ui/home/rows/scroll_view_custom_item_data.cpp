/*
 * Builds the entries of a picture list and answers questions about a row from them: an entry pairs
 * a picture's name with its data, while a row asks its first entry for the group id and the
 * player's records for the finished state.
 */
#include "ui/home/rows/scroll_view_custom_item_data.h"

#include "data/records/pic_data.h"
#include "data/records/player_save_data.h"

namespace Tessary::UI {

CustomSinglePicData::CustomSinglePicData(std::shared_ptr<IPicData> data) : picData(std::move(data)) {
  if (picData) picNameID = picData->GetPicNameID();
}

CustomSinglePicData::CustomSinglePicData(const std::string& picName, PicTypeInUI picTypeInUI)
    : picNameID(picName), picData(DataHelper::GetPicDataWithType(picName, picTypeInUI)) {}

std::optional<std::string> CustomSinglePicData::GetJigsawId() const {
  return picData ? picData->GetJigsawId() : std::nullopt;
}

bool CustomSinglePicData::IsJigsawPicture() const { return picData && picData->IsJigsawPic(); }

std::optional<std::string> ScrollViewCustomItemData::JigsawId() const {
  return singleInfos.empty() ? std::nullopt : singleInfos.front().GetJigsawId();
}

// A picture with no name or no record counts as unfinished, and an empty row is never finished.
bool ScrollViewCustomItemData::IsJgsawGroupAllFinish() const {
  if (!IsJigsaw() || singleInfos.empty()) return false;
  for (const CustomSinglePicData& info : singleInfos) {
    const MyPictureInfo* record = info.picNameID ? DataHelper::GetMyPic(*info.picNameID) : nullptr;
    if (!record || !record->isFinished) return false;
  }
  return true;
}

}  // namespace Tessary::UI
