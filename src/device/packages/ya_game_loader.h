#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "device/packages/ya_center.h"
#include "device/packages/ya_config.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

/// The app's downloadable packages.
enum class GameYAPackage : int { YA_STORAGEGAME = 0, QVTest = 1, FlipCard = 2, Easter = 3 };

/// The table of the app's asset packages and the front through which the activities reach them: starts a package's
/// download, keeps one ready and one progress callback per package until its download ends, and forwards asset
/// loads. Main thread.
///
///   YAGameLoader::Instance()->InitLoader(GameYAPackage::FlipCard, {this, [](bool ok) { ... }}, nullptr);
///   auto card = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::FlipCard, "Card", true);
class YAGameLoader final : public Game::EngineSingleton<YAGameLoader> {
 public:
  /// Starts the package's download. The first ready callback of a package stays until its download ends; later ones
  /// are dropped, as are later progress callbacks.
  void InitLoader(GameYAPackage package, std::function<void(bool)> onFinish, std::function<void(float)> onProgress);
  /// None for a package outside the table, else the answer of `YACenter::LoadAssetSync`.
  template <typename T>
  std::optional<YAssetResult<T>> LoadYAssetSync(GameYAPackage package, const std::string& assetName,
                                                bool needInstantiate) {
    const YAConfig* config = ConfigOf(package);
    if (!config) return std::nullopt;
    return YACenter::Instance()->LoadAssetSync<T>(config->YAPackageName, assetName, needInstantiate);
  }
  template <typename T>
  void LoadYAssetAsync(GameYAPackage package, const std::string& assetName,
                       std::function<void(YAssetResult<T>)> onFinish, bool needInstantiate) {
    const YAConfig* config = ConfigOf(package);
    if (!config) return;
    YACenter::Instance()->LoadAssetAsync<T>(config->YAPackageName, assetName, std::move(onFinish), needInstantiate);
  }
  void ForceUnloadTargetPackage(GameYAPackage package);

  /// The package's entry of the table, or null.
  const YAConfig* ConfigOf(GameYAPackage package) const;
  /// "Android" on Android, "iOS" everywhere else.
  static std::string PlatformFolder();

 private:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadYAFinish(const OnLoadYAFinishArgs& args);
  void OnLoadYAProgress(const std::string& packageName, float value);

  std::map<GameYAPackage, YAConfig> mYAConfigDict;
  std::map<std::string, std::function<void(bool)>> mInitCallBackDict;
  std::map<std::string, std::function<void(float)>> mProgressCallBackDict;
  bool listening_ = false;
};

}  // namespace Tessary
