/*
 * Gathers the graphics under the node once, in Start, and fades their tints together when the
 * pointer goes down or up. The button found in Awake supplies the colours and the fade time.
 * Handlers must ask Usable before FadeAll, which reads the button without a check of its own.
 * Graphics added after Start are not tinted.
 */
#include "framework/ui/button_state_sync.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/button.h"

namespace Game::UI {

ENGINE_COMPONENT(UIButtonClickStateSync);

void UIButtonClickStateSync::Bind(engine::Fields& fields) { fields("exclude_graphics", m_ExcludeGraphics); }

void UIButtonClickStateSync::Awake() { m_TargetButton = GetNode().GetComponent<engine::Button>(); }

void UIButtonClickStateSync::Start() {
  m_AllGraphics.clear();
  for (const engine::Ref<engine::Graphic>& graphic : GetNode().GetComponentsInChildren<engine::Graphic>(true)) {
    if (std::find(m_ExcludeGraphics.begin(), m_ExcludeGraphics.end(), graphic) == m_ExcludeGraphics.end()) {
      m_AllGraphics.push_back(graphic);
    }
  }
}

bool UIButtonClickStateSync::Usable() const {
  return m_TargetButton && m_TargetButton->Enabled() && m_TargetButton->IsInteractable();
}

void UIButtonClickStateSync::FadeAll(bool pressed, bool instant) {
  const auto& colors = m_TargetButton->Colors();
  const engine::Color base = pressed ? colors.pressed : colors.normal;
  const float m = colors.color_multiplier;
  // The multiplier applies to alpha too: a channel of 0.8 with a multiplier of 0.5 becomes 0.4.
  const engine::Color target{base.r * m, base.g * m, base.b * m, base.a * m};
  for (const engine::Ref<engine::Graphic>& graphic : m_AllGraphics) {
    if (!graphic) continue;
    if (instant || colors.fade_duration <= 0) {
      graphic->SetTint(target);
      continue;
    }
    // The tween's callbacks outlive this loop, so they capture a reference of their own.
    engine::Ref<engine::Graphic> held = graphic;
    engine::Tween::To<engine::Color>(
        graphic, [held] { return held->Tint(); }, [held](engine::Color tint) { held->SetTint(tint); }, target,
        colors.fade_duration)
        .SetUnscaledTime();
  }
}

void UIButtonClickStateSync::OnPointerDown(engine::PointerEventData&) {
  if (Usable()) FadeAll(true, false);
}

void UIButtonClickStateSync::OnPointerUp(engine::PointerEventData&) {
  if (Usable()) FadeAll(false, false);
}

void UIButtonClickStateSync::OnDisable() {
  // A press may still be showing here, so the normal tint is set at once instead of through a
  // tween.
  if (Usable()) FadeAll(false, true);
}

}  // namespace Game::UI
