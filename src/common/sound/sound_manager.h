#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/sound/sound_source.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

/// The framework's sound player: short effects by clip name from a small pool of sources, and one background-music
/// channel with fades. The clips of the sound folders are loaded once at start. Main thread only.
///
///   SoundManager::Instance()->PlaySound2D("s_button", 1);
///   SoundManager::Instance()->PlayBGMFadeIn("theme", 0.5f, 1, {});
class SoundManager final : public EngineSingleton<SoundManager> {
 public:
  using Action = std::function<void()>;

  struct SoundPlayInfo {
    std::string soundName;
    engine::Ref<engine::AudioClip> clip;
    float volume = 1;
  };

  /// The clip of that name: loaded at start, or looked for in the sound folders.
  engine::Ref<engine::AudioClip> GetAudioClip(std::string_view name);

  /// Plays an effect once. A second request for the same clip in one frame is dropped but answers true; a missing
  /// clip answers false.
  bool PlaySound2D(std::string_view soundName, float volume);

  bool PlayBGM(std::string_view soundName, float volume);
  bool PlayBGM(engine::Ref<engine::AudioClip> clip, float volume);
  /// Starts the clip looping at volume 0 and raises it to `volume` over `time` seconds.
  bool PlayBGMFadeIn(std::string_view soundName, float time, float volume, Action onFinish);
  bool PlayBGMFadeIn(engine::Ref<engine::AudioClip> clip, float time, float volume, Action onFinish);
  /// Lowers the music to 0 over `time` seconds and stops it; at once when it is not playing.
  void StopBGMFadeOut(float time, Action onFinish);
  void StopBGM(bool clearClip);

  engine::Ref<engine::AudioSource> BGM() const { return m_BGM; }
  size_t ClipCount() const { return m_AudioClipsDic.size(); }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  friend class EngineSingleton<SoundManager>;
  void OnInit() override;
  void LoadSounds();
  void StopFade();
  engine::Routine FadeIn(engine::Ref<engine::AudioClip> clip, float time, float volume, Action onFinish);
  engine::Routine FadeOut(float time, Action onFinish);

  std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> m_AudioClipsDic;
  engine::Ref<engine::AudioSource> m_BGM;
  engine::Ref<engine::Node> m_SoundRoot;
  Sound::SoundSource m_SoundSource;
  std::vector<SoundPlayInfo> m_SoundPlayList;
  engine::RoutineHandle m_CurrentBGMFadeCoroutine;
};

}  // namespace Game
