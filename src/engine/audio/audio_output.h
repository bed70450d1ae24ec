#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Decoded sound in the output's own format, shared by a clip and the voices that play it, so that a clip released
/// while it still sounds stays safe.
struct Pcm {
  std::vector<uint8_t> bytes;
  int frame_bytes = 4;
  int frequency = 44100;

  size_t Frames() const { return frame_bytes > 0 ? bytes.size() / static_cast<size_t>(frame_bytes) : 0; }
};

/// The sound output: SDL_mixer channels, each a voice that plays one clip from any position, looping or not. All of
/// them are mixed at once and the pool grows when every channel is taken. Without an audio device the output runs on
/// SDL's silent driver, so clips still decode and voices still run in time, unheard.
class AudioOutput {
 public:
  /// Opens the device on first use; later calls answer at once. False only when not even the silent driver opens,
  /// and then nothing plays, but nothing fails either.
  static bool Open();
  /// Whether what plays is heard: false on the silent driver or with no output at all.
  static bool Audible();
  static int Frequency();
  static int FrameBytes();
  /// Mixer channels that exist now; the pool grows as voices need them.
  static int ChannelCount();
  /// Stops every voice and closes the device.
  static void Close();
};

namespace detail {

/// One playing clip on one mixer channel. A handle stays tied to its start: once the voice ended or was stopped,
/// every call on it answers as for no voice.
struct VoiceHandle {
  int channel = -1;
  uint64_t token = 0;
  explicit operator bool() const { return token != 0; }
};

class Voices {
 public:
  /// Starts `pcm` at `frame` on a free channel. An empty handle when the output is not open.
  static VoiceHandle Start(std::shared_ptr<const Pcm> pcm, size_t frame, bool loop, float volume);
  /// Still ours and not at its end; paused voices live.
  static bool Alive(VoiceHandle voice);
  static void Stop(VoiceHandle voice);
  static void SetPaused(VoiceHandle voice, bool paused);
  static bool Paused(VoiceHandle voice);
  static size_t Frame(VoiceHandle voice);
  static void SetFrame(VoiceHandle voice, size_t frame);
  static void SetLoop(VoiceHandle voice, bool loop);
  static void SetVolume(VoiceHandle voice, float volume);
  /// Voices that sound now, paused ones not counted.
  static int Playing();
};

}  // namespace detail
}  // namespace engine
