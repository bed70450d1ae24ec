/*
 * Packs named RGBA images into one texture page, writes the JSON index that tells where each
 * sprite lies, and reads such an index back. `PackAtlas` strips the slice borders from the names,
 * sorts the images, then tries page sizes from the smallest area up until `Shelve` finds room. On
 * that page `Blit` copies each image with its padding, and `BleedIntoTransparent` runs last, once
 * the pixels it draws colour from are in place. `AtlasIndexText` and `ParseAtlasIndex` share one
 * layout, in which a sprite without a border has no "border" entry. Bad input comes back as an
 * `Error` that says what is wrong.
 */
#include "engine/io/atlas_packer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The smallest page side tried. Candidate sides come from doubling it, so they stay powers of two
// only while this is one.
constexpr int kLeastSide = 32;
// Bounds both the numbers read from an index and the borders in sprite names. Sums of two such
// values reach at most 32768, so the fit checks cannot overflow an int.
constexpr int kMostIndexSide = 16384;
// Bilinear filtering reads one pixel beyond what shows; two passes also cover a sprite drawn at half its size.
constexpr int kBleedPasses = 2;

/// A whole number from 0 to `kMostIndexSide`, else -1.
int SideOr(const nlohmann::json& entry, const char* key) {
  // A missing key, a text and a fraction such as 12.5 all give -1. Zero passes, as it is a valid
  // position; callers that need a size refuse it themselves.
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number_integer()) return -1;
  // The range is checked on the wide value before the cast, so a number too big for an int is
  // refused and not cut down to a small one that looks valid.
  const long long value = found->get<long long>();
  return value < 0 || value > kMostIndexSide ? -1 : static_cast<int>(value);
}

// `image` is an index into the sorted image list. The corner is that of the picture itself, with
// the padding already added, so it goes into the sprite unchanged.
struct Placed {
  size_t image = 0;
  int x = 0;
  int y = 0;
};

/// Shelves from the bottom up, each filled from the left; none when the page is too small.
std::optional<std::vector<Placed>> Shelve(const std::vector<std::pair<std::string, Image>>& images,
                                          const std::vector<size_t>& order, int width, int height, int padding) {
  // With padding 2, images of 60x60 and 30x30 need cells of 64 and 34. On a 128x64 page the first
  // lands at (2, 2), and the second starts at x 64, so at (66, 2). On a 64x64 page the second
  // would need a shelf at 64, and the result is none.
  std::vector<Placed> placed;
  int x = 0;
  int shelf = 0;
  int shelf_height = 0;
  for (size_t index : order) {
    const Image& image = images[index].second;
    const int cell_width = image.width + 2 * padding;
    const int cell_height = image.height + 2 * padding;
    // A cell wider than the whole page would not fit on an empty shelf either, so this must be
    // refused before a new shelf is tried.
    if (cell_width > width) return std::nullopt;
    // The next shelf starts above the tallest cell of this one. Since the caller passes tall
    // images first, that is the shelf's first cell, and little space is lost above the rest.
    if (x + cell_width > width) {
      shelf += shelf_height;
      x = 0;
      shelf_height = 0;
    }
    if (shelf + cell_height > height) return std::nullopt;
    placed.push_back(Placed{index, x + padding, shelf + padding});
    x += cell_width;
    shelf_height = std::max(shelf_height, cell_height);
  }
  return placed;
}

/// Copies the image and repeats its outer pixels into the padding around it.
void Blit(const Image& image, Image& page, int left, int bottom, int padding) {
  // The loops run past the image by `padding` on each side, and clamping turns those positions
  // into the nearest edge pixel. The caller must leave that much room on the page, which `Shelve`
  // does by offsetting each spot by the padding.
  for (int y = -padding; y < image.height + padding; ++y) {
    const int source_y = std::clamp(y, 0, image.height - 1);
    uint8_t* row = page.Row(bottom + y);
    for (int x = -padding; x < image.width + padding; ++x) {
      const int source_x = std::clamp(x, 0, image.width - 1);
      std::memcpy(row + 4 * (left + x), image.Row(source_y) + 4 * source_x, 4);
    }
  }
}

/// Gives fully transparent pixels the colour of their visible neighbours, keeping them transparent. Filtering mixes a
/// sprite's edge with the pixels beside it, and their colour would otherwise show as a dark fringe where a drawing's
/// transparent surroundings are black.
void BleedIntoTransparent(Image& page, int passes) {
  const int width = page.width, height = page.height;
  // Marks the pixels whose colour may be spread: at first those with any alpha, later also those
  // filled by an earlier pass.
  std::vector<uint8_t> known(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) known[static_cast<size_t>(y) * width + x] = page.Row(y)[4 * x + 3] > 0;
  }
  for (int pass = 0; pass < passes; ++pass) {
    // Newly filled pixels go into `next`, not `known`, so they count as sources from the following
    // pass on. Colour thus moves one pixel a pass in each direction; marking them at once would
    // smear it along the scan order.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (known[static_cast<size_t>(y) * width + x]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || !known[static_cast<size_t>(ny) * width + nx]) {
              continue;
            }
            const uint8_t* neighbour = page.Row(ny) + 4 * nx;
            for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
            ++count;
          }
        }
        // With no known neighbour there is nothing to average, and the division below would be by
        // zero. A later pass may still reach the pixel.
        if (count == 0) continue;
        uint8_t* pixel = page.Row(y) + 4 * x;
        // The plain average of the known neighbours: reds of 200 and 100 give 150. The alpha byte
        // is left alone, so the pixel stays invisible.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(sum[c] / count);
        next[static_cast<size_t>(y) * width + x] = 1;
      }
    }
    known = std::move(next);
  }
}

