/*
 * Loads a packed atlas in two steps and hands out its sprites. The prepare step parses the index,
 * reads the page image beside it and checks its size; the make step parses the index again,
 * uploads the image into a texture and builds the atlas, which cuts one sprite for each index
 * entry. Texture and sprites live in a shared page object, so they can outlast the atlas itself.
 * Sprite paths are resolved by loading the atlas through the store and then asking it by name.
 */
#include "engine/io/sprite_atlas.h"

#include <memory>

#include "engine/io/asset_loaders.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

namespace detail {

/// The page of an atlas and its sprites, shared by the atlas and by whatever shows one of the sprites. The last
/// share to go destroys them all.
struct AtlasPage {
  Ref<Texture> texture;
  std::vector<Ref<Sprite>> sprites;

  // Ref handles do not destroy what they point to, so the page does it explicitly, sprites before
  // the texture they show.
  ~AtlasPage() {
    for (const Ref<Sprite>& sprite : sprites) Destroy(sprite);
    Destroy(texture);
  }
};

}  // namespace detail

namespace {

// Only a view of the file's bytes, valid while they are neither changed nor freed.
std::string_view IndexText(const AssetFile& file) {
  return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

// Reads and decodes the page off the main thread, for loads across frames.
Status PreparePage(AssetFile& file) {
  Result<AtlasIndex> index = ParseAtlasIndex(IndexText(file), file.file);
  if (!index) return index.error();
  if (!file.read_beside) return Error{"atlas '" + file.file + "': nothing to read its page with"};
  Result<std::vector<uint8_t>> bytes = file.read_beside(index->page);
  if (!bytes) return Error{"atlas '" + file.file + "': page '" + index->page + "': " + bytes.message()};
  Result<Image> page = DecodeImage(*bytes, index->page);
  if (!page) return Error{"atlas '" + file.file + "': " + page.message()};
  // Sprite rectangles are in pixels of the page size the index states; on a page of another size
  // they would cut out the wrong areas.
  if (page->width != index->width || page->height != index->height) {
    return Error{"atlas '" + file.file + "': its page is not " + std::to_string(index->width) + " x " +
                 std::to_string(index->height)};
  }
  file.image = std::move(*page);
  return {};
}

Result<std::unique_ptr<Object>> MakeAtlas(AssetFile& file) {
  Result<AtlasIndex> index = ParseAtlasIndex(IndexText(file), file.file);
  if (!index) return index.error();
  const size_t slash = file.path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : file.path.substr(0, slash + 1);
  const std::string extension = ExtensionOf(index->page);
  // "ui/atlas/ui_main" with the page "ui_main.png" gives the folder "ui/atlas/" and the page path
  // "ui/atlas/ui_main".
  const std::string page_path =
      folder + (extension.empty() ? index->page : index->page.substr(0, index->page.size() - extension.size() - 1));
  // The page is the atlas's own, not the store's, so that releasing the atlas's path cannot take it from the
  // sprites that are still shown.
  auto texture = std::make_unique<Texture>(1, 1, PixelFormat::RGBA32, TextureOptions{});
  texture->SetName(page_path);
  // Replaces the 1 x 1 placeholder. The image is moved out of the file, so the prepare step must
  // have filled it, and it must be set before the texture stops being readable.
  texture->SetImage(std::move(*file.image));
  texture->MakeNoLongerReadable();
  Ref<Texture> page(static_cast<Texture*>(detail::Keep(std::move(texture))));
  return std::unique_ptr<Object>(std::make_unique<SpriteAtlas>(std::move(*index), page_path, page));
}

// Registers the loader during static initialization; the constant exists only for that side
// effect.
[[maybe_unused]] const bool kAtlases =
    AssetLoaders::Register<SpriteAtlas>({"atlas"}, MakeAtlas, {.prepare = PreparePage});

}  // namespace

SpriteAtlas::SpriteAtlas(AtlasIndex index, std::string page_path, Ref<Texture> page)
    : index_(std::move(index)), page_path_(std::move(page_path)), page_(std::make_shared<detail::AtlasPage>()) {
  page_->texture = page;
  for (const AtlasSprite& entry : index_.sprites) {
    // The border goes in as left, bottom, right, top, which is not the order of a clockwise walk.
    const glm::vec4 border(entry.border_left, entry.border_bottom, entry.border_right, entry.border_top);
    Ref<Sprite> sprite = Sprite::Create(page, {entry.x, entry.y, entry.width, entry.height}, {0.5f, 0.5f}, border);
    sprite->SetName(entry.name);
    sprite->SetKeeper(page_);
    // Pushed in index order, which GetSprite relies on: position i in both lists is the same
    // sprite.
    page_->sprites.push_back(sprite);
  }
}

// Drops only the atlas's own share of the page; other holders keep texture and sprites alive.
SpriteAtlas::~SpriteAtlas() = default;

const AtlasSprite* SpriteAtlas::Find(std::string_view name) const {
  for (const AtlasSprite& sprite : index_.sprites) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (size_t i = 0; i < index_.sprites.size(); ++i) {
    if (index_.sprites[i].name == name) return page_->sprites[i];
  }
  return {};
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const { return page_->sprites; }

Ref<Texture> SpriteAtlas::PageTexture() const { return page_->texture; }

// The type is hidden from the caller, yet the last release still runs the page's destructor, since
// a shared_ptr remembers how to delete its object.
std::shared_ptr<const void> SpriteAtlas::PageKeeper() const { return page_; }

namespace detail {

Object* FindAtlasSprite(std::string_view path) {
  const size_t slash = path.rfind('/');
  // Both an atlas path and a name are needed, so "star", "/star" and "ui/" give null.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
  // Asking for the atlas type keeps this from recursing, as TryLoad comes back here only for
  // Sprite and Object.
  const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(path.substr(0, slash));
  return atlas ? atlas->GetSprite(path.substr(slash + 1)).Get() : nullptr;
}

}  // namespace detail

}  // namespace engine
