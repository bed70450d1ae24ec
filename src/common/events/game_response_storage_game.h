#pragma once

#include "common/events/args_event.h"
#include "common/events/game_response.h"

namespace Tessary {

/// The storage puzzles: an item was picked up.
class GameResponse::StorageGame {
 public:
  static inline engine::Event<> PickUpItem;

  StorageGame() = delete;
};

}  // namespace Tessary
