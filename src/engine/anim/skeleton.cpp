/*
 * Holds a live pose and turns it into textured quads. The constructor sizes the bone and slot
 * arrays from the data, so one index means the same bone or slot in both, and the posing and
 * drawing code relies on that. Poses are written as local values, by the setup-pose methods or by
 * callers; `UpdateWorldTransform` must then run before `AddToMesh`, which reads the bones'
 * matrices and not their local values.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/ui/graphics/graphic.h"

namespace engine {

// With an empty handle both arrays stay empty and the two calls below return at once.
Skeleton::Skeleton(Ref<SkeletonData> data) : data_(data) {
  if (const SkeletonData* d = data_.Get()) {
    bones_.resize(d->Bones().size());
    slots_.resize(d->Slots().size());
  }
  SetToSetupPose();
  UpdateWorldTransform();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
  const SkeletonData* data = data_.Get();
  const int index = data ? data->FindBone(name) : -1;
  // The index comes from the data, so it is checked against `bones_` too: `Bones()` lets callers
  // resize that vector. The pointer lasts until the vector reallocates.
  return index >= 0 && static_cast<size_t>(index) < bones_.size() ? &bones_[index] : nullptr;
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
  const SkeletonData* data = data_.Get();
  const int index = data ? data->FindSlot(name) : -1;
  return index >= 0 && static_cast<size_t>(index) < slots_.size() ? &slots_[index] : nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const SkeletonData* data = data_.Get();
  if (!data) return;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& setup = data->Bones()[i];
    Bone& bone = bones_[i];
    bone.x = setup.x;
    bone.y = setup.y;
    bone.rotation = setup.rotation;
    bone.scale_x = setup.scale_x;
    bone.scale_y = setup.scale_y;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const SkeletonData* data = data_.Get();
  if (!data) return;
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = data->Slots()[i].attachment;
    slots_[i].color = data->Slots()[i].color;
  }
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonData* data = data_.Get();
  // An empty name passes even when the data is gone, because it needs no lookup.
  if (!name.empty() && (!data || !data->FindSkin(name))) return false;
  skin_ = std::string(name);
  return true;
}

const RegionAttachment* Skeleton::AttachmentAt(size_t slot) const {
  const SkeletonData* data = data_.Get();
  if (!data || slot >= slots_.size() || slots_[slot].attachment.empty()) return nullptr;
  const std::string& name = slots_[slot].attachment;
  const int index = static_cast<int>(slot);
  // The fallback works per attachment, so a skin need only list what differs from "default".
  if (!skin_.empty()) {
    if (const SkeletonSkin* skin = data->FindSkin(skin_)) {
      if (const RegionAttachment* found = skin->Find(index, name)) return found;
    }
  }
  const SkeletonSkin* fallback = data->FindSkin("default");
  return fallback ? fallback->Find(index, name) : nullptr;
}

void Skeleton::UpdateWorldTransform() {
  const SkeletonData* data = data_.Get();
  if (!data) return;
  // Parents come before their children in the data, so one pass places them all.
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    const float r = glm::radians(bone.rotation);
    // (la, lc) is where the bone's x axis goes and (lb, ld) its y axis. Rotation 90 with scale (2,
    // 1) gives about la 0, lc 2, lb -1, ld 0, so the point (1, 0) lands on (0, 2).
    const float la = std::cos(r) * bone.scale_x, lb = -std::sin(r) * bone.scale_y;
    const float lc = std::sin(r) * bone.scale_x, ld = std::cos(r) * bone.scale_y;
    const int parent_index = data->Bones()[i].parent;
    if (parent_index < 0) {
      bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
      bone.world_x = bone.x;
      bone.world_y = bone.y;
      continue;
    }
    const Bone& parent = bones_[parent_index];
    // Parent matrix times local matrix. A child at x 5 under a parent at (10, 0) turned 90 degrees
    // lands at (10, 5).
    bone.a = parent.a * la + parent.b * lc;
    bone.b = parent.a * lb + parent.b * ld;
    bone.c = parent.c * la + parent.d * lc;
    bone.d = parent.c * lb + parent.d * ld;
    bone.world_x = parent.a * bone.x + parent.b * bone.y + parent.world_x;
    bone.world_y = parent.c * bone.x + parent.d * bone.y + parent.world_y;
  }
}

void Skeleton::AddToMesh(UIMesh& mesh, Color tint) const {
  const SkeletonData* data = data_.Get();
  if (!data) return;
  const Color base = tint * color;
  for (size_t s = 0; s < slots_.size(); ++s) {
    const RegionAttachment* attachment = AttachmentAt(s);
    if (!attachment) continue;
    const Bone& bone = bones_[data->Slots()[s].bone];
    const Color vertex_color = base * slots_[s].color * attachment->color;
    // A fully transparent slot adds no quad.
    if (vertex_color.a <= 0) continue;
    const float r = glm::radians(attachment->rotation);
    const float cos_r = std::cos(r), sin_r = std::sin(r);
    // Corners lie half a size either side of the attachment's own centre, so it turns about that
    // centre; a negative scale mirrors it.
    const float hw = attachment->width * attachment->scale_x / 2, hh = attachment->height * attachment->scale_y / 2;
    const auto corner = [&](float cx, float cy, float u, float v) {
      // Attachment space, then bone space, then skeleton space.
      const float ax = attachment->x + cx * cos_r - cy * sin_r;
      const float ay = attachment->y + cx * sin_r + cy * cos_r;
      UIVertex vertex;
      vertex.position = {bone.a * ax + bone.b * ay + bone.world_x, bone.c * ax + bone.d * ay + bone.world_y, 0};
      vertex.uv = {u, v};
      vertex.color = vertex_color;
      return vertex;
    };
    const glm::vec4 uv = attachment->uv;
    mesh.AddQuad(corner(-hw, -hh, uv.x, uv.y), corner(-hw, hh, uv.x, uv.w), corner(hw, hh, uv.z, uv.w),
                 corner(hw, -hh, uv.z, uv.y));
  }
}

}  // namespace engine
