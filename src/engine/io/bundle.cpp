/*
 * Opens a bundle of named entries from memory or a file and turns the entries into assets on
 * demand. The bytes and their index sit in a shared, constant `Contents`, which background work
 * can read while the `Bundle` itself changes or goes away. `LoadAsset` is where assets are made:
 * it looks in `loaded_`, then for a decoded file in `prepared_`, then reads the entry. An
 * asynchronous asset load decodes first, puts its file into `prepared_` and ends in the same
 * method. References between assets are looked up through `Resolve`.
 */
#include "engine/io/bundle.h"

#include "engine/core/log.h"
#include "engine/io/asset_loaders.h"
#include "engine/io/bundle_format.h"
#include "engine/io/file_read.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {

// Held through a shared pointer by the bundle and by the files made from it, so the bytes last as
// long as the longest holder.
struct Bundle::Contents {
  std::vector<uint8_t> bytes;
  detail::BundleIndex index;
  std::string what;

  // Gives a view, not a copy, which is valid while these contents live. Offsets count from the
  // start of the data: with `data_start` 100, an entry of offset 20 and size 5 covers bytes 120 to
  // 124.
  std::span<const uint8_t> DataOf(const detail::BundleEntry& entry) const {
    return std::span<const uint8_t>(bytes).subspan(index.data_start + entry.offset, entry.size);
  }
};

// The entry and the loader together form the key, so one entry loaded through two loaders has two
// records. `entry` points into the bundle's own contents, which live as long as the bundle does.
struct Bundle::Loaded {
  const detail::BundleEntry* entry = nullptr;
  const AssetLoaders::Loader* loader = nullptr;
  Ref<Object> asset;
};

/// An entry that an asynchronous load read and decoded off the main thread, not yet made.
struct Bundle::Prepared {
  // The full entry name, which `LoadAsset` compares along with the loader before it takes the file
  // and drops the record.
  std::string entry;
  const AssetLoaders::Loader* loader = nullptr;
  AssetFile file;
};

namespace {

// Cuts off the extension and its dot but keeps the folder: with the extension "json",
// "ui/card.json" becomes "ui/card".
std::string BaseName(std::string_view file_name) {
  const std::string extension = ExtensionOf(file_name);
  return std::string(extension.empty() ? file_name : file_name.substr(0, file_name.size() - extension.size() - 1));
}

// The index is parsed before the bytes are moved into the contents. Both the direct and the
// asynchronous loads pass through here.
Result<std::shared_ptr<const Bundle::Contents>> Check(std::vector<uint8_t> bytes, std::string what) {
  Result<detail::BundleIndex> index = detail::ParseBundle(bytes, what);
  if (!index) return index.error();
  return std::make_shared<const Bundle::Contents>(
      Bundle::Contents{std::move(bytes), std::move(*index), std::move(what)});
}

Ref<Bundle> Keep(std::shared_ptr<const Bundle::Contents> contents) {
  return Ref<Bundle>(static_cast<Bundle*>(detail::Keep(std::make_unique<Bundle>(std::move(contents)))));
}

// Splits a load in two: `work` reads and parses, `finish` makes the `Bundle` object from the
// result.
std::shared_ptr<LoadRequest> LoadAsync(std::string what,
                                       std::function<Result<std::vector<uint8_t>>(detail::LoadState&)> read) {
  // The two steps share this slot. `work` fills the inner pointer, and `finish` moves it into the
  // new bundle.
  auto checked = std::make_shared<std::shared_ptr<const Bundle::Contents>>();
  auto work = [what, read = std::move(read), checked](detail::LoadState& state) {
    Result<std::vector<uint8_t>> bytes = read(state);
    std::string error = bytes ? std::string() : bytes.message();
    if (bytes) {
      state.progress = 0.9f;
      Result<std::shared_ptr<const Bundle::Contents>> contents = Check(std::move(*bytes), what);
      if (contents) {
        *checked = std::move(*contents);
      } else {
        error = contents.message();
      }
    }
    // Reading and parsing are over by now, so the lock is held just for storing the error.
    std::lock_guard lock(state.mutex);
    state.error = std::move(error);
  };
  auto finish = [checked](LoadRequest& request, detail::LoadState&) { request.Complete(Keep(std::move(*checked))); };
  // `work` captured its own copy of `what`, so the name can be moved away here.
  return LoadRequest::Start(std::move(what), std::move(work), std::move(finish));
}

}  // namespace

Result<Ref<Bundle>> Bundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string what) {
  Result<std::shared_ptr<const Contents>> contents = Check(std::move(bytes), std::move(what));
  if (!contents) return contents.error();
  return Keep(std::move(*contents));
}

