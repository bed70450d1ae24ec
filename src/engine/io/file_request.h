#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LoadRequest;

/// Reads local files without blocking the frame: "file://" locations, plain absolute paths and the files packed into
/// the app. Locations are taken literally, with no percent-decoding: "file:///tmp/a%20b" names a file called
/// "a%20b". Each request has progress, a done flag and an error text, and can be aborted.
class FileRequest {
 public:
  /// The file's bytes, in `LoadRequest::Bytes`.
  static std::shared_ptr<LoadRequest> Bytes(std::string_view location);
  /// The file decoded as PNG or JPEG, told apart by its bytes, in `LoadRequest::DecodedImage`. A file that does not
  /// decode is an error.
  static std::shared_ptr<LoadRequest> Image(std::string_view location);
  /// The file decoded as PNG or JPEG into a new texture of its size, in `LoadRequest::AssetAs<Texture>`, which the
  /// caller destroys when done. An unreadable texture keeps no pixels in memory once it is on the GPU.
  static std::shared_ptr<LoadRequest> Texture(std::string_view location, bool readable = true);

  /// The folder of read-only files packed into the app: "packed" in the assets folder.
  static std::filesystem::path PackedFolder();
  /// Its location for requests, ending in "/": "file://" + the folder + "/".
  static std::string PackedLocation();

  /// The file that a location names, or none for another scheme or a relative path.
  static std::optional<std::filesystem::path> FileOf(std::string_view location);
};

}  // namespace engine
