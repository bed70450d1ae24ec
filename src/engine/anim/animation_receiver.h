#pragma once

namespace engine {

struct ClipEvent;

/// What a component on an animated node may hear from the clips that play there. Inherit it beside `Component`.
class AnimationReceiver {
 public:
  virtual ~AnimationReceiver() = default;
  /// A clip has written this component's fields in this frame; push them wherever they go.
  virtual void OnAnimatedFields() {}
  /// A clip played past one of its events. Only components on the animator's own node hear them.
  virtual void OnClipEvent(const ClipEvent&) {}
};

}  // namespace engine
