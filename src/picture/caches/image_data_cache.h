#pragma once

#include <memory>
#include <string>

namespace Tessary {
struct ImageData;
}

namespace Tessary::FD {

/// The decoded picture container of one picture. Holders share the entry and its data, so a replaced or dropped
/// entry stays whole for whoever still holds it.
class ImageDataCache {
 public:
  static constexpr float kReleaseSeconds = 2.0f;

  ImageDataCache(std::string picNameID, std::shared_ptr<ImageData> imageData);

  void Retain();
  void Release();
  /// Count to 0, idle timer running, flagged.
  void ForceMarkRelease();
  void Tick();
  void Destroy() { m_ImageData.reset(); }

  int referenceCount() const { return m_ReferenceCount; }
  bool releaseFlag() const { return m_ReleaseFlag; }
  const std::shared_ptr<ImageData>& GetImageData() const { return m_ImageData; }
  const std::string& GetPicNameID() const { return m_PicNameID; }

 private:
  std::shared_ptr<ImageData> m_ImageData;
  std::string m_PicNameID;
  int m_ReferenceCount = 0;
  double m_LastRetainTime = 0;
  bool m_CheckRelease = false;
  double m_StartCheckTime = 0;
  bool m_ReleaseFlag = false;
};

}  // namespace Tessary::FD
