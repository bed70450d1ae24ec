#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/render/rect_int.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture to draw, as an atlas holds many: its texels, a pivot, and a border that slicing keeps
/// unscaled. The sprite refers to its texture by handle, so a sprite whose texture was destroyed draws nothing.
///
/// An atlas's sprites and page stay while anything shows one of them: what shows a sprite holds its `Keeper`, and
/// the atlas destroys them once it is released and the last holder lets go (see `SpriteAtlas`).
class Sprite final : public Object {
 public:
  /// `rect` in texels from the texture's bottom-left; `border` is (left, bottom, right, top) in texels; the pivot is
  /// a fraction of the rectangle.
  static Ref<Sprite> Create(Ref<Texture> texture, IntRect rect, glm::vec2 pivot = {0.5f, 0.5f},
                            glm::vec4 border = {0, 0, 0, 0}, float pixels_per_unit = 100);
  /// The whole texture.
  static Ref<Sprite> Create(Ref<Texture> texture);

  /// Use `Create`; public only for `New`.
  Sprite(Ref<Texture> texture, IntRect rect, glm::vec2 pivot, glm::vec4 border, float pixels_per_unit);

  Ref<Texture> GetTexture() const { return texture_; }
  const IntRect& Rect() const { return rect_; }
  glm::vec2 Size() const { return {rect_.width, rect_.height}; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec4 Border() const { return border_; }
  bool HasBorder() const { return border_ != glm::vec4(0); }
  /// Texels to one world unit, for sprites drawn in the world.
  float PixelsPerUnit() const { return pixels_per_unit_; }
  /// The rectangle in texture coordinates: (u0, v0, u1, v1).
  glm::vec4 UvRect() const;

  /// What keeps the sprite and its texture alive: graphics and renderers that show the sprite hold it. Null for a
  /// sprite whose life its maker decides.
  std::shared_ptr<const void> Keeper() const { return keeper_.lock(); }
  void SetKeeper(std::weak_ptr<const void> keeper) { keeper_ = std::move(keeper); }
  /// Makes the texture go with the sprite, as for a sprite loaded from a picture of its own.
  void OwnTexture() { owns_texture_ = true; }
  ~Sprite() override;

 private:
  Ref<Texture> texture_;
  IntRect rect_;
  glm::vec2 pivot_;
  glm::vec4 border_;
  float pixels_per_unit_;
  // The texture's size when made, so the UVs stay right if the texture is gone.
  glm::vec2 texture_size_;
  std::weak_ptr<const void> keeper_;
  bool owns_texture_ = false;
};

}  // namespace engine
