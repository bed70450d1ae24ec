#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/singleton/engine_singleton.h"

namespace Tessary {

namespace FD {
class AssetbundleCache;
}  // namespace FD

/// Fetches picture assets one at a time without holding up the player: the scene bundle of an animated picture that
/// was entered without one, asked for again until it arrives, and the thumbnails that lists want ahead of time, a
/// failed one going to the back of the queue. Whatever failed rests a while before it is asked for again: the loads
/// beneath have made their own retries already, and a file that the CDN keeps refusing or sends broken must not be
/// downloaded over and over at the frame rate.
class GameAssetBackgroundLoader final : public Game::EngineSingleton<GameAssetBackgroundLoader> {
 public:
  /// Game seconds between a failed fetch and the next ask for the same asset.
  static constexpr double kRetryPauseSeconds = 10;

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
  /// The first queued thumbnail that is not resting after a failure, or the queue's end.
  std::deque<std::string>::iterator NextDueIcon(double now);

  bool m_StartAPSceneBundleLoading = false;
  bool m_IsAPSceneBundleLoading = false;
  std::string m_PicNameID;
  std::shared_ptr<FD::AssetbundleCache> m_APSceneBundleCache;
  double m_APSceneBundleRetryTime = 0;  // Game time before which a failed bundle is not asked for again.
  bool m_IsImageIconLoading = false;
  std::string m_LoadingImageIcon;  // The thumbnail in flight.
  std::deque<std::string> m_ImageIconLoadQueue;
  std::unordered_map<std::string, double> m_ImageIconRetryTime;  // Failed thumbnails and when they may go again.
};

}  // namespace Tessary
