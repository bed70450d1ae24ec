#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/ui/graphics/mesh_modifier.h"

namespace Game::UI {

/// Bends its label's characters along an arc whose centre lies `CenterY` below the text.
class CircleText_New : public engine::Component, public engine::MeshModifier {
 public:
  /// One character's quad on its way onto the arc.
  struct BendingPointRecord {
    glm::vec3 Point0{0}, Point1{0}, Point2{0}, Point3{0};
    glm::vec3 anchorV3{0};
    glm::vec3 ChangeV3{0};
  };

  void ModifyMesh(engine::UIMesh& mesh) override;
  void Bind(engine::Fields& fields) override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  void Refresh();
  float CenterY = 1400;
};

/// Bends its label's characters around a circle of `radius`, the middle one upright at the top.
class CircleText : public engine::Component, public engine::MeshModifier {
 public:
  void ModifyMesh(engine::UIMesh& mesh) override;
  void Bind(engine::Fields& fields) override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  void Refresh();
  int radius = 100;
  float spaceCoff = 1;
};

}  // namespace Game::UI
