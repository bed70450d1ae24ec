/*
 * Turns asset paths without extension into live objects, through one process-wide store that each
 * function here shares. A load asks the cache first, then searches the assets folder for the best
 * file and loader, reads the bytes, has the loader make the object and remembers it under the path
 * as asked. A path with no file of its own may still name a sprite inside an atlas. The
 * asynchronous route splits these steps: reading and decoding go into a work step, while creating
 * and remembering wait for a finish step. Active scopes are asked before the store, but only by
 * the resolvers that Install hands out.
 */
#include "engine/io/resources.h"

#include <unistd.h>
#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/asset_loaders.h"
#include "engine/io/file_read.h"
#include "engine/io/load_request.h"
#include "engine/io/sprite_atlas.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One loaded asset and the loader that made it. The loader's address is part of the identity, so
// one path can hold several assets, one for each loader.
struct Cached {
  const AssetLoaders::Loader* loader = nullptr;
  Ref<Object> asset;
};

// The state behind the static methods. It has no lock of its own, so code that runs in a load's
// work step must stay out of it.
struct Store {
  fs::path root;
  bool root_set = false;
  // The transparent comparison lets a string_view look up an entry without building a string
  // first.
  std::map<std::string, std::vector<Cached>, std::less<>> cache;
  // Weak, so the store does not keep a request alive; an entry whose request has gone simply fails
  // to lock and is replaced by the next load.
  std::map<std::pair<std::string, const AssetLoaders::Loader*>, std::weak_ptr<LoadRequest>> loading;
  std::vector<detail::AssetScope::Resolve> scopes;
};

Store& TheStore() {
  static Store store;
  return store;
}

// For a program at /games/demo/bin/app this tries /games/demo/bin/assets, then /games/demo/assets.
// The last resort, "assets" in the working directory, is returned without a check that it exists.
fs::path FindDefaultRoot() {
  std::error_code code;
  const fs::path program = fs::read_symlink("/proc/self/exe", code);
  if (!code) {
    for (const fs::path& candidate :
         {program.parent_path() / "assets", program.parent_path().parent_path() / "assets"}) {
      if (fs::is_directory(candidate, code)) return candidate;
    }
  }
  return fs::current_path(code) / "assets";
}

/// A file of the assets folder that can become an asset of the wanted type.
struct Candidate {
  fs::path file;
  std::string relative;  // "ui/home.xml", for messages.
  const AssetLoaders::Loader* loader = nullptr;
};

/// The best file for `path` and `type`: a loader made for the type beats one that takes any file; ties go to the
/// first file name, so the choice never depends on the folder's order.
std::optional<Candidate> FindFile(std::string_view path, const std::type_info& type) {
  // An unsafe path gives the same answer as a missing file, so callers need no separate case for
  // it.
  if (!detail::IsSafeRelativePath(path)) return std::nullopt;
  const fs::path wanted = Resources::Root() / fs::path(std::string(path));
  const fs::path folder = wanted.parent_path();
  const std::string stem = wanted.filename().string();
  std::error_code code;
  std::vector<fs::path> files;
  // A folder that is missing or cannot be read sets the code, which ends the loop with the files
  // found so far; no exception leaves here.
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    if (!it->is_regular_file(code)) continue;
    const std::string name = it->path().filename().string();
    const std::string extension = ExtensionOf(name);
    // The extra one is the dot: "home.xml" has 8 characters, less 3 for "xml" and 1 for the dot
    // leaves "home".
    const std::string base = extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
    if (base == stem) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  // A loader made for the type counts before any other; among the rest the lowest rank wins.
  auto score = [&type](const AssetLoaders::Loader* loader) {
    return *loader->type == type ? -1 : loader->options.rank;
  };
  std::optional<Candidate> best;
  for (const fs::path& file : files) {
    const AssetLoaders::Loader* loader = AssetLoaders::Find(type, ExtensionOf(file.filename().string()));
    // With the files sorted, refusing an equal score is what lets the first file name win a tie.
    if (!loader || (best && score(loader) >= score(best->loader))) continue;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the folder part is empty;
    // "ui/home" gives "ui/".
    const std::string folder_part = std::string(path.substr(0, path.rfind('/') + 1));
    best = Candidate{file, folder_part + file.filename().string(), loader};
  }
  return best;
}

