#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/package_manifest.h"

namespace engine {

class Bundle;
class LoadRequest;
class Node;

/// What a package asks of its owner: which files ship inside the app, and where the others are served.
struct PackageServices {
  /// Whether a file is packed into the app (in `FileRequest::PackedFolder()`), so that it is never downloaded.
  std::function<bool(std::string_view package, std::string_view file)> is_built_in;
  /// The main address of a file, and the one tried when the main one fails.
  std::function<std::string(std::string_view file)> main_url;
  std::function<std::string(std::string_view file)> fallback_url;
};

/// A step of a package that runs across frames: poll it, or wait on it in a routine.
class PackageOperation {
 public:
  bool IsDone();
  bool Succeeded() { return IsDone() && error_.empty(); }
  const std::string& Error() { return error_; }
  /// What the step found out: the version, for a version request.
  const std::string& Text() const { return text_; }

  /// Runs on each poll until it calls `Finish`.
  using Step = std::function<void(PackageOperation&)>;
  explicit PackageOperation(Step step) : step_(std::move(step)) {}
  void Finish(std::string error, std::string text = {});

 private:
  Step step_;
  bool done_ = false;
  std::string error_;
  std::string text_;
};

/// Fetches the files of a package that the cache lacks or holds in another version, several at once, each tried
/// again on failure. Poll `IsDone` from the main thread; the events are raised from there.
class PackageDownloader {
 public:
  struct Job;
  PackageDownloader(Ref<Object> package, std::vector<PackageFile> files, int most_at_once, int retries,
                    double timeout_seconds);
  ~PackageDownloader();

  int TotalCount() const { return static_cast<int>(files_.size()); }
  uint64_t TotalBytes() const { return total_bytes_; }
  /// A file failed for good: its name and the error.
  Event<const std::string&, const std::string&> on_error;
  /// total count, current count, total bytes, current bytes.
  Event<int, int, uint64_t, uint64_t> on_progress;

  void Start();
  bool IsDone();
  bool Succeeded() { return IsDone() && error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  void Pump();
  void Begin(Job& job);

  Ref<Object> package_;
  std::vector<PackageFile> files_;
  int most_at_once_;
  int retries_;
  double timeout_seconds_;
  uint64_t total_bytes_ = 0;
  uint64_t done_bytes_ = 0;
  int done_count_ = 0;
  bool started_ = false;
  bool done_ = false;
  std::string error_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

/// A loaded asset of a package. The receiver releases it when done; the package then may unload it.
class AssetHandle {
 public:
  bool IsDone();
  /// Done, not released, and the asset still there.
  bool IsValid();
  Ref<Object> Asset();
  /// A copy of a layout asset under `parent`, its name ending in "(Clone)".
  Result<Ref<Node>> Instantiate(Ref<Node> parent = {});
  void Release();

  struct State;
  explicit AssetHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  ~AssetHandle();

 private:
  std::shared_ptr<State> state_;
};

/// A downloadable package of assets: a manifest of bundle files, cached under the package cache folder and fetched
/// from its host when missing or changed (docs/bundles.md, "Packages").
class AssetPackage final : public Object {
 public:
  enum class InitStatus { None, Succeeded, Failed };

  explicit AssetPackage(std::string name);
  ~AssetPackage() override;

  /// Remote download with the local cache: reads the cached manifest, if any.
  std::shared_ptr<PackageOperation> InitializeHosted(PackageServices services);
  InitStatus InitializeStatus() const { return init_status_; }

  /// The version that the host serves, from "<package>.version"; a time stamp in the query keeps any cache from
  /// answering.
  std::shared_ptr<PackageOperation> RequestVersion(bool append_time_stamp, double timeout_seconds = 60);
  /// Fetches the manifest of `version`, "<package>_<version>.manifest", and makes it and the version the cached ones.
  std::shared_ptr<PackageOperation> UpdateManifest(std::string version, double timeout_seconds = 60);
  /// The files of the manifest that are neither built in nor cached with the right size and MD5.
  std::shared_ptr<PackageDownloader> CreateDownloader(int most_at_once, int retries, double timeout_seconds = 60);

  std::shared_ptr<AssetHandle> LoadAsset(std::string_view name, const std::type_info& type);
  std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view name, const std::type_info& type);
  /// Unloads the assets that no handle holds any more, and the bundles left with none.
  void UnloadUnusedAssets();
  /// Unloads every asset, held or not; their handles read as invalid.
  void ForceUnloadAllAssets();

  /// The assets that bear `tag`, with their paths.
  std::vector<PackageAsset> AssetsWithTag(std::string_view tag) const;
  const PackageManifest* Manifest() const { return manifest_ ? &*manifest_ : nullptr; }
  const std::string& CurrentVersion() const { return version_; }
  std::filesystem::path Folder() const;
  const PackageServices& Services() const { return services_; }
  /// Where a file of this package is read from: the packed folder when built in, else the cache.
  std::filesystem::path FileOf(std::string_view file) const;

 private:
  friend class AssetHandle;
  struct Held;
  Ref<Bundle> BundleOf(const PackageFile& file, std::string& error);

  PackageServices services_;
  InitStatus init_status_ = InitStatus::None;
  std::optional<PackageManifest> manifest_;
  std::string version_;
  std::map<std::string, Ref<Bundle>> bundles_;
  std::vector<std::shared_ptr<AssetHandle::State>> held_;
};

/// The packages of the run, by name.
class AssetPackages {
 public:
  static void Initialize();
  static bool Initialized();
  /// Where packages keep their files, one folder each; by default "packages" under the system's temporary folder
  /// until the game sets its data folder.
  static void SetCacheFolder(std::filesystem::path folder);
  static const std::filesystem::path& CacheFolder();

  static bool Exists(std::string_view name);
  /// A new package; none when the name is taken or is not one plain file name.
  static Ref<AssetPackage> Create(std::string_view name);
  static Ref<AssetPackage> Find(std::string_view name);
  static void Destroy(std::string_view name);
};

}  // namespace engine