Result<Ref<Bundle>> Bundle::LoadFromFile(const std::filesystem::path& file) {
  Result<std::vector<uint8_t>> bytes = detail::ReadWholeFile(file);
  // A read error gets the bundle's name here; parsing errors get it through the `what` passed on
  // below.
  if (!bytes) return Error{"bundle '" + file.filename().string() + "': " + bytes.message()};
  return LoadFromMemory(std::move(*bytes), file.filename().string());
}

std::shared_ptr<LoadRequest> Bundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes, std::string what) {
  // A `std::function` must be copyable, and sharing the vector spares a copy of the bytes with
  // each copy of the step. The step moves the bytes out, so it can deliver them once.
  auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
  return LoadAsync(std::move(what),
                   [shared](detail::LoadState&) -> Result<std::vector<uint8_t>> { return std::move(*shared); });
}

std::shared_ptr<LoadRequest> Bundle::LoadFromFileAsync(const std::filesystem::path& file) {
  const std::string what = file.filename().string();
  // The path and the name are captured by value, since the step can run after the caller's path is
  // gone.
  return LoadAsync(what, [file, what](detail::LoadState& state) -> Result<std::vector<uint8_t>> {
    Result<std::vector<uint8_t>> bytes = detail::ReadWholeFile(file, &state, 0.8f);
    if (!bytes) return Error{"bundle '" + what + "': " + bytes.message()};
    return bytes;
  });
}

Bundle::Bundle(std::shared_ptr<const Contents> contents) : contents_(std::move(contents)) {
  // The object is named after the index inside the bundle, not after the file it came from.
  SetName(contents_->index.name);
}

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (const detail::BundleEntry& entry : contents_->index.entries) names.push_back(entry.name);
  return names;
}

bool Bundle::Contains(std::string_view name) const { return FindEntry(name) != nullptr; }

// An exact name wins over a match without extension, even one that stands earlier: with entries
// "card.json" and "card", asking for "card" gives the second. With "card.png" and "card.json" it
// gives whichever comes first in the index. The pointer is valid while the contents live.
const detail::BundleEntry* Bundle::FindEntry(std::string_view name) const {
  for (const detail::BundleEntry& entry : contents_->index.entries) {
    if (entry.name == name) return &entry;
  }
  for (const detail::BundleEntry& entry : contents_->index.entries) {
    if (BaseName(entry.name) == name) return &entry;
  }
  return nullptr;
}

// Null means that the entry is absent or could not be made. The resolver set up in `LoadAsset`
// then turns to `Resources`.
Object* Bundle::Resolve(std::string_view name, const std::type_info& type) {
  if (!FindEntry(name)) return nullptr;
  return LoadAsset(name, type).Get();
}

