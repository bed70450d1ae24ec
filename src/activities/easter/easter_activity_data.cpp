/*
 * Answers questions about the Easter record by scanning its short level and gift lists from the
 * front. Most of the code only reads; AddShowRecord is the one method here that changes the
 * record. Lookups return pointers into the vectors, or null when nothing matches, so a pointer
 * must not be kept across a change to the list's size.
 */
#include "activities/easter/easter_activity_data.h"

#include <algorithm>

#include "common/time/time_manager.h"
#include "common/util/game_util.h"

namespace Tessary::FD {

using Level = EasterActivityLevelStatus;
using Gift = EasterActivityGiftStatus;

std::pair<int, int> EasterActivityGiftInfo::GetGiftReward() const {
  switch (id) {
    case 2:
    case 3:
      return {1, 0};
    case 4:
      return {3, 1};
    default:
      return {0, 0};
  }
}

bool EasterActivityLevelData::CanUnlockByAd(YTime::DateTime now) const {
  // The comparison is strict. For a level due Wednesday 10:00, Tuesday 10:00 exactly is still too
  // early and a second later is enough.
  return status == Level::locked && unlockDt < now.AddDays(1);
}

bool EasterActivityLevelData::CanUnlockByAd() const { return CanUnlockByAd(Game::TimeManager::Now()); }

int EasterActivityData::GetUnlockLevelCount() const {
  return static_cast<int>(std::count_if(levelDatas.begin(), levelDatas.end(), [](const auto& level) {
    // A level in canUnlock counts neither here nor as locked, so the two counts need not add up to
    // the list's size.
    return level.status == Level::unlocked || level.status == Level::finished;
  }));
}

int EasterActivityData::GetLockedLevelCount() const {
  return static_cast<int>(std::count_if(levelDatas.begin(), levelDatas.end(),
                                        [](const auto& level) { return level.status == Level::locked; }));
}

EasterActivityGiftInfo* EasterActivityData::GetGiftInfo(int id) {
  auto it = std::find_if(giftInfos.begin(), giftInfos.end(), [id](const auto& gift) { return gift.id == id; });
  return it == giftInfos.end() ? nullptr : &*it;
}

EasterActivityLevelData* EasterActivityData::GetLevelData(int id) {
  auto it = std::find_if(levelDatas.begin(), levelDatas.end(), [id](const auto& level) { return level.id == id; });
  return it == levelDatas.end() ? nullptr : &*it;
}

const EasterActivityLevelData* EasterActivityData::GetLevelData(int id) const {
  // The shared lookup changes nothing, and its result becomes const again on return.
  return const_cast<EasterActivityData*>(this)->GetLevelData(id);
}

EasterActivityGiftInfo* EasterActivityData::GetCanReceiveGiftInfo() {
  auto it = std::find_if(giftInfos.begin(), giftInfos.end(),
                         [](const auto& gift) { return gift.status == Gift::CanReceive; });
  return it == giftInfos.end() ? nullptr : &*it;
}

bool EasterActivityData::CanShowRedTip() const {
  if (needShowRedTip) return true;
  const bool gift =
      std::any_of(giftInfos.begin(), giftInfos.end(), [](const auto& g) { return g.status == Gift::CanReceive; });
  const bool level =
      std::any_of(levelDatas.begin(), levelDatas.end(), [](const auto& l) { return l.status == Level::canUnlock; });
  return gift || level;
}

bool EasterActivityData::CanShowTipView(YTime::DateTime now) const {
  if (showRecord.empty()) return true;
  // Shown on the 25th, 26th and 27th, the record holds three days: the 28th is refused by the last
  // line, the 31st passes as the end day, and a fourth entry then stops it here.
  if (showRecord.size() >= kMaxTipDays) return false;
  if (std::any_of(showRecord.begin(), showRecord.end(),
                  [now](YTime::DateTime shown) { return GameUtil::IsSameDay(shown, now); })) {
    return false;
  }
  if (GameUtil::IsSameDay(now, endDt)) return true;
  return showRecord.size() < kFirstTipDays;
}

void EasterActivityData::AddShowRecord(YTime::DateTime now) {
  // A second entry for one day would use up one of the counted tip days.
  if (std::any_of(showRecord.begin(), showRecord.end(),
                  [now](YTime::DateTime shown) { return GameUtil::IsSameDay(shown, now); })) {
    return;
  }
  showRecord.push_back(now);
}

}  // namespace Tessary::FD