/// "card.slice-24" or "card.slice-8-4-8-12": the name without its border, and the border (left, bottom, right,
/// top). A name without one keeps a border of 0.
Result<std::pair<std::string, std::array<int, 4>>> SplitSliceName(const std::string& name) {
  constexpr std::string_view kSlice = ".slice-";
  // The last marker counts, so an earlier ".slice-" stays part of the sprite's name.
  const size_t at = name.rfind(kSlice);
  if (at == std::string::npos) return std::pair{name, std::array<int, 4>{0, 0, 0, 0}};
  std::vector<int> sides;
  std::string_view rest = std::string_view(name).substr(at + kSlice.size());
  while (true) {
    // Without a further dash the piece runs to the end of the text. "8-4-8-12" is read as 8, 4, 8
    // and 12, and the last piece ends the loop.
    const size_t dash = std::min(rest.find('-'), rest.size());
    int value = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, value);
    // The number must fill its whole piece, so "24px" is refused. An empty piece, as in ".slice-"
    // or "8-", fails to parse and is refused too.
    if (error != std::errc() || end != rest.data() + dash || value < 0 || value > kMostIndexSide) {
      return Error{"atlas: '" + name + "' has a border that is not \".slice-N\" or \".slice-L-B-R-T\""};
    }
    sides.push_back(value);
    if (dash == rest.size()) break;
    rest.remove_prefix(dash + 1);
  }
  // One number stands for the four sides: 24 becomes 24, 24, 24, 24. Two, three or more than four
  // numbers are refused below, as is a name with nothing before the marker.
  if (sides.size() == 1) sides.assign(4, sides.front());
  if (sides.size() != 4 || at == 0) {
    return Error{"atlas: '" + name + "' has a border that is not \".slice-N\" or \".slice-L-B-R-T\""};
  }
  return std::pair{name.substr(0, at), std::array<int, 4>{sides[0], sides[1], sides[2], sides[3]}};
}

}  // namespace

Result<PackedAtlas> PackAtlas(std::vector<std::pair<std::string, Image>> images, int most_side, int padding) {
  std::map<std::string, std::array<int, 4>> borders;
  for (auto& [name, image] : images) {
    Result<std::pair<std::string, std::array<int, 4>>> split = SplitSliceName(name);
    if (!split) return split.error();
    // The name is replaced in the list itself, so the sorting, the duplicate check and the index
    // work with the name without its border.
    name = split->first;
    // Opposite borders may meet but not overlap: 24 and 24 are accepted on a sprite 48 wide and
    // refused on one 47 wide.
    if (split->second[0] + split->second[2] > image.width || split->second[1] + split->second[3] > image.height) {
      return Error{"atlas: the border of '" + name + "' is wider than the sprite"};
    }
    // "card" and "card.slice-24" share this key, and the later one overwrites the earlier. The
    // duplicate check below stops such a set before the borders are used.
    borders[name] = split->second;
  }
  // Sorting by name puts equal names side by side, so comparing with the previous image finds
  // duplicates. It also settles the order of images of equal size below.
  std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < images.size(); ++i) {
    const auto& [name, image] = images[i];
    if (image.empty() || image.format != PixelFormat::RGBA32)
      return Error{"atlas: '" + name + "' is not an RGBA image"};
    if (i > 0 && images[i - 1].first == name) return Error{"atlas: two sprites are named '" + name + "'"};
  }
  // Tall first, then wide, then by name, so the shelves waste little and the result never depends on input order.
  std::vector<size_t> order(images.size());
  // These are positions in the name-sorted list, so the images must not be moved from here on. The
  // stable sort keeps equal sizes in name order.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Image& first = images[a].second;
    const Image& second = images[b].second;
    if (first.height != second.height) return first.height > second.height;
    return first.width > second.width;
  });
  // The smallest page that holds everything: sides of powers of two, the area first, then the squarer.
  std::vector<std::pair<int, int>> sizes;
  for (int w = kLeastSide; w <= most_side; w *= 2) {
    for (int h = kLeastSide; h <= most_side; h *= 2) sizes.emplace_back(w, h);
  }
  // Of equal areas the smaller difference of sides wins, so 64x64 comes before 128x32. When that
  // ties too, the wider page goes first: 128x64 before 64x128. No two sizes compare equal, so the
  // order is fixed.
  std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
    const long long area_a = 1LL * a.first * a.second;
    const long long area_b = 1LL * b.first * b.second;
    if (area_a != area_b) return area_a < area_b;
    return std::abs(a.first - a.second) < std::abs(b.first - b.second) ||
           (std::abs(a.first - a.second) == std::abs(b.first - b.second) && a.first > b.first);
  });
  for (const auto& [width, height] : sizes) {
    std::optional<std::vector<Placed>> placed = Shelve(images, order, width, height, padding);
    // This asks whether the placing succeeded, not whether it holds sprites. An empty image list
    // succeeds on the first size and gives a blank page.
    if (!placed) continue;
    PackedAtlas atlas;
    atlas.page = Image::Blank(width, height, PixelFormat::RGBA32);
    for (const Placed& spot : *placed) {
      const auto& [name, image] = images[spot.image];
      Blit(image, atlas.page, spot.x, spot.y, padding);
      const std::array<int, 4>& border = borders[name];
      atlas.sprites.push_back(
          AtlasSprite{name, spot.x, spot.y, image.width, image.height, border[0], border[1], border[2], border[3]});
    }
    // The sprites were added in shelf order, tallest first.
    std::sort(atlas.sprites.begin(), atlas.sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
    BleedIntoTransparent(atlas.page, kBleedPasses);
    return atlas;
  }
  // Also reached when `most_side` is below the smallest side, as there is then no size to try.
  return Error{"atlas: the sprites do not fit on a page of " + std::to_string(most_side) + " pixels"};
}

