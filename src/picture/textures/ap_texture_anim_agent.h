#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class LoadRequest;
class RawImage;
}  // namespace engine

namespace Tessary::FD {
class AssetbundleCache;
}

namespace Tessary {

/// The frames of an animated picture's thumbnail, as its frame-animation bundle holds them: a small JSON file
/// ("fps", "animType", "textures") whose texture names are resolved in the same bundle.
class APFrameAnimData final : public engine::Object {
 public:
  enum class AnimType : int { Loop = 0, PingPong = 1 };

  float fps = 0;
  AnimType animType = AnimType::Loop;
  std::vector<engine::Ref<engine::Texture>> textures;
};

/// Plays an animated picture's line or coloured frame animation in the raw image beside it, holding the bundle's
/// cache entry while it plays.
class APTextureAnimAgent final : public engine::Component {
 public:
  enum class State : int { None = 0, Loading = 1, Playing = 2 };

  static constexpr int kNoCallbackID = -9999;

  void Init();
  void LoadAndPlayAnim(const std::string& picNameID, bool isColor, std::function<void()> onPlayAnim);
  void StartPlay();
  void StopPlay();
  void ResetAnimParams();
  void StopAndRelease();

  State state() const { return m_State; }
  int currentFrame() const { return m_CurFrame; }

  void Update() override;
  void OnDestroy() override { StopAndRelease(); }
  /// An agent on an object that never woke gets no `OnDestroy`: it still gives the bundle back.
  ~APTextureAnimAgent() override { ReleaseBundle(); }

  /// The frame that `played` frames into the animation shows, for `count` textures.
  static int FrameAt(APFrameAnimData::AnimType type, int played, int current, int count);

 private:
  void OnBundleLoaded(std::shared_ptr<FD::AssetbundleCache> cache, int callbackID);
  void OnAnimDataLoaded(engine::Ref<APFrameAnimData> data);
  void ReleaseBundle();

  static int APTextureLoadCallbackIDGenerator;

  engine::Ref<engine::RawImage> m_RawImage;
  bool m_IsInit = false;
  bool m_IsStart = false;
  float m_Timer = 0;
  int m_TotalFrames = 0;
  int m_CurFrame = 0;
  std::shared_ptr<FD::AssetbundleCache> m_BundleCache;
  engine::Ref<APFrameAnimData> m_AnimData;
  std::string m_PicNameID;
  bool m_IsColor = false;
  int m_CurrentCallbackID = kNoCallbackID;
  State m_State = State::None;
  std::function<void()> m_OnPlayAnim;
};

}  // namespace Tessary
