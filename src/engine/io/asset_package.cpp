/*
 * Downloads versioned packages of bundle files into a cache folder and loads assets out of them. A
 * package is created in the registry, initialised with its services, then asked for its version,
 * given that version's manifest, and brought up to date by a downloader that fetches what the
 * manifest lists and the cache lacks. Loads look an asset up in the manifest, open its bundle and
 * return a handle. Operations, downloaders and handles move forward when their IsDone is called,
 * so a caller has to keep asking. Handle states are shared with the package, which uses them to
 * decide which bundles may go.
 */
#include "engine/io/asset_package.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/bundle.h"
#include "engine/io/file_read.h"
#include "engine/io/file_request.h"
#include "engine/io/http.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Limits package names as well as versions, since IsPlainName checks both.
constexpr size_t kMostVersionBytes = 64;
constexpr std::string_view kVersionFile = "version";

// A reference here can turn null when its package is destroyed elsewhere; Find drops such entries.
// The transparent comparison lets a string_view be looked up without building a string.
struct Registry {
  bool initialized = false;
  fs::path cache;
  std::map<std::string, Ref<AssetPackage>, std::less<>> packages;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// One plain name that is safe as a file name: letters, digits, '.', '_' and '-', not "." or "..".
bool IsPlainName(std::string_view name) {
  // Versions come from a server and end up in file names. With no slash allowed, and "." and ".."
  // refused, a name stays a single part of a path.
  if (name.empty() || name.size() > kMostVersionBytes || name == "." || name == "..") return false;
  for (char c : name) {
    const bool fits =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!fits) return false;
  }
  return true;
}

/// The bytes at an address: a file, or a web request that ends by itself after `timeout_seconds`. The query, which
/// defeats caches on the way, means nothing to files.
std::shared_ptr<LoadRequest> Fetch(const std::string& url, const std::string& query, double timeout_seconds) {
  if (url.starts_with("file://")) return FileRequest::Bytes(url);
  std::string address = url;
  // An address that already has a query is extended: "a?x=1" with "t=5" becomes "a?x=1&t=5".
  if (!query.empty()) address += (url.find('?') == std::string::npos ? "?" : "&") + query;
  std::shared_ptr<WebRequest> web = WebRequest::Get(address);
  if (timeout_seconds > 0) {
    // Rounds up, so 0.2 seconds becomes 1 instead of being cut to 0. A timeout of zero or less
    // sets no limit here.
    web->SetTotalTimeout(std::chrono::seconds(static_cast<int64_t>(std::ceil(timeout_seconds))));
  }
  web->Send();
  // The web request moves in its frame system; the load request reads it whenever it is asked.
  return LoadRequest::Drive(url, {.poll =
                                      [web](LoadRequest& request) {
                                        // False means ask again later. The three callbacks share
                                        // ownership of the web request, which keeps it alive for
                                        // as long as the load request holds them.
                                        if (!web->IsDone()) return false;
                                        if (web->Error().empty()) {
                                          request.KeepBytes(web->Bytes());
                                        } else {
                                          request.Fail(web->Error());
                                        }
                                        return true;
                                      },
                                  .progress = [web] { return web->Progress(); },
                                  .abort = [web] { web->Abort(); }});
}

// Strips line ends and spaces from the end only, so "1.2\r\n" gives "1.2". This also undoes the
// newline that UpdateManifest writes after the version.
std::string TextOf(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Writes beside the target and renames at the end, so a write cut short leaves the earlier file as
// it was. A failure to make the folder isn't checked here, because opening the file then fails and
// reports it.
Status WriteFileSafely(const fs::path& file, std::span<const uint8_t> bytes) {
  std::error_code code;
  fs::create_directories(file.parent_path(), code);
  const fs::path temporary = file.string() + ".part";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return Error{"cannot write '" + file.string() + "'"};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Closing flushes what is still buffered, so a full disk may show up only now. The close comes
  // first in the condition so that it also happens after a short write.
  if (std::fclose(out) != 0 || !written) {
    fs::remove(temporary, code);
    return Error{"cannot write '" + file.string() + "'"};
  }
  fs::rename(temporary, file, code);
  if (code) return Error{"cannot write '" + file.string() + "': " + code.message()};
  return {};
}

std::string ManifestFileName(std::string_view package, std::string_view version) {
  return std::string(package) + "_" + std::string(version) + ".manifest";
}

bool IsCached(const fs::path& path, const PackageFile& file) {
  std::error_code code;
  // Comparing sizes first spares reading and hashing a file that cannot match. A missing file sets
  // the code and counts as not cached.
  if (fs::file_size(path, code) != file.size || code) return false;
  Result<std::vector<uint8_t>> bytes = detail::ReadWholeFile(path);
  return bytes && Md5Hex(*bytes) == file.md5;
}

}  // namespace

