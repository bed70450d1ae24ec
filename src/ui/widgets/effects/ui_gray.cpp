/*
 * Switches a graphic between one shared grey material and none, as the flag and the component's
 * enabled state say.
 */
#include "ui/widgets/effects/ui_gray.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {

ENGINE_COMPONENT(UIGray);

engine::Ref<engine::Material> UIGray::GrayMaterial() {
  static engine::Ref<engine::Material> shared;
  // Made on first use; a creation that yields nothing is tried again at the next call.
  if (!shared) {
    shared = engine::Material::Create("Game/UI/UIGray");
    if (engine::Material* material = shared.Get()) material->SetName("UIGray");
  }
  return shared;
}

void UIGray::set_useGray(bool value) {
  if (m_UseGray == value) return;
  m_UseGray = value;
  Apply();
}

void UIGray::Apply() {
  engine::Ref<engine::Graphic> graphic = GetNode().GetComponent<engine::Graphic>();
  if (!graphic) return;
  // Needs both the flag and an active component, so a flag set while disabled shows only once
  // OnEnable applies it.
  graphic->SetMaterial(m_UseGray && IsActiveAndEnabled() ? GrayMaterial() : engine::Ref<engine::Material>());
}

void UIGray::OnDisable() {
  if (engine::Ref<engine::Graphic> graphic = GetNode().GetComponent<engine::Graphic>()) graphic->SetMaterial({});
}

void UIGray::Bind(engine::Fields& fields) { fields.Property("use_gray", this, &UIGray::useGray, &UIGray::set_useGray); }

}  // namespace Tessary::UI
