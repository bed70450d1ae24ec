/*
 * Finds a picture's asset bundle in the nearest place that has it: the bundle cache in memory,
 * then the downloaded file, then the network. LoadAssetbundle picks the route, and LoadFromDisk
 * passes on to LoadFromNet when the file is missing or bad, unless the load is LocalOnly. A
 * CheckUpdate load whose file must be fetched again skips both local places. The outcome reaches
 * the caller through onFinish with its callbackID, and a bundle delivered from memory or disk has
 * already been retained for the receiver. The abort methods rebuild the file path of a load, since
 * the loader is asked to stop it by that path.
 */
#include "data/bundles/assetbundle_proxy.h"

#include "common/global/app_const.h"
#include "data/caches/assetbundle_cache_manager.h"
#include "data/files/file_util.h"
#include "data/loading/file_loader.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/manager/net_data_manager.h"

namespace Tessary::FD {

// Every type other than APScene takes the frame animation flag, so a new bundle type would get it
// too unless it is given a case here.
bool AssetbundleProxy::IsEncoded(AssetbundleType type) {
  return type == AssetbundleType::APScene ? AppConst::kAPSceneAssetbundleEncoded
                                          : AppConst::kFAFrameAnimDataAssetbundleEncoded;
}

// onFinish can run before this returns, for instance on a cache hit, so the caller must have its
// own state ready before the call.
void AssetbundleProxy::LoadAssetbundle(AssetbundleType type, std::string_view picNameID, LoadPriority priority,
                                       AssetbundleLoadType loadType, Progress onLoadProgress, Finish onFinish,
                                       int callbackID) {
  const std::string name(picNameID);
  const std::string fileName = PathDefine::GetAssetbundleFileName(type, name);
  if (fileName.empty()) {
    if (onFinish) onFinish(nullptr, {false, LoadResultType::Failed}, callbackID);
    return;
  }
  // This check comes before the cache lookup, or an outdated bundle still in memory would be
  // returned. Without a content manager there is nothing to compare with, and the local copy
  // serves.
  if (loadType == AssetbundleLoadType::CheckUpdate) {
    auto content = NetDataManager::InstanceNotAutoCreate();
    const bool mustFetch = content && content->mD5ConfigDataProxy()->CheckAssetbundleUpdate(fileName);
    if (mustFetch) {
      LoadFromNet(type, name, fileName, priority, std::move(onLoadProgress), std::move(onFinish), callbackID);
      return;
    }
  }
  if (auto cached = AssetbundleCacheManager::Instance()->GetBundleCache(fileName)) {
    // The reference is taken before the callback runs, as on the disk route, so the receiver gets
    // an entry that is already held for it.
    cached->Retain();
    // A hit sends the same opening report at 0 as a disk load and then goes straight to 1, so a
    // listener sees a complete run.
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
    // A LocalOnly caller gets the local failure as it is. On the other path that result is
    // dropped, and the fetch reports its own.
    if (loadType == AssetbundleLoadType::LocalOnly) {
      if (onFinish) onFinish(nullptr, result, callbackID);
      return;
    }
    LoadFromNet(type, picNameID, fileName, priority, onLoadProgress, onFinish, callbackID);
  };
  // Tested before the opening progress report, so a missing file does not announce a local load
  // that never starts.
  if (!FileUtil::Exists(path)) {
    fallBack({false, LoadResultType::Failed});
    return;
  }
  if (onLoadProgress) onLoadProgress({false, true, 0});
  // One flag picks both the path type and the loader's encoded argument, so the two cannot
  // disagree.
  const bool encoded = IsEncoded(type);
  FileLoader::Instance()->LoadAssetbundle(
      path, encoded ? FilePathType::www_Persistent_full : FilePathType::Persistent_full, priority, encoded,
      [=](const std::shared_ptr<BundleLoadRequest>& request, int) {
        if (!request->error().empty()) {
          engine::LogWarning(
              "AssetbundleProxy: _DoLoadAssetbundle_Local(): FileLoad error! bundleType = {}, picNameID = {}, "
              "bundleFileName = {}, filePath = {}, error = {}",
              AssetbundleTypeName(type), picNameID, fileName, path, request->error());
          // The distinction reaches a LocalOnly caller, who can tell a cancelled load from a file
          // that failed.
          fallBack({false, request->isAbort() ? LoadResultType::Failed_LocalLoadingAbort : LoadResultType::Failed});
          return;
        }
        engine::Ref<engine::Bundle> bundle = request->assetbundle();
        // A request may carry no error and still no bundle; stopping here keeps a null bundle out
        // of the cache.
        if (!bundle) {
          fallBack({false, LoadResultType::Failed});
          return;
        }
        // A different name is only logged. The bundle is still cached and delivered under
        // fileName, the key that GetBundleCache is asked for.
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

void AssetbundleProxy::LoadFromNet(AssetbundleType, const std::string&, const std::string&, LoadPriority, Progress,
                                   Finish onFinish, int callbackID) {
  // TODO: NetLoader::LoadAssetbundle — download, cache under the file name, record the MD5
  // (MD5ConfigDataProxy::OnAssetbundleUpdateSuccess) and queue the bytes to the downloaded-bundle path through
  // FileWriter::WriteFile, deleting that file when the write fails. Until the network exists a fetch fails.
  if (onFinish) onFinish(nullptr, {true, LoadResultType::Failed}, callbackID);
}

void AssetbundleProxy::AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet) {
  if (picNameID.empty()) return;
  const std::string fileName = PathDefine::GetAssetbundleFileName(AssetbundleType::APScene, picNameID);
  if (isNet) return;  // TODO: NetLoader::AbortNetLoadRequest of the scene bundle's URL.
  // Without a loader no disk load can be running, so none is created just to be told to stop.
  if (auto loader = FileLoader::InstanceNotAutoCreate()) {
    loader->AbortLoadRequest(PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::APScene, fileName));
  }
}

// The colour and line bundles of a picture are separate files with separate requests, so stopping
// both takes two calls.
void AssetbundleProxy::AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor) {
  if (picNameID.empty()) return;
  const AssetbundleType type = isColor ? AssetbundleType::FAData_Color : AssetbundleType::FAData_Line;
  const std::string fileName = PathDefine::GetAssetbundleFileName(type, picNameID);
  if (auto loader = FileLoader::InstanceNotAutoCreate()) {
    loader->AbortLoadRequest(PathDefine::GetDownloadedAssetbundlePath(type, fileName));
  }
  // TODO: NetLoader::AbortNetLoadRequest of the bundle's URL.
}

}  // namespace Tessary::FD