std::string AtlasIndexText(const PackedAtlas& atlas, std::string_view page_file) {
  // The ordered kind of JSON keeps keys as inserted; the plain kind would sort them by name.
  nlohmann::ordered_json index;
  index["page"] = page_file;
  index["width"] = atlas.page.width;
  index["height"] = atlas.page.height;
  index["sprites"] = nlohmann::ordered_json::array();
  for (const AtlasSprite& sprite : atlas.sprites) {
    nlohmann::ordered_json entry = {
        {"name", sprite.name}, {"x", sprite.x}, {"y", sprite.y}, {"w", sprite.width}, {"h", sprite.height}};
    if (sprite.border_left || sprite.border_bottom || sprite.border_right || sprite.border_top) {
      entry["border"] = {sprite.border_left, sprite.border_bottom, sprite.border_right, sprite.border_top};
    }
    index["sprites"].push_back(std::move(entry));
  }
  return index.dump(1) + "\n";
}

Result<AtlasIndex> ParseAtlasIndex(std::string_view text, const std::string& what) {
  // With exceptions turned off, malformed text yields a discarded value, which the check below
  // turns into an ordinary error.
  const nlohmann::json index = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&what](const std::string& why) { return Error{"atlas '" + what + "': " + why}; };
  if (index.is_discarded() || !index.is_object()) return fail("not a JSON object");
  AtlasIndex atlas;
  const auto page = index.find("page");
  const auto sprites = index.find("sprites");
  atlas.width = SideOr(index, "width");
  atlas.height = SideOr(index, "height");
  if (page == index.end() || !page->is_string() || atlas.width <= 0 || atlas.height <= 0 || sprites == index.end() ||
      !sprites->is_array()) {
    return fail("needs page, width, height and sprites");
  }
  atlas.page = page->get<std::string>();
  for (const nlohmann::json& entry : *sprites) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      return fail("a sprite needs a name, x, y, w and h");
    }
    AtlasSprite sprite{entry["name"].get<std::string>(), SideOr(entry, "x"), SideOr(entry, "y"), SideOr(entry, "w"),
                       SideOr(entry, "h")};
    // A missing or bad number arrives here as -1, so one check covers both absence and range. A
    // position may be 0, a size may not.
    if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0) {
      return fail("a sprite needs a name, x, y, w and h");
    }
    // Touching the edge is allowed: x 200 with width 56 just fits a page 256 wide.
    if (sprite.x + sprite.width > atlas.width || sprite.y + sprite.height > atlas.height) {
      return fail("sprite '" + sprite.name + "' lies off the page");
    }
    // Without an entry the four sides keep their default of 0, which matches what `AtlasIndexText`
    // leaves out.
    if (const auto border = entry.find("border"); border != entry.end()) {
      // The array is checked whole before any side is read, so the conversions below meet neither
      // a wrong type nor a number too large for an int.
      const bool four =
          border->is_array() && border->size() == 4 &&
          std::all_of(border->begin(), border->end(), [](const nlohmann::json& side) {
            return side.is_number_integer() && side.get<long long>() >= 0 && side.get<long long>() <= kMostIndexSide;
          });
      if (!four) return fail("the border of sprite '" + sprite.name + "' is not four whole numbers");
      sprite.border_left = (*border)[0].get<int>();
      sprite.border_bottom = (*border)[1].get<int>();
      sprite.border_right = (*border)[2].get<int>();
      sprite.border_top = (*border)[3].get<int>();
      if (sprite.border_left + sprite.border_right > sprite.width ||
          sprite.border_bottom + sprite.border_top > sprite.height) {
        return fail("the border of sprite '" + sprite.name + "' is wider than the sprite");
      }
    }
    atlas.sprites.push_back(std::move(sprite));
  }
  return atlas;
}

}  // namespace engine
