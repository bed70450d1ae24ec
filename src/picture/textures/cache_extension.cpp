/*
 * Puts picture textures on raw images while an agent on each image's node holds one reference to
 * the cache entry in use. A request goes from CacheExtension to that agent, which tags it with an
 * id and asks the picture files; the answer replaces the held reference and runs the callback that
 * sets the image. Answers with an outdated id just give their reference back. Animations and
 * textures set directly pass through the same agent, so the held entry is settled there too.
 */
#include "picture/textures/cache_extension.h"

#include "data/catalogue/picture_catalogue.h"
#include "data/records/pic_data.h"
#include "data/records/player_pictures.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "picture/caches/texture_cache.h"
#include "picture/files/picture_files.h"
#include "picture/textures/ap_texture_anim_agent.h"

namespace Tessary {

ENGINE_COMPONENT(TextureLoadAgent);

// Shared by all agents. Ids count up from 1, clear of kNoCallbackID (-9999), which means that no
// answer is awaited.
int TextureLoadAgent::TextureLoadCallbackIDGenerator = 0;

namespace {

engine::Ref<engine::Texture> TextureOf(const std::shared_ptr<FD::TextureCache>& entry) {
  return entry ? engine::Cast<engine::Texture>(entry->GetTexture()) : engine::Ref<engine::Texture>();
}

bool SameKey(const FD::TextureCache& entry, const std::string& picNameID, PicTextureType tType, PicAspectType aType) {
  return entry.GetPicNameID() == picNameID && entry.GetPicTextureType() == tType && entry.GetPicAspectType() == aType;
}

}  // namespace

// The agent.

void TextureLoadAgent::Init() {
  if (m_IsInit) return;
  m_IsInit = true;
  TextureLoadAgentManager::Instance()->Add(this);
}

void TextureLoadAgent::OnDestroy() {
  if (m_IsInit) TextureLoadAgentManager::Instance()->Remove(this);
  // Keeps the destructor from removing the agent from the registry a second time.
  m_IsInit = false;
  ReleaseHeld();
  AbortLoading();
  m_PicNameID.clear();
}

TextureLoadAgent::~TextureLoadAgent() {
  if (m_IsInit) TextureLoadAgentManager::Instance()->Remove(this);
  ReleaseHeld();
}

// Gives back one reference; the reset makes a repeated call do nothing, so OnDestroy and the
// destructor can both call it.
void TextureLoadAgent::ReleaseHeld() {
  if (m_CurTextureCache) m_CurTextureCache->Release();
  m_CurTextureCache.reset();
}

// Ends a pending load without telling its caller: the callback is dropped, not run. The id is
// reset before the files are told, so an answer that still arrives fails the check in OnLoaded and
// only returns its reference. The stored key must still be intact here.
void TextureLoadAgent::AbortLoading() {
  if (!m_IsLoading) return;
  m_IsLoading = false;
  m_OnFinishCallback = nullptr;
  m_CurrentCallbackID = kNoCallbackID;
  if (FD::PictureFiles* data = FD::PictureFiles::Running()) {
    data->AbortPictureLowLoading(m_PicNameID, m_PicTextureType, m_PicAspectType, m_PicSourceType);
  }
}

void TextureLoadAgent::LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                   PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                                   OnFinish onFinish) {
  if (picNameID.empty()) {
    if (onFinish) onFinish({}, LoadResultType::Failed);
    return;
  }
  // The same request is already under way, so no second load starts; the newer callback replaces
  // the older one, which is then never called.
  if (m_IsLoading && m_PicNameID == picNameID && m_PicTextureType == tType && m_PicAspectType == aType &&
      m_PicSourceType == sType) {
    m_OnFinishCallback = std::move(onFinish);
    return;
  }
  ReleaseHeld();
  // Reads the old load's key, so it has to run before the fields below are overwritten.
  AbortLoading();
  m_OnFinishCallback = std::move(onFinish);
  m_CurrentCallbackID = ++TextureLoadCallbackIDGenerator;
  m_PicNameID = picNameID;
  m_PicTextureType = tType;
  m_PicAspectType = aType;
  m_PicSourceType = sType;
  // Id, key and flag are in place before the request goes out, so even an answer delivered inside
  // the call is matched correctly.
  m_IsLoading = true;
  FD::PictureFiles* files = FD::PictureFiles::Running();
  if (!files) return OnLoaded(nullptr, LoadResultType::Failed, m_CurrentCallbackID);
  engine::Ref<TextureLoadAgent> self(this);
  files->LoadPicture(
      picNameID, tType, aType, sType, priority, recoverFromNetIfNotExist,
      [self](std::shared_ptr<FD::TextureCache> cache, LoadResultType result, int callbackID) {
        if (TextureLoadAgent* agent = self.Get()) {
          agent->OnLoaded(std::move(cache), result, callbackID);
        } else if (cache) {
          // The answer carries a reference, and with the agent gone nobody else would give it
          // back.
          cache->Release();
        }
      },
      m_CurrentCallbackID);
}

