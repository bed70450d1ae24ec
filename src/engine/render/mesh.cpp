/*
 * Keeps a mesh's vertices and indices in main memory and brings the GPU copy up to date only when
 * the mesh is bound for drawing. The setters mark what changed and raise a version; Bind uploads
 * what is marked and passes the version to the frame digest. GPU objects count only for the Gpu
 * generation they were made in.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"

namespace engine {

bool Bounds::Contains(glm::vec3 point) const {
  return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x && point.y <= max.y &&
         point.z <= max.z;
}

void Bounds::Encapsulate(glm::vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Ref<Mesh> Mesh::Create() { return New<Mesh>(); }

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetVertices(std::vector<Vertex> vertices) {
  vertices_ = std::move(vertices);
  // The box starts at the first vertex, since growing the default zero box would pull the origin
  // in: vertices at x 5 and 7 must give 5 to 7, not 0 to 7.
  bounds_ = vertices_.empty() ? Bounds{} : Bounds{vertices_[0].position, vertices_[0].position};
  for (const Vertex& vertex : vertices_) bounds_.Encapsulate(vertex.position);
  // Which triangles can be drawn depends on how many vertices there are.
  vertices_dirty_ = true;
  indices_dirty_ = true;
  ++version_;
}

// The flag and version are raised before the caller writes, and Bind clears the flag, so take a
// new span for each change.
std::span<Vertex> Mesh::EditVertices() {
  vertices_edited_ = true;
  ++version_;
  return vertices_;
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
  indices_ = std::move(indices);
  indices_dirty_ = true;
  ++version_;
}

void Mesh::SetDrawnIndexCount(int count) {
  count = std::max(count, -1);
  if (count == drawn_limit_) return;
  drawn_limit_ = count;
  ++version_;
}

int Mesh::DrawnIndexCount() const {
  const auto all = static_cast<int>(indices_.size());
  return drawn_limit_ < 0 ? all : std::min(all, drawn_limit_);
}

void Mesh::Clear() {
  SetVertices({});
  SetIndices({});
}

int Mesh::Bind() {
  if (!Gpu::Ready()) return 0;
  detail::FrameDigest::BindMesh(InstanceId(), version_);
  const auto drawn = [this](int drawable) { return drawn_limit_ < 0 ? drawable : std::min(drawable, drawn_limit_); };
  // A rehearsal uploads nothing and leaves the marks set for the real draw. Pending indices are
  // counted unfiltered, as bad ones are only found at upload.
  if (detail::FrameDigest::Rehearsing()) {
    return drawn(indices_dirty_ ? static_cast<int>(indices_.size()) : drawable_indices_);
  }
  if (vao_ == 0 || gl_generation_ != Gpu::Generation()) {
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    detail::SetVertexLayout();
    vao_ = vao;
    buffers_[0] = buffers[0];
    buffers_[1] = buffers[1];
    gl_generation_ = Gpu::Generation();
    // New buffers are empty, so both parts must be sent whatever was marked before.
    vertices_dirty_ = true;
    indices_dirty_ = true;
  }
  glBindVertexArray(vao_);
  if (vertices_dirty_) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    vertices_dirty_ = false;
  } else if (vertices_edited_) {
    // An edit cannot change the vertex count, so the storage from the last full upload still fits.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  }
  vertices_edited_ = false;
  if (indices_dirty_) {
    const auto count = static_cast<uint32_t>(vertices_.size());
    const auto exists = [count](uint32_t index) { return index < count; };
    // Whole triangles whose corners all exist; a bad index would read past the vertex buffer.
    std::vector<uint32_t> drawable;
    const bool whole = indices_.size() % 3 == 0 && std::all_of(indices_.begin(), indices_.end(), exists);
    if (!whole) {
      // One or two leftover indices count as one dropped triangle. With 4 vertices, the indices 0
      // 1 2 1 2 4 0 3 lose the second triangle to index 4 and then the tail: 2 are logged and 3
      // indices are sent.
      size_t dropped = indices_.size() % 3 != 0 ? 1 : 0;
      for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        if (exists(indices_[i]) && exists(indices_[i + 1]) && exists(indices_[i + 2])) {
          drawable.insert(drawable.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
        } else {
          ++dropped;
        }
      }
      LogError("mesh '{}': {} triangles point past its {} vertices or are incomplete", Name(), dropped, count);
    }
    const std::vector<uint32_t>& sent = whole ? indices_ : drawable;
    // No bind is needed: the element buffer binding is part of the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sent.size() * sizeof(uint32_t)), sent.data(),
                 GL_STATIC_DRAW);
    drawable_indices_ = static_cast<int>(sent.size());
    indices_dirty_ = false;
  }
  return drawn(drawable_indices_);
}

void Mesh::ReleaseGpu() {
  // Names from another generation are only forgotten, since the same numbers may now belong to
  // other objects.
  if (vao_ != 0 && gl_generation_ == Gpu::Generation() && Gpu::Ready()) {
    const GLuint vao = vao_;
    glDeleteVertexArrays(1, &vao);
    const GLuint buffers[2] = {buffers_[0], buffers_[1]};
    glDeleteBuffers(2, buffers);
  }
  vao_ = 0;
}

}  // namespace engine
