#pragma once

#include <glm/vec4.hpp>

#include "engine/core/object.h"

namespace engine {

struct Rect;
struct UIMesh;
class Material;

/// Gives every vertex of `mesh` the rounded rectangle that the default UI shader cuts out: `rect` in node units, with
/// `radii` (top-left, top-right, bottom-right, bottom-left), each at most half the shorter side.
void ApplyCornerRadii(UIMesh& mesh, const Rect& rect, glm::vec4 radii);

/// The material that UI graphics draw with when they have none of their own.
Ref<Material> DefaultUIMaterial();
/// The same in greys, for the grey filter.
Ref<Material> GreyUIMaterial();

}  // namespace engine
