/*
 * Shows progress as the width of a mask over the front bar and as text. Both `SetProgress`
 * overloads store the ratio, size the mask and write the label, one as a percentage and the other
 * as a count. The mask is measured against the front bar, so `ResetFrontBarWidth` has to run
 * before progress is set; `OnInit` does this.
 */
#include "ui/widgets/progress/progress_bar.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ProgressBar);

void ProgressBar::ResetFrontBarWidth() {
  engine::Node* front = img_frontBar.Get();
  const engine::Node* back = img_backBar.Get();
  if (front && back) front->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, back->Size().x);
}

void ProgressBar::SetMaskWidth(float progress) {
  engine::Node* shown = mask.Get();
  const engine::Node* front = img_frontBar.Get();
  // Half progress on a front bar 400 wide gives a mask of 200.
  if (shown && front) shown->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, front->Size().x * progress);
}

void ProgressBar::SetProgress(float progress) {
  m_progress = progress;
  SetMaskWidth(progress);
  SetProgressText(progress);
}

void ProgressBar::SetProgress(int current, int total) {
  // A total of zero counts as no progress instead of dividing by it, while the label still shows
  // the count as given.
  m_progress = total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.f;
  SetMaskWidth(m_progress);
  SetProgressText(current, total);
}

void ProgressBar::SetProgressText(float progress) {
  if (engine::Label* label = lb_percent.Get()) {
    // Rounded down, so 0.999 reads 99% and a bar short of full doesn't claim 100%; 1.5 reads 150%.
    label->SetText(std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
  }
}

void ProgressBar::SetProgressText(int current, int total) {
  if (engine::Label* label = lb_percent.Get()) label->SetText(std::to_string(current) + "/" + std::to_string(total));
}

void ProgressBar::Bind(engine::Fields& fields) {
  fields.Optional("img_backBar", img_backBar).Optional("mask", mask).Optional("img_frontBar", img_frontBar);
  fields.Optional("lb_percent", lb_percent);
}

}  // namespace Tessary::UI
