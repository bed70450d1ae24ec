#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A page of the shared glyph atlas as a texture, brought up to date first by uploading only what changed on it
/// since the last call.
Ref<Texture> GlyphPageTexture(int page);

}  // namespace engine
