#pragma once

#include <memory>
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
struct EasterActivityDataChangedArgs;
struct EasterActivityGiftChangedArgs;
struct EasterActivityLevelChangedArgs;
struct EnterTomorrowArgs;
namespace FD {
class EasterActivityData;
}  // namespace FD
}  // namespace Tessary

namespace Tessary::UI {

/// The face of the Easter entrance.
class EasterEntranceContent final : public ActivityEntranceContent {};

/// The Easter entrance of the gallery tab: shown while the week runs and its package is ready, it opens the detail
/// view and queues the activity's tip on the days it may show.
class EatserEntranceComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr double kTickSeconds = 0.5;

  void Bind(engine::Fields& fields) override;
  /// The tip may show today for the valid record.
  static bool CanShowTipView();
  engine::Ref<EasterEntranceContent> Content() const { return contentComp; }

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;
  void OnDestroy() override;

 private:
  void CheckToShowOrHideUI();
  void CheckToSetRedTip();
  void CheckToShowActivityTip();
  void StopTimer();
  void OnBtnClick();
  void OnEasterActivityDataChanged(const std::shared_ptr<EasterActivityDataChangedArgs>& args);
  void OnEasterActivityGiftChanged(const std::shared_ptr<EasterActivityGiftChangedArgs>& args);
  void OnEasterActivityLevelChanged(const std::shared_ptr<EasterActivityLevelChangedArgs>& args);
  void OnAfterEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> contentRoot;
  engine::Ref<EasterEntranceContent> contentComp;
  engine::RoutineHandle m_timer;
  bool hasSendShow = false;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
