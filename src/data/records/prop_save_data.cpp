/*
 * Keeps the prop counts behind one type-to-field mapping, which both reading and adding go
 * through, and upgrades older prop records.
 */
#include "data/records/prop_save_data.h"

#include "common/global/global_data.h"
#include "common/time/time_manager.h"

namespace Tessary {

bool PropSaveData::DoPatch(int oldVersion, int newVersion) {
  if (oldVersion == 1 && newVersion == 2) {
    // Only a reward already taken, on a launch that is not the day's first, yields today's date;
    // otherwise the minimum date is stored.
    const bool fresh = !isHintRewardGet || GlobalData::isDailyFirstEnter();
    lastRefreshDate = fresh ? YTime::DateTime::MinValue() : Game::TimeManager::Today();
  }
  return true;
}

int* PropSaveData::Count(PropType type) {
  switch (type) {
    case PropType::Coin:
      return &coin;
    case PropType::Hint:
      return &hint;
    case PropType::Bucket:
      return &bucket;
    case PropType::Unicorn:
      return &unicorn;
    case PropType::VideoToken:
      return &videoToken;
    default:
      // BonusPic ends here, as it has no counter.
      return nullptr;
  }
}

int PropSaveData::GetPropCount(PropType type) const {
  const int* count = const_cast<PropSaveData*>(this)->Count(type);
  return count ? *count : 0;
}

int PropSaveData::AddPropCount(PropType type, int count) {
  int* field = Count(type);
  if (!field) return 0;
  *field += count;
  return *field;
}

}  // namespace Tessary
