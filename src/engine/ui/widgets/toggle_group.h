#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; unless switching off is allowed, exactly one once any is.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool allow) { allow_switch_off_ = allow; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns every other toggle of the group off, because `toggle` went on.
  void NotifyToggleOn(Toggle& toggle, bool send_callback = true);
  bool AnyTogglesOn() const;
  /// The toggles that are on, in the order they joined.
  std::vector<Ref<Toggle>> ActiveToggles() const;
  /// Turns them all off, whether switching off is allowed or not.
  void SetAllTogglesOff(bool send_callback = true);

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  void EnsureValidState();

  bool allow_switch_off_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
