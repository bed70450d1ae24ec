/*
 * Declares a guide window whose state lives across one show: the configuration it was given, the
 * reached tiers counted from it and the sequence of the closing flight.
 */
#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "framework/windows/ui_res_path.h"
#include "ui/popups/achievements/achievement_guide_window.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
class AchievementConfig;
}

namespace Tessary::UI {

class AchievementBadgeComponent;

/// Shows one achievement with rewards waiting and claims them; the first time, a small badge then flies to where
/// the achievement screen is opened.
class Panel_AchievementGuide2 final : public AchievementGuideWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_AchievementGuide/Panel_AchievementGuide2");

  // The caller puts a shared_ptr to AchievementConfig under this key in the show data; the look-up
  // asks for that type.
  static constexpr const char* kConfigKey = "AchievementConfig";
  static constexpr const char* kTipAnimationKey = "IsNeedShowAchievementGuideTipAnimation";

  int FinishCount() const { return m_finishCount; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  // Rebuilds texts, badges and m_finishCount from m_config, and can run again at a language
  // change.
  void Refresh();
  void OnClaimBtnClick();
  void HideView();
  void PlayTipAnimation();
  glm::vec2 GetTipAnimationTargetPos() const;

  engine::Ref<engine::Label> lb_subtitle;
  engine::Ref<engine::Label> lb_describe;
  engine::Ref<AchievementBadgeComponent> badge;
  engine::Ref<engine::Label> lb_hintNum;
  engine::Ref<engine::Node> nextStageRoot;
  engine::Ref<engine::Label> lb_nextStage;
  // Root of the closing flight, off until HideView swaps it in for panel.
  engine::Ref<engine::Node> animationPanel;
  engine::Ref<AchievementBadgeComponent> animationBadge;
  std::shared_ptr<AchievementConfig> m_config;
  // Tiers whose status is not UnFinish, claimed or not.
  int m_finishCount = 0;
  // Anchored position from the layout, taken once in OnInitEnd.
  glm::vec2 m_originPos_animationBadge{0, 0};
  engine::Sequence m_flySequence;
};

}  // namespace Tessary::UI
