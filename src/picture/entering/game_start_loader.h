#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loading/load_types.h"
#include "engine/core/object.h"

namespace Tessary {

struct ImageData;
class ImageDataAndAPSceneBundleLoader;
namespace FD {
class AssetbundleCache;
class ImageDataCache;
}  // namespace FD

/// One request to enter a picture: it loads the picture's container through the data layer (an animated picture's
/// scene bundle at the same time) and then hands it to painting, at once or, when a start event is awaited (a
/// rewarded video plays first), when that event comes. A stopped loader never enters: whatever it loaded afterwards
/// is given back.
class GameStartLoader final : public engine::Object {
 public:
  explicit GameStartLoader(std::string picNameID);
  ~GameStartLoader() override;

  /// `startPaintOnFinish` false makes the loader wait for `TryEnterGameOnEvent`.
  void Start(bool localOnly, bool startPaintOnFinish);
  /// The start event: enters with the kept data, or lets the load enter as soon as it finishes.
  void TryEnterGameOnEvent();
  /// Cancels, at most once: aborts a download, and leaves the picture Idle.
  void ForceStop();
  /// Gives back what the loader keeps. The controller calls it when it drops the loader.
  void Dispose();

  // The data layer's answers.
  void OnLoadProgress(const LoadProgressInfo& info);
  void OnLoadFinish(std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result);
  /// The combined load's answer; `canEnter` false when it failed or was aborted.
  void OnCombinedLoadFinish(std::shared_ptr<FD::ImageDataCache> cache, std::shared_ptr<FD::AssetbundleCache> bundle,
                            bool canEnter);

  /// Raises the load progress that the loading screen shows.
  static void RaiseProgress(bool isNet, bool isOnStart, float progress);

  const std::string& PicNameID() const { return m_PicNameID; }
  bool IsFinishLoad() const { return m_IsFinishLoad; }
  bool IsWaiting() const { return m_ShouldWaitingStartPaintEvent; }
  bool IsForceStopped() const { return m_IsForceStopped; }
  bool HasKeptData() const { return static_cast<bool>(m_ImageData_temp); }
  bool HasKeptSceneBundle() const { return static_cast<bool>(m_APSceneBundle_temp); }
  /// The combined load of an animated picture, while it lasts; none for a still picture.
  ImageDataAndAPSceneBundleLoader* CombinedLoader() const { return m_ImageDataAndAPSceneBundleLoader.get(); }

 private:
  void StartCombinedLoad(bool localOnly);
  void Enter(std::shared_ptr<FD::ImageDataCache> cache, std::shared_ptr<FD::AssetbundleCache> bundle);
  static void ReleaseSceneBundle(std::shared_ptr<FD::AssetbundleCache> bundle);

  std::string m_PicNameID;
  bool m_ShouldWaitingStartPaintEvent = false;
  bool m_IsFinishLoad = false;
  bool m_IsForceStopped = false;
  std::unique_ptr<ImageDataAndAPSceneBundleLoader> m_ImageDataAndAPSceneBundleLoader;
  std::shared_ptr<FD::ImageDataCache> m_ImageData_temp;
  std::shared_ptr<FD::AssetbundleCache> m_APSceneBundle_temp;
};

}  // namespace Tessary
