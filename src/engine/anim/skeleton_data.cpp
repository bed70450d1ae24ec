/*
 * Turns skeleton JSON into checked `SkeletonData`. `Read` parses the text and runs
 * `SkeletonReader` over it in a fixed order: atlas, bones, slots, skins, clips. Each step looks
 * names up in what the earlier ones stored, and bone, parent and slot names become indexes on the
 * way. A fault throws an `Error` that `Read` catches and returns, so callers never get a
 * half-filled skeleton. `LoadSkeleton` wraps this for the asset system and attaches the atlas
 * texture afterwards, while `FromJson` leaves the texture alone.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/asset_loaders.h"
#include "engine/io/sprite_atlas.h"
#include "engine/render/texture.h"

namespace engine {

using Json = nlohmann::json;

/// Reads the file, throwing `Error` on the first fault; `FromJson` turns that into the result.
struct SkeletonReader {
  // This and the next two are references, so a reader must not outlive the `Read` call that makes
  // it.
  const std::string& what;
  SkeletonData& data;
  const SkeletonData::AtlasFinder& find_atlas;
  // Needed only while reading: attachments keep the texture coordinates worked out from these.
  std::map<std::string, glm::vec4, std::less<>> regions;  // x, y, width, height in texels.

  // Never returns, so code after a failed check can rely on the check having passed, as `ColorOf`
  // does when it dereferences its optional.
  [[noreturn]] void Fail(const std::string& message) const {
    throw Error{fmt::format("skeleton '{}': {}", what, message)};
  }

  float Number(const Json& object, const char* key, float fallback, const std::string& where) const {
    if (!object.contains(key)) return fallback;
    const Json& value = object[key];
    // A key that is present but null is a fault here, not a missing value. The finite check works
    // on the float: 1e300 fits a double but becomes infinite as a float, and is refused.
    if (!value.is_number() || !std::isfinite(value.get<float>()))
      Fail(fmt::format("{}: \"{}\" is not a number", where, key));
    return value.get<float>();
  }

  glm::vec2 Pair(const Json& object, const char* key, glm::vec2 fallback, const std::string& where) const {
    // The fallback stands in for the whole pair; a list with just one number fails rather than
    // being filled up.
    if (!object.contains(key)) return fallback;
    const Json& value = object[key];
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
      Fail(fmt::format("{}: \"{}\" is not a pair of numbers", where, key));
    }
    return {value[0].get<float>(), value[1].get<float>()};
  }

  std::string Text(const Json& object, const char* key, const std::string& where, bool required = false) const {
    // Null counts as missing, so an optional name may be written as null and reads as empty text.
    if (!object.contains(key) || object[key].is_null()) {
      if (required) Fail(fmt::format("{}: \"{}\" is missing", where, key));
      return {};
    }
    if (!object[key].is_string()) Fail(fmt::format("{}: \"{}\" is not text", where, key));
    return object[key].get<std::string>();
  }

  Color ColorOf(const Json& value, const std::string& where) const {
    if (!value.is_string()) Fail(fmt::format("{}: a colour is text such as \"#FF74A8\"", where));
    std::optional<Color> color = ParseHtmlColor(value.get<std::string>());
    if (!color) Fail(fmt::format("{}: '{}' is not a colour", where, value.get<std::string>()));
    return *color;
  }

  const Json& List(const Json& root, const char* key) const {
    // Static because the function returns a reference, which must still be valid while the caller
    // loops over it. A missing list thus reads as one with no entries.
    static const Json kEmpty = Json::array();
    if (!root.contains(key)) return kEmpty;
    if (!root[key].is_array()) Fail(fmt::format("\"{}\" is not a list", key));
    return root[key];
  }

  void ReadAtlas(const Json& root) {
    // Without an atlas `regions` stays empty, so a skeleton may leave it out only if its skins
    // hold no attachments: `ReadAttachment` fails on a region it can't find.
    if (!root.contains("atlas")) return;
    const Json& atlas = root["atlas"];
    if (!atlas.is_object()) Fail("\"atlas\" is not an object");
    data.atlas_image_ = Text(atlas, "image", "atlas");
    data.atlas_size_ = Pair(atlas, "size", {1, 1}, "atlas");
    // `ReadAttachment` divides by this size.
    if (data.atlas_size_.x <= 0 || data.atlas_size_.y <= 0) Fail("atlas: \"size\" must be positive");
    if (!atlas.contains("regions")) {
      // A packed sprite atlas brings its own regions: its sprites, by name.
      const SpriteAtlas* sprites = find_atlas && !data.atlas_image_.empty() ? find_atlas(data.atlas_image_) : nullptr;
      // Not a fault yet: a skeleton with no attachments needs no regions, and one with attachments
      // fails later with the region's name in the message.
      if (!sprites) return;
      // The page's own size replaces any "size" read above, since the sprite rectangles are
      // measured on that page.
      data.atlas_size_ = {sprites->PageWidth(), sprites->PageHeight()};
      for (const AtlasSprite& sprite : sprites->Sprites()) {
        regions[sprite.name] = {sprite.x, sprite.y, sprite.width, sprite.height};
      }
      return;
    }
    if (!atlas["regions"].is_object()) Fail("atlas: \"regions\" is not an object");
    for (const auto& [name, rect] : atlas["regions"].items()) {
      if (!rect.is_array() || rect.size() != 4 ||
          !std::all_of(rect.begin(), rect.end(), [](const Json& v) { return v.is_number(); })) {
        Fail(fmt::format("atlas region '{}' is not [x, y, width, height]", name));
      }
      regions[name] = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    }
  }

  void ReadBones(const Json& root) {
    for (const Json& entry : List(root, "bones")) {
      if (!entry.is_object()) Fail("a bone is not an object");
      BoneData bone;
      bone.name = Text(entry, "name", "bone", true);
      const std::string where = fmt::format("bone '{}'", bone.name);
      // The bone is added only at the end of the loop, so this search sees just the bones before
      // it. That catches duplicates, and below it means a parent must come earlier in the list. No
      // bone can then be its own ancestor, and `Skeleton::UpdateWorldTransform` depends on this
      // order to place all bones in one pass.
      if (data.FindBone(bone.name) >= 0) Fail(where + " is there twice");
      const std::string parent = Text(entry, "parent", where);
      if (!parent.empty()) {
        bone.parent = data.FindBone(parent);
        if (bone.parent < 0) Fail(fmt::format("{}: its parent '{}' is not a bone listed before it", where, parent));
      }
      bone.x = Number(entry, "x", 0, where);
      bone.y = Number(entry, "y", 0, where);
      bone.rotation = Number(entry, "rotation", 0, where);
      const glm::vec2 scale = Pair(entry, "scale", {1, 1}, where);
      bone.scale_x = scale.x;
      bone.scale_y = scale.y;
      bone.length = Number(entry, "length", 0, where);
      data.bones_.push_back(std::move(bone));
    }
    // Even a skeleton without slots or clips needs at least one bone.
    if (data.bones_.empty()) Fail("there are no bones");
  }

  // File order is kept and is also the drawing order: `Skeleton::AddToMesh` walks the slots by
  // index, so later ones are added over earlier ones.
  void ReadSlots(const Json& root) {
    for (const Json& entry : List(root, "slots")) {
      if (!entry.is_object()) Fail("a slot is not an object");
      SlotData slot;
      slot.name = Text(entry, "name", "slot", true);
      const std::string where = fmt::format("slot '{}'", slot.name);
      if (data.FindSlot(slot.name) >= 0) Fail(where + " is there twice");
      const std::string bone = Text(entry, "bone", where, true);
      slot.bone = data.FindBone(bone);
      // Every stored slot therefore has a valid bone index, which `Skeleton::AddToMesh` uses
      // without checking.
      if (slot.bone < 0) Fail(fmt::format("{} names no bone '{}'", where, bone));
      // Not checked against the skins, which are read later. A name that no skin has makes
      // `Skeleton::AttachmentAt` answer null, and the slot shows nothing.
      slot.attachment = Text(entry, "attachment", where);
      if (entry.contains("color")) slot.color = ColorOf(entry["color"], where);
      data.slots_.push_back(std::move(slot));
    }
  }

  RegionAttachment ReadAttachment(const std::string& name, const Json& entry, const std::string& where) const {
    if (!entry.is_object()) Fail(where + " is not an object");
    RegionAttachment attachment;
    attachment.region = Text(entry, "region", where);
    // An attachment named like its region can leave "region" out.
    if (attachment.region.empty()) attachment.region = name;
    const auto region = regions.find(attachment.region);
    if (region == regions.end()) Fail(fmt::format("{}: no atlas region '{}'", where, attachment.region));
    const glm::vec4 rect = region->second;
    const glm::vec2 atlas = data.atlas_size_;
    // Texels to 0..1, as left, top, right, bottom of the rectangle. The region (64, 0, 32, 16) in
    // a 128 by 64 atlas gives (0.5, 0, 0.75, 0.25).
    attachment.uv = {rect.x / atlas.x, rect.y / atlas.y, (rect.x + rect.z) / atlas.x, (rect.y + rect.w) / atlas.y};
    attachment.x = Number(entry, "x", 0, where);
    attachment.y = Number(entry, "y", 0, where);
    attachment.rotation = Number(entry, "rotation", 0, where);
    const glm::vec2 scale = Pair(entry, "scale", {1, 1}, where);
    attachment.scale_x = scale.x;
    attachment.scale_y = scale.y;
    // The size defaults to the region's own, one unit to a texel. A given "size" stretches the
    // picture without changing which texels it shows.
    const glm::vec2 size = Pair(entry, "size", {rect.z, rect.w}, where);
    attachment.width = size.x;
    attachment.height = size.y;
    if (entry.contains("color")) attachment.color = ColorOf(entry["color"], where);
    return attachment;
  }

  void ReadSkins(const Json& root) {
    for (const Json& entry : List(root, "skins")) {
      if (!entry.is_object()) Fail("a skin is not an object");
      SkeletonSkin skin;
      skin.name = Text(entry, "name", "skin", true);
      const std::string where = fmt::format("skin '{}'", skin.name);
      if (entry.contains("attachments")) {
        if (!entry["attachments"].is_object()) Fail(where + ": \"attachments\" is not an object");
        for (const auto& [slot_name, attachments] : entry["attachments"].items()) {
          // Attachments are filed by slot index, the key that `SkeletonSkin::Find` takes, so slots
          // must be read before skins.
          const int slot = data.FindSlot(slot_name);
          if (slot < 0) Fail(fmt::format("{} names no slot '{}'", where, slot_name));
          if (!attachments.is_object()) Fail(fmt::format("{}: slot '{}' is not an object", where, slot_name));
          for (const auto& [name, attachment] : attachments.items()) {
            skin.attachments[slot][name] =
                ReadAttachment(name, attachment, fmt::format("{}: attachment '{}/{}'", where, slot_name, name));
          }
        }
      }
      data.skins_.push_back(std::move(skin));
    }
  }

  /// Keys are [time, values..., how]: `count` numbers (or a colour for `count` 4) and an optional "stepped" or
  /// ease name for the way to the next key.
  std::vector<SkeletonKey> ReadKeys(const Json& keys, int count, bool colour, const std::string& where) const {
    // Returns the keys sorted by time, whatever their order in the file. An empty list is allowed
    // and gives no keys.
    if (!keys.is_array()) Fail(where + " is not a list of keys");
    std::vector<SkeletonKey> read;
    // A colour is one JSON item, though it fills four values.
    const size_t values = colour ? 1 : static_cast<size_t>(count);
    for (const Json& key : keys) {
      // With two values a key has 3 items, or 4 with a curve: [0.5, 10, 20, "stepped"] holds the
      // time at index 0, the values at 1 and 2, and the curve at 3.
      if (!key.is_array() || key.size() < 1 + values || key.size() > 2 + values || !key[0].is_number()) {
        Fail(fmt::format("{}: a key is [time, {} value{}, optional curve]", where, values, values > 1 ? "s" : ""));
      }
      SkeletonKey parsed;
      parsed.time = key[0].get<float>();
      if (colour) {
        const Color c = ColorOf(key[1], where);
        parsed.values = {c.r, c.g, c.b, c.a};
      } else {
        for (size_t i = 0; i < values; ++i) {
          if (!key[1 + i].is_number()) Fail(where + ": a key value is not a number");
          parsed.values[i] = key[1 + i].get<float>();
        }
      }
      // Without this item the key keeps the default `stepped` and `ease` of `SkeletonKey`.
      if (key.size() == 2 + values) {
        if (!key[1 + values].is_string()) Fail(where + ": a key's curve is \"stepped\" or an ease name");
        const std::string how = key[1 + values].get<std::string>();
        if (how == "stepped") {
          parsed.stepped = true;
        } else if (std::optional<Ease> ease = EaseFromName(how)) {
          parsed.ease = *ease;
        } else {
          Fail(fmt::format("{}: '{}' is neither \"stepped\" nor an ease", where, how));
        }
      }
      read.push_back(parsed);
    }
    // Stable, so keys that share a time stay in file order. `ReadClips` also needs the sort, as it
    // takes the last key for the latest.
    std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return read;
  }

  void ReadClips(const Json& root) {
    for (const Json& entry : List(root, "clips")) {
      if (!entry.is_object()) Fail("a clip is not an object");
      SkeletonClip clip;
      clip.name = Text(entry, "name", "clip", true);
      const std::string where = fmt::format("clip '{}'", clip.name);
      float last = 0;
      // Raises `last` to the end of a timeline. It looks only at the final key, so it must be
      // called after sorting; empty timelines leave `last` as it was.
      const auto note = [&last](const auto& keys) {
        if (!keys.empty()) last = std::max(last, keys.back().time);
      };
      if (entry.contains("bones")) {
        if (!entry["bones"].is_object()) Fail(where + ": \"bones\" is not an object");
        for (const auto& [bone_name, timelines] : entry["bones"].items()) {
          BoneTimeline timeline;
          timeline.bone = data.FindBone(bone_name);
          if (timeline.bone < 0) Fail(fmt::format("{} names no bone '{}'", where, bone_name));
          const std::string at = fmt::format("{}: bone '{}'", where, bone_name);
          if (!timelines.is_object()) Fail(at + " is not an object");
          for (const auto& [kind, keys] : timelines.items()) {
            if (kind == "rotate") {
              timeline.rotate = ReadKeys(keys, 1, false, at + " rotate");
            } else if (kind == "translate") {
              timeline.translate = ReadKeys(keys, 2, false, at + " translate");
            } else if (kind == "scale") {
              timeline.scale = ReadKeys(keys, 2, false, at + " scale");
            } else {
              // An unknown kind fails the whole skeleton, so a misspelt timeline is reported
              // instead of silently not moving.
              Fail(fmt::format("{}: unknown timeline '{}'", at, kind));
            }
          }
          note(timeline.rotate), note(timeline.translate), note(timeline.scale);
          clip.bones.push_back(std::move(timeline));
        }
      }
      if (entry.contains("slots")) {
        if (!entry["slots"].is_object()) Fail(where + ": \"slots\" is not an object");
        for (const auto& [slot_name, timelines] : entry["slots"].items()) {
          SlotTimeline timeline;
          timeline.slot = data.FindSlot(slot_name);
          if (timeline.slot < 0) Fail(fmt::format("{} names no slot '{}'", where, slot_name));
          const std::string at = fmt::format("{}: slot '{}'", where, slot_name);
          if (!timelines.is_object()) Fail(at + " is not an object");
          for (const auto& [kind, keys] : timelines.items()) {
            if (kind == "color") {
              timeline.color = ReadKeys(keys, 4, true, at + " color");
            } else if (kind == "attachment") {
              if (!keys.is_array()) Fail(at + " attachment is not a list of keys");
              for (const Json& key : keys) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() ||
                    !(key[1].is_string() || key[1].is_null())) {
                  Fail(at + ": an attachment key is [time, name or null]");
                }
                // Null becomes an empty name, which is how a slot shows nothing from that time on.
                timeline.attachment.push_back({key[0].get<float>(), key[1].is_null() ? "" : key[1].get<std::string>()});
              }
              std::stable_sort(timeline.attachment.begin(), timeline.attachment.end(),
                               [](const auto& a, const auto& b) { return a.time < b.time; });
            } else {
              Fail(fmt::format("{}: unknown timeline '{}'", at, kind));
            }
          }
          note(timeline.color), note(timeline.attachment);
          clip.slots.push_back(std::move(timeline));
        }
      }
      // Without a "duration" the clip lasts until its latest key: timelines ending at 0.8 and 1.2
      // give 1.2, and a clip with no keys gets 0. A given duration wins, even when it is shorter
      // than the keys.
      clip.duration = Number(entry, "duration", last, where);
      // Only a written duration can fail here, because `last` starts at 0 and never falls.
      if (clip.duration < 0) Fail(where + ": \"duration\" is negative");
      data.clips_.push_back(std::move(clip));
    }
  }
};

// Looks up the slot first, then the name within it; null if either is absent. The pointer leads
// into the skin's own map, so it lasts only as long as that entry.
const RegionAttachment* SkeletonSkin::Find(int slot, std::string_view name) const {
  const auto in_slot = attachments.find(slot);
  if (in_slot == attachments.end()) return nullptr;
  const auto found = in_slot->second.find(name);
  return found == in_slot->second.end() ? nullptr : &found->second;
}

Result<std::unique_ptr<SkeletonData>> SkeletonData::Read(std::string_view json, const std::string& what,
                                                         const AtlasFinder& find_atlas) {
  // The last argument turns parse exceptions off: bad text gives a discarded value, which the next
  // line reports.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Error{fmt::format("skeleton '{}': not a JSON object", what)};
  auto data = std::make_unique<SkeletonData>();
  try {
    SkeletonReader reader{what, *data, find_atlas};
    // The order matters: attachments need the regions and slots, slots need the bones, and clips
    // need both bones and slots.
    reader.ReadAtlas(root);
    reader.ReadBones(root);
    reader.ReadSlots(root);
    reader.ReadSkins(root);
    reader.ReadClips(root);
  } catch (Error& error) {
    return error;
  } catch (const Json::exception& failure) {
    // The reader checks types itself before most conversions; anything the JSON library still
    // throws becomes an ordinary error here, not an exception for the caller.
    return Error{fmt::format("skeleton '{}': {}", what, failure.what())};
  }
  return data;
}

// Passes no finder, so a skeleton with attachments must list its own atlas regions. Ownership
// moves into `detail::Keep`, and the caller gets a handle.
Result<Ref<SkeletonData>> SkeletonData::FromJson(std::string_view json, const std::string& what) {
  Result<std::unique_ptr<SkeletonData>> data = Read(json, what);
  if (!data) return data.error();
  return Ref<SkeletonData>(static_cast<SkeletonData*>(detail::Keep(std::move(*data))));
}

namespace {

// The picture is a packed sprite atlas, whose page the skeleton keeps, or a plain picture of the store or bundle.
Result<std::unique_ptr<Object>> LoadSkeleton(AssetFile& file) {
  // A view over the file's bytes, not a copy, so `file` must stay alive until the text is parsed.
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  const SpriteAtlas* atlas = nullptr;
  // Besides answering the reader, this records in `atlas` what it found. The reader calls it only
  // when the file names an image but lists no regions; otherwise `atlas` stays null and the image
  // is loaded as a plain texture below.
  const SkeletonData::AtlasFinder find = [&file, &atlas](const std::string& image) {
    atlas = dynamic_cast<const SpriteAtlas*>(file.resolve(image, typeid(SpriteAtlas)));
    return atlas;
  };
  Result<std::unique_ptr<SkeletonData>> data = SkeletonData::Read(text, file.file, find);
  if (!data) return data.error();
  const std::string& image = (*data)->AtlasImage();
  if (atlas) {
    (*data)->SetAtlasTexture(atlas->PageTexture(), atlas->PageKeeper());
  } else if (!image.empty()) {
    // A named picture that doesn't resolve to a texture fails the load; a skeleton that names none
    // loads without a texture.
    auto* texture = dynamic_cast<Texture*>(file.resolve(image, typeid(Texture)));
    if (!texture) return Error{fmt::format("skeleton '{}': no atlas picture '{}'", file.file, image)};
    (*data)->SetAtlasTexture(Ref<Texture>(texture));
  }
  return std::unique_ptr<Object>(std::move(*data));
}

// The variable exists for its initialiser, which registers the loader during static
// initialisation; nothing reads its value, hence `maybe_unused`.
[[maybe_unused]] const bool kSkeletons = AssetLoaders::Register<SkeletonData>({"json"}, LoadSkeleton);

}  // namespace

std::vector<std::string> SkeletonData::SkinNames() const {
  std::vector<std::string> names;
  for (const SkeletonSkin& skin : skins_) names.push_back(skin.name);
  return names;
}

std::vector<std::string> SkeletonData::ClipNames() const {
  std::vector<std::string> names;
  for (const SkeletonClip& clip : clips_) names.push_back(clip.name);
  return names;
}

// A linear search, -1 when nothing matches. `ReadBones` also uses it on the half-filled list, to
// find duplicates and parents.
int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The first skin of that name wins. The pointer leads into `skins_`, so it is good only while the
// data lives and the list is unchanged.
const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
  for (const SkeletonSkin& skin : skins_) {
    if (skin.name == name) return &skin;
  }
  return nullptr;
}

// As with skins, the first match wins and the pointer belongs to this data.
const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
  for (const SkeletonClip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace engine
