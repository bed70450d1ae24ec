#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/atlas_packer.h"

namespace engine {

/// A page of sprites that the build packed from an atlas folder (docs/layouts.md, "Atlases"), loaded through the
/// store by its path: "ui/atlas/ui_main" reads the index "ui/atlas/ui_main.atlas", whose page "ui_main.png" lies
/// beside it. Load it with `Resources::Load<SpriteAtlas>` or, across frames, `Resources::LoadAsync<SpriteAtlas>`.
///
/// Releasing an atlas (`Resources::Unload`) destroys it, its page and its sprites at the end of the frame, and every
/// handle to them then reads as gone: an image still showing one of its sprites draws nothing, never freed memory.
class SpriteAtlas final : public Object {
 public:
  explicit SpriteAtlas(AtlasIndex index) : index_(std::move(index)) {}

  /// A sprite's place on the page, by name; null when there is none.
  const AtlasSprite* Find(std::string_view name) const;
  const std::vector<AtlasSprite>& Sprites() const { return index_.sprites; }
  int PageWidth() const { return index_.width; }
  int PageHeight() const { return index_.height; }
  /// The page's path in the store: the index's folder and the page's file name without extension.
  const std::string& PagePath() const { return page_path_; }
  void SetPagePath(std::string path) { page_path_ = std::move(path); }

  // TODO: Texture: the page, loaded through `AssetFile::resolve(PagePath(), typeid(Texture))`.
  // TODO: Sprite: `GetSprite(name)`, one sprite object per entry on the page texture, destroyed with the atlas.

 private:
  AtlasIndex index_;
  std::string page_path_;
};

}  // namespace engine
