#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "framework/ui/empty_image.h"

namespace engine {
class Collider2D;
}

namespace Tessary::UI {

/// The copy of one sticker that is drawn above the egg while the sticker rests there.
class EasterEggFixedStickerDisplay final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  int Id() const { return id; }

 private:
  int id = 0;
};

/// The layer of sticker copies over the egg: a placed sticker shows its copy here, on top of those placed before.
class EasterEggFixedDisplayCtrl final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  void OnInit();
  void OnExit();
  void DisplayFixWithId(glm::vec3 worldPosition, int id);
  void HideFixWithId(int id);
  void PutStickerTop(int id);
  void Reset();
  EasterEggFixedStickerDisplay* Find(int id) const;

 protected:
  void OnDestroy() override { OnExit(); }

 private:
  std::vector<engine::Ref<EasterEggFixedStickerDisplay>> displayList;
  bool listening = false;
};

/// A touch area that draws nothing and takes a touch only inside the collider on its object. No layout places it yet:
/// it waits for an egg-screen layout whose touch area follows a collider's shape.
class EasterEggCollider final : public Game::UI::EmptyImage {
 public:
  bool IsRaycastLocationValid(glm::vec3 world_point) const override;

 private:
  mutable engine::Ref<engine::Collider2D> collider;
  mutable bool looked = false;
};

/// Scales a 1080 × 1920 decoration so that it covers the whole screen, whatever its shape.
class DecorateAutoScale_splash final : public engine::Component {
 public:
  /// The uniform scale that makes the design canvas cover a screen of this size.
  static float CoverScale(float width, float height);

 protected:
  void Awake() override;
};

}  // namespace Tessary::UI
