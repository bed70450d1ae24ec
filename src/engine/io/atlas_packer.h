#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/io/image.h"

namespace engine {

/// Where one sprite lies on its atlas page, in pixels from the bottom-left corner, y up, as texture rows count, and
/// the border that a sliced image keeps unscaled.
struct AtlasSprite {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int border_left = 0;
  int border_bottom = 0;
  int border_right = 0;
  int border_top = 0;

  bool operator==(const AtlasSprite&) const = default;
};

/// An atlas page and what lies on it: the build makes one of each atlas folder (tools/atlas).
struct PackedAtlas {
  Image page;
  std::vector<AtlasSprite> sprites;  ///< By name.
};

/// Packs RGBA32 images into one page of power-of-two sides, at most `most_side` wide and high. Each sprite gets
/// `padding` pixels of its own edge repeated around it, so that filtering never reaches a neighbour. The same images
/// give the same page, whatever their order. Transparent pixels next to a drawing take its colour, so that filtering
/// shows no dark fringe round its edge.
///
/// A name may end in a border for slicing, in texels: "card.slice-24" keeps 24 on every side, "card.slice-8-4-8-12"
/// keeps left, bottom, right and top; the sprite is named "card".
Result<PackedAtlas> PackAtlas(std::vector<std::pair<std::string, Image>> images, int most_side = 4096, int padding = 2);

/// The index of a page, as JSON: {"page": "ui_main.png", "width": 256, "height": 128, "sprites": [...]}.
std::string AtlasIndexText(const PackedAtlas& atlas, std::string_view page_file);

struct AtlasIndex {
  std::string page;  ///< The page's file name, beside the index.
  int width = 0;
  int height = 0;
  std::vector<AtlasSprite> sprites;
};
/// Reads an index; `what` names it in errors. Sprites must lie on the page.
Result<AtlasIndex> ParseAtlasIndex(std::string_view text, const std::string& what);

}  // namespace engine
