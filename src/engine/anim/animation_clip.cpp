/*
 * Turns JSON text into an AnimationClip and keeps the clip's events in time order. Read parses the
 * text and hands the tree to Build, which checks the entries and fills the clip through its
 * setters; ReadKeys and ReadSlope handle the curves. FromJson and the asset loader both go through
 * Read, so a bad clip gives an error that names its source either way.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/io/asset_loaders.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// JSON has no literal for infinity, so the strings stand for it; the sign is kept.
Result<float> ReadSlope(const Json& value) {
  if (value.is_number()) return value.get<float>();
  if (value.is_string() && (value == "inf" || value == "-inf")) {
    const float inf = std::numeric_limits<float>::infinity();
    return value == "inf" ? inf : -inf;
  }
  return Error{"a slope is a number or \"inf\""};
}

Result<Curve> ReadKeys(const Json& keys) {
  if (!keys.is_array()) return Error{"\"keys\" is not a list"};
  std::vector<Curve::Key> read;
  // Runs parallel to read and tells Curve::Mixed which keys bring their own slopes: [[0, 0, 0, 2],
  // [1, 1]] gives true, false.
  std::vector<bool> given;
  for (const Json& key : keys) {
    if (!key.is_array() || (key.size() != 2 && key.size() != 4) || !key[0].is_number() || !key[1].is_number()) {
      return Error{"a key is [time, value] or [time, value, in slope, out slope]"};
    }
    Curve::Key parsed{key[0].get<float>(), key[1].get<float>()};
    if (key.size() == 4) {
      auto in = ReadSlope(key[2]);
      if (!in) return in.error();
      auto out = ReadSlope(key[3]);
      if (!out) return out.error();
      parsed.in_slope = *in;
      parsed.out_slope = *out;
    }
    read.push_back(parsed);
    given.push_back(key.size() == 4);
  }
  return Curve::Mixed(std::move(read), given);
}

Result<std::unique_ptr<AnimationClip>> Build(const Json& root, const std::string& what) {
  const auto fail = [&what](const std::string& message) { return Error{"clip '" + what + "': " + message}; };
  if (!root.is_object()) return fail("not a JSON object");
  auto clip = std::make_unique<AnimationClip>();
  // The value() calls here throw when a key is present with the wrong type, such as a text for
  // "loop"; Read catches that.
  clip->SetName(root.value("name", std::string()));
  clip->SetLoop(root.value("loop", false));
  if (root.contains("length")) {
    // A negative length is refused because the clip uses it to mean that no length was set.
    if (!root["length"].is_number() || root["length"].get<float>() < 0) {
      return fail("\"length\" is not a number of seconds");
    }
    clip->SetLength(root["length"].get<float>());
  }
  const Json& curves = root.contains("curves") ? root["curves"] : Json::array();
  if (!curves.is_array()) return fail("\"curves\" is not a list");
  for (size_t i = 0; i < curves.size(); ++i) {
    const Json& entry = curves[i];
    if (!entry.is_object() || !entry.contains("property") || !entry["property"].is_string()) {
      return fail("curve " + std::to_string(i) + " has no \"property\"");
    }
    // Missing keys become a null value, which ReadKeys refuses as not a list.
    Result<Curve> keys = ReadKeys(entry.contains("keys") ? entry["keys"] : Json());
    if (!keys) {
      return fail("curve " + std::to_string(i) + ": " + keys.message());
    }
    clip->AddCurve({entry.value("path", std::string()), entry.value("component", std::string()),
                    entry["property"].get<std::string>(), std::move(*keys)});
  }
  const Json& events = root.contains("events") ? root["events"] : Json::array();
  if (!events.is_array()) return fail("\"events\" is not a list");
  for (size_t i = 0; i < events.size(); ++i) {
    const Json& entry = events[i];
    if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() || !entry.contains("name") ||
        !entry["name"].is_string()) {
      return fail("event " + std::to_string(i) + " needs a \"time\" and a \"name\"");
    }
    clip->AddEvent({entry["time"].get<float>(), entry["name"].get<std::string>(), entry.value("text", std::string()),
                    entry.value("number", 0.f)});
  }
  return clip;
}

Result<std::unique_ptr<Object>> LoadClip(AssetFile& file) {
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  Result<std::unique_ptr<AnimationClip>> clip = AnimationClip::Read(text, file.file);
  if (!clip) return clip.error();
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path becomes
  // the name.
  if ((*clip)->Name().empty()) (*clip)->SetName(file.path.substr(file.path.find_last_of('/') + 1));
  return std::unique_ptr<Object>(std::move(*clip));
}

// Only the side effect counts: initializing this constant registers the loader at start-up.
[[maybe_unused]] const bool kClips = AssetLoaders::Register<AnimationClip>({"json"}, LoadClip);

}  // namespace

Result<Ref<AnimationClip>> AnimationClip::FromJson(std::string_view json, const std::string& what) {
  Result<std::unique_ptr<AnimationClip>> clip = Read(json, what);
  if (!clip) return clip.error();
  return Ref<AnimationClip>(static_cast<AnimationClip*>(detail::Keep(std::move(*clip))));
}

Result<std::unique_ptr<AnimationClip>> AnimationClip::Read(std::string_view json, const std::string& what) {
  // The false makes a syntax error come back as a discarded value instead of an exception.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) return Error{"clip '" + what + "': not valid JSON"};
  try {
    return Build(root, what);
  } catch (const Json::exception& failure) {
    return Error{"clip '" + what + "': " + failure.what()};
  }
}

// A set length wins, even 0. Otherwise it is worked out on each call: a last key at 1 and an event
// at 1.5 give 1.5, and an empty clip gives 0.
float AnimationClip::Length() const {
  if (length_ >= 0) return length_;
  float length = 0;
  for (const ClipCurve& curve : curves_) length = std::max(length, curve.curve.LastKeyTime());
  for (const ClipEvent& event : events_) length = std::max(length, event.time);
  return length;
}

void AnimationClip::AddEvent(ClipEvent event) {
  // upper_bound puts an event behind those of equal time, so simultaneous events fire in the order
  // they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float time, const ClipEvent& other) { return time < other.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
