#include "picture/caches/assetbundle_cache_manager.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Tessary::FD {

std::string AssetbundleCacheManager::LowerName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

void AssetbundleCacheManager::OnInit() { StartRoutine(Tick()); }

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(std::string_view bundleName) const {
  if (bundleName.empty()) return nullptr;
  auto it = m_BundleCacheDic.find(LowerName(bundleName));
  return it == m_BundleCacheDic.end() ? nullptr : it->second;
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(
    const engine::Ref<engine::Bundle>& bundle) const {
  if (!bundle) return nullptr;
  return GetBundleCache(bundle->InternalName());
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::CacheBundle(std::string_view bundleName,
                                                                       engine::Ref<engine::Bundle> bundle) {
  if (!bundle) return nullptr;
  auto& slot = m_BundleCacheDic[LowerName(bundleName)];
  if (!slot) slot = std::make_shared<AssetbundleCache>(bundle);
  return slot;
}

std::map<std::string, std::shared_ptr<AssetbundleCache>>::iterator AssetbundleCacheManager::FindEntry(
    const engine::Ref<engine::Bundle>& bundle) {
  return std::find_if(m_BundleCacheDic.begin(), m_BundleCacheDic.end(),
                      [&](const auto& entry) { return entry.second->GetBundle() == bundle; });
}

bool AssetbundleCacheManager::ReleaseBundleImmediate(const engine::Ref<engine::Bundle>& bundle) {
  if (!bundle) return false;
  auto it = FindEntry(bundle);
  if (it == m_BundleCacheDic.end()) return false;
  it->second->Release();
  if (it->second->referenceCount() <= 0) {
    it->second->Destroy();
    m_BundleCacheDic.erase(it);
  }
  return true;
}

engine::Routine AssetbundleCacheManager::Tick() {
  while (true) {
    co_await engine::Seconds(kTickSeconds);
    std::vector<std::pair<std::string, std::shared_ptr<AssetbundleCache>>> snapshot(m_BundleCacheDic.begin(),
                                                                                    m_BundleCacheDic.end());
    for (auto& [name, entry] : snapshot) {
      entry->Tick();
      if (!entry->shouldRelease()) continue;
      auto it = m_BundleCacheDic.find(name);
      if (it != m_BundleCacheDic.end() && it->second == entry) {
        m_BundleCacheDic.erase(it);
        entry->Destroy();
      }
    }
  }
}

}  // namespace Tessary::FD
