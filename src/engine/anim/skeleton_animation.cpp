#include "engine/anim/skeleton_animation.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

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

void SkeletonAnimation::Bind(Fields& fields) {
  fields("color", tint_);
  BindRig(fields);
}

void SkeletonAnimation::Awake() { EnsureBuilt(); }

void SkeletonAnimation::Update() { Advance(Time::DeltaTime()); }

}  // namespace engine
