/*
 * Maps the app's package values to download configs and routes the download events back to whoever
 * asked. OnInit builds the configs from a fixed table and one CDN base. InitLoader files the
 * callbacks under the package's name and then starts YACenter, whose events, heard while this
 * object is enabled, are matched to the callbacks by that name.
 */
#include "device/packages/ya_game_loader.h"

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "net/http/net_hosts.h"

namespace Tessary {

namespace {

constexpr std::string_view kCdnSetting = "minigame.cdn_url";
constexpr const char* kAssetRoot = "YAAssets/VY/";

struct PackageEntry {
  GameYAPackage package;
  const char* name;
  const char* pathSuffix;
};

/// A new version of a package is published under a new folder and reaches the app with a new entry here.
constexpr PackageEntry kPackages[] = {
    {GameYAPackage::YA_STORAGEGAME, "StorageGameYA", "/StorageGame/v5"},
    {GameYAPackage::QVTest, "QVTest", "/Test/v1"},
    {GameYAPackage::FlipCard, "FlipCard", "/FlipCard/v8"},
    {GameYAPackage::Easter, "EasterEgg", "/EasterEgg/v1"},
};

std::string CdnBase() {
  // A setting that is present and not empty wins; otherwise the first of the CDN hosts is taken.
  std::string base = engine::Settings::Has(kCdnSetting) ? engine::Settings::Text(kCdnSetting) : std::string();
  if (base.empty()) {
    const std::vector<std::string> hosts = FD::Net::NetHosts::CdnHosts();
    if (!hosts.empty()) base = hosts.front();
  }
  // Trailing slashes are stripped afterwards, because YACenter puts its own "/" between this base
  // and the package path.
  base = FD::Net::NetHosts::WithScheme(base);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

std::string YAGameLoader::PlatformFolder() {
  return engine::Device::Platform() == engine::RuntimePlatform::Android ? "Android" : "iOS";
}

void YAGameLoader::OnInit() {
  // The table is filled once and its entries are not replaced, so pointers from ConfigOf stay
  // valid as long as this object lives.
  if (!mYAConfigDict.empty()) return;
  const std::string base = CdnBase();
  for (const PackageEntry& entry : kPackages) {
    YAConfig config;
    config.YAPackageName = entry.name;
    config.CDNURL = base;
    // FlipCard on Android becomes "YAAssets/VY/Android/FlipCard/v8"; the root ends in a slash and
    // the suffix begins with one, so the folder needs none.
    config.AssetPath = kAssetRoot + PlatformFolder() + entry.pathSuffix;
    mYAConfigDict.emplace(entry.package, std::move(config));
  }
}

void YAGameLoader::OnEnable() {
  // Keeps a repeated enable from adding the handlers a second time; OnDisable clears the flag, so
  // the next enable adds them again.
  if (listening_) return;
  listening_ = true;
  YAResponse::OnLoadYAFinish.Add(this, &YAGameLoader::OnLoadYAFinish);
  YAResponse::OnLoadYAProgress.Add(this, &YAGameLoader::OnLoadYAProgress);
}

void YAGameLoader::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  YAResponse::OnLoadYAFinish.Remove(this, &YAGameLoader::OnLoadYAFinish);
  YAResponse::OnLoadYAProgress.Remove(this, &YAGameLoader::OnLoadYAProgress);
}

const YAConfig* YAGameLoader::ConfigOf(GameYAPackage package) const {
  const auto found = mYAConfigDict.find(package);
  return found == mYAConfigDict.end() ? nullptr : &found->second;
}

void YAGameLoader::InitLoader(GameYAPackage package, std::function<void(bool)> onFinish,
                              std::function<void(float)> onProgress) {
  const YAConfig* config = ConfigOf(package);
  if (!config) return;
  if (onFinish) mInitCallBackDict.try_emplace(config->YAPackageName, std::move(onFinish));
  if (onProgress) mProgressCallBackDict.try_emplace(config->YAPackageName, std::move(onProgress));
  // Comes last, so that an event raised during the start already finds the callbacks.
  YACenter::Instance()->StartYAssetTask(*config);
}

void YAGameLoader::ForceUnloadTargetPackage(GameYAPackage package) {
  if (const YAConfig* config = ConfigOf(package)) YACenter::Instance()->ForceUnloadTargetPackage(config->YAPackageName);
}

void YAGameLoader::OnLoadYAFinish(const OnLoadYAFinishArgs& args) {
  const auto ready = mInitCallBackDict.find(args.YAPackageName);
  if (ready == mInitCallBackDict.end()) return;
  // Moved out and erased before the call, so that a callback which calls InitLoader for the same
  // package can store a new ready callback without it being dropped or erased here.
  const std::function<void(bool)> onFinish = std::move(ready->second);
  mInitCallBackDict.erase(ready);
  if (onFinish) onFinish(args.Flag);
  // Whatever the outcome, a listener sees the download end at 1.
  const auto progress = mProgressCallBackDict.find(args.YAPackageName);
  if (progress == mProgressCallBackDict.end()) return;
  const std::function<void(float)> onProgress = std::move(progress->second);
  mProgressCallBackDict.erase(progress);
  if (onProgress) onProgress(1.0f);
}

void YAGameLoader::OnLoadYAProgress(const std::string& packageName, float value) {
  const auto progress = mProgressCallBackDict.find(packageName);
  // The entry stays in place for further reports; OnLoadYAFinish is what removes it.
  if (progress != mProgressCallBackDict.end() && progress->second) progress->second(value);
}

}  // namespace Tessary
