#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine

namespace Game::Sound {

/// The pool of effect sources under one root: each source is a child object with an audio source that neither
/// plays by itself nor loops. A used source that has stopped goes back to the idle list every frame.
class SoundSource {
 public:
  struct AudioSourceInfo {
    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Node> go;
  };

  /// Makes `count` sources under `root`; a positive `maxCount` caps the pool, 0 or less leaves it open.
  void Init(engine::Ref<engine::Node> root, int count, int maxCount);
  /// The first idle source, or a new one when none is idle; none once a positive maximum is reached.
  AudioSourceInfo* GetAudioSource();
  /// Returns every used source that has stopped playing to the idle list, its clip cleared.
  void Tick();

  size_t IdleCount() const { return m_AudioSourceIdleList.size(); }
  size_t UsingCount() const { return m_AudioSourceUsingList.size(); }

 private:
  bool CreateAudioSource();

  std::vector<AudioSourceInfo> m_AudioSourceIdleList;
  std::vector<AudioSourceInfo> m_AudioSourceUsingList;
  engine::Ref<engine::Node> m_Root;
  int m_MaxCount = 0;
  int m_Created = 0;
};

}  // namespace Game::Sound
