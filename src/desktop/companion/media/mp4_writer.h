#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/result.h"

namespace engine {
struct Image;
}  // namespace engine

namespace desktop::companion {

/// Writes frames into an MP4 file: H.264 when the installed libraries have an encoder for it, MPEG-4 part 2
/// otherwise. Not thread-safe; one writer belongs to one thread.
class Mp4Writer {
 public:
  /// Opens `path` for frames of the given size (rounded down to even numbers, as the codecs need).
  static engine::Result<std::unique_ptr<Mp4Writer>> Open(const std::filesystem::path& path, int width, int height,
                                                         int fps);
  ~Mp4Writer();
  Mp4Writer(const Mp4Writer&) = delete;
  Mp4Writer& operator=(const Mp4Writer&) = delete;

  /// Adds one frame; an image of another size is scaled to the video's.
  engine::Status Add(const engine::Image& image);
  /// Flushes the encoder and closes the file. Nothing may be added afterwards.
  engine::Status Finish();

  /// The encoder in use, such as "libx264" or "mpeg4".
  std::string CodecName() const;
  /// The encoder that `Open` would choose.
  static std::string PreferredCodecName();

 private:
  struct State;
  explicit Mp4Writer(std::unique_ptr<State> state);
  engine::Status Send(bool flush);

  std::unique_ptr<State> state_;
};

}  // namespace desktop::companion
