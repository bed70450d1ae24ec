#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in the world, `PixelsPerUnit` texels to a unit, around its pivot at the node.
class SpriteRenderer final : public Renderer {
 public:
  Ref<Sprite> GetSprite() const { return sprite_; }
  /// Keeps the sprite's atlas page while it shows the sprite.
  void SetSprite(Ref<Sprite> sprite) {
    sprite_ = sprite;
    keeper_ = sprite ? sprite->Keeper() : nullptr;
  }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flip_x_; }
  bool FlipY() const { return flip_y_; }
  void SetFlip(bool x, bool y) {
    flip_x_ = x;
    flip_y_ = y;
  }

  Bounds WorldBounds() const override;
  void Draw(const glm::mat4& view_projection) override;
  void Bind(Fields& fields) override;

 private:
  /// The sprite's rectangle in the node's space: (x, y, width, height).
  glm::vec4 LocalRect() const;

  Ref<Sprite> sprite_;
  std::shared_ptr<const void> keeper_;
  Color color_ = Color::kWhite;
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
