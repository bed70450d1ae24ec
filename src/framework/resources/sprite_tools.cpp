/*
 * Finds sprites by atlas and name, holding each loaded atlas in a map of its own on top of the
 * resource manager's cache. A sprite request goes through the atlas load, which fills both caches
 * under different keys: the bare atlas name here, the folder plus the name there. Releasing has to
 * clear both, or the next load could get the old atlas back.
 */
#include "framework/resources/sprite_tools.h"

#include "engine/io/sprite_atlas.h"
#include "engine/render/sprite.h"
#include "framework/resources/resource_manager.h"

namespace Game {

std::map<std::string, engine::Ref<engine::SpriteAtlas>, std::less<>>& SpriteTools::m_AtlasDic() {
  static std::map<std::string, engine::Ref<engine::SpriteAtlas>, std::less<>> atlases;
  return atlases;
}

engine::Ref<engine::Sprite> SpriteTools::GetSprite(std::string_view spriteName, std::string_view atlasName) {
  if (spriteName.empty() || atlasName.empty()) return {};
  // The two arguments swap places here; both are string views, so the compiler would not notice a
  // mix-up.
  return LoadSprite(atlasName, spriteName);
}

engine::Ref<engine::SpriteAtlas> SpriteTools::LoadAtlas(std::string_view atlasName) {
  auto& atlases = m_AtlasDic();
  if (auto found = atlases.find(atlasName); found != atlases.end()) {
    if (found->second) return found->second;
    // The dead entry must go, since the emplace below does not overwrite an existing key.
    atlases.erase(found);  // Destroyed since.
  }
  const std::string path = std::string(kAtlasFolder) + std::string(atlasName);
  engine::Ref<engine::SpriteAtlas> atlas = ResourceManager::Instance()->Load<engine::SpriteAtlas>(path);
  if (atlas) atlases.emplace(std::string(atlasName), atlas);
  return atlas;
}

engine::Ref<engine::Sprite> SpriteTools::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
  engine::Ref<engine::SpriteAtlas> atlas = LoadAtlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : engine::Ref<engine::Sprite>();
}

void SpriteTools::ReleaseAltas(std::string_view atlasName) {
  auto& atlases = m_AtlasDic();
  auto found = atlases.find(atlasName);
  if (found == atlases.end()) return;
  atlases.erase(found);
  if (engine::Ref<ResourceManager> manager = ResourceManager::InstanceNotAutoCreate()) {
    manager->ClearAsset(std::string(kAtlasFolder) + std::string(atlasName));
  }
}

}  // namespace Game
