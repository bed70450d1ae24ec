// veyrin-synth: plays a score (score.h tells the format) into a 16-bit mono WAV file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "score.h"
#include "voices.h"

namespace {

constexpr int kSampleRate = 22050;
// An effect ends where its sound has died away below this, after normalising.
constexpr float kSilence = 2e-3f;

/// A small room: four damped combs in parallel, then two all-passes. Run over a loop twice, so that the tail of the
/// end is heard at the start.
class Room {
 public:
  // The delays are in samples at 44100 Hz and are scaled to `rate`, which keeps their times: at
  // 22050 Hz, 1557 becomes 778.
  explicit Room(int rate) {
    const double scale = rate / 44100.0;
    for (int delay : {1557, 1617, 1491, 1422})
      combs_.push_back({std::vector<float>(static_cast<size_t>(delay * scale))});
    for (int delay : {556, 225}) passes_.push_back({std::vector<float>(static_cast<size_t>(delay * scale))});
  }

  // Takes one dry sample and returns one of the echo alone; the caller adds the two. The lines
  // keep their contents between calls, so samples must come in order. At 22050 Hz the shortest
  // comb holds 711 samples, so an echo first appears about 32 ms after its sound.
  float Step(float in) {
    float wet = 0;
    for (Comb& comb : combs_) {
      float& slot = comb.line[comb.at];
      // A low-pass in the feedback path makes high tones die sooner than low ones. With the factor
      // 0.8 below, what goes round shrinks each time and the echo fades.
      comb.low = slot * 0.7f + comb.low * 0.3f;
      wet += slot;
      slot = in + comb.low * 0.8f;
      comb.at = (comb.at + 1) % comb.line.size();
    }
    wet *= 0.25f;
    for (Pass& pass : passes_) {
      float& slot = pass.line[pass.at];
      const float out = slot - wet;
      slot = wet + slot * 0.5f;
      pass.at = (pass.at + 1) % pass.line.size();
      wet = out;
    }
    return wet;
  }

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float low = 0;
  };
  struct Pass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Pass> passes_;
};

// Adds up the notes of all tracks. A loop keeps exactly its length in beats, and what rings past
// the end is added at the start; otherwise the mix grows to hold the last tail.
std::vector<float> Mix(const synth::Score& score) {
  const double secondsPerBeat = 60.0 / score.tempo;
  // 16 beats at tempo 72 last 13.33 seconds, or 294000 samples.
  const size_t loopLength = static_cast<size_t>(score.LengthBeats() * secondsPerBeat * kSampleRate);
  std::vector<float> mix(loopLength);
  for (const synth::Track& track : score.tracks) {
    for (const synth::Note& note : track.notes) {
      const std::vector<float> sound =
          synth::PlayNote(track.voice, note.frequency, note.beats * secondsPerBeat, kSampleRate);
      const size_t start = static_cast<size_t>(note.start * secondsPerBeat * kSampleRate);
      if (!score.loop && start + sound.size() > mix.size()) mix.resize(start + sound.size());
      for (size_t i = 0; i < sound.size(); ++i) {
        const size_t at = start + i;
        // The remainder also covers a sound longer than the whole loop, which wraps more than
        // once.
        mix[score.loop ? at % loopLength : at] += static_cast<float>(sound[i] * track.volume);
      }
    }
  }
  return mix;
}

void AddRoom(const synth::Score& score, std::vector<float>& mix) {
  if (score.reverb <= 0) return;
  Room room(kSampleRate);
  const float amount = static_cast<float>(score.reverb);
  if (score.loop) {
    for (float sample : mix) room.Step(sample);  // The first round only fills the room.
    for (float& sample : mix) sample += amount * room.Step(sample);
    return;
  }
  // The added second is silent, but stepping through it brings out the echoes still in the room.
  mix.resize(mix.size() + kSampleRate);  // Room for the tail.
  for (float& sample : mix) sample += amount * room.Step(sample);
}

// Runs after the room is added, so that `peak` bounds the final sound. A silent mix is left
// unscaled, as there is no loudest sample to divide by.
void Finish(const synth::Score& score, std::vector<float>& mix) {
  float loudest = 0;
  for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
  if (loudest > 0) {
    for (float& sample : mix) sample *= static_cast<float>(score.peak) / loudest;
  }
  // Trimming or fading a loop would change its length or leave a dip at the seam.
  if (score.loop) return;
  while (!mix.empty() && std::fabs(mix.back()) < kSilence) mix.pop_back();
  // Counts back from the end over at most a twentieth of a second, 1102 samples; the very last
  // sample is multiplied by 0, so the cut does not click.
  const size_t fade = std::min<size_t>(mix.size(), kSampleRate / 20);
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// WAV numbers are little-endian; writing byte by byte gives that order on any host.
void Put16(std::ofstream& out, uint16_t value) {
  out.put(static_cast<char>(value & 0xFF)).put(static_cast<char>(value >> 8));
}
void Put32(std::ofstream& out, uint32_t value) {
  Put16(out, static_cast<uint16_t>(value & 0xFFFF));
  Put16(out, static_cast<uint16_t>(value >> 16));
}

// Writes beside the target and renames at the end, so that a failure midway leaves an earlier file
// at `path` untouched.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: the header is 44 bytes, so 36 of them
    // count, plus the samples.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    // Bytes a second, followed by the bytes of one sample and its bits.
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (float sample : samples) {
      const float clamped = std::clamp(sample, -1.0f, 1.0f);
      // Going through the signed type keeps the two's complement bits: -1.0 becomes -32767, stored
      // as 0x8001.
      Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The block above has closed the stream, so its buffer has been handed over before the file
  // takes its final name.
  std::filesystem::rename(temporary, path);
}

}  // namespace

// The second argument decides where the sound goes; the score's own `out` value is not used here.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: veyrin-synth SCORE OUT.wav\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error("cannot read the score");
    std::stringstream text;
    text << in.rdbuf();
    const synth::Score score = synth::ReadScore(text.str());
    std::vector<float> mix = Mix(score);
    AddRoom(score, mix);
    Finish(score, mix);
    WriteWav(argv[2], mix);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "veyrin-synth: %s: %s\n", argv[1], fault.what());
    return 1;
  }
  return 0;
}
