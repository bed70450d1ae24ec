#pragma once

#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// Fits a button row of the unlock tips: a label wider than `maxWidth` wraps and shrinks down to half its size
/// instead of widening the row; then the row's children are laid side by side with `gap` between them.
void FitTipRow(engine::Ref<engine::Node> row, float maxWidth, float gap);

/// Lays the active children of a row side by side with `gap` between them, the whole centred on the row; a label
/// counts at its text's width when `useTextSize` is set, and is sized to it.
void LayoutRowCentred(engine::Ref<engine::Node> row, float gap, bool useTextSize);

/// Interactable or not, for a node that holds a button.
void SetButtonInteractable(engine::Ref<engine::Node> button, bool interactable);

}  // namespace Tessary::UI
