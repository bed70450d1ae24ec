/*
 * Subscribes to painting, configuration and pop-up events while enabled and turns them into times,
 * counters and analytics reports. The init event sets the state for a new picture, a successful
 * paint starts the total clock and restarts the idle clock, and Update adds frame time while the
 * controller is Ready. Selection, hint and exit events pass to the checker, which fills a Report
 * and hands it to Send for the values common to all three actions. The init event has to come
 * first, or the picture id and clocks belong to an earlier painting.
 */
#include "painting/canvas/paint_listener.h"

#include <cmath>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_response_rk.h"
#include "data/records/player_save_data.h"
#include "engine/core/time.h"
#include "facades/player/data_helper.h"
#include "net/config/extra_config_manager.h"
#include "painting/canvas/paint_controller.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

using Rooms = std::vector<std::shared_ptr<RuntimeRoom>>;

// A missing controller counts as not ready, so the total stands still without one.
bool IsReady() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller && controller->CurrentState() == PaintController::State::Ready;
}

// Null stands for a missing runtime as well as for a group not among the remaining ones. Callers
// can therefore pass an unchecked get() and simply leave the report's room list empty.
std::shared_ptr<RuntimeRoomGroup> RemainGroup(const IPaintRuntimeData* runtime, int groupID) {
  if (!runtime) return nullptr;
  for (const auto& group : runtime->GetRemainGroups(false)) {
    if (group->groupID == groupID) return group;
  }
  return nullptr;
}

}  // namespace

ENGINE_COMPONENT(PaintListener);

// The subtraction is done in double and only the difference is narrowed, which keeps fractions of
// a second after a long run. Before the first init event m_StartTime is 0, so the result is the
// time since startup.
float PaintListener::GetDurationFromPaintStart() const {
  return static_cast<float>(engine::Time::RealtimeSinceStartup() - m_StartTime);
}

// Each Add needs its RemoveAll in OnDisable, because the handlers are bound to this object. The
// settings are read right away, since a refresh raised while this component was disabled did not
// reach it.
void PaintListener::OnEnable() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &PaintListener::OnPaintInitFinish);
  GameResponse::Paint::onPaintRoom.Add(this, &PaintListener::OnPaintRoom);
  GameResponse::Paint::onSelectedRoomGroup.Add(this, &PaintListener::OnSelectedRoomGroup);
  GameResponse::Paint::onPaintHint.Add(this, &PaintListener::OnPaintHint);
  GameResponse::Paint::onExitPaint.Add(this, &PaintListener::OnExitPaint);
  GameResponse::Common::onRefreshExtraConfig.Add(this, &PaintListener::OnRefreshExtraConfig);
  UIResponse_RK::onPopVideoClick.Add(this, &PaintListener::OnPopVideoClick);
  UIResponse_RK::onPopVideoTimerEnd.Add(this, &PaintListener::OnPopVideoTimerEnd);
  ReadPopupAdSettings();
}

void PaintListener::OnDisable() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onSelectedRoomGroup.RemoveAll(this);
  GameResponse::Paint::onPaintHint.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  GameResponse::Common::onRefreshExtraConfig.RemoveAll(this);
  UIResponse_RK::onPopVideoClick.RemoveAll(this);
  UIResponse_RK::onPopVideoTimerEnd.RemoveAll(this);
}

void PaintListener::Update() {
  if (m_IsStartTotalPaintTime && IsReady()) m_CurrentPicTotalPaintTime += engine::Time::DeltaTime();
}

void PaintListener::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  if (!args) return;
  m_PicNameID = args->picNameID;
  m_StartTime = engine::Time::RealtimeSinceStartup();
  // The count goes on from the saved total, so a reopened picture adds to its earlier sessions;
  // without a record it begins at 0.
  const MyPictureInfo* record = DataHelper::GetMyPic(m_PicNameID);
  m_CurrentPicTotalPaintTime = record ? record->totalPaintTime : 0;
  // Time spent looking at the picture before the first successful paint is not counted.
  m_IsStartTotalPaintTime = false;
  m_PopVideoClickCount = m_PopVideoUnUseCount = 0;
  m_EventSendChecker.OnPaintInitFinish(args->picNameID);
}

