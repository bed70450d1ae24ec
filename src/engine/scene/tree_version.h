#pragma once

#include <cstdint>

namespace engine {

/// A count that goes up whenever the scene tree changes in a way that can change what lies under a point: a node is
/// added, removed, moved, resized, reordered, shown or hidden, or a component is added, enabled, disabled or removed.
/// What lies under a still pointer can only have changed when it did.
uint64_t TreeVersion();

/// A count that goes up whenever a node is added, removed, reordered, shown or hidden, a scene ends, a component is
/// added, enabled, disabled or removed, or `NoteTreeChange` is called: what `TreeVersion` counts but a node moving or
/// resizing. A list of what the active tree holds, in tree order, stays right while it stands (a component marked for
/// destruction stays in it until the frame's end, as it stays in the tree).
uint64_t StructureVersion();

/// Counts a change that is none of a node's own but can still change what lies under a point: a graphic that starts
/// or stops catching touches, a group that starts or stops letting them through, a canvas that takes another order,
/// a scene that ends.
void NoteTreeChange();

}  // namespace engine
