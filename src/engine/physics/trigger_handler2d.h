#pragma once

#include "engine/core/object.h"

namespace engine {

class Collider2D;

/// A component that hears when a trigger on its node, or on a collider that its node's body carries, starts or stops
/// overlapping another collider, or when its own collider enters or leaves a trigger. Calls come after the physics
/// step, so a handler may change body types or destroy things. `other` may read as empty when it was destroyed.
/// At least one of the two colliders must belong to a body, of any type; colliders of one body never meet.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Ref<Collider2D> other) = 0;
  virtual void OnTriggerExit2D(Ref<Collider2D> other) = 0;
};

}  // namespace engine
