/*
 * Stores an on/off value, flips it on a click and shows it through the alpha of the check graphic.
 * Set carries each change made through the setters or a click, and consults the group when both it
 * and the toggle are active.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/fields.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/toggle_group.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group == group_) return;
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers its group; OnEnable registers it later.
  if (ToggleGroup* fresh = group_.Get(); fresh && IsActiveAndEnabled()) {
    fresh->RegisterToggle(*this);
    if (is_on_) fresh->NotifyToggleOn(*this);
  }
}

void Toggle::SetCheckGraphic(Ref<Graphic> graphic) {
  graphic_ = graphic;
  ShowCheck();
}

void Toggle::Set(bool on, bool send_callback) {
  const bool was = is_on_;
  is_on_ = on;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // Within a group that must keep one on, the last one on stays on.
    if (is_on_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      is_on_ = true;
      group->NotifyToggleOn(*this, send_callback);
    }
  }
  ShowCheck();
  if (send_callback && is_on_ != was) on_value_changed.Raise(is_on_);
}

void Toggle::ShowCheck() {
  if (Graphic* graphic = graphic_.Get()) graphic->SetTint(Color::kWhite.WithAlpha(is_on_ ? 1.f : 0.f));
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowCheck();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("is_on", is_on_).Optional("group", group_).Optional("graphic", graphic_);
}

}  // namespace engine
