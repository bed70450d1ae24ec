/*
 * Keeps the saved flip-card activities in step with the server and picks the one that runs. A
 * routine asks the server until a list arrives, OnGetServerFlipCardInfos merges it into saveData,
 * and TotalCheck then chooses the running activity; game events lead to the same check and to the
 * daily task reset. Changes to tasks, tokens and claims go straight into saveData and are
 * announced through events. runningActivityData points into saveData's list, so code that replaces
 * or grows the list must clear the pointer or look it up again.
 */
#include "activities/flip_card/flip_card_activity_proxy.h"

#include <algorithm>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/player_save_data.h"
#include "device/packages/ya_game_loader.h"
#include "engine/core/log.h"
#include "framework/extensions/static_tool.h"
#include "framework/text/parse_helper.h"
#include "net/api/net_config_data_loader.h"
#include "net/config/server_config.h"
#include "net/config/server_config_helper.h"
#include "net/records/temp_config_records.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::FD {
namespace {

bool IsVip() {
  const GzoDataProxy* vip = RunningProxy<GzoDataProxy>::Get();
  return vip && vip->IsVip();
}

}  // namespace

using Type = FlipCardTaskTypeEnum;
using State = FlipCardTaskState;

FlipCardActivityProxy::~FlipCardActivityProxy() = default;

void FlipCardActivityProxy::Init() {
  GameResponse::Common::onDataInitFinish.Add(this, &FlipCardActivityProxy::OnDataInitFinish);
  GameResponse::Common::onEnterTomorrow.Add(this, &FlipCardActivityProxy::OnEnterTomorrow);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &FlipCardActivityProxy::OnRefreshNetGlobalConfig);
  GameResponse::Paint::onFinishAllPaint.Add(this, &FlipCardActivityProxy::OnFinishAllPaint);
  GameResponse::Iap::onVipLevelChanged.Add(this, &FlipCardActivityProxy::onVipLevelChanged);
  UIBridge::onPictureItemClick.Add(this, &FlipCardActivityProxy::OnPictureItemClick);
}

void FlipCardActivityProxy::Load() {
  LoadFromFile();
  RequestActivityData();
  // Set without waiting for the answer, so loading does not depend on the network; the server's
  // list is merged whenever it comes.
  m_IsDone = true;
}

void FlipCardActivityProxy::LoadFromFile() {
  auto record = LoadObjFromArchiveData<FlipCardActivitySaveData>({}, PathDefine::GetPlayerSavePath(kFileName), true);
  if (!record) return;  // an already loaded record stays; a fresh one is empty
  // The pointer leads into the list about to be replaced, so it is cleared first, and a later
  // TotalCheck chooses again.
  runningActivityData = nullptr;
  saveData = std::move(*record);
}

void FlipCardActivityProxy::RequestActivityData() {
  // One routine at a time: a call made while it is still waiting or retrying changes nothing.
  if (m_requestRoutine.Running()) return;
  m_requestRoutine = engine::Routines::Start(DoRequestFlipCardConfig(), engine::Ref<engine::Object>(this));
}

void FlipCardActivityProxy::WriteToFile() {
  SaveObjToArchiveData(saveData, PathDefine::GetPlayerSavePath(kFileName), true);
}

engine::Routine FlipCardActivityProxy::DoRequestFlipCardConfig() {
  for (;;) {
    // Raised before the request goes out, so that an answer delivered during the call itself still
    // clears it. Raised afterwards, it would leave the wait below without an end.
    m_requestLoading = true;
    m_requestList.clear();
    NetConfigDataLoader::Instance()->RequestFlipCardConfig(
        NetConfigDataLoader::PayloadCallback<FinishLoadFlipCardConfigArgs>(
            this, [this](NetLoadResponseType result, const std::shared_ptr<FinishLoadFlipCardConfigArgs>& args) {
              m_requestLoading = false;
              m_requestResult = result;
              m_requestAnswered = args != nullptr;
              if (args) m_requestList = args->flipCardList;
            }));
    engine::WaitUntil answered = engine::WaitWhile([this] { return m_requestLoading; });
    co_await answered;
    // Success without arguments is not an answer and is retried after the longer pause. An empty
    // list is an answer and ends the routine with nothing merged.
    if (m_requestResult == NetLoadResponseType::Success && m_requestAnswered) {
      std::vector<TempData_FlipCardInfo> list = std::move(m_requestList);
      OnGetServerFlipCardInfos(list);
      co_return;
    }
    if (m_requestResult == NetLoadResponseType::NoNetwork) {
      engine::LogWarning("翻一翻请求失败，没有网络，5秒后重试");
      co_await m_yield_retry_noNetWork;
    } else {
      engine::LogWarning("翻一翻请求失败，60秒后重试, reason = {}", NetLoadResponseTypeName(m_requestResult));
      co_await m_yield_retry_common;
    }
  }
}

