#include "picture/caches/image_data_cache.h"

#include "engine/core/time.h"
#include "picture/container/image_data.h"

namespace Tessary::FD {

ImageDataCache::ImageDataCache(std::string picNameID, std::shared_ptr<ImageData> imageData)
    : m_ImageData(std::move(imageData)),
      m_PicNameID(std::move(picNameID)),
      m_LastRetainTime(engine::Time::GameTime()) {}

void ImageDataCache::Retain() {
  ++m_ReferenceCount;
  m_CheckRelease = false;
  m_ReleaseFlag = false;
  m_LastRetainTime = engine::Time::GameTime();
}

void ImageDataCache::Release() {
  if (m_ReferenceCount > 0) --m_ReferenceCount;
  if (m_ReferenceCount == 0 && !m_CheckRelease) {
    m_CheckRelease = true;
    m_StartCheckTime = engine::Time::GameTime();
  }
}

void ImageDataCache::ForceMarkRelease() {
  m_ReferenceCount = 0;
  if (!m_CheckRelease) {
    m_CheckRelease = true;
    m_StartCheckTime = engine::Time::GameTime();
  }
  m_ReleaseFlag = true;
}

void ImageDataCache::Tick() {
  if (m_ReleaseFlag) return;
  if (m_CheckRelease && engine::Time::GameTime() - m_StartCheckTime > kReleaseSeconds) m_ReleaseFlag = true;
}

}  // namespace Tessary::FD
