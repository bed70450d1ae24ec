/*
 * Turns encoded sound bytes into clips that hold samples ready for mixing. The asset loader and
 * both Load functions go through Decode, and failures come back as errors that name the source.
 * The samples are const once decoded and held by shared pointer, so a clip and the voices playing
 * it can use the same ones.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/io/asset_loaders.h"

namespace engine {
namespace {

/// Clips in the assets folder and in bundles, named after their file as callers look them up ("s_button").
Result<std::unique_ptr<Object>> MakeClip(AssetFile& file) {
  const size_t slash = file.path.rfind('/');
  std::string name = slash == std::string::npos ? file.path : file.path.substr(slash + 1);
  auto samples = AudioClip::Decode(file.bytes, file.file);
  if (!samples) return samples.error();
  auto clip = std::make_unique<AudioClip>(std::move(*samples));
  clip->SetName(std::move(name));
  return std::unique_ptr<Object>(std::move(clip));
}

// Registering is a side effect of initialising this constant, so no call is needed; its value is
// never read.
[[maybe_unused]] const bool kClips = AssetLoaders::Register<AudioClip>({"wav", "ogg", "mp3"}, MakeClip);

}  // namespace

Result<std::shared_ptr<const Pcm>> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view what) {
  if (bytes.empty()) return Error{fmt::format("audio clip '{}': no bytes", what)};
  // The mixer converts a sound to the open device's rate and format while loading it, so the
  // output has to be open first. The silent driver is enough.
  if (!AudioOutput::Open()) return Error{fmt::format("audio clip '{}': no sound output to decode for", what)};
  // The stream reads `bytes` in place, so they must stay alive until it is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The stream is closed here: the mixer leaks it on some of its failure paths when asked to close it.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!chunk) return Error{fmt::format("audio clip '{}': {}", what, Mix_GetError())};
  auto samples = std::make_shared<Pcm>();
  samples->bytes.assign(chunk->abuf, chunk->abuf + chunk->alen);
  samples->frame_bytes = AudioOutput::FrameBytes();
  samples->frequency = AudioOutput::Frequency();
  // Drops a partial frame at the end, since voices count on whole frames: 4098 bytes at 4 a frame
  // become 1024 frames, or 4096 bytes. Frames() divides by frame_bytes, which therefore has to be
  // set before this.
  samples->bytes.resize(samples->Frames() * static_cast<size_t>(samples->frame_bytes));
  Mix_FreeChunk(chunk);
  return std::shared_ptr<const Pcm>(std::move(samples));
}

Result<Ref<AudioClip>> AudioClip::Load(std::span<const uint8_t> bytes, std::string name) {
  auto samples = Decode(bytes, name);
  if (!samples) return samples.error();
  Ref<AudioClip> clip = New<AudioClip>(std::move(*samples));
  clip->SetName(std::move(name));
  return clip;
}

Result<Ref<AudioClip>> AudioClip::LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Error{fmt::format("audio clip '{}': cannot open the file", path.string())};
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  auto clip = Load(bytes, path.stem().string());
  // Load knows only the stem of the file name, so the full path is added to its error here.
  if (!clip) return Error{fmt::format("{} (file '{}')", clip.message(), path.string())};
  return clip;
}

AudioClip::AudioClip(std::shared_ptr<const Pcm> samples) : samples_(std::move(samples)) {}
AudioClip::~AudioClip() = default;

size_t AudioClip::Frames() const { return samples_ ? samples_->Frames() : 0; }
// Without samples the output's rate stands in, so that Length divides 0 frames by a real rate and
// gives 0.
int AudioClip::Frequency() const { return samples_ ? samples_->frequency : AudioOutput::Frequency(); }
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(Frames()) / Frequency()); }

}  // namespace engine
