/*
 * Gates effect and music requests on the player's sound switch and passes them to the sound
 * manager. The switch is read afresh on each call, and a request made while there is no sound
 * manager is dropped.
 */
#include "common/sound/game_sound_help.h"

#include "common/prefs/game_prefs.h"
#include "common/sound/sound_manager.h"

namespace Tessary {

namespace {
constexpr float kFadeSeconds = 0.5f;
}

bool GameSoundHelp::GetSoundSwitch() { return Game::GamePrefs::GetBool(kSoundSwitchKey, true); }

void GameSoundHelp::PlaySound2D(std::string_view soundName) {
  if (soundName.empty() || !GetSoundSwitch()) return;
  if (engine::Ref<Game::SoundManager> manager = Game::SoundManager::InstanceNotAutoCreate()) {
    manager->PlaySound2D(soundName, 1);
  }
}

void GameSoundHelp::PlayBgm(std::string_view soundName, bool fade) {
  if (soundName.empty() || !GetSoundSwitch()) return;
  engine::Ref<Game::SoundManager> manager = Game::SoundManager::InstanceNotAutoCreate();
  if (!manager) return;
  if (fade) {
    // The empty callback means that nothing is told when the fade ends.
    manager->PlayBGMFadeIn(soundName, kFadeSeconds, 1, {});
  } else {
    manager->PlayBGM(soundName, 1);
  }
}

void GameSoundHelp::StopBgm(bool fade) {
  if (!GetSoundSwitch()) return;
  engine::Ref<Game::SoundManager> manager = Game::SoundManager::InstanceNotAutoCreate();
  if (!manager) return;
  if (fade) {
    manager->StopBGMFadeOut(kFadeSeconds, {});
  } else {
    manager->StopBGM(false);
  }
}

}  // namespace Tessary
