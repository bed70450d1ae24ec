#include "picture/textures/paint_texture.h"

#include <thread>

#include "engine/render/texture.h"
#include "framework/threading/main_loop.h"

namespace Tessary {
namespace {

// The thread that makes paint textures; their engine textures belong to it.
std::thread::id MakerThread() {
  static const std::thread::id maker = std::this_thread::get_id();
  return maker;
}

}  // namespace

PaintTexture::PaintTexture(int32_t width, int32_t height, engine::PixelFormat format, std::string name)
    : m_Width(width), m_Height(height), m_Name(std::move(name)) {
  MakerThread();
  // A mask is read pixel by pixel: blending two regions' flags would mark neither. Its shaders unpack its bytes,
  // so that choosing a colour uploads the group's rectangles as they are rather than converted texel by texel.
  const bool mask = format == engine::PixelFormat::RGBA4444;
  // Paint textures have no mip levels: a tap uploads its rectangle and nothing else.
  m_TargetTex = engine::Texture::Create(width, height, format,
                                        {.mipmaps = false,
                                         .filter = mask ? engine::FilterMode::Point : engine::FilterMode::Bilinear,
                                         .packed_bytes = mask});
  m_Pixels = &m_TargetTex->Pixels();
  SetDirty();
}

PaintTexture::~PaintTexture() {
  if (std::this_thread::get_id() == MakerThread()) {
    engine::DestroyImmediate(m_TargetTex);
    return;
  }
  Game::MainLoop::DispatchMainQueue([texture = m_TargetTex] { engine::DestroyImmediate(texture); });
}

engine::Ref<engine::Texture> PaintTexture::GetTexture() const {
  if (m_IsDisposed) return {};
  return m_TargetTex;
}

void PaintTexture::SetDirty() {
  m_Dirty.Clear();
  m_Dirty.Add({0, 0, m_Width, m_Height});
}

void PaintTexture::SetDirty(const engine::IntRect& changed) {
  m_Dirty.Add(engine::Intersect(changed, {0, 0, m_Width, m_Height}));
}

bool PaintTexture::ApplyIfNeed() {
  if (m_IsDisposed || m_Dirty.empty()) return false;
  m_TargetTex->Apply(m_Dirty.Rects());
  m_Dirty.Clear();
  return true;
}

void PaintTexture::Dispose() { m_IsDisposed = true; }

}  // namespace Tessary
