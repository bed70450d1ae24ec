#include "engine/io/sprite_atlas.h"

#include <memory>

#include "engine/io/asset_loaders.h"

namespace engine {
namespace {

Result<std::unique_ptr<Object>> MakeAtlas(AssetFile& file) {
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  Result<AtlasIndex> index = ParseAtlasIndex(text, file.file);
  if (!index) return index.error();
  const size_t slash = file.path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : file.path.substr(0, slash + 1);
  const std::string page = index->page;
  const std::string extension = ExtensionOf(page);
  auto atlas = std::make_unique<SpriteAtlas>(std::move(*index));
  atlas->SetPagePath(folder + (extension.empty() ? page : page.substr(0, page.size() - extension.size() - 1)));
  return std::unique_ptr<Object>(std::move(atlas));
}

[[maybe_unused]] const bool kAtlases = AssetLoaders::Register<SpriteAtlas>({"atlas"}, MakeAtlas);

}  // namespace

const AtlasSprite* SpriteAtlas::Find(std::string_view name) const {
  for (const AtlasSprite& sprite : index_.sprites) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

}  // namespace engine
