#pragma once

#include <memory>

#include "framework/singleton/singleton.h"

namespace Tessary {

class LevelInfo;
struct TidyActivityGameViewExitArgs;
enum class StorageGameType : int32_t;

namespace UI {

/// How the tidy-up activity was opened, for the funnel.
enum class EntranceType : int { banner = 0, entrance = 1, tip = 2 };

/// The tidy-up activity's road: from an entrance to the level map, into a level's puzzle and back, and on to
/// painting the room's picture.
class TidyUILogicCtrl final : public Game::Singleton<TidyUILogicCtrl> {
 public:
  void OpenTidyActivityFromEntrance(EntranceType type);
  /// Enters the level's puzzle under the top mask, which closes however the enter ends.
  void PlayLevel(const LevelInfo& level);
  void PaintPic(const LevelInfo& level);
  /// Starts painting a room picture that has never been painted; false otherwise.
  bool TryToPaintPicWhenFinishLevel(const LevelInfo* level);
  void ProcessDataOnFinishLevelData(int levelId);

  static StorageGameType LevelToGameType(int levelId);

  /// The level just finished completed the whole activity: the next map plays the avatar frame's unlock.
  bool needPlayAvatarUnlockAni = false;

 private:
  friend class Game::Singleton<TidyUILogicCtrl>;
  TidyUILogicCtrl() = default;
  void OnInit() override;
  void OnTidyActivityGameViewExit(const std::shared_ptr<TidyActivityGameViewExitArgs>& args);
};

}  // namespace UI
}  // namespace Tessary
