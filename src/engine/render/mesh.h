#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/render/vertex.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
  glm::vec3 min{0, 0, 0};
  glm::vec3 max{0, 0, 0};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool Contains(glm::vec3 point) const;
  /// Grown to hold `point`.
  void Encapsulate(glm::vec3 point);
};

/// Triangles built at run time: vertices and three indices a triangle. The GPU copy follows the next draw after a
/// change.
class Mesh final : public Object {
 public:
  static Ref<Mesh> Create();
  ~Mesh() override;

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  void SetVertices(std::vector<Vertex> vertices);
  /// The vertices to change in place, for a change that moves none of them (a colour, a texture coordinate): the
  /// bounds and the triangles stay, and only the vertices go to the GPU again.
  std::span<Vertex> EditVertices();
  /// Indices past the vertices are dropped with their triangle when drawn, and logged. Only the indices go to the GPU
  /// again when the vertices stay.
  void SetIndices(std::vector<uint32_t> indices);
  /// Draws only the first `count` indices, for a mesh ordered so that what shows comes first; a negative count draws
  /// them all, as a new mesh does.
  void SetDrawnIndexCount(int count);
  /// How many of the indices are drawn.
  int DrawnIndexCount() const;
  void Clear();
  /// Around the vertices, in the mesh's own space.
  const Bounds& LocalBounds() const { return bounds_; }

  /// Binds the vertex array, uploading first if needed, and answers the index count to draw. Renderer only.
  int Bind();

 private:
  void ReleaseGpu();

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool vertices_dirty_ = true;
  bool indices_dirty_ = true;
  bool vertices_edited_ = false;
  int drawn_limit_ = -1;
  uint64_t version_ = 0;  // Counts the changes, for the frame's digest.
  int drawable_indices_ = 0;
  uint32_t vao_ = 0;
  uint32_t buffers_[2] = {0, 0};
  uint64_t gl_generation_ = 0;
};

}  // namespace engine
