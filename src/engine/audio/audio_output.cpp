#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;  // About 23 ms: the delay between a change and hearing it.
constexpr int kFirstChannels = 8;
constexpr int kCarrierFrames = 2048;

/// What one mixer channel plays. The mixing thread reads and advances it; the main thread starts and stops it.
struct Voice {
  std::shared_ptr<const Pcm> pcm;
  size_t cursor = 0;  // In bytes, always a whole frame.
  bool loop = false;
  bool ended = false;
  bool paused = false;
  uint64_t token = 0;  // 0 while the channel is free.
};

/// Owns the frame system that frees the channels of voices that reached their end.
class VoicePump final : public Object {};

struct Output {
  bool tried = false;
  bool open = false;
  bool audible = false;
  int frequency = kFrequency;
  int frame_bytes = 4;
  // Guards the voices between the mixing thread and the main thread. The mixing thread takes it inside the mixer's
  // own lock, so the main thread never calls the mixer while holding it.
  std::mutex mutex;
  std::vector<std::unique_ptr<Voice>> voices;  // One per mixer channel, at a fixed address.
  // Every channel plays this silence, looping; the voice's effect writes the clip over it. That way a voice can
  // start anywhere in its clip, loop from there and report exactly where it is.
  std::vector<uint8_t> silence;
  Mix_Chunk carrier{};
  uint64_t next_token = 1;
  Ref<VoicePump> pump;
};

Output& TheOutput() {
  static Output* output = new Output;  // The mixing thread may outlive static destruction.
  return *output;
}

void SDLCALL FillFromVoice(int, void* stream, int length, void* data) {
  auto* voice = static_cast<Voice*>(data);
  auto* out = static_cast<uint8_t*>(stream);
  const size_t wanted = static_cast<size_t>(length);
  size_t written = 0;
  {
    std::lock_guard lock(TheOutput().mutex);
    const Pcm* pcm = voice->pcm.get();
    while (pcm && !voice->ended && written < wanted) {
      const size_t size = pcm->bytes.size();
      if (voice->cursor >= size) {
        if (!voice->loop || size == 0) {
          voice->ended = true;
          break;
        }
        voice->cursor = 0;
      }
      const size_t count = std::min(wanted - written, size - voice->cursor);
      std::memcpy(out + written, pcm->bytes.data() + voice->cursor, count);
      voice->cursor += count;
      written += count;
      if (voice->cursor >= size && !voice->loop) voice->ended = true;
    }
  }
  if (written < wanted) std::memset(out + written, 0, wanted - written);  // Signed samples: 0 is silence.
}

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

/// Whether the kernel lists a sound card. Without one the ALSA library only fills standard error with complaints, so
/// only the sound servers are asked, and a machine with neither stays silent.
bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool OpenDevice() {
  if (!std::getenv("SDL_AUDIODRIVER") && !HasSoundCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

Voice* Owned(detail::VoiceHandle handle) {
  Output& output = TheOutput();
  if (!handle || handle.channel < 0 || handle.channel >= static_cast<int>(output.voices.size())) return nullptr;
  Voice* voice = output.voices[handle.channel].get();
  return voice->token == handle.token ? voice : nullptr;
}

void Release(int channel) {
  Mix_HaltChannel(channel);  // Waits for the mixing thread; the channel's effect goes with it.
  Output& output = TheOutput();
  std::shared_ptr<const Pcm> dropped;
  {
    std::lock_guard lock(output.mutex);
    Voice& voice = *output.voices[channel];
    dropped = std::move(voice.pcm);
    voice = Voice{};
  }
}

void ReleaseEnded() {
  Output& output = TheOutput();
  for (size_t channel = 0; channel < output.voices.size(); ++channel) {
    bool ended;
    {
      std::lock_guard lock(output.mutex);
      ended = output.voices[channel]->token != 0 && output.voices[channel]->ended;
    }
    if (ended) Release(static_cast<int>(channel));
  }
}

void EnsurePump() {
  Output& output = TheOutput();
  if (output.pump) return;
  output.pump = New<VoicePump>();
  Frame::AddSystem(Frame::Phase::EndOfFrame, output.pump, ReleaseEnded);
}

int FreeChannel() {
  Output& output = TheOutput();
  ReleaseEnded();
  for (size_t channel = 0; channel < output.voices.size(); ++channel) {
    if (output.voices[channel]->token == 0) return static_cast<int>(channel);
  }
  const int first_new = static_cast<int>(output.voices.size());
  Mix_AllocateChannels(first_new * 2);
  for (int channel = first_new; channel < first_new * 2; ++channel) output.voices.push_back(std::make_unique<Voice>());
  return first_new;
}

}  // namespace

bool AudioOutput::Open() {
  Output& output = TheOutput();
  if (output.tried) return output.open;
  output.tried = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (OpenDevice()) {
    output.audible = true;
  } else {
    // No device is not a failure: the silent driver mixes in real time, so everything keeps its timing.
    LogInfo("sound: no audio device ({}); playing silently", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) {
      LogWarning("sound: not even the silent driver opens ({}); nothing will play", SDL_GetError());
      return false;
    }
  }
  int frequency = kFrequency, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&frequency, &format, &channels);
  output.frequency = frequency;
  output.frame_bytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  output.silence.assign(static_cast<size_t>(kCarrierFrames * output.frame_bytes), 0);
  output.carrier = Mix_Chunk{0, output.silence.data(), static_cast<Uint32>(output.silence.size()), MIX_MAX_VOLUME};
  Mix_AllocateChannels(kFirstChannels);
  output.voices.clear();
  for (int channel = 0; channel < kFirstChannels; ++channel) output.voices.push_back(std::make_unique<Voice>());
  output.open = true;
  return true;
}

