#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/result.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"
#include "progress/cloud/account_records.h"
#include "progress/sync/pic_sync_info.h"

namespace Tessary {
struct PicDataRecoveredArgs;
struct PlayerFinishedPicDataDirtyArgs;
struct PlayerLoginArgs;
}  // namespace Tessary

namespace Tessary::FD {

class PlayerDataProxy;

/// Keeps the local save and the signed-in player's cloud document in agreement: after a sign-in and on a manual
/// sync it reads the document, uploads the finished pictures, active days and register date that the cloud lacks,
/// takes the larger active-day count and the earlier register date, and announces the cloud's pictures that the
/// save lacks for download. Each picture finished later is uploaded once its painted data is saved. Deletions
/// never travel, and nothing it does removes a picture from the save.
class PlayerDataSyncMerge final : public Game::EngineSingleton<PlayerDataSyncMerge> {
 public:
  static constexpr std::string_view kSaveKey_NeedRecoverPics = "_SaveKey_NeedRecoverPics";

  /// The cloud document with the pictures the player deleted here left out.
  struct NetUserData {
    std::shared_ptr<Account::AccountGameInfo> srcUserData;
    std::vector<Account::AccountPicInfo> filteredPics;
  };

  struct MergeResultData {
    std::vector<PicSyncInfo> needUpload_pics;
    std::vector<PicSyncInfo> needDownload_pics;
    bool needUpload_activeDay = false;
    bool needUpload_registerDate = false;
    bool needUpload_levelData = false;  ///< Never set: the level data does not travel.
  };

  /// The differences between the save and the document, as bits.
  struct UserDataDifferentType {
    static constexpr int None = 0;
    static constexpr int Pic = 1;
    static constexpr int Other = 2;
  };
  /// What a merge changed, as bits.
  struct MergeResultType {
    static constexpr int None = 0;
    static constexpr int MergePicData = 1;
    static constexpr int MergeOtherData = 2;
    static constexpr int MergeLevelData = 4;
  };

  /// Receives the document's server time after each merge; the login state keeps it as the last sync time.
  static inline engine::Event<YTime::DateTime> onPlayerDataSyncDateUpdated;

  void TrySyncPlayerNetData();
  void ManualSyncPlayerData();
  bool CanManualSyncNow() const;
  /// Whether a read has succeeded in this run; starts one when not.
  bool CheckPlayerNetData();
  bool IsPicNeedRecover(std::string_view picNameID) const;
  void LoadData();
  void SaveData();

  /// The picture download is ready; an automatic sync held back for it runs now.
  void OnDownloadReady();

  void OnPlayerLogin(const std::shared_ptr<PlayerLoginArgs>& args);
  void OnPlayerPicDataDirty(const std::shared_ptr<PlayerFinishedPicDataDirtyArgs>& args);
  void OnPicDataRecovered(const std::shared_ptr<PicDataRecoveredArgs>& args);
  void OnNetUserDataPush(std::shared_ptr<Account::AccountGameInfo> info);
  void OnAccountBatchUpdateSyncResult(bool success);
  /// The answer of a read started for the account `accountId`.
  void OnAccountGameInfo(std::shared_ptr<Account::AccountGameInfo> info, bool isManual, const std::string& accountId);

  void Upload_ActiveDay();
  void Upload_RegisterDate();
  void Upload_PicDatas(const std::vector<std::string>& picNameIDs);
  void Upload_PicData(const std::string& picNameID);
  void Upload_LevelData(bool) {}
  bool TryMergeLevelData() { return false; }

  bool isLoadingPlayerData() const { return m_IsLoadingPlayerData; }
  bool isLoadPlayerDataSuccess() const { return m_IsLoadPlayerDataSuccess; }

  // The merge rules, over a player save.
  /// Whether a finished picture may go to the cloud: a known picture that is no event picture, and a jigsaw piece
  /// only once its whole set is finished.
  static bool AllowUploadPicData(PlayerDataProxy& player, std::string_view picNameID);
  static NetUserData FilterNetUserData(std::shared_ptr<Account::AccountGameInfo> info, const PlayerDataProxy& player);
  static int CheckDifferent(PlayerDataProxy& player, const NetUserData& netUserData);
  /// The merge result bits; fills `result`. The active days and register date are merged into the local ones.
  /// `failed` says whether a step of it failed.
  static int MergeData(PlayerDataProxy& player, const NetUserData& netUserData, MergeResultData& result, bool& failed);
  /// The cloud members of the pictures: a finished jigsaw set as all its pieces that have a record.
  static std::vector<Account::AccountPicInfo> GetUploadPicInfo(PlayerDataProxy& player,
                                                               const std::vector<std::string>& picNameIDs);
  /// The batch of a manual sync; empty when there is nothing to upload.
  static Account::AccountDataBatchCache BuildBatch(PlayerDataProxy& player, const MergeResultData& result);
  /// The local register date as whole local seconds; the empty text when none can be read.
  static std::string LocalRegisterTimestamp();

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  engine::Routine CheckUserPushInfo();
  void ReadAccount(bool isManual);
  /// Whether something was handed to the store; `failed` when a step of the merge failed.
  bool CheckAndMergeData(const std::shared_ptr<Account::AccountGameInfo>& info, bool useBatch, bool& failed);
  bool CheckMergeResultDataAndUpload(PlayerDataProxy& player, const MergeResultData& result, bool useBatch);
  static bool CheckIsPicDifferent(PlayerDataProxy& player, const NetUserData& netUserData);
  static bool CheckIsOtherDifferent(const NetUserData& netUserData);
  static engine::Status MergePicData(PlayerDataProxy& player, const NetUserData& netUserData, MergeResultData& result);
  static engine::Status MergeOtherData(const NetUserData& netUserData, MergeResultData& result);
  static void RaiseManualSyncProcess(int phase);
  static std::optional<std::string> SignedInAccountId();
  static PlayerDataProxy* Player();
  /// Whether a pushed document may be merged now: the local data has loaded.
  static bool CanUseUserPushInfo();
  /// Whether single writes may go out now; starts a read instead when none has succeeded yet.
  bool CanWriteSingle();

  bool m_IsLoadingPlayerData = false;
  bool m_IsLoadPlayerDataSuccess = false;
  bool m_IsMergingData = false;
  bool m_IsWaitForUseUserPush = false;
  bool m_IsSyncHeldForDownload = false;
  std::shared_ptr<Account::AccountGameInfo> m_AccountGameInfo_UserPush;
  std::set<std::string, std::less<>> m_NeedRecoverPics;
};

}  // namespace Tessary::FD
