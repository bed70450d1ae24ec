#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

class Layout;
class LoadRequest;
class Node;

/// The store of what ships with the game: the files of the assets folder, found by their path without extension
/// ("ui/home", "Data/Language"). Paths are literal, spaces included; a path that climbs out of the folder finds
/// nothing. The store keeps what it loads, once per path and type, until `Unload`.
///
/// The folder is the one set with `SetRoot`, or else "assets" next to the program or one folder up.
class Resources {
 public:
  static void SetRoot(std::filesystem::path folder);
  static const std::filesystem::path& Root();

  /// Makes layouts find their includes here and fields resolve asset paths here, and installs the scene loader.
  static void Install();

  /// The asset, or empty when there is none of that type; a file that is there but broken is logged as an error.
  template <typename T>
  static Ref<T> Load(std::string_view path) {
    return Cast<T>(Load(path, typeid(T)));
  }
  static Ref<Object> Load(std::string_view path, const std::type_info& type);
  /// The same, with the reason: an empty handle when there is no such file, an error when it is broken.
  static Result<Ref<Object>> TryLoad(std::string_view path, const std::type_info& type);

  /// Loads across frames, off the main thread; requests for one path and type share one load.
  template <typename T>
  static std::shared_ptr<LoadRequest> LoadAsync(std::string_view path) {
    return LoadAsync(path, typeid(T));
  }
  static std::shared_ptr<LoadRequest> LoadAsync(std::string_view path, const std::type_info& type);

  /// Every asset of that type in a folder and below it, by path.
  template <typename T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> typed;
    for (const Ref<Object>& asset : LoadAll(folder, typeid(T))) {
      if (Ref<T> one = Cast<T>(asset)) typed.push_back(one);
    }
    return typed;
  }
  static std::vector<Ref<Object>> LoadAll(std::string_view folder, const std::type_info& type);

  /// A copy of a layout template under `parent`, its name ending in "(Clone)".
  static Result<Ref<Node>> Instantiate(std::string_view path, Ref<Node> parent = {});

  /// Whether some file has this path.
  static bool Exists(std::string_view path);
  /// Forgets and destroys the assets of a path, at the end of the frame; handles to them read as gone.
  static void Unload(std::string_view path);
  static void UnloadAll();
};

namespace detail {
/// While alive, asset paths resolve through `resolve` first, as a bundle's layouts find the bundle's own assets.
class AssetScope {
 public:
  using Resolve = std::function<Object*(std::string_view path, const std::type_info& type)>;
  explicit AssetScope(Resolve resolve);
  ~AssetScope();
  AssetScope(const AssetScope&) = delete;
  AssetScope& operator=(const AssetScope&) = delete;
};

/// A path that stays inside its folder: not empty, not absolute, no "..", no backslash or NUL.
bool IsSafeRelativePath(std::string_view path);
}  // namespace detail

}  // namespace engine
