/*
 * Loads assets by path, at once or over several frames, behind one cache keyed by the path exactly
 * as asked. The direct load tries the cache, a loaded bundle and then the store. The asynchronous
 * one tries the cache, joins a load already running for the path, or starts a routine that polls a
 * store request and then hands the asset to the waiting callbacks. Loading a list builds on that,
 * adding a shared record which a second routine watches. Clearing marks running loads as aborted,
 * and their routines stop when they next resume.
 */
#include "framework/resources/resource_manager.h"

#include "engine/io/bundle.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/resource_define.h"

namespace Game {

void ResourceManager::OnInit() {}

engine::Ref<engine::Object> ResourceManager::FindCached(std::string_view path) {
  auto found = m_AssetsDic.find(path);
  if (found == m_AssetsDic.end()) return {};
  if (!found->second) {
    m_AssetsDic.erase(found);  // The asset was destroyed since.
    return {};
  }
  return found->second;
}

engine::Ref<engine::Object> ResourceManager::LoadFromStore(std::string_view path, const std::type_info& type) {
  if (engine::Ref<engine::Object> asset = engine::Resources::Load(path, type)) return asset;
  const std::string store_path = ResourceDefine::StorePath(path);
  // The name is already in store form, so a second load would only repeat the first.
  if (store_path == path) return {};
  return engine::Resources::Load(store_path, type);
}

engine::Ref<engine::Object> ResourceManager::Load(std::string_view path, const std::type_info& type) {
  if (path.empty()) return {};
  // A cached asset of another type reads as empty through `Load<T>` and stays cached.
  if (engine::Ref<engine::Object> cached = FindCached(path)) return cached;
  engine::Ref<engine::Object> asset;
  std::string bundle_name;
  if (AssetBundleManager::Instance()->TryGetAssetBundleName(path, bundle_name)) {
    if (engine::Ref<engine::Bundle> bundle = AssetBundleManager::Instance()->GetAssetBundle(bundle_name)) {
      const size_t slash = path.rfind('/');
      // A bundle is asked by file name with its extension, the store by whole path without it:
      // "UI/a.png" becomes "a.png" here and "UI/a" below.
      asset = bundle->LoadAsset(slash == std::string_view::npos ? path : path.substr(slash + 1), type);
    }
  }
  if (!asset) asset = LoadFromStore(ResourceDefine::RemoveExtensionText(path), type);
  // A failed load is not cached, so the next call tries again.
  if (asset) m_AssetsDic[std::string(path)] = asset;
  return asset;
}

void ResourceManager::LoadAsync(std::string_view path, const std::type_info& type, Finish onFinish,
                                Progress onProgress) {
  if (path.empty()) {
    if (onFinish) onFinish({});
    return;
  }
  if (engine::Ref<engine::Object> cached = FindCached(path)) {
    if (onProgress) onProgress(1);
    if (onFinish) onFinish(cached);
    return;
  }
  if (auto loading = m_LoadingAssetDic.find(path); loading != m_LoadingAssetDic.end()) {
    if (onFinish) loading->second->m_OnFinish.push_back(std::move(onFinish));
    if (onProgress) loading->second->m_OnProgress.push_back(std::move(onProgress));
    return;
  }
  auto info = std::make_shared<AssetLoadInfo>(std::string(path));
  if (onFinish) info->m_OnFinish.push_back(std::move(onFinish));
  if (onProgress) info->m_OnProgress.push_back(std::move(onProgress));
  // Registered before the routine starts, so that Finished can find the entry and later requests
  // can join it.
  m_LoadingAssetDic.emplace(std::string(path), info);
  StartRoutine(RunLoad(info, &type));
}

engine::Routine ResourceManager::RunLoad(std::shared_ptr<AssetLoadInfo> info, const std::type_info* type) {
  if (info->m_Asset) {
    Finished(info);
    co_return;
  }
  // The path goes to the store as given, extension and all, for the type of the first request.
  std::shared_ptr<engine::LoadRequest> request = engine::Resources::LoadAsync(info->m_Path, *type);
  if (!engine::Resources::Exists(info->m_Path)) {
    const std::string store_path = ResourceDefine::StorePath(info->m_Path);
    // When neither name exists, the first request stands and its result is what the callbacks get.
    if (engine::Resources::Exists(store_path)) request = engine::Resources::LoadAsync(store_path, *type);
  }
  info->m_LoadProgress = 0;
  info->m_IsAbort = false;
  // An asynchronous load answers on a later frame, even when the store is quick, so that the caller's next steps
  // (a clear, an abort) come first.
  co_await engine::NextFrame{};
  while (!request->IsDone()) {
    if (info->m_IsAbort) co_return;
    info->m_LoadProgress = request->Progress();
    // The list is copied because a callback may ask for the same path again, which appends to the
    // original during the loop.
    for (const Progress& progress : std::vector<Progress>(info->m_OnProgress)) progress(info->m_LoadProgress);
    co_await engine::NextFrame{};
  }
  if (info->m_IsAbort) co_return;
  info->m_Asset = request->Asset();
  // A load that completes between polls may last have reported 0.4, or nothing at all; callers
  // still see a final 1.
  if (info->m_LoadProgress < 1) {
    info->m_LoadProgress = 1;
    for (const Progress& progress : std::vector<Progress>(info->m_OnProgress)) progress(1);
  }
  Finished(info);
}

void ResourceManager::Finished(const std::shared_ptr<AssetLoadInfo>& info) {
  // Cached and unregistered before the callbacks run, so a callback that asks for the path again
  // gets the cached asset, or a fresh load if this one failed.
  if (info->m_Asset) m_AssetsDic[info->m_Path] = info->m_Asset;
  // The entry must be this load's own: after a Clear the path may belong to a newer one.
  if (auto found = m_LoadingAssetDic.find(info->m_Path); found != m_LoadingAssetDic.end() && found->second == info) {
    m_LoadingAssetDic.erase(found);
  }
  for (const Finish& finish : std::vector<Finish>(info->m_OnFinish)) finish(info->m_Asset);
}

void ResourceManager::LoadMultiAsync(std::vector<std::pair<std::string, Finish>> paths,
                                     std::function<void()> onAllFinish, Progress onProgress) {
  if (paths.empty()) return;
  auto loader = std::make_shared<MultiAssetLoader>();
  // All entries exist before the first load starts: a cached path finishes inside LoadAsync, and
  // with only itself listed it would pass for the whole set.
  for (const auto& [path, finish] : paths) {
    loader->m_Paths.push_back(path);
    loader->m_FinishedDic[path] = MultiAssetLoader::AssetLoadingInfo{path};
  }
  for (auto& [path, finish] : paths) {
    Finish on_finish = [loader, path, finish](engine::Ref<engine::Object> asset) {
      if (finish) finish(asset);
      loader->m_FinishedDic[path].isFinished = true;
      bool all = true;
      for (const auto& [other, state] : loader->m_FinishedDic) all = all && state.isFinished;
      loader->m_IsAllFinish = all;
    };
    Progress on_progress = [loader, path, onProgress](float progress) {
      loader->m_FinishedDic[path].progress = progress;
      // The total is the mean over distinct paths: 0.5 and 0 give 0.25.
      float total = 0;
      for (const auto& [other, state] : loader->m_FinishedDic) total += state.progress;
      loader->m_TotalProgress = total / static_cast<float>(loader->m_FinishedDic.size());
      if (onProgress) onProgress(loader->m_TotalProgress);
    };
    LoadAsync(path, typeid(engine::Object), std::move(on_finish), std::move(on_progress));
  }
  StartRoutine(WaitAll(loader, std::move(onAllFinish), std::move(onProgress)));
}

engine::Routine ResourceManager::WaitAll(std::shared_ptr<MultiAssetLoader> loader, std::function<void()> onAllFinish,
                                         Progress onProgress) {
  // The test holds a plain pointer: the frame keeps the loader, and a copy in a temporary may be destroyed twice.
  const MultiAssetLoader* all = loader.get();
  co_await engine::WaitUntil([all] { return all->m_IsAllFinish; });
  // An empty path finishes without reporting progress, so "a" and "" end at a mean of 0.5 and need
  // this closing 1.
  if (loader->m_TotalProgress < 1) {
    loader->m_TotalProgress = 1;
    if (onProgress) onProgress(1);
  }
  if (onAllFinish) onAllFinish();
}

void ResourceManager::Clear() {
  // Each routine holds its own reference to its record, so emptying the map alone would let it
  // finish and refill the cache.
  for (const auto& [path, info] : m_LoadingAssetDic) info->Abort();
  m_LoadingAssetDic.clear();
  m_AssetsDic.clear();
}

void ResourceManager::ClearAsset(std::string_view path) {
  if (path.empty()) return;
  if (auto found = m_AssetsDic.find(path); found != m_AssetsDic.end()) m_AssetsDic.erase(found);
}

}  // namespace Game
