#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/widgets/button.h"

namespace Game::UI {

/// A button that the finger can drag about; it counts as clicked only when it was not moved.
class DragButton : public engine::Button, public engine::IDragHandler {
 public:
  bool IsMoved() const { return _isMove; }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;

 private:
  bool _isPress = false;
  bool _isMove = false;
  int _pointerId = 0;
  glm::vec3 _pos{0, 0, 0};
};

}  // namespace Game::UI
