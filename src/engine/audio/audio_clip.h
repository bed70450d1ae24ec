#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

struct Pcm;

/// A sound, decoded whole into the output's format: WAV, OGG or MP3, told apart by their bytes. A clip destroyed
/// while a source still plays it goes on sounding to the end, since the voice shares its samples. The asset store
/// loads .wav, .ogg and .mp3 files as clips named after the file ("Sound/s_button" is "s_button").
class AudioClip final : public Object {
 public:
  /// `name` names the clip (callers look clips up by it) and the error.
  static Result<Ref<AudioClip>> Load(std::span<const uint8_t> bytes, std::string name);
  /// Named after the file without its extension.
  static Result<Ref<AudioClip>> LoadFile(const std::filesystem::path& path);
  /// The samples alone; `what` names the source in the error.
  static Result<std::shared_ptr<const Pcm>> Decode(std::span<const uint8_t> bytes, std::string_view what);

  explicit AudioClip(std::shared_ptr<const Pcm> samples);
  ~AudioClip() override;

  /// Seconds.
  float Length() const;
  size_t Frames() const;
  /// Frames a second.
  int Frequency() const;
  const std::shared_ptr<const Pcm>& Samples() const { return samples_; }

 private:
  std::shared_ptr<const Pcm> samples_;
};

}  // namespace engine
