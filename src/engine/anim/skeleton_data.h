#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/ease.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

class SpriteAtlas;
class Texture;

/// A bone in its setup pose, relative to its parent. Angles are in degrees, counter-clockwise, as y is up.
struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  float length = 0;  // Only for the art's sake.
};

/// A place on a bone where one attachment at a time is drawn; slots draw in their order, first at the back.
struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // Shown in the setup pose; empty for none.
  Color color;
};

/// A picture from the atlas, placed on its slot's bone.
struct RegionAttachment {
  std::string region;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 in the atlas.
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  float width = 0, height = 0;
  Color color;
};

/// A set of attachments by slot and name. The skin named "default" serves every other skin's gaps.
struct SkeletonSkin {
  std::string name;
  std::map<int, std::map<std::string, RegionAttachment, std::less<>>> attachments;  // By slot, then name.

  const RegionAttachment* Find(int slot, std::string_view name) const;
};

/// A timeline key: its time, up to four values, and how it moves on to the next key.
struct SkeletonKey {
  float time = 0;
  std::array<float, 4> values{0, 0, 0, 0};
  bool stepped = false;  // Holds until the next key.
  Ease ease = Ease::Linear;
};

struct AttachmentKey {
  float time = 0;
  std::string attachment;  // Empty hides the slot.
};

struct BoneTimeline {
  int bone = 0;
  std::vector<SkeletonKey> rotate;     // Degrees added to the setup angle.
  std::vector<SkeletonKey> translate;  // Added to the setup position.
  std::vector<SkeletonKey> scale;      // Times the setup scale.
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<SkeletonKey> color;  // r, g, b, a.
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

/// A skeleton as its JSON file describes it (see docs/skeleton.md): bones, slots, skins, clips, and the atlas
/// that its pictures come from. Shared by every skeleton drawn from it.
class SkeletonData : public Object {
 public:
  /// Finds the sprite atlas that an atlas image names, for a file that lists no regions of its own; null when the
  /// image is no sprite atlas.
  using AtlasFinder = std::function<const SpriteAtlas*(const std::string& image)>;

  /// `what` names the source in errors. Without regions in the file, the atlas's sprites are the regions.
  static Result<std::unique_ptr<SkeletonData>> Read(std::string_view json, const std::string& what,
                                                    const AtlasFinder& find_atlas = {});
  /// The same, kept until destroyed. The asset store loads skeletons from ".json" files too.
  static Result<Ref<SkeletonData>> FromJson(std::string_view json, const std::string& what);

  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  /// In the file's order.
  const std::vector<SkeletonSkin>& Skins() const { return skins_; }
  const std::vector<SkeletonClip>& Clips() const { return clips_; }
  std::vector<std::string> SkinNames() const;
  std::vector<std::string> ClipNames() const;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const SkeletonSkin* FindSkin(std::string_view name) const;
  /// The first clip of that name.
  const SkeletonClip* FindClip(std::string_view name) const;

  /// The atlas picture's resource path and size in texels.
  const std::string& AtlasImage() const { return atlas_image_; }
  glm::vec2 AtlasSize() const { return atlas_size_; }
  /// The picture that the attachments are cut from, as the asset store loaded it; empty for data read from text
  /// alone. A sprite atlas's page stays as long as the skeleton, also past the atlas's release.
  Ref<Texture> AtlasTexture() const { return atlas_texture_; }
  void SetAtlasTexture(Ref<Texture> texture, std::shared_ptr<const void> keeper = {}) {
    atlas_texture_ = texture;
    atlas_keeper_ = std::move(keeper);
  }

 private:
  friend struct SkeletonReader;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkeletonSkin> skins_;
  std::vector<SkeletonClip> clips_;
  std::string atlas_image_;
  glm::vec2 atlas_size_{1, 1};
  Ref<Texture> atlas_texture_;
  std::shared_ptr<const void> atlas_keeper_;
};

}  // namespace engine
