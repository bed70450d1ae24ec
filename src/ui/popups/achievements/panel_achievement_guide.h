#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/ui_res_path.h"
#include "ui/popups/achievements/achievement_guide_window.h"
#include "ui/widgets/progress/progress_bar.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class UIGray;
class UISkeletonPlayer;

/// The first-picture guide's bar, with the sparkles that play when it fills.
class ProgressBar_AchievementGuide final : public ProgressBar {
 public:
  void PlayParticles();
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::ParticleSystem> particle1;
  engine::Ref<engine::ParticleSystem> particle2;
};

/// The bubble that points at the My Painting tab after the first-picture guide. No layout places it yet: it waits for
/// the home screen's guide step that points at the My Painting tab.
class AchievementGuideTip final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kTextMargin = 162;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnAfterShow() override;

 private:
  void AdpatText();

  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Label> icon;
  engine::Ref<engine::Label> text;
};

/// The guide after the very first finished picture: the bar of the first tier fills, the badge lights and the
/// first reward is claimed.
class Panel_AchievementGuide final : public AchievementGuideWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_AchievementGuide/Panel_AchievementGuide");

  static void ShowView(Game::UI::Action closeHandler);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  void OnClaimBtnClick();
  void PlayCelebration();

  engine::Ref<engine::Label> describe;
  engine::Ref<UIGray> gray_badge;
  engine::Ref<UIGray> gray_gem1;
  engine::Ref<ProgressBar_AchievementGuide> progressBar;
  engine::Sequence m_sequence;
};

}  // namespace Tessary::UI
