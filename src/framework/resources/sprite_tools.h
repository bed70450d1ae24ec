#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace Game {

/// Sprites of the atlases under "UI/Atlas/", each atlas loaded on first use and kept until released.
class SpriteTools {
 public:
  /// The sprite, or empty for an empty name, a missing atlas or a missing sprite.
  static engine::Ref<engine::Sprite> GetSprite(std::string_view spriteName, std::string_view atlasName);
  static engine::Ref<engine::Sprite> LoadSprite(std::string_view atlasName, std::string_view spriteName);
  /// The atlas itself, loaded when needed; empty when there is none.
  static engine::Ref<engine::SpriteAtlas> LoadAtlas(std::string_view atlasName);
  /// Forgets a cached atlas and drops it from the resource cache; an atlas not held is left alone.
  static void ReleaseAltas(std::string_view atlasName);

  static constexpr std::string_view kAtlasFolder = "UI/Atlas/";

 private:
  static std::map<std::string, engine::Ref<engine::SpriteAtlas>, std::less<>>& m_AtlasDic();
};

}  // namespace Game
