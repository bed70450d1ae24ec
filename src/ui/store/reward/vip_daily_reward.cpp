/*
 * Runs a popup that grants a daily pack of hints and buckets and plays the gain into two counters.
 * OnBeforeShow fills in the pack and the current counts. A claim notes the old counts, grants the
 * pack, flies an icon into each counter and lets it count up, and HideWhenCounted closes the
 * window once both counters are idle. Setting m_closeImmediately before Hide(false) makes
 * ExitAnimation complete without tweens. Both animations work from the resting positions that
 * OnInit reads, so OnInit has to run before either.
 */
#include "ui/store/reward/vip_daily_reward.h"

#include "commerce/purchases/product_types.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/qv_tools.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/widgets/feedback/prop_info_comp.h"

namespace Tessary::UI {

ENGINE_COMPONENT(VipDailyReward);

void VipDailyReward::Bind(engine::Fields& fields) {
  fields("m_bucketsText", m_bucketsText)("m_hintsText", m_hintsText)("m_mainWindow", m_mainWindow)(
      "m_mainWindowGroup", m_mainWindowGroup)("m_topRightRect", m_topRightRect)("m_leftRect", m_leftRect)(
      "m_bucketAniCtrl", m_bucketAniCtrl)("m_hintAniCtrl", m_hintAniCtrl);
  // Both buttons are bound as optional; OnClickButton only compares them with the clicked node and
  // never dereferences them.
  fields.Optional("m_btn", m_btn).Optional("m_closeBtn", m_closeBtn);
}

void VipDailyReward::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = 0.765f;
}

// Reads the resting y of the top-right bar and the resting x of the left rect before an animation
// moves them. The tweens are offsets from these two values, so reading them mid-animation would
// shift the layout.
void VipDailyReward::OnInit() {
  m_oy = m_topRightRect->AnchoredPosition().y;
  orgin_y_btn = m_leftRect->AnchoredPosition().x;
}

// Uses InstanceNotAutoCreate so that asking does not itself bring a UI manager into being; without
// a manager the answer is false.
bool VipDailyReward::IsPaintViewShown() {
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  return manager && manager->IsWindowShown<Panel_PaintView_Third>();
}

void VipDailyReward::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  m_topRightRect->SetActive(!IsPaintViewShown());
  // Without a pack the two labels keep their earlier text, while the counters below are still
  // refreshed.
  if (const PackageReward* pack = DataHelper::GetDailyPackageReward()) {
    m_hintsText->SetText("x" + std::to_string(pack->hintCount));
    m_bucketsText->SetText("x" + std::to_string(pack->bucketCount));
  }
  m_hintAniCtrl->OnRefreshCount(DataHelper::GetHintCount());
  m_bucketAniCtrl->OnRefreshCount(DataHelper::GetBucketCount());
  m_mainWindow->SetActive(true);
  // With nothing to claim the window closes itself. The flag must be set before Hide, because
  // ExitAnimation reads it.
  if (!DataHelper::IsCanGatherDailyHintReward()) {
    m_closeImmediately = true;
    Hide(false);
  }
}

void VipDailyReward::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == m_btn) {
    OnClaim();
  } else if (button == m_closeBtn) {
    Hide();
  }
}

void VipDailyReward::OnClaim() {
  if (m_isInAnimation) return;
  m_mainWindow->SetActive(false);
  if (IsPaintViewShown()) {
    m_closeImmediately = true;
    Hide(false);
    DataHelper::GatherDailyHintReward();
    return;
  }
  const PackageReward* pack = DataHelper::GetDailyPackageReward();
  // Availability and the pack are looked up again at the moment of the claim rather than carried
  // over from OnBeforeShow; pack is dereferenced just below.
  if (!DataHelper::IsCanGatherDailyHintReward() || !pack) {
    Hide();
    return;
  }
  // The old counts are read before the grant, and the new ones are computed from them: 5 hints and
  // a pack of 3 give a count-up from 5 to 8.
  m_oldHintsCount = DataHelper::GetHintCount();
  m_newHintsCount = m_oldHintsCount + pack->hintCount;
  m_oldBucketsCount = DataHelper::GetBucketCount();
  m_newBucketsCount = m_oldBucketsCount + pack->bucketCount;
  DataHelper::GatherDailyHintReward();
  // The grant has already been made, so both counters are set back to the old counts and show the
  // gain only when their icon has landed.
  m_hintAniCtrl->OnRefreshCount(m_oldHintsCount);
  m_bucketAniCtrl->OnRefreshCount(m_oldBucketsCount);
  engine::Ref<VipDailyReward> self(this);
  const glm::vec3 centre = QVTools::GetScreenCenterWorldPos();
  // The bucket flies from 0.5 to 1.3 s and the hint from 0.6 to 1.4 s. Each starts its count-up
  // from its own arrival callback, and each callback tests self before touching the window.
  m_bucketAniCtrl->PlayIconMoveAni_Add(centre, kBucketDelay, kMoveTime, [self] {
    if (!self) return;
    self->m_bucketAniCtrl->PlayCountTextAni(self->m_oldBucketsCount, self->m_newBucketsCount, [self] {
      if (self) self->HideWhenCounted();
    });
  });
  m_hintAniCtrl->PlayIconMoveAni_Add(centre, kHintDelay, kMoveTime, [self] {
    if (!self) return;
    self->m_hintAniCtrl->PlayCountTextAni(self->m_oldHintsCount, self->m_newHintsCount, [self] {
      if (self) self->HideWhenCounted();
    });
  });
}

