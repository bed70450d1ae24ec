/*
 * Plays looping music on two audio channels, background and preview, driven by paint events, app
 * pause and resume, and the music chooser's calls. Volume changes run as coroutines under two
 * handles: `playMusicCor` for the routine that raises a channel, `stopMusicCor` for a fade-out
 * running on its own. Entry points that take over a channel stop the running routines first, so
 * that two of them do not fight over one volume. `isTryListening` selects the channel that pause
 * and resume act on, and `musicPauseTime` holds the position each one continues from.
 * `OnMusicChange` only records a choice; `ConfirmChooseMusic` puts it on the background channel.
 */
#include "common/sound/game_sound_ctrl.h"

#include <algorithm>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/slots.h"
#include "common/system/game_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"

namespace Tessary {

namespace {

constexpr double kStartDelaySeconds = 1;
constexpr float kFadeInSeconds = 1;
// The fade factors are seconds for a fade from volume 1; a quieter channel takes proportionally
// less, so volume 0.5 with 0.8 fades in 0.4 s.
constexpr float kSwitchFadeFactor = 0.8f;
constexpr float kLeaveFadeFactor = 0.4f;
constexpr float kFinishFadeFactor = 1.4f;
constexpr float kNearlyFull = 0.99f;
// Shown as the music property when no track is chosen.
constexpr std::string_view kNoMusicName = "close";

std::string TrackPath(std::string_view name) { return std::string(GameSoundCtrl::kMusicFolder) + std::string(name); }

}  // namespace

int GameSoundCtrl::IndexOfMusic(std::string_view name) {
  // Entry 0 is the empty name, so the search can start at 1 and 0 can also stand for an unknown
  // name.
  if (name.empty()) return 0;
  for (size_t i = 1; i < musicNames.size(); ++i) {
    if (musicNames[i] == name) return static_cast<int>(i);
  }
  return 0;
}

void GameSoundCtrl::OnInit() {
  auto add_channel = [this](bool loop) {
    engine::Ref<engine::AudioSource> source = GetNode().AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    return source;
  };
  gameBGAudioSource = add_channel(true);
  gameBGAudioSource->SetVolume(0);
  gameTryListenAudioSource = add_channel(true);
  gameTryListenAudioSource->SetVolume(0);
  gameSoundAudioSource = add_channel(false);
  // Positions are keyed by the channel's address; the one-shot channel never pauses or resumes and
  // has no entry.
  musicPauseTime[gameBGAudioSource.Get()] = 0;
  musicPauseTime[gameTryListenAudioSource.Get()] = 0;

  choosingBGMusicIndex = IndexOfMusic(GlobalData::choosingGameMusicName.Get());

  GameResponse::Paint::onPaintInitFinish.Add(this, &GameSoundCtrl::OnPaintInitFinish);
  GameResponse::Paint::onExitPaint.Add(this, &GameSoundCtrl::OnExitPaint);
  GameResponse::Paint::onFinishAllPaint.Add(this, &GameSoundCtrl::OnFinishAllPaint);
  UIResponse::onMusicChange.Add(this, &GameSoundCtrl::OnMusicChange);
  if (engine::Ref<Game::GameSystem> system = Game::GameSystem::Instance()) {
    system->onPauseGame.Add(this, &GameSoundCtrl::OnPauseGame);
    system->onResumeGame.Add(this, &GameSoundCtrl::OnResumeGame);
  }
}

void GameSoundCtrl::OnDestroy() {
  EngineSingleton::OnDestroy();
  GameResponse::Paint::onPaintInitFinish.Remove(this, &GameSoundCtrl::OnPaintInitFinish);
  GameResponse::Paint::onExitPaint.Remove(this, &GameSoundCtrl::OnExitPaint);
  GameResponse::Paint::onFinishAllPaint.Remove(this, &GameSoundCtrl::OnFinishAllPaint);
  UIResponse::onMusicChange.Remove(this, &GameSoundCtrl::OnMusicChange);
  // Teardown must not create a game system just to unsubscribe from it.
  if (engine::Ref<Game::GameSystem> system = Game::GameSystem::InstanceNotAutoCreate()) {
    system->onPauseGame.Remove(this, &GameSoundCtrl::OnPauseGame);
    system->onResumeGame.Remove(this, &GameSoundCtrl::OnResumeGame);
  }
}

bool GameSoundCtrl::IsGameMusicPlaying() const { return gameBGAudioSource && gameBGAudioSource->IsPlaying(); }

// Leaves clips, positions and volumes as the interrupted routine had them; the caller must bring
// both channels into a definite state.
void GameSoundCtrl::StopFades() {
  stopMusicCor.Stop();
  stopMusicCor = {};
  playMusicCor.Stop();
  playMusicCor = {};
}

engine::Ref<engine::AudioSource> GameSoundCtrl::ActiveChannel() const {
  return isTryListening ? gameTryListenAudioSource : gameBGAudioSource;
}

engine::Ref<engine::AudioSource> GameSoundCtrl::OtherChannel() const {
  return isTryListening ? gameBGAudioSource : gameTryListenAudioSource;
}

bool GameSoundCtrl::LoadTrack(engine::Ref<engine::AudioSource> channel, int index) {
  // Silence (index 0) counts as a failure here, so callers skip `Play` for it just as for a
  // missing track. The channel keeps its former clip whenever false is returned.
  if (!channel || index <= 0 || index >= static_cast<int>(musicNames.size())) return false;
  engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(TrackPath(musicNames[index]));
  if (!clip) return false;
  channel->SetClip(clip);
  return true;
}

void GameSoundCtrl::UnloadClip(engine::Ref<engine::AudioSource> channel) {
  engine::Ref<engine::AudioClip> clip = channel->Clip();
  channel->SetClip({});
  if (!clip) return;
  // Both channels may hold the same track; it stays loaded while the other one still has it.
  for (const engine::Ref<engine::AudioSource>& other : {gameBGAudioSource, gameTryListenAudioSource}) {
    if (other && other != channel && other->Clip() == clip) return;
  }
  // The path is rebuilt from the clip's own name, which must therefore equal its entry in
  // `musicNames`.
  engine::Resources::Unload(TrackPath(clip->Name()));
}

void GameSoundCtrl::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>&) {
  isInGame = true;
  musicPauseTime[gameBGAudioSource.Get()] = 0;
  musicPauseTime[gameTryListenAudioSource.Get()] = 0;
  // Until the player has chosen once, the configured track applies; the flag tells a deliberate
  // choice of silence from no choice. An unfilled slot gives the empty name and so index 0.
  if (!Game::GamePrefs::GetBool(kHasChooseGameMusicKey, false)) {
    choosingBGMusicIndex = IndexOfMusic(CommonSlots::configuredMusicName ? CommonSlots::configuredMusicName() : "");
  }
  playMusicCor.Stop();
  playMusicCor = StartRoutine(DelayedStart());
}

