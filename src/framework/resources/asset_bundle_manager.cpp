/*
 * Loads asset bundles from disk in routines and keeps them by bundle name, with two lookups beside
 * them: the asset config, filled at init, maps a resource path to its bundle, and the manifest
 * gives the bundle names and their dependencies. A load turns names into file paths, reads the
 * files one after another and hands the result back through a callback that files it under the
 * names. The manifest has to be read before dependencies are asked for; until then they count as
 * none.
 */
#include "framework/resources/asset_bundle_manager.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/io/bundle.h"
#include "engine/io/file_request.h"
#include "engine/io/load_request.h"
#include "engine/io/text_asset.h"
#include "framework/json/json_value.h"
#include "framework/logging/debuger.h"
#include "framework/resources/resource_define.h"
#include "framework/text/text_format.h"

namespace Game {
namespace {

constexpr std::string_view kManifestAsset = "AssetBundleManifest";

// The arguments are taken by value, so that the coroutine's frame owns them across its waits.
// Files that fail to read or to open as a bundle are left out, and the callback still runs once at
// the end, even with an empty map.
engine::Routine ReadFiles(std::vector<std::string> paths, std::function<void(AssetBundleManager::BundleMap)> callback) {
  AssetBundleManager::BundleMap bundles;
  for (const std::string& path : paths) {
    std::shared_ptr<engine::LoadRequest> request =
        engine::FileRequest::Bytes(ResourceDefine::MakeStreamingAssetsPathForWWW(path));
    engine::LoadRequest* reading = request.get();  // The frame keeps the request; the test only looks.
    co_await engine::WaitUntil([reading] { return reading->IsDone(); });
    if (request->Failed()) continue;
    auto bundle = engine::Bundle::LoadFromMemory(request->Bytes(), path);
    if (bundle) bundles[path] = *bundle;
  }
  if (callback) callback(std::move(bundles));
}

}  // namespace

void AssetBundleManager::OnInit() {
  std::optional<std::vector<AssetConfig>> configs = AssetConfigTools::LoadAssetBundleConfig();
  if (!configs) return;
  for (AssetConfig& config : *configs) {
    // Has to come before the next line, which moves the config away. On a repeated path the first
    // config wins here, while the list keeps them all.
    m_AssetConfigDic.try_emplace(config.pathInResources, config);
    m_AssetConfigList.push_back(std::move(config));
  }
}

// With an extension the path must match exactly; without one the configs are scanned in order and
// the first that matches once its extension is removed is taken. `bundleName` changes only on
// success.
bool AssetBundleManager::TryGetAssetBundleName(std::string_view path, std::string& bundleName) const {
  if (path.empty()) return false;
  if (ResourceDefine::HasExtension(path)) {
    auto found = m_AssetConfigDic.find(path);
    if (found == m_AssetConfigDic.end()) return false;
    bundleName = found->second.bundleName;
    return true;
  }
  for (const AssetConfig& config : m_AssetConfigList) {
    if (ResourceDefine::RemoveExtensionText(config.pathInResources) == path) {
      bundleName = config.bundleName;
      return true;
    }
  }
  return false;
}

engine::Ref<engine::Bundle> AssetBundleManager::GetAssetBundle(std::string_view bundleName) const {
  if (bundleName.empty()) return {};
  auto found = m_AssetBundlesDic.find(std::string(bundleName));
  return found == m_AssetBundlesDic.end() ? engine::Ref<engine::Bundle>() : found->second;
}

const std::vector<std::string>* AssetBundleManager::GetDependencies(std::string_view bundleName) const {
  auto found = m_DependenciesDic.find(bundleName);
  return found == m_DependenciesDic.end() ? nullptr : &found->second;
}

std::vector<std::string> AssetBundleManager::GetAllDependenciesDeep(std::string_view bundleName) const {
  std::vector<std::string> all;
  // Starting with the bundle itself keeps it out of the result and ends cycles: if a needs b and b
  // needs a, asking for a gives only b.
  std::set<std::string, std::less<>> seen{std::string(bundleName)};
  std::vector<std::string> pending{std::string(bundleName)};
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    const std::vector<std::string>* direct = GetDependencies(name);
    if (!direct) continue;
    for (const std::string& dependency : *direct) {
      if (!seen.insert(dependency).second) continue;
      all.push_back(dependency);
      pending.push_back(dependency);
    }
  }
  return all;
}

std::string AssetBundleManager::GetPath(std::string_view bundleName) {
  std::string folder = ResourceDefine::AssetBundleDataPath();
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder + std::string(bundleName);
}

