#include "engine/io/atlas_packer.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kLeastSide = 32;
constexpr int kMostIndexSide = 16384;

/// A whole number from 0 to `kMostIndexSide`, else -1.
int SideOr(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number_integer()) return -1;
  const long long value = found->get<long long>();
  return value < 0 || value > kMostIndexSide ? -1 : static_cast<int>(value);
}

struct Placed {
  size_t image = 0;
  int x = 0;
  int y = 0;
};

/// Shelves from the bottom up, each filled from the left; none when the page is too small.
std::optional<std::vector<Placed>> Shelve(const std::vector<std::pair<std::string, Image>>& images,
                                          const std::vector<size_t>& order, int width, int height, int padding) {
  std::vector<Placed> placed;
  int x = 0;
  int shelf = 0;
  int shelf_height = 0;
  for (size_t index : order) {
    const Image& image = images[index].second;
    const int cell_width = image.width + 2 * padding;
    const int cell_height = image.height + 2 * padding;
    if (cell_width > width) return std::nullopt;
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
  for (int y = -padding; y < image.height + padding; ++y) {
    const int source_y = std::clamp(y, 0, image.height - 1);
    uint8_t* row = page.Row(bottom + y);
    for (int x = -padding; x < image.width + padding; ++x) {
      const int source_x = std::clamp(x, 0, image.width - 1);
      std::memcpy(row + 4 * (left + x), image.Row(source_y) + 4 * source_x, 4);
    }
  }
}

}  // namespace

Result<PackedAtlas> PackAtlas(std::vector<std::pair<std::string, Image>> images, int most_side, int padding) {
  std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < images.size(); ++i) {
    const auto& [name, image] = images[i];
    if (image.empty() || image.format != PixelFormat::RGBA32)
      return Error{"atlas: '" + name + "' is not an RGBA image"};
    if (i > 0 && images[i - 1].first == name) return Error{"atlas: two sprites are named '" + name + "'"};
  }
  // Tall first, then wide, then by name, so the shelves waste little and the result never depends on input order.
  std::vector<size_t> order(images.size());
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
  std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
    const long long area_a = 1LL * a.first * a.second;
    const long long area_b = 1LL * b.first * b.second;
    if (area_a != area_b) return area_a < area_b;
    return std::abs(a.first - a.second) < std::abs(b.first - b.second) ||
           (std::abs(a.first - a.second) == std::abs(b.first - b.second) && a.first > b.first);
  });
  for (const auto& [width, height] : sizes) {
    std::optional<std::vector<Placed>> placed = Shelve(images, order, width, height, padding);
    if (!placed) continue;
    PackedAtlas atlas;
    atlas.page = Image::Blank(width, height, PixelFormat::RGBA32);
    for (const Placed& spot : *placed) {
      const auto& [name, image] = images[spot.image];
      Blit(image, atlas.page, spot.x, spot.y, padding);
      atlas.sprites.push_back(AtlasSprite{name, spot.x, spot.y, image.width, image.height});
    }
    std::sort(atlas.sprites.begin(), atlas.sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
    return atlas;
  }
  return Error{"atlas: the sprites do not fit on a page of " + std::to_string(most_side) + " pixels"};
}

std::string AtlasIndexText(const PackedAtlas& atlas, std::string_view page_file) {
  nlohmann::ordered_json index;
  index["page"] = page_file;
  index["width"] = atlas.page.width;
  index["height"] = atlas.page.height;
  index["sprites"] = nlohmann::ordered_json::array();
  for (const AtlasSprite& sprite : atlas.sprites) {
    index["sprites"].push_back(
        {{"name", sprite.name}, {"x", sprite.x}, {"y", sprite.y}, {"w", sprite.width}, {"h", sprite.height}});
  }
  return index.dump(1) + "\n";
}

Result<AtlasIndex> ParseAtlasIndex(std::string_view text, const std::string& what) {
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
    if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0) {
      return fail("a sprite needs a name, x, y, w and h");
    }
    if (sprite.x + sprite.width > atlas.width || sprite.y + sprite.height > atlas.height) {
      return fail("sprite '" + sprite.name + "' lies off the page");
    }
    atlas.sprites.push_back(std::move(sprite));
  }
  return atlas;
}

}  // namespace engine
