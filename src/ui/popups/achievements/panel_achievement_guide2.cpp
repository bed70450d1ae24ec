/*
 * Shows how far one achievement has come, claims its waiting rewards and closes either at once or
 * with a badge flight. The configuration arrives in the show data; Refresh turns it into texts,
 * badge state and m_finishCount, which OnAfterShow then uses to light the gems. The claim button
 * leads to HideView, where a stored flag chooses between a plain hide and PlayTipAnimation. The
 * language event is listened to while the window opens, so that Refresh can set the texts again.
 */
#include "ui/popups/achievements/panel_achievement_guide2.h"

#include <string>

#include "common/events/game_response_net_load.h"
#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/resources/sprite_tools.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/achievements/achievement_types.h"
#include "ui/home/mine/new_painted_window.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/popups/achievements/achievement_badge_component.h"
#include "ui/popups/achievements/achievement_ui_util.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

using FD::AchievementRewardStatus;

constexpr float kFlyTime = 0.5f;
constexpr float kFlyScale = 0.1f;

}  // namespace

ENGINE_COMPONENT(Panel_AchievementGuide2);

void Panel_AchievementGuide2::OnInitEnd() {
  if (badge) badge->Init();
  if (animationBadge) animationBadge->Init();
  if (claimBtn) claimBtn->on_click.Add(this, &Panel_AchievementGuide2::OnClaimBtnClick);
  // Read before a flight moves the badge; OnBeforeShow puts it back here for the next show.
  if (animationBadge) m_originPos_animationBadge = animationBadge->GetNode().AnchoredPosition();
}

void Panel_AchievementGuide2::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Without the key m_config keeps its value; while it is null, Refresh changes nothing.
  if (const auto* config = showData.Find<std::shared_ptr<AchievementConfig>>(kConfigKey)) m_config = *config;
  if (panel) panel->SetActive(true);
  if (engine::Graphic* mask = BgMask().Get()) mask->GetNode().SetActive(true);
  if (animationPanel) animationPanel->SetActive(false);
  if (animationBadge) {
    engine::Node& fly = animationBadge->GetNode();
    fly.SetLocalScale(glm::vec3(1));
    fly.SetAnchoredPosition(m_originPos_animationBadge);
  }
  StopCelebration();
  if (badge) {
    badge->SetBadgeGray(true);
    badge->EnableGemGray();
  }
  // The handler holds a bare this, so it has to be removed before the window goes. OnAfterShow
  // takes it off, and OnAfterHide does so again.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, [this](const auto&) { Refresh(); });
  Refresh();
}

void Panel_AchievementGuide2::Refresh() {
  if (!m_config) return;
  m_finishCount = 0;
  int hints = 0;
  const AchievementRewardConfig* last = nullptr;
  const AchievementRewardConfig* next = nullptr;
  // Tiers 1, 5 and 10, with the first claimed, the second NoGet with a reward of 2 and the third
  // UnFinish, give m_finishCount 2, hints 2, last at 5 and next at 10. Claimed tiers count as
  // reached but add no hints.
  for (const AchievementRewardConfig& tier : m_config->rewardConfigList) {
    const AchievementRewardStatus status =
        DataHelper::GetAchievementRewardStatus(m_config->type, tier.targetFinishCount);
    if (status == AchievementRewardStatus::UnFinish) {
      if (!next) next = &tier;
      continue;
    }
    ++m_finishCount;
    last = &tier;
    if (status == AchievementRewardStatus::NoGet) hints += tier.rewardCount;
  }
  for (const engine::Ref<AchievementBadgeComponent>& shown : {badge, animationBadge}) {
    if (shown) shown->Refresh(m_config, m_finishCount);
  }
  if (lb_hintNum) lb_hintNum->SetText(Game::FormatText(DataHelper::GetLocalizationText("{0} hint"), hints));
  if (lb_subtitle) lb_subtitle->SetText(DataHelper::GetLocalizationText(m_config->name));
  // A configuration without a reached tier describes its first one.
  const AchievementRewardConfig* described = last ? last : next;
  if (lb_describe) {
    // A configuration with no tiers leaves both pointers null and the text empty.
    lb_describe->SetText(
        described ? DataHelper::GetLocalizationCountText(m_config->describe, described->targetFinishCount) : "");
  }
  if (nextStageRoot) nextStageRoot->SetActive(next != nullptr);
  if (next && lb_nextStage) {
    lb_nextStage->SetText(
        Game::FormatText(DataHelper::GetLocalizationText("achievement next stage description"),
                         DataHelper::GetLocalizationCountText(m_config->describe, next->targetFinishCount)));
  }
}

