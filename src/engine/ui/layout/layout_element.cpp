/*
 * Stores the sizes as plain values for layouts to read, and asks for a rebuild when a setter
 * really changes one.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignore_layout_ == ignore) return;
  ignore_layout_ = ignore;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (priority_ == priority) return;
  priority_ = priority;
  SetDirty();
}

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetDirty() {
  // Changes made while inactive are not lost: OnEnable calls this again.
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetNode());
}

void LayoutElement::OnDisable() {
  // Marks the node directly, without SetDirty's active check, because this runs as the component
  // goes inactive; one that is being destroyed asks for nothing.
  if (!IsDestroying()) LayoutRebuilder::MarkLayoutForRebuild(GetNode());
}

void LayoutElement::Bind(Fields& fields) {
  fields("ignore_layout", ignore_layout_)("min_width", min_[0])("min_height", min_[1])(
      "preferred_width", preferred_[0])("preferred_height", preferred_[1])("flexible_width", flexible_[0])(
      "flexible_height", flexible_[1])("layout_priority", priority_);
}

}  // namespace engine
