#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

Result<Ref<AudioClip>> AudioClip::Load(std::span<const uint8_t> bytes, std::string name) {
  if (bytes.empty()) return Error{fmt::format("audio clip '{}': no bytes", name)};
  if (!AudioOutput::Open()) return Error{fmt::format("audio clip '{}': no sound output to decode for", name)};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!chunk) return Error{fmt::format("audio clip '{}': {}", name, Mix_GetError())};
  auto samples = std::make_shared<Pcm>();
  samples->bytes.assign(chunk->abuf, chunk->abuf + chunk->alen);
  samples->frame_bytes = AudioOutput::FrameBytes();
  samples->frequency = AudioOutput::Frequency();
  samples->bytes.resize(samples->Frames() * static_cast<size_t>(samples->frame_bytes));
  Mix_FreeChunk(chunk);
  Ref<AudioClip> clip = New<AudioClip>(std::move(samples));
  clip->SetName(std::move(name));
  return clip;
}

Result<Ref<AudioClip>> AudioClip::LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Error{fmt::format("audio clip '{}': cannot open the file", path.string())};
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  auto clip = Load(bytes, path.stem().string());
  if (!clip) return Error{fmt::format("{} (file '{}')", clip.message(), path.string())};
  return clip;
}

AudioClip::AudioClip(std::shared_ptr<const Pcm> samples) : samples_(std::move(samples)) {}
AudioClip::~AudioClip() = default;

size_t AudioClip::Frames() const { return samples_ ? samples_->Frames() : 0; }
int AudioClip::Frequency() const { return samples_ ? samples_->frequency : AudioOutput::Frequency(); }
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(Frames()) / Frequency()); }

}  // namespace engine