engine::Routine GameSoundCtrl::DelayedStart() {
  co_await engine::Seconds(kStartDelaySeconds);
  // The index is read after the delay, so a choice made within that second is the one that starts.
  co_await FadeInMusic(gameBGAudioSource, choosingBGMusicIndex, kFadeInSeconds, 0);
}

void GameSoundCtrl::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) { LeavePainting(kLeaveFadeFactor); }

void GameSoundCtrl::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>&) { LeavePainting(kFinishFadeFactor); }

void GameSoundCtrl::LeavePainting(float factor) {
  // Cleared before the fade, so a pause or resume during it does nothing and cannot bring the
  // music back.
  isInGame = false;
  playMusicCor.Stop();
  playMusicCor = {};
  stopMusicCor.Stop();
  stopMusicCor = StartRoutine(FadeOutMusic(gameBGAudioSource, factor, true));
}

engine::Routine GameSoundCtrl::FadeInMusic(engine::Ref<engine::AudioSource> channel, int index, float fadeTime,
                                           float startTime) {
  // Empties the channel of its former track first. The handle is not owned here, because
  // `stopMusicCor` may belong to a fade-out on the other channel at the same time.
  co_await FadeOutMusic(channel, kSwitchFadeFactor, false);
  if (LoadTrack(channel, index)) {
    channel->SetTime(startTime);
    channel->Play();
    float timer = fadeTime;
    while (timer > 0) {
      co_await engine::NextFrame();
      timer -= engine::Time::DeltaTime();
      // With a fade time of 1 s and 0.75 s left the volume is 0.25.
      channel->SetVolume(std::max(0.0f, 1 - timer / fadeTime));
      if (!channel->IsPlaying()) channel->Play();
    }
  }
  playMusicCor = {};
}

engine::Routine GameSoundCtrl::FadeOutMusic(engine::Ref<engine::AudioSource> channel, float factor, bool ownsHandle) {
  if (!channel->Clip()) {
    co_await engine::NextFrame();
  } else {
    // Starting from the present volume avoids a jump: at volume 0.5 and factor 0.4 the timer
    // starts at 0.2, and 0.2 / 0.4 is 0.5 again.
    float timer = channel->Volume() * factor;
    while (timer > 0) {
      co_await engine::NextFrame();
      timer -= engine::Time::DeltaTime();
      channel->SetVolume(std::max(0.0f, timer / factor));
    }
    channel->Stop();
    UnloadClip(channel);
  }
  if (ownsHandle) stopMusicCor = {};
}

