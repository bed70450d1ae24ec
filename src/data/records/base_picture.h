#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/pic_data.h"
#include "framework/json/json_record.h"

namespace Tessary {

class TempData_BasePicture;
class TempData_FacebookPicture;
class TempData_GalleryPicture;

/// The catalogue entry of one picture. The content proxies fill it from the server's transfer records and store
/// it under these keys; every screen reads it as an `IPicData`.
class BasePicture : public IPicData {
 public:
  /// `Video` for the text "1" exactly, else `None`.
  static PicUnlockType ParseStringToUnlockType(std::string_view str);

  std::string GetPicNameID() const override { return picName; }
  bool GetIsLocal() const override { return false; }
  PicDataType GetPicDataType() const override { return picDataType; }
  PictureSelfType GetPicSelfType() const override { return picSelfType; }
  PicUnlockType GetPicUnlockType() const override { return PicUnlockType::None; }
  YTime::DateTime GetUnlockDate() const override { return unlockDate; }
  std::string GetClassName() const override { return picClassName; }
  bool GetIsAPPic() const override { return picSelfType == PictureSelfType::Animate; }
  bool IsSpecialPic() const override { return picSelfType == PictureSelfType::TextureMap; }
  bool IsBlendPic() const override { return picSelfType == PictureSelfType::Blend; }
  int GetAPPicVideoEndingFrameCount() const override { return -1; }
  bool GetHasAPFA() const override { return picSelfType == PictureSelfType::Animate; }
  int GetColorReplacementType() const override { return -1; }
  bool IsJigsawPic() const override { return false; }
  std::optional<std::string> GetJigsawId() const override { return std::nullopt; }
  int GetJigsawIndex() const override { return -1; }
  bool IsEventPic() const override { return picDataType == PicDataType::Bonus; }
  bool CanTrial() const override { return false; }
  int GetTrialStepCount() const override { return 0; }
  bool GetIsWallpaper() const override { return picSelfType == PictureSelfType::Wallpaper; }
  int GetUnlockPropPrice() const override { return 0; }
  int GetPicOrder() const override { return 0; }
  int GetVersionNumber() const override { return versionNumber; }
  std::vector<int> GetClassIdList() const override { return classIdList; }

  std::string picName;
  /// The category name, derived by the content proxies from `classIdList`.
  std::string picClassName;
  PicDataType picDataType = PicDataType::Normal;
  PictureSelfType picSelfType = PictureSelfType::Pure;
  YTime::DateTime unlockDate;
  int versionNumber = 0;
  std::vector<int> classIdList;

  VEYRIN_JSON_FIELDS(BasePicture, picName, picClassName, picDataType, picSelfType, unlockDate, versionNumber,
                     classIdList)

 protected:
  explicit BasePicture(PicDataType type) : picDataType(type) {}
};

/// A gallery picture.
class NormalPicture : public BasePicture {
 public:
  NormalPicture() : BasePicture(PicDataType::Normal) {}

  /// Fills the entry from the server's transfer record; the class name and the jigsaw index stay as they are.
  void Copy(const TempData_GalleryPicture& tempPic);

  PicUnlockType GetPicUnlockType() const override { return unlockType; }
  bool IsJigsawPic() const override { return !jigsawId.empty(); }
  std::optional<std::string> GetJigsawId() const override { return jigsawId; }
  int GetJigsawIndex() const override { return jigsawIndex; }
  int GetPicOrder() const override { return order; }

  YTime::DateTime vipUnlockDate;
  YTime::DateTime expireDate;
  PicUnlockType unlockType = PicUnlockType::None;
  std::string unlockNumber;
  std::string jigsawId;
  int jigsawIndex = 0;
  int order = 0;

  VEYRIN_JSON_FIELDS(NormalPicture, picName, picClassName, picDataType, picSelfType, unlockDate, versionNumber,
                     classIdList, vipUnlockDate, expireDate, unlockType, unlockNumber, jigsawId, jigsawIndex, order)

 protected:
  explicit NormalPicture(PicDataType type) : BasePicture(type) {}
};

/// A picture of the daily list.
class DailyPicture final : public BasePicture {
 public:
  DailyPicture() : BasePicture(PicDataType::Daily) {}

  /// Takes the name, self type and unlock date of a daily or a gallery transfer record.
  void Copy(const TempData_BasePicture& tempPic);
};

/// A social-page event picture.
class FacebookPicture final : public BasePicture {
 public:
  FacebookPicture() : BasePicture(PicDataType::Bonus) {}
  explicit FacebookPicture(const TempData_FacebookPicture& tempPic);

  /// Takes the name.
  void Copy(const TempData_FacebookPicture& tempPic);
};

/// A picture of a featured theme, named by its theme rather than its category.
class FeaturePicture final : public NormalPicture {
 public:
  FeaturePicture() : NormalPicture(PicDataType::Feature) {}

  std::string GetClassName() const override { return groupName; }
  /// Today (the time manager's day at 0:00) is on or after the subscribers' unlock date.
  bool CanShow() const;
  /// Today is before the unlock date.
  bool IsLocked() const;
  /// The subscribers' unlock date falls on today.
  bool IsTodayShow() const;

  std::string groupName;

  VEYRIN_JSON_FIELDS(FeaturePicture, picName, picClassName, picDataType, picSelfType, unlockDate, versionNumber,
                     classIdList, vipUnlockDate, expireDate, unlockType, unlockNumber, jigsawId, jigsawIndex, order,
                     groupName)
};

}  // namespace Tessary
