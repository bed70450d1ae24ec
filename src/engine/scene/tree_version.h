#pragma once

#include <cstdint>

namespace engine {

/// A count that goes up whenever the scene tree changes in a way that can change what lies under a point: a node is
/// added, removed, moved, resized, reordered, shown or hidden, or a component is added, enabled, disabled or removed.
/// What lies under a still pointer can only have changed when it did.
uint64_t TreeVersion();

/// Counts a change that is none of a node's own but can still change what lies under a point: a graphic that starts
/// or stops catching touches, a group that starts or stops letting them through, a canvas that takes another order.
void NoteTreeChange();

}  // namespace engine
