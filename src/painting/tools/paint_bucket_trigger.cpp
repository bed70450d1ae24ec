/*
 * Times the offers of the bucket and follows each offer until it is used or closed. A newly opened
 * picture clears the old state, loads the parameters and starts two timers, and a manual colour
 * pick can start a third. The timers only ask: Trigger applies the conditions and sends the offer.
 * A sent offer puts the state at WaitForUseBucket, which holds back further offers until a whole
 * group is painted, the tool is closed unused, or ResetAll runs. The first two also record the
 * time from which the cooldown counts.
 */
#include "painting/tools/paint_bucket_trigger.h"

#include <charconv>
#include <string>
#include <vector>

#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_response_rk.h"
#include "data/records/prop_types.h"
#include "engine/core/time.h"
#include "facades/player/data_helper.h"
#include "net/config/extra_config_manager.h"
#include "painting/canvas/paint_controller.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

// A missing controller counts as not ready, so callers need no null test of their own.
bool IsReady() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller && controller->CurrentState() == PaintController::State::Ready;
}

double Now() { return engine::Time::GameTime(); }

}  // namespace

ENGINE_COMPONENT(PaintBucketTrigger);

void PaintBucketTrigger::OnEnable() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &PaintBucketTrigger::OnPaintInitFinish);
  GameResponse::Paint::onSelectedRoomGroup.Add(this, &PaintBucketTrigger::OnSelectedRoomGroup);
  GameResponse::Paint::onPaintRoom.Add(this, &PaintBucketTrigger::OnPaintRoom);
  GameResponse::Paint::onPreFinishAllPaint.Add(this, &PaintBucketTrigger::OnPreFinishAllPaint);
  GameResponse::Paint::onExitPaint.Add(this, &PaintBucketTrigger::OnExitPaint);
  UIResponse_RK::onPaintRoomToolClose.Add(this, &PaintBucketTrigger::OnPaintRoomToolClose);
}

// Mirrors OnEnable: an event added there needs its removal here, or it would keep calling a
// disabled component.
void PaintBucketTrigger::OnDisable() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onSelectedRoomGroup.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onPreFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  UIResponse_RK::onPaintRoomToolClose.RemoveAll(this);
}

// Empty pieces are dropped, so "&50&&10" reads like "50&10", and pieces after the second are
// ignored. The outputs are written only once both numbers have parsed, so a false result leaves
// the caller's values as they were.
bool PaintBucketTrigger::ParseBucketColor(std::string_view text, int& overRoomCount, float& waitTime) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= text.size();) {
    // Without a further '&' the end becomes the text's size and start moves past it, which ends
    // the loop. For "50&10" the pieces end at 2 and 5, and start goes 0, 3, 6.
    const size_t end = std::min(text.find('&', start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (parts.size() < 2) return false;
  int count = 0;
  float seconds = 0;
  const auto [countEnd, countError] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), count);
  const auto [secondsEnd, secondsError] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), seconds);
  // from_chars stops at the first character it can't use and still reports success, so the end is
  // compared too: "50x" is refused. It skips no leading spaces either.
  if (countError != std::errc{} || countEnd != parts[0].data() + parts[0].size()) return false;
  if (secondsError != std::errc{} || secondsEnd != parts[1].data() + parts[1].size()) return false;
  overRoomCount = count;
  waitTime = seconds;
  return true;
}

void PaintBucketTrigger::InitParams() {
  const ExtraConfigManager* config = ExtraConfigManager::InstanceNotAutoCreate();
  if (!config) return;
  // The setting is read as an int, and only exactly 1 switches the offer on; 0 or 2 switch it off.
  int bucketSwitch = params.bSwitch ? 1 : 0;
  config->GetInt_NoSubKey("bucket_switch", bucketSwitch);
  params.bSwitch = bucketSwitch == 1;
  config->GetFloat_NoSubKey("bucket_duration", params.duration);
  config->GetFloat_NoSubKey("bucket_startTime", params.time_EnterGame);
  config->GetFloat_NoSubKey("bucket_waitTime", params.noInteractionTime_dontCountdown);
  config->GetFloat_NoSubKey("bucket_paintTime", params.time_Interval);
  config->GetFloat_NoSubKey("bucket_gap", params.triggerCooldown);
  if (std::optional<std::string> color = config->GetConfigStr_NoSubKey("bucket_color"); color && !color->empty()) {
    ParseBucketColor(*color, params.overRoomCount, params.overRoomCount_WaitTime);
  }
}

// The timers stop along with the state, so none started for an earlier picture can still ask for
// an offer. A last use of -1 means no use yet and turns the cooldown test in Trigger off.
void PaintBucketTrigger::ResetAll() {
  m_EnterGameRoutine.Stop();
  m_IntervalRoutine.Stop();
  m_OverCountRoutine.Stop();
  m_CurrentState = State::Normal;
  m_LastUseBucketTime = -1;
  m_LastInteractionTime = 0;
}

