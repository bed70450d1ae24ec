/*
 * Helpers for nodes, graphics, scroll areas, buttons, colours and text conversion. Many of the
 * position setters pass straight on to BaseExtensions, which also handles a missing node; the
 * others check for it here. The conversions keep no state, and each has its own rule for rounding
 * or for unexpected input.
 */
#include "framework/extensions/method_extensions.h"

#include <cctype>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "framework/extensions/base_extensions.h"
#include "framework/resources/sprite_tools.h"
#include "framework/text/parse_helper.h"
#include "framework/ui/button_manager.h"

namespace CFrameWork {

std::optional<std::vector<engine::Ref<engine::Node>>> MethodExtensions::GetChilds(
    engine::Ref<engine::Node> node, const std::function<bool(const engine::Node&)>& filter) {
  // None means there was no node, while a node without matching children gives an empty list.
  if (!node) return std::nullopt;
  std::vector<engine::Ref<engine::Node>> children;
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    // An empty filter accepts every child. Only direct children are looked at.
    if (!filter || filter(node->ChildAt(i))) children.push_back(node->Child(i));
  }
  return children;
}

void MethodExtensions::GetAllChildRecurse(engine::Ref<engine::Node> node,
                                          std::vector<engine::Ref<engine::Node>>& list) {
  if (!node) return;
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    // Each child comes before its own children: with A holding A1, and B beside A, the order is A,
    // A1, B. The starting node is left out, and items already in the list stay.
    list.push_back(node->Child(i));
    GetAllChildRecurse(node->Child(i), list);
  }
}

void MethodExtensions::ExecuteToEnd(engine::Routine routine) {
  engine::Routines::Start(std::move(routine), {}).RunToEnd();
}

void MethodExtensions::SetPositionX(engine::Ref<engine::Node> node, float x) {
  BaseExtensions::ChangePositionX(node, x);
}
void MethodExtensions::SetPositionY(engine::Ref<engine::Node> node, float y) {
  BaseExtensions::ChangePositionY(node, y);
}
void MethodExtensions::SetPositionZ(engine::Ref<engine::Node> node, float z) {
  BaseExtensions::ChangePositionZ(node, z);
}

void MethodExtensions::SetPositionXY(engine::Ref<engine::Node> node, float x, float y) {
  if (!node) return;
  // One write for both coordinates, keeping the depth.
  const glm::vec3 position = node->WorldPosition();
  node->SetWorldPosition({x, y, position.z});
}

void MethodExtensions::SetLocalPositionX(engine::Ref<engine::Node> node, float x) {
  BaseExtensions::ChangeLocalPositionX(node, x);
}
void MethodExtensions::SetLocalPositionY(engine::Ref<engine::Node> node, float y) {
  BaseExtensions::ChangeLocalPositionY(node, y);
}
void MethodExtensions::SetLocalPositionZ(engine::Ref<engine::Node> node, float z) {
  // Written out here because BaseExtensions has no setter for the local z.
  if (!node) return;
  glm::vec3 position = node->LocalPosition();
  position.z = z;
  node->SetLocalPosition(position);
}
void MethodExtensions::SetAnchoredPositionX(engine::Ref<engine::Node> node, float x) {
  BaseExtensions::ChangeAnchorPositionX(node, x);
}
void MethodExtensions::SetAnchoredPositionY(engine::Ref<engine::Node> node, float y) {
  BaseExtensions::ChangeAnchorPositionY(node, y);
}

void MethodExtensions::SetAlpha(engine::Ref<engine::Graphic> graphic, float alpha) {
  // Limits alpha to 0 through 1, unlike BaseExtensions::ChangeColorAlpha and the sprite overload
  // below, which pass the value on as given.
  if (graphic) graphic->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void MethodExtensions::SetAlpha(engine::Ref<engine::SpriteRenderer> renderer, float alpha) {
  if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

bool MethodExtensions::SetSprite(engine::Ref<engine::UIImage> image, std::string_view spriteName,
                                 std::string_view atlasName) {
  if (!image) return false;
  engine::Ref<engine::Sprite> sprite = Game::SpriteTools::GetSprite(spriteName, atlasName);
  // Set even when the lookup finds nothing, so the image does not go on showing its previous
  // sprite; the result tells the two cases apart.
  image->SetSprite(sprite);
  return static_cast<bool>(sprite);
}

float MethodExtensions::GetAlpha(engine::Ref<engine::Graphic> graphic) { return BaseExtensions::GetAlpha(graphic); }

void MethodExtensions::CheckIfCanScroll(engine::Ref<engine::ScrollRect> scrollRect) {
  if (!scrollRect || !scrollRect->Content() || !scrollRect->Viewport()) return;
  const glm::vec2 content = scrollRect->Content()->Size();
  const glm::vec2 viewport = scrollRect->Viewport()->Size();
  // Scrolling needs content strictly larger than the viewport on at least one axis: 300 x 900 in
  // 300 x 600 scrolls, equal sizes do not. The answer holds for the sizes at this moment, so call
  // it again after the content changes.
  scrollRect->SetEnabled(content.x > viewport.x || content.y > viewport.y);
}

Color32 MethodExtensions::ToColor32(engine::Color color) {
  // Rounds down, so 0.5 becomes 127 and only a full 1.0 reaches 255. Values outside 0 to 1 wrap
  // around instead of being limited: 1.01 gives 257, which the mask turns into 1.
  auto byte = [](float value) { return static_cast<uint8_t>(static_cast<int>(std::floor(value * 255)) & 0xFF); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

engine::Color MethodExtensions::ToColor(Color32 color) {
  return engine::Color::Rgba8(color.r, color.g, color.b, color.a);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int MethodExtensions::ToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

int MethodExtensions::ToInt(std::string_view text) { return Game::ParseHelper::TryParseInt(text, 0); }

float MethodExtensions::ToFloat(std::string_view text) { return Game::ParseHelper::TryParseFloat(text, 0); }

bool MethodExtensions::ToBool(std::string_view text) {
  // The digits must match exactly, without blanks around them.
  if (text == "0") return false;
  if (text == "1") return true;
  std::string lower;
  for (const char c : text) {
    // Drops blanks anywhere and ignores case, so " True " counts as true. The cast to unsigned
    // char matters because isspace is undefined for negative values. Any other word, and the empty
    // text, gives false.
    if (!std::isspace(static_cast<unsigned char>(c))) lower.push_back(static_cast<char>(std::tolower(c)));
  }
  return lower == "true";
}

void MethodExtensions::AddClickInterval(engine::Ref<engine::Button> button, float interval) {
  Game::UI::ButtonManager::Instance()->AddClickInterval(button, interval);
}

}  // namespace CFrameWork
