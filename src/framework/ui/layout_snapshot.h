#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace engine {
class RenderTarget;
}

namespace Game::UI {

/// A layout drawn once into a target of its own.
struct LayoutSnapshot {
  engine::Ref<engine::RenderTarget> target;
  /// The layout was found and drawn; otherwise the target holds only the clear background.
  bool drawn = false;
};

/// Draws a layout once, by a camera of its own that sees only the UI layer, into a new target of `width` × `height`
/// over a transparent white. A layout that does not load is logged with `who` in front. Needs the GPU.
LayoutSnapshot DrawLayoutOnce(std::string_view layout, int width, int height, std::string_view who);

}  // namespace Game::UI