// Answers from the cache alone. A request for plain Object accepts the first live entry whatever
// its loader; other types must equal the loader's type exactly, so a base class does not match.
Ref<Object> FindCached(std::string_view path, const std::type_info& type) {
  Store& store = TheStore();
  auto found = store.cache.find(path);
  if (found == store.cache.end()) return {};
  // An asset may have been destroyed while its entry stayed. Dropping dead entries here makes the
  // next load read the file again.
  std::erase_if(found->second, [](const Cached& cached) { return !cached.asset; });
  for (const Cached& cached : found->second) {
    if (type == typeid(Object) || *cached.loader->type == type) return cached.asset;
  }
  return {};
}

// Keeps one asset for each path and loader and returns the one to use, which may differ from the
// one passed in. Callers must go on with the returned handle, since the passed copy may be on its
// way out.
Ref<Object> Remember(std::string_view path, const AssetLoaders::Loader* loader, Ref<Object> asset) {
  auto& entries = TheStore().cache[std::string(path)];
  for (const Cached& cached : entries) {
    if (cached.loader == loader && cached.asset) {
      // A load that finished meanwhile wins; this copy goes.
      if (!(cached.asset == asset)) Destroy(asset);
      return cached.asset;
    }
  }
  entries.push_back(Cached{loader, asset});
  return asset;
}

// Fills in everything a loader gets except the bytes, which the caller adds after reading.
// "ui/home" with the candidate "ui/home.xml" keeps the first as path and the second as file.
AssetFile FileFor(std::string_view path, const Candidate& candidate) {
  AssetFile file;
  file.path = std::string(path);
  file.file = candidate.relative;
  file.extension = ExtensionOf(candidate.relative);
  file.resolve = [](std::string_view other, const std::type_info& type) -> Object* {
    return Resources::Load(other, type).Get();
  };
  const std::string folder = candidate.relative.substr(0, candidate.relative.rfind('/') + 1);
  // Root and folder are captured by value, so reading a neighbour touches no store state and can
  // happen in the work step of an asynchronous load. The check covers the joined path, so a name
  // such as "../x.png" is refused.
  file.read_beside = [root = Resources::Root(), folder](std::string_view name) -> Result<std::vector<uint8_t>> {
    const std::string relative = folder + std::string(name);
    if (!detail::IsSafeRelativePath(relative)) return Error{"'" + std::string(name) + "' is not a file beside it"};
    return detail::ReadWholeFile(root / relative);
  };
  return file;
}

Object* ResolveInScopes(std::string_view path, const std::type_info& type) {
  Store& store = TheStore();
  // Newest first, so an inner scope hides the same path in an outer one.
  for (auto scope = store.scopes.rbegin(); scope != store.scopes.rend(); ++scope) {
    if (Object* found = (*scope)(path, type)) return found;
  }
  return nullptr;
}

Object* ResolveInStore(std::string_view path, const std::type_info& type) {
  if (Object* found = ResolveInScopes(path, type)) return found;
  return Resources::Load(path, type).Get();
}

}  // namespace

namespace detail {

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // The bound includes the size itself, so a trailing slash is seen: "ui/" gives "ui", then start
  // is 3, equal to the size, and the empty last segment fails the check.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment == ".." || segment == "." || segment.empty()) return false;
    start = end + 1;
  }
  return true;
}