// Operations.

bool PackageOperation::IsDone() {
  // Each call runs the step once until the step calls Finish; an operation built without a step
  // just waits for Finish.
  if (!done_ && step_) step_(*this);
  return done_;
}

void PackageOperation::Finish(std::string error, std::string text) {
  done_ = true;
  error_ = std::move(error);
  text_ = std::move(text);
  // Frees whatever the step captured, possibly while that step is still running. A step must
  // therefore make Finish its last act and not touch its captures afterwards.
  step_ = nullptr;
}

// The downloader.

struct PackageDownloader::Job {
  // A job without a request is waiting if unfinished. With a request it is running. Finished
  // covers both a stored file and one given up after its retries.
  PackageFile file;
  int failures = 0;
  std::shared_ptr<LoadRequest> request;
  bool finished = false;
};

// At least one download may run at once; with a limit of 0, Pump would start nothing and a list
// with files would never be done. Negative retries count as none.
PackageDownloader::PackageDownloader(Ref<Object> package, std::vector<PackageFile> files, int most_at_once, int retries,
                                     double timeout_seconds)
    : package_(package),
      files_(std::move(files)),
      most_at_once_(std::max(most_at_once, 1)),
      retries_(std::max(retries, 0)),
      timeout_seconds_(timeout_seconds) {
  for (const PackageFile& file : files_) {
    total_bytes_ += file.size;
    jobs_.push_back(std::make_unique<Job>(Job{file}));
  }
}

// Dropping the downloader cancels what is still running; files already stored stay in the cache,
// so a later downloader skips them.
PackageDownloader::~PackageDownloader() {
  for (const auto& job : jobs_) {
    if (job->request) job->request->Abort();
  }
}

void PackageDownloader::Start() {
  if (started_) return;
  started_ = true;
  Pump();
}

bool PackageDownloader::IsDone() {
  if (started_ && !done_) Pump();
  return done_;
}

void PackageDownloader::Begin(Job& job) {
  auto* package = dynamic_cast<AssetPackage*>(package_.Get());
  const PackageServices& services = package->Services();
  // Failures alternate between the main and the fallback address.
  const bool fallback = job.failures % 2 == 1 && services.fallback_url;
  const std::string url = fallback ? services.fallback_url(job.file.file) : services.main_url(job.file.file);
  job.request = Fetch(url, {}, timeout_seconds_);
}

