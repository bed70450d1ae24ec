/*
 * Sizes a node to the minimum or preferred size of its content, each axis by its own mode.
 * Changing a mode or enabling the component marks the layout for a rebuild; the resizing itself
 * happens in Fit, one axis per call, 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine {

ENGINE_COMPONENT(ContentSizeFitter);
ENGINE_ENUM(ContentSizeFitter::FitMode, {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                         {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (fit_[0] == mode) return;
  fit_[0] = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (fit_[1] == mode) return;
  fit_[1] = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  Node& node = GetNode();
  const float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::MinSize(node, axis) : LayoutUtility::PreferredSize(node, axis);
  // A node that already has the size is left untouched.
  if (node.Size()[axis] != size) node.SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
  // A mode changed while inactive is just stored; OnEnable marks the layout later, so the change
  // still takes effect.
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetNode());
}

void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::Watch(*this);
  SetDirty();
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unwatch(*this); }

void ContentSizeFitter::Bind(Fields& fields) { fields("horizontal_fit", fit_[0])("vertical_fit", fit_[1]); }

}  // namespace engine
