#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a run-time mesh at its node with the renderer's material.
class MeshRenderer final : public Renderer {
 public:
  Ref<Mesh> GetMesh() const { return mesh_; }
  void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

  Bounds WorldBounds() const override;
  void Draw(const glm::mat4& view_projection) override;
  void Bind(Fields& fields) override;

 private:
  Ref<Mesh> mesh_;
};

/// The world box around a local one under a transform.
Bounds TransformBounds(const Bounds& local, const glm::mat4& transform);

}  // namespace engine
