#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "framework/singleton/engine_singleton.h"

namespace Tessary {

namespace FD {
class AssetbundleCache;
}  // namespace FD

/// Fetches picture assets one at a time without holding up the player: the scene bundle of an animated picture that
/// was entered without one, retried every frame until it arrives, and the thumbnails that lists want ahead of time,
/// a failed one going to the back of the queue.
class GameAssetBackgroundLoader final : public Game::EngineSingleton<GameAssetBackgroundLoader> {
 public:
  /// Asks for the picture's scene bundle, unless one is asked for already or held.
  void StartLoadAPSceneBundle(std::string_view picNameID);
  /// Aborts a bundle download in flight, gives back the held bundle and forgets the request.
  void StopLoadAPSceneBundleAndRelease();
  /// Queues the picture's thumbnail, once.
  void LoadImageIcon(std::string_view picNameID);

  bool IsAPSceneBundleRequested() const { return m_StartAPSceneBundleLoading; }
  bool IsAPSceneBundleLoading() const { return m_IsAPSceneBundleLoading; }
  bool HasAPSceneBundle() const { return static_cast<bool>(m_APSceneBundleCache); }
  const std::deque<std::string>& ImageIconQueue() const { return m_ImageIconLoadQueue; }

  /// The data layer's answers.
  void OnAPSceneBundleLoaded(std::shared_ptr<FD::AssetbundleCache> bundle);
  void OnImageIconLoaded(bool success);

  void Update() override;
  void OnDestroy() override;

 private:
  void OnInit() override;

  bool m_StartAPSceneBundleLoading = false;
  bool m_IsAPSceneBundleLoading = false;
  std::string m_PicNameID;
  std::shared_ptr<FD::AssetbundleCache> m_APSceneBundleCache;
  bool m_IsImageIconLoading = false;
  std::deque<std::string> m_ImageIconLoadQueue;
};

}  // namespace Tessary
