/*
 * Synthesises single notes as mono samples, with one function for each voice and `PlayNote`
 * choosing among them by name. A voice takes the pitch, the time held and the sample rate, and
 * settles its own length, which is often longer than the hold because the sound rings on; the
 * caller must take the length from the result. Nothing is kept between calls, so notes can be made
 * in any order.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace synth {

namespace {

constexpr double kTau = 6.283185307179586;

// The phase counts turns, not radians, so `f * t` is enough for a steady tone.
double Sine(double phase) { return std::sin(kTau * phase); }

/// Rises over `attack`, holds until `held`, then falls over `release`.
double Swell(double t, double attack, double held, double release) {
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  // `release` must be above zero, as it is a divisor here; `attack` may be zero, which starts at
  // full level.
  const double fall = t < held ? 1.0 : std::max(0.0, 1 - (t - held) / release);
  // Smooth both ends, so that nothing clicks.
  return std::sin(rise * kTau / 4) * std::sin(fall * kTau / 4);
}

std::vector<float> Pad(double f, double held, int rate) {
  const double release = 1.6;
  std::vector<float> out(static_cast<size_t>((held + release) * rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The two copies slightly off pitch drift against the main tone: at 220 Hz they lie 0.88 Hz
    // away on either side, which gives a slow beating.
    const double tone = Sine(f * t) + 0.5 * Sine(f * 1.004 * t) + 0.5 * Sine(f * 0.996 * t) + 0.12 * Sine(2 * f * t);
    // The attack takes at most 40 % of the hold, so that a short note still reaches full level:
    // held 0.5 seconds, it rises over 0.2. The divisor is close to the sum of the four weights,
    // 2.12, and keeps the level near 1.
    out[i] = static_cast<float>(tone * Swell(t, std::min(0.9, held * 0.4), held, release) / 2.1);
  }
  return out;
}

std::vector<float> Bell(double f, double held, int rate) {
  const double length = std::max(held, 0.2) + 2.5;
  std::vector<float> out(static_cast<size_t>(length * rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The overtones below fade faster than this, so the strike is bright and the ring that remains
    // is nearly pure.
    const double body = Sine(f * t) * std::exp(-t / 0.9);
    const double shimmer =
        0.3 * Sine(2.0 * f * t) * std::exp(-t / 0.35) + 0.12 * Sine(3.0 * f * t) * std::exp(-t / 0.15);
    const double attack = std::min(1.0, t / 0.004);
    // The decay alone would not reach zero; this ramps the last 50 ms down to it.
    const double end = std::min(1.0, (length - t) / 0.05);
    out[i] = static_cast<float>((body + shimmer) * attack * end / 1.4);
  }
  return out;
}

std::vector<float> Pluck(double f, double held, int rate) {
  // A delay line of one period, averaged as it goes round: the string loses its brightness as it rings.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(rate / f));
  std::vector<double> line(period);
  // Seeding from the pitch gives the same note the same noise each time, so a score renders alike
  // on every run.
  std::mt19937 noise(static_cast<unsigned>(f * 1000));
  std::uniform_real_distribution<double> pick(-1, 1);
  for (double& value : line) value = pick(noise);
  for (int pass = 0; pass < 2; ++pass) {  // A softer pick: smooth the noise first.
    for (size_t i = 1; i < period; ++i) line[i] = 0.5 * (line[i] + line[i - 1]);
  }
  const double length = std::max(held, 0.2) + 1.2;
  std::vector<float> out(static_cast<size_t>(length * rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = i % period;
    const double next = line[(at + 1) % period];
    // Each round averages neighbours, which wears down high tones first; the factor 0.996 makes
    // the rest fade too.
    line[at] = 0.996 * 0.5 * (line[at] + next);
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.003);
    const double end = std::min(1.0, (length - t) / 0.08);
    out[i] = static_cast<float>(line[at] * attack * end * 0.9);
  }
  return out;
}

std::vector<float> Bass(double f, double held, int rate) {
  const double release = 0.5;
  std::vector<float> out(static_cast<size_t>((held + release) * rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double tone = Sine(f * t) + 0.25 * Sine(2 * f * t) + 0.08 * Sine(3 * f * t);
    // The decay runs during the hold as well: after 2.5 seconds the note is down to about 37 %.
    // The divisor is the sum of the weights, 1 + 0.25 + 0.08.
    out[i] = static_cast<float>(tone * std::exp(-t / 2.5) * Swell(t, 0.03, held, release) / 1.33);
  }
  return out;
}

std::vector<float> Drop(double f, double held, int rate) {
  const double length = std::max(held, 0.12) + 0.25;
  std::vector<float> out(static_cast<size_t>(length * rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Starts a fifth below and rises: the bloop of a drop meeting water.
    const double glide = f * (0.66 + 0.34 * std::min(1.0, t / 0.09));
    // The phase is summed step by step because the pitch moves; multiplying the current pitch by
    // `t` would bend it wrongly. A 440 Hz drop starts at about 290 Hz and arrives after 0.09
    // seconds.
    phase += glide / rate;
    out[i] = static_cast<float>(Sine(phase) * std::exp(-t / 0.09) * std::min(1.0, t / 0.003));
  }
  return out;
}

std::vector<float> Meow(double f, double held, int rate) {
  // Unlike the other voices, this one ends with the hold and has no tail. The minimum of 0.2
  // leaves room for the 0.18 second release below.
  const double length = std::max(held, 0.2);
  std::vector<float> out(static_cast<size_t>(length * rate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double x = t / length;
    // The pitch climbs to its top a third of the way in and sinks below the start; a small tremble rides on it.
    const double contour = x < 0.33 ? 1 + 0.55 * (x / 0.33) : 1.55 - 0.75 * ((x - 0.33) / 0.67);
    // For 500 Hz the contour runs from 500 up to 775 and down to 400; the tremble adds up to 1.2 %
    // either way, 6.5 times a second.
    const double pitch = f * contour * (1 + 0.012 * Sine(6.5 * t));
    phase += pitch / rate;
    // The mouth opens from "ee" to "ah" and closes to "oo": the strongest harmonic moves with it.
    const double formant = 2.2 + 3.0 * std::sin(std::min(1.0, x * 1.4) * kTau / 2);
    double voice = 0;
    for (int h = 1; h <= 8; ++h) {
      // Harmonics near `formant` are loudest and those farther off fall away on a bell curve. The
      // centre moves from 2.2 to 5.2 and back; since each harmonic uses a multiple of the same
      // phase, they all glide together.
      const double weight = std::exp(-std::pow((h - formant) / 1.4, 2));
      voice += weight * Sine(h * phase) / h;
    }
    out[i] = static_cast<float>(voice * Swell(t, 0.05, length - 0.18, 0.18) * 1.2);
  }
  return out;
}

}  // namespace

// Names must match exactly; an unknown one throws rather than leaving the note silent.
std::vector<float> PlayNote(const std::string& voice, double frequency, double heldSeconds, int sampleRate) {
  if (voice == "pad") return Pad(frequency, heldSeconds, sampleRate);
  if (voice == "bell") return Bell(frequency, heldSeconds, sampleRate);
  if (voice == "pluck") return Pluck(frequency, heldSeconds, sampleRate);
  if (voice == "bass") return Bass(frequency, heldSeconds, sampleRate);
  if (voice == "drop") return Drop(frequency, heldSeconds, sampleRate);
  if (voice == "meow") return Meow(frequency, heldSeconds, sampleRate);
  throw std::runtime_error("unknown voice '" + voice + "'");
}

}  // namespace synth
