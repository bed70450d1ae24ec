#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

/// A moment in a clip that the components on the animated node hear (see `AnimationReceiver`).
struct ClipEvent {
  float time = 0;
  std::string name;
  std::string text;
  float number = 0;
};

/// One value that a clip drives, below the animated node.
struct ClipCurve {
  /// Names from the animated node to the driven one, separated by '/'; empty for the animated node itself.
  std::string path;
  /// The class name of the driven component; empty for the node's own values.
  std::string component;
  /// A node value: "localPosition.x", "localScale.y", "localEulerAngles.z", "anchoredPosition.x", "sizeDelta.y" or
  /// "active". Or a component field as its `Bind` names it, with a part for vectors and colours: "color.a".
  std::string property;
  Curve curve;
};

/// A keyframe animation: curves that drive node and component values over time, and events at moments.
///
/// Clips are JSON:
///
///   {"name": "pulse", "loop": true, "length": 1,
///    "curves": [{"path": "icon", "property": "localScale.x", "keys": [[0, 1], [0.5, 1.2], [1, 1]]},
///               {"component": "Graphic", "property": "color.a", "keys": [[0, 0, 0, 2], [1, 1]]}],
///    "events": [{"time": 1, "name": "finished"}]}
///
/// A key is [time, value] with slopes from its neighbours, or [time, value, in slope, out slope]; "inf" as a slope
/// holds the value. Without a length the clip lasts until its last key or event.
class AnimationClip : public Object {
 public:
  /// A clip made from JSON. `what` names the source in errors.
  static Result<std::unique_ptr<AnimationClip>> Read(std::string_view json, const std::string& what);
  /// The same, kept until destroyed. The asset store loads clips from ".json" files too; one without a name takes
  /// its file's.
  static Result<Ref<AnimationClip>> FromJson(std::string_view json, const std::string& what);

  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  const std::vector<ClipCurve>& Curves() const { return curves_; }
  void AddCurve(ClipCurve curve) { curves_.push_back(std::move(curve)); }
  /// By time.
  const std::vector<ClipEvent>& Events() const { return events_; }
  void AddEvent(ClipEvent event);

 private:
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
  float length_ = -1;  // Negative: until the last key or event.
  bool loop_ = false;
};

}  // namespace engine
