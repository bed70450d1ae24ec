#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "desktop/drive/script.h"
#include "engine/core/result.h"

namespace Tessary {
class Room;
}

namespace desktop {

class Host;

namespace drive {

/// Runs a script against the real game, headless. Frames step at a fixed 1/60 s, faster than real time, except while
/// a web request is in flight, a file is being read or decoded, a picture worker is busy or a video is being made,
/// when they keep to real time so that nothing times out early and a wait lasts as long as the work it waits for.
/// Pixels are drawn only for `shot`, and while the replay records its video frames. Taps and drags go through the
/// real input and hit test.
class Driver {
 public:
  Driver(Host& host, std::ostream& out);
  ~Driver();

  /// Runs every line in order; the first that fails ends the run with its line number and reason. A logged
  /// exception fails the line during which it was logged.
  engine::Status Run(const std::vector<Line>& script);
  engine::Status Execute(const Command& command);

  static constexpr double kFrameSeconds = 1.0 / 60;

 private:
  /// One frame, kept to real time while anything runs in real time, or always when `realTime` is set.
  void Frame(bool realTime = false);
  void Frames(double seconds);
  engine::Result<glm::vec2> NodePoint(const std::string& node) const;
  engine::Result<glm::vec2> TextPoint(const std::string& text) const;
  /// Between screenshot pixels (top-left origin) and screen points (bottom-left origin, y up).
  glm::vec2 ShotToScreen(glm::vec2 shot) const;
  glm::vec2 ScreenToShot(glm::vec2 screen) const;
  void Press(glm::vec2 screen, double hold_seconds);
  void Drag(glm::vec2 from, glm::vec2 to);
  void PrintTree() const;
  engine::Status PaintRooms(int count);
  /// Where a player would tap the room in the current view: on its centre where that is clear, else on the pixel of
  /// it nearest the centre that is on the screen and under no button. None when the view hides all of it.
  std::optional<glm::vec2> RoomTapPoint(const Tessary::Room& room, int width) const;
  /// Drags the picture to bring the room towards the middle of the screen, and zooms in where that is not enough.
  void BringRoomIntoView(const Tessary::Room& room, int width);
  engine::Status OpenPicture(const std::string& picture);
  engine::Status DismissPopups();
  /// `checkpoint`: leaves the file and runs real-time frames until it is gone.
  engine::Status AwaitCheck(const std::string& file, double seconds);
  /// Chooses the colour by its swatch on the painting screen, or as its palette would without the screen.
  void SelectColor(int groupId);
  engine::Status Shot(const std::string& file) const;
  /// Random play for `seconds` of game time from `seed`, each act printed as the script line that replays it; then
  /// back keys and `dismiss` must bring the player home. Fails at the first logged exception or error line, or where
  /// home is lost.
  engine::Status Monkey(double seconds, uint32_t seed);
  /// The home screen, with nothing over it.
  bool AtHome() const;
  /// Whether an exception has been logged since the line began.
  bool ExceptionLogged() const;
  /// The first exception or error line logged in this run since the play began, as the reason of a failed play.
  std::optional<std::string> FaultLogged(size_t errorsBefore) const;
  size_t ErrorCount() const;

  Host& host_;
  std::ostream& out_;
  int log_listener_ = 0;
  std::vector<std::string> exceptions_;
  std::vector<std::string> errors_;  ///< Every error line of the run.
  bool ended_ = false;               ///< The game has quit: no more frames run.
};

}  // namespace drive
}  // namespace desktop