void PaintListener::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!args) return;
  // A failed attempt does not start the clock. Once set, the flag holds until the next init event.
  if (args->result == PaintResultType::Success) m_IsStartTotalPaintTime = true;
  m_EventSendChecker.OnPaintRoom(*args);
}

void PaintListener::OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args) {
  if (args) m_EventSendChecker.OnSelectedRoomGroup(*args);
}

void PaintListener::OnPaintHint(const std::shared_ptr<PaintHintArgs>& args) {
  if (args) m_EventSendChecker.OnPaintHint(*args);
}

void PaintListener::OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args) {
  if (args) m_EventSendChecker.OnExitPaint(*args);
}

void PaintListener::OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>&) { ReadPopupAdSettings(); }

void PaintListener::ReadPopupAdSettings() {
  const ExtraConfigManager* config = ExtraConfigManager::InstanceNotAutoCreate();
  if (!config) return;
  PopupAdSettings& settings = m_PopupAdSettings;
  // The switch passes through GetInt as an int that starts from the present state, so a missing
  // key leads back to the same bool. Only 1 means on: a configured 2 reads as off.
  int on = settings.on ? 1 : 0;
  config->GetInt("PopupAdControl", "Switch", on);
  settings.on = on == 1;
  config->GetInt("PopupAdControl", "OnTime", settings.onTime);
  config->GetInt("PopupAdControl", "PaintTime", settings.paintTime);
  config->GetInt("PopupAdControl", "Times", settings.times);
  config->GetInt_NoSubKey("noClick_Time", settings.noClickTime);
  config->GetInt_NoSubKey("increaseTime_PopupAd", settings.increaseTime);
  config->GetInt_NoSubKey("timeLimitmax_PopupAd", settings.timeLimitMax);
  config->GetInt_NoSubKey("popupAd_Switch", settings.popupAdSwitch);
}

void PaintListener::OnPopVideoClick(const std::shared_ptr<PopVideoClickArgs>& args) {
  if (args) ++m_PopVideoClickCount;
}

void PaintListener::OnPopVideoTimerEnd(const std::shared_ptr<PopVideoTimerEndArgs>& args) {
  // One event can stand for several lapsed rewards, so its own count is added, whereas a click
  // adds one.
  if (args) m_PopVideoUnUseCount += args->unUseCount;
}

// The stuck-point reporter.

std::string PaintListener::EventSendChecker::GetRoomIDStr_FromRoomList(const Rooms& remainRooms) {
  // Rooms 3, 7 and 12 give "3,7,12", and an empty list gives an empty string.
  std::string joined;
  for (const auto& room : remainRooms) {
    if (!joined.empty()) joined += ',';
    joined += std::to_string(room->roomID);
  }
  return joined;
}

// A progress of 0.4567 becomes 45.67, rounds to 46 and returns as 0.46. Without a controller or
// runtime data the result is 0, the same as for an unpainted picture.
float PaintListener::EventSendChecker::GetPaintProgress() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  const std::shared_ptr<PaintRuntimeData> runtime = controller ? controller->GetCurrentRuntimeData() : nullptr;
  if (!runtime) return 0;
  // Two decimals, halves to even.
  return static_cast<float>(std::nearbyint(runtime->CalculateTotalPaintProgress() * 100.0) / 100.0);
}

// This runs on GameTime, not on the realtime clock behind GetDurationFromPaintStart, so the two
// durations need not agree.
float PaintListener::EventSendChecker::GetTimeFromLastPaint() const {
  return static_cast<float>(engine::Time::GameTime() - m_LastPaintTime);
}

void PaintListener::EventSendChecker::OnPaintInitFinish(const std::string& picNameID) {
  m_PicNameID = picNameID;
  // Both marks start here, so a colour switch within the first 30 seconds of a painting is not
  // reported.
  m_LastPaintTime = m_LastTime_switch_over30s = engine::Time::GameTime();
}

void PaintListener::EventSendChecker::OnPaintRoom(const PaintRoomArgs& args) {
  if (args.result != PaintResultType::Success) return;
  m_LastPaintTime = m_LastTime_switch_over30s = engine::Time::GameTime();
}

