#include "picture/entering/game_asset_background_loader.h"

#include <algorithm>

#include "picture/caches/assetbundle_cache.h"
#include "picture/files/picture_files.h"

namespace Tessary {
namespace {

constexpr int kNoCallbackID = -1;

}  // namespace

ENGINE_COMPONENT(GameAssetBackgroundLoader);

void GameAssetBackgroundLoader::OnInit() {}

void GameAssetBackgroundLoader::StartLoadAPSceneBundle(std::string_view picNameID) {
  if (m_StartAPSceneBundleLoading || m_APSceneBundleCache || picNameID.empty()) return;
  m_PicNameID = std::string(picNameID);
  m_StartAPSceneBundleLoading = true;
}

void GameAssetBackgroundLoader::StopLoadAPSceneBundleAndRelease() {
  if (m_IsAPSceneBundleLoading) {
    if (FD::PictureFiles* data = FD::PictureFiles::Running()) {
      data->AbortAPSceneAssetbundleLoading(m_PicNameID, true);
    }
  }
  if (m_APSceneBundleCache) m_APSceneBundleCache->Release();
  m_APSceneBundleCache.reset();
  m_PicNameID.clear();
  m_StartAPSceneBundleLoading = false;
  m_IsAPSceneBundleLoading = false;
}

void GameAssetBackgroundLoader::LoadImageIcon(std::string_view picNameID) {
  if (picNameID.empty()) return;
  if (std::find(m_ImageIconLoadQueue.begin(), m_ImageIconLoadQueue.end(), picNameID) != m_ImageIconLoadQueue.end())
    return;
  m_ImageIconLoadQueue.emplace_back(picNameID);
}

void GameAssetBackgroundLoader::Update() {
  FD::PictureFiles* data = FD::PictureFiles::Running();
  if (!data) return;
  const engine::Ref<GameAssetBackgroundLoader> self(this);
  if (m_StartAPSceneBundleLoading && !m_IsAPSceneBundleLoading) {
    m_IsAPSceneBundleLoading = true;
    // An answer for a request that was stopped meanwhile, or that another took the place of, is given back.
    data->LoadAssetbundle(
        AssetbundleType::APScene, m_PicNameID, LoadPriority::Immediate, false, {},
        [self, picNameID = m_PicNameID](std::shared_ptr<FD::AssetbundleCache> bundle, LoadResultInfo, int) {
          GameAssetBackgroundLoader* loader = self.Get();
          if (!loader || !loader->m_IsAPSceneBundleLoading || loader->m_PicNameID != picNameID) {
            if (bundle) bundle->Release();
            return;
          }
          loader->OnAPSceneBundleLoaded(std::move(bundle));
        },
        kNoCallbackID);
  }
  if (!m_IsImageIconLoading && !m_ImageIconLoadQueue.empty()) {
    m_IsImageIconLoading = true;
    data->LoadImageIconFromNetInBackground(m_ImageIconLoadQueue.front(), [self](bool success) {
      if (GameAssetBackgroundLoader* loader = self.Get()) loader->OnImageIconLoaded(success);
    });
  }
}

void GameAssetBackgroundLoader::OnAPSceneBundleLoaded(std::shared_ptr<FD::AssetbundleCache> bundle) {
  m_IsAPSceneBundleLoading = false;
  if (!bundle) return;  // Asked again next frame.
  if (m_APSceneBundleCache) m_APSceneBundleCache->Release();
  m_APSceneBundleCache = std::move(bundle);
  m_StartAPSceneBundleLoading = false;
}

void GameAssetBackgroundLoader::OnImageIconLoaded(bool success) {
  m_IsImageIconLoading = false;
  if (m_ImageIconLoadQueue.empty()) return;
  std::string front = std::move(m_ImageIconLoadQueue.front());
  m_ImageIconLoadQueue.pop_front();
  if (!success) m_ImageIconLoadQueue.push_back(std::move(front));
}

void GameAssetBackgroundLoader::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (m_APSceneBundleCache) m_APSceneBundleCache->Release();
  m_APSceneBundleCache.reset();
}

}  // namespace Tessary
