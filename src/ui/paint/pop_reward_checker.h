#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

struct ClickColorBlockArgs;
struct ClickHelpGameArgs;
struct PaintRoomArgs;
struct UseBucketArgs;

/// Watches the player's activity while painting and announces, through `GameResponse::Common::onTriggerPopReward`,
/// the moment they have been idle long enough for the offer of two extra hints. It counts only after an action
/// since the check began, and after each chance (taken or missed) waits for the next action.
class PopRewardChecker final : public Game::EngineSingleton<PopRewardChecker> {
 public:
  enum class PopRewardStatus { Start = 0, Wait = 1 };

  static constexpr float kDefaultTriggerSeconds = 15;
  static constexpr float kDefaultDurationSeconds = 10;

  void StartCheck();
  void StopCheck();

  PopRewardStatus Status() const { return m_status; }
  float TriggerTime() const { return m_triggerTime; }
  float Duration() const { return m_duration; }
  float Timer() const { return m_timer; }
  bool IsChecking() const { return m_routine.Running(); }

 protected:
  void OnInit() override;

 private:
  engine::Routine Check();
  void OnActivity();
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnClickColorBlock(const std::shared_ptr<ClickColorBlockArgs>& args);
  void OnUseBucket(const std::shared_ptr<UseBucketArgs>& args);
  void OnClickHelpGame(const std::shared_ptr<ClickHelpGameArgs>& args);
  void SendTriggerMsg();

  PopRewardStatus m_status = PopRewardStatus::Wait;
  float m_triggerTime = 20;
  float m_duration = 6;
  float m_timer = 0;
  engine::RoutineHandle m_routine;
};

}  // namespace Tessary
