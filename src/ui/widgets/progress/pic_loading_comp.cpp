/*
 * Shows and hides a loading indicator and a skip hint by fading their canvas groups.
 * `PicLoadingComp` measures how long it has been shown, and `HideLoading` uses that time to choose
 * between a fade and an instant exit. Both of its fades end in `OnFaded`, where `m_hideWhenFaded`
 * tells which one it was.
 */
#include "ui/widgets/progress/pic_loading_comp.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "ui/widgets/core/group_fade.h"

namespace Tessary::UI {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.5f;
// Shown for less than this, the indicator leaves without fading.
constexpr float kShortestFadedStay = 0.3f;
constexpr float kTipFadeSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(PicLoadingComp);
ENGINE_COMPONENT(PiantFinishSkipTip);

void PicLoadingComp::Update() {
  if (canRecod) showTime += engine::Time::DeltaTime();
}

void PicLoadingComp::ShowLoading(bool ani, std::function<void()> onfinish) {
  showTime = 0;
  canRecod = true;
  // Stops a fade-out in progress, whose `OnFaded` would otherwise switch the node off under the
  // new show. The node is then still active, so the callback runs at once.
  tween.Kill();
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
  if (GetNode().ActiveSelf()) {
    if (onfinish) onfinish();
    return;
  }
  GetNode().SetActive(true);
  if (!ani) {
    if (onfinish) onfinish();
    return;
  }
  m_finish = std::move(onfinish);
  m_hideWhenFaded = false;
  tween = FadeGroup(canvasGroup, 1, kFadeInSeconds).OnComplete(this, &PicLoadingComp::OnFaded);
}

void PicLoadingComp::HideLoading(bool ani, std::function<void()> onfinish) {
  const float shown = showTime;
  canRecod = false;
  tween.Kill();
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
  if (!GetNode().ActiveSelf()) {
    if (onfinish) onfinish();
    return;
  }
  // After 0.2 seconds on screen the indicator vanishes at once even with `ani` set; after 0.3 it
  // fades for half a second. Without a group there is nothing to fade, so it also leaves at once.
  if (shown >= kShortestFadedStay && ani && canvasGroup) {
    m_finish = std::move(onfinish);
    m_hideWhenFaded = true;
    tween = FadeGroup(canvasGroup, 0, kFadeOutSeconds)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete(this, &PicLoadingComp::OnFaded);
    return;
  }
  GetNode().SetActive(false);
  if (onfinish) onfinish();
}

void PicLoadingComp::OnFaded() {
  if (m_hideWhenFaded) GetNode().SetActive(false);
  // Taken out before the call, so the callback may start another show or hide that stores its own.
  if (auto finish = std::exchange(m_finish, nullptr)) finish();
}

void PicLoadingComp::Bind(engine::Fields& fields) { fields.Optional("canvas_group", canvasGroup); }

void PiantFinishSkipTip::Show(bool animation) { FadeTo(1, animation); }

void PiantFinishSkipTip::Hide(bool animation) { FadeTo(0, animation); }

void PiantFinishSkipTip::KillAllAnimation() { tweener.Kill(); }

void PiantFinishSkipTip::FadeTo(float alpha, bool animation) {
  if (!cg) cg = GetNode().GetComponentInChildren<engine::CanvasGroup>(true);
  // Killed in both cases, or a running fade would go on changing the alpha after an instant set.
  tweener.Kill();
  engine::CanvasGroup* group = cg.Get();
  if (!group) return;
  if (animation) {
    tweener = FadeGroup(cg, alpha, kTipFadeSeconds);
  } else {
    group->SetAlpha(alpha);
  }
}

void PiantFinishSkipTip::Bind(engine::Fields& fields) { fields.Optional("cg", cg); }

}  // namespace Tessary::UI