bool AudioOutput::Audible() { return Open() && TheOutput().audible; }
int AudioOutput::Frequency() { return TheOutput().frequency; }
int AudioOutput::FrameBytes() { return TheOutput().frame_bytes; }
int AudioOutput::ChannelCount() { return static_cast<int>(TheOutput().voices.size()); }

void AudioOutput::Close() {
  Output& output = TheOutput();
  if (output.open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  output.voices.clear();
  output.open = output.audible = output.tried = false;
  Destroy(output.pump);
  output.pump.Reset();
}

namespace detail {

VoiceHandle Voices::Start(std::shared_ptr<const Pcm> pcm, size_t frame, bool loop, float volume) {
  if (!pcm || !AudioOutput::Open()) return {};
  EnsurePump();
  Output& output = TheOutput();
  const int channel = FreeChannel();
  Voice& voice = *output.voices[channel];
  const uint64_t token = output.next_token++;
  {
    std::lock_guard lock(output.mutex);
    voice.cursor = std::min(frame, pcm->Frames()) * static_cast<size_t>(pcm->frame_bytes);
    voice.ended = voice.cursor >= pcm->bytes.size() && !loop;
    voice.pcm = std::move(pcm);
    voice.loop = loop;
    voice.paused = false;
    voice.token = token;
  }
  Mix_Volume(channel, MixVolume(volume));
  // The effect goes on first: a channel that plays already would drop it again.
  Mix_RegisterEffect(channel, FillFromVoice, nullptr, &voice);
  Mix_PlayChannel(channel, &output.carrier, -1);
  return {channel, token};
}

bool Voices::Alive(VoiceHandle handle) {
  Voice* voice = Owned(handle);
  if (!voice) return false;
  std::lock_guard lock(TheOutput().mutex);
  return !voice->ended;
}

void Voices::Stop(VoiceHandle handle) {
  if (Owned(handle)) Release(handle.channel);
}

void Voices::SetPaused(VoiceHandle handle, bool paused) {
  Voice* voice = Owned(handle);
  if (!voice || voice->paused == paused) return;
  voice->paused = paused;  // Only the main thread reads it.
  if (paused) {
    Mix_Pause(handle.channel);
  } else {
    Mix_Resume(handle.channel);
  }
}

bool Voices::Paused(VoiceHandle handle) {
  Voice* voice = Owned(handle);
  return voice && voice->paused;
}

size_t Voices::Frame(VoiceHandle handle) {
  Voice* voice = Owned(handle);
  if (!voice) return 0;
  std::lock_guard lock(TheOutput().mutex);
  return voice->pcm ? voice->cursor / static_cast<size_t>(voice->pcm->frame_bytes) : 0;
}

void Voices::SetFrame(VoiceHandle handle, size_t frame) {
  Voice* voice = Owned(handle);
  if (!voice) return;
  std::lock_guard lock(TheOutput().mutex);
  if (!voice->pcm) return;
  voice->cursor = std::min(frame, voice->pcm->Frames()) * static_cast<size_t>(voice->pcm->frame_bytes);
}

void Voices::SetLoop(VoiceHandle handle, bool loop) {
  Voice* voice = Owned(handle);
  if (!voice) return;
  std::lock_guard lock(TheOutput().mutex);
  voice->loop = loop;
}

void Voices::SetVolume(VoiceHandle handle, float volume) {
  if (Owned(handle)) Mix_Volume(handle.channel, MixVolume(volume));
}

int Voices::Playing() {
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  return static_cast<int>(std::count_if(output.voices.begin(), output.voices.end(), [](const auto& voice) {
    return voice->token != 0 && !voice->ended && !voice->paused;
  }));
}

}  // namespace detail
}  // namespace engine
