#pragma once

#include <memory>
#include <optional>

#include "activities/flip_card/flip_card_activity_data.h"
#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"
#include "framework/ui/scale_button.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
struct FlipCardTaskStatusChangedArgs;
struct FlipCardTokenChangedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class LocalizationAgent;

/// One task button of the task list: normal or grey, a text given as a key, and a red dot.
class FlipTaskBtn final : public Game::UI::ScaleButton {
 public:
  void Bind(engine::Fields& fields) override;
  void SetGray(bool gray);
  void SetEnable(bool enable) { SetGray(!enable); }
  void SetBtnTxt(const std::string& text);
  void SetRedTip(bool show);
  /// Shows or hides the text.
  void SetTxtShown(bool shown);

 private:
  engine::Ref<engine::Node> normalBg;
  engine::Ref<engine::Node> grayBg;
  engine::Ref<LocalizationAgent> btnTxt;
  engine::Ref<engine::Node> redTip;
};

/// The tokens and the six task buttons under the board, until the reward is claimed.
class FlipTaskListComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kCountScale = 1.3f;

  void Bind(engine::Fields& fields) override;
  void SetTaskData(FlipCardActivityData* data);
  void RefreshTokenUI();
  void RefreshTaskUI();
  void StopTokenCountAni();
  void ClamTask(int activityId, FlipCardTaskTypeEnum type);
  /// The seconds that counting from `from` to `to` takes in the rise animation.
  static float CountSeconds(int from, int to);

  /// The activity shown, or null once it is gone.
  FlipCardActivityData* ActivityData() const;
  // By id: the record lies in a list that grows and is reloaded, so it is looked up each time.
  std::optional<int> activityId;

 protected:
  void OnInit() override;
  void OnRelease() override;

 private:
  void Unsubscribe();
  FlipTaskBtn* ButtonOf(FlipCardTaskTypeEnum type) const;
  void RefreshButton(FlipCardTaskTypeEnum type);
  void RefreshAdButton();
  void OnTaskClick(FlipCardTaskTypeEnum type);
  void OnAdClick();
  void DoWatchAd(int activityId);
  void OnVideoStateChanged(bool canWatch);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnTaskStatusChanged(const std::shared_ptr<FlipCardTaskStatusChangedArgs>& args);
  void OnTokenChanged(const std::shared_ptr<FlipCardTokenChangedArgs>& args);
  void WriteCount(int count);

  engine::Ref<engine::Label> remainFlipCount;
  engine::Ref<FlipTaskBtn> btn_login;
  engine::Ref<FlipTaskBtn> btn_watchAd;
  engine::Ref<FlipTaskBtn> btn_complete1;
  engine::Ref<FlipTaskBtn> btn_complete2;
  engine::Ref<FlipTaskBtn> btn_complete3;
  engine::Ref<FlipTaskBtn> btn_filp5;
  engine::Ref<engine::Node> adIcon;
  engine::Ref<engine::Node> normalObj;
  engine::Ref<engine::Node> vipObj;
  bool m_isCanWatchVideo = false;
  bool m_isVip = false;
  engine::Sequence tokenCountAni_Seq;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
