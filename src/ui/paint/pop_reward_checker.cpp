/*
 * Counts the seconds since the last paint action in a routine and raises an event once enough have
 * passed. The event handlers added in OnInit only set the state to Start and zero the timer; the
 * loop in Check, which StartCheck launches and StopCheck ends, does the counting. An action that
 * arrives while no routine runs has no lasting effect, because StartCheck puts the state back to
 * Wait.
 */
#include "ui/paint/pop_reward_checker.h"

#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "framework/text/parse_helper.h"
#include "net/config/server_config_helper.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

constexpr float kCheckInterval = 1;

float SecondsOr(const std::optional<std::string>& text, float fallback) {
  return text ? Game::ParseHelper::TryParseFloat(*text, fallback) : fallback;
}

}  // namespace

ENGINE_COMPONENT(PopRewardChecker);

void PopRewardChecker::OnInit() {
  // Kept for the app's life, as the checker is.
  GameResponse::Paint::onPaintRoom.Add(this, &PopRewardChecker::OnPaintRoom);
  UIResponse::onClickColorBlock.Add(this, &PopRewardChecker::OnClickColorBlock);
  UIBridge::onUseBucket.Add(this, &PopRewardChecker::OnUseBucket);
  UIResponse::onClickHelpGame.Add(this, &PopRewardChecker::OnClickHelpGame);
}

// Reads both settings anew at each start and stops the old routine first, so two loops never add
// to one timer. The timer needs no reset here, since OnActivity zeroes it before counting can
// begin.
void PopRewardChecker::StartCheck() {
  m_status = PopRewardStatus::Wait;
  m_triggerTime = SecondsOr(ServerConfigHelper::GetPopRewardCheckTime(), kDefaultTriggerSeconds);
  m_duration = SecondsOr(ServerConfigHelper::GetPopRewardDuration(), kDefaultDurationSeconds);
  m_routine.Stop();
  m_routine = StartRoutine(Check());
}

void PopRewardChecker::StopCheck() {
  m_status = PopRewardStatus::Wait;
  m_routine.Stop();
  m_routine = {};
}

// With a trigger time of 15 the fifteenth tick after an action fires. The action falls somewhere
// between two ticks, so the real wait is roughly 14 to 15 seconds.
engine::Routine PopRewardChecker::Check() {
  for (;;) {
    co_await engine::Seconds(kCheckInterval);
    if (m_status != PopRewardStatus::Start) continue;
    m_timer += kCheckInterval;
    if (m_timer < m_triggerTime) continue;
    const bool canWatchVideo = AdManager::CanWatchVideoAD();
    if (canWatchVideo) SendTriggerMsg();
    // Also reached when no video can be watched, so a missed chance is not tried again every
    // second.
    m_status = PopRewardStatus::Wait;
  }
}

void PopRewardChecker::OnActivity() {
  m_status = PopRewardStatus::Start;
  m_timer = 0;
}

void PopRewardChecker::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (args && args->result == PaintResultType::Success) OnActivity();
}

// A click marked as a repeat leaves the idle timer running.
void PopRewardChecker::OnClickColorBlock(const std::shared_ptr<ClickColorBlockArgs>& args) {
  if (args && !args->isRepeat) OnActivity();
}

void PopRewardChecker::OnUseBucket(const std::shared_ptr<UseBucketArgs>&) { OnActivity(); }
void PopRewardChecker::OnClickHelpGame(const std::shared_ptr<ClickHelpGameArgs>&) { OnActivity(); }

void PopRewardChecker::SendTriggerMsg() {
  if (!GameResponse::Common::onTriggerPopReward.HasHandlers()) return;
  auto args = std::make_shared<TriggerPopRewardArgs>();
  args->duration = m_duration;
  args->confirmHandler = [] {};
  GameResponse::Common::onTriggerPopReward(args);
}

}  // namespace Tessary
