#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace Tessary {

/// What every puzzle's controller, on the root of its template, offers the frame: the size of its game area, the
/// start step that lays it out and makes it playable (the same layout however often it runs), and its end.
class StorageSubGameCtrl : public engine::Component {
 public:
  /// Width and height of the game area in world units, from the template's `CFrameWork::GizmosDrawer_World`.
  glm::vec2 GameSize{0, 0};

  /// Reads `GameSize`; logs "<class> Init error" and leaves it zero without the area component.
  virtual StorageSubGameCtrl* OnInit();
  virtual void StartGame() = 0;
  /// Destroys the puzzle with everything under it.
  void Dispose();

 protected:
  /// The common end of every `CheckWin` once the puzzle is solved: while the frame runs the game, marks it won,
  /// lets the play window show the win and then leaves with `Finish`.
  static void RunWinSequence();
};

}  // namespace Tessary