// The pointer leads into the saved list and goes stale when the list grows or is replaced, so
// callers look the activity up by id each time.
FlipCardActivityData* FlipCardActivityProxy::GetDataWithID(int activityId) {
  auto& list = saveData.activityDataArray;
  auto it = std::find_if(list.begin(), list.end(), [activityId](const auto& a) { return a.id == activityId; });
  return it == list.end() ? nullptr : &*it;
}

// An unknown id changes nothing and raises no event. With 1 token and a delta of 1, the event
// carries 1 as the old count and 2 as the new one.
void FlipCardActivityProxy::ChangeToken(int activityId, int deltaCount) {
  FlipCardActivityData* activity = GetDataWithID(activityId);
  if (!activity) return;
  const int old = activity->tokenCount;
  activity->tokenCount += deltaCount;
  if (GameResponse::Data::onFlipCardTokenChanged.HasHandlers()) {
    auto args = std::make_shared<FlipCardTokenChangedArgs>();
    args->activitiyId = activity->id;
    args->oldCouunt = old;
    args->newCouunt = activity->tokenCount;
    GameResponse::Data::onFlipCardTokenChanged(args);
  }
}

void FlipCardActivityProxy::RaiseTaskStatusChanged(int activityId) {
  if (!GameResponse::Data::onFlipCardTaskStatusChanged.HasHandlers()) return;
  auto args = std::make_shared<FlipCardTaskStatusChangedArgs>();
  args->activityId = activityId;
  GameResponse::Data::onFlipCardTaskStatusChanged(args);
}

// Only announces a change: the card's haveFlip and the Flip5Time task are left as they are.
void FlipCardActivityProxy::OnSetFlip(int activityId) { RaiseTaskStatusChanged(activityId); }

// Only the picture tasks use activityId; Flip5Time and WatchAd work on the running activity
// whatever id is passed.
void FlipCardActivityProxy::TryAddTask(int activityId, FlipCardTaskTypeEnum type) {
  switch (type) {
    case Type::FinishOnePic:
    case Type::FinishTwoPic:
    case Type::FinishThreePic: {
      FlipCardActivityData* activity = GetDataWithID(activityId);
      if (!activity) return;
      // Each call counts one picture, whichever of the three types was passed. The count stops at
      // 3, the highest step below.
      if (activity->finishedPicCount < kMaxFinishedPicCount) ++activity->finishedPicCount;
      const std::pair<Type, int> steps[] = {
          {Type::FinishOnePic, 1}, {Type::FinishTwoPic, 2}, {Type::FinishThreePic, 3}};
      // Every step already reached is visited, but only an unfinished task moves. When the count
      // goes from 1 to 2, FinishOnePic was opened earlier and is skipped, FinishTwoPic becomes
      // claimable and FinishThreePic waits.
      for (const auto& [taskType, needed] : steps) {
        if (activity->finishedPicCount < needed) continue;
        FlipCardTask* task = activity->FindTask(taskType);
        if (!task || task->taskState != State::NotFinish) continue;
        task->taskState = State::FinishedWithoutClaim;
        RaiseTaskStatusChanged(activity->id);
      }
      return;
    }
    case Type::Flip5Time: {
      FlipCardActivityData* activity = runningActivityData;
      if (!activity) return;
      int flipped = 0;
      for (FlipCardActivityPicData& card : activity->containPicNameArray) {
        if (!card.haveFlip) {
          PlayerDataProxy* player = RunningProxy<PlayerDataProxy>::Get();
          const MyPictureInfo* picture = player ? player->GetMyPic(card.picName) : nullptr;
          // Cards turn up here but never back down, so a card that was turned earlier counts even
          // without paint progress.
          if (picture && picture->paintProgress > kStartedProgress) card.haveFlip = true;
        }
        if (card.haveFlip) ++flipped;
      }
      // With four cards face up nothing happens yet; the fifth makes the task claimable.
      if (flipped < kFlipTaskTarget) return;
      for (const FlipCardTask& task : activity->taskArray) {
        if (task.type == Type::Flip5Time && task.taskState == State::NotFinish) {
          SetTaskFinish(activity->id, Type::Flip5Time);
        }
      }
      return;
    }
    case Type::WatchAd:
      if (runningActivityData) SetTaskFinish(runningActivityData->id, Type::WatchAd);
      return;
    default:
      return;
  }
}

