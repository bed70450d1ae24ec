#include "data/records/base_picture.h"

#include "common/time/time_manager.h"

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

bool FeaturePicture::CanShow() const { return Today() >= vipUnlockDate; }
bool FeaturePicture::IsLocked() const { return Today() < unlockDate; }
bool FeaturePicture::IsTodayShow() const { return vipUnlockDate.Date() == Today(); }

}  // namespace Tessary
