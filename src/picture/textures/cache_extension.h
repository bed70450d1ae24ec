#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loading/load_types.h"
#include "data/records/picture_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace Tessary::FD {
class TextureCache;
}

namespace Tessary {

/// Holds the one cache reference of the picture texture that its raw image shows, and gives it back when the image
/// shows something else or goes. A load that is overtaken by a newer one on the same image is dropped.
class TextureLoadAgent final : public engine::Component {
 public:
  /// Holds `entry` (already retained) in place of the one held before.
  void Hold(std::shared_ptr<FD::TextureCache> entry);
  void Drop();
  /// Starts a new load and answers its ticket; older tickets are stale from now on.
  int NextTicket() { return ++m_ticket; }
  bool IsCurrent(int ticket) const { return ticket == m_ticket; }

  void OnDestroy() override { Drop(); }

 private:
  std::shared_ptr<FD::TextureCache> m_entry;
  int m_ticket = 0;
};

/// Puts cached picture textures on raw images: from the texture cache, else from the picture's stored files. The
/// answer always comes on a later frame, with the texture or none.
class CacheExtension {
 public:
  using OnFinish = std::function<void(engine::Ref<engine::Texture>)>;

  /// The texture of that kind and aspect, set on the image when it arrives; nothing without an image.
  static void LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picName, PicTextureType tType,
                          PicAspectType aType, PicSourceType sType, LoadPriority priority, OnFinish onFinish);
  /// The best low-resolution picture: the painted thumbnail, else the unpainted one, in the picture's own aspect.
  static void LoadPictureSmart(engine::Ref<engine::RawImage> rawImage, const std::string& picName,
                               LoadPriority priority, OnFinish onFinish);
  /// Puts a texture on the image; none gives back the cached one.
  static void SetTexture(engine::Ref<engine::RawImage> rawImage, engine::Ref<engine::Texture> texture);

  /// The cached or stored texture of the picture, retained for the caller; none when there is neither.
  static std::shared_ptr<FD::TextureCache> Acquire(const std::string& picName, PicTextureType tType,
                                                   PicAspectType aType);

  CacheExtension() = delete;
};

}  // namespace Tessary