// Scopes form a stack and the destructor pops the top without looking whose it is, so they must
// end in the reverse order of their making.
AssetScope::AssetScope(Resolve resolve) { TheStore().scopes.push_back(std::move(resolve)); }
AssetScope::~AssetScope() { TheStore().scopes.pop_back(); }

}  // namespace detail

// Changes only where later searches look; assets already cached stay and still answer for their
// paths.
void Resources::SetRoot(fs::path folder) {
  Store& store = TheStore();
  store.root = std::move(folder);
  store.root_set = true;
}

// The default is searched for once, on first need, and then kept, so a later change of the working
// directory does not move it.
const fs::path& Resources::Root() {
  Store& store = TheStore();
  if (!store.root_set) {
    store.root = FindDefaultRoot();
    store.root_set = true;
  }
  return store.root;
}

void Resources::Install() {
  detail::SetAssetResolver(ResolveInStore);
  // Unlike the asset resolver, the finder passes on the error of a broken layout, so whoever asked
  // can report the reason; a missing one is an empty handle.
  Layouts::SetFinder([](std::string_view path) -> Result<Ref<Layout>> {
    if (Object* scoped = ResolveInScopes(path, typeid(Layout))) return Ref<Layout>(dynamic_cast<Layout*>(scoped));
    Result<Ref<Object>> found = TryLoad(path, typeid(Layout));
    if (!found) return found.error();
    return Cast<Layout>(*found);
  });
  Layouts::InstallSceneLoader();
}

// Three outcomes: an asset, an empty handle when nothing matches, or an error when a file was
// found but could not be read or made. Nothing is cached on failure, so the next call tries again.
Result<Ref<Object>> Resources::TryLoad(std::string_view path, const std::type_info& type) {
  if (Ref<Object> cached = FindCached(path, type)) return cached;
  std::optional<Candidate> candidate = FindFile(path, type);
  // A sprite that is no file of its own may be one of an atlas: "ui/atlas/ui_main/star". It belongs to the atlas,
  // so the store does not keep it under this path. A path asked for as any object (a layout's list of sprites)
  // may name one too.
  if (!candidate && (type == typeid(Sprite) || type == typeid(Object))) {
    return Ref<Object>(detail::FindAtlasSprite(path));
  }
  if (!candidate) return Ref<Object>();
  Result<std::vector<uint8_t>> bytes = detail::ReadWholeFile(candidate->file);
  if (!bytes) return bytes.error();
  AssetFile file = FileFor(path, *candidate);
  file.bytes = std::move(*bytes);
  Result<Ref<Object>> made = AssetLoaders::Create(*candidate->loader, file);
  if (!made) return made.error();
  return Remember(path, candidate->loader, *made);
}

// Folds errors into an empty handle after logging them; a merely missing asset is not logged.
Ref<Object> Resources::Load(std::string_view path, const std::type_info& type) {
  Result<Ref<Object>> loaded = TryLoad(path, type);
  if (!loaded) {
    LogError("resource '{}': {}", path, loaded.message());
    return {};
  }
  return *loaded;
}

