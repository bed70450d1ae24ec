#include "picture/caches/texture_cache.h"

#include "engine/core/time.h"

namespace Tessary::FD {

float TextureCache::GetTimeCheckForRelease(PicTextureType type) {
  switch (type) {
    case PicTextureType::NoPaint_Middle:
      return 1.0f;
    case PicTextureType::NoPaint_High:
    case PicTextureType::Paint_High:
      return 0.5f;
    default:
      return 1.5f;
  }
}

void TextureCache::Retain() {
  ++m_ReferenceCount;
  m_CheckRelease = false;
  m_ReleaseFlag = false;
}

void TextureCache::Release() {
  if (m_ReferenceCount > 0) --m_ReferenceCount;
  if (m_ReferenceCount == 0 && !m_CheckRelease) {
    m_CheckRelease = true;
    m_StartCheckTime = engine::Time::GameTime();
  }
}

void TextureCache::SetProtectedTime(float seconds) {
  m_ProtectedTime = seconds;
  m_ProtectedStartTime = engine::Time::GameTime();
}

void TextureCache::Tick(bool force) {
  if (m_ReleaseFlag) return;
  if (force) {
    if (m_CheckRelease) m_ReleaseFlag = true;
    return;
  }
  const double now = engine::Time::GameTime();
  if (now - m_ProtectedStartTime < m_ProtectedTime) return;
  if (m_CheckRelease && now - m_StartCheckTime > GetTimeCheckForRelease(m_PicTextureType)) m_ReleaseFlag = true;
}

void TextureCache::Destroy(bool immediately) {
  if (immediately) {
    engine::DestroyImmediate(m_Texture);
  } else {
    engine::Destroy(m_Texture);
  }
  m_Texture.Reset();
}

}  // namespace Tessary::FD
