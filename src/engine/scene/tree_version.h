#pragma once

#include <cstdint>

namespace engine {

/// A count that goes up whenever the scene tree changes in a way that can change what lies under a point: a node is
/// added, removed, moved, resized, reordered, shown or hidden, or a component is added, enabled, disabled or removed.
/// What lies under a still pointer can only have changed when it did.
uint64_t TreeVersion();

}  // namespace engine
