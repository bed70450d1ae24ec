#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Graphic;
class Node;
}  // namespace engine

namespace Game::UI {

/// A two-state switch: a click moves the knob to the other end and changes the track's colour, then tells
/// `clickHandler` the new state. Clicks wait while the knob moves.
class RadioButton : public engine::Component {
 public:
  std::function<void(bool)> clickHandler;

  /// Places the knob and colour of a state at once, without telling `clickHandler`.
  void SetStatus(bool status);
  bool Status() const { return _status; }

  void Bind(engine::Fields& fields) override;
  void Awake() override;

 private:
  void OnClick();
  void Place(bool status);
  void Moved();

  engine::Ref<engine::Graphic> img_bg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> radio;
  glm::vec2 pos_open{0, 0};
  glm::vec2 pos_close{0, 0};
  engine::Color color_open = engine::Color::kWhite;
  engine::Color color_close = engine::Color::kWhite;
  bool isMoveEffect = true;
  bool _status = false;
  bool _isCanClick = true;
  float _effectTime = 0.2f;
};

}  // namespace Game::UI