namespace {

/// An entry on its way to becoming an asset. Reading the entries beside it needs only the contents, which never
/// change, so it is safe off the main thread.
AssetFile FileOfEntry(const std::shared_ptr<const Bundle::Contents>& contents, const detail::BundleEntry& entry) {
  AssetFile file;
  file.path = BaseName(entry.name);
  file.file = "bundle '" + contents->what + "' entry '" + entry.name + "'";
  file.extension = ExtensionOf(entry.name);
  const std::span<const uint8_t> data = contents->DataOf(entry);
  // The file gets its own copy of the bytes, so that decoding can change or move them while the
  // shared contents stay as they are.
  file.bytes.assign(data.begin(), data.end());
  // "ui/card.json" gives "ui/". Without a slash, `npos` plus 1 wraps to 0 and the folder is empty.
  const std::string folder = entry.name.substr(0, entry.name.rfind('/') + 1);
  file.read_beside = [contents, folder](std::string_view name) -> Result<std::vector<uint8_t>> {
    // Names beside the entry are taken relative to its folder and must match in full, extension
    // included; the looser match of `FindEntry` does not apply.
    const std::string wanted = folder + std::string(name);
    for (const detail::BundleEntry& other : contents->index.entries) {
      if (other.name != wanted) continue;
      const std::span<const uint8_t> bytes = contents->DataOf(other);
      return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    return Error{"bundle '" + contents->what + "' has no entry '" + wanted + "'"};
  };
  return file;
}

}  // namespace

Ref<Object> Bundle::LoadAsset(std::string_view name, const std::type_info& type) {
  const detail::BundleEntry* entry = FindEntry(name);
  if (!entry) return {};
  const AssetLoaders::Loader* loader = AssetLoaders::Find(type, ExtensionOf(entry->name));
  if (!loader) return {};
  for (const auto& loaded : loaded_) {
    // A record whose asset has since been destroyed is passed over, and the asset is made anew.
    if (loaded->entry == entry && loaded->loader == loader && loaded->asset) return loaded->asset;
  }
  // What an asynchronous load prepared off the main thread is not done again.
  std::optional<AssetFile> prepared;
  for (auto it = prepared_.begin(); it != prepared_.end(); ++it) {
    if ((*it)->entry != entry->name || (*it)->loader != loader) continue;
    prepared = std::move((*it)->file);
    // The record goes before the asset is made, so a prepared file is used once even when making
    // it fails.
    prepared_.erase(it);
    break;
  }
  AssetFile file = prepared ? std::move(*prepared) : FileOfEntry(contents_, *entry);
  Ref<Bundle> self(this);
  // References are looked up in this bundle first and then in the game's resources. The bundle is
  // held as a `Ref` that is checked on each call, so after an unload the lookup goes straight to
  // the resources.
  file.resolve = [self](std::string_view other, const std::type_info& wanted) -> Object* {
    if (Bundle* bundle = self.Get()) {
      if (Object* found = bundle->Resolve(other, wanted)) return found;
    }
    return Resources::Load(other, wanted).Get();
  };
  Result<Ref<Object>> made = AssetLoaders::Create(*loader, file);
  if (!made) {
    LogError("{}", made.message());
    return {};
  }
  // Recorded only on success, so a failed load is tried again on the next call.
  loaded_.push_back(std::make_unique<Loaded>(Loaded{entry, loader, *made}));
  return *made;
}

std::shared_ptr<LoadRequest> Bundle::LoadAssetAsync(std::string_view name, const std::type_info& type) {
  const detail::BundleEntry* entry = FindEntry(name);
  if (!entry) return LoadRequest::Finished({}, "bundle '" + contents_->what + "' has no '" + std::string(name) + "'");
  const AssetLoaders::Loader* loader = AssetLoaders::Find(type, ExtensionOf(entry->name));
  if (!loader)
    return LoadRequest::Finished({}, "bundle '" + contents_->what + "': '" + entry->name + "' is not of that type");
  for (const auto& loaded : loaded_) {
    if (loaded->entry == entry && loaded->loader == loader && loaded->asset)
      return LoadRequest::Finished(loaded->asset);
  }
  // The decoding runs off the main thread on the shared contents, which outlive an unload in the meantime.
  auto file = std::make_shared<AssetFile>(FileOfEntry(contents_, *entry));
  // The step uses the file and the loader but not the bundle, whose lists may change meanwhile.
  auto work = [file, loader](detail::LoadState& state) {
    Status decoded = AssetLoaders::Decode(*loader, *file);
    std::lock_guard lock(state.mutex);
    if (!decoded) state.error = decoded.message();
  };
  Ref<Bundle> self(this);
  // Copied, since `entry` points into contents that the bundle may have let go by the time the
  // request finishes. The address of `type` can be kept, as type information lasts for the whole
  // run.
  const std::string entry_name = entry->name;
  auto finish = [self, entry_name, loader, type = &type, file, what = contents_->what](LoadRequest& request,
                                                                                       detail::LoadState&) {
    Bundle* bundle = self.Get();
    if (!bundle) {
      request.Fail("bundle '" + what + "' was unloaded");
      return;
    }
    // Hands the decoded file to the `LoadAsset` call below. If a direct load made the same asset
    // in the meantime, that call returns the existing one, so callers share a single asset.
    bundle->prepared_.push_back(std::make_unique<Prepared>(Prepared{entry_name, loader, std::move(*file)}));
    Ref<Object> asset = bundle->LoadAsset(entry_name, *type);
    if (!asset) request.Fail("bundle '" + what + "': '" + entry_name + "' did not load");
    request.Complete(asset);
  };
  return LoadRequest::Start(contents_->what + "/" + entry->name, std::move(work), std::move(finish));
}

Result<Ref<Node>> Bundle::Instantiate(std::string_view name, Ref<Node> parent) {
  Ref<Layout> layout = LoadAsset<Layout>(name);
  if (!layout) return Error{"bundle '" + contents_->what + "' has no layout '" + std::string(name) + "'"};
  Ref<Bundle> self(this);
  // The scope is a local that must outlive the call below, so that assets named by the layout are
  // sought in this bundle while the nodes are made.
  detail::AssetScope scope([self](std::string_view path, const std::type_info& type) -> Object* {
    Bundle* bundle = self.Get();
    return bundle ? bundle->Resolve(path, type) : nullptr;
  });
  return layout->Instantiate(parent, "(Clone)");
}

// With false, the assets already made are left alone and just the bundle's records of them go.
// Loading the bundle again then makes new copies, as the records are kept per bundle.
void Bundle::Unload(bool unload_loaded_objects) {
  if (unload_loaded_objects) {
    for (const auto& loaded : loaded_) Destroy(loaded->asset);
  }
  loaded_.clear();
  // Comes last, because the lines above still use the members. Asset requests that finish later
  // find no bundle and fail with "was unloaded".
  Destroy(this);
}

}  // namespace engine
