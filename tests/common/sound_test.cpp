/*
 * Checks sound effects and music on the shipped clips, with frames run by hand at a fixed step.
 * Effects go through SoundManager, and the GameSoundHelp functions put a stored on/off switch in
 * front of it. Music in a picture goes through GameSoundCtrl, which reacts to events for entering,
 * finishing and leaving a picture and takes its track from the player's choice or else from the
 * configured name. Delays and fades advance with the frames, so the tests run a stretch of frame
 * time before they look at volume or playback.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/slots.h"
#include "common/sound/game_sound_ctrl.h"
#include "common/sound/game_sound_help.h"
#include "common/sound/sound_manager.h"
#include "common/system/game_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "support/test_sdk.h"

namespace Tessary {
namespace {

constexpr double kStep = 1.0 / 60;

/// The game's own sounds, frames at a fixed step and the main thread recorded.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    engine::Time::Reset();
    // A fixed step makes fade positions depend on the number of frames alone and not on the speed
    // of the machine.
    engine::Time::SetFixedStep(kStep);
    engine::Resources::Install();
    testing::InstallTestSdk();
  }
  // The sound singletons, running routines and preferences outlive a single test. Dropping them
  // keeps one test's fades, chosen track or switch out of the next.
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
  }
  static void Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses none: 0.55 s is 33 frames.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) engine::Frame::Run(kStep);
  }
  // The music controller learns of an opened picture from this event, so no real picture is
  // needed.
  static void EnterPicture() { GameResponse::Paint::onPaintInitFinish(std::make_shared<PaintInitFinishArgs>()); }
};

TEST_F(SoundTest, EveryNamedSoundShipsAndTheMusicLoops) {
  engine::Ref<Game::SoundManager> sound = Game::SoundManager::Instance();
  for (const char* name : {"s_menu", "s_button", "s_hint", "s_bucket", "s_finish_a_number", "s_sound_switch",
                           "kitty_apartment_cat_meow_walk", "kitty_apartment_cat_meow_stand"}) {
    engine::Ref<engine::AudioClip> clip = sound->GetAudioClip(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->Length(), 0.1f) << name;
    EXPECT_LT(clip->Length(), 4.0f) << name;  // Effects are short.
  }
  // One clip is kept for each of the eight names asked for above.
  EXPECT_EQ(sound->ClipCount(), 8u);
  for (std::string_view track : GameSoundCtrl::musicNames) {
    // The list of tracks can hold an empty name, which stands for no music and has no clip to
    // load.
    if (track.empty()) continue;
    engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>("Music/" + std::string(track));
    ASSERT_TRUE(clip) << track;
    EXPECT_GT(clip->Length(), 30.0f) << track;
  }
}

TEST_F(SoundTest, AnEffectAskedForTwiceInOneFramePlaysOnce) {
  engine::Ref<Game::SoundManager> sound = Game::SoundManager::Instance();
  ASSERT_TRUE(sound->PlaySound2D("s_button", 1));
  // The repeat reports success without starting a second source, so callers cannot tell it from a
  // real start.
  ASSERT_TRUE(sound->PlaySound2D("s_button", 1));
  ASSERT_TRUE(sound->PlaySound2D("s_hint", 1));
  int playing = 0;
  for (const auto& source : sound->GetNode().GetComponentsInChildren<engine::AudioSource>()) {
    // The background source sits under the same node as the effect sources and must be left out of
    // the count.
    if (source.Get() != sound->BGM().Get() && source->IsPlaying()) ++playing;
  }
  // One source for s_button and one for s_hint; a doubled s_button would make three.
  EXPECT_EQ(playing, 2);
  EXPECT_FALSE(sound->PlaySound2D("no_such_sound", 1));
  // In the next frame the same effect may play again.
  engine::Frame::Run(kStep);
  EXPECT_TRUE(sound->PlaySound2D("s_button", 1));
}

TEST_F(SoundTest, TheHelpersStaySilentWhileTheSoundSwitchIsOff) {
  engine::Ref<Game::SoundManager> sound = Game::SoundManager::Instance();
  Game::GamePrefs::SetBool(GameSoundHelp::kSoundSwitchKey, false);
  GameSoundHelp::PlaySound2D("s_sound_switch");
  GameSoundHelp::PlayBgm("s_menu", false);
  // Every source is looked at, the background one included, since both kinds of request were made
  // with the switch off.
  for (const auto& source : sound->GetNode().GetComponentsInChildren<engine::AudioSource>()) {
    EXPECT_FALSE(source->IsPlaying());
  }
  Game::GamePrefs::SetBool(GameSoundHelp::kSoundSwitchKey, true);
  GameSoundHelp::PlayBgm("s_menu", false);
  EXPECT_TRUE(sound->BGM()->IsPlaying());
  // The background music loops even though the last argument above is false.
  EXPECT_TRUE(sound->BGM()->Loop());
}

TEST_F(SoundTest, TheBackgroundMusicFadesInAndOutOverItsTimes) {
  engine::Ref<Game::SoundManager> sound = Game::SoundManager::Instance();
  bool faded = false;
  ASSERT_TRUE(sound->PlayBGMFadeIn("s_menu", 1, 0.8f, [&faded] { faded = true; }));
  Seconds(0.5);
  // Halfway through the one-second fade to 0.8 the volume is 0.4. One frame moves it by 0.8 / 60,
  // about 0.013, so the tolerance covers a frame or two.
  EXPECT_NEAR(sound->BGM()->Volume(), 0.4f, 0.03f);
  // Brings the total to 1.05 s, three frames past the end, so the callback has run and the volume
  // is exactly the target.
  Seconds(0.55);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(sound->BGM()->Volume(), 0.8f);
  bool stopped = false;
  sound->StopBGMFadeOut(0.5f, [&stopped] { stopped = true; });
  Seconds(0.55);
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(sound->BGM()->IsPlaying());
}

TEST_F(SoundTest, PaintingIsSilentUntilATrackIsChosenOrConfigured) {
  engine::Ref<GameSoundCtrl> music = GameSoundCtrl::Instance();
  EnterPicture();
  // Longer than the other tests wait for music to start, so silence here is not just the delay
  // before a track.
  Seconds(2.5);
  EXPECT_FALSE(music->IsGameMusicPlaying());
  EXPECT_FALSE(music->IsBanningMusic());

  // Set after the controller was created, so the name has to be looked up when a picture is
  // entered.
  CommonSlots::configuredMusicName = [] { return std::string("gameplay_02"); };
  CommonSlots::sendMusicProperty = nullptr;
  EnterPicture();
  Seconds(1.5);
  EXPECT_TRUE(music->IsGameMusicPlaying());
  // The index is the place of the configured name in the list of tracks.
  EXPECT_EQ(music->GetChoosingBGMusicIndex(), 2);
  EXPECT_EQ(music->BackgroundChannel()->Clip()->Name(), "gameplay_02");
}

TEST_F(SoundTest, AChosenTrackWinsOverTheConfigurationAndIsKept) {
  std::string property;
  CommonSlots::configuredMusicName = [] { return std::string("gameplay_02"); };
  CommonSlots::sendMusicProperty = [&property](const std::string& name) { property = name; };
  // The controller has to exist before the event is raised, because it is what handles the choice.
  engine::Ref<GameSoundCtrl> music = GameSoundCtrl::Instance();
  auto choice = std::make_shared<MusicChangedArgs>();
  choice->choosingMusicIndex = 3;
  // One event stores the track's name, sets the flag that the player has chosen, and reports the
  // name as a property.
  UIResponse::onMusicChange(choice);
  EXPECT_EQ(GlobalData::choosingGameMusicName.Get(), "gameplay_03");
  EXPECT_TRUE(Game::GamePrefs::GetBool(GameSoundCtrl::kHasChooseGameMusicKey, false));
  EXPECT_EQ(property, "gameplay_03");
  EnterPicture();
  // Covers both the wait before the track and its fade-in, so the volume can be compared with
  // exactly 1.
  Seconds(2.1);
  EXPECT_EQ(music->BackgroundChannel()->Clip()->Name(), "gameplay_03");
  EXPECT_FLOAT_EQ(music->BackgroundChannel()->Volume(), 1);

  // Index 0 means no music, and it is reported as "close" instead of a track name.
  choice->choosingMusicIndex = 0;
  UIResponse::onMusicChange(choice);
  EXPECT_EQ(property, "close");
}

TEST_F(SoundTest, LeavingFadesOverNearlyHalfASecondAndFinishingOverLonger) {
  engine::Ref<GameSoundCtrl> music = GameSoundCtrl::Instance();
  struct Case {
    bool finished;
    double stillPlayingAt, silentAt;
  };
  // Both cases use the same controller, so the second also shows that entering a picture lifts the
  // ban set by leaving the one before.
  for (const Case c : {Case{false, 0.3, 0.5}, Case{true, 1.2, 1.5}}) {
    CommonSlots::configuredMusicName = [] { return std::string("gameplay_01"); };
    CommonSlots::sendMusicProperty = nullptr;
    EnterPicture();
    Seconds(2.1);
    ASSERT_TRUE(music->IsGameMusicPlaying());
    if (c.finished) {
      GameResponse::Paint::onFinishAllPaint(std::make_shared<FinishAllPaintArgs>());
    } else {
      GameResponse::Paint::onExitPaint(std::make_shared<ExitPaintArgs>());
    }
    // The ban holds from the moment of the event, while the track is still audible and fading.
    EXPECT_TRUE(music->IsBanningMusic());
    Seconds(c.stillPlayingAt);
    EXPECT_TRUE(music->IsGameMusicPlaying()) << c.finished;
    // Seconds counts from now, so only the difference is run: 0.5 - 0.3 is 0.2 s, or 12 frames.
    Seconds(c.silentAt - c.stillPlayingAt);
    EXPECT_FALSE(music->IsGameMusicPlaying()) << c.finished;
    EXPECT_FALSE(music->BackgroundChannel()->Clip()) << c.finished;
  }
}

TEST_F(SoundTest, PausingInAPictureRemembersThePlaceAndResumingGoesOnFromIt) {
  CommonSlots::configuredMusicName = [] { return std::string("gameplay_01"); };
  CommonSlots::sendMusicProperty = nullptr;
  engine::Ref<GameSoundCtrl> music = GameSoundCtrl::Instance();
  EnterPicture();
  Seconds(2.1);
  ASSERT_TRUE(music->IsGameMusicPlaying());
  const float before = 12.5f;
  music->BackgroundChannel()->SetTime(before);
  Game::GameSystem::Instance()->PauseGame();
  // Pausing takes the clip off the channel, which loses the channel's own position; the controller
  // has to remember it.
  EXPECT_FALSE(music->BackgroundChannel()->Clip());
  Game::GameSystem::Instance()->ResumeGame();
  // No frame has run since the resume, so the music comes back at once, without the delay of
  // entering a picture.
  EXPECT_TRUE(music->IsGameMusicPlaying());
  EXPECT_NEAR(music->BackgroundChannel()->Time(), before, 0.05f);
}

TEST_F(SoundTest, APreviewTakesOverAndConfirmingKeepsItsPlace) {
  engine::Ref<GameSoundCtrl> music = GameSoundCtrl::Instance();
  music->TryListenMusic(4);  // Past the last track: ignored.
  EXPECT_FALSE(music->IsTryListeningMusic());
  music->TryListenMusic(1);
  EXPECT_TRUE(music->IsTryListeningMusic());
  Seconds(1.5);
  ASSERT_TRUE(music->PreviewChannel()->IsPlaying());
  auto choice = std::make_shared<MusicChangedArgs>();
  choice->choosingMusicIndex = 1;
  // The choice is made before it is confirmed, so that the background channel knows which track to
  // go on with.
  UIResponse::onMusicChange(choice);
  // Read before confirming, which clears the preview channel and its position with it.
  const float at = music->PreviewChannel()->Time();
  music->ConfirmChooseMusic();
  EXPECT_FALSE(music->IsTryListeningMusic());
  EXPECT_FALSE(music->PreviewChannel()->Clip());
  EXPECT_TRUE(music->IsGameMusicPlaying());
  EXPECT_NEAR(music->BackgroundChannel()->Time(), at, 0.05f);
  // The background track takes over at the preview's place and is given time to reach full volume.
  Seconds(1.1);
  EXPECT_FLOAT_EQ(music->BackgroundChannel()->Volume(), 1);
}

}  // namespace
}  // namespace Tessary