// First collects the finished requests, then fills the free places with waiting jobs, then decides
// whether all is done. Collecting first lets a place freed in this call be used again at once,
// also by a retry of the job that just failed.
void PackageDownloader::Pump() {
  auto* package = dynamic_cast<AssetPackage*>(package_.Get());
  if (!package) {
    if (error_.empty()) error_ = "the package was destroyed";
    done_ = true;
    return;
  }
  int running = 0;
  for (const auto& job : jobs_) {
    if (job->finished || !job->request) continue;
    if (!job->request->IsDone()) {
      ++running;
      continue;
    }
    std::string failure = job->request->Error();
    if (failure.empty()) {
      const std::vector<uint8_t>& bytes = job->request->Bytes();
      // The manifest's size and hash decide whether the bytes are accepted, and nothing is written
      // to the cache before they match.
      if (bytes.size() != job->file.size || Md5Hex(bytes) != job->file.md5) {
        failure = "'" + job->file.file + "' arrived damaged";
      } else if (Status written = WriteFileSafely(package->FileOf(job->file.file), bytes); !written) {
        failure = written.message();
      }
    }
    // Releases the downloaded bytes. A job that is not marked finished below is thereby waiting
    // again, and the next loop can restart it.
    job->request.reset();
    if (failure.empty()) {
      job->finished = true;
      ++done_count_;
      done_bytes_ += job->file.size;
      on_progress.Raise(TotalCount(), done_count_, total_bytes_, done_bytes_);
    } else if (++job->failures > retries_) {
      job->finished = true;
      // Keeps the first error for the whole download, while the other files go on and on_error
      // reports each file given up.
      if (error_.empty()) error_ = failure;
      on_error.Raise(job->file.file, failure);
    }
  }
  for (const auto& job : jobs_) {
    if (running >= most_at_once_) break;
    if (job->finished || job->request) continue;
    Begin(*job);
    ++running;
  }
  // An empty list is done on the first call, so a caller with nothing missing finishes within
  // Start.
  done_ = running == 0 && std::all_of(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->finished; });
}

// Handles.

struct AssetHandle::State {
  // Shared by the handle and the package's held list, so dropping a handle without releasing it
  // does not free its bundle.
  Ref<AssetPackage> package;
  Ref<Bundle> bundle;
  std::string file;  // The bundle file of the package.
  std::string path;  // The entry in the bundle.
  const std::type_info* type = nullptr;
  Ref<Object> asset;
  std::shared_ptr<LoadRequest> bundle_request;
  std::shared_ptr<LoadRequest> asset_request;
  bool done = false;
  bool released = false;

  // Goes through two stages, the bundle and then the asset, and passes through both in one call
  // when nothing has to be waited for.
  void Step() {
    if (done) return;
    if (bundle_request) {
      if (!bundle_request->IsDone()) return;
      bundle = bundle_request->AssetAs<Bundle>();
      bundle_request.reset();
      // The bundle joins the package's own, unless another load got there first.
      if (AssetPackage* owner = package.Get()) {
        Ref<Bundle>& kept = owner->bundles_[file];
        // Two loads of one file may each fetch the bundle. The first to arrive is kept; the later
        // one unloads its own copy and uses the kept one, even if its own load failed.
        if (kept && !(kept == bundle)) {
          if (bundle) bundle->Unload(true);
          bundle = kept;
        } else {
          // After a failed load this stores a null reference, which is why lookups in bundles_
          // also test the value and not just the key.
          kept = bundle;
        }
      }
      if (!bundle) {
        done = true;
        return;
      }
    }
    if (!asset_request) asset_request = bundle->LoadAssetAsync(path, *type);
    if (!asset_request->IsDone()) return;
    asset = asset_request->Asset();
    asset_request.reset();
    done = true;
  }
};

AssetHandle::~AssetHandle() = default;

bool AssetHandle::IsDone() {
  state_->Step();
  return state_->done;
}

// Asking this also moves the load forward, and it turns false as soon as the handle is released.
bool AssetHandle::IsValid() { return IsDone() && !state_->released && state_->asset; }

Ref<Object> AssetHandle::Asset() { return IsValid() ? state_->asset : Ref<Object>(); }

Result<Ref<Node>> AssetHandle::Instantiate(Ref<Node> parent) {
  if (!IsValid() || !state_->bundle) return Error{"asset '" + state_->path + "' is not loaded"};
  return state_->bundle->Instantiate(state_->path, parent);
}

// Marks the state and frees nothing yet; the bundle goes with the next UnloadUnusedAssets, if no
// other state needs it.
void AssetHandle::Release() { state_->released = true; }

// The package.

AssetPackage::AssetPackage(std::string name) { SetName(std::move(name)); }

AssetPackage::~AssetPackage() = default;

fs::path AssetPackage::Folder() const { return AssetPackages::CacheFolder() / Name(); }

