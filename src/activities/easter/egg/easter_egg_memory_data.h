#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/core/object.h"
#include "framework/singleton/singleton.h"

namespace engine {
class Texture;
}

namespace Tessary {

/// What the egg game needs of its screen, which lives in the windows above the services. Start-up installs the
/// game's window behind it; without one the game cannot open.
class EasterEggGameScreen {
 public:
  virtual ~EasterEggGameScreen() = default;

  /// The window is sliding in or out, and the window manager would refuse to show or hide it.
  virtual bool IsSliding() const = 0;
  /// Shows the game window with its content. False when the content could not be made; no window is left then.
  virtual bool Show() = 0;
  /// Hides the game window with its animation.
  virtual void Hide() = 0;
};

/// The egg-decorating game's state: the egg being decorated and its record, the two kinds of decoration lock, its
/// statistics, and how the game is entered and left. The records live in the Easter activity's record and are
/// edited there in place; the game never writes a file of its own for them.
class EasterEggMemoryData final : public Game::Singleton<EasterEggMemoryData> {
 public:
  /// The game being played.
  class EasterEggSetting {
   public:
    /// The egg, 0 to 3.
    int level = 1;
    bool useRecordData = false;
    /// The record being edited; the same record as in the activity's list.
    std::shared_ptr<FD::EasterGameRecord> record;
    /// The decorations unlocked by video; the activity's own list.
    std::shared_ptr<std::vector<int>> haveWatchAd;

    // The record's fields; 0, false or none without a record, and the setters then do nothing.
    int baseColorIndex() const { return record ? record->baseColorIndex : 0; }
    void set_baseColorIndex(int value);
    int patternIndex() const { return record ? record->patternIndex : 0; }
    void set_patternIndex(int value);
    int expressionIndex() const { return record ? record->expressionIndex : 0; }
    void set_expressionIndex(int value);
    std::vector<StickerRecord>* stickerRecords() { return record ? &record->stickerRecords : nullptr; }
    /// The watermark flag of egg 0 to 3 on the current record; false without one.
    bool haveRemoveWaterMark(int scene) const;
    void set_haveRemoveWaterMark(int scene, bool value);

    /// Moves the sticker's record to the top of the stacking order.
    void SetAsLastSiblingOrderWithId(int id);
  };

  static constexpr int kEggCount = 4;
  /// The decorations locked behind a video, and behind the subscription.
  static const std::vector<int> needRemoveAdListConfig;
  static const std::vector<int> needVipListConfig;

  /// Installs the game's window; start-up calls it.
  static void InstallScreen(std::unique_ptr<EasterEggGameScreen> screen);

  /// Opens egg `level % 4`, continuing its stored decoration when asked and possible. Refused while the game is
  /// open or its window still slides. The callback, when given, hears whether the game opened.
  bool LoadGame(int level, bool useRecordData, std::function<void(bool)> onfinishedAct);
  /// Closes the game window; false when it was not open or is still sliding.
  bool ExitGame();
  /// Starts the current egg afresh after the player confirmed, and deletes its saved picture.
  void ResetGame();

  /// The stored record of egg 0 to 3, when it was made on a screen of the current size.
  std::shared_ptr<FD::EasterGameRecord> GetRecord(int index) const;
  /// Makes a fresh record for the current egg, which replaces its stored one.
  void UseNewRecord();
  /// Stores the record in the activity's list in place of that egg's; kept in memory only without an activity.
  void SetRecord(const std::shared_ptr<FD::EasterGameRecord>& record);
  void UseRecordData(const std::shared_ptr<FD::EasterGameRecord>& record);
  void LinkWatchAdList();

  /// The current egg; 0 before the game was first used.
  static int GetLevel();

  bool CheckNeedRemoveAd(SelectType type, int index) const;
  bool CheckNeedVip(SelectType type, int index) const;
  /// Whether the decoration is on the subscription's list, whatever the player's state.
  bool IsVipLock(SelectType type, int index) const;
  /// Remembers a decoration unlocked by video, for every egg.
  void MarkRemoveAd(SelectType type, int index);
  static int CalcNumWithEggType(SelectType type, int index) { return static_cast<int>(type) * 100 + index; }

  /// The player removed the watermark from the picture of this egg.
  void RemoveWaterMark(int scene);

  /// The background picture of the egg, held until `PushTexture_bg`.
  engine::Ref<engine::Texture> PopTexture_bg(int sceneIndex);
  void PushTexture_bg();

  void Statistic_click_object(SelectType type, int index);
  void Statistic_click_object_Ad(SelectType type, int index);
  void Statistic_click_object_Vip(SelectType type, int index);
  void Statistic_click_tag();
  void Statistic_click_back();
  void Statistic_click_share();
  void Statistic_click_share_save();
  void Statistic_click_share_share();
  void Statistic_click_share_restart();
  /// The once-per-run key of an object statistic.
  std::string CombinObjectsWithScene(const std::string& text) const;

  bool IsInGame() const { return isInGame; }
  EasterEggSetting* Setting() { return setting.get(); }
  /// The last picture of the egg, for the save-and-share panel; the game screen owns it.
  engine::Ref<engine::Texture> TempRenderTexture;

 private:
  friend class Game::Singleton<EasterEggMemoryData>;
  EasterEggMemoryData() = default;
  void OnInit() override;

  bool SendObjectOnce(const std::string& detail, const std::string& objectText);

  bool isInGame = false;
  std::unique_ptr<EasterEggSetting> setting;
  engine::Ref<engine::Texture> tex_bg;
  std::function<void()> ab_tex_bg;
  std::vector<std::string> haveSendObjectsRecords;
};

}  // namespace Tessary