// Moves a task only from NotFinish, so a repeated call neither reopens a claimed task nor raises a
// second event.
void FlipCardActivityProxy::SetTaskFinish(int activityId, FlipCardTaskTypeEnum type) {
  FlipCardActivityData* activity = GetDataWithID(activityId);
  if (!activity) return;
  for (FlipCardTask& task : activity->taskArray) {
    if (task.type != type || task.taskState != State::NotFinish) continue;
    task.taskState = State::FinishedWithoutClaim;
    RaiseTaskStatusChanged(activityId);
    return;
  }
}

void FlipCardActivityProxy::SetTaskCalimed(int activityId, FlipCardTaskTypeEnum type) {
  FlipCardActivityData* activity = GetDataWithID(activityId);
  if (!activity) return;
  for (FlipCardTask& task : activity->taskArray) {
    if (task.type != type || task.taskState != State::FinishedWithoutClaim) continue;
    // The state changes before the events go out, so a handler that calls this again finds the
    // task claimed and the token is paid once.
    task.taskState = State::HaveClaim;
    RaiseTaskStatusChanged(activityId);
    ChangeToken(activityId, 1);
    return;
  }
}

void FlipCardActivityProxy::ClaimRewardPic(int activityId) {
  FlipCardActivityData* activity = GetDataWithID(activityId);
  if (!activity || activity->haveClaimRewardPic) return;
  // Set before the event for the same reason; a second claim or an unknown id returns above
  // without raising anything.
  activity->haveClaimRewardPic = true;
  if (UIBridge::onUserClaimedReward_FlipCard.HasHandlers()) {
    auto args = std::make_shared<UserClaimedReward_FlipCardArgs>();
    args->activityId = activityId;
    UIBridge::onUserClaimedReward_FlipCard(args);
  }
}

// Keeps the running activity until its end has passed and searches for another only then, or when
// none runs. Until the game data and the server config are there and the switch is open, it
// returns without touching the running activity or raising the event.
void FlipCardActivityProxy::TotalCheck() {
  if (!GlobalData::dataInitFinished) return;
  ServerConfig* config = ServerConfig::Instance();
  if (!config || !config->isReceivedConfig() || !ServerConfigHelper::SwitchOpenFlipActivity()) return;
  const YTime::DateTime now = Game::TimeManager::Now();
  // Both ids stay -1 when the running activity simply goes on, so a pair of -1 in the event means
  // that nothing was switched, not that nothing runs.
  int preId = -1;
  int curId = -1;
  bool searched = runningActivityData == nullptr;
  if (runningActivityData && runningActivityData->EndDt < now) {
    preId = runningActivityData->id;
    runningActivityData = nullptr;
    searched = true;
  }
  if (searched) {
    const PlayerDataProxy* player = RunningProxy<PlayerDataProxy>::Get();
    const int finishCount = player ? player->GetAllFinishPicCount() : 0;
    const int activeDayCount = GlobalData::activeDayCount.Get();
    // The list is in order of arrival, so of several eligible activities the one received first
    // wins.
    for (FlipCardActivityData& activity : saveData.activityDataArray) {
      if (!CheekOneActivityVaild(&activity, now, finishCount, activeDayCount)) continue;
      if (assetExist) {
        runningActivityData = &activity;
        curId = activity.id;
      } else {
        // Without its asset package the activity does not start yet. The callback checks its
        // reference for null, records the package and repeats the search, which can now choose the
        // activity. It also repeats CheckRefreshTask, because the caller's own run found no
        // running activity. After a failed load assetExist stays false, so the next TotalCheck
        // that finds an eligible activity asks the loader again.
        engine::Ref<engine::Object> self(this);
        YAGameLoader::Instance()->InitLoader(
            GameYAPackage::FlipCard,
            [self](bool success) {
              auto* proxy = static_cast<FlipCardActivityProxy*>(self.Get());
              if (!proxy || !success) return;
              proxy->assetExist = true;
              proxy->TotalCheck();
              proxy->CheckRefreshTask();
            },
            nullptr);
      }
      // Stops at the first eligible activity even when its package is still being loaded.
      break;
    }
  }
  // The 0 is not used for this type. Running it after the choice brings a newly chosen activity's
  // cards in line with the player's paint progress before handlers hear of it.
  TryAddTask(0, Type::Flip5Time);
  if (GameResponse::Data::onFlipCardActivityStateChanged.HasHandlers()) {
    auto args = std::make_shared<FlipCardActivityStateChangedArgs>();
    args->preActivityId = preId;
    args->curActivityId = curId;
    GameResponse::Data::onFlipCardActivityStateChanged(args);
  }
}

