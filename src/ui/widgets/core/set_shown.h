#pragma once

#include "engine/scene/node.h"

namespace Tessary::UI {

/// Shows or hides a node that a layout may leave out; nothing happens without one.
inline void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (engine::Node* found = node.Get()) found->SetActive(shown);
}

/// Shows or hides the node of a component that a layout may leave out.
template <typename T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (T* found = part.Get()) found->GetNode().SetActive(shown);
}

}  // namespace Tessary::UI
