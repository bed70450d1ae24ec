#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"

namespace engine {

class LoadRequest;
class Node;

namespace detail {
struct BundleEntry;
}  // namespace detail

/// A file of assets in our own format (docs/bundles.md): an internal name and named entries, each made into an asset
/// by the loader of its extension, as the store does with files. Assets loaded from a bundle stay with it until
/// `Unload`. A bundle's layouts find the bundle's own assets first.
class Bundle final : public Object {
 public:
  struct Contents;

  /// Checks the bytes whole; bad bytes are an error that names `what`.
  static Result<Ref<Bundle>> LoadFromMemory(std::vector<uint8_t> bytes, std::string what = "memory");
  static Result<Ref<Bundle>> LoadFromFile(const std::filesystem::path& file);
  /// Across frames, reading and checking off the main thread; `LoadRequest::AssetAs<Bundle>` once done. Bad bytes
  /// end the request with an error and no bundle.
  static std::shared_ptr<LoadRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes, std::string what = "memory");
  static std::shared_ptr<LoadRequest> LoadFromFileAsync(const std::filesystem::path& file);

  explicit Bundle(std::shared_ptr<const Contents> contents);
  ~Bundle() override;

  /// The name written into the bundle, which may differ from its file's.
  const std::string& InternalName() const { return Name(); }
  /// Every entry's name, extension included, in the bundle's order.
  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view name) const;

  /// An asset by entry name, with or without its extension; empty when there is none of that type, or it is broken
  /// (logged as an error).
  template <typename T>
  Ref<T> LoadAsset(std::string_view name) {
    return Cast<T>(LoadAsset(name, typeid(T)));
  }
  Ref<Object> LoadAsset(std::string_view name, const std::type_info& type);
  template <typename T>
  std::shared_ptr<LoadRequest> LoadAssetAsync(std::string_view name) {
    return LoadAssetAsync(name, typeid(T));
  }
  std::shared_ptr<LoadRequest> LoadAssetAsync(std::string_view name, const std::type_info& type);

  /// A copy of a layout entry under `parent`, its name ending in "(Clone)".
  Result<Ref<Node>> Instantiate(std::string_view name, Ref<Node> parent = {});

  /// Destroys the bundle at the end of the frame and, with `unload_loaded_objects`, every asset loaded from it;
  /// without, those assets live on until someone destroys them.
  void Unload(bool unload_loaded_objects);

 private:
  struct Loaded;
  struct Prepared;
  const detail::BundleEntry* FindEntry(std::string_view name) const;
  Object* Resolve(std::string_view name, const std::type_info& type);

  std::shared_ptr<const Contents> contents_;
  std::vector<std::unique_ptr<Loaded>> loaded_;
  std::vector<std::unique_ptr<Prepared>> prepared_;  // Read and decoded off the main thread, not yet made.
};

}  // namespace engine