void TextureLoadAgent::OnLoaded(std::shared_ptr<FD::TextureCache> cache, LoadResultType result, int callbackID) {
  // An answer to a load that a newer one overtook (a shared file load answers everyone who asked) touches nothing
  // of the newer load: it must stay abortable.
  if (callbackID != m_CurrentCallbackID) {
    if (cache) cache->Release();
    return;
  }
  m_IsLoading = false;
  if (!cache) {
    // Moved out before it runs, because the callback may start another load on this agent, as
    // LoadPictureSmart does for its fallback; clearing the member afterwards would wipe the new
    // load's callback.
    OnFinish callback = std::move(m_OnFinishCallback);
    m_OnFinishCallback = nullptr;
    if (callback) callback({}, result);
    return;
  }
  const bool matchesRequest = SameKey(*cache, m_PicNameID, m_PicTextureType, m_PicAspectType);
  const bool matchesHeld =
      m_CurTextureCache && SameKey(*cache, m_CurTextureCache->GetPicNameID(), m_CurTextureCache->GetPicTextureType(),
                                   m_CurTextureCache->GetPicAspectType());
  if (!matchesRequest && !matchesHeld) {
    cache->Release();
    return;
  }
  if (cache == m_CurTextureCache) {
    cache->Release();  // Delivered twice: one reference is enough.
  } else {
    ReleaseHeld();
    m_CurTextureCache = std::move(cache);
  }
  OnFinish callback = std::move(m_OnFinishCallback);
  m_OnFinishCallback = nullptr;
  if (callback) callback(TextureOf(m_CurTextureCache), result);
}

void TextureLoadAgent::DropStaticTexture() {
  ReleaseHeld();
  AbortLoading();
  m_PicNameID.clear();
}

void TextureLoadAgent::LoadAndPlayAPAnim(const std::string& picNameID, bool isColor) {
  engine::Ref<APTextureAnimAgent> anim = GetNode().GetComponent<APTextureAnimAgent>();
  if (!anim) anim = GetNode().AddComponent<APTextureAnimAgent>();
  if (!anim) return;
  anim->Init();
  engine::Ref<TextureLoadAgent> self(this);
  // The static entry stays held while the frames load and is dropped only when the animation
  // reports that it plays.
  anim->LoadAndPlayAnim(picNameID, isColor, [self] {
    if (TextureLoadAgent* agent = self.Get()) agent->DropStaticTexture();
  });
}

void TextureLoadAgent::OnSetTexture(const engine::Ref<engine::Texture>& texture) {
  if (engine::Ref<APTextureAnimAgent> anim = GetNode().GetComponent<APTextureAnimAgent>()) anim->StopAndRelease();
  if (texture) {
    // Setting the held entry's own texture again keeps the reference; a different texture gives it
    // back. Either way a pending load is aborted, so its answer cannot replace what was just set.
    if (m_CurTextureCache && TextureOf(m_CurTextureCache) != texture) ReleaseHeld();
    AbortLoading();
    return;
  }
  DropStaticTexture();
}

// The registry.

void TextureLoadAgentManager::RemoveAllTextures(const std::function<bool(const TextureLoadAgent&)>& predicate) {
  // Clearing never adds or removes agents, but a copy keeps the walk safe whatever the images do.
  const std::set<TextureLoadAgent*> agents = m_Agents;
  for (TextureLoadAgent* agent : agents) {
    // An agent that left the registry since the copy was made may be destroyed, so its pointer is
    // looked up before it is used.
    if (!m_Agents.contains(agent)) continue;
    if (predicate && !predicate(*agent)) continue;
    agent->OnSetTexture({});
    if (engine::Ref<engine::RawImage> image = agent->GetNode().GetComponent<engine::RawImage>()) {
      image->SetTexture(engine::Ref<engine::Texture>());
    }
  }
}

// The extension operations.

