/*
 * Lets the base draw the progress, then moves the glow to the x given by the mask's width, leaving
 * its y alone.
 */
#include "ui/paint/loading/progress_bar_loading.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ProgressBar_Loading);

void ProgressBar_Loading::SetProgress(float progress) {
  // Must come first, so the width read below is the one after this update.
  ProgressBar::SetProgress(progress);
  engine::Node* glow = rect_particle.Get();
  const engine::Node* shown = mask.Get();
  if (glow && shown) glow->SetAnchoredPosition({shown->Size().x, glow->AnchoredPosition().y});
}

void ProgressBar_Loading::Bind(engine::Fields& fields) {
  ProgressBar::Bind(fields);
  fields("rect_particle", rect_particle);
}

}  // namespace Tessary::UI
