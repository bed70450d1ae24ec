#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "device/packages/ya_config.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class AssetHandle;
class AssetPackage;
struct PackageServices;
}  // namespace engine

namespace Tessary {

/// The files that ship inside the app, from the resource "BuildinFileManifest" (a JSON object whose `BuildinFiles`
/// lists file names). Read once, on the first question; without the resource nothing is built in.
class StreamingAssetsHelper {
 public:
  static bool FileExists(std::string_view fileName);

 private:
  static void Init();
  static inline bool isInit = false;
  static inline std::unordered_set<std::string> cacheData;
};

/// Tells the package manager which files are built into the app; the package name plays no part.
class GameQueryServices {
 public:
  static bool QueryStreamingAssets(std::string_view packageName, std::string_view fileName);
};

/// The address of each file of a package: its host, "/" and the file name, from the main host and from the
/// fallback.
class RemoteServices {
 public:
  RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
      : m_DefaultHostServer(std::move(defaultHostServer)), m_FallbackHostServer(std::move(fallbackHostServer)) {}
  std::string GetRemoteMainURL(std::string_view fileName) const;
  std::string GetRemoteFallbackURL(std::string_view fileName) const;

 private:
  std::string m_DefaultHostServer;
  std::string m_FallbackHostServer;
};

/// The one place that talks to the engine's asset packages: downloads a package from its `YAConfig`, asks again for
/// a version that could not be had every 10 s, reports progress and the outcome on `YAResponse`, and loads single
/// assets from a ready package. Main thread.
///
///   YACenter::Instance()->StartYAssetTask(config);      // later: YAResponse::OnLoadYAFinish
///   auto panel = YACenter::Instance()->LoadAssetSync<engine::Node>("FlipCard", "Panel_Flip", true);
///   ...
///   if (panel.Release) panel.Release();
class YACenter final : public Game::EngineSingleton<YACenter> {
 public:
  static constexpr double kRetrySeconds = 10;
  static constexpr double kStepTimeoutSeconds = 60;

  /// Starts the download of a package that the manager does not hold yet; a config without name, CDN or path, or a
  /// package already there, does nothing and raises nothing.
  void StartYAssetTask(const YAConfig& config);

  /// The asset, or an empty result when the package is not ready, the asset is missing or it is no T. With
  /// `needInstantiate` the result is a copy of a layout asset.
  template <typename T>
  YAssetResult<T> LoadAssetSync(const std::string& packageName, const std::string& assetName, bool needInstantiate) {
    return Typed<T>(LoadAssetSync(packageName, assetName, needInstantiate, typeid(T), &IsA<T>));
  }
  /// The same across frames; `onFinish` is called once with the result, and never when no package download was
  /// asked for in this run.
  template <typename T>
  void LoadAssetAsync(const std::string& packageName, const std::string& assetName,
                      std::function<void(YAssetResult<T>)> onFinish, bool needInstantiate) {
    LoadAssetAsync(packageName, assetName, needInstantiate, typeid(T), &IsA<T>,
                   [onFinish = std::move(onFinish)](YAssetResult<engine::Object> result) {
                     if (onFinish) onFinish(Typed<T>(std::move(result)));
                   });
  }

  /// Unloads every loaded asset of the package, held or not.
  void ForceUnloadTargetPackage(const std::string& packageName);
  void ProgressCallBack(const std::string& packageName, float value);
  /// Writes the path of every asset of the package that bears `tag` to the log.
  void GetAssetInfosByTag(const std::string& packageName, const std::string& tag);

  bool IsInit() const { return mIsInit; }
  const std::vector<YAConfig>& RetryList() const { return retryList; }

  /// Whether an object is of the asked type.
  using TypeTest = bool (*)(const engine::Object*);
  YAssetResult<engine::Object> LoadAssetSync(const std::string& packageName, const std::string& assetName,
                                             bool needInstantiate, const std::type_info& type, TypeTest isType);
  void LoadAssetAsync(const std::string& packageName, const std::string& assetName, bool needInstantiate,
                      const std::type_info& type, TypeTest isType,
                      std::function<void(YAssetResult<engine::Object>)> onFinish);

 private:
  void OnInit() override {}
  void Update() override;
  engine::Routine DownloadRoutine(YAConfig config);
  static engine::Routine LoadAssetRoutine(std::string packageName, std::string assetName, bool needInstantiate,
                                          const std::type_info* type, TypeTest isType,
                                          std::function<void(YAssetResult<engine::Object>)> onFinish);
  static YAssetResult<engine::Object> Take(const std::string& packageName,
                                           const std::shared_ptr<engine::AssetHandle>& handle,
                                           engine::Ref<engine::Object> object, TypeTest isType);

  template <typename T>
  static bool IsA(const engine::Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
  }

  template <typename T>
  static YAssetResult<T> Typed(YAssetResult<engine::Object> result) {
    YAssetResult<T> typed;
    typed.Object = engine::Cast<T>(result.Object);
    typed.Release = std::move(result.Release);
    return typed;
  }

  bool mIsInit = false;
  float lastCheckTime = 0;
  std::vector<YAConfig> retryList;
};

}  // namespace Tessary
