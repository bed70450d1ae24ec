/*
 * Loads a picture's frame animation from an asset bundle and shows its frames on the node's
 * RawImage, which Init looks up. LoadAndPlayAnim requests the bundle, OnBundleLoaded keeps it and
 * starts the asset load, OnAnimDataLoaded starts playing, and Update advances the frames. Late
 * answers are filtered twice: by callback id for the bundle, then by picture id and colour flag
 * for the asset. The bundle stays held while its frames may be shown, until StopAndRelease lets
 * both go.
 */
#include "picture/textures/ap_texture_anim_agent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/asset_loaders.h"
#include "engine/io/bundle.h"
#include "engine/io/load_request.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/files/picture_files.h"

namespace Tessary {

ENGINE_COMPONENT(APTextureAnimAgent);

// Shared by all agents and raised before use, so each request gets an id of its own.
int APTextureAnimAgent::APTextureLoadCallbackIDGenerator = 0;

namespace {

/// The shortest frame interval, so that a zero rate cannot divide by zero.
constexpr float kLeastFps = 0.001f;

engine::Result<std::unique_ptr<engine::Object>> MakeFrameAnimData(engine::AssetFile& file) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in the error below.
  const auto json = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  if (!json.is_object()) return engine::Error{file.file + ": not a frame animation"};
  auto data = std::make_unique<APFrameAnimData>();
  data->fps = json.value("fps", 0.f);
  // The number is not checked; a value without a case of its own reaches the last line of FrameAt.
  data->animType = static_cast<APFrameAnimData::AnimType>(json.value("animType", 0));
  if (const auto textures = json.find("textures"); textures != json.end() && textures->is_array()) {
    for (const auto& name : *textures) {
      // Entries that are not strings are skipped, but a name that does not resolve to a texture
      // fails the whole load.
      if (!name.is_string()) continue;
      auto* texture = dynamic_cast<engine::Texture*>(
          file.resolve ? file.resolve(name.get<std::string>(), typeid(engine::Texture)) : nullptr);
      if (!texture) return engine::Error{file.file + ": no frame '" + name.get<std::string>() + "'"};
      data->textures.emplace_back(texture);
    }
  }
  return std::unique_ptr<engine::Object>(std::move(data));
}

// The variable exists for its initializer, which registers the loader for "apfa" files during
// static initialization.
[[maybe_unused]] const bool kFrameAnimLoader =
    engine::AssetLoaders::Register<APFrameAnimData>({"apfa"}, MakeFrameAnimData);

/// Waits for the asset load and hands its result to the agent, when the agent is still there.
engine::Routine DeliverAnimData(engine::Ref<APTextureAnimAgent> agent, std::shared_ptr<engine::LoadRequest> load,
                                std::function<void(engine::Ref<APFrameAnimData>)> deliver) {
  while (!load->IsDone()) co_await engine::NextFrame{};
  if (!agent) co_return;
  deliver(load->AssetAs<APFrameAnimData>());
}

}  // namespace

int APTextureAnimAgent::FrameAt(APFrameAnimData::AnimType type, int played, int current, int count) {
  if (count <= 0) return 0;
  switch (type) {
    case APFrameAnimData::AnimType::Loop:
      return played % count;
    case APFrameAnimData::AnimType::PingPong: {
      const int last = count - 1;
      // A single frame would make the modulo below divide by zero.
      if (last == 0) return 0;
      // The period is 2 * last. With 4 frames, played counts 0 to 6 give frames 0, 1, 2, 3, 2, 1,
      // 0, so the end frames are not shown twice in a row.
      return last - std::abs(played % (2 * last) - last);
    }
  }
  return (current + 1) % count;
}

void APTextureAnimAgent::Init() {
  if (m_IsInit) return;
  m_IsInit = true;
  m_RawImage = GetNode().GetComponent<engine::RawImage>();
}

void APTextureAnimAgent::LoadAndPlayAnim(const std::string& picNameID, bool isColor, std::function<void()> onPlayAnim) {
  if (picNameID.empty()) return;
  // A repeated request for the same picture and colour changes nothing, and its onPlayAnim is not
  // stored.
  if (picNameID == m_PicNameID && isColor == m_IsColor) return;
  // Has to come before the fields change: it aborts the old load by the old id and then clears
  // that id.
  StopAndRelease();
  m_PicNameID = picNameID;
  m_IsColor = isColor;
  m_OnPlayAnim = std::move(onPlayAnim);
  m_State = State::Loading;
  m_CurrentCallbackID = ++APTextureLoadCallbackIDGenerator;
  FD::PictureFiles* files = FD::PictureFiles::Running();
  // Without the file service the request takes the ordinary failure path, which sets the state
  // back to None.
  if (!files) return OnBundleLoaded(nullptr, m_CurrentCallbackID);
  engine::Ref<APTextureAnimAgent> self(this);
  files->LoadAssetbundle(
      isColor ? AssetbundleType::FAData_Color : AssetbundleType::FAData_Line, picNameID, LoadPriority::Independent3,
      false, {},
      [self](std::shared_ptr<FD::AssetbundleCache> cache, LoadResultInfo, int callbackID) {
        if (APTextureAnimAgent* agent = self.Get()) {
          agent->OnBundleLoaded(std::move(cache), callbackID);
        } else if (cache) {
          // The agent is gone, so the cache handed over is released here.
          cache->Release();
        }
      },
      m_CurrentCallbackID);
}

