/*
 * Fits a root canvas to the screen by turning the screen size and a design size into one scale
 * factor. The setters, OnEnable and the per-frame Update all lead to Apply, which writes the
 * factor and the resulting size to the Canvas and Node it sits on. The tablet and notch overrides
 * are static, so they hold for all scalers at once.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

ENGINE_COMPONENT(CanvasScaler);

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
  reference_resolution_ = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.f, 1.f);
  Apply();
}

bool CanvasScaler::IsTablet() {
  if (forced_tablet_) return *forced_tablet_;
  const glm::vec2 screen = Screen::Size();
  return screen.y > 0 && screen.x / screen.y >= kTabletAspect;
}

void CanvasScaler::ForceTablet(std::optional<bool> tablet) { forced_tablet_ = tablet; }
bool CanvasScaler::HasNotch() { return forced_notch_.value_or(false); }
void CanvasScaler::ForceNotch(std::optional<bool> notch) { forced_notch_ = notch; }

glm::vec2 CanvasScaler::DesignSize() const {
  glm::vec2 design = reference_resolution_;
  if (IsTablet()) design.x = kTabletDesignWidth;
  return design;
}

float CanvasScaler::ScaleFactor() const {
  const glm::vec2 screen = Screen::Size();
  const glm::vec2 design = DesignSize();
  // A zero side has no finite logarithm; answering 1 also keeps the division in CanvasSize
  // defined.
  if (screen.x <= 0 || screen.y <= 0 || design.x <= 0 || design.y <= 0) return 1;
  // Example: a 1080 x 3840 screen against a 1080 x 1920 design gives 0 by width and 1 by height;
  // at match 0.5 the factor is 2^0.5, about 1.41.
  const float by_width = std::log2(screen.x / design.x);
  const float by_height = std::log2(screen.y / design.y);
  return std::exp2(by_width + (by_height - by_width) * match_);
}

glm::vec2 CanvasScaler::CanvasSize() const { return Screen::Size() / ScaleFactor(); }
glm::vec2 CanvasScaler::ScreenSize() const { return Screen::Size(); }

glm::vec2 CanvasScaler::CanvasToScreenRatio() const {
  const glm::vec2 screen = Screen::Size();
  return screen.x > 0 && screen.y > 0 ? CanvasSize() / screen : glm::vec2(1);
}

void CanvasScaler::Apply() {
  if (!IsActiveAndEnabled()) return;
  Ref<Canvas> canvas = GetNode().GetComponent<Canvas>();
  if (!canvas || !canvas->IsRoot()) return;
  const float factor = ScaleFactor();
  // Update comes here each frame, so the setters are called only on a change.
  if (canvas->ScaleFactor() != factor) canvas->SetScaleFactor(factor);
  // The canvas spans the screen; set it at once, so that rectangles read right in this very frame.
  Node& node = GetNode();
  if (node.SizeDelta() != CanvasSize()) node.SetSizeDelta(CanvasSize());
}

void CanvasScaler::OnEnable() { Apply(); }
void CanvasScaler::Update() { Apply(); }

void CanvasScaler::Bind(Fields& fields) { fields("reference_resolution", reference_resolution_)("match", match_); }

}  // namespace engine
