#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A widget that is clicked. Subclasses take the press, release, click and exit hooks and call through to them.
class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on every click while the button is active and interactable.
  Event<> on_click;

  void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
