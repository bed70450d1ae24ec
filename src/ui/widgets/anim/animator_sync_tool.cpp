#include "ui/widgets/anim/animator_sync_tool.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace Tessary::UI {
namespace {

// A clip shorter than this would spin through its phase too fast to matter.
constexpr float kShortestLength = 0.1f;

}  // namespace

ENGINE_COMPONENT(AnimatorSyncTool);

void AnimatorSyncTool::OnEnable() {
  engine::Animator* animator = m_animator.Get();
  const engine::AnimationClip* clip = m_clip.Get();
  if (!animator || !clip) return;
  const double length = std::max(clip->Length(), kShortestLength);
  const double phase = std::fmod(engine::Time::GameTime(), length) / length;
  animator->Play(clip->Name(), static_cast<float>(phase));
}

void AnimatorSyncTool::Bind(engine::Fields& fields) {
  fields.Optional("animator", m_animator).Optional("clip", m_clip);
}

}  // namespace Tessary::UI
