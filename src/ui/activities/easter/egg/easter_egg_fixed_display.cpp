/*
 * Shows, moves, raises and hides the fixed copies of stickers, driven by the display and hide
 * events that the layer listens to between OnInit and OnExit. Copies are looked up by sticker id
 * and reused, never created here. Two independent helpers sit beside the layer: a touch test bound
 * to a collider's shape and a scale that makes a decoration cover the screen.
 */
#include "ui/activities/easter/egg/easter_egg_fixed_display.h"

#include <array>

#include "common/events/game_response_easter_egg.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

using Events = GameResponse::EasterEgg;
constexpr float kDesignAspect = 1080.0f / 1920.0f;

}  // namespace

ENGINE_COMPONENT(EasterEggFixedStickerDisplay);
ENGINE_COMPONENT(EasterEggFixedDisplayCtrl);
ENGINE_COMPONENT(EasterEggCollider);
ENGINE_COMPONENT(DecorateAutoScale_splash);

void EasterEggFixedStickerDisplay::Bind(engine::Fields& fields) { fields("sticker_id", id); }

void EasterEggFixedDisplayCtrl::Bind(engine::Fields& fields) { fields("displayList", displayList); }

void EasterEggFixedDisplayCtrl::OnInit() {
  // The flag keeps Add and Remove in pairs: a second OnInit does not register the handlers twice,
  // and OnExit may run again from OnDestroy.
  if (listening) return;
  listening = true;
  Events::displayStickerWithID.Add(this, &EasterEggFixedDisplayCtrl::DisplayFixWithId);
  Events::hideStickerWithID.Add(this, &EasterEggFixedDisplayCtrl::HideFixWithId);
}

void EasterEggFixedDisplayCtrl::OnExit() {
  if (!listening) return;
  listening = false;
  Events::displayStickerWithID.Remove(this, &EasterEggFixedDisplayCtrl::DisplayFixWithId);
  Events::hideStickerWithID.Remove(this, &EasterEggFixedDisplayCtrl::HideFixWithId);
}

EasterEggFixedStickerDisplay* EasterEggFixedDisplayCtrl::Find(int id) const {
  // Empty entries are skipped, and if two copies share an id the first one wins. The callers treat
  // a null result as nothing to do.
  for (const auto& display : displayList) {
    if (display && display->Id() == id) return display.Get();
  }
  return nullptr;
}

void EasterEggFixedDisplayCtrl::DisplayFixWithId(glm::vec3 worldPosition, int id) {
  EasterEggFixedStickerDisplay* display = Find(id);
  if (!display) return;
  engine::Node& node = display->GetNode();
  node.SetActive(true);
  node.SetWorldPosition(worldPosition);
  // The last sibling is drawn on top, so the sticker placed latest covers those before it.
  node.SetAsLastSibling();
}

void EasterEggFixedDisplayCtrl::HideFixWithId(int id) {
  if (EasterEggFixedStickerDisplay* display = Find(id)) display->GetNode().SetActive(false);
}

void EasterEggFixedDisplayCtrl::PutStickerTop(int id) {
  if (EasterEggFixedStickerDisplay* display = Find(id)) display->GetNode().SetAsLastSibling();
}

void EasterEggFixedDisplayCtrl::Reset() {
  for (const auto& display : displayList) {
    if (display) display->GetNode().SetActive(false);
  }
}

bool EasterEggCollider::IsRaycastLocationValid(glm::vec3 world_point) const {
  // The collider is looked up on the first touch and kept, even when none was found; one added
  // later is not noticed. Without a collider the whole area takes touches.
  if (!looked) {
    looked = true;
    collider = GetNode().GetComponent<engine::Collider2D>();
  }
  if (!collider) return true;
  std::array<engine::Ref<engine::Collider2D>, 8> hits;
  const size_t count = engine::Physics2D::OverlapPoint({world_point.x, world_point.y}, ~0u, hits);
  // The loop stops at the buffer's eight entries even if count is larger.
  for (size_t i = 0; i < count && i < hits.size(); ++i) {
    if (hits[i] == collider) return true;
  }
  return false;
}

float DecorateAutoScale_splash::CoverScale(float width, float height) {
  if (width <= 0 || height <= 0) return 1;
  // Both branches divide the larger aspect by the smaller, so the scale is at least 1. A 1536 ×
  // 2048 screen is wider than the design: 1920 / 2048 × 1536 / 1080 gives about 1.33. A 1080 ×
  // 2400 screen is taller: 2400 / 1920 gives 1.25.
  return width / height > kDesignAspect ? 1920.0f / height * width / 1080.0f : 1080.0f / width * height / 1920.0f;
}

void DecorateAutoScale_splash::Awake() {
  GetNode().SetLocalScale(glm::vec3(CoverScale(engine::Screen::Width(), engine::Screen::Height())));
}

}  // namespace Tessary::UI
