#include "engine/ui/graphics/shadow_sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <pugixml.hpp>

#include "engine/io/asset_loaders.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/layout_theme.h"
#include "engine/scene/layout_values.h"

namespace engine {
namespace {

/// Texels between the borders: the flat run of every edge, which slicing stretches.
constexpr int kMiddle = 2;

// Signed distance from `p` to a box of half size `half` around the origin with corners rounded by `radius`, as the
// UI shader measures it.
float RoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return std::min(std::max(q.x, q.y), 0.f) + glm::length(glm::max(q, glm::vec2(0))) - radius;
}

// A ".shadow" file: <Shadow><Layer offsets="l b r t" radius="r" color="..."/>...</Shadow>, the lowest layer first,
// its colours from the theme. It loads as the nine-sliced sprite of those layers.
Result<std::unique_ptr<Object>> MakeShadowSprite(AssetFile& file) {
  pugi::xml_document document;
  if (!document.load_buffer(file.bytes.data(), file.bytes.size())) return Error{file.file + ": not XML"};
  const pugi::xml_node root = document.child("Shadow");
  if (!root) return Error{file.file + ": no <Shadow>"};
  Result<const detail::LayoutTheme*> theme = detail::LayoutTheme::Current();
  if (!theme) return theme.error();
  std::vector<ShadowLayer> layers;
  for (const pugi::xml_node element : root.children("Layer")) {
    const auto insets = detail::ParseLayoutFloats(element.attribute("offsets").value());
    const auto radius = detail::ParseLayoutFloats(element.attribute("radius").value());
    const std::optional<Color> color = (*theme)->ParseColor(element.attribute("color").value());
    if (!insets || insets->size() != 4 || !radius || radius->size() != 1 || !color) {
      return Error{fmt::format("{}: layer {} wants offsets (left bottom right top), a radius and a colour", file.file,
                               layers.size() + 1)};
    }
    layers.push_back({{(*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]}, std::max((*radius)[0], 0.f), *color});
  }
  if (layers.empty()) return Error{file.file + ": a shadow wants at least one <Layer>"};
  ShadowImage drawn = DrawShadow(layers);
  auto texture = std::make_unique<Texture>(1, 1, PixelFormat::RGBA32, TextureOptions{});
  texture->SetImage(std::move(drawn.image));
  texture->MakeNoLongerReadable();
  texture->SetName(file.path);
  Texture* kept = static_cast<Texture*>(detail::Keep(std::move(texture)));
  auto sprite = std::make_unique<Sprite>(Ref<Texture>(kept), IntRect{0, 0, kept->Width(), kept->Height()},
                                         glm::vec2(0.5f), drawn.border, 100.f);
  sprite->OwnTexture();
  return std::unique_ptr<Object>(std::move(sprite));
}

[[maybe_unused]] const bool kShadowSprites = AssetLoaders::Register<Sprite>({"shadow"}, MakeShadowSprite);

}  // namespace

ShadowImage DrawShadow(std::span<const ShadowLayer> layers) {
  ShadowImage shadow;
  if (layers.empty()) return shadow;
  // The image spans every layer; a layer's place in it is its insets less the image's own.
  glm::vec4 reach = layers.front().insets;
  for (const ShadowLayer& layer : layers) reach = glm::min(reach, layer.insets);
  glm::vec4 border{0};
  for (const ShadowLayer& layer : layers) {
    border = glm::max(border, glm::ceil(layer.insets - reach + layer.radius));
  }
  const int width = static_cast<int>(border.x + border.z) + kMiddle;
  const int height = static_cast<int>(border.y + border.w) + kMiddle;
  shadow.insets = reach;
  shadow.border = border;
  shadow.image = Image::Blank(width, height, PixelFormat::RGBA32);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = shadow.image.Row(y);
    for (int x = 0; x < width; ++x) {
      const glm::vec2 texel{x + 0.5f, y + 0.5f};
      // Each layer over the ones below it, as the UI blends them one on another.
      float alpha = 0;
      glm::vec3 rgb{0};
      for (const ShadowLayer& layer : layers) {
        const glm::vec4 at = layer.insets - reach;
        const glm::vec2 low{at.x, at.y};
        const glm::vec2 high{width - at.z, height - at.w};
        const glm::vec2 half = glm::max((high - low) * 0.5f, glm::vec2(0));
        const float radius = std::min({layer.radius, half.x, half.y});
        const float d = RoundedBox(texel - (low + high) * 0.5f, half, radius);
        const glm::vec3 color{layer.color.r, layer.color.g, layer.color.b};
        const float a = layer.color.a * std::clamp(0.5f - d, 0.f, 1.f);
        const float under = alpha * (1 - a);
        const float total = a + under;
        if (total > 0) rgb = (color * a + rgb * under) / total;
        alpha = total;
      }
      const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
      };
      row[4 * x] = byte(rgb.r * alpha);
      row[4 * x + 1] = byte(rgb.g * alpha);
      row[4 * x + 2] = byte(rgb.b * alpha);
      row[4 * x + 3] = byte(alpha);
    }
  }
  return shadow;
}

}  // namespace engine
