#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class RawImage;
class Texture;
}  // namespace engine

namespace Game::UI {

class UICamera;

/// The base of effects that work on what the UI camera drew: while enabled, `OnPostprocessing` hears every
/// drawing of the UI.
class BaseUIPostprocess : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnPostprocessing(engine::Ref<engine::Texture> /*texture*/) {}

 private:
  void Postprocess(engine::Ref<engine::Texture> texture) { OnPostprocessing(texture); }
  engine::Ref<UICamera> m_Camera;
};

/// Frosted glass behind a special-effect window: a raw image drawn with the "Game/UI/UIFrostedGlass" material. No
/// layout places it yet: it waits for a special-effect window whose layout frosts what lies behind it.
class UIFrostedGlass : public BaseUIPostprocess {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static constexpr const char* kShader = "Game/UI/UIFrostedGlass";

 private:
  engine::Ref<engine::RawImage> m_RawImage;
  engine::Ref<engine::Material> m_RawImageMat;
};

}  // namespace Game::UI
