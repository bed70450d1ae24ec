#include "engine/anim/skeleton_animation.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(SkeletonAnimation);

const UIMesh& SkeletonAnimation::Mesh() {
  EnsureBuilt();
  if (dirty_) {
    mesh_.Clear();
    GetSkeleton().AddToMesh(mesh_, tint_);
    dirty_ = false;
  }
  return mesh_;
}

Bounds SkeletonAnimation::WorldBounds() const {
  // The pose of the last draw; a skeleton not drawn yet counts as a point at its node.
  Bounds local{glm::vec3(0), glm::vec3(0)};
  for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
    if (i == 0) {
      local = Bounds{mesh_.vertices[i].position, mesh_.vertices[i].position};
    } else {
      local.Encapsulate(mesh_.vertices[i].position);
    }
  }
  return TransformBounds(local, GetNode().LocalToWorld());
}

void SkeletonAnimation::Draw(const glm::mat4& view_projection) {
  const UIMesh& mesh = Mesh();
  const SkeletonData* data = Data().Get();
  if (!data || mesh.indices.empty()) return;
  const Ref<Texture> texture = data->AtlasTexture();
  // A picture that was set and is gone: nothing to show, rather than white boxes.
  if (!texture && !(texture == Ref<Texture>{})) return;
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const UIVertex& v : mesh.vertices) vertices.push_back(Vertex{v.position, v.uv, v.color, v.uv1, v.uv2});
  DrawStream(vertices, mesh.indices, GetNode().LocalToWorld(), view_projection, texture.Get());
}

void SkeletonAnimation::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("color", tint_);
  BindRig(fields);
}

void SkeletonAnimation::Awake() { EnsureBuilt(); }

void SkeletonAnimation::Update() { Advance(Time::DeltaTime()); }

}  // namespace engine
