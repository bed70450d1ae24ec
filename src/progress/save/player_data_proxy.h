#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "data/records/player_pictures.h"
#include "data/records/player_save_data.h"
#include "data/records/player_side_records.h"
#include "framework/time/date_time.h"
#include "progress/save/push_record_data.h"

namespace Tessary {
struct ExitPaintArgs;
struct FinishAllPaintArgs;
struct PaintCollectionNewItemArgs;
struct PaintInitFinishArgs;
struct PaintRoomArgs;
struct SavePaintedDataArgs;
}  // namespace Tessary

namespace Tessary::FD {

/// Owns the player's main save: every started or finished picture, likes and dislikes, unlocked and deleted
/// pictures, collected events, trials, enter counts, recent lists and jigsaw watermarks, plus the own-picture and
/// push-time records beside it. The save is plain JSON in "PlayerSave/user.player" with a copy in the preference
/// "__PlayerSaveData"; it loads the file first, unless the file's last write failed. Screens reach it through the
/// player-data facade, the services below it through `PlayerPictures`. Main thread.
class PlayerDataProxy final : public DataProxy, public PlayerPictures {
 public:
  static constexpr std::string_view PlayerSaveDataBackupKey = "__PlayerSaveData";
  static constexpr std::string_view kOwnerPicKey = "__OwnerPic";
  static constexpr std::string_view kSaveFileName = "user";
  static constexpr std::string_view kShowFacebookTipKey = "IsShowFacebookTipWindow";
  static constexpr int kNewUserHints = 3;
  static constexpr int kNewUserBuckets = 3;

  ~PlayerDataProxy() override;

  void Init();
  void Load() override;
  /// Writes the save, the own-picture record and the push-time record; the save file through the background
  /// writer when `asyncWrite`.
  void WriteToFile(bool asyncWrite = false);
  /// A fresh save in place of the player's, written at once. The first-run hints are not given again.
  void DeleteData();

  // Queries.
  /// The picture records; without `includeStoryPic` the story-book ones are left out.
  std::vector<MyPictureInfo> GetAllMyPic(bool includeStoryPic) const override;
  std::vector<MyPictureInfo> GetAllFinishPic(bool includeStoryPic) const;
  /// Finished records, story-book pictures left out.
  int GetAllFinishPicCount() const override;
  /// The record of a picture, or null; good only within the frame: the next change to the list may move it.
  MyPictureInfo* GetMyPic(std::string_view picNameID) override;
  bool IsPictureHasPainted(std::string_view picNameID);
  bool IsPictureHasFinished(std::string_view picNameID);
  bool IsPictureHasRemoveWatermark(std::string_view picNameID);
  bool IsPicDeleted(std::string_view picNameID) const;
  bool IsJigsawHasRemoveWaterMark(std::string_view jigsawId) const;
  bool HasCollectedEvent() const;
  bool IsEventIdHasCollected(std::string_view eventId) const;
  /// None when there is no collected event.
  std::optional<std::vector<std::string>> GetAllCollectedEventIds() const;
  /// The pictures of every collected event and the default event, newest event first, each name once; none when
  /// there is no event at all.
  std::optional<std::vector<std::string>> GetAllCollectedEventPicIDs() const;
  const std::vector<std::string>& GetAllMyLikePic() const { return Save().myLikePictures; }
  bool IsPicMyLike(std::string_view picNameID) const;
  bool IsPicHasWatchedUnlockVideo(std::string_view picNameID) const;
  bool IsPicHasCoinUnlock(std::string_view picNameID) const;
  /// -1 when the picture has no trial entry.
  int GetPicTrialCount(std::string_view picNameID) const;
  int GetPicWatchTrialADCount(std::string_view picNameID) const;
  const std::vector<std::string>* GetDislikePicList() const;
  bool IsDisLikePicture(std::string_view picName) const;
  int GetPictureEnterCount(std::string_view picName) const override;
  int GetAllEnterPicCount() const;
  const std::vector<std::string>& GetRecentEnterPics() const override { return Save().recentEnterPics; }
  const std::vector<std::string>& GetRecentFinishPics() const override { return Save().recentFinishedPics; }
  const PlayerExtraInfo& GetPlayerExtraInfo() const override { return Save().extraInfo; }
  std::optional<PicThemeInfo> GetPicThemeInfo(std::string_view picName);
  std::vector<std::string> GetAllStoryCollections() const;
  bool IsStoryCollectionsHasGet(std::string_view collectionName) const;
  const std::vector<std::string>* GetAllHaveShowStoryBookName() const;
  /// Whether some feature of the list (by its `c_id`) has not been shown yet; false for no list or an empty one.
  bool IsDifferentWithHaveShowFeatures(const std::vector<std::string>* featureIds) const;
  PlayerSaveData* GetPlayerData() { return m_SaveData ? &*m_SaveData : nullptr; }
  const MyOwnPicRecord& GetOwnPicRecord() const { return m_OwnPicRecord; }
  /// The suggestion of the push-time record for that date; none without a record.
  std::optional<PushResultInfo> GetPushDate(YTime::DateTime dateTime);
  /// Whether the server's "update_version" is newer than the running app.
  bool IsNeedUpdateApp() const;
  /// Whether `target` is a newer version than `current`; false when either has fewer than three parts.
  static bool IsNewerVersion(std::string_view current, std::string_view target);

