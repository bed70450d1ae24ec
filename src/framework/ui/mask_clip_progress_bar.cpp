/*
 * Turns a progress value into a world position on the straight line between the two marker nodes
 * and puts the foreground there.
 */
#include "framework/ui/mask_clip_progress_bar.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Game::UI {

ENGINE_COMPONENT(UIMaskClipProgressBar);

void UIMaskClipProgressBar::Bind(engine::Fields& fields) {
  fields("foreground", foreground)("progress_start", progressStartPos)("progress_end", progressEndPos);
}

void UIMaskClipProgressBar::value(float progress) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  // The stored value starts at -1, outside the clamped range, so the first call places the
  // foreground even for 0.
  if (progress == m_ProgressValue) return;
  m_ProgressValue = progress;
  const glm::vec3 start = progressStartPos->WorldPosition();
  const glm::vec3 end = progressEndPos->WorldPosition();
  // With markers at x 100 and x 300, a progress of 0.25 gives x 150.
  foreground->SetWorldPosition(start + (end - start) * progress);
}

}  // namespace Game::UI
