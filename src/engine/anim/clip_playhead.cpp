/*
 * Applies one clip to a node tree: it keeps the time, writes the curve values of that time and
 * reports the events passed. Start resolves the curves to node values or component fields, and
 * Advance then moves the time, calls Show to write the pose and FireEvents to tell the receivers
 * on the root. Writes and events can run code that starts another clip, so Start and Clear raise
 * starts_, and the loops compare it with the count they began with and stop when it differs.
 */
#include "engine/anim/clip_playhead.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/anim/animation_receiver.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine::detail {
namespace {

constexpr long kMostLoopsFired = 1000;  // A huge step through a short looping clip fires only the last loops.

/// Finds one field of a component by the name its `Bind` gives it.
class FieldFinder final : public Fields {
 public:
  explicit FieldFinder(std::string_view wanted) : wanted_(wanted) {}
  std::optional<Access> found;

 protected:
  // The first field of that name wins; references are passed over, since a curve yields only
  // numbers.
  void Visit(std::string_view name, Need, const Access& access) override {
    if (!found && name == wanted_ && !access.is_reference) found = access;
  }

 private:
  std::string_view wanted_;
};

// Answers -1 for the whole value, 0 to 3 for a part and -2 for an unknown one, so "color.a" gives
// 3.
int PartIndex(std::string_view part) {
  if (part.empty()) return -1;
  if (part.size() == 1) {
    switch (part[0]) {
      case 'x':
      case 'r':
        return 0;
      case 'y':
      case 'g':
        return 1;
      case 'z':
      case 'b':
        return 2;
      case 'w':
      case 'a':
        return 3;
    }
  }
  return -2;
}

/// The field value with `value` written into it, or none when the kinds do not fit.
std::optional<FieldValue> WithPart(FieldValue current, int part, float value) {
  // No part: the whole value is a single number. An int is rounded, 2.6 to 3, and a bool is true
  // only above 0.5.
  if (part < 0) {
    if (std::holds_alternative<float>(current)) return FieldValue(value);
    if (std::holds_alternative<int>(current)) return FieldValue(static_cast<int>(std::lround(value)));
    if (std::holds_alternative<bool>(current)) return FieldValue(value > 0.5f);
    return std::nullopt;
  }
  // The assignment goes through the pointer into current, which the comma then returns; a part
  // beyond the vector falls through to none.
  if (auto* v2 = std::get_if<glm::vec2>(&current); v2 && part < 2) return ((*v2)[part] = value, current);
  if (auto* v3 = std::get_if<glm::vec3>(&current); v3 && part < 3) return ((*v3)[part] = value, current);
  if (auto* v4 = std::get_if<glm::vec4>(&current)) return ((*v4)[part] = value, current);
  if (auto* color = std::get_if<Color>(&current)) {
    float* channels[] = {&color->r, &color->g, &color->b, &color->a};
    *channels[part] = value;
    return current;
  }
  return std::nullopt;
}

}  // namespace

void ClipPlayhead::Start(Node& root, Ref<AnimationClip> clip, float seconds) {
  // Raised first, so that a Show or FireEvents further up the call stack stops working on the old
  // clip.
  ++starts_;
  root_ = Ref<Node>(&root);
  clip_ = clip;
  time_ = std::max(0.f, seconds);
  fresh_ = true;
  // The targets must be bound before Show walks them. Events at the start time are left to the
  // first Advance, which fresh_ marks.
  BindTargets();
  Show();
}

void ClipPlayhead::Clear() {
  ++starts_;
  clip_.Reset();
  targets_.clear();
}

float ClipPlayhead::NormalizedTime() const {
  const AnimationClip* clip = clip_.Get();
  if (!clip) return 0;
  const float length = clip->Length();
  // A clip of length 0 counts as at its end, which also avoids dividing by 0.
  return length > 0 ? time_ / length : 1;
}

bool ClipPlayhead::AtEnd() const {
  const AnimationClip* clip = clip_.Get();
  return !clip || (!clip->Loop() && time_ >= clip->Length());
}