  // Changes; none writes to disk unless it says so.
  void AddLikePic(std::string_view picNameID);
  void UnAddLikePic(std::string_view picNameID);
  void AddWatchUnlockVideoPic(std::string_view picNameID, bool callEvent);
  /// Writes the save at once when the picture was newly added.
  bool AddCoinUnlockVideoPic(std::string_view picNameID);
  void SetPicTrialCount(std::string_view picNameID, int count, bool isWatchAD);
  bool RemovePicWatermark(std::string_view picNameID);
  bool RemoveJigsawWaterMark(std::string_view jigsawId);
  void AddDislikePicture(const std::vector<std::string>* picList);
  void RemoveDislikePicture(const std::vector<std::string>* picList);
  /// Removes every record of the picture and keeps it in the deleted list, so that the cloud copy does not bring it
  /// back.
  void DeletePicSaveData(std::string_view picNameID);
  /// Records a picture finished on another device; the caller sorts once after its batch.
  void SaveFinishedPicBySync(std::string_view picNameID, std::string_view timestamp);
  void SortPictures();
  void RecordPictureEnterCount(std::string_view picName);
  bool SavePicThemeInfo(std::string_view picName, std::string_view themeId, std::string_view themeText);
  void RecordHaveShowStoryBook(const std::vector<std::string>& list);
  /// Marks the features (by their `c_id`) as shown.
  void RecordHaveShoFeature(const std::vector<std::string>& featureIds);

  // Painting-bus handlers.
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnPaintCollectionNewItem(const std::shared_ptr<PaintCollectionNewItemArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnSavePaintedData(const std::shared_ptr<SavePaintedDataArgs>& args);

 private:
  void DoLoad();
  std::optional<PlayerSaveData> LoadSaveFile();
  /// The copy of the save kept in the preferences, when it reads.
  static std::optional<PlayerSaveData> LoadPreferenceCopy();
  void CheckOwnPicRecord();
  void RemoveDeletedEntry(std::string_view picNameID);
  static PlayerSaveData NewSaveData();
  /// The save, or an empty one before loading.
  const PlayerSaveData& Save() const;

  std::optional<PlayerSaveData> m_SaveData;
  MyOwnPicRecord m_OwnPicRecord;
  std::optional<PushRecordData> m_PushRecordData;
  std::set<std::string, std::less<>> m_jigsawWatermarkSet;
  std::set<std::string, std::less<>> m_dislikePicSet;
};

}  // namespace Tessary::FD