engine::Ref<TextureLoadAgent> CacheExtension::AgentOf(const engine::Ref<engine::RawImage>& rawImage) {
  engine::RawImage* image = rawImage.Get();
  if (!image) return {};
  engine::Node& node = image->GetNode();
  engine::Ref<TextureLoadAgent> agent = node.GetComponent<TextureLoadAgent>();
  if (!agent) agent = node.AddComponent<TextureLoadAgent>();
  if (agent) agent->Init();
  return agent;
}

void CacheExtension::LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                                 PicTextureType tType, PicAspectType aType, PicSourceType sType, LoadPriority priority,
                                 bool recoverFromNetIfNotExist, OnFinish onFinish) {
  engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage);
  if (!agent) return;
  agent->LoadPicture(
      picNameID, tType, aType, sType, priority, recoverFromNetIfNotExist,
      [rawImage, tType, recoverFromNetIfNotExist, onFinish](engine::Ref<engine::Texture> texture, LoadResultType) {
        // On failure the image keeps what it shows and the caller gets an empty texture. On
        // success the agent already holds the entry, so the image is set directly.
        if (texture && rawImage) rawImage->SetTexture(texture);
        if (onFinish) onFinish(texture, {tType, recoverFromNetIfNotExist});
      });
}

void CacheExtension::LoadPictureSmart(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                                      PicAspectType aType, PicSourceType sType, LoadPriority priority,
                                      bool recoverFromNetIfNotExist, OnFinish onFinish) {
  engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage);
  if (!agent) return;
  const bool recover = recoverFromNetIfNotExist && FD::PlayerPictures::IsFinished(picNameID);
  const std::shared_ptr<IPicData> picture = PictureCatalogue::Stores().GetGenericPicData(picNameID);
  // The painted thumbnail follows the picture's own aspect, not aType; a picture the catalogue
  // does not know counts as Normal. A wallpaper requested with aType Normal is tried as Paint_Low
  // in Wallpaper, then as NoPaint_Low in Normal.
  const PicAspectType paintedAspect =
      picture && picture->GetIsWallpaper() ? PicAspectType::Wallpaper : PicAspectType::Normal;
  agent->LoadPicture(
      picNameID, PicTextureType::Paint_Low, paintedAspect, sType, priority, recover,
      [rawImage, picNameID, aType, sType, priority, recover, onFinish](engine::Ref<engine::Texture> texture,
                                                                       LoadResultType result) {
        if (texture) {
          if (rawImage) rawImage->SetTexture(texture);
          if (onFinish) onFinish(texture, {PicTextureType::Paint_Low, recover});
          return;
        }
        const bool aborted =
            result == LoadResultType::Failed_NetLoadingAbort || result == LoadResultType::Failed_LocalLoadingAbort;
        // An aborted load that was to recover ends here without calling onFinish. Other failures,
        // including an abort without recovery, go on to the blank thumbnail.
        if (aborted && recover) return;
        engine::Ref<TextureLoadAgent> again = AgentOf(rawImage);
        if (!again) return;
        // This load asks for no recovery itself, but recover still reaches the caller as
        // needRecover. There is no further fallback: if the blank fails too, onFinish gets an
        // empty texture.
        again->LoadPicture(picNameID, PicTextureType::NoPaint_Low, aType, sType, priority, false,
                           [rawImage, recover, onFinish](engine::Ref<engine::Texture> blank, LoadResultType) {
                             if (blank && rawImage) rawImage->SetTexture(blank);
                             if (onFinish) onFinish(blank, {PicTextureType::NoPaint_Low, recover});
                           });
      });
}

void CacheExtension::LoadAndPlayAPAnimation(engine::Ref<engine::RawImage> rawImage, const std::string& picNameID,
                                            bool isColor) {
  if (engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage)) agent->LoadAndPlayAPAnim(picNameID, isColor);
}

void CacheExtension::SetTexture(engine::Ref<engine::RawImage> rawImage, engine::Ref<engine::Texture> texture,
                                bool tryAdaptTextureSize, TextureSizeAdaptStyle adaptStyle) {
  engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage);
  if (!agent) return;
  agent->OnSetTexture(texture);
  rawImage->SetTexture(texture);
  if (!tryAdaptTextureSize) return;
  if (auto adaptor = rawImage->GetNode().GetComponent<ITextureSizeAdaptor>()) {
    // With no texture to measure, the adaptor is given a square of 100 by 100.
    constexpr int kNoTextureSize = 100;
    adaptor->AdaptTextureSize(texture ? texture->Width() : kNoTextureSize, texture ? texture->Height() : kNoTextureSize,
                              adaptStyle);
  }
}

}  // namespace Tessary
