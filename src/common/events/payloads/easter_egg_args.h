/*
 * Carries a sticker drag through its begin, move and end steps, and the adding or removing of
 * stickers. Only the begin step names the sticker by id, so a listener that needs it later in the
 * drag must remember it.
 */
#pragma once

#include <glm/vec2.hpp>

#include "common/events/foreign_types.h"
#include "engine/core/object.h"

namespace Tessary {

// The payloads of GameResponse::EasterEgg. A pointer event is valid during the raise only.

struct easterEggGame_stickerDrag_beginArgs {
  EggItemStatus status{};
  const engine::PointerEventData* eventData = nullptr;
  glm::vec2 localPosition{0};
  int id = 0;  ///< Sticker id.
  bool isLock = false;
};

// Copy out whatever is needed from `eventData` while handling the event, and don't keep the
// pointer.
struct easterEggGame_stickerDrag_onArgs {
  EggItemStatus status{};
  const engine::PointerEventData* eventData = nullptr;
  glm::vec2 localPosition{0};
  bool isLock = false;
};

struct easterEggGame_stickerDrag_endArgs {
  engine::Ref<MySliderScrollRectItem> item;
  EggItemStatus status{};
  const engine::PointerEventData* eventData = nullptr;
  glm::vec2 localPosition{0};
  bool isLock = false;
};

struct easterEggGame_stickerRemoveArgs {
  int id = 0;
};

struct easterEggGame_stickerAddArgs {
  int id = 0;
  int insertIndex = 0;
  engine::Ref<MySliderScrollRectItem> item;
};

}  // namespace Tessary
