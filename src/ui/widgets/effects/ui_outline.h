#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/mesh_modifier.h"

namespace Tessary::UI {

/// An outline of eight shifted copies of the graphic, in the effect colour, drawn beneath it: the four corners at
/// the effect distance and the four sides at the distance shortened by `bevelAngleCoefficient`.
class UIOutline : public engine::Component, public engine::MeshModifier {
 public:
  void ModifyMesh(engine::UIMesh& mesh) override;
  void Bind(engine::Fields& fields) override;
  void OnEnable() override { Dirty(); }
  void OnDisable() override { Dirty(); }

  engine::Color effectColor{0, 0, 0, 0.5f};
  glm::vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  float bevelAngleCoefficient = 0.7071f;

 private:
  void Dirty();
};

}  // namespace Tessary::UI
