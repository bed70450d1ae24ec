#pragma once

namespace Tessary {

/// The buses of the game's own news, one nested class per group, each defined in its own header
/// (game_response_common.h and so on). The class itself has no members.
class GameResponse {
 public:
  class Common;
  class Data;
  class Load;
  class NetLoad;
  class Paint;
  class Iap;
  class EasterEgg;
  class StorageGame;

  GameResponse() = delete;
};

}  // namespace Tessary
