/*
 * Lends out audio sources for effects and takes them back once they have stopped. GetAudioSource
 * moves the front idle source to the used list, making a new one if none is idle, and Tick moves
 * stopped ones to the back of the idle list. Init must come first, because no source is made
 * without a root.
 */
#include "common/sound/sound_source.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace Game::Sound {

void SoundSource::Init(engine::Ref<engine::Node> root, int count, int maxCount) {
  m_Root = root;
  m_MaxCount = maxCount;
  for (int i = 0; i < count; ++i) {
    if (!CreateAudioSource()) break;
  }
}

bool SoundSource::CreateAudioSource() {
  if (!m_Root || (m_MaxCount > 0 && m_Created >= m_MaxCount)) return false;
  engine::Ref<engine::Node> go = engine::Node::Create(fmt::format("sound_{}", m_Created), m_Root);
  engine::Ref<engine::AudioSource> source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(false);
  ++m_Created;
  m_AudioSourceIdleList.push_back({{}, source, go});
  return true;
}

SoundSource::AudioSourceInfo* SoundSource::GetAudioSource() {
  if (m_AudioSourceIdleList.empty() && !CreateAudioSource()) return nullptr;
  m_AudioSourceUsingList.push_back(m_AudioSourceIdleList.front());
  m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
  AudioSourceInfo& info = m_AudioSourceUsingList.back();
  if (info.go) info.go->SetActive(true);
  // Valid only until the next GetAudioSource or Tick, either of which may move the vector's
  // entries.
  return &info;
}

void SoundSource::Tick() {
  for (auto it = m_AudioSourceUsingList.begin(); it != m_AudioSourceUsingList.end();) {
    if (it->source && it->source->IsPlaying()) {
      ++it;
      continue;
    }
    // Copied first, because erase destroys the entry that `it` points at.
    AudioSourceInfo info = *it;
    it = m_AudioSourceUsingList.erase(it);
    if (!info.source) continue;  // Its object went with the scene; nothing to return.
    info.source->SetClip({});
    info.clip.Reset();
    m_AudioSourceIdleList.push_back(info);
  }
}

}  // namespace Game::Sound
