/*
 * Turns a server record into a fresh flip-card activity and answers questions about its board and
 * tasks. Copy overwrites every stored field, the player's progress included. For an activity that
 * is already saved, the proxy therefore copies into a new object and takes over only the server's
 * parts.
 */
#include "activities/flip_card/flip_card_activity_data.h"

#include <algorithm>

#include "data/records/temp_picture_records.h"
#include "framework/extensions/static_tool.h"
#include "framework/json/json_value.h"
#include "framework/text/parse_helper.h"
#include "net/records/temp_config_records.h"

namespace Tessary {
namespace {

// A missing member and one that is not a string both give an empty text.
std::string MemberText(const Game::JsonValue& object, std::string_view key) {
  const Game::JsonValue* member = object.Find(key);
  const std::string* text = member ? member->GetString() : nullptr;
  return text ? *text : std::string();
}

}  // namespace

std::vector<FlipCardTask> FlipCardActivityData::NewTasks(YTime::DateTime now) {
  using Type = FlipCardTaskTypeEnum;
  using Refresh = FlipCardTaskRefreshEnum;
  using State = FlipCardTaskState;
  // The login task starts out claimable, so a new activity offers a second token besides the one
  // Copy grants.
  return {
      {Type::Login, Refresh::Daily, State::FinishedWithoutClaim, now},
      {Type::WatchAd, Refresh::Daily, State::NotFinish, now},
      {Type::FinishOnePic, Refresh::Solid, State::NotFinish, now},
      {Type::FinishTwoPic, Refresh::Solid, State::NotFinish, now},
      {Type::FinishThreePic, Refresh::Solid, State::NotFinish, now},
      {Type::Flip5Time, Refresh::Solid, State::NotFinish, now},
  };
}

FlipCardActivityData& FlipCardActivityData::Copy(const TempData_FlipCardInfo& info, YTime::DateTime now) {
  id = info.id;
  haveShowMainWindow = false;
  markWindowOpenDate.clear();
  // If both dates fail to parse they fall on the same day, and if only the end fails it lies
  // before the start; isValid rejects either case.
  StartDt = Game::ParseHelper::ParseStringToDateTime(info.start, YTime::DateTime::MinValue());
  EndDt = Game::ParseHelper::ParseStringToDateTime(info.end, YTime::DateTime::MinValue());
  titleKey.clear();
  descKey.clear();
  if (!info.content.empty()) {
    if (auto json = Game::JsonValue::Parse(info.content); json && json->IsObject()) {
      titleKey = MemberText(*json, "title_key");
      descKey = MemberText(*json, "desc_key");
    }
  }
  containPicNameArray.clear();
  for (const TempData_GalleryPicture& picture : info.picList) containPicNameArray.push_back({picture.picName, false});
  haveClaimRewardPic = false;
  rewardsPicNameArray.clear();
  for (const TempData_GalleryPicture& picture : info.rewardList) rewardsPicNameArray.push_back(picture.picName);
  tokenCount = 1;
  finishedPicCount = 0;
  taskArray = NewTasks(now);
  // A trigger that cannot be parsed leaves no conditions, and the proxy's CheckConditions refuses
  // an empty list, so such an activity is not chosen to run.
  conditions = ConditionData::ParseCondition(info.trigger).value_or(std::vector<ConditionData>{});
  return *this;
}

bool FlipCardActivityData::isValid() const {
  return !CFrameWork::StaticTool::IsSameDay(StartDt, EndDt) && EndDt >= StartDt;
}

// Points into taskArray, so it must not be kept across a Copy, which replaces the array.
FlipCardTask* FlipCardActivityData::FindTask(FlipCardTaskTypeEnum taskType) {
  auto it = std::find_if(taskArray.begin(), taskArray.end(),
                         [taskType](const FlipCardTask& t) { return t.type == taskType; });
  return it == taskArray.end() ? nullptr : &*it;
}

const FlipCardTask* FlipCardActivityData::FindTask(FlipCardTaskTypeEnum taskType) const {
  // Casting const away is sound here because the other overload only reads, and the result becomes
  // const again on return.
  return const_cast<FlipCardActivityData*>(this)->FindTask(taskType);
}

int FlipCardActivityData::FlippedCount() const {
  return static_cast<int>(std::count_if(containPicNameArray.begin(), containPicNameArray.end(),
                                        [](const FlipCardActivityPicData& card) { return card.haveFlip; }));
}

bool FlipCardActivityData::AllFlipped() const {
  return !containPicNameArray.empty() && FlippedCount() == static_cast<int>(containPicNameArray.size());
}

}  // namespace Tessary
