/*
 * Small scene components for settings and help screens: an on and off look, a tip bubble that
 * times itself out, an animated count change, and aids that measure stacks, follow a node or scale
 * one. They work independently, except the stack measurers, where a layout sums its rectangles and
 * asks nested stacks for their totals through one virtual call. The two timed components keep
 * state between calls: the bubble holds the handle of its pending hide, the help tool the callback
 * its animation still has to run.
 */
#include "ui/widgets/settings/setting_widgets.h"

#include <cstdlib>

#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/core/group_fade.h"

namespace Tessary::UI {
namespace {

// The count rises from below (a gain) or sinks from above (a loss), waits, then moves and fades.
constexpr float kLowY = -160;
constexpr float kHighY = -120;
constexpr float kEffectWait = 1;
constexpr float kEffectMoveSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(SettingItemSwitch);
ENGINE_COMPONENT(SettingTipComp);
ENGINE_COMPONENT(HelpTool);
ENGINE_COMPONENT(QVLayout);
ENGINE_COMPONENT(QVLayoutVertical_Text);
ENGINE_COMPONENT(dialogPos);
ENGINE_COMPONENT(QVAutoAdapte);
ENGINE_COMPONENT(QVParamsSaver);

void SettingItemSwitch::SetStatus(bool status) {
  if (enablePanel) enablePanel->SetActive(status);
  if (disablePanel) disablePanel->SetActive(!status);
}

void SettingItemSwitch::Bind(engine::Fields& fields) {
  fields.Optional("enablePanel", enablePanel).Optional("disablePanel", disablePanel);
}

// ---- SettingTipComp -----------------------------------------------------------------------------------------------

void SettingTipComp::Init() {
  // A tap on the background closes the bubble only once this has run.
  if (engine::Button* background = BgBtn.Get()) background->on_click.Add(this, &SettingTipComp::HideTip);
}

void SettingTipComp::ShowTip(glm::vec3 pos) {
  if (engine::Node* anchor = tipPos.Get()) {
    anchor->SetWorldPosition({pos.x, pos.y, 0});
    // Read after the anchor has moved, because the bubble takes the negated local x of the new
    // place. For a frame parented to the anchor the two cancel: an anchor at x 300 gives the frame
    // -300, so the pointer moves sideways while the bubble stays put.
    if (engine::Node* bubble = frame.Get()) {
      bubble->SetLocalPosition({-anchor->LocalPosition().x, bubble->LocalPosition().y, bubble->LocalPosition().z});
    }
  }
  GetNode().SetActive(true);
  StartAutoHide();
}

void SettingTipComp::StartAutoHide() {
  // Stopping the pending hide first gives each showing its full stay: shown at 0 s and again at 2
  // s, the bubble hides at 5 s, not 3 s.
  StopAutoHide();
  hideCoroutine = StartRoutine(HideLater());
}

engine::Routine SettingTipComp::HideLater() {
  co_await engine::Seconds(kStaySeconds);
  HideTip();
}

void SettingTipComp::StopAutoHide() { hideCoroutine.Stop(); }

void SettingTipComp::HideTip() {
  GetNode().SetActive(false);
  // HideLater also comes through here and so stops its own handle, which is harmless to it as this
  // call is its last step.
  StopAutoHide();
}

bool SettingTipComp::IsShown() const { return GetNode().ActiveSelf(); }

void SettingTipComp::Bind(engine::Fields& fields) {
  fields.Optional("BgBtn", BgBtn).Optional("tipPos", tipPos).Optional("tip", tip).Optional("frame", frame);
}

// ---- HelpTool -----------------------------------------------------------------------------------------------------

void HelpTool::OnWindowInit() {
  // Looked up once here and used by PlayEffect for the alpha reset and the fade.
  if (engine::Node* count = aniTextGo.Get()) _aniTextGo_canvasGroup = count->GetComponent<engine::CanvasGroup>();
}

void HelpTool::OnWindowBeforeShow(const Game::UI::UIWindowContextData&) {
  // The count stays hidden until PlayEffect shows it.
  if (engine::Node* count = aniTextGo.Get()) count->SetActive(false);
}

void HelpTool::SetTipText(const std::string& text) {
  if (engine::Label* label = tipText.Get()) label->SetText(text);
}

void HelpTool::SetTipTextActive(bool active) {
  if (tipText) tipText->GetNode().SetActive(active);
}

void HelpTool::SetTipImageActive(bool active) {
  if (engine::Node* image = tipImage.Get()) image->SetActive(active);
}

void HelpTool::PlayEffect(int oldValue, int newValue, std::function<void()> onFinish) {
  engine::Node* count = aniTextGo.Get();
  // With equal values or no count node nothing plays, and onFinish is not called either, so a
  // caller must not rely on it in those cases.
  if (oldValue == newValue || !count) return;
  const bool gain = newValue > oldValue;
  if (engine::Label* sign = signText.Get()) sign->SetText(gain ? "+" : "-");
  if (engine::Label* number = numText.Get()) number->SetText(std::to_string(std::abs(newValue - oldValue)));
  // From 5 to 8 the label reads "+" and "3" and climbs from -160 to -120; from 8 to 5 it reads "-"
  // and "3" and sinks from -120 to -160.
  const float from = gain ? kLowY : kHighY;
  const float to = gain ? kHighY : kLowY;
  count->SetAnchoredPosition({count->AnchoredPosition().x, from});
  count->SetActive(true);
  // The fade of an earlier run left the alpha at 0, so it has to be restored before the count can
  // be seen.
  if (engine::CanvasGroup* group = _aniTextGo_canvasGroup.Get()) group->SetAlpha(1);
  m_effectFinish = std::move(onFinish);
  const engine::Ref<HelpTool> self(this);
  // The move is appended after the 1 s wait and the fade is inserted at that same moment, so both
  // run together from 1 s to 1.5 s. Changing the wait must shift both, which is why they share the
  // constant.
  engine::Sequence::Create(NodeRef())
      .AppendInterval(kEffectWait)
      .Append(engine::Tween::AnchorMoveY(aniTextGo, to, kEffectMoveSeconds))
      .Insert(kEffectWait, FadeGroup(_aniTextGo_canvasGroup, 0, kEffectMoveSeconds))
      .OnComplete([self] {
        if (!self) return;
        if (engine::Node* shown = self->aniTextGo.Get()) shown->SetActive(false);
        // The member is emptied before the call, so a callback that starts another effect can
        // store its own without losing it.
        if (auto finish = std::exchange(self->m_effectFinish, nullptr)) finish();
      });
}

void HelpTool::Bind(engine::Fields& fields) {
  fields.Optional("icon", icon).Optional("btn", btn).Optional("tipText", tipText).Optional("tipImage", tipImage);
  fields.Optional("aniTextGo", aniTextGo).Optional("signText", signText).Optional("numText", numText);
}

// ---- Stacks and layout aids ---------------------------------------------------------------------------------------

float QVLayout::GetTotalVertical() {
  // A layout that is not vertical reports no height at all, padding included.
  if (!m_isVertical) return 0;
  float total = 0;
  int parts = 0;
  for (const engine::Ref<engine::Node>& rect : m_rectList) {
    // Empty references are skipped without counting as a part, so they add no gap.
    if (!rect) continue;
    total += rect->Size().y;
    ++parts;
  }
  for (const engine::Ref<QVLayoutVertical>& stack : m_iRectList) {
    if (!stack) continue;
    total += stack->GetTotalVertical();
    ++parts;
  }
  // Gaps lie between parts only: rectangles of 100 and 50 and a stack of 70, with space 10 and
  // padding 5 above and below, give 220 + 20 + 10 = 250.
  return total + m_verticalSpace * static_cast<float>(parts - 1) + m_padding.up + m_padding.down;
}

void QVLayout::Bind(engine::Fields& fields) {
  fields("vertical", m_isVertical)("rects", m_rectList)("stacks", m_iRectList)("space", m_verticalSpace);
  fields("padding_up", m_padding.up)("padding_down", m_padding.down)("padding_left", m_padding.left)("padding_right",
                                                                                                     m_padding.right);
}

float QVLayoutVertical_Text::GetTotalVertical() {
  // The flag, rather than a null test, limits the search to the first call even when no label is
  // found; a label added later goes unnoticed and the height stays 0.
  if (!m_haveInit) {
    m_haveInit = true;
    m_text = GetNode().GetComponent<engine::Label>();
  }
  return m_text ? m_text->PreferredHeight() : 0;
}

void dialogPos::LateUpdate() {
  if (engine::Node* anchor = dialogPosRootGo.Get()) GetNode().SetWorldPosition(anchor->WorldPosition());
}

void dialogPos::Bind(engine::Fields& fields) { fields.Optional("root", dialogPosRootGo); }

void QVAutoAdapte::Awake() {
  const float ratio = GameUtil::GetCanvasRatio().x;
  // The width ratio goes on both x and y to keep the proportions: 1.2 gives (1.2, 1.2), with z
  // untouched.
  GetNode().SetLocalScale({ratio, ratio, GetNode().LocalScale().z});
}

void QVParamsSaver::Bind(engine::Fields& fields) { fields("m_param0", m_param0); }

}  // namespace Tessary::UI
