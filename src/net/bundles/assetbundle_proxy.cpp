/*
 * Answers a bundle request from the cheapest source that has it: the memory cache, then the
 * downloaded file, then the network. A request that checks for updates goes straight to the
 * network when the MD5 store reports a change, and a failed disk read falls through to the network
 * unless the caller wants local files only. Bundles from disk and network both enter the shared
 * cache under their file name, which later requests look up first. A cache hit is answered inside
 * the call itself, so callers must be ready for `onFinish` before `LoadAssetbundle` returns.
 */
#include "net/bundles/assetbundle_proxy.h"

#include "common/global/app_const.h"
#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/loading/file_loader.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/log.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/http/net_loader.h"
#include "net/http/net_url_define.h"
#include "picture/caches/assetbundle_cache_manager.h"

namespace Tessary::FD {

// Scene bundles follow one switch, and every other type shares the frame animation one. Disk and
// network loads both ask here, because downloaded bytes are written to disk as they arrived and
// must be read back the same way.
bool AssetbundleProxy::IsEncoded(AssetbundleType type) {
  return type == AssetbundleType::APScene ? AppConst::kAPSceneAssetbundleEncoded
                                          : AppConst::kFAFrameAnimDataAssetbundleEncoded;
}

void AssetbundleProxy::LoadAssetbundle(AssetbundleType type, std::string_view picNameID, LoadPriority priority,
                                       AssetbundleLoadType loadType, Progress onLoadProgress, Finish onFinish,
                                       int callbackID) {
  // The loads finish after this call, so their callbacks need a string of their own; the caller's
  // view may be gone by then.
  const std::string name(picNameID);
  const std::string fileName = PathDefine::GetAssetbundleFileName(type, name);
  if (fileName.empty()) {
    if (onFinish) onFinish(nullptr, {false, LoadResultType::Failed}, callbackID);
    return;
  }
  // The check comes before the cache lookup, since a cached bundle could be the outdated one. With
  // no MD5 store running, or no change reported, the request carries on like any other. A fetch
  // that fails here is answered as failed, without trying the older local copy.
  if (loadType == AssetbundleLoadType::CheckUpdate) {
    MD5ConfigDataProxy* md5 = RunningProxy<MD5ConfigDataProxy>::Get();
    const bool mustFetch = md5 && md5->CheckAssetbundleUpdate(fileName);
    if (mustFetch) {
      LoadFromNet(type, name, fileName, priority, std::move(onLoadProgress), std::move(onFinish), callbackID);
      return;
    }
  }
  // A hit reports progress 0 and then 1, so a caller's progress display still sees a start and an
  // end.
  if (auto cached = AssetbundleCacheManager::Instance()->GetBundleCache(fileName)) {
    cached->Retain();
    if (onLoadProgress) {
      onLoadProgress({false, true, 0});
      onLoadProgress({false, false, 1});
    }
    if (onFinish) onFinish(cached, {false, LoadResultType::Success}, callbackID);
    return;
  }
  LoadFromDisk(type, name, fileName, priority, loadType, std::move(onLoadProgress), std::move(onFinish), callbackID);
}

void AssetbundleProxy::LoadFromDisk(AssetbundleType type, const std::string& picNameID, const std::string& fileName,
                                    LoadPriority priority, AssetbundleLoadType loadType, Progress onLoadProgress,
                                    Finish onFinish, int callbackID) {
  const std::string path = PathDefine::GetDownloadedAssetbundlePath(type, fileName);
  // A file that is missing or does not load is fetched again, unless the caller wants local files only.
  auto fallBack = [type, picNameID, fileName, priority, loadType, onLoadProgress, onFinish,
                   callbackID](LoadResultInfo result) {
    // The reason for the disk failure reaches the caller only here; otherwise the network's result
    // replaces it. An aborted read takes this path too, so it goes on to the network unless the
    // load is local only.
    if (loadType == AssetbundleLoadType::LocalOnly) {
      if (onFinish) onFinish(nullptr, result, callbackID);
      return;
    }
    // `LoadFromNet` is static, so this late call does not depend on the proxy still being there.
    // It reports its own start at 0, so progress can begin a second time after a failed read.
    LoadFromNet(type, picNameID, fileName, priority, onLoadProgress, onFinish, callbackID);
  };
  if (!FileUtil::Exists(path)) {
    fallBack({false, LoadResultType::Failed});
    return;
  }
  if (onLoadProgress) onLoadProgress({false, true, 0});
  const bool encoded = IsEncoded(type);
  FileLoader::Instance()->LoadAssetbundle(
      path, encoded ? FilePathType::www_Persistent_full : FilePathType::Persistent_full, priority, encoded,
      [=](const std::shared_ptr<BundleLoadRequest>& request, int) {
        if (!request->error().empty()) {
          engine::LogWarning(
              "AssetbundleProxy: _DoLoadAssetbundle_Local(): FileLoad error! bundleType = {}, picNameID = {}, "
              "bundleFileName = {}, filePath = {}, error = {}",
              AssetbundleTypeName(type), picNameID, fileName, path, request->error());
          fallBack({false, request->isAbort() ? LoadResultType::Failed_LocalLoadingAbort : LoadResultType::Failed});
          return;
        }
        engine::Ref<engine::Bundle> bundle = request->assetbundle();
        if (!bundle) {
          fallBack({false, LoadResultType::Failed});
          return;
        }
        // A differing internal name is only logged; the bundle is still cached and handed out
        // under the requested file name.
        if (bundle->InternalName() != fileName) {
          engine::LogError(
              "AssetbundleProxy: _DoLoadAssetbundle_Local(): assetbundle.name != bundleFileName, picNameID = {}, "
              "bundleFileName = {}, bundle.name = {}",
              picNameID, fileName, bundle->InternalName());
        }
        auto cache = AssetbundleCacheManager::Instance()->CacheBundle(fileName, bundle);
        cache->Retain();
        if (onFinish) onFinish(cache, {false, LoadResultType::Success}, callbackID);
      },
      [onLoadProgress](float progress) {
        if (onLoadProgress) onLoadProgress({false, false, progress});
      },
      callbackID);
}

void AssetbundleProxy::LoadFromNet(AssetbundleType type, const std::string& picNameID, const std::string& fileName,
                                   LoadPriority priority, Progress onLoadProgress, Finish onFinish, int callbackID) {
  auto url = Net::NetUrlDefine::GetAssetbundleUrl(type, picNameID);
  if (onLoadProgress) onLoadProgress({true, true, 0});
  auto answer = [onFinish, callbackID](std::shared_ptr<AssetbundleCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), {true, result}, callbackID);
  };
  // One network request can call back with several indexes. Index 0 takes the bundle from the
  // request and caches it; higher ones rely on that entry and fail if it is not there.
  auto finish = [type, picNameID, fileName, url, answer](Net::NetLoadRequest& request, int index, int) {
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning(
            "AssetbundleProxy: _DoLoadAssetbundle_Net(): NetLoad error! bundleType = {}, picNameID = {}, "
            "bundleFileName = {} url = {}, error = {}",
            AssetbundleTypeName(type), picNameID, fileName, url->GetCurrentUrl(), request.error());
      }
      // Timeout is tested before abort, so a request flagged as both is answered as a timeout.
      if (request.isTimeout()) return answer(nullptr, LoadResultType::Failed_NetLoadingTimeout);
      return answer(nullptr, request.isAbort() ? LoadResultType::Failed_NetLoadingAbort : LoadResultType::Failed);
    }
    auto caches = AssetbundleCacheManager::Instance();
    if (index > 0) {
      auto cached = caches->GetBundleCache(fileName);
      if (!cached) return answer(nullptr, LoadResultType::Failed);
      cached->Retain();
      return answer(cached, LoadResultType::Success);
    }
    engine::Ref<engine::Bundle> bundle = request.assetbundle();
    // The raw bytes are needed as well as the bundle: the MD5 record and the file on disk are both
    // made from them.
    if (request.bytes().empty() || !bundle) return answer(nullptr, LoadResultType::Failed);
    if (bundle->InternalName() != fileName) {
      engine::LogError(
          "AssetbundleProxy: _DoLoadAssetbundle_Net(): assetbundle.name != bundleFileName, picNameID = {}, "
          "bundleFileName = {}, bundle.name = {}",
          picNameID, fileName, bundle->InternalName());
    }
    // Caching comes before the MD5 record and the write, so a bundle that cannot be cached leaves
    // both untouched.
    auto cache = caches->CacheBundle(fileName, bundle);
    if (!cache) return answer(nullptr, LoadResultType::Failed);
    cache->Retain();
    if (MD5ConfigDataProxy* md5 = RunningProxy<MD5ConfigDataProxy>::Get()) {
      md5->OnAssetbundleUpdateSuccess(fileName, request.bytes());
    }
    // The MD5 is recorded already; a write that fails leaves no older file to count as current (the writer's rule).
    FileWriter::Instance()->WriteFile(PathDefine::GetDownloadedAssetbundlePath(type, fileName), request.bytes());
    // The result of the write is not consulted: the caller gets the bundle from memory either way.
    answer(cache, LoadResultType::Success);
  };
  auto progress = [onLoadProgress](float value) {
    if (onLoadProgress) onLoadProgress({true, false, value});
  };
  Net::NetLoader::Instance()->LoadAssetbundle(
      url, priority, IsEncoded(type), Net::NetLoadRequest::FinishCallbackDelegate::Unowned(std::move(finish)),
      Net::NetLoadRequest::ProgressCallback::Unowned(std::move(progress)), callbackID);
}

