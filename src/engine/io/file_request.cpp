/*
 * Turns a location into a load request for bytes, an image or a texture. The public calls all go
 * through Read, which hands LoadRequest two steps: `work` reads and perhaps decodes the file, and
 * `finish` moves the result into the request. The two share the buffers held by `bytes` and
 * `image`.
 */
#include "engine/io/file_request.h"

#include "engine/io/file_read.h"
#include "engine/io/image.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

enum class Want { Bytes, Image, ReadableTexture, Texture };

std::shared_ptr<LoadRequest> Read(std::string_view location, Want want) {
  const bool decode = want != Want::Bytes;
  std::optional<std::filesystem::path> file = FileRequest::FileOf(location);
  // A bad location still gives a request, already finished with an error, so callers handle it
  // like a failed read.
  if (!file) return LoadRequest::Finished({}, "unsupported location '" + std::string(location) + "'");
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  auto image = std::make_shared<engine::Image>();
  auto work = [file = *file, bytes, image, decode](detail::LoadState& state) {
    // When decoding follows, reading counts for the first 80% of the progress.
    Result<std::vector<uint8_t>> read = detail::ReadWholeFile(file, &state, decode ? 0.8f : 1.f);
    std::string error = read ? std::string() : read.message();
    if (read && decode) {
      Result<engine::Image> decoded = DecodeImage(*read, file.string());
      if (decoded) {
        *image = std::move(*decoded);
      } else {
        error = decoded.message();
      }
    } else if (read) {
      *bytes = std::move(*read);
    }
    std::lock_guard lock(state.mutex);
    state.error = std::move(error);
  };
  auto finish = [bytes, image, want](LoadRequest& request, detail::LoadState&) {
    // Still empty when an image or texture was wanted, since `work` fills only one of the two
    // buffers.
    request.KeepBytes(std::move(*bytes));
    if (want == Want::Image) {
      request.KeepImage(std::move(*image));
      return;
    }
    if (want == Want::Bytes) return;
    // The texture is made on the main thread, when the request is first asked after the decoding.
    // Loaded pictures are mostly a list's thumbnails: those small enough share pages, and draw together.
    Ref<engine::Texture> texture = engine::Texture::FromImage(std::move(*image), {.shared = true});
    // Comes after the texture is made, as the pixels are needed to make it.
    if (want == Want::Texture) texture->MakeNoLongerReadable();
    request.Complete(texture);
  };
  const bool texture = want == Want::ReadableTexture || want == Want::Texture;
  return LoadRequest::Start(std::string(location), work, finish,
                            texture ? LoadRequest::FinishCost::Texture : LoadRequest::FinishCost::Light);
}

}  // namespace

std::optional<std::filesystem::path> FileRequest::FileOf(std::string_view location) {
  if (location.starts_with(kFileScheme))
    location.remove_prefix(kFileScheme.size());
  else if (location.find("://") != std::string_view::npos || location.starts_with("jar:"))
    return std::nullopt;
  if (location.empty() || location.front() != '/') return std::nullopt;
  return std::filesystem::path(std::string(location));
}

std::shared_ptr<LoadRequest> FileRequest::Bytes(std::string_view location) { return Read(location, Want::Bytes); }

std::shared_ptr<LoadRequest> FileRequest::Image(std::string_view location) { return Read(location, Want::Image); }

std::shared_ptr<LoadRequest> FileRequest::Texture(std::string_view location, bool readable) {
  return Read(location, readable ? Want::ReadableTexture : Want::Texture);
}

std::filesystem::path FileRequest::PackedFolder() { return Resources::Root() / "packed"; }

std::string FileRequest::PackedLocation() {
  // The absolute path starts with a slash, as FileOf demands, and the slash at the end lets
  // callers append a file's name directly.
  return std::string(kFileScheme) + std::filesystem::absolute(PackedFolder()).string() + "/";
}

}  // namespace engine