void FlipCardActivityProxy::CheckRefreshTask() {
  FlipCardActivityData* activity = runningActivityData;
  if (!activity) return;
  const YTime::DateTime now = Game::TimeManager::Now();
  bool changed = false;
  for (FlipCardTask& task : activity->taskArray) {
    if (task.refreshType != FlipCardTaskRefreshEnum::Daily) continue;
    // refreshDt limits the reset to one per day, so this may be called as often as events arrive.
    if (CFrameWork::StaticTool::IsSameDay(task.refreshDt, now)) continue;
    if (task.type == Type::Login) {
      // The state is set, not added to: after three days away there is one login token to claim,
      // not three.
      task.taskState = State::FinishedWithoutClaim;
    } else if (task.type == Type::WatchAd) {
      // A VIP gets the video task as claimable without watching; others have to watch again each
      // day.
      task.taskState = IsVip() ? State::FinishedWithoutClaim : State::NotFinish;
    }
    task.refreshDt = now;
    changed = true;
  }
  if (changed) RaiseTaskStatusChanged(activity->id);
}

void FlipCardActivityProxy::onVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  FlipCardActivityData* activity = runningActivityData;
  if (!activity || !IsVip()) return;
  bool changed = false;
  for (FlipCardTask& task : activity->taskArray) {
    // A task already claimed today stays claimed, so becoming VIP does not pay it a second time.
    // Losing VIP returns above and takes nothing back.
    if (task.type == Type::WatchAd && task.taskState == State::NotFinish) {
      task.taskState = State::FinishedWithoutClaim;
      changed = true;
    }
  }
  if (changed) RaiseTaskStatusChanged(activity->id);
}

int FlipCardActivityProxy::GetEnterPicActivityID() const {
  const std::shared_ptr<PictureItemClickArgs> click = m_enterPicClick.lock();
  return click ? click->flipActivityID : -1;
}

void FlipCardActivityProxy::OnGetServerFlipCardInfos(const std::vector<TempData_FlipCardInfo>& list) {
  if (list.empty()) return;
  // Handlers receive the server's list before the merge, so the saved activities they can read are
  // still the old ones.
  if (GameResponse::NetLoad::onFinishLoadFlipCardRequest.HasHandlers()) {
    auto args = std::make_shared<FinishLoadFlipCardRequestArgs>();
    args->flipCardConfigList = list;
    GameResponse::NetLoad::onFinishLoadFlipCardRequest(args);
  }
  // The running activity is a place in the list, which may move as the list grows.
  const int runningId = runningActivityData ? runningActivityData->id : 0;
  // Kept apart from runningId, because 0 there could also be a real activity id.
  const bool running = runningActivityData != nullptr;
  const YTime::DateTime now = Game::TimeManager::Now();
  for (const TempData_FlipCardInfo& info : list) {
    FlipCardActivityData fresh;
    fresh.Copy(info, now);
    FlipCardActivityData* saved = GetDataWithID(fresh.id);
    // An unseen activity is stored whole, with its starting token and new tasks. If the same id
    // comes twice in one list, the second entry is merged into the first.
    if (!saved) {
      saveData.activityDataArray.push_back(std::move(fresh));
      continue;
    }
    // For a saved activity only the server's side is replaced: dates, texts, rewards and
    // conditions. Tokens, tasks, the picture count, turned cards and the reward claim belong to
    // the player and stay.
    saved->StartDt = fresh.StartDt;
    saved->EndDt = fresh.EndDt;
    saved->titleKey = fresh.titleKey;
    saved->descKey = fresh.descKey;
    // The board only gains cards. If A and B are saved and the server sends B and C, the result is
    // A, B, C, with A and B keeping their turned state.
    for (FlipCardActivityPicData& card : fresh.containPicNameArray) {
      auto& board = saved->containPicNameArray;
      const bool known =
          std::any_of(board.begin(), board.end(), [&](const auto& c) { return c.picName == card.picName; });
      if (!known) board.push_back(std::move(card));
    }
    saved->rewardsPicNameArray = std::move(fresh.rewardsPicNameArray);
    saved->conditions = std::move(fresh.conditions);
  }
  runningActivityData = running ? GetDataWithID(runningId) : nullptr;
  // The new dates may have ended the running activity, or a new one may be eligible, so the choice
  // is made again at once.
  TotalCheck();
}

