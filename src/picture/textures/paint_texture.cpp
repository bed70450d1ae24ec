#include "picture/textures/paint_texture.h"

namespace Tessary {

PaintTexture::PaintTexture(int32_t width, int32_t height, engine::PixelFormat format, std::string name)
    : m_Pixels(engine::Image::Blank(width, height, format)), m_Width(width), m_Height(height), m_Name(std::move(name)) {
  // TODO: Texture::Create(width, height, format, {.mipmaps = false, .filter = Bilinear, .wrap = Clamp}) named
  // m_Name, writing into Texture::Pixels, once textures are on main.
}

bool PaintTexture::ApplyIfNeed() {
  if (m_IsDisposed || !m_IsDirty) return false;
  m_IsDirty = false;
  // TODO: Texture::Apply, without regenerating mipmaps.
  return true;
}

void PaintTexture::Dispose() {
  // TODO: engine::DestroyImmediate of the texture. The pixel memory goes with the last holder of the wrapper,
  // since a fill on the painting worker may still be writing it.
  m_IsDisposed = true;
}

}  // namespace Tessary