void PaintBucketTrigger::Trigger() {
  if (!params.bSwitch || !IsReady() || m_CurrentState != State::Normal) return;
  // With a cooldown of 30 and a last use at 100, an attempt at 120 is refused and one at 130 goes
  // on.
  if (m_LastUseBucketTime > 0 && Now() - m_LastUseBucketTime < params.triggerCooldown) return;
  const bool videoReady = AdManager::CanWatchVideoAD() && AdManager::CheckCurrentReadyVideoIsTheBest();
  // A player without the bucket's ad removal needs a video that is ready; with it, the video
  // doesn't matter.
  if (!DataHelper::HasRemoveAds(RemoveAdType::Bucket) && !videoReady) return;
  // Tested before the state changes: with nobody listening, the state would wait for an offer that
  // was never shown and block the later ones.
  if (!GameResponse::Paint::onTriggerPaintBucket.HasHandlers()) return;
  m_CurrentState = State::WaitForUseBucket;
  auto args = std::make_shared<TriggerPaintBucketArgs>();
  args->duration = params.duration;
  // True once the last painted room lies further back than the limit: with 30 and a paint at 100,
  // an offer at 131 sets it and one at 130 doesn't.
  args->dontCountdown = Now() - m_LastInteractionTime > params.noInteractionTime_dontCountdown;
  GameResponse::Paint::onTriggerPaintBucket(args);
}

// The component may go away during the wait, so self is tested again after it. The arguments are
// taken by value because the coroutine outlives the call that starts it.
engine::Routine PaintBucketTrigger::EnterGame(engine::Ref<PaintBucketTrigger> self, float seconds) {
  co_await engine::Seconds(seconds);
  if (self) self->Trigger();
}

// A refused attempt doesn't end the loop; the next one simply follows an interval later, at 120,
// 240 and 360 seconds with the default.
engine::Routine PaintBucketTrigger::Interval(engine::Ref<PaintBucketTrigger> self, float seconds) {
  while (self) {
    co_await engine::Seconds(seconds);
    if (self) self->Trigger();
  }
}

engine::Routine PaintBucketTrigger::OverCount(engine::Ref<PaintBucketTrigger> self, float seconds) {
  co_await engine::Seconds(seconds);
  if (self) self->Trigger();
}

// The order matters: the routines take their seconds by value when they start, so the parameters
// must be loaded first. A picture that is already finished gets neither timer.
void PaintBucketTrigger::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  ResetAll();
  InitParams();
  if (!args || args->isFinishPaint) return;
  const engine::Ref<PaintBucketTrigger> self(this);
  m_EnterGameRoutine = StartRoutine(EnterGame(self, params.time_EnterGame));
  m_IntervalRoutine = StartRoutine(Interval(self, params.time_Interval));
}

void PaintBucketTrigger::OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args) {
  if (!args || args->type == SelectedRoomGroupArgs::TriggerType::FirstAutoSelected || !args->runtimeData) return;
  const std::shared_ptr<RuntimeRoomGroup> group = args->runtimeData->GetRoomGroup(args->groupID);
  if (!group) return;
  const size_t remain = group->remainRooms.size();
  // The limit itself isn't enough: with 50, a group of 50 rooms starts nothing and one of 51 does.
  // The max keeps a negative limit from turning into a huge unsigned number. A wait already under
  // way is not restarted by another pick.
  if (remain == 0 || remain <= static_cast<size_t>(std::max(params.overRoomCount, 0)) || m_OverCountRoutine) return;
  m_OverCountRoutine = StartRoutine(OverCount(engine::Ref<PaintBucketTrigger>(this), params.overRoomCount_WaitTime));
}

void PaintBucketTrigger::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!args || args->result != PaintResultType::Success) return;
  m_LastInteractionTime = Now();
  // Only a whole-group paint during an offer counts as its use; painting single rooms leaves the
  // offer open.
  if (args->isPaintAllGroup && m_CurrentState == State::WaitForUseBucket) {
    m_CurrentState = State::Normal;
    m_LastUseBucketTime = Now();
  }
}

void PaintBucketTrigger::OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>&) { ResetAll(); }
void PaintBucketTrigger::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) { ResetAll(); }

void PaintBucketTrigger::OnPaintRoomToolClose(const std::shared_ptr<PaintRoomToolCloseArgs>& args) {
  if (!args || !IsReady()) return;
  // Turning the offer down starts the cooldown just as using it does. For other reasons the state
  // stays at WaitForUseBucket, and OnPaintRoom ends it once the group is filled.
  if (args->closeReason == PaintRoomToolCloseArgs::PaintToolCloseReason::UnUse) {
    m_CurrentState = State::Normal;
    m_LastUseBucketTime = Now();
    return;
  }
  if (const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate()) {
    controller->SetPaintMode(PaintController::PaintMode::PaintAllGroupOnce);
  }
}

}  // namespace Tessary
