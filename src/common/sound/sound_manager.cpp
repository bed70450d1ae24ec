/*
 * Plays short effects from a pool of sources and looped background music from one source of its
 * own. An effect goes from the clip lookup through the frame's request list to a pooled source;
 * Update takes finished sources back and LateUpdate empties the list. Both fades are routines that
 * write the music source's volume frame by frame, so a running one is stopped through the shared
 * handle before another starts.
 */
#include "common/sound/sound_manager.h"

#include <algorithm>

#include "common/sound/sound_define.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "framework/logging/debuger.h"
#include "framework/text/text_format.h"

namespace Game {

namespace {

// The number of sources made at start, not a limit: Init gets a maximum of 0, which leaves the
// pool open.
constexpr int kPoolSize = 3;
// A fade of no length still takes one step, so that it never divides by zero.
constexpr float kMinFadeSeconds = 0.0001f;

engine::Ref<engine::Node> FindOrCreateChild(engine::Node& parent, const std::string& name) {
  if (engine::Ref<engine::Node> found = parent.FindChild(name)) return found;
  return engine::Node::Create(name, engine::Ref<engine::Node>(&parent));
}

}  // namespace

void SoundManager::OnInit() {
  engine::Ref<engine::Node> bgm = FindOrCreateChild(GetNode(), "[_BGM]");
  m_BGM = bgm->GetComponent<engine::AudioSource>();
  if (!m_BGM) m_BGM = bgm->AddComponent<engine::AudioSource>();
  m_BGM->SetPlayOnAwake(false);
  m_SoundRoot = FindOrCreateChild(GetNode(), "[_SOUND]");
  m_SoundSource.Init(m_SoundRoot, kPoolSize, 0);
  LoadSounds();
}

void SoundManager::LoadSounds() {
  for (std::string_view folder : SoundDefine::soundsPaths) {
    for (const engine::Ref<engine::AudioClip>& clip : engine::Resources::LoadAll<engine::AudioClip>(folder)) {
      if (!clip) continue;
      // The first clip of a name wins, so a clip in an earlier folder hides one of the same name
      // in a later folder.
      if (m_AudioClipsDic.contains(clip->Name())) {
        Debuger::LogWarning(
            FormatText("SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}", clip->Name()));
        continue;
      }
      m_AudioClipsDic.emplace(clip->Name(), clip);
    }
  }
  Debuger::Log(FormatText("SoundManager: LoadSounds() : Finished! AudioClips.Count = {0}", m_AudioClipsDic.size()));
}

engine::Ref<engine::AudioClip> SoundManager::GetAudioClip(std::string_view name) {
  if (name.empty()) return {};
  // A clip found below is stored under the requested name, so the next request ends here; a miss
  // is not stored and searches the folders again.
  if (auto found = m_AudioClipsDic.find(name); found != m_AudioClipsDic.end() && found->second) return found->second;
  for (std::string_view folder : SoundDefine::soundsPaths) {
    const std::string path = std::string(folder) + "/" + std::string(name);
    if (engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(path)) {
      m_AudioClipsDic[std::string(name)] = clip;
      return clip;
    }
  }
  return {};
}

bool SoundManager::PlaySound2D(std::string_view soundName, float volume) {
  engine::Ref<engine::AudioClip> clip = GetAudioClip(soundName);
  if (!clip) return false;
  // Two calls for one name in a frame would otherwise sound on top of each other; the second takes
  // no source.
  const bool requested = std::any_of(m_SoundPlayList.begin(), m_SoundPlayList.end(),
                                     [&](const SoundPlayInfo& info) { return info.soundName == soundName; });
  if (requested) return true;
  m_SoundPlayList.push_back({std::string(soundName), clip, volume});
  // The pointer leads into the pool's list of used sources, which later pool calls may move, so it
  // is used here and not kept.
  Sound::SoundSource::AudioSourceInfo* info = m_SoundSource.GetAudioSource();
  if (!info || !info->source) return false;
  info->clip = clip;
  info->source->SetClip(clip);
  info->source->SetVolume(volume);
  info->source->SetLoop(false);
  info->source->Play();
  return true;
}

bool SoundManager::PlayBGM(std::string_view soundName, float volume) {
  return PlayBGM(GetAudioClip(soundName), volume);
}

bool SoundManager::PlayBGM(engine::Ref<engine::AudioClip> clip, float volume) {
  if (!clip || !m_BGM) return false;
  if (m_BGM->IsPlaying()) m_BGM->Stop();
  m_BGM->SetClip(clip);
  m_BGM->SetVolume(volume);
  m_BGM->SetLoop(true);
  m_BGM->Play();
  return true;
}

bool SoundManager::PlayBGMFadeIn(std::string_view soundName, float time, float volume, Action onFinish) {
  return PlayBGMFadeIn(GetAudioClip(soundName), time, volume, std::move(onFinish));
}

bool SoundManager::PlayBGMFadeIn(engine::Ref<engine::AudioClip> clip, float time, float volume, Action onFinish) {
  if (!clip || !m_BGM) return false;
  StopFade();
  m_CurrentBGMFadeCoroutine = StartRoutine(FadeIn(clip, time, volume, std::move(onFinish)));
  return true;
}

engine::Routine SoundManager::FadeIn(engine::Ref<engine::AudioClip> clip, float time, float volume, Action onFinish) {
  m_BGM->SetClip(clip);
  m_BGM->SetVolume(0);
  m_BGM->SetLoop(true);
  m_BGM->Play();
  float percent = 0;
  while (percent < 1) {
    co_await engine::NextFrame();
    // With a time of 0.5 s and frames of 0.125 s each step adds 0.25, so full volume comes after
    // four frames; the cap at 1 keeps a long frame from overshooting `volume`.
    percent = std::min(1.0f, percent + engine::Time::DeltaTime() / std::max(time, kMinFadeSeconds));
    m_BGM->SetVolume(percent * volume);
  }
  // Cleared before the callback, because onFinish may start a new fade, whose handle would be lost
  // if this came after it.
  m_CurrentBGMFadeCoroutine = {};
  if (onFinish) onFinish();
}

void SoundManager::StopBGMFadeOut(float time, Action onFinish) {
  if (!m_BGM || !m_BGM->IsPlaying()) {
    if (onFinish) onFinish();
    return;
  }
  StopFade();
  m_CurrentBGMFadeCoroutine = StartRoutine(FadeOut(time, std::move(onFinish)));
}

engine::Routine SoundManager::FadeOut(float time, Action onFinish) {
  // Starts from the present volume, so a fade-out that cuts into a fade-in goes down from the
  // level reached without a jump.
  const float from = m_BGM->Volume();
  const float length = std::max(time, kMinFadeSeconds);
  float elapsed = 0;
  while (elapsed < length) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // From volume 0.8 over 0.5 s, 0.125 s in gives 0.8 * 0.75 = 0.6; the last frame may pass the
    // end, where max holds the volume at 0.
    m_BGM->SetVolume(from * std::max(0.0f, 1 - elapsed / length));
  }
  m_BGM->Stop();
  m_CurrentBGMFadeCoroutine = {};
  if (onFinish) onFinish();
}

void SoundManager::StopBGM(bool clearClip) {
  if (!m_BGM) return;
  if (m_BGM->IsPlaying()) m_BGM->Stop();
  if (clearClip) m_BGM->SetClip({});
}

void SoundManager::StopFade() {
  // A fade stopped here does not reach its onFinish, which runs at the end of the routine.
  m_CurrentBGMFadeCoroutine.Stop();
  m_CurrentBGMFadeCoroutine = {};
}

void SoundManager::Update() { m_SoundSource.Tick(); }

// The effects asked for in a frame are told apart until the frame ends.
void SoundManager::LateUpdate() { m_SoundPlayList.clear(); }

}  // namespace Game
