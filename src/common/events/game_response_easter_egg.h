/*
 * Provides the shared events of the decorating game, by which its screen and stickers signal each
 * other. Drags, additions and removals pass a shared payload record, while simpler signals pass
 * plain values or nothing at all. Handlers must match the argument list of the event they are
 * added to.
 */
#pragma once

#include <glm/vec3.hpp>

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"
#include "common/events/game_response.h"

namespace Tessary {

// Declared only, since the events hold them behind shared_ptr; code that fills or reads one needs
// the payload header.
struct easterEggGame_stickerAddArgs;
struct easterEggGame_stickerDrag_beginArgs;
struct easterEggGame_stickerDrag_endArgs;
struct easterEggGame_stickerDrag_onArgs;
struct easterEggGame_stickerRemoveArgs;

/// The easter-egg decorating game's sticker and screen events.
/// Payloads: common/events/payloads/easter_egg_args.h.
class GameResponse::EasterEgg {
 public:
  static inline engine::Event<> onEasterEggGame_AnimationEnd_Enter;
  static inline engine::Event<> onEasterEggGame_AnimationBegin_Exit;
  // Passes a bare int by value, so there is no payload object that hearers could change or keep.
  static inline engine::Event<int> onEasterEggGame_stickerPoint_down;
  static inline ArgsEvent<easterEggGame_stickerDrag_beginArgs> onEasterEggGame_stickerDrag_begin;
  static inline ArgsEvent<easterEggGame_stickerDrag_onArgs> onEasterEggGame_stickerDrag_on;
  static inline ArgsEvent<easterEggGame_stickerDrag_endArgs> onEasterEggGame_stickerDrag_end;
  static inline ArgsEvent<easterEggGame_stickerRemoveArgs> onEasterEggGame_stickerRemove;
  static inline ArgsEvent<easterEggGame_stickerAddArgs> onEasterEggGame_stickerAdd;
  // SelectType can be passed by value although its enumerators are not listed here, because its
  // declaration fixes int as the underlying type.
  static inline engine::Event<SelectType, int> onEaterEggGame_select;
  static inline engine::Event<int> onEasterEggWaterMarkRemove;
  static inline engine::Event<> onResetGameByPlayClick;
  static inline engine::Event<> onHaveRemoveAdListChange;
  static inline engine::Event<int> onEasterEggGameClickLockSticker;
  static inline engine::Event<SelectType, bool> onEasterEggGameClickNavigate;
  static inline engine::Event<int> onPlayClickToPutSticker;
  // glm::vec3 is an argument by value, which is why this header includes its full definition.
  static inline engine::Event<glm::vec3, int> displayStickerWithID;
  static inline engine::Event<int> hideStickerWithID;
  static inline engine::Event<int> onEasterEggGame_StickerPutTop;

  // No instance is needed, as the events are reached through the class name.
  EasterEgg() = delete;
};

}  // namespace Tessary
