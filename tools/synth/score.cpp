/*
 * Turns the text of a score into tracks of notes timed in beats. `ReadScore` takes settings as
 * they come but gathers a track's words until the next track or the end of the text; they are then
 * expanded and turned into notes one by one, each placed at the track's running length. Faults
 * travel as exceptions, to which `ReadScore` adds where it was reading.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace synth {

namespace {

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// Expands "( a b )x3" groups, which may nest.
std::vector<std::string> Expand(const std::vector<std::string>& words, size_t& at, bool inGroup) {
  std::vector<std::string> out;
  while (at < words.size()) {
    const std::string& word = words[at++];
    // The bracket must be a word of its own: "(C4" would pass through as a note and be refused
    // later.
    if (word == "(") {
      // `at` is shared with the nested call, which leaves it just past the closing word; that word
      // is therefore at `at - 1`.
      std::vector<std::string> group = Expand(words, at, true);
      const std::string& close = words.at(at - 1);
      // ")x3" repeats three times and a bare ")" once. "( a ( b )x2 )x3" yields "a b b" three
      // times over, as the inner group is already expanded.
      const int times = close.size() > 2 ? std::stoi(close.substr(2)) : 1;
      for (int i = 0; i < times; ++i) out.insert(out.end(), group.begin(), group.end());
    } else if (word.rfind(")", 0) == 0) {
      if (!inGroup) throw std::runtime_error("')' without '('");
      return out;
    } else {
      out.push_back(word);
    }
  }
  if (inGroup) throw std::runtime_error("'(' without ')'");
  return out;
}

// "C3+E3:2" adds two notes with the same start and then moves the track on by 2 beats; without a
// colon the length is 1 beat. A rest adds no note but still moves the track on.
void AddToken(Track& track, const std::string& token) {
  const size_t colon = token.find(':');
  const std::string pitches = token.substr(0, colon);
  const double beats = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
  if (beats <= 0) throw std::runtime_error("a note must last");
  if (pitches != "-") {
    std::istringstream in(pitches);
    for (std::string pitch; std::getline(in, pitch, '+');) {
      track.notes.push_back({track.length, beats, NoteFrequency(pitch)});
    }
  }
  track.length += beats;
}

}  // namespace

double NoteFrequency(const std::string& name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C.
  // The length test also makes sure that there is a second character to look at below.
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note '" + name + "'");
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    semitone += 1, ++at;
  else if (name[at] == 'b')
    semitone -= 1, ++at;
  const int octave = std::stoi(name.substr(at));
  // Counts semitones from A4, A being 9 above C. C5 gives 0 - 9 + 12 = 3, about 523.25 Hz; Bb3
  // gives 10 - 9 - 12 = -11, about 233.08 Hz.
  const int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

// The longest track sets the length, so shorter ones end in silence.
double Score::LengthBeats() const {
  double length = 0;
  for (const Track& track : tracks) length = std::max(length, track.length);
  return length;
}

Score ReadScore(const std::string& text) {
  Score score;
  std::istringstream in(text);
  int number = 0;
  Track* track = nullptr;
  std::vector<std::string> pending;
  // Does nothing before the first track. Words are expanded together, so a group may run over
  // several lines, but it must close within its track.
  auto flush = [&] {
    if (!track) return;
    size_t at = 0;
    for (const std::string& token : Expand(pending, at, false)) AddToken(*track, token);
    pending.clear();
  };
  for (std::string line; std::getline(in, line);) {
    ++number;
    try {
      if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      std::vector<std::string> words = Split(line);
      if (words.empty()) continue;
      const std::string& key = words[0];
      if (key == "out" || key == "tempo" || key == "loop" || key == "reverb" || key == "peak") {
        if (words.size() != 2) throw std::runtime_error(key + " takes one value");
        if (key == "out") score.out = words[1];
        if (key == "tempo") score.tempo = std::stod(words[1]);
        // Just the exact word "yes" turns looping on; another value turns it off without
        // complaint.
        if (key == "loop") score.loop = words[1] == "yes";
        if (key == "reverb") score.reverb = std::stod(words[1]);
        if (key == "peak") score.peak = std::stod(words[1]);
      } else if (key == "track") {
        if (words.size() != 3) throw std::runtime_error("track takes a voice and a volume");
        // This has to precede the push below: `track` points into the vector, which may move its
        // elements as it grows.
        flush();
        score.tracks.push_back({words[1], std::stod(words[2]), {}, 0});
        track = &score.tracks.back();
      } else {
        if (!track) throw std::runtime_error("notes before the first track");
        pending.insert(pending.end(), words.begin(), words.end());
      }
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("line {}: {}", number, fault.what()));
    }
  }
  try {
    flush();
  } catch (const std::exception& fault) {
    throw std::runtime_error(fmt::format("last track: {}", fault.what()));
  }
  // Checked after the whole text, so the line may stand anywhere in the score.
  if (score.out.empty()) throw std::runtime_error("no 'out' line");
  if (score.tracks.empty()) throw std::runtime_error("no tracks");
  return score;
}

}  // namespace synth
