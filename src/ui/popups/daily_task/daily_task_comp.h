#pragma once

#include <memory>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary {
struct DailyTaskFinishCountChangedArgs;
struct GatheredDailyTaskRewardArgs;
}  // namespace Tessary

namespace Tessary::UI {

/// The daily task's entrance on the gallery: shown while there is a task, with a red point while its reward waits
/// and a mark once today's task is done and rewarded. A tap opens the daily-task panel.
class DailyTaskComp final : public Game::UI::BaseUIComponent {
 public:
  void JudgeShowDailyTaskGate();
  static bool JudgeShowDailyTaskRedPoint();
  static bool JudgeShowFinishedFlag();
  void SwitchDailyTaskRedPoint(bool on);
  void SwitchDailyTaskFinishedFlag(bool on);
  void SetPostionOffsetY(float offsetY);
  void OnButtonClick_DailyTask();

  void OnDestroy() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> m_dailyTaskRoot;
  engine::Ref<engine::Button> m_dailyTaskBtn;
  engine::Ref<engine::Node> m_dailyTaskRedPointObj;
  engine::Ref<engine::Node> m_dailyTaskFinishedPointObj;

 protected:
  void OnInit() override;

 private:
  void OnDailyTaskChanged();

  float orgin_dailyTaskComp_Pos_Y = 0;
};

}  // namespace Tessary::UI
