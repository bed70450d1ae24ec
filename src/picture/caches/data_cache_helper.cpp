#include "picture/caches/data_cache_helper.h"

#include <algorithm>

#include "picture/caches/data_cache_manager.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::FD {
namespace {

void ReleaseUnused() {
  if (auto caches = DataCacheManager::InstanceNotAutoCreate()) caches->ReleaseAllUnusedTextures();
}

}  // namespace

void DataCacheHelper::ClearPicCache_OnStartPaint() {
  TextureLoadAgentManager::Instance()->RemoveAllTextures(
      [](const TextureLoadAgent& agent) { return agent.currentPicTextureType() != PicTextureType::NoPaint_Middle; });
  ReleaseUnused();
}

void DataCacheHelper::ClearPicCache_OnStorybook() {
  TextureLoadAgentManager::Instance()->RemoveAllTextures([](const TextureLoadAgent& agent) {
    const PicSourceType source = agent.currentPicSourceType();
    return agent.currentPicTextureType() != PicTextureType::NoPaint_Middle && source != PicSourceType::Story_Net &&
           source != PicSourceType::Story_Cover;
  });
  ReleaseUnused();
}

void DataCacheHelper::ClearPicCache(std::string_view picNameID, std::optional<std::vector<PicTextureType>> kinds) {
  if (picNameID.empty()) return;
  TextureLoadAgentManager::Instance()->RemoveAllTextures([&](const TextureLoadAgent& agent) {
    if (agent.currentPicNameID() != picNameID) return false;
    return !kinds || std::find(kinds->begin(), kinds->end(), agent.currentPicTextureType()) != kinds->end();
  });
  ReleaseUnused();
}

}  // namespace Tessary::FD
