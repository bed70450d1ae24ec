#pragma once

#include <cstdint>

namespace engine {

/// A count that goes up whenever the scene tree changes in a way that can change what lies under a point: a node is
/// added, removed, moved, resized, reordered, shown or hidden, or a component is added, enabled, disabled or removed.
/// What lies under a still pointer can only have changed when it did.
uint64_t TreeVersion();

/// A count that goes up whenever a node is added, removed, reordered, shown or hidden, a scene ends, or a component is
/// added, enabled, disabled or removed: what `TreeVersion` counts but a node moving or resizing. A list of what the
/// active tree holds, in tree order, stays right while it stands (a component marked for destruction stays in it until
/// the frame's end, as it stays in the tree).
uint64_t StructureVersion();

namespace detail {
/// Counts a change of the tree's structure made outside the node's own operations.
void StructureChanged();
}  // namespace detail

}  // namespace engine