void APTextureAnimAgent::OnBundleLoaded(std::shared_ptr<FD::AssetbundleCache> cache, int callbackID) {
  // The answer belongs to a request that was replaced or cancelled; its cache is released and the
  // current state is left alone.
  if (callbackID != m_CurrentCallbackID) {
    if (cache) cache->Release();
    return;
  }
  // The state is None while the asset itself loads, so a StopAndRelease in that phase takes the
  // None branch and releases the bundle.
  m_State = State::None;
  const engine::Ref<engine::Bundle> bundle = cache ? cache->GetBundle() : engine::Ref<engine::Bundle>();
  const std::vector<std::string> names = bundle ? bundle->AssetNames() : std::vector<std::string>{};
  if (!cache || m_BundleCache || !bundle || names.empty()) {
    if (cache) cache->Release();
    OnAnimDataLoaded({});
    return;
  }
  m_BundleCache = std::move(cache);
  const std::string picNameID = m_PicNameID;
  const bool isColor = m_IsColor;
  engine::Ref<APTextureAnimAgent> self(this);
  StartRoutine(DeliverAnimData(self, bundle->LoadAssetAsync<APFrameAnimData>(names.front()),
                               [self, picNameID, isColor](engine::Ref<APFrameAnimData> data) {
                                 APTextureAnimAgent* agent = self.Get();
                                 if (!agent) return;
                                 // Another picture may have been requested during the load; empty
                                 // data makes OnAnimDataLoaded ignore this result.
                                 const bool current = agent->m_PicNameID == picNameID && agent->m_IsColor == isColor;
                                 agent->OnAnimDataLoaded(current ? data : engine::Ref<APFrameAnimData>());
                               }));
}

void APTextureAnimAgent::OnAnimDataLoaded(engine::Ref<APFrameAnimData> data) {
  if (!data) return;
  m_AnimData = data;
  ResetAnimParams();
  m_IsStart = true;
  m_State = State::Playing;
  // Called last, so the callback finds the agent already playing from frame 0.
  if (m_OnPlayAnim) m_OnPlayAnim();
}

void APTextureAnimAgent::StartPlay() {
  if (m_AnimData) m_IsStart = true;
}

// The animation data and bundle are kept, so StartPlay can begin again from the first frame
// without loading.
void APTextureAnimAgent::StopPlay() {
  m_IsStart = false;
  m_State = State::None;
  ResetAnimParams();
}

void APTextureAnimAgent::ResetAnimParams() {
  m_Timer = 0;
  m_TotalFrames = 0;
  m_CurFrame = 0;
}

void APTextureAnimAgent::ReleaseBundle() {
  if (m_BundleCache) m_BundleCache->Release();
  m_BundleCache.reset();
}

void APTextureAnimAgent::StopAndRelease() {
  switch (m_State) {
    case State::Playing:
      StopPlay();
      // The frames come from the bundle, so they are let go before it is released.
      m_AnimData.Reset();
      m_PicNameID.clear();
      ReleaseBundle();
      break;
    case State::Loading:
      if (FD::PictureFiles* data = FD::PictureFiles::Running()) {
        data->AbortFADataAssetbundleLoading(m_PicNameID, m_IsColor);
      }
      m_PicNameID.clear();
      // An answer that still arrives no longer matches this id, and OnBundleLoaded releases its
      // cache.
      m_CurrentCallbackID = kNoCallbackID;
      m_State = State::None;
      break;
    case State::None:
      m_AnimData.Reset();
      m_PicNameID.clear();
      ReleaseBundle();
      break;
  }
}

void APTextureAnimAgent::Update() {
  if (!m_IsStart) return;
  const APFrameAnimData* data = m_AnimData.Get();
  if (!data || data->textures.empty()) return;
  m_Timer += engine::Time::DeltaTime();
  // A missing or zero fps is raised to 0.001, which makes a frame last 1000 seconds.
  const float interval = 1.f / std::max(data->fps, kLeastFps);
  if (m_Timer < interval) return;
  // The remainder is kept, and one call advances by one frame at most: at 10 fps, a delta of 0.25
  // s steps once and leaves 0.15 s for the next call.
  m_Timer -= interval;
  ++m_TotalFrames;
  const int count = static_cast<int>(data->textures.size());
  m_CurFrame = FrameAt(data->animType, m_TotalFrames, m_CurFrame, count);
  if (m_CurFrame >= 0 && m_CurFrame < count && m_RawImage) m_RawImage->SetTexture(data->textures[m_CurFrame]);
}

}  // namespace Tessary
