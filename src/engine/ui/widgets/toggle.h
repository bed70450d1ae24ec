#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// A widget that a click turns on and off, optionally one of a group. Its graphic (the check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return is_on_; }
  /// Raises `on_value_changed` when the value changes, from code as from a click.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Ref<ToggleGroup> Group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);
  Ref<Graphic> CheckGraphic() const { return graphic_; }
  void SetCheckGraphic(Ref<Graphic> graphic);

  /// Raised with the new value.
  Event<bool> on_value_changed;

  void OnPointerClick(PointerEventData& event) override;
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool send_callback);
  void ShowCheck();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
