#include "picture/caches/assetbundle_cache.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/io/load_request.h"
#include "framework/routines/coroutine_controller.h"

namespace Tessary::FD {
namespace {

engine::Routine WaitForAsset(std::shared_ptr<engine::LoadRequest> request, std::function<void()> done) {
  engine::LoadRequest* loading = request.get();  // The frame keeps the request; the test only looks.
  co_await engine::WaitUntil([loading] { return loading->IsDone(); });
  done();
}

}  // namespace

void AssetbundleCache::Retain() {
  ++m_ReferenceCount;
  m_CheckRelease = false;
  m_ReleaseFlag = false;
}

void AssetbundleCache::Release() {
  if (m_ReferenceCount > 0) --m_ReferenceCount;
  if (m_ReferenceCount == 0 && !m_CheckRelease) {
    m_CheckRelease = true;
    m_StartCheckTime = engine::Time::GameTime();
  }
}

void AssetbundleCache::Tick() {
  if (m_ReleaseFlag) return;
  if (m_CheckRelease && engine::Time::GameTime() - m_StartCheckTime > kReleaseSeconds) m_ReleaseFlag = true;
}

void AssetbundleCache::Destroy() {
  m_AssetCacheDic.clear();
  if (engine::Bundle* bundle = m_Bundle.Get()) bundle->Unload(true);
  m_Bundle.Reset();
  m_AllAssetNames.clear();
}

std::string AssetbundleCache::GetBundleName() const {
  const engine::Bundle* bundle = m_Bundle.Get();
  return bundle ? bundle->InternalName() : std::string();
}

const std::vector<std::string>& AssetbundleCache::GetAllAssetNames() {
  if (!m_NamesRead) {
    if (engine::Bundle* bundle = m_Bundle.Get()) {
      m_AllAssetNames = bundle->AssetNames();
      m_NamesRead = true;
    }
  }
  return m_AllAssetNames;
}

void AssetbundleCache::LoadAssetAsync(const std::string& name, const std::type_info& type,
                                      std::function<void(engine::Ref<engine::Object>)> callback) {
  engine::Bundle* bundle = m_Bundle.Get();
  if (!bundle) {
    if (callback) callback({});
    return;
  }
  if (auto kept = m_AssetCacheDic.find(name); kept != m_AssetCacheDic.end() && kept->second) {
    const engine::Object* asset = kept->second.Get();
    if (typeid(*asset) == type) {
      if (callback) callback(kept->second);
      return;
    }
  }
  ++m_AsyncLoadAssetsRequestCount;
  auto request = bundle->LoadAssetAsync(name, type);
  std::weak_ptr<AssetbundleCache> self = weak_from_this();
  Game::CoroutineController::DoCoroutine(WaitForAsset(request, [self, name, request, callback] {
    engine::Ref<engine::Object> asset = request->Failed() ? engine::Ref<engine::Object>() : request->Asset();
    if (auto cache = self.lock()) {
      --cache->m_AsyncLoadAssetsRequestCount;
      if (!name.empty() && asset && !cache->m_AssetCacheDic.contains(name)) cache->m_AssetCacheDic.emplace(name, asset);
    }
    if (callback) callback(asset);
  }));
}

}  // namespace Tessary::FD
