#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

/// A widget that is clicked. Subclasses take the press, release, click and exit hooks and call through to them.
class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on every click while the button is active and interactable, and the click gate lets it through.
  Event<> on_click;

  /// Decides for every button whether a click may reach its handlers: the layers above use it to keep the buttons
  /// of a busy screen quiet. With none, every click goes through.
  using ClickGate = bool (*)(const Button& button);
  static void SetClickGate(ClickGate gate);
  /// Whether the gate, if any, lets a click on this button through.
  bool ClickAllowed() const;

  void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
