#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"

namespace engine {

/// One file on its way to becoming an asset, from the assets folder or from a bundle.
struct AssetFile {
  std::string path;       ///< The path without extension: "ui/home", or a bundle entry's name.
  std::string file;       ///< Names the file in messages: "ui/home.xml", "bundle 'p1' entry 'a.png'".
  std::string extension;  ///< Lower case, without the dot.
  std::vector<uint8_t> bytes;
  std::optional<Image> image;  ///< Decoded off the main thread for loaders that want images, or by `prepare`.
  /// Finds an asset beside this one: in the same bundle first, then in the store. Null when there is none. Main
  /// thread only.
  std::function<Object*(std::string_view path, const std::type_info& type)> resolve;
  /// Reads another file of the same folder or bundle by its file name ("ui_main.png"), making no asset of it, as an
  /// atlas reads its page. Safe on any thread.
  std::function<Result<std::vector<uint8_t>>(std::string_view file_name)> read_beside;
  bool prepared = false;  ///< `AssetLoaders::Decode` has run.
};

/// What turns files into assets, by the type asked for and the file's extension. The store and bundles share it.
/// Register in a .cpp file at start-up:
///
///   [[maybe_unused]] static const bool kTextures =
///       engine::AssetLoaders::Register<Texture>({"png", "jpg", "jpeg"}, MakeTexture, {.wants_image = true});
class AssetLoaders {
 public:
  using Make = std::function<Result<std::unique_ptr<Object>>(AssetFile& file)>;
  /// Work that can run off the main thread before `Make`, such as reading and decoding a file beside this one.
  using Prepare = std::function<Status(AssetFile& file)>;
  struct Options {
    bool wants_image = false;  ///< Decode the bytes as PNG or JPEG first; an undecodable image is an error.
    int rank = 0;              ///< Among loaders of one extension, the lowest serves a request for any type.
    Prepare prepare;           ///< Runs after the decoding, off the main thread for loads across frames.
  };
  struct Loader {
    const std::type_info* type = nullptr;
    std::vector<std::string> extensions;  ///< "*" takes any file.
    Make make;
    Options options;
  };

  static bool Register(const std::type_info& type, std::vector<std::string> extensions, Make make, Options options);
  template <typename T>
  static bool Register(std::vector<std::string> extensions, Make make, Options options) {
    return Register(typeid(T), std::move(extensions), std::move(make), options);
  }
  template <typename T>
  static bool Register(std::vector<std::string> extensions, Make make) {
    return Register(typeid(T), std::move(extensions), std::move(make), Options{});
  }

  /// The loader that makes `type` from a file of `extension`. For `Object`, the lowest-ranked loader of the
  /// extension. Null when none fits.
  static const Loader* Find(const std::type_info& type, std::string_view extension);

  /// Decodes the image when the loader wants one, and prepares what the loader prepares. Safe on any thread; runs
  /// once per file.
  static Status Decode(const Loader& loader, AssetFile& file);
  /// Decodes when that is still to do, then makes the asset, which lives until destroyed. Main thread only.
  static Result<Ref<Object>> Create(const Loader& loader, AssetFile& file);
};

/// The lower-case extension of a file name, without the dot; empty when there is none.
std::string ExtensionOf(std::string_view file_name);

}  // namespace engine
