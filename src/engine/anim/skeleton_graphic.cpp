#include "engine/anim/skeleton_graphic.h"

#include "engine/core/time.h"

namespace engine {

ENGINE_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Bind(Fields& fields) {
  Graphic::Bind(fields);
  BindRig(fields);
}

void SkeletonGraphic::Awake() { EnsureBuilt(); }

void SkeletonGraphic::Update() { Advance(Time::DeltaTime()); }

void SkeletonGraphic::BuildMesh(UIMesh& mesh) { GetSkeleton().AddToMesh(mesh, GetColor()); }

}  // namespace engine
