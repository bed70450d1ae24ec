/*
 * Plays a toast as one tween sequence: fade in, count from the old to the new value, pause, fade
 * out, hide. ShowView opens the window and ShowTip builds the sequence, whose last callback hides
 * the window. A touch or the back key does not hide it directly but completes the sequence early,
 * and both wait for m_canHideNow, which the sequence sets partway through.
 */
#include "ui/store/unlock/panel_use_video_token_tip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_UseVideoTokenTip);

void Panel_UseVideoTokenTip::ShowView(PropToastTipType propType, int oldValue, int newValue, float topDistance) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  engine::Ref<Panel_UseVideoTokenTip> window = manager->ShowWindow<Panel_UseVideoTokenTip>(false);
  if (window) window->ShowTip(propType, oldValue, newValue, topDistance);
}

// The change is capped at 1000, so the count takes 2 to 4 seconds: 5 to 4 takes 2.002 s, 1000 to
// 500 takes 3 s, and 3000 to 0 takes 4 s. The direction does not matter.
float Panel_UseVideoTokenTip::CountSeconds(int oldValue, int newValue) {
  return 2.f + 2.f * static_cast<float>(std::min(std::abs(newValue - oldValue), 1000)) / 1000.f;
}

void Panel_UseVideoTokenTip::Bind(engine::Fields& fields) {
  fields("content", content)("canvasGroup", canvasGroup)("freePic_icon", freePic_icon)(
      "videoToken_icon", videoToken_icon)("lb_iconNum", lb_iconNum)("lb_des", lb_des);
}

void Panel_UseVideoTokenTip::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top3;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

// The resting height is saved before ShowTip moves the content, which it falls back on when no
// distance is given.
void Panel_UseVideoTokenTip::OnInitEnd() { orgin_content_pos_y = content->AnchoredPosition().y; }

void Panel_UseVideoTokenTip::OnRefreshIU(PropToastTipType propType) {
  // Everything is switched off first, so a type without a branch below shows neither icon nor
  // count, and an empty text.
  freePic_icon->SetActive(false);
  videoToken_icon->SetActive(false);
  lb_iconNum->GetNode().SetActive(false);
  if (propType == PropToastTipType::videoToken) {
    videoToken_icon->SetActive(true);
    lb_iconNum->GetNode().SetActive(true);
    lb_des->SetText("Skipped video ads with 1 video token", {""});
  } else if (propType == PropToastTipType::freePic) {
    freePic_icon->SetActive(true);
    lb_iconNum->GetNode().SetActive(true);
    lb_des->SetText("Skipped video ads", {""});
  } else {
    lb_des->SetText("", {""});
  }
}

void Panel_UseVideoTokenTip::OnRefreshCount(int num) { lb_iconNum->SetText(std::to_string(num)); }

void Panel_UseVideoTokenTip::ShowTip(PropToastTipType propType, int oldValue, int newValue, float topDistance) {
  // A sequence left from an earlier call is killed first; otherwise two would drive the same alpha
  // and count.
  StopTween();
  const glm::vec2 at = content->AnchoredPosition();
  // A positive distance becomes a negative y, so 120 puts the content at -120; zero or less uses
  // the saved position.
  content->SetAnchoredPosition({at.x, topDistance > 0 ? -topDistance : orgin_content_pos_y});
  OnRefreshIU(propType);
  m_canHideNow = false;
  canvasGroup->SetAlpha(0);
  OnRefreshCount(oldValue);
  engine::Ref<Panel_UseVideoTokenTip> self(this);
  auto counter =
      engine::Tween::Float(engine::Ref<engine::Object>(this), static_cast<float>(oldValue),
                           static_cast<float>(newValue), CountSeconds(oldValue, newValue), [self](float value) {
                             // Rounding down turns the running value into a whole number: on the
                             // way from 5 to 4, 4.6 shows as 4.
                             if (self) self->OnRefreshCount(static_cast<int>(std::floor(value)));
                           });
  // For a change of 1 the steps take 0.5 + 2.002 + 0.5 + 0.5, about 3.5 s. The inserted callback
  // sits at 2 s, while the count is still running, so the toast can be cut short from there on.
  showViewTween = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                      .Append(engine::Tween::Fade(canvasGroup, 1, kFadeSeconds))
                      .Append(counter)
                      .AppendInterval(kPauseSeconds)
                      .Append(engine::Tween::Fade(canvasGroup, 0, kFadeSeconds))
                      .InsertCallback(kCanHideAfter,
                                      [self] {
                                        if (self) self->m_canHideNow = true;
                                      })
                      .AppendCallback([self] {
                        if (!self) return;
                        // The handle is cleared before hiding, so a later StopTween or
                        // CompleletTween finds no finished sequence to act on.
                        self->showViewTween = {};
                        self->Hide(false);
                      });
}

void Panel_UseVideoTokenTip::StopTween() {
  if (showViewTween) showViewTween.Kill();
  showViewTween = {};
}

void Panel_UseVideoTokenTip::CompleletTween() {
  // Closing relies on the sequence's final callback, so completing must run callbacks; there is no
  // Hide here.
  if (showViewTween) showViewTween.Complete(true);
}

void Panel_UseVideoTokenTip::OnUpdate() {
  if (!m_canHideNow || !engine::Input::AnyTouchBegan()) return;
  // Cleared before completing, so further touches do not complete the sequence again.
  m_canHideNow = false;
  CompleletTween();
}

void Panel_UseVideoTokenTip::OnAndroidBackDown() {
  if (!m_canHideNow || IsLock()) return;
  m_canHideNow = false;
  CompleletTween();
}

void Panel_UseVideoTokenTip::OnBeforeHide(const Game::UI::UIWindowContextData&) { m_canHideNow = false; }

}  // namespace Tessary::UI
