#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loading/load_types.h"
#include "engine/core/object.h"

namespace Tessary {

namespace FD {
class AssetbundleCache;
class ImageDataCache;
}  // namespace FD

/// The entry of an animated picture: its image data and its scene bundle, loaded at the same time, with one progress
/// for both. It answers once: with the data (and the bundle, when that came) as soon as both parts ended, or with
/// nothing when the image data failed or the load was aborted. A bundle that fails leaves the picture to enter
/// without its scene. What arrives after it answered, or after it is gone, is given back.
class ImageDataAndAPSceneBundleLoader final : public engine::Object {
 public:
  enum class LoadState { None = 0, Loading_net = 1, Loading_local = 2, Finish = 3 };
  /// (image data, scene bundle, can enter); each cache entry carries one reference for the receiver.
  using FinishCallback =
      std::function<void(std::shared_ptr<FD::ImageDataCache>, std::shared_ptr<FD::AssetbundleCache>, bool)>;

  ImageDataAndAPSceneBundleLoader(std::string picNameID, FinishCallback onFinish);
  ~ImageDataAndAPSceneBundleLoader() override;

  /// Begins both parts at the data layer.
  void Start(bool localOnly);
  /// At most once: aborts every part still loading; their answers then report the failure.
  void Abort();
  bool IsAnyPartLoadingFromNet() const;
  bool IsAborted() const { return m_IsAborted; }
  bool IsFinished() const { return m_IsFinished; }
  LoadState ImageDataState() const { return m_ImageData.state; }
  LoadState BundleState() const { return m_Bundle.state; }

  // The data layer's answers.
  void OnImageDataProgress(const LoadProgressInfo& info);
  void OnImageDataFinish(std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result);
  void OnBundleProgress(const LoadProgressInfo& info);
  void OnBundleFinish(std::shared_ptr<FD::AssetbundleCache> bundle, LoadResultInfo result);

 private:
  struct Part {
    bool started = false;
    LoadProgressInfo last;
    LoadState state = LoadState::None;
    bool Loading() const { return state == LoadState::Loading_net || state == LoadState::Loading_local; }
  };

  void OnPartProgress(Part& part, const LoadProgressInfo& info);
  void RaiseProgress() const;
  void CheckFinish();
  void ReportFailure();

  std::string m_PicNameID;
  FinishCallback m_OnFinish;
  Part m_ImageData;
  Part m_Bundle;
  std::shared_ptr<FD::ImageDataCache> m_LoadedImageData;
  std::shared_ptr<FD::AssetbundleCache> m_LoadedBundle;
  bool m_IsFinished = false;
  bool m_IsAborted = false;
  bool m_IsFailureReported = false;
};

}  // namespace Tessary