// Files that the services call built in are read from the packed folder; CreateDownloader leaves
// out the same files.
fs::path AssetPackage::FileOf(std::string_view file) const {
  if (services_.is_built_in && services_.is_built_in(Name(), file)) {
    return FileRequest::PackedFolder() / fs::path(std::string(file));
  }
  return Folder() / fs::path(std::string(file));
}

std::shared_ptr<PackageOperation> AssetPackage::InitializeHosted(PackageServices services) {
  services_ = std::move(services);
  auto operation = std::make_shared<PackageOperation>(nullptr);
  std::error_code code;
  fs::create_directories(Folder(), code);
  // Without a main address no version, manifest or file could be fetched, so this fails as early
  // as a folder that cannot be made.
  if (code || !services_.main_url) {
    init_status_ = InitStatus::Failed;
    operation->Finish("package '" + Name() + "': " +
                      (code ? "cannot make its folder: " + code.message() : std::string("no address for its files")));
    return operation;
  }
  // The cached manifest, when there is one, serves until a newer one comes.
  Result<std::vector<uint8_t>> version = detail::ReadWholeFile(Folder() / kVersionFile);
  // A missing, badly named or unreadable cache is no error: the package simply starts without a
  // manifest, and initialising still succeeds.
  if (version && IsPlainName(TextOf(*version))) {
    const std::string cached = TextOf(*version);
    Result<std::vector<uint8_t>> text = detail::ReadWholeFile(Folder() / ManifestFileName(Name(), cached));
    if (text) {
      const std::string_view view(reinterpret_cast<const char*>(text->data()), text->size());
      if (Result<PackageManifest> manifest = ParsePackageManifest(view, Name()); manifest) {
        manifest_ = std::move(*manifest);
        version_ = cached;
      }
    }
  }
  init_status_ = InitStatus::Succeeded;
  operation->Finish({});
  return operation;
}

std::shared_ptr<PackageOperation> AssetPackage::RequestVersion(bool append_time_stamp, double timeout_seconds) {
  if (init_status_ != InitStatus::Succeeded) {
    auto refused = std::make_shared<PackageOperation>(nullptr);
    refused->Finish("package '" + Name() + "' is not initialised");
    return refused;
  }
  std::string query;
  if (append_time_stamp) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The current milliseconds make each address new, so that a cache on the way does not answer
    // with an old version.
    query = "t=" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  std::shared_ptr<LoadRequest> request = Fetch(services_.main_url(Name() + ".version"), query, timeout_seconds);
  // The step captures the name and not the package, so it can finish even if the package is
  // destroyed meanwhile.
  const std::string name = Name();
  return std::make_shared<PackageOperation>([request, name](PackageOperation& operation) {
    if (!request->IsDone()) return;
    if (!request->Error().empty()) return operation.Finish("package '" + name + "': " + request->Error());
    const std::string version = TextOf(request->Bytes());
    if (!IsPlainName(version)) return operation.Finish("package '" + name + "': bad version '" + version + "'");
    operation.Finish({}, version);
  });
}

