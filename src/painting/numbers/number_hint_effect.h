#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Tessary {

/// The flash that marks the number of a hinted room: a ring that grows and fades over the number, once. It stops
/// by itself when its animation reaches its end.
class NumberHintEffect final : public engine::Component {
 public:
  static constexpr const char* kShader = "Tessary/HintFlash";
  static constexpr float kDefaultDuration = 0.9f;

  /// Below this world scale the ring is enlarged to it; off when not positive.
  float minGlobalScale = -1;
  float duration = kDefaultDuration;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Play();
  void Stop();
  bool IsPlaying() const;
  /// How far the flash has run, 0 to 1.
  float NormalizedTime() const { return duration > 0 ? m_Time / duration : 1; }

 private:
  void ClampScale();

  engine::Ref<engine::Node> anim;
  engine::Ref<engine::Material> m_Material;
  engine::Ref<engine::Mesh> m_Mesh;
  float m_Time = 0;
};

}  // namespace Tessary