bool FlipCardActivityProxy::CheekOneActivityVaild(const FlipCardActivityData* activity, YTime::DateTime now,
                                                  int finishCount, int activeDayCount) {
  return activity && activity->isValid() && CheckTime(now, activity->StartDt, activity->EndDt) &&
         CheckConditions(activity->conditions, finishCount, activeDayCount);
}

bool FlipCardActivityProxy::CheckTime(YTime::DateTime time, YTime::DateTime start, YTime::DateTime end) {
  // Both limits are exclusive. As EndDt is midnight at the start of the end date, the end date
  // itself is no longer part of the activity.
  return start < time && time < end;
}

// Joins the conditions strictly from left to right, with no precedence: "a or b and c" means (a or
// b) and c. For finish_cnt >= 3 followed by "or" active_day > 7, two finished pictures and eight
// active days give false, then true.
bool FlipCardActivityProxy::CheckConditions(const std::vector<ConditionData>& conditions, int finishCount,
                                            int activeDayCount) {
  if (conditions.empty()) return false;
  // The first condition has nothing before it, so its own logic word is ignored and it is joined
  // to true.
  bool result = CheckLogic("and", true, CheckOneCondition(conditions.front(), finishCount, activeDayCount));
  for (size_t i = 1; i < conditions.size(); ++i) {
    result = CheckLogic(conditions[i].logic, result, CheckOneCondition(conditions[i], finishCount, activeDayCount));
  }
  return result;
}

bool FlipCardActivityProxy::CheckOneCondition(const ConditionData& condition, int finishCount, int activeDayCount) {
  int current = 0;
  if (condition.field == "finish_cnt") {
    current = finishCount;
  } else if (condition.field == "active_day") {
    current = activeDayCount;
  } else {
    // A field of another name fails its condition whatever the operator says.
    return false;
  }
  return CheckOp(condition.op, current, Game::ParseHelper::TryParseInt(condition.value, 0));
}

bool FlipCardActivityProxy::CheckLogic(std::string_view logic, bool a, bool b) {
  if (logic == "and") return a && b;
  if (logic == "or") return a || b;
  // An unknown word discards the result so far, though a later "or" can still make the whole true.
  return false;
}

// Equality is a single "="; any operator not listed here fails the condition.
bool FlipCardActivityProxy::CheckOp(std::string_view op, int current, int configured) {
  if (op == ">") return current > configured;
  if (op == ">=") return current >= configured;
  if (op == "=") return current == configured;
  if (op == "<") return current < configured;
  if (op == "<=") return current <= configured;
  return false;
}

void FlipCardActivityProxy::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) { CheckAndRefresh(); }
void FlipCardActivityProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) { CheckAndRefresh(); }
void FlipCardActivityProxy::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  CheckAndRefresh();
}

// The order matters: the daily reset works on the running activity, which TotalCheck may only just
// have chosen.
void FlipCardActivityProxy::CheckAndRefresh() {
  TotalCheck();
  CheckRefreshTask();
}

void FlipCardActivityProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>&) {
  TotalCheck();
  int id = GetEnterPicActivityID();
  // The board the picture was opened from takes precedence, even if its activity no longer runs;
  // otherwise the picture counts for the running one.
  if (id < 0) {
    if (!runningActivityData) return;
    id = runningActivityData->id;
  }
  // FinishOnePic stands for the whole group here: TryAddTask counts the picture and checks all
  // three steps.
  TryAddTask(id, Type::FinishOnePic);
}

void FlipCardActivityProxy::OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args) {
  m_enterPicClick = args;
}

}  // namespace Tessary::FD
