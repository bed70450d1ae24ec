#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loading/load_types.h"
#include "engine/core/object.h"

namespace Tessary {

struct ImageData;
namespace FD {
class ImageDataCache;
}  // namespace FD

/// What entering needs of the painting, which lives a level above: its controller installs these when it starts.
struct PaintEntry {
  /// Whether the painting can take a picture now (it paints none).
  bool (*isIdle)() = nullptr;
  /// Sets the painting up for the picture and starts it; `onPainting` runs once the picture can be painted.
  void (*start)(const std::string& picNameID, std::shared_ptr<const ImageData> imageData,
                engine::Ref<engine::Object> sceneBundle, std::function<void()> onPainting) = nullptr;
};

/// One request to enter a picture: it loads the picture's container through the data layer and then hands it to
/// painting, at once or, when a start event is awaited (a rewarded video plays first), when that event comes. A
/// stopped loader never enters: whatever it loaded afterwards is given back.
class GameStartLoader final : public engine::Object {
 public:
  static inline PaintEntry paintEntry;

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

  const std::string& PicNameID() const { return m_PicNameID; }
  bool IsFinishLoad() const { return m_IsFinishLoad; }
  bool IsWaiting() const { return m_ShouldWaitingStartPaintEvent; }
  bool IsForceStopped() const { return m_IsForceStopped; }
  bool HasKeptData() const { return static_cast<bool>(m_ImageData_temp); }

 private:
  void Enter(std::shared_ptr<FD::ImageDataCache> cache);
  void RaiseProgress(bool isNet, bool isOnStart, float progress);

  std::string m_PicNameID;
  bool m_ShouldWaitingStartPaintEvent = false;
  bool m_IsFinishLoad = false;
  bool m_IsForceStopped = false;
  std::shared_ptr<FD::ImageDataCache> m_ImageData_temp;
  // TODO: m_ImageDataAndAPSceneBundleLoader and m_APSceneBundle_temp, the combined load of an animated picture,
  // once DataManager::LoadAssetbundle exists; until then an animated picture enters without its scene.
};

}  // namespace Tessary
