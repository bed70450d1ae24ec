#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"
#include "ui/activities/activity_entrance_content.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary {
class FlipCardActivityData;
struct EnterTomorrowArgs;
struct FlipCardActivityStateChangedArgs;
struct FlipCardTaskStatusChangedArgs;
struct FlipCardTokenChangedArgs;
struct UpdateNetTimeArgs;
struct UserClaimedReward_FlipCardArgs;
}  // namespace Tessary

namespace Tessary::UI {

/// The face of the home entrance, from the activity's package.
class FlipEntranceContent final : public ActivityEntranceContent {};

/// The flip-card entrance of the gallery tab: shown while an activity runs, it opens the board and queues the
/// activity's tip once a day, on at most three days.
class FlipEntranceComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr double kTickSeconds = 0.5;

  void Bind(engine::Fields& fields) override;
  /// Whether the red dot shows for this activity.
  static bool CanShowRedTip(const FlipCardActivityData* activity);
  engine::Ref<FlipEntranceContent> Content() const { return contentComp; }

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;
  void OnDestroy() override;

 private:
  void CheckToShowOrHideUI();
  void CheckRedTip();
  void CheckToShowActivityTip();
  static bool TipMayShow();
  void StopTimer();
  void ReleaseContent();
  void OnClick();
  void OnActivityStateChanged(const std::shared_ptr<FlipCardActivityStateChangedArgs>& args);
  void OnTokenChanged(const std::shared_ptr<FlipCardTokenChangedArgs>& args);
  void OnTaskStatusChanged(const std::shared_ptr<FlipCardTaskStatusChangedArgs>& args);
  void OnShowMainTagChanged();
  void OnAfterUpdateNetTime(const std::shared_ptr<UpdateNetTimeArgs>& args);
  void OnAfterEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnUserClaimedReward(const std::shared_ptr<UserClaimedReward_FlipCardArgs>& args);

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> contentRoot;
  engine::Ref<FlipEntranceContent> contentComp;
  /// The activity shown, or null once it is gone.
  FlipCardActivityData* ActivityData() const;
  // By id: the record lies in a list that grows and is reloaded, so it is looked up each time.
  std::optional<int> activityId;
  bool hasSendShow = false;
  std::function<void()> yAsset;
  engine::RoutineHandle m_timer;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