void ClipPlayhead::Advance(float seconds) {
  if (!clip_ || !root_) return;
  const float from = time_;
  // A negative step stops at 0, and the time runs on past the length, which lets FireEvents count
  // loops.
  time_ = std::max(0.f, time_ + seconds);
  const uint64_t start = starts_;
  // The pose comes before the events, so a handler sees the nodes as they stand at the new time.
  Show();
  if (start == starts_ && clip_) FireEvents(from, time_);
  if (start == starts_) fresh_ = false;  // A clip started meanwhile has its own start still to pass.
}

void ClipPlayhead::BindTargets() {
  targets_.clear();
  const AnimationClip* clip = clip_.Get();
  Node* root = root_.Get();
  if (!clip || !root) return;
  bound_curves_ = clip->Curves().size();
  for (size_t i = 0; i < clip->Curves().size(); ++i) {
    const ClipCurve& curve = clip->Curves()[i];
    Ref<Node> node = curve.path.empty() ? root_ : root->FindChild(curve.path);
    if (!node) {
      LogWarning("clip '{}': no node '{}' under '{}'", clip->Name(), curve.path, root->Path());
      continue;
    }
    // "color.a" splits into "color" and "a"; without a dot, substr takes the whole text and the
    // part stays empty.
    const size_t dot = curve.property.find('.');
    const std::string_view name = std::string_view(curve.property).substr(0, dot);
    const std::string_view part =
        dot == std::string::npos ? std::string_view() : std::string_view(curve.property).substr(dot + 1);
    Target target{i, node};
    target.part = PartIndex(part);
    if (curve.component.empty()) {
      static constexpr std::pair<std::string_view, NodeValue> kNodeValues[] = {
          {"localPosition", NodeValue::LocalPosition},
          {"localScale", NodeValue::LocalScale},
          {"localEulerAngles", NodeValue::LocalEulerAngles},
          {"anchoredPosition", NodeValue::AnchoredPosition},
          {"sizeDelta", NodeValue::SizeDelta},
          {"active", NodeValue::Active}};
      for (const auto& [known, value] : kNodeValues) {
        if (known == name) target.node_value = value;
      }
      const bool needs_part = target.node_value != NodeValue::Active;
      if (target.node_value == NodeValue::None ||
          (needs_part ? target.part < 0 || target.part > 2 : target.part != -1)) {
        LogWarning("clip '{}': '{}' is no node value", clip->Name(), curve.property);
        continue;
      }
    } else {
      for (size_t c = 0; c < node->ComponentCount() && !target.component; ++c) {
        Component& component = node->ComponentAt(c);
        if (component.ClassName() == curve.component && !component.IsDestroying()) target.component = &component;
      }
      if (!target.component) {
        LogWarning("clip '{}': no {} on '{}'", clip->Name(), curve.component, node->Path());
        continue;
      }
      // Bind names the component's fields to the finder, whose Access is kept so that Show can
      // read and write the field without a new search.
      FieldFinder finder(name);
      target.component->Bind(finder);
      if (!finder.found || target.part == -2) {
        LogWarning("clip '{}': {} has no field '{}'", clip->Name(), curve.component, curve.property);
        continue;
      }
      target.field = *finder.found;
    }
    targets_.push_back(std::move(target));
  }
}

