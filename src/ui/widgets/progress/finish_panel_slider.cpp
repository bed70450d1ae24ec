/*
 * Slides a panel in and out and fills the bar on it. Showing starts the panel one panel height up
 * and moves it to 0; on arrival `OnShown` arms the timer that `Tick` polls, and when that runs out
 * the panel slides back and its node is switched off. The bar fills through a sequence whose steps
 * go through `SetSliderRatioImmediately`, so `m_currentRatio` follows the fill. Callbacks are kept
 * in members until their tween completes.
 */
#include "ui/widgets/progress/finish_panel_slider.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {
namespace {

constexpr float kSlideSeconds = 0.5f;
// What a notched phone adds to a band at the top or bottom of the screen.
constexpr float kNotchHeight = 88;
constexpr float kFillSeconds = 1;
constexpr float kStaySeconds = 2.5f;

}  // namespace

ENGINE_COMPONENT(FinishPanelSlider);

void FinishPanelSlider::Init() {
  // On a notched phone the panel grows to keep its contents clear of the home indicator.
  engine::Node* moving = panel.Get();
  // Each call adds the notch height again, so this should run once, and before the first show,
  // which reads the panel's height for its start position.
  if (moving && GameUtil::IsIPhoneX()) {
    moving->SetSizeWithCurrentAnchors(engine::Axis::Vertical, moving->Size().y + kNotchHeight);
  }
}

void FinishPanelSlider::ShowWithAnimation(std::function<void()> onFinish) {
  GetNode().SetActive(true);
  engine::Node* moving = panel.Get();
  if (!moving) return;
  m_showFinish = std::move(onFinish);
  moving->SetAnchoredPosition({moving->AnchoredPosition().x, moving->Size().y});
  engine::Tween::AnchorMoveY(panel, 0, kSlideSeconds).OnComplete(this, &FinishPanelSlider::OnShown);
}

void FinishPanelSlider::OnShown() {
  AutoHide(kStaySeconds);
  // The member is emptied before the call, so a callback that shows the panel again can store a
  // new one without losing it.
  if (auto finish = std::exchange(m_showFinish, nullptr)) finish();
}

void FinishPanelSlider::HideWithAnimation(std::function<void()> onFinish) {
  engine::Node* moving = panel.Get();
  if (!moving) return;
  m_hideFinish = std::move(onFinish);
  engine::Tween::AnchorMoveY(panel, moving->Size().y, kSlideSeconds).OnComplete(this, &FinishPanelSlider::OnHidden);
}

void FinishPanelSlider::OnHidden() {
  GetNode().SetActive(false);
  if (auto finish = std::exchange(m_hideFinish, nullptr)) finish();
}

void FinishPanelSlider::SetSliderRatioImmediately(float ratio) {
  ratio = std::clamp(ratio, 0.f, 1.f);
  // With the defaults the limit is 30 / 580, about 0.052: a ratio of 0.05 would be 29 units long
  // and is drawn empty. `m_currentRatio` still keeps 0.05, so a later fill starts from the real
  // value.
  const float shown = ratio < m_minDisplayLength / m_maxLength ? 0.f : ratio;
  if (engine::Node* front = m_imageFrontRT.Get()) {
    front->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, m_maxLength * shown);
  }
  m_currentRatio = ratio;
}

void FinishPanelSlider::SetSliderRatioWithAnimation(float targetRatio, std::function<void()> endAction) {
  if (targetRatio <= m_currentRatio) {
    SetSliderRatioImmediately(targetRatio);
    if (endAction) endAction();
    return;
  }
  // The old fill goes first, since its kill handler `OnFillEnded` clears the flag and the sequence
  // that are set below for the new one.
  m_seq.Kill();
  m_fillStart = m_currentRatio;
  // From 0.2 to 0.7 the step is 0.5, so a tween value of 0.4 shows 0.4. A target above 1 is
  // clamped on each step: from 0.5 to 1.3 the bar is full at 0.625.
  m_fillStep = std::min(targetRatio - m_fillStart, 1.f);
  m_fillFinish = std::move(endAction);
  m_isInAnimation = true;
  engine::Ref<engine::Object> self(this);
  m_seq = engine::Sequence::Create(self)
              .Append(engine::Tween::Float(self, 0, 1, kFillSeconds, [this](float value) { OnFillStep(value); }))
              .OnComplete(this, &FinishPanelSlider::OnFillDone)
              .OnKill(this, &FinishPanelSlider::OnFillEnded);
}

void FinishPanelSlider::OnFillStep(float value) { SetSliderRatioImmediately(m_fillStart + m_fillStep * value); }

void FinishPanelSlider::OnFillDone() {
  // The state is cleared before the callback runs, so the callback sees no animation and may start
  // another fill.
  OnFillEnded();
  if (auto finish = std::exchange(m_fillFinish, nullptr)) finish();
}

void FinishPanelSlider::OnFillEnded() {
  m_isInAnimation = false;
  m_seq = {};
}

void FinishPanelSlider::SliderReset(float curentRatio) {
  if (engine::Node* particle = m_endingParticle.Get()) particle->SetActive(false);
  SetSliderRatioImmediately(curentRatio);
  m_autoFadeOut = false;
}

void FinishPanelSlider::PlayEffect() {
  if (engine::Node* particle = m_endingParticle.Get()) particle->SetActive(true);
}

void FinishPanelSlider::Hide() {
  if (engine::Node* particle = m_endingParticle.Get()) particle->SetActive(false);
  GetNode().SetActive(false);
}

void FinishPanelSlider::SetWords(const std::string& words0, const std::string& words1) {
  if (engine::Label* label = lb_title2.Get()) label->SetText(words0);
  if (engine::Label* label = m_text1.Get()) label->SetText(words1);
}

void FinishPanelSlider::AutoHide(float time) {
  m_timer = time;
  m_autoFadeOut = true;
  m_startTime = engine::Time::GameTime();
}

void FinishPanelSlider::Tick() {
  if (!m_autoFadeOut || engine::Time::GameTime() - m_startTime <= m_timer) return;
  // Disarmed before hiding, so that the following frames don't start the slide again.
  m_autoFadeOut = false;
  if (GetNode().ActiveInHierarchy()) HideWithAnimation(nullptr);
}

void FinishPanelSlider::Bind(engine::Fields& fields) {
  fields.Optional("panel", panel).Optional("lb_title1", lb_title1).Optional("lb_title2", lb_title2);
  fields.Optional("m_text1", m_text1)
      .Optional("m_imageFrontRT", m_imageFrontRT)
      .Optional("m_endingParticle", m_endingParticle);
  fields("max_length", m_maxLength)("min_display_length", m_minDisplayLength);
}

}  // namespace Tessary::UI