std::shared_ptr<LoadRequest> Resources::LoadAsync(std::string_view path, const std::type_info& type) {
  if (Ref<Object> cached = FindCached(path, type)) return LoadRequest::Finished(cached);
  std::optional<Candidate> candidate = FindFile(path, type);
  if (!candidate && (type == typeid(Sprite) || type == typeid(Object))) {
    // An atlas that is not cached yet is loaded right here, within the call, so this branch can
    // block even though the method is asynchronous.
    if (Ref<Object> sprite(detail::FindAtlasSprite(path)); sprite) return LoadRequest::Finished(sprite);
  }
  if (!candidate) return LoadRequest::Finished({}, "no resource '" + std::string(path) + "'");
  Store& store = TheStore();
  auto key = std::make_pair(std::string(path), candidate->loader);
  // The key holds the chosen loader, not the wanted type, so two types served by the same loader
  // share one request. An aborted request is not shared, since a new caller still wants the asset.
  if (auto running = store.loading[key].lock(); running && !running->Aborted()) return running;

  // Shared by both steps: the work step fills in bytes and decoded data, and the finish step makes
  // the asset from them.
  auto file = std::make_shared<AssetFile>(FileFor(path, *candidate));
  const AssetLoaders::Loader* loader = candidate->loader;
  auto work = [file, loader, source = candidate->file](detail::LoadState& state) {
    Result<std::vector<uint8_t>> bytes = detail::ReadWholeFile(source, &state, 0.8f);
    Status decoded;
    if (bytes) {
      file->bytes = std::move(*bytes);
      decoded = AssetLoaders::Decode(*loader, *file);
    }
    // Taken only after reading and decoding, so the slow part never holds the lock against readers
    // of the state.
    std::lock_guard lock(state.mutex);
    if (!bytes) state.error = bytes.message();
    if (!decoded) state.error = decoded.message();
  };
  auto finish = [file, loader, key](LoadRequest& request, detail::LoadState&) {
    // Erased before the asset is made, so that a failure here also leaves the way free for a new
    // attempt.
    TheStore().loading.erase(key);
    Result<Ref<Object>> made = AssetLoaders::Create(*loader, *file);
    if (!made) {
      request.Fail(made.message());
      return;
    }
    request.Complete(Remember(key.first, loader, *made));
  };
  std::shared_ptr<LoadRequest> request = LoadRequest::Start(std::string(path), work, finish);
  store.loading[key] = request;
  return request;
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const std::type_info& type) {
  std::vector<Ref<Object>> assets;
  if (!folder.empty() && !detail::IsSafeRelativePath(folder)) return assets;
  const fs::path base = Root() / fs::path(std::string(folder));
  // A set because several files can share a path: "ui/home.xml" and "ui/home.png" both become
  // "ui/home", which is loaded once. It also fixes the order of the result.
  std::set<std::string> paths;
  std::error_code code;
  for (fs::recursive_directory_iterator it(base, code), end; !code && it != end; it.increment(code)) {
    if (!it->is_regular_file(code)) continue;
    std::string relative = fs::relative(it->path(), Root(), code).generic_string();
    const std::string extension = ExtensionOf(relative);
    if (!extension.empty()) relative.resize(relative.size() - extension.size() - 1);
    paths.insert(std::move(relative));
  }
  for (const std::string& path : paths) {
    // Files of other types give an empty handle and drop out, and a broken one is logged without
    // stopping the rest.
    if (Ref<Object> asset = Load(path, type)) assets.push_back(asset);
  }
  return assets;
}

Result<Ref<Node>> Resources::Instantiate(std::string_view path, Ref<Node> parent) {
  Result<Ref<Object>> found = TryLoad(path, typeid(Layout));
  if (!found) return found.error();
  Ref<Layout> layout = Cast<Layout>(*found);
  // TryLoad succeeds with an empty handle for a missing layout, so that case needs an error of its
  // own.
  if (!layout) return Error{"no layout '" + std::string(path) + "'"};
  return layout->Instantiate(parent, "(Clone)");
}

// Looks at files only, not at the cache or into atlases: a path such as "ui/atlas/ui_main/star" is
// not found through its atlas here.
bool Resources::Exists(std::string_view path) { return FindFile(path, typeid(Object)).has_value(); }

// Covers every type cached under the path. An unknown path is no error.
void Resources::Unload(std::string_view path) {
  Store& store = TheStore();
  auto found = store.cache.find(path);
  if (found == store.cache.end()) return;
  for (const Cached& cached : found->second) Destroy(cached.asset);
  store.cache.erase(found);
}

void Resources::UnloadAll() {
  Store& store = TheStore();
  for (auto& [path, entries] : store.cache) {
    for (const Cached& cached : entries) Destroy(cached.asset);
  }
  store.cache.clear();
  store.loading.clear();
}

}  // namespace engine
