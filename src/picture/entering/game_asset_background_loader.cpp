/*
 * Loads one scene bundle and a queue of picture icons in the background, with at most one icon
 * request under way at a time. The public calls just record what is wanted; `Update` sends the
 * requests when they are due, and the callbacks record the outcome. A failure sets a retry time
 * `kRetryPauseSeconds` ahead, which `Update` waits for. The loader holds a finished bundle until
 * it is stopped or destroyed, and then releases it.
 */
#include "picture/entering/game_asset_background_loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/files/picture_files.h"

namespace Tessary {
namespace {

constexpr int kNoCallbackID = -1;

}  // namespace

ENGINE_COMPONENT(GameAssetBackgroundLoader);

void GameAssetBackgroundLoader::OnInit() {}

// Ignored while a bundle is wanted or held, even for another picture;
// `StopLoadAPSceneBundleAndRelease` has to come first. A retry time of 0 makes the request due at
// the next `Update`.
void GameAssetBackgroundLoader::StartLoadAPSceneBundle(std::string_view picNameID) {
  if (m_StartAPSceneBundleLoading || m_APSceneBundleCache || picNameID.empty()) return;
  m_PicNameID = std::string(picNameID);
  m_StartAPSceneBundleLoading = true;
  m_APSceneBundleRetryTime = 0;
}

void GameAssetBackgroundLoader::StopLoadAPSceneBundleAndRelease() {
  // The abort needs `m_PicNameID`, so it comes before the name is cleared. Lowering the loading
  // flag below makes the callback in `Update` give back an answer that still arrives.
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
  m_APSceneBundleRetryTime = 0;
}

void GameAssetBackgroundLoader::LoadImageIcon(std::string_view picNameID) {
  if (picNameID.empty()) return;
  // An icon stays queued while it loads or rests after a failure, so asking for it again then adds
  // nothing.
  if (std::find(m_ImageIconLoadQueue.begin(), m_ImageIconLoadQueue.end(), picNameID) != m_ImageIconLoadQueue.end())
    return;
  m_ImageIconLoadQueue.emplace_back(picNameID);
}

void GameAssetBackgroundLoader::Update() {
  FD::PictureFiles* data = FD::PictureFiles::Running();
  // Nothing is lost without running picture files: the wishes stay recorded for a later frame.
  if (!data) return;
  const engine::Ref<GameAssetBackgroundLoader> self(this);
  const double now = engine::Time::GameTime();
  if (m_StartAPSceneBundleLoading && !m_IsAPSceneBundleLoading && now >= m_APSceneBundleRetryTime) {
    // Raised before the request, because an answer that came during the call would otherwise look
    // stopped and be given back.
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
  if (m_IsImageIconLoading) return;
  const auto next = NextDueIcon(now);
  if (next == m_ImageIconLoadQueue.end()) return;
  m_IsImageIconLoading = true;
  // Keeps a copy of the name, since the queue can grow before the answer and the iterator would
  // not survive that.
  m_LoadingImageIcon = *next;
  data->LoadImageIconFromNetInBackground(m_LoadingImageIcon, [self](bool success) {
    if (GameAssetBackgroundLoader* loader = self.Get()) loader->OnImageIconLoaded(success);
  });
}

// Takes the first icon that is not resting, so a failed one does not hold up those behind it. If A
// rests until 30 and B has no entry, B is chosen at 20; at 30 A is due again.
std::deque<std::string>::iterator GameAssetBackgroundLoader::NextDueIcon(double now) {
  return std::find_if(m_ImageIconLoadQueue.begin(), m_ImageIconLoadQueue.end(), [&](const std::string& id) {
    const auto resting = m_ImageIconRetryTime.find(id);
    return resting == m_ImageIconRetryTime.end() || resting->second <= now;
  });
}

void GameAssetBackgroundLoader::OnAPSceneBundleLoaded(std::shared_ptr<FD::AssetbundleCache> bundle) {
  m_IsAPSceneBundleLoading = false;
  if (!bundle) {
    // `m_StartAPSceneBundleLoading` stays up after a failure, which is what makes `Update` try
    // again once the pause is over.
    m_APSceneBundleRetryTime = engine::Time::GameTime() + kRetryPauseSeconds;
    return;
  }
  if (m_APSceneBundleCache) m_APSceneBundleCache->Release();
  m_APSceneBundleCache = std::move(bundle);
  m_StartAPSceneBundleLoading = false;
}

void GameAssetBackgroundLoader::OnImageIconLoaded(bool success) {
  m_IsImageIconLoading = false;
  std::string id = std::exchange(m_LoadingImageIcon, {});
  // Searched by name, as the position found in `Update` may no longer hold.
  const auto found = std::find(m_ImageIconLoadQueue.begin(), m_ImageIconLoadQueue.end(), id);
  if (found == m_ImageIconLoadQueue.end()) return;
  m_ImageIconLoadQueue.erase(found);
  if (success) {
    m_ImageIconRetryTime.erase(id);
    return;
  }
  // The failed icon goes to the back of the queue with its retry time. The name is used as the key
  // first and moved into the queue after that.
  m_ImageIconRetryTime[id] = engine::Time::GameTime() + kRetryPauseSeconds;
  m_ImageIconLoadQueue.push_back(std::move(id));
}

void GameAssetBackgroundLoader::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (m_APSceneBundleCache) m_APSceneBundleCache->Release();
  m_APSceneBundleCache.reset();
}

}  // namespace Tessary