void PaintListener::EventSendChecker::OnSelectedRoomGroup(const SelectedRoomGroupArgs& args) {
  if (!args.isNewGroup) return;
  const double now = engine::Time::GameTime();
  // The pause counts from the last paint, init or reported switch. After a paint at second 100, a
  // switch at 120 is dropped and one at 135 is reported and moves the mark, so the next report is
  // possible from 165. m_LastPaintTime stays at 100, so the reported idle time still counts from
  // the paint.
  if (now - m_LastTime_switch_over30s < kSwitchPauseSeconds) return;
  m_LastTime_switch_over30s = now;
  Report report{.action = "switch_over30s", .picNameID = m_PicNameID, .groupID = args.oldGroupID};
  // The report names the group being left. Its rooms are listed only when at most three remain;
  // with four or more the list stays empty.
  if (const auto group = RemainGroup(args.runtimeData.get(), args.oldGroupID);
      group && group->remainRooms.size() < kSwitchMostRooms) {
    report.roomIDs = GetRoomIDStr_FromRoomList(group->remainRooms);
  }
  Send(std::move(report));
}

void PaintListener::EventSendChecker::OnPaintHint(const PaintHintArgs& args) {
  Report report{.action = "use_hint", .picNameID = m_PicNameID, .groupID = args.groupID};
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  const std::shared_ptr<PaintRuntimeData> runtime = controller ? controller->GetCurrentRuntimeData() : nullptr;
  // Same scheme as for a switch, but for the hinted group and with up to five rooms.
  if (const auto group = RemainGroup(runtime.get(), args.groupID);
      group && group->remainRooms.size() < kHintMostRooms) {
    report.roomIDs = GetRoomIDStr_FromRoomList(group->remainRooms);
  }
  Send(std::move(report));
}

void PaintListener::EventSendChecker::OnExitPaint(const ExitPaintArgs& args) {
  if (args.isFinishPaint) return;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  const int groupID = controller ? controller->GetCurrentSelectedGroupID() : -1;
  Report report{.action = "exit_color", .picNameID = m_PicNameID, .groupID = groupID};
  const Rooms remain = args.runtimeData ? args.runtimeData->GetRemainRooms(false) : Rooms{};
  // With more than 10 rooms left, only the selected group's rooms are listed, and only if there
  // are at most three. Otherwise every remaining room of the picture is listed: 25 left with 2 in
  // the group gives 2 ids, 8 left gives 8.
  if (remain.size() > kExitManyRemaining) {
    if (const auto group = RemainGroup(args.runtimeData.get(), groupID);
        group && group->remainRooms.size() < kExitMostGroupRooms) {
      report.roomIDs = GetRoomIDStr_FromRoomList(group->remainRooms);
    }
  } else {
    report.roomIDs = GetRoomIDStr_FromRoomList(remain);
  }
  report.remainRoomCount = static_cast<int>(remain.size());
  Send(std::move(report));
}

// Progress is read from the controller at this moment, so an exit event has to be raised before
// the painting is reset.
void PaintListener::EventSendChecker::Send(Report report) {
  report.timeFromLastPaint = GetTimeFromLastPaint();
  report.progress = GetPaintProgress();
  // The argument is moved from here, so the sends below read the stored report. An action that
  // matches none of the branches is stored but not sent.
  m_LastReport = std::move(report);
  m_HasReport = true;
  const Report& sent = m_LastReport;
  if (sent.action == "switch_over30s") {
    StatisticsHelper_New::Send_switch_over30s(sent.picNameID, sent.groupID, sent.timeFromLastPaint, sent.roomIDs,
                                              sent.progress);
  } else if (sent.action == "use_hint") {
    StatisticsHelper_New::Send_use_hint(sent.picNameID, sent.groupID, sent.timeFromLastPaint, sent.roomIDs,
                                        sent.progress);
  } else if (sent.action == "exit_color") {
    StatisticsHelper_New::Send_exit_color(sent.picNameID, sent.groupID, sent.timeFromLastPaint, sent.roomIDs,
                                          sent.progress, sent.remainRoomCount);
  }
}

}  // namespace Tessary
