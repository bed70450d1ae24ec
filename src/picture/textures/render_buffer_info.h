#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
class RenderTarget;
}  // namespace engine

namespace Tessary {

/// A render target, or a pair of them that swap as a double buffer: bilinear, clamped, without depth or mipmaps. The
/// engine's targets are RGBA32, the only format drawn into here.
class RenderBufferInfo {
 public:
  RenderBufferInfo() = default;
  ~RenderBufferInfo() { Destroy(); }
  RenderBufferInfo(const RenderBufferInfo&) = delete;
  RenderBufferInfo& operator=(const RenderBufferInfo&) = delete;

  /// Makes the front target, and the back one when `doubleBuffer`; what there was goes first.
  void Create(int32_t width, int32_t height, bool doubleBuffer);
  /// Destroys the front and then the back target.
  void Destroy();
  /// Exchanges front and back when double-buffered.
  void SwapBuffer();
  /// Clears colour and depth of both targets, leaving the active target as it was.
  void ClearBuffer(engine::Color color);

  const engine::Ref<engine::RenderTarget>& frontBuffer() const { return m_FrontBuffer; }
  const engine::Ref<engine::RenderTarget>& backBuffer() const { return m_BackBuffer; }
  int32_t bufferWidth() const { return m_BufferWidth; }
  int32_t bufferHeight() const { return m_BufferHeight; }
  bool doubleBuffer() const { return m_DoubleBuffer; }

 private:
  engine::Ref<engine::RenderTarget> m_FrontBuffer;
  engine::Ref<engine::RenderTarget> m_BackBuffer;
  int32_t m_BufferWidth = 0;
  int32_t m_BufferHeight = 0;
  bool m_DoubleBuffer = false;
};

}  // namespace Tessary