// Fetches, checks and stores the manifest of one version, then makes it current. The step holds a
// reference to the package and looks it up again on each call, since the package may be destroyed
// while the request runs.
std::shared_ptr<PackageOperation> AssetPackage::UpdateManifest(std::string version, double timeout_seconds) {
  if (init_status_ != InitStatus::Succeeded || !IsPlainName(version)) {
    auto refused = std::make_shared<PackageOperation>(nullptr);
    refused->Finish("package '" + Name() + "': cannot update to '" + version + "'");
    return refused;
  }
  const std::string file = ManifestFileName(Name(), version);
  std::shared_ptr<LoadRequest> request = Fetch(services_.main_url(file), {}, timeout_seconds);
  Ref<AssetPackage> self(this);
  return std::make_shared<PackageOperation>([request, self, version, file](PackageOperation& operation) {
    if (!request->IsDone()) return;
    AssetPackage* package = self.Get();
    if (!package) return operation.Finish("the package was destroyed");
    const std::string what = package->Name() + " " + version;
    if (!request->Error().empty()) return operation.Finish("manifest '" + what + "': " + request->Error());
    const std::vector<uint8_t>& bytes = request->Bytes();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Result<PackageManifest> manifest = ParsePackageManifest(text, what);
    if (!manifest) return operation.Finish(manifest.message());
    // A well-formed manifest is refused unless it names this very package and version, which
    // catches a file served under the wrong name.
    if (manifest->package != package->Name() || manifest->version != version) {
      return operation.Finish("manifest '" + what + "': it is for " + manifest->package + " " + manifest->version);
    }
    const std::string version_text = version + "\n";
    // The manifest is stored before the version file that points to it. If the run ends between
    // the two, the version file still names the earlier manifest, and the next start can use that
    // one.
    Status saved = WriteFileSafely(package->Folder() / file, bytes);
    if (saved) {
      saved = WriteFileSafely(package->Folder() / kVersionFile,
                              std::span(reinterpret_cast<const uint8_t*>(version_text.data()), version_text.size()));
    }
    // Leaving here on a failed write keeps the manifest and version in memory as they were.
    if (!saved) return operation.Finish(saved.message());
    package->manifest_ = std::move(*manifest);
    package->version_ = version;
    operation.Finish({}, version);
  });
}

std::shared_ptr<PackageDownloader> AssetPackage::CreateDownloader(int most_at_once, int retries,
                                                                  double timeout_seconds) {
  std::vector<PackageFile> missing;
  if (manifest_) {
    for (const PackageFile& file : manifest_->files) {
      if (services_.is_built_in && services_.is_built_in(Name(), file.file)) continue;
      // Hashes every cached file whose size fits, within this call, so the cost grows with the
      // size of the package.
      if (!IsCached(FileOf(file.file), file)) missing.push_back(file);
    }
  }
  return std::make_shared<PackageDownloader>(Ref<Object>(this), std::move(missing), most_at_once, retries,
                                             timeout_seconds);
}

