#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/loading/load_types.h"
#include "data/records/picture_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/singleton/singleton.h"

namespace engine {
class RawImage;
}

namespace Tessary::FD {
class TextureCache;
}

namespace Tessary {

/// What a screen learns with a loaded picture texture.
struct PictureLoadContextInfo {
  /// The kind that was delivered.
  PicTextureType picTexType = PicTextureType::NoPaint_Low;
  /// The picture is finished but its painted textures must be rebuilt.
  bool needRecover = false;
};

enum class TextureSizeAdaptStyle : int { Center = 0, Top = 1, Bottom = 2 };

/// A widget part that fits the image it shows to a texture of a given size.
class ITextureSizeAdaptor {
 public:
  virtual ~ITextureSizeAdaptor() = default;
  virtual void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle adaptStyle) = 0;
};

/// Sits on a raw image's node and holds exactly one cache reference of the picture texture it shows: it loads by
/// picture id and kind, gives the reference back when the image shows something else or goes, and drops every
/// result of a load that a newer one overtook.
class TextureLoadAgent final : public engine::Component {
 public:
  using OnFinish = std::function<void(engine::Ref<engine::Texture>, LoadResultType)>;

  static constexpr int kNoCallbackID = -9999;

  /// Registers with the agent manager; later calls do nothing.
  void Init();
  void LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType, PicSourceType sType,
                   LoadPriority priority, bool recoverFromNetIfNotExist, OnFinish onFinish);
  /// Plays the animated picture's frame animation; the static texture goes once it plays.
  void LoadAndPlayAPAnim(const std::string& picNameID, bool isColor);
  /// Settles the held reference before `texture` (or none) is shown.
  void OnSetTexture(const engine::Ref<engine::Texture>& texture);

  const std::string& currentPicNameID() const { return m_PicNameID; }
  PicTextureType currentPicTextureType() const { return m_PicTextureType; }
  PicAspectType currentPicAspectType() const { return m_PicAspectType; }
  PicSourceType currentPicSourceType() const { return m_PicSourceType; }
  bool IsLoading() const { return m_IsLoading; }
  /// The cache entry held, for tests and the debug panel.
  const std::shared_ptr<FD::TextureCache>& heldCache() const { return m_CurTextureCache; }

  void OnDestroy() override;
  /// An agent on an object that never woke gets no `OnDestroy`: it still leaves the registry and lets go.
  ~TextureLoadAgent() override;

 private:
  void OnLoaded(std::shared_ptr<FD::TextureCache> cache, LoadResultType result, int callbackID);
  void ReleaseHeld();
  void AbortLoading();
  void DropStaticTexture();

  static int TextureLoadCallbackIDGenerator;

  std::shared_ptr<FD::TextureCache> m_CurTextureCache;
  std::string m_PicNameID;
  PicTextureType m_PicTextureType = PicTextureType::NoPaint_Low;
  PicAspectType m_PicAspectType = PicAspectType::Normal;
  PicSourceType m_PicSourceType = PicSourceType::Default;
  bool m_IsLoading = false;
  bool m_IsInit = false;
  OnFinish m_OnFinishCallback;
  int m_CurrentCallbackID = kNoCallbackID;
};

/// Every initialised texture load agent, for clearing them all at once.
class TextureLoadAgentManager final : public Game::Singleton<TextureLoadAgentManager> {
 public:
  void Add(TextureLoadAgent* agent) { m_Agents.insert(agent); }
  void Remove(TextureLoadAgent* agent) { m_Agents.erase(agent); }
  /// Every agent (or each one `predicate` accepts) gives its texture back and its image goes blank.
  void RemoveAllTextures(const std::function<bool(const TextureLoadAgent&)>& predicate = {});
  size_t Count() const { return m_Agents.size(); }

 private:
  friend class Game::Singleton<TextureLoadAgentManager>;
  void OnInit() override {}

  std::set<TextureLoadAgent*> m_Agents;
};

/// Puts cached picture textures on raw images through each image's load agent. A missing image does nothing.
class CacheExtension {
 public:
  using OnFinish = std::function<void(engine::Ref<engine::Texture>, PictureLoadContextInfo)>;

  /// That texture of the picture, set on the image when it arrives.
  static void LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID, PicTextureType tType,
                          PicAspectType aType, PicSourceType sType, LoadPriority priority,
                          bool recoverFromNetIfNotExist, OnFinish onFinish);
  static void LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID, PicTextureType tType,
                          PicAspectType aType, PicSourceType sType, LoadPriority priority, OnFinish onFinish) {
    LoadPicture(rawImage, picNameID, tType, aType, sType, priority, false, std::move(onFinish));
  }
  static void LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID, PicTextureType tType,
                          PicSourceType sType, OnFinish onFinish) {
    LoadPicture(rawImage, picNameID, tType, PicAspectType::Normal, sType, LoadPriority::Normal, false,
                std::move(onFinish));
  }
  /// The painted thumbnail in the picture's own aspect, else the blank one in `aType`.
  static void LoadPictureSmart(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                               PicAspectType aType, PicSourceType sType, LoadPriority priority,
                               bool recoverFromNetIfNotExist, OnFinish onFinish);
  static void LoadPictureSmart(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                               LoadPriority priority, OnFinish onFinish) {
    LoadPictureSmart(rawImage, picNameID, PicAspectType::Normal, PicSourceType::Default, priority, false,
                     std::move(onFinish));
  }
  /// Plays the animated picture's line or coloured frame animation in the image.
  static void LoadAndPlayAPAnimation(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                                     bool isColor);
  /// Shows any texture (or none) on the image and settles the agent's cache reference.
  static void SetTexture(engine::Ref<engine::RawImage> rawImage, engine::Ref<engine::Texture> texture,
                         bool tryAdaptTextureSize = false,
                         TextureSizeAdaptStyle adaptStyle = TextureSizeAdaptStyle::Center);

  CacheExtension() = delete;

 private:
  static engine::Ref<TextureLoadAgent> AgentOf(const engine::Ref<engine::RawImage>& rawImage);
};

}  // namespace Tessary
