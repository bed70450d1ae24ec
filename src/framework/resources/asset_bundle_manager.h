#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/resources/asset_config.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class Bundle;
}

namespace Game {

/// Which resource paths live in which bundle, and the bundles themselves once loaded. The configuration is read
/// once, at initialisation; the bundles are loaded only when asked, from the bundle folder of `ResourceDefine`.
///
/// The manifest is the bundle named after that folder ("AssetBundles"); its entry "AssetBundleManifest" is JSON
/// that lists every bundle with every bundle it needs, directly or not:
///
///   {"bundles": [{"name": "easter_ui", "dependencies": ["common_art"]}, {"name": "common_art"}]}
class AssetBundleManager final : public EngineSingleton<AssetBundleManager> {
 public:
  using Callback = std::function<void()>;
  using BundleMap = std::map<std::string, engine::Ref<engine::Bundle>>;

  /// The bundle that holds a resource path: by the exact path when it has an extension, else by the first
  /// configuration line whose path without its extension equals it.
  bool TryGetAssetBundleName(std::string_view path, std::string& bundleName) const;
  /// The loaded bundle of that name, or empty.
  engine::Ref<engine::Bundle> GetAssetBundle(std::string_view bundleName) const;
  const std::vector<std::string>& GetAllBundleNames() const { return m_AllBundleNames; }
  /// Every bundle that the manifest says this one needs; null when it names none or no manifest is loaded.
  const std::vector<std::string>* GetDependencies(std::string_view bundleName) const;
  /// The dependencies of the dependencies too, each once.
  std::vector<std::string> GetAllDependenciesDeep(std::string_view bundleName) const;
  static std::string GetPath(std::string_view bundleName);

  void LoadManifest(Callback callback);
  void InitDependencies(Callback callback);
  void LoadAssetBundles(std::vector<std::string> bundleNames, Callback callback, bool includeDependencies);
  void LoadBundlesFromDisk(std::vector<std::string> paths, std::function<void(BundleMap)> callback);
  /// Loads the manifest, then every bundle it lists with its dependencies.
  engine::Routine LoadAllAssetBundles();

  const std::vector<AssetConfig>& Configs() const { return m_AssetConfigList; }

 private:
  friend class EngineSingleton<AssetBundleManager>;
  void OnInit() override;
  void ReadManifest(engine::Ref<engine::Bundle> bundle);
  void KeepLoaded(const BundleMap& loaded, Callback callback);

  bool m_HasManifest = false;
  std::vector<std::string> m_AllBundleNames;
  std::map<std::string, std::vector<std::string>, std::less<>> m_DependenciesDic;
  BundleMap m_AssetBundlesDic;
  std::vector<AssetConfig> m_AssetConfigList;
  std::map<std::string, AssetConfig, std::less<>> m_AssetConfigDic;
};

}  // namespace Game