// Runs at the end of each count-up. It returns while either counter still reports an animation, so
// the one that finishes last does the hiding; a window already hidden or locked is left alone.
void VipDailyReward::HideWhenCounted() {
  if (m_bucketAniCtrl->AnimationgIng() || m_hintAniCtrl->AnimationgIng() || !IsShown() || IsLock()) return;
  Hide();
}

void VipDailyReward::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // The entry is reported complete before the hide is requested, so the caller waiting on
  // onComplete is served on this path too.
  if (!DataHelper::IsCanGatherDailyHintReward()) {
    engine::LogError("trigger SpecialCheck");
    if (onComplete) onComplete();
    m_closeImmediately = true;
    Hide(false);
    return;
  }
  m_isInAnimation = true;
  m_mainWindow->SetLocalScale(glm::vec3(0.2f));
  m_mainWindowGroup->SetAlpha(0);
  // Only the animated axis is replaced; the other coordinate is kept as it stands.
  const glm::vec2 bar = m_topRightRect->AnchoredPosition();
  m_topRightRect->SetAnchoredPosition({bar.x, m_oy + 256});
  const glm::vec2 side = m_leftRect->AnchoredPosition();
  m_leftRect->SetAnchoredPosition({orgin_y_btn - 140, side.y});
  using engine::Ease;
  using engine::Tween;
  engine::Ref<VipDailyReward> self(this);
  // The panel pops to 1.1, dips to 0.95 and settles at 1 by 0.7 s. The bar and the left rect start
  // at 0.3 s, overshoot by 10 and 15 units, and come to rest at 0.8 s.
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::Scale(m_mainWindow, 1.1f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::Scale(m_mainWindow, 0.95f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Scale(m_mainWindow, 1.f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0, Tween::Fade(m_mainWindowGroup, 1, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::AnchorMoveY(m_topRightRect, m_oy - 10, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.6f, Tween::AnchorMoveY(m_topRightRect, m_oy, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::AnchorMoveX(m_leftRect, orgin_y_btn + 15, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.6f, Tween::AnchorMoveX(m_leftRect, orgin_y_btn, 0.2f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        // The flag is cleared before onComplete, so code run from there already finds the window
        // open to a claim.
        if (self) self->m_isInAnimation = false;
        if (onComplete) onComplete();
      });
}

void VipDailyReward::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // The flag is used up here, so it skips the tweens for one exit and the next one animates again.
  if (m_closeImmediately) {
    m_closeImmediately = false;
    if (onComplete) onComplete();
    return;
  }
  m_isInAnimation = true;
  using engine::Ease;
  using engine::Tween;
  engine::Ref<VipDailyReward> self(this);
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::AnchorMoveY(m_topRightRect, m_oy - 10, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.2f, Tween::AnchorMoveY(m_topRightRect, m_oy + 256, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0, Tween::AnchorMoveX(m_leftRect, orgin_y_btn + 15, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.2f, Tween::AnchorMoveX(m_leftRect, orgin_y_btn - 140, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::Scale(m_mainWindow, 1.1f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Scale(m_mainWindow, 0.2f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Fade(m_mainWindowGroup, 0, 0.3f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        // Puts the bar, the panel's scale and its alpha back at rest after the tweens have moved
        // them out, so a later show does not depend on their end values.
        if (self) {
          const glm::vec2 bar = self->m_topRightRect->AnchoredPosition();
          self->m_topRightRect->SetAnchoredPosition({bar.x, self->m_oy});
          self->m_mainWindow->SetLocalScale(glm::vec3(1));
          self->m_mainWindowGroup->SetAlpha(1);
          self->m_isInAnimation = false;
        }
        if (onComplete) onComplete();
      });
}

}  // namespace Tessary::UI
