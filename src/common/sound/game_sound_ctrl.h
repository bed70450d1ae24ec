#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class AudioSource;
}

namespace Tessary {

struct ExitPaintArgs;
struct FinishAllPaintArgs;
struct MusicChangedArgs;
struct PaintInitFinishArgs;

/// The background music of the painting screen: the chosen track starts a second after a picture is ready and
/// fades out when painting ends; it pauses with the app; the music chooser can preview a track on a second channel
/// before the choice is confirmed. Main thread only.
class GameSoundCtrl final : public Game::EngineSingleton<GameSoundCtrl> {
 public:
  /// Index 0 is silence; the others are loaded from "Music/" followed by the name.
  static constexpr std::array<std::string_view, 4> musicNames{"", "gameplay_01", "gameplay_02", "gameplay_03"};
  static constexpr std::string_view kHasChooseGameMusicKey = "__HasChooseGameMusic";
  static constexpr std::string_view kMusicFolder = "Music/";
  /// The index of a track name; 0 for the empty name or one that is no track.
  static int IndexOfMusic(std::string_view name);

  void TryListenMusic(int index);
  void CancelTryListenMusic();
  void ConfirmChooseMusic();

  bool IsGameMusicPlaying() const;
  bool IsTryListeningMusic() const { return isTryListening; }
  int GetChoosingBGMusicIndex() const { return choosingBGMusicIndex; }
  int GetTryListeningMusicIndex() const { return tryListenIndex; }
  /// Music is banned outside the painting screen.
  bool IsBanningMusic() const { return !isInGame; }

  engine::Ref<engine::AudioSource> BackgroundChannel() const { return gameBGAudioSource; }
  engine::Ref<engine::AudioSource> PreviewChannel() const { return gameTryListenAudioSource; }

  int choosingBGMusicIndex = 0;

 protected:
  void OnDestroy() override;

 private:
  friend class Game::EngineSingleton<GameSoundCtrl>;
  void OnInit() override;

  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnMusicChange(const std::shared_ptr<MusicChangedArgs>& args);
  void OnPauseGame();
  void OnResumeGame();

  void LeavePainting(float factor);
  void StopFades();
  engine::Ref<engine::AudioSource> ActiveChannel() const;
  engine::Ref<engine::AudioSource> OtherChannel() const;
  /// Loads the track of `index` onto the channel; false when the index names no track or it does not load.
  bool LoadTrack(engine::Ref<engine::AudioSource> channel, int index);
  void UnloadClip(engine::Ref<engine::AudioSource> channel);

  engine::Routine DelayedStart();
  engine::Routine DelayedPreview(int index);
  engine::Routine FadeInMusic(engine::Ref<engine::AudioSource> channel, int index, float fadeTime, float startTime);
  /// Lowers the volume over volume x `factor` seconds, then stops the channel and drops its clip. Run on its own it
  /// owns `stopMusicCor`; run inside a fade-in it leaves that handle alone.
  engine::Routine FadeOutMusic(engine::Ref<engine::AudioSource> channel, float factor, bool ownsHandle);
  engine::Routine RaiseToFullVolume(engine::Ref<engine::AudioSource> channel);

  engine::Ref<engine::AudioSource> gameBGAudioSource;
  engine::Ref<engine::AudioSource> gameTryListenAudioSource;
  engine::Ref<engine::AudioSource> gameSoundAudioSource;
  engine::RoutineHandle stopMusicCor;
  engine::RoutineHandle playMusicCor;
  std::map<const engine::AudioSource*, float> musicPauseTime;
  bool isTryListening = false;
  bool isInGame = false;
  int tryListenIndex = 0;
};

}  // namespace Tessary
