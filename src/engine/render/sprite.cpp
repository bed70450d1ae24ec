/*
 * Builds sprites over a texture, handed in through Create or decoded from a picture by the
 * registered loader, and turns their texel rectangle into texture coordinates. A sprite refers to
 * its texture by handle and destroys it only after OwnTexture, which the loader calls.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/io/asset_loaders.h"

namespace engine {
namespace {

// A picture loaded as a sprite is the whole of a texture of its own, which goes with the sprite.
Result<std::unique_ptr<Object>> MakeSprite(AssetFile& file) {
  auto texture = std::make_unique<Texture>(1, 1, PixelFormat::RGBA32, TextureOptions{});
  texture->SetImage(std::move(*file.image));
  texture->MakeNoLongerReadable();
  texture->SetName(file.path);
  // Keep takes the texture over first, because the sprite needs a handle to it; the size is read
  // after SetImage has replaced the 1 x 1 start.
  Texture* kept = static_cast<Texture*>(detail::Keep(std::move(texture)));
  auto sprite = std::make_unique<Sprite>(Ref<Texture>(kept), IntRect{0, 0, kept->Width(), kept->Height()},
                                         glm::vec2(0.5f), glm::vec4(0), 100.f);
  sprite->OwnTexture();
  return std::unique_ptr<Object>(std::move(sprite));
}

[[maybe_unused]] const bool kSprites =
    AssetLoaders::Register<Sprite>({"png", "jpg", "jpeg"}, MakeSprite, {.wants_image = true, .rank = 1});

}  // namespace

Sprite::Sprite(Ref<Texture> texture, IntRect rect, glm::vec2 pivot, glm::vec4 border, float pixels_per_unit)
    : texture_(texture),
      rect_(rect),
      pivot_(pivot),
      border_(glm::max(border, glm::vec4(0))),
      pixels_per_unit_(pixels_per_unit > 0 ? pixels_per_unit : 100) {
  const Texture* bound = texture.Get();
  // Without a texture the size falls back to the rectangle's far corner, at least 1, because
  // UvRect may divide by it.
  texture_size_ = bound ? glm::vec2(bound->Width(), bound->Height())
                        : glm::vec2(std::max(rect.right(), 1), std::max(rect.top(), 1));
}

Sprite::~Sprite() {
  if (owns_texture_) Destroy(texture_);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, IntRect rect, glm::vec2 pivot, glm::vec4 border,
                           float pixels_per_unit) {
  return New<Sprite>(texture, rect, pivot, border, pixels_per_unit);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture) {
  const Texture* bound = texture.Get();
  const IntRect rect = bound ? IntRect{0, 0, bound->Width(), bound->Height()} : IntRect{0, 0, 1, 1};
  return Create(texture, rect);
}

// Texels 128 to 256 across a texture 512 wide give u from 0.25 to 0.5.
glm::vec4 Sprite::UvRect() const {
  const Texture* bound = texture_.Get();
  const glm::vec2 size = bound ? glm::vec2(bound->Width(), bound->Height()) : texture_size_;
  return {rect_.x / size.x, rect_.y / size.y, rect_.right() / size.x, rect_.top() / size.y};
}

}  // namespace engine
