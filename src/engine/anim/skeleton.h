#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

struct UIMesh;

/// One posed skeleton made from shared `SkeletonData`: where each bone is now, and what each slot shows. Clips
/// pose it through `SkeletonState`; `UpdateWorldTransform` then places the bones, and `AddToMesh` draws it. It holds
/// its data by handle, so data that goes leaves a skeleton that draws nothing.
class Skeleton {
 public:
  /// A bone's pose now, and where that puts it in skeleton space.
  struct Bone {
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    float a = 1, b = 0, c = 0, d = 1, world_x = 0, world_y = 0;  // Bone space to skeleton space.
  };
  struct Slot {
    std::string attachment;  // Empty for none.
    Color color;
  };

  Skeleton() = default;
  explicit Skeleton(Ref<SkeletonData> data);

  Ref<SkeletonData> Data() const { return data_; }
  std::vector<Bone>& Bones() { return bones_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  std::vector<Slot>& Slots() { return slots_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  /// Looks attachments up in this skin first, then in "default". Answers false, changing nothing, for an unknown
  /// skin; an empty name leaves only "default".
  bool SetSkin(std::string_view name);
  const std::string& SkinName() const { return skin_; }
  /// What slot `index` shows now, or null.
  const RegionAttachment* AttachmentAt(size_t slot) const;

  void UpdateWorldTransform();
  /// A quad for each slot that shows something, back to front, in skeleton space, tinted by `tint`, the
  /// skeleton's colour and the slot's and attachment's own.
  void AddToMesh(UIMesh& mesh, Color tint) const;

  Color color;

 private:
  Ref<SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::string skin_;
};

}  // namespace engine