void GameSoundCtrl::OnPauseGame() {
  if (!isInGame) return;
  StopFades();
  engine::Ref<engine::AudioSource> active = ActiveChannel();
  if (active->Clip()) {
    // The position must be read before the channel is stopped and loses its clip. If the pause
    // falls in the start delay and there is no clip yet, the entry stays 0 and resume starts the
    // track from its beginning.
    musicPauseTime[active.Get()] = active->Time();
    active->Stop();
    UnloadClip(active);
  }
  engine::Ref<engine::AudioSource> other = OtherChannel();
  if (other->Clip()) {
    other->Stop();
    UnloadClip(other);
    other->SetVolume(0);
  }
}

void GameSoundCtrl::OnResumeGame() {
  if (!isInGame) return;
  StopFades();
  engine::Ref<engine::AudioSource> active = ActiveChannel();
  // Pausing dropped the clip, so it is loaded again; the music returns at full volume without a
  // fade.
  if (LoadTrack(active, isTryListening ? tryListenIndex : choosingBGMusicIndex)) {
    active->SetTime(musicPauseTime[active.Get()]);
    active->SetVolume(1);
    active->Play();
  }
}

void GameSoundCtrl::TryListenMusic(int index) {
  if (index < 0 || index >= static_cast<int>(musicNames.size())) return;
  StopFades();
  isTryListening = true;
  tryListenIndex = index;
  // Read before the fade-out starts, since that ends by dropping the clip.
  musicPauseTime[gameBGAudioSource.Get()] = gameBGAudioSource->Time();
  stopMusicCor = StartRoutine(FadeOutMusic(gameBGAudioSource, kSwitchFadeFactor, true));
  if (!gameBGAudioSource->IsPlaying()) {
    playMusicCor = StartRoutine(FadeInMusic(gameTryListenAudioSource, index, kFadeInSeconds, 0));
  } else {
    // The background needs at most 0.8 s to fade from full volume, so the one-second delay keeps
    // the two tracks from overlapping.
    playMusicCor = StartRoutine(DelayedPreview(index));
  }
}

engine::Routine GameSoundCtrl::DelayedPreview(int index) {
  co_await engine::Seconds(kStartDelaySeconds);
  co_await FadeInMusic(gameTryListenAudioSource, index, kFadeInSeconds, 0);
}

void GameSoundCtrl::CancelTryListenMusic() {
  StopFades();
  stopMusicCor = StartRoutine(FadeOutMusic(gameTryListenAudioSource, kLeaveFadeFactor, true));
  // Both fades can run together because they work on different channels and under different
  // handles.
  playMusicCor = StartRoutine(
      FadeInMusic(gameBGAudioSource, choosingBGMusicIndex, kFadeInSeconds, musicPauseTime[gameBGAudioSource.Get()]));
  isTryListening = false;
  tryListenIndex = 0;
}

void GameSoundCtrl::OnMusicChange(const std::shared_ptr<MusicChangedArgs>& args) {
  const int index = args->choosingMusicIndex;
  // An index outside the list becomes silence, so the lookup below stays in range.
  choosingBGMusicIndex = index >= 0 && index < static_cast<int>(musicNames.size()) ? index : 0;
  const std::string name(musicNames[choosingBGMusicIndex]);
  GlobalData::choosingGameMusicName.Set(name);
  Game::GamePrefs::SetBool(kHasChooseGameMusicKey, true);
  // The kept position belongs to the former track; the new one has to begin at its start.
  musicPauseTime[gameBGAudioSource.Get()] = 0;
  if (CommonSlots::sendMusicProperty) CommonSlots::sendMusicProperty(name.empty() ? std::string(kNoMusicName) : name);
}

void GameSoundCtrl::ConfirmChooseMusic() {
  StopFades();
  // The background takes the track before the preview drops it, so `UnloadClip` finds the shared
  // clip still in use and keeps it loaded.
  if (LoadTrack(gameBGAudioSource, choosingBGMusicIndex)) {
    // Continues where the preview is, so the change of channel does not restart the track.
    gameBGAudioSource->SetTime(gameTryListenAudioSource->Time());
    gameBGAudioSource->Play();
  }
  // Must come before the preview's volume is set to 0. A preview confirmed at 0.6 hands over 0.6,
  // and the rest of the rise takes about 0.4 s.
  if (isTryListening) gameBGAudioSource->SetVolume(gameTryListenAudioSource->Volume());
  gameTryListenAudioSource->Stop();
  UnloadClip(gameTryListenAudioSource);
  isTryListening = false;
  gameTryListenAudioSource->SetVolume(0);
  if (gameBGAudioSource->Volume() < 1) playMusicCor = StartRoutine(RaiseToFullVolume(gameBGAudioSource));
}

engine::Routine GameSoundCtrl::RaiseToFullVolume(engine::Ref<engine::AudioSource> channel) {
  while (channel->Volume() < kNearlyFull) {
    co_await engine::NextFrame();
    // Adds the frame time itself, which makes the rise one full volume per second.
    channel->SetVolume(std::min(1.0f, channel->Volume() + engine::Time::DeltaTime()));
  }
  channel->SetVolume(1);
  playMusicCor = {};
}

}  // namespace Tessary
