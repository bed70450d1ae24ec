#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"

namespace engine {

/// One corner of a triangle as shaders take it: `a_position`, `a_uv`, `a_color`, `a_uv1` and `a_uv2`. The last two
/// are free for a shader's own use; the UI shader reads a rounded rectangle from them (see `UIVertex`).
struct Vertex {
  glm::vec3 position{0, 0, 0};
  glm::vec2 uv{0, 0};
  Color color;
  glm::vec4 uv1{0, 0, 0, 0};
  glm::vec4 uv2{0, 0, 0, 0};
};

}  // namespace engine
