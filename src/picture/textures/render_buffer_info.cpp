/*
 * Owns one or two render targets of equal size, without depth, which are made, exchanged, cleared
 * and freed together.
 */
#include "picture/textures/render_buffer_info.h"

#include <utility>

#include "engine/render/render_target.h"

namespace Tessary {
namespace {

engine::Ref<engine::RenderTarget> MakeTarget(int32_t width, int32_t height) {
  return engine::RenderTarget::Create(
      width, height, {.depth = false, .filter = engine::FilterMode::Bilinear, .wrap = engine::WrapMode::Clamp});
}

}  // namespace

void RenderBufferInfo::Create(int32_t width, int32_t height, bool doubleBuffer) {
  // Frees the targets of an earlier Create; otherwise a change from double to single buffering
  // would keep the old back buffer.
  Destroy();
  m_BufferWidth = width;
  m_BufferHeight = height;
  m_DoubleBuffer = doubleBuffer;
  m_FrontBuffer = MakeTarget(width, height);
  if (doubleBuffer) m_BackBuffer = MakeTarget(width, height);
}

void RenderBufferInfo::Destroy() {
  for (engine::Ref<engine::RenderTarget>* target : {&m_FrontBuffer, &m_BackBuffer}) {
    engine::DestroyImmediate(*target);
    *target = {};
  }
}

void RenderBufferInfo::SwapBuffer() {
  // Exchanges the two handles and copies no pixels; a single buffer stays in front.
  if (m_DoubleBuffer) std::swap(m_FrontBuffer, m_BackBuffer);
}

void RenderBufferInfo::ClearBuffer(engine::Color color) {
  engine::ActiveTargetScope scope;
  for (const engine::Ref<engine::RenderTarget>& target : {m_FrontBuffer, m_BackBuffer}) {
    // The back target is empty without double buffering, and both are before Create.
    if (target) target->Clear(color);
  }
}

}  // namespace Tessary
