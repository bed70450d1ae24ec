/*
 * Holds the registered toggles and switches the others off when one goes on. Toggle::Set and
 * NotifyToggleOn call each other, and the recursion ends because a toggle going off, with another
 * on, notifies nobody.
 */
#include "engine/ui/widgets/toggle_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const Ref<Toggle> ref(&toggle);
  // SetGroup and OnEnable can both register the same toggle, so duplicates are ignored.
  if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(&toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool send_callback) {
  const std::vector<Ref<Toggle>> toggles = toggles_;  // Handlers may join or leave.
  for (const Ref<Toggle>& other : toggles) {
    // `toggle` must already be on and registered, or Toggle::Set could refuse to switch the last
    // of the others off.
    if (Toggle* t = other.Get(); t && t != &toggle && t->IsOn()) t->Set(false, send_callback);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on;
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) on.push_back(toggle);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool send_callback) {
  const bool allow = allow_switch_off_;
  // Without this, Toggle::Set would turn the last toggle back on.
  allow_switch_off_ = true;
  for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(toggles_)) {
    if (Toggle* t = toggle.Get()) t->Set(false, send_callback);
  }
  allow_switch_off_ = allow;
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::EnsureValidState() {
  // Dead references go first, so that front() below is a live toggle.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allow_switch_off_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  const std::vector<Ref<Toggle>> on = ActiveToggles();
  // The toggle that joined first keeps its state.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Bind(Fields& fields) { fields("allow_switch_off", allow_switch_off_); }

}  // namespace engine
