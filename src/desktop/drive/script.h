#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/result.h"

namespace desktop {

/// One line of a driver script. Coordinates are screenshot pixels from the top-left corner.
namespace drive {

struct Wait {
  double seconds;
};
/// Until a window of the class is shown and no window is still entering or leaving, so that taps reach it.
struct WaitWindow {
  std::string window_class;
  double seconds;
};
struct Tap {
  std::string node;  ///< A name, or the end of a path such as "top/btn_close".
};
struct TapText {
  std::string text;
};
struct TapAt {
  glm::vec2 point;
};
struct Hold {
  std::string node;
  double seconds;
};
struct Drag {
  glm::vec2 from, to;
};
struct Pinch {
  glm::vec2 center;
  float factor;
};
struct Type {
  std::string text;  ///< All after the one space that follows "type", leading and trailing spaces included.
};
struct Back {};
struct Pause {};
struct Resume {};
struct Windows {};
struct Tree {};
/// Paints rooms of the open picture by tapping them, colour by colour: a count, or every room left.
struct Paint {
  static constexpr int kAll = -1;
  int count = kAll;
};
struct Shot {
  std::string file;
};
/// Scrolls the gallery to a picture's cell and taps it: the named picture, or the first free one not yet finished.
struct Open {
  std::string picture;  ///< Empty for the first free unfinished picture.
};
/// Closes the guides and pop-ups that are up, the way a player would: a tap on a guide, a close button, or back.
struct Dismiss {};
/// Delivers a native SDK message to the game: the handler's name, then the text (which may be empty).
struct Sdk {
  std::string message;
  std::string text;
};
/// Cuts the device off the network, or brings it back.
struct Network {
  bool reachable;
};
/// Leaves an empty file and waits, in real time, until something outside the game takes it away: a trial that
/// looks at the game's files at that moment (the game paused first, say) removes it once it has looked.
struct Checkpoint {
  std::string file;
  double seconds;
};
/// Plays at random for that many seconds of game time, the same way for the same seed, then goes back home.
struct Monkey {
  double seconds;
  uint32_t seed;
};

using Command = std::variant<Wait, WaitWindow, Tap, TapText, TapAt, Hold, Drag, Pinch, Type, Back, Pause, Resume,
                             Windows, Tree, Shot, Sdk, Paint, Open, Dismiss, Network, Checkpoint, Monkey>;

struct Line {
  int number;
  std::string text;
  Command command;
};

/// How long `wait-window` waits when the script gives no time.
inline constexpr double kDefaultWindowWaitSeconds = 10;
/// How long `checkpoint` waits for its file to be taken away when the script gives no time.
inline constexpr double kDefaultCheckpointSeconds = 60;

/// Reads a whole script. Blank lines and lines starting with '#' are skipped. The first bad line is an error that
/// gives its number and why.
engine::Result<std::vector<Line>> ParseScript(std::istream& in, const std::string& name);

/// Reads one command line.
engine::Result<Command> ParseCommand(const std::string& line);

}  // namespace drive
}  // namespace desktop
