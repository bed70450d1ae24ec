/*
 * Downloads asset packages from a host and hands out single assets from them. StartYAssetTask
 * starts a routine that initializes the package, asks for its version, updates the manifest and
 * fetches the files, each step only after the one before succeeded. A failed version request puts
 * the config in retryList, from which Update starts it again; a routine that runs to its end
 * raises the finish event on YAResponse. Loads need a package whose initialization succeeded, and
 * a loaded asset passes through Take, which checks its type and pairs it with the function that
 * releases it.
 */
#include "device/packages/ya_center.h"

#include <filesystem>

#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/asset_package.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "framework/json/json_helper.h"

namespace Tessary {

namespace {

constexpr const char* kBuiltInManifest = "BuildinFileManifest";
constexpr const char* kCacheFolder = "YAAssets";

/// The resource that lists the files shipped inside the app.
struct BuildinFileManifest {
  std::vector<std::string> BuildinFiles;
  VEYRIN_JSON_FIELDS(BuildinFileManifest, BuildinFiles)
};

}  // namespace

// Built-in files.

void StreamingAssetsHelper::Init() {
  // Set before the reading, so a missing or unreadable manifest is not tried again; the set then
  // stays empty and FileExists answers false.
  isInit = true;
  if (!engine::Resources::Exists(kBuiltInManifest)) return;
  const engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(kBuiltInManifest);
  if (!text) return;
  auto manifest = Game::JsonHelper::ToObject<BuildinFileManifest>(text->Text());
  if (!manifest) {
    engine::LogWarning("StreamingAssetsHelper: {} does not read: {}", kBuiltInManifest, manifest.message());
    return;
  }
  // Reading can succeed and still yield a null object, so the inner pointer is tested as well.
  if (*manifest) cacheData.insert((*manifest)->BuildinFiles.begin(), (*manifest)->BuildinFiles.end());
}

bool StreamingAssetsHelper::FileExists(std::string_view fileName) {
  if (!isInit) Init();
  return cacheData.contains(std::string(fileName));
}

bool GameQueryServices::QueryStreamingAssets(std::string_view, std::string_view fileName) {
  return StreamingAssetsHelper::FileExists(fileName);
}

std::string RemoteServices::GetRemoteMainURL(std::string_view fileName) const {
  return m_DefaultHostServer + "/" + std::string(fileName);
}

std::string RemoteServices::GetRemoteFallbackURL(std::string_view fileName) const {
  return m_FallbackHostServer + "/" + std::string(fileName);
}

// Downloads.

void YACenter::StartYAssetTask(const YAConfig& config) {
  // Runs on the first call only, even if that call's config is turned down below. Loads give up
  // early until it has happened.
  if (!mIsInit) {
    // The packages keep their files with the player's data, so that a later run finds them cached.
    engine::AssetPackages::SetCacheFolder(std::filesystem::path(PathDefine::persistentDataPath()) / kCacheFolder);
    engine::AssetPackages::Initialize();
    mIsInit = true;
  }
  if (config.YAPackageName.empty() || config.CDNURL.empty() || config.AssetPath.empty()) return;
  // Tests for existence, not readiness: a package still downloading is already known to the
  // manager, so a second start of the same name does not run beside the first.
  if (engine::AssetPackages::Exists(config.YAPackageName)) return;
  StartRoutine(DownloadRoutine(config));
}

// The config is taken by value because the routine outlives the call that started it; Update, for
// one, passes a local variable.
engine::Routine YACenter::DownloadRoutine(YAConfig config) {
  const std::string& name = config.YAPackageName;
  engine::Ref<engine::AssetPackage> package = engine::AssetPackages::Create(name);
  if (!package) co_return;
  const std::string host = config.CDNURL + "/" + config.AssetPath;
  // Main and fallback get the same host, so both give the same address: CDNURL "cdn", AssetPath
  // "p/v1" and file "a" make "cdn/p/v1/a".
  const auto remote = std::make_shared<RemoteServices>(host, host);
  // The lambdas share ownership of remote, so it lives as long as they do, even after this routine
  // has ended.
  engine::PackageServices services{
      .is_built_in = &GameQueryServices::QueryStreamingAssets,
      .main_url = [remote](std::string_view file) { return remote->GetRemoteMainURL(file); },
      .fallback_url = [remote](std::string_view file) { return remote->GetRemoteFallbackURL(file); },
  };

  // flag means that the package's files are all there, retry that the version request failed. When
  // another step fails both stay false, which ends in a finish event that carries false.
  bool flag = false;
  bool retry = false;
  const std::shared_ptr<engine::PackageOperation> init = package->InitializeHosted(std::move(services));
  // The wait captures a plain pointer; the shared pointer beside it is a local of the routine and
  // keeps the operation alive while the routine is suspended. The later steps follow the same
  // pattern.
  engine::PackageOperation* initStep = init.get();
  co_await engine::WaitUntil([initStep] { return initStep->IsDone(); });
  // The package reference is tested again after a wait and before its next use, since other code
  // can run while the routine is suspended.
  if (init->Succeeded() && package) {
    const std::shared_ptr<engine::PackageOperation> version = package->RequestVersion(true, kStepTimeoutSeconds);
    engine::PackageOperation* versionStep = version.get();
    co_await engine::WaitUntil([versionStep] { return versionStep->IsDone(); });
    if (!version->Succeeded() || !package) {
      retry = true;
    } else {
      const std::shared_ptr<engine::PackageOperation> manifest =
          package->UpdateManifest(version->Text(), kStepTimeoutSeconds);
      engine::PackageOperation* manifestStep = manifest.get();
      co_await engine::WaitUntil([manifestStep] { return manifestStep->IsDone(); });
      if (manifest->Succeeded() && package) {
        const std::shared_ptr<engine::PackageDownloader> downloader =
            package->CreateDownloader(config.kMaxDownloadAmount, config.kFaildTryAgain, kStepTimeoutSeconds);
        // Nothing to fetch counts as success, and no progress is reported from here in that case.
        if (downloader->TotalCount() == 0) {
          flag = true;
        } else {
          engine::PackageDownloader* download = downloader.get();
          // A file that fails for good only ends the download as failed.
          download->on_error.Add(this, [](const std::string&, const std::string&) {});
          // Progress counts files, not bytes: 5 of 20 gives 0.25. Without the cast the integer
          // division would give 0 until the last file, and a total of 0 reports 0 instead of
          // dividing by it.
          download->on_progress.Add(this, [this, name](int totalCount, int currentCount, uint64_t, uint64_t) {
            ProgressCallBack(name, totalCount > 0 ? static_cast<float>(currentCount) / totalCount : 0.0f);
          });
          // The handlers are added before the start, so nothing reported during it is missed.
          download->Start();
          ProgressCallBack(name, 0);
          co_await engine::WaitUntil([download] { return download->IsDone(); });
          flag = download->Succeeded();
        }
      }
    }
  }

  // This path raises no finish event: for listeners the download is still under way while its
  // config waits in the queue.
  if (retry) {
    // Gone in either case: a package left behind would refuse the retry that is already queued for it.
    engine::AssetPackages::Destroy(name);
    // Configs are equal when all their fields are; one that is already queued is not added twice
    // and does not restart the clock.
    if (std::find(retryList.begin(), retryList.end(), config) != retryList.end()) co_return;
    retryList.push_back(config);
    // Restarts the wait for the whole queue: if one config fails at 100 s and another at 106 s,
    // the first is not tried again until after 116 s.
    lastCheckTime = static_cast<float>(engine::Time::GameTime());
    co_return;
  }
  // A package that failed goes, so that a later start of it runs again.
  if (!flag) engine::AssetPackages::Destroy(name);
  // Comes after the destroy, so a handler that starts a failed package again is not turned away by
  // the Exists test.
  if (YAResponse::OnLoadYAFinish.HasHandlers()) YAResponse::OnLoadYAFinish(OnLoadYAFinishArgs{flag, name});
}

void YACenter::Update() {
  if (retryList.empty()) return;
  const float now = static_cast<float>(engine::Time::GameTime());
  // One config at most leaves the queue per interval: of two waiting since 100 s, the first starts
  // just after 110 s and the second about 10 s later, unless a new failure restarts the clock.
  if (now - lastCheckTime <= kRetrySeconds) return;
  lastCheckTime = now;
  // Copied because the erase ends the life of the queued element. The erase comes before the
  // start, so that another failure can queue the config again instead of being taken for a
  // duplicate.
  const YAConfig config = retryList.front();
  retryList.erase(retryList.begin());
  StartYAssetTask(config);
}

void YACenter::ProgressCallBack(const std::string& packageName, float value) {
  if (YAResponse::OnLoadYAProgress.HasHandlers()) YAResponse::OnLoadYAProgress(packageName, value);
}

// Assets.

YAssetResult<engine::Object> YACenter::Take(const std::string& packageName,
                                            const std::shared_ptr<engine::AssetHandle>& handle,
                                            engine::Ref<engine::Object> object, TypeTest isType) {
  YAssetResult<engine::Object> result;
  engine::Object* taken = object.Get();
  if (!taken || !isType(taken)) {
    // A copy made for a wrong type is not the caller's to keep.
    if (taken && taken != handle->Asset().Get()) engine::Destroy(taken);
    // The caller gets an empty result with no Release to call, so the handle has to be let go
    // here.
    handle->Release();
    return result;
  }
  result.Object = object;
  // The function keeps the handle alive until it is dropped itself, but holds the package by name
  // only and looks it up again, as the package may be gone by then. The handle is released first,
  // so that its asset can count as unused when the package unloads.
  result.Release = [handle, packageName] {
    handle->Release();
    if (engine::Ref<engine::AssetPackage> package = engine::AssetPackages::Find(packageName)) {
      package->UnloadUnusedAssets();
    }
  };
  return result;
}

YAssetResult<engine::Object> YACenter::LoadAssetSync(const std::string& packageName, const std::string& assetName,
                                                     bool needInstantiate, const std::type_info& type,
                                                     TypeTest isType) {
  if (!mIsInit || packageName.empty()) return {};
  engine::Ref<engine::AssetPackage> package = engine::AssetPackages::Find(packageName);
  if (!package || package->InitializeStatus() != engine::AssetPackage::InitStatus::Succeeded) return {};
  // A copy is made from a layout, so with needInstantiate that type is loaded and the caller's
  // type is checked later, against the copy, in Take.
  const std::shared_ptr<engine::AssetHandle> handle =
      package->LoadAsset(assetName, needInstantiate ? typeid(engine::Layout) : type);
  if (!handle || !handle->IsDone() || !handle->IsValid()) return {};
  engine::Ref<engine::Object> object = handle->Asset();
  if (needInstantiate) {
    engine::Result<engine::Ref<engine::Node>> copy = handle->Instantiate();
    // A failed copy becomes null, which Take answers with an empty result and a released handle.
    object = copy ? engine::Ref<engine::Object>(*copy) : engine::Ref<engine::Object>();
  }
  return Take(packageName, handle, object, isType);
}

void YACenter::LoadAssetAsync(const std::string& packageName, const std::string& assetName, bool needInstantiate,
                              const std::type_info& type, TypeTest isType,
                              std::function<void(YAssetResult<engine::Object>)> onFinish) {
  if (!mIsInit) return;
  StartRoutine(LoadAssetRoutine(packageName, assetName, needInstantiate, &type, isType, std::move(onFinish)));
}

// Names and callback are taken by value, since the routine outlives its caller. The type can stay
// a pointer, because type_info objects last until the program ends.
engine::Routine YACenter::LoadAssetRoutine(std::string packageName, std::string assetName, bool needInstantiate,
                                           const std::type_info* type, TypeTest isType,
                                           std::function<void(YAssetResult<engine::Object>)> onFinish) {
  YAssetResult<engine::Object> result;
  engine::Ref<engine::AssetPackage> package =
      packageName.empty() ? engine::Ref<engine::AssetPackage>() : engine::AssetPackages::Find(packageName);
  if (package && package->InitializeStatus() == engine::AssetPackage::InitStatus::Succeeded) {
    const std::shared_ptr<engine::AssetHandle> handle =
        package->LoadAssetAsync(assetName, needInstantiate ? typeid(engine::Layout) : *type);
    if (handle) {
      engine::AssetHandle* loading = handle.get();
      co_await engine::WaitUntil([loading] { return loading->IsDone(); });
      if (handle->IsValid()) {
        engine::Ref<engine::Object> object = handle->Asset();
        if (needInstantiate) {
          // The copy is made whole at once; the frame after it is the one a copy made across frames would end on.
          engine::Result<engine::Ref<engine::Node>> copy = handle->Instantiate();
          object = copy ? engine::Ref<engine::Object>(*copy) : engine::Ref<engine::Object>();
          co_await engine::NextFrame{};
        }
        result = Take(packageName, handle, object, isType);
      }
    }
  }
  // No branch above returns early, so a missing package or asset reaches the caller as an empty
  // result rather than as silence.
  if (onFinish) onFinish(std::move(result));
}

void YACenter::ForceUnloadTargetPackage(const std::string& packageName) {
  if (packageName.empty()) return;
  if (engine::Ref<engine::AssetPackage> package = engine::AssetPackages::Find(packageName)) {
    package->ForceUnloadAllAssets();
  }
}

void YACenter::GetAssetInfosByTag(const std::string& packageName, const std::string& tag) {
  engine::Ref<engine::AssetPackage> package = engine::AssetPackages::Find(packageName);
  if (!package) return;
  for (const engine::PackageAsset& asset : package->AssetsWithTag(tag)) engine::LogInfo("{}", asset.path);
}

}  // namespace Tessary
