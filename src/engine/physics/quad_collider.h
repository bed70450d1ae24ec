#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

/// A flat rectangle in its node's x-y plane, around the node's origin plus the offset, that 3D rays hit from either
/// side: what a picture drawn in the world is picked with. It follows its node at once, with nothing to sync.
class QuadCollider final : public Component {
 public:
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset) { offset_ = offset; }

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 size_{1, 1};
  glm::vec2 offset_{0, 0};
};

}  // namespace engine
