/*
 * Fills catalogue entries from transfer records and answers the date questions of featured
 * pictures. Each Copy overwrites only the fields it names, so the data type set by the constructor
 * stays. The featured checks share one notion of today.
 */
#include "data/records/base_picture.h"

#include "common/time/time_manager.h"
#include "data/records/temp_picture_records.h"

namespace Tessary {
namespace {

YTime::DateTime Today() {
  if (auto manager = Game::TimeManager::Instance()) return manager->GetDate();
  return YTime::DateTime::Today();
}

}  // namespace

PicUnlockType BasePicture::ParseStringToUnlockType(std::string_view str) {
  return str == "1" ? PicUnlockType::Video : PicUnlockType::None;
}

void NormalPicture::Copy(const TempData_GalleryPicture& tempPic) {
  picName = tempPic.picName;
  picSelfType = static_cast<PictureSelfType>(tempPic.picType);
  unlockDate = tempPic.picUnlockDate;
  vipUnlockDate = tempPic.picVipUnlockDate;
  expireDate = tempPic.picExpireDate;
  unlockType = ParseStringToUnlockType(tempPic.picUnlockType);
  unlockNumber = tempPic.picUnlockNumber;
  jigsawId = tempPic.picJigsawId;
  order = tempPic.picOrder;
  // A missing class list becomes an empty one, so an earlier list does not survive the copy.
  classIdList = tempPic.picClassIdList.value_or(std::vector<int>());
  versionNumber = tempPic.versionNumber;
}

void DailyPicture::Copy(const TempData_BasePicture& tempPic) {
  picName = tempPic.picName;
  picSelfType = static_cast<PictureSelfType>(tempPic.picType);
  unlockDate = tempPic.picUnlockDate;
}

FacebookPicture::FacebookPicture(const TempData_FacebookPicture& tempPic) : FacebookPicture() { Copy(tempPic); }

void FacebookPicture::Copy(const TempData_FacebookPicture& tempPic) { picName = tempPic.picName; }

// With a subscribers' date of 3 May and an unlock date of 5 May, the picture shows from 3 May and
// stays locked through 4 May.
bool FeaturePicture::CanShow() const { return Today() >= vipUnlockDate; }
bool FeaturePicture::IsLocked() const { return Today() < unlockDate; }
bool FeaturePicture::IsTodayShow() const { return vipUnlockDate.Date() == Today(); }

}  // namespace Tessary
