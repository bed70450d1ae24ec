#pragma once

#include <string>
#include <vector>

namespace synth {

/// One sounding note of a track: when it starts and how long it is held, in beats.
struct Note {
  double start = 0;
  double beats = 1;
  double frequency = 0;
};

struct Track {
  std::string voice;
  double volume = 1;
  std::vector<Note> notes;
  double length = 0;  ///< Beats, rests included.
};

/// A piece of music or an effect as written in a score file:
///
///   out Music/gameplay_01      the clip it becomes, below the assets folder
///   tempo 72                   beats a minute
///   loop yes                   tails wrap to the start, so that it loops without a seam
///   reverb 0.25                how much room (0: none)
///   peak 0.5                   the loudest sample after normalising
///   track pad 0.3              a voice and its volume; its notes follow on the next lines
///   C3+E3+G3:4 F3+A3+C4:4      a chord held 4 beats; "-:2" rests 2 beats; "( ... )x2" repeats
struct Score {
  std::string out;
  double tempo = 72;
  bool loop = false;
  double reverb = 0;
  double peak = 0.5;
  std::vector<Track> tracks;

  double LengthBeats() const;
};

/// Reads a score; throws std::runtime_error naming the line of the first fault.
Score ReadScore(const std::string& text);

/// The frequency of a note name such as "A4", "C#5" or "Bb3" (A4 = 440 Hz); throws on a bad name.
double NoteFrequency(const std::string& name);

}  // namespace synth