void ClipPlayhead::Show() {
  const AnimationClip* clip = clip_.Get();
  if (!clip) return;
  // A clip can only gain curves, so a changed count is enough to tell that the targets are out of
  // date.
  if (clip->Curves().size() != bound_curves_) BindTargets();
  const float length = clip->Length();
  // For a length of 2, time 5 shows 2 without looping and 1 with it. Time 4 leaves a remainder of
  // 0 in a loop, which becomes 2.
  float local = std::min(time_, length);
  if (clip->Loop() && length > 0) local = std::fmod(time_, length);
  if (clip->Loop() && length > 0 && local == 0 && time_ > 0) local = length;  // A loop's end shows its end pose.

  const uint64_t start = starts_;
  std::vector<Ref<Component>> written;
  for (size_t i = 0; i < targets_.size() && start == starts_; ++i) {
    const Target target = targets_[i];  // Writing may run hooks that start another clip and clear the list.
    const float value = clip->Curves()[target.curve].curve.Evaluate(local);
    Node* node = target.node.Get();
    if (!node) continue;
    try {
      if (target.node_value == NodeValue::None) {
        if (!target.component) continue;
        // The current value is read first, so a curve for one part leaves the others as they are.
        const std::optional<FieldValue> next = WithPart(target.field.get(), target.part, value);
        if (!next || !target.field.set(*next)) continue;
        // A component is listed once, so curves for "color.r" and "color.a" lead to one
        // OnAnimatedFields call after the writes.
        if (std::find(written.begin(), written.end(), target.component) == written.end()) {
          written.push_back(target.component);
        }
        continue;
      }
      const int p = target.part;
      switch (target.node_value) {
        case NodeValue::LocalPosition: {
          glm::vec3 v = node->LocalPosition();
          v[p] = value;
          node->SetLocalPosition(v);
          break;
        }
        case NodeValue::LocalScale: {
          glm::vec3 v = node->LocalScale();
          v[p] = value;
          node->SetLocalScale(v);
          break;
        }
        case NodeValue::LocalEulerAngles: {
          glm::vec3 v = node->LocalEulerAngles();
          v[p] = value;
          node->SetLocalEulerAngles(v);
          break;
        }
        case NodeValue::AnchoredPosition: {
          glm::vec2 v = node->AnchoredPosition();
          v[p] = value;
          node->SetAnchoredPosition(v);
          break;
        }
        case NodeValue::SizeDelta: {
          if (p > 1) break;
          glm::vec2 v = node->SizeDelta();
          v[p] = value;
          node->SetSizeDelta(v);
          break;
        }
        case NodeValue::Active:
          node->SetActive(value > 0.5f);
          break;
        case NodeValue::None:
          break;
      }
    } catch (const std::exception& failure) {
      LogException("clip '{}' failed to write '{}': {}", clip->Name(), clip->Curves()[target.curve].property,
                   failure.what());
    }
  }
  for (const Ref<Component>& ref : written) {
    auto* receiver = dynamic_cast<AnimationReceiver*>(ref.Get());
    if (!receiver) continue;
    try {
      receiver->OnAnimatedFields();
    } catch (const std::exception& failure) {
      LogException("{}.OnAnimatedFields failed: {}", ref->ClassName(), failure.what());
    }
  }
}

void ClipPlayhead::FireEvents(float from, float to) {
  const AnimationClip* clip = clip_.Get();
  Node* root = root_.Get();
  if (!clip || !root || clip->Events().empty()) return;
  const float length = clip->Length();
  const bool loop = clip->Loop() && length > 0;
  long first = loop ? static_cast<long>(std::floor(from / length)) : 0;
  const long last = loop ? static_cast<long>(std::floor(to / length)) : 0;
  // With a length of 0.5, a step from 0 to 1000 gives loops 0 to 2000, and this raises the first
  // to 1000.
  first = std::max(first, last - kMostLoopsFired);

  // The receivers, taken once: an event may add or destroy components.
  std::vector<Ref<Component>> receivers;
  for (size_t c = 0; c < root->ComponentCount(); ++c) {
    Component& component = root->ComponentAt(c);
    if (dynamic_cast<AnimationReceiver*>(&component)) receivers.emplace_back(&component);
  }
  // Copied, since a handler may change the clip.
  const std::vector<ClipEvent> events = clip->Events();
  const uint64_t start = starts_;
  for (long loop_index = first; loop_index <= last; ++loop_index) {
    for (const ClipEvent& event : events) {
      const float at = static_cast<float>(loop_index) * (loop ? length : 0) + event.time;
      // The start of the step is excluded and its end included, so an event on the border of two
      // steps fires once; fresh_ lets the first step take its start too. With length 1 and an
      // event at 0.25, a looping step from 0.9 to 1.3 fires it at 1.25. A backward step fires
      // none.
      if (!(at > from || (fresh_ && at == from)) || at > to) continue;
      for (const Ref<Component>& ref : receivers) {
        auto* receiver = dynamic_cast<AnimationReceiver*>(ref.Get());
        // Checked before each call, because an earlier handler may have destroyed or disabled the
        // component.
        if (!receiver || !ref->IsActiveAndEnabled()) continue;
        try {
          receiver->OnClipEvent(event);
        } catch (const std::exception& failure) {
          LogException("{}.OnClipEvent '{}' failed: {}", ref->ClassName(), event.name, failure.what());
        }
        if (start != starts_) return;  // The handler started another clip.
      }
    }
  }
}

}  // namespace engine::detail
