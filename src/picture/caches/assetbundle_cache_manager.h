#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "picture/caches/assetbundle_cache.h"

namespace Tessary::FD {

/// Loaded asset bundles by their lower-cased name, freed 2 s after the last holder lets go.
class AssetbundleCacheManager final : public Game::EngineSingleton<AssetbundleCacheManager> {
 public:
  static constexpr float kTickSeconds = 1.0f;

  static std::string LowerName(std::string_view name);

  std::shared_ptr<AssetbundleCache> GetBundleCache(std::string_view bundleName) const;
  std::shared_ptr<AssetbundleCache> GetBundleCache(const engine::Ref<engine::Bundle>& bundle) const;
  /// Keeps the bundle under its lower-cased name; an existing entry is answered as it is.
  std::shared_ptr<AssetbundleCache> CacheBundle(std::string_view bundleName, engine::Ref<engine::Bundle> bundle);
  /// Releases the bundle's entry and destroys it once unheld; false when the bundle is not cached.
  bool ReleaseBundleImmediate(const engine::Ref<engine::Bundle>& bundle);

 private:
  void OnInit() override;
  engine::Routine Tick();
  std::map<std::string, std::shared_ptr<AssetbundleCache>>::iterator FindEntry(const engine::Ref<engine::Bundle>& b);

  std::map<std::string, std::shared_ptr<AssetbundleCache>> m_BundleCacheDic;
};

}  // namespace Tessary::FD
