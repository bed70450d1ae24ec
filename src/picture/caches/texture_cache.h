#pragma once

#include <string>

#include "data/records/picture_types.h"
#include "engine/core/object.h"

namespace Tessary::FD {

/// One texture of one picture in one kind and aspect, kept while anything holds it and for a short idle time after.
/// The entry owns the texture and destroys it with itself.
class TextureCache {
 public:
  TextureCache(std::string picNameID, PicTextureType tType, PicAspectType aType, engine::Ref<engine::Object> texture)
      : m_Texture(texture), m_PicNameID(std::move(picNameID)), m_PicTextureType(tType), m_PicAspectType(aType) {}

  /// How long an unheld texture of the kind stays.
  static float GetTimeCheckForRelease(PicTextureType type);

  void Retain();
  void Release();
  /// The entry cannot expire by time until `seconds` after this call.
  void SetProtectedTime(float seconds);
  /// Flags the entry when it has expired; `force` ignores idle time and protection.
  void Tick(bool force);
  void Destroy(bool immediately);

  int referenceCount() const { return m_ReferenceCount; }
  bool releaseFlag() const { return m_ReleaseFlag; }
  engine::Ref<engine::Object> GetTexture() const { return m_Texture; }
  const std::string& GetPicNameID() const { return m_PicNameID; }
  PicTextureType GetPicTextureType() const { return m_PicTextureType; }
  PicAspectType GetPicAspectType() const { return m_PicAspectType; }

 private:
  engine::Ref<engine::Object> m_Texture;
  std::string m_PicNameID;
  PicTextureType m_PicTextureType;
  PicAspectType m_PicAspectType;
  int m_ReferenceCount = 0;
  bool m_CheckRelease = false;
  double m_StartCheckTime = 0;
  float m_ProtectedTime = -1;
  double m_ProtectedStartTime = 0;
  bool m_ReleaseFlag = false;
};

}  // namespace Tessary::FD
