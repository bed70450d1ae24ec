/*
 * Plays the guide in a fixed order: a bar fills from 0 to 1, sparkles go off, the badge and gem
 * lose their grey and the claim button grows in. OnBeforeShow sets the starting look, OnAfterShow
 * runs the timed fill on m_sequence, and its completion hands over to PlayCelebration. The claim
 * gathers the reward, starts the hint animation on a separate overlay and hides the window.
 * OnBeforeHide ends the sequence, so that a fill cut short does not go on behind a hidden window.
 */
#include "ui/popups/achievements/panel_achievement_guide.h"

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "progress/achievements/achievement_types.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/effects/ui_gray.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"

namespace Tessary::UI {
namespace {

constexpr float kFillTime = 0.5f;
constexpr float kButtonGrowTime = 0.5f;
constexpr float kPropSpacing = 0.1f;

}  // namespace

ENGINE_COMPONENT(ProgressBar_AchievementGuide);
ENGINE_COMPONENT(AchievementGuideTip);
ENGINE_COMPONENT(Panel_AchievementGuide);

void ProgressBar_AchievementGuide::PlayParticles() {
  for (const engine::Ref<engine::ParticleSystem>& effect : {particle1, particle2}) {
    if (effect) effect->Play();
  }
}

void ProgressBar_AchievementGuide::Bind(engine::Fields& fields) {
  ProgressBar::Bind(fields);
  fields("particle1", particle1)("particle2", particle2);
}

void AchievementGuideTip::OnAfterShow() {
  BaseUIComponent::OnAfterShow();
  AdpatText();
}

void AchievementGuideTip::AdpatText() {
  // The background follows the text's preferred width plus the margin: a text 200 wide gives a
  // background of 362.
  if (bg && text) bg->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, text->PreferredWidth() + kTextMargin);
}

void AchievementGuideTip::Bind(engine::Fields& fields) { fields("bg", bg)("icon", icon)("text", text); }

void Panel_AchievementGuide::ShowView(Game::UI::Action closeHandler) {
  engine::Ref<Panel_AchievementGuide> guide = Game::UI::UIManager::Instance()->ShowWindow<Panel_AchievementGuide>();
  // The handler is set after ShowWindow has returned, so code that runs inside that call does not
  // see it yet.
  if (guide) guide->closeHandler = std::move(closeHandler);
}

void Panel_AchievementGuide::OnInitEnd() {
  if (claimBtn) claimBtn->on_click.Add(this, &Panel_AchievementGuide::OnClaimBtnClick);
  if (progressBar) progressBar->Init();
  if (describe) describe->SetText(DataHelper::GetLocalizationCountText("Color pictures", 1));
}

void Panel_AchievementGuide::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  StopCelebration();
  for (const engine::Ref<UIGray>& gray : {gray_badge, gray_gem1}) {
    if (gray) gray->set_useGray(true);
  }
  // Zero width and height keep the button out of sight until PlayCelebration scales it to 1.
  if (claimBtn) claimBtn->GetNode().SetLocalScale(glm::vec3(0, 0, 1));
  if (progressBar) progressBar->SetProgress(0, 1);
}

void Panel_AchievementGuide::OnAfterShow(const Game::UI::UIWindowContextData&) {
  engine::Ref<Panel_AchievementGuide> self(this);
  m_sequence = engine::Sequence::Create(self);
  m_sequence.Insert(0, engine::Tween::Float(self, 0, 1, kFillTime, [self](float value) {
                      ProgressBar_AchievementGuide* bar = self ? self->progressBar.Get() : nullptr;
                      if (!bar) return;
                      bar->SetProgress(value);
                      // Rounding down holds the text at 0 of 1 through the fill: 0.99 still gives
                      // 0, and the count turns to 1 when the value reaches 1.
                      bar->SetProgressText(static_cast<int>(std::floor(value)), 1);
                    }));
  // Starts the sparkles at 0.5 s, the moment the fill ends.
  m_sequence.InsertCallback(kFillTime, [self] {
    if (self && self->progressBar) self->progressBar->PlayParticles();
  });
  m_sequence.OnComplete([self] {
    if (!self) return;
    // The finished sequence is let go before the celebration, so a later OnBeforeHide works on an
    // empty handle.
    self->m_sequence = {};
    self->PlayCelebration();
  });
}

void Panel_AchievementGuide::PlayCelebration() {
  StartCelebration();
  for (const engine::Ref<UIGray>& gray : {gray_badge, gray_gem1}) {
    if (gray) gray->set_useGray(false);
  }
  if (claimBtn) engine::Tween::Scale(engine::Ref<engine::Node>(&claimBtn->GetNode()), 1.f, kButtonGrowTime);
}

void Panel_AchievementGuide::OnClaimBtnClick() {
  DataHelper::GatherAchievementReward(AchievementType::FinishPicture);
  // The count is read after the gathering, and the overlay counts up by one to reach it: with 4
  // hints now, it runs from 3 to 4.
  const int hints = DataHelper::GetHintCount();
  if (engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView()) {
    auto data = std::make_shared<MultPropChangeAniData>();
    data->delayTiem = 0;
    data->spaceTime = kPropSpacing;
    data->showProps = {PropAniViewType::hint};
    data->aniProps = {std::make_shared<PropChangeAniData>(PropAniViewType::hint, hints - 1, hints)};
    overlay->PlayMultPropOneIconAddMoveAni(data, {});
  }
  Hide(true);
}

void Panel_AchievementGuide::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  m_sequence.Kill();
  m_sequence = {};
  AchievementGuideWindow::OnBeforeHide(hideData);
}

void Panel_AchievementGuide::Bind(engine::Fields& fields) {
  fields("panel", panel)("skeletonPlayer", skeletonPlayer)("describe", describe)("gray_badge", gray_badge)(
      "gray_gem1", gray_gem1)("progressBar", progressBar)("claimBtn", claimBtn);
}

}  // namespace Tessary::UI
