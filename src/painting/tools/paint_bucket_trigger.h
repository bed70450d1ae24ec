#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Tessary {

struct ExitPaintArgs;
struct PaintInitFinishArgs;
struct PaintRoomArgs;
struct PaintRoomToolCloseArgs;
struct PreFinishAllPaintArgs;
struct SelectedRoomGroupArgs;

/// Decides when the painting screen offers the bucket: some time after a picture opens, at a fixed interval, and
/// soon after the player picks a colour with many rooms left. Taking the offer makes the next tap fill a whole
/// group.
class PaintBucketTrigger final : public engine::Component {
 public:
  enum class State { Normal = 0, WaitForUseBucket = 1 };

  /// The offer's tuning, overridden per picture from the extra configuration.
  struct NetConfigParams {
    bool bSwitch = true;
    float duration = 15;
    float time_EnterGame = 30;
    float time_Interval = 120;
    int overRoomCount = 50;
    float overRoomCount_WaitTime = 10;
    float triggerCooldown = 30;
    float noInteractionTime_dontCountdown = 30;
  };

  NetConfigParams params;

  void InitParams();
  /// One attempt to offer the bucket.
  void Trigger();
  void ResetAll();
  State CurrentState() const { return m_CurrentState; }
  double LastUseBucketTime() const { return m_LastUseBucketTime; }

  /// The value pair of "bucket_color" ("50&10"): both parts or neither.
  static bool ParseBucketColor(std::string_view text, int& overRoomCount, float& waitTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine EnterGame(engine::Ref<PaintBucketTrigger> self, float seconds);
  static engine::Routine Interval(engine::Ref<PaintBucketTrigger> self, float seconds);
  static engine::Routine OverCount(engine::Ref<PaintBucketTrigger> self, float seconds);
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnPaintRoomToolClose(const std::shared_ptr<PaintRoomToolCloseArgs>& args);

  State m_CurrentState = State::Normal;
  double m_LastUseBucketTime = -1;
  double m_LastInteractionTime = 0;
  engine::RoutineHandle m_EnterGameRoutine;
  engine::RoutineHandle m_IntervalRoutine;
  engine::RoutineHandle m_OverCountRoutine;
};

}  // namespace Tessary
