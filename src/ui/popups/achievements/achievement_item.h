#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"
#include "ui/widgets/progress/progress_bar.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
class SpriteAtlas;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
class AchievementConfig;
class AchievementRewardConfig;
enum class AchievementType : int;
}  // namespace Tessary

namespace Tessary::UI {

class UIGray;

/// The achievement card's progress bar: the current value in dark grey over the target in light grey.
class AchievementProgressBar final : public ProgressBar {
 public:
  void SetProgressText(int current, int total) override;
};

/// One tier's gem in a card's star row; it sparkles in the achievement's colour when its tier is claimed.
class AchievementOneStarComp final : public engine::Component {
 public:
  void Init(const AchievementConfig& owner, const AchievementRewardConfig* config);
  void SetGray(bool gray);
  /// Plays the three effects, the main one tinted.
  void PlayParticle(engine::Color color);
  int TierIndex() const { return m_hasConfig ? m_index : -1; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::UIImage> icon;
  engine::Ref<engine::Node> particePanel;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::ParticleSystem> particle1;
  engine::Ref<engine::ParticleSystem> particle2;
  engine::Ref<UIGray> starGray;

 private:
  bool m_hasConfig = false;
  int m_index = -1;
};

/// The row of gems of a card, or the number of claimed tiers when there are more than the slots.
class AchievementStarsPanelComp final : public engine::Component {
 public:
  void Init(std::shared_ptr<AchievementConfig> config);
  void RefreshData(const std::shared_ptr<AchievementConfig>& config);
  engine::Ref<AchievementOneStarComp> GetAchievementOneStarComp(int id) const;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> numRoot;
  engine::Ref<engine::Label> lb_num;
  engine::Ref<engine::Node> starRoot;
  std::vector<engine::Ref<AchievementOneStarComp>> stars;

 private:
  /// The configuration's tier for a star slot; none past the last tier.
  const AchievementRewardConfig* GetRewardConfig(size_t index) const;
  std::shared_ptr<AchievementConfig> config;
};

/// The claim button of a card with the hints waiting, and the claimed state it turns into.
class AchievementClainBtnComp final : public engine::Component {
 public:
  void Init(std::shared_ptr<AchievementConfig> config);
  void RefreshData(int hintCount);
  void ShowClaimedBtnStatus();

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> claimPanel;
  engine::Ref<Game::UI::ScaleButton> claimBtn;
  engine::Ref<Game::UI::ScaleButton> btn_main;
  engine::Ref<engine::Label> claimNumTxt;
  engine::Ref<engine::Node> claimedPanel;
  std::function<void(AchievementType)> clickHandler;

 private:
  void OnBtnClick();

  std::shared_ptr<AchievementConfig> config;
};

/// One achievement on the achievement screen: badge, title, next tier, stars, and progress, claim or completed.
class AchievementItem final : public engine::Component {
 public:
  enum class StutusType { normal = 0, canClaim = 1, complete = 2 };

  void Init(std::shared_ptr<AchievementConfig> config, float itemScaleVal);
  void RefreshData();
  void SetBtnHandle(std::function<void(AchievementType)> action);
  bool IsSameTypeWith(AchievementType type) const;
  void LoadIconSprite(const engine::Ref<engine::SpriteAtlas>& atlas);
  void Release();
  /// False when there is nothing to animate or the card animates already.
  bool PlayRewardAnimation(int oldCount, int newCount, const std::vector<int>& rewardIdList);
  bool playAnimationIng() const { return m_playAnimationIng; }

  static StutusType GetStutusType(const AchievementConfig& config);
  static const AchievementRewardConfig* GetRewardInfoWithStatus(const AchievementConfig& config, StutusType status);
  static int GetRewardHintCount(const AchievementConfig& config);

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> content;
  engine::Ref<engine::UIImage> icon;
  engine::Ref<UIGray> iconGray;
  engine::Ref<engine::UIImage> whiteMaskImg;
  engine::Ref<AchievementStarsPanelComp> starPanelComp;
  engine::Ref<engine::Label> titleTxt;
  engine::Ref<engine::Label> desTxt;
  engine::Ref<AchievementProgressBar> progressBar;
  engine::Ref<AchievementClainBtnComp> clainBtnComp;
  engine::Ref<engine::Node> completePanel;
  engine::Ref<Game::UI::ScaleButton> btn_main;

 private:
  void LoadConfigUI();
  /// The localised description with the shown tier's target; empty without either.
  std::string GetDesTxt(const AchievementRewardConfig* shown) const;
  void RefreshUI();
  void PlayHintIconMoveAni(int oldCount, int newCount, std::vector<int> rewardIdList);
  void PlayIconAndStarAni(const std::vector<int>& rewardIdList);
  void OnRewardAnimationEnd();

  std::shared_ptr<AchievementConfig> m_config;
  engine::Sequence sequence;
  bool m_playAnimationIng = false;
};

}  // namespace Tessary::UI
