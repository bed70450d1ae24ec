/*
 * Shows a short text as a toast driven by one tween sequence: fade in, hold, fade out, then hide.
 * A new text restarts that sequence on the same window, so the latest call decides the text and
 * the timing. A flag opened by a callback inside the sequence tells when a touch or the back key
 * may end it early, and such an early end goes through the sequence's completion, just as a
 * natural end does.
 */
#include "ui/widgets/feedback/panel_common_tip_view.h"

#include "engine/core/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/core/group_fade.h"

namespace Tessary::UI {
namespace {

constexpr float kFadeSeconds = 0.5f;
// From this moment on a touch may end the toast.
constexpr float kHideAllowedAt = 2;
// When the fade-out starts for a toast shown without a time of its own.
constexpr float kDefaultFadeOutAt = 3;

}  // namespace

ENGINE_COMPONENT(Panel_CommonTipView);

void Panel_CommonTipView::ShowView(const std::string& tipStr, float showTime) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  if (engine::Ref<Panel_CommonTipView> toast = manager->GetWindow<Panel_CommonTipView>(true, true)) {
    toast->ShowTip(tipStr, showTime);
  }
}

// A showing toast is left alone here, while ShowView would replace its text and restart its
// timing.
void Panel_CommonTipView::CheckToShowView(const std::string& tipStr) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager || manager->IsWindowShown<Panel_CommonTipView>()) return;
  ShowView(tipStr, kDefaultShowTime);
}

void Panel_CommonTipView::HideView() {
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager || !manager->IsWindowShown<Panel_CommonTipView>()) return;
  if (engine::Ref<Panel_CommonTipView> toast = manager->GetWindow<Panel_CommonTipView>()) {
    // The sequence is killed before the hide, so its completion cannot ask for a second one.
    toast->StopTween();
    toast->Hide(true);
  }
}

void Panel_CommonTipView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_CommonTipView::OnInit() {
  if (engine::Node* panel = content.Get()) orgin_content_height = panel->Size().y;
  if (engine::Label* label = tip.Get()) m_orginTipHeight = label->GetNode().Size().y;
}

void Panel_CommonTipView::ShowTip(const std::string& tipstr, float showTime) {
  if (engine::Label* label = tip.Get()) label->SetText(tipstr);
  // The text must be set first, because the panel's height follows the label's preferred height.
  AdjustContentHeight();
  PlayShowAnimation(showTime);
}

void Panel_CommonTipView::AdjustContentHeight() {
  engine::Node* panel = content.Get();
  engine::Label* label = tip.Get();
  if (!panel || !label) return;
  // Always starts from the measured heights, so tips do not add up. With a panel of 100 and a text
  // of 40, a tip that needs 90 gives 150 and one that needs 30 gives 90.
  const float grown = orgin_content_height + (label->PreferredHeight() - m_orginTipHeight);
  panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, grown);
}

void Panel_CommonTipView::StopTween() {
  showViewTween.Kill();
  showViewTween = {};
}

void Panel_CommonTipView::CompleletTween() {
  m_CanHideNow = false;
  showViewTween.Complete();
}

void Panel_CommonTipView::PlayShowAnimation(float showTime) {
  // The old sequence must go first, or its end would hide the new text. Killing it leaves the
  // alpha wherever it was, hence the reset to 0 below.
  StopTween();
  m_CanHideNow = false;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
  // The time given is counted after the fade-in. With 2.5 the fade-out starts at 3.0 and ends at
  // 3.5; zero or a negative time also starts it at 3.
  const float fade_out_at = showTime > 0 ? showTime + kFadeSeconds : kDefaultFadeOutAt;
  showViewTween = engine::Sequence::Create(NodeRef())
                      .Insert(0, FadeGroup(canvasGroup, 1, kFadeSeconds))
                      .InsertCallback(kHideAllowedAt, this, &Panel_CommonTipView::AllowHide)
                      .Insert(fade_out_at, FadeGroup(canvasGroup, 0, kFadeSeconds))
                      .OnComplete(this, &Panel_CommonTipView::OnSequenceDone);
}

void Panel_CommonTipView::OnSequenceDone() {
  // The handle is dropped before the hide, so later calls do not act on a finished sequence.
  showViewTween = {};
  Hide();
}

void Panel_CommonTipView::OnUpdate() {
  if (m_CanHideNow && engine::Input::AnyFingerDown()) {
    m_CanHideNow = false;
    CompleletTween();
  }
}

void Panel_CommonTipView::OnAndroidBackDown() {
  if (!IsLock() && m_CanHideNow) CompleletTween();
}

// Closes the touch window for hides that bypass CompleletTween, such as HideView, so a touch
// during the hide does nothing.
void Panel_CommonTipView::OnBeforeHide(const Game::UI::UIWindowContextData&) { m_CanHideNow = false; }

void Panel_CommonTipView::Bind(engine::Fields& fields) {
  fields("content", content)("canvasGroup", canvasGroup)("tip", tip);
}

}  // namespace Tessary::UI