// Opens each bundle once and keeps it for later loads. A null entry left by a failed or unloaded
// bundle counts as absent and is loaded again.
Ref<Bundle> AssetPackage::BundleOf(const PackageFile& file, std::string& error) {
  if (auto found = bundles_.find(file.file); found != bundles_.end() && found->second) return found->second;
  Result<Ref<Bundle>> bundle = Bundle::LoadFromFile(FileOf(file.file));
  if (!bundle) {
    error = bundle.message();
    return {};
  }
  bundles_[file.file] = *bundle;
  return *bundle;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAsset(std::string_view name, const std::type_info& type) {
  auto state = std::make_shared<AssetHandle::State>();
  state->package = Ref<AssetPackage>(this);
  state->type = &type;
  // Everything happens within this call, so Step has nothing to do. A name the manifest lacks
  // gives a finished handle that is not valid.
  state->done = true;
  const PackageAsset* asset = nullptr;
  const PackageFile* file = manifest_ ? manifest_->FileOfAsset(name, &asset) : nullptr;
  if (file) {
    std::string error;
    state->bundle = BundleOf(*file, error);
    if (!error.empty()) LogError("package '{}': {}", Name(), error);
    state->path = asset->path;
    if (state->bundle) state->asset = state->bundle->LoadAsset(asset->path, type);
    held_.push_back(state);
  }
  return std::make_shared<AssetHandle>(state);
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(std::string_view name, const std::type_info& type) {
  auto state = std::make_shared<AssetHandle::State>();
  state->package = Ref<AssetPackage>(this);
  state->type = &type;
  const PackageAsset* asset = nullptr;
  const PackageFile* file = manifest_ ? manifest_->FileOfAsset(name, &asset) : nullptr;
  if (!file) {
    state->done = true;
    return std::make_shared<AssetHandle>(state);
  }
  state->path = asset->path;
  if (auto found = bundles_.find(file->file); found != bundles_.end() && found->second) {
    state->bundle = found->second;
  } else {
    state->bundle_request = Bundle::LoadFromFileAsync(FileOf(file->file));
  }
  // Step uses this name to find the bundle's place in bundles_, so it has to be set before the
  // first Step below.
  state->file = file->file;
  held_.push_back(state);
  state->Step();
  return std::make_shared<AssetHandle>(state);
}

void AssetPackage::UnloadUnusedAssets() {
  // Drops released states and those that ended without an asset; what remains decides which
  // bundles stay.
  std::erase_if(held_, [](const auto& state) { return state->released || (state->done && !state->asset); });
  for (auto it = bundles_.begin(); it != bundles_.end();) {
    const bool used = std::any_of(held_.begin(), held_.end(), [&](const auto& state) {
      // While some state still waits for its bundle, its target is not compared, so all loaded
      // bundles stay until a later call.
      return state->bundle == it->second || state->bundle_request;
    });
    if (used || !it->second) {
      // A null entry is erased here without an unload, as there is no bundle behind it.
      it = it->second ? std::next(it) : bundles_.erase(it);
      continue;
    }
    it->second->Unload(true);
    it = bundles_.erase(it);
  }
}

void AssetPackage::ForceUnloadAllAssets() {
  for (auto& [file, bundle] : bundles_) {
    if (bundle) bundle->Unload(true);
  }
  bundles_.clear();
  // Callers may still hold handles to these states, so each is marked released and its asset
  // cleared before the list lets go of it.
  for (const auto& state : held_) {
    state->released = true;
    state->asset.Reset();
  }
  held_.clear();
}

std::vector<PackageAsset> AssetPackage::AssetsWithTag(std::string_view tag) const {
  std::vector<PackageAsset> tagged;
  if (!manifest_) return tagged;
  for (const PackageFile& file : manifest_->files) {
    for (const PackageAsset& asset : file.assets) {
      // Tests each asset once, so a tag listed twice on one asset still adds it once.
      if (std::find(asset.tags.begin(), asset.tags.end(), tag) != asset.tags.end()) tagged.push_back(asset);
    }
  }
  return tagged;
}

// The registry.

void AssetPackages::Initialize() { TheRegistry().initialized = true; }
bool AssetPackages::Initialized() { return TheRegistry().initialized; }

void AssetPackages::SetCacheFolder(fs::path folder) { TheRegistry().cache = std::move(folder); }

const fs::path& AssetPackages::CacheFolder() {
  Registry& registry = TheRegistry();
  if (registry.cache.empty()) {
    std::error_code code;
    // The default is chosen on first use and then kept. Packages work out their folder anew on
    // each call, so SetCacheFolder belongs before the first package is initialised, or its cached
    // files are looked for elsewhere.
    registry.cache = fs::temp_directory_path(code) / "veyrin-packages";
  }
  return registry.cache;
}

bool AssetPackages::Exists(std::string_view name) { return static_cast<bool>(Find(name)); }

// Returns a null reference for a name that is not plain or is taken; an existing package is not
// returned, so callers wanting it use Find.
Ref<AssetPackage> AssetPackages::Create(std::string_view name) {
  if (!IsPlainName(name) || Exists(name)) return {};
  Ref<AssetPackage> package = New<AssetPackage>(std::string(name));
  TheRegistry().packages[std::string(name)] = package;
  return package;
}

Ref<AssetPackage> AssetPackages::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  auto found = registry.packages.find(name);
  if (found == registry.packages.end()) return {};
  // The package was destroyed without going through the registry; erasing the entry frees its name
  // for Create.
  if (!found->second) {
    registry.packages.erase(found);
    return {};
  }
  return found->second;
}

void AssetPackages::Destroy(std::string_view name) {
  Registry& registry = TheRegistry();
  auto found = registry.packages.find(name);
  if (found == registry.packages.end()) return;
  if (AssetPackage* package = found->second.Get()) {
    package->ForceUnloadAllAssets();
    // The qualifier is needed, since a plain Destroy here would mean this class's own method,
    // which takes a name.
    engine::Destroy(package);
  }
  registry.packages.erase(found);
}

}  // namespace engine
