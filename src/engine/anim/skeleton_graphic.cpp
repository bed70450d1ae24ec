/*
 * Draws a skeleton on the UI canvas: Update advances the shared rig, OnPosed then marks the
 * vertices dirty, and BuildMesh fills the mesh from the current pose, tinted by the graphic's
 * colour.
 */
#include "engine/anim/skeleton_graphic.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Bind(Fields& fields) {
  Graphic::Bind(fields);
  BindRig(fields);
}

void SkeletonGraphic::Awake() { EnsureBuilt(); }

Ref<Texture> SkeletonGraphic::MainTexture() const {
  const SkeletonData* data = Data().Get();
  return data ? data->AtlasTexture() : Ref<Texture>{};
}

void SkeletonGraphic::Update() { Advance(Time::DeltaTime()); }

void SkeletonGraphic::BuildMesh(UIMesh& mesh) { GetSkeleton().AddToMesh(mesh, GetColor()); }

}  // namespace engine
