#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

namespace Tessary::UI {

/// Puts a looping keyframe animation, whenever its object is enabled, at the phase the game clock gives, so that
/// every copy on screen moves in step. The animator's state bears the clip's name.
class AnimatorSyncTool : public engine::Component {
 public:
  void OnEnable() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::AnimationClip> m_clip;
};

}  // namespace Tessary::UI
