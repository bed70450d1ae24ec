#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/atlas_packer.h"

namespace engine {

class Sprite;
class Texture;

namespace detail {
struct AtlasPage;
}  // namespace detail

/// A page of sprites that the build packed from an atlas folder (docs/layouts.md, "Atlases"), loaded through the
/// store by its path: "ui/atlas/ui_main" reads the index "ui/atlas/ui_main.atlas" and the page "ui_main.png" beside
/// it. Load it with `Resources::Load<SpriteAtlas>` or, across frames, `Resources::LoadAsync<SpriteAtlas>`; layouts
/// name one of its sprites by the atlas path and the sprite's name: `sprite="ui/atlas/ui_main/star"`.
///
/// Releasing an atlas (`Resources::Unload`) destroys the atlas at the end of the frame, and a later load makes a
/// fresh one. Its page and sprites stay while anything still shows one of its sprites, so a cached screen keeps its
/// badges, and go when the last of them lets go: every handle to them then reads as gone, never as freed memory.
class SpriteAtlas final : public Object {
 public:
  /// An atlas over its page texture, which it owns from now on. `page_path` is the page's path in the store.
  SpriteAtlas(AtlasIndex index, std::string page_path, Ref<Texture> page);
  ~SpriteAtlas() override;

  /// A sprite's place on the page, by name; null when there is none.
  const AtlasSprite* Find(std::string_view name) const;
  const std::vector<AtlasSprite>& Sprites() const { return index_.sprites; }
  int PageWidth() const { return index_.width; }
  int PageHeight() const { return index_.height; }
  /// The page's path in the store: the index's folder and the page's file name without extension.
  const std::string& PagePath() const { return page_path_; }

  /// The sprite of that name, or empty when there is none.
  Ref<Sprite> GetSprite(std::string_view name) const;
  /// Every sprite, in the index's order.
  std::vector<Ref<Sprite>> GetSprites() const;
  Ref<Texture> PageTexture() const;
  /// A share in the page and its sprites: they stay while it is held, also past the atlas's release.
  std::shared_ptr<const void> PageKeeper() const;

 private:
  AtlasIndex index_;
  std::string page_path_;
  std::shared_ptr<detail::AtlasPage> page_;
};

namespace detail {
/// The sprite that a path of an atlas and a sprite name gives ("ui/atlas/ui_main/star"), loading the atlas through
/// the store; null when there is none.
Object* FindAtlasSprite(std::string_view path);
}  // namespace detail

}  // namespace engine
