/*
 * Passes one fraction to a fill shape and a text label, either of which may be absent.
 */
#include "ui/paint/progress_value.h"

#include <cmath>
#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/graphics/label.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ProgressValue);

void ProgressValue::Bind(engine::Fields& fields) { fields("lb_progress", lb_progress)("fillAmount", fillAmount); }

// Expects a fraction from 0 to 1; rounding down makes 0.999 read 99, not 100.
void ProgressValue::SetFinishPercent(float fraction) {
  if (fillAmount) fillAmount->set_fillAmount(fraction);
  if (lb_progress) lb_progress->SetText(std::to_string(static_cast<int>(std::floor(fraction * 100))));
}

}  // namespace Tessary::UI