// The callback also runs when the manifest could not be read, so callers have to look at
// `m_HasManifest` afterwards. If the manager is gone once the file is read, the callback is not
// run.
void AssetBundleManager::LoadManifest(Callback callback) {
  if (m_HasManifest) {
    if (callback) callback();
    return;
  }
  engine::Ref<AssetBundleManager> self(this);
  LoadBundlesFromDisk({GetPath(ResourceDefine::ManifestBundleName())}, [self, callback](BundleMap loaded) {
    if (!self) return;
    for (const auto& [path, bundle] : loaded) self->ReadManifest(bundle);
    if (callback) callback();
  });
}

void AssetBundleManager::ReadManifest(engine::Ref<engine::Bundle> bundle) {
  if (!bundle) return;
  engine::Ref<engine::TextAsset> text = bundle->LoadAsset<engine::TextAsset>(kManifestAsset);
  if (!text) return;
  engine::Result<JsonValue> json = JsonValue::Parse(text->Text());
  if (!json || !json->IsObject()) return;
  // Set once the text parses as an object, so a manifest without "bundles" counts as read and
  // lists nothing. Earlier failures leave the old names and dependencies as they were.
  m_HasManifest = true;
  m_AllBundleNames.clear();
  m_DependenciesDic.clear();
  const JsonValue* bundles = json->Find("bundles");
  if (!bundles) return;
  for (const JsonValue& item : bundles->items()) {
    const JsonValue* name = item.Find("name");
    if (!name || !name->GetString()) continue;
    m_AllBundleNames.push_back(*name->GetString());
    std::vector<std::string> dependencies;
    if (const JsonValue* list = item.Find("dependencies")) {
      for (const JsonValue& dependency : list->items()) {
        if (const std::string* text = dependency.GetString()) dependencies.push_back(*text);
      }
    }
    m_DependenciesDic.try_emplace(*name->GetString(), std::move(dependencies));
  }
}

void AssetBundleManager::InitDependencies(Callback callback) {
  // The manifest's reading fills both the names and the dependencies.
  LoadManifest(std::move(callback));
}

void AssetBundleManager::LoadAssetBundles(std::vector<std::string> bundleNames, Callback callback,
                                          bool includeDependencies) {
  std::vector<std::string> wanted;
  auto add = [&wanted, this](const std::string& name) {
    // Drops repeats, which shared dependencies bring, and bundles already kept.
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && !m_AssetBundlesDic.contains(name)) {
      wanted.push_back(name);
    }
  };
  for (const std::string& name : bundleNames) {
    add(name);
    if (includeDependencies) {
      for (const std::string& dependency : GetAllDependenciesDeep(name)) add(dependency);
    }
  }
  std::vector<std::string> paths;
  paths.reserve(wanted.size());
  for (const std::string& name : wanted) paths.push_back(GetPath(name));
  engine::Ref<AssetBundleManager> self(this);
  LoadBundlesFromDisk(std::move(paths), [self, wanted, callback](BundleMap loaded) {
    if (!self) return;
    BundleMap by_name;
    for (const std::string& name : wanted) {
      // Results are keyed by path, so the same `GetPath` leads back to the name. A bundle that
      // failed to load is simply absent, and the callback is not told.
      auto found = loaded.find(GetPath(name));
      if (found != loaded.end()) by_name[name] = found->second;
    }
    self->KeepLoaded(by_name, callback);
  });
}

void AssetBundleManager::KeepLoaded(const BundleMap& loaded, Callback callback) {
  // When two loads overlap, both may read the same bundle; the one kept first stays, so references
  // already given out go on matching the table.
  for (const auto& [name, bundle] : loaded) m_AssetBundlesDic.try_emplace(name, bundle);
  if (callback) callback();
}

void AssetBundleManager::LoadBundlesFromDisk(std::vector<std::string> paths, std::function<void(BundleMap)> callback) {
  StartRoutine(ReadFiles(std::move(paths), std::move(callback)));
}

engine::Routine AssetBundleManager::LoadAllAssetBundles() {
  Debuger::Log("初始化 AssetBundle 的依赖");
  // The flags are shared, since a stopped routine must not leave the callbacks writing into its frame.
  auto ready = std::make_shared<bool>(false);
  InitDependencies([ready] { *ready = true; });
  // `ready` stays in the frame, so the flag outlives this plain pointer while the test looks at
  // it.
  const bool* manifest_read = ready.get();
  co_await engine::WaitUntil([manifest_read] { return *manifest_read; });
  if (!m_HasManifest) {
    Debuger::LogError("AssetBundleManifest 获取失败");
    co_return;
  }
  Debuger::Log(FormatText("开始加载 AssetBundle, count = {0}", m_AllBundleNames.size()));
  auto loaded = std::make_shared<bool>(false);
  LoadAssetBundles(
      m_AllBundleNames, [loaded] { *loaded = true; }, true);
  const bool* bundles_read = loaded.get();
  co_await engine::WaitUntil([bundles_read] { return *bundles_read; });
  Debuger::Log(FormatText("AssetBundle 加载完毕, count = {0}", m_AssetBundlesDic.size()));
}

}  // namespace Game
