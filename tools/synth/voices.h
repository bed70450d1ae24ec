#pragma once

#include <string>
#include <vector>

namespace synth {

/// The samples of one note of a voice, its tail included: "pad" (slow swell of detuned sines), "bell" (a struck
/// bar), "pluck" (a soft string), "bass" (round and low), "drop" (a falling water drop) or "meow" (a small cat).
/// Throws on an unknown voice.
std::vector<float> PlayNote(const std::string& voice, double frequency, double heldSeconds, int sampleRate);

}  // namespace synth