void Panel_AchievementGuide2::OnAfterShow(const Game::UI::UIWindowContextData&) {
  StartCelebration();
  for (const engine::Ref<AchievementBadgeComponent>& shown : {badge, animationBadge}) {
    if (!shown) continue;
    shown->SetBadgeGray(false);
    // The count comes from Refresh, which must have run by now for the right number of gems to
    // light.
    shown->DisableGemGray(m_finishCount);
  }
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.RemoveAll(this);
}

void Panel_AchievementGuide2::OnClaimBtnClick() {
  if (m_config) DataHelper::GatherAchievementReward(m_config->type);
  HideView();
}

void Panel_AchievementGuide2::HideView() {
  // A missing flag counts as true, so the first close flies the badge. The flag is cleared before
  // the flight starts, so later closes take the plain hide.
  if (!Game::GamePrefs::GetBool(kTipAnimationKey, true)) {
    Hide(true);
    return;
  }
  Game::GamePrefs::SetBool(kTipAnimationKey, false);
  if (panel) panel->SetActive(false);
  if (engine::Graphic* mask = BgMask().Get()) mask->GetNode().SetActive(false);
  if (animationPanel) animationPanel->SetActive(true);
  PlayTipAnimation();
}

// Picks the goal in world space: the achievement icon while the Mine panel is selected, else the
// home menu's item, else the world origin when there is no home window. InverseTransformPoint then
// turns it into animationPanel's local space for the anchored move.
glm::vec2 Panel_AchievementGuide2::GetTipAnimationTargetPos() const {
  glm::vec3 world{0, 0, 0};
  GameMainWindow* home = GameMainWindow::instance.Get();
  NewPaintedWindow* mine = NewPaintedWindow::m_instance.Get();
  if (home && home->GetCurSelectingPanelType() == GameMainPanelType::Mine && mine) {
    world = mine->GetAchievementIconWorldPosition();
  } else if (home) {
    world = home->GetMyPaintMenuItemWorldPosition();
  }
  if (!animationPanel) return {world.x, world.y};
  const glm::vec3 local = animationPanel->InverseTransformPoint(world);
  return {local.x, local.y};
}

void Panel_AchievementGuide2::PlayTipAnimation() {
  engine::Ref<engine::Node> fly =
      animationBadge ? engine::Ref<engine::Node>(&animationBadge->GetNode()) : engine::Ref<engine::Node>();
  m_flySequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  // Both tweens start at 0 and last 0.5 s, so the badge shrinks to a tenth of its size while it
  // moves, and the window hides when the sequence completes.
  m_flySequence.Insert(0, engine::Tween::AnchorMove(fly, GetTipAnimationTargetPos(), kFlyTime));
  m_flySequence.Insert(0, engine::Tween::Scale(fly, kFlyScale, kFlyTime));
  m_flySequence.OnComplete([self = engine::Ref<Panel_AchievementGuide2>(this)] {
    if (self) self->Hide(false);
  });
}

void Panel_AchievementGuide2::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.RemoveAll(this);
  // Released after the hide, when the badges are no longer on screen.
  Game::SpriteTools::ReleaseAltas(AchievementUIUtil::kBadgeAtlasName);
  AchievementGuideWindow::OnAfterHide(hideData);
}

void Panel_AchievementGuide2::Bind(engine::Fields& fields) {
  fields("panel", panel)("lb_subtitle", lb_subtitle)("lb_describe", lb_describe)("skeletonPlayer", skeletonPlayer)(
      "badge", badge)("lb_hintNum", lb_hintNum)("claimBtn", claimBtn)("nextStageRoot", nextStageRoot)(
      "lb_nextStage", lb_nextStage)("animationPanel", animationPanel)("animationBadge", animationBadge);
}

}  // namespace Tessary::UI