// Stops one side only: the network request or the disk read, as `isNet` says. The URL and path are
// built by the same calls as in the loads, because the loaders find the request by them.
void AssetbundleProxy::AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet) {
  if (picNameID.empty()) return;
  const std::string fileName = PathDefine::GetAssetbundleFileName(AssetbundleType::APScene, picNameID);
  if (isNet) {
    // Asking for the loader without creating it avoids starting one just to abort; if there is
    // none, nothing is pending.
    if (auto net = Net::NetLoader::InstanceNotAutoCreate()) {
      net->AbortNetLoadRequest(Net::NetUrlDefine::GetAssetbundleUrl(AssetbundleType::APScene, picNameID));
    }
    return;
  }
  if (auto loader = FileLoader::InstanceNotAutoCreate()) {
    loader->AbortLoadRequest(PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::APScene, fileName));
  }
}

// Stops the disk read and the network request alike, for the colour bundle or the line bundle but
// not both.
void AssetbundleProxy::AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor) {
  if (picNameID.empty()) return;
  const AssetbundleType type = isColor ? AssetbundleType::FAData_Color : AssetbundleType::FAData_Line;
  const std::string fileName = PathDefine::GetAssetbundleFileName(type, picNameID);
  // The disk goes first because an aborted read can start a network request through the fallback;
  // in the other order, one started during the abort would be missed.
  if (auto loader = FileLoader::InstanceNotAutoCreate()) {
    loader->AbortLoadRequest(PathDefine::GetDownloadedAssetbundlePath(type, fileName));
  }
  if (auto net = Net::NetLoader::InstanceNotAutoCreate()) {
    net->AbortNetLoadRequest(Net::NetUrlDefine::GetAssetbundleUrl(type, picNameID));
  }
}

}  // namespace Tessary::FD
