#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace Game::UI {

/// Tints every graphic under a button as the button is pressed and let go, not only the button's own graphic:
/// a card whose picture, texts and badges all darken together.
class UIButtonClickStateSync : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
 public:
  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

 private:
  bool Usable() const;
  void FadeAll(bool pressed, bool instant);

  engine::Ref<engine::Button> m_TargetButton;
  std::vector<engine::Ref<engine::Graphic>> m_AllGraphics;
  std::vector<engine::Ref<engine::Graphic>> m_ExcludeGraphics;
};

}  // namespace Game::UI
