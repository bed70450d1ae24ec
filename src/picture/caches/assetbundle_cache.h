#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/bundle.h"

namespace Tessary::FD {

/// One loaded asset bundle with the assets loaded from it, kept while held and 2 s after.
class AssetbundleCache : public std::enable_shared_from_this<AssetbundleCache> {
 public:
  static constexpr float kReleaseSeconds = 2.0f;

  explicit AssetbundleCache(engine::Ref<engine::Bundle> bundle) : m_Bundle(bundle) {}

  void Retain();
  void Release();
  void Tick();
  /// Unloads the bundle with every asset loaded from it.
  void Destroy();

  int referenceCount() const { return m_ReferenceCount; }
  bool releaseFlag() const { return m_ReleaseFlag; }
  /// Expired, and no asset load in flight.
  bool shouldRelease() const { return m_ReleaseFlag && m_AsyncLoadAssetsRequestCount == 0; }

  engine::Ref<engine::Bundle> GetBundle() const { return m_Bundle; }
  std::string GetBundleName() const;
  const std::vector<std::string>& GetAllAssetNames();

  /// Loads an asset of the type by name across frames; the callback gets an empty handle for none. A loaded asset
  /// is kept, so the next request for it answers at once.
  void LoadAssetAsync(const std::string& name, const std::type_info& type,
                      std::function<void(engine::Ref<engine::Object>)> callback);
  template <typename T>
  void LoadAssetAsync(const std::string& name, std::function<void(engine::Ref<T>)> callback) {
    LoadAssetAsync(name, typeid(T), [callback = std::move(callback)](engine::Ref<engine::Object> asset) {
      if (callback) callback(engine::Cast<T>(asset));
    });
  }

 private:
  engine::Ref<engine::Bundle> m_Bundle;
  int m_ReferenceCount = 0;
  bool m_CheckRelease = false;
  double m_StartCheckTime = 0;
  bool m_ReleaseFlag = false;
  std::vector<std::string> m_AllAssetNames;
  bool m_NamesRead = false;
  int m_AsyncLoadAssetsRequestCount = 0;
  std::map<std::string, engine::Ref<engine::Object>> m_AssetCacheDic;
};

}  // namespace Tessary::FD
