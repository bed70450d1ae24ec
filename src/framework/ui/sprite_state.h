#pragma once

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace Game::UI {

/// Switches an image between a normal and a selected look: its sprite and its node's scale. The normal look is whatever
/// the image showed when first switched. No layout places it yet: it waits for a tab or toggle image that switches
/// between its normal and selected looks.
class UISpriteState : public engine::Component {
 public:
  bool IsSelect() const { return m_IsSelect; }
  void IsSelect(bool select);
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::UIImage> targetSprite;
  engine::Ref<engine::Sprite> sprite_Selected;
  glm::vec3 scale_selected{1, 1, 1};
  engine::Ref<engine::Sprite> sprite_Normal;
  glm::vec3 scale_Normal{1, 1, 1};
  bool m_HasNormal = false;
  bool m_IsSelect = false;
};

/// Keeps its label's text from breaking at spaces: every space becomes a no-break space whenever the text changes.
class UITextSpaceCharacterAdaptor : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  void Adapt();
};

}  // namespace Game::UI
