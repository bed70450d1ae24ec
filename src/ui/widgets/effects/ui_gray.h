#pragma once

#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace Tessary::UI {

/// Draws its graphic in greys while `useGray` is on, with one grey material that every such graphic shares.
class UIGray : public engine::Component {
 public:
  bool useGray() const { return m_UseGray; }
  /// A change applies at once.
  void set_useGray(bool value);

  void OnEnable() override { Apply(); }
  void OnDisable() override;
  void Bind(engine::Fields& fields) override;

  /// The shared grey material.
  static engine::Ref<engine::Material> GrayMaterial();

 private:
  void Apply();

  bool m_UseGray = false;
};

}  // namespace Tessary::UI
