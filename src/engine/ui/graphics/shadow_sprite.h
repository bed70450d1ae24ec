#pragma once

#include <span>

#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/io/image.h"

namespace engine {

/// One rounded layer of a soft shadow: its insets from the card that it lies under (left, bottom, right, top, as a
/// layout's offsets; negative reaches out), its corner radius and its colour.
struct ShadowLayer {
  glm::vec4 insets{0};
  float radius = 0;
  Color color = Color::kClear;
};

/// The layers of a shadow drawn once, into an image that a sliced image stretches over any card at least as large as
/// its border: `insets` are the offsets of that image from the card, and `border` (left, bottom, right, top) keeps
/// every rounded corner unscaled; slicing stretches the flat run between them.
struct ShadowImage {
  Image image;
  glm::vec4 insets{0};
  glm::vec4 border{0};
};

/// Draws `layers`, the first lowest, each anti-aliased over one texel as the UI shader rounds corners over one pixel,
/// in colours multiplied by their alpha (drawn with ui/parts/premultiplied), so that filtering leaves no dark rims.
ShadowImage DrawShadow(std::span<const ShadowLayer> layers);

}  // namespace engine
