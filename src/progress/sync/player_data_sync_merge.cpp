/*
 * Keeps the finished pictures, active-day count and registration date of the save and the
 * signed-in account in step. A sign-in, a manual request or pushed data brings an AccountGameInfo
 * to CheckAndMergeData, which drops deleted pictures, finds what differs, changes or lists what
 * must move and then uploads. Pictures to fetch are handed on through onSyncPicFinish. One read
 * runs at a time under m_IsLoadingPlayerData, and one merge under m_IsMergingData. Single uploads
 * wait for m_IsLoadPlayerDataSuccess, so account data has to arrive before they go out.
 */
#include "progress/sync/player_data_sync_merge.h"

#include <algorithm>
#include <map>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/proxies/player_records.h"
#include "data/proxies/running_proxy.h"
#include "data/records/login_types.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "engine/core/log.h"
#include "framework/json/json_helper.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/local_timestamp.h"
#include "progress/save/player_data_proxy.h"
#include "progress/sync/sync_data_manager.h"

namespace Tessary::FD {
namespace {

using Account::AccountGameInfo;
using Account::AccountInfoManager;
using Account::AccountPicInfo;
using Phase = ManualSyncProcessArgs::Phase;

bool HasFinishedRecord(PlayerDataProxy& player, std::string_view name) { return player.IsPictureHasFinished(name); }

/// The pieces of a jigsaw set when every one of them is finished in the save; none otherwise.
std::shared_ptr<JigsawPictureGroup> FinishedJigsawGroup(PlayerDataProxy& player, const IPicData& piece) {
  const std::optional<std::string> jigsawId = piece.GetJigsawId();
  if (!jigsawId) return nullptr;
  auto group = PictureCatalogue::Current().GetJigsawPictureByJigsawId(*jigsawId);
  if (!group) return nullptr;
  for (const auto& pic : group->picList()) {
    // A null entry counts as unfinished, so callers can dereference each piece of a returned
    // group.
    if (!pic || !HasFinishedRecord(player, pic->GetPicNameID())) return nullptr;
  }
  return group;
}

/// The player is signed in to an account.
bool SignedIn() {
  const PlayerLoginProxy* login = RunningProxy<PlayerLoginProxy>::Get();
  return login && login->IsLogined();
}

}  // namespace

PlayerDataProxy* PlayerDataSyncMerge::Player() { return RunningProxy<PlayerDataProxy>::Get(); }

void PlayerDataSyncMerge::OnInit() {
  LoadData();
  GameResponse::Data::onPlayerLogin.Add(this, &PlayerDataSyncMerge::OnPlayerLogin);
  GameResponse::Data::onPlayerFinishedPicDataDirty.Add(this, &PlayerDataSyncMerge::OnPlayerPicDataDirty);
  GameResponse::Data::onPicDataRecovered.Add(this, &PlayerDataSyncMerge::OnPicDataRecovered);
  if (auto account = AccountInfoManager::Instance()) {
    // OnDestroy does not take this listener off, so the callback goes through the reference and
    // does nothing once Get returns null.
    engine::Ref<PlayerDataSyncMerge> self(this);
    account->AddUserPushInfoListener([self](std::shared_ptr<AccountGameInfo> info) {
      if (auto* merge = self.Get()) merge->OnNetUserDataPush(std::move(info));
    });
    account->onBatchUpdateSyncResult.Add(this, &PlayerDataSyncMerge::OnAccountBatchUpdateSyncResult);
  }
  StartRoutine(CheckUserPushInfo());
}

void PlayerDataSyncMerge::OnDestroy() {
  EngineSingleton::OnDestroy();
  GameResponse::Data::onPlayerLogin.RemoveAll(this);
  GameResponse::Data::onPlayerFinishedPicDataDirty.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  if (auto account = AccountInfoManager::InstanceNotAutoCreate()) account->onBatchUpdateSyncResult.RemoveAll(this);
}

// Polls every second frame for a push that came before the player records were loaded.
// TrySyncPlayerNetData may take the same push earlier; both clear the flag and empty the pointer
// before merging, so one push is merged once.
engine::Routine PlayerDataSyncMerge::CheckUserPushInfo() {
  for (;;) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (!m_IsWaitForUseUserPush || !CanUseUserPushInfo()) continue;
    m_IsWaitForUseUserPush = false;
    bool failed = false;
    CheckAndMergeData(std::exchange(m_AccountGameInfo_UserPush, nullptr), false, failed);
  }
}

// None means signed out, while an empty text means signed in without login data. OnAccountGameInfo
// relies on the difference: none is unequal to any id, even an empty one.
std::optional<std::string> PlayerDataSyncMerge::SignedInAccountId() {
  if (!SignedIn()) return std::nullopt;
  const PlayerLoginProxy* login = RunningProxy<PlayerLoginProxy>::Get();
  auto account = login ? login->GetLoginData() : nullptr;
  return account ? account->userId : std::string();
}

void PlayerDataSyncMerge::RaiseManualSyncProcess(int phase) {
  if (!GameResponse::Data::onManualSyncProcess.HasHandlers()) return;
  auto args = std::make_shared<ManualSyncProcessArgs>();
  args->phase = static_cast<Phase>(phase);
  GameResponse::Data::onManualSyncProcess(args);
}

void PlayerDataSyncMerge::OnDownloadReady() {
  // The flag is cleared before the retry, because TrySyncPlayerNetData sets it again when the
  // cloud is still not ready.
  if (!std::exchange(m_IsSyncHeldForDownload, false)) return;
  TrySyncPlayerNetData();
}

void PlayerDataSyncMerge::TrySyncPlayerNetData() {
  if (!SignedIn() || m_IsLoadingPlayerData) return;
  if (!SyncDataManager::IsReady()) {
    // The cloud's pictures could not be fetched yet: the catalogue and the download start after the local load.
    m_IsSyncHeldForDownload = true;
    return;
  }
  // A parked push already holds the account's data, so it takes the place of a new read.
  if (m_IsWaitForUseUserPush) {
    m_IsWaitForUseUserPush = false;
    // Set before the merge: the merge's own uploads pass through CanWriteSingle, which would
    // otherwise refuse them and start another read.
    m_IsLoadPlayerDataSuccess = true;
    bool failed = false;
    CheckAndMergeData(std::exchange(m_AccountGameInfo_UserPush, nullptr), false, failed);
    return;
  }
  ReadAccount(false);
}

// Goes straight to a read, without the readiness test or the parked push of TrySyncPlayerNetData.
// When signed out or already reading it returns without raising a phase, so a caller that waits
// for one should ask CanManualSyncNow first.
void PlayerDataSyncMerge::ManualSyncPlayerData() {
  if (!SignedIn() || m_IsLoadingPlayerData) return;
  ReadAccount(true);
}

void PlayerDataSyncMerge::ReadAccount(bool isManual) {
  auto account = AccountInfoManager::Instance();
  // Leaves before the loading flag is set; otherwise, with no answer to clear it, later syncs
  // would be blocked.
  if (!account) return;
  m_IsLoadingPlayerData = true;
  if (isManual) RaiseManualSyncProcess(static_cast<int>(Phase::Start));
  const std::string accountId = SignedInAccountId().value_or(std::string());
  engine::Ref<PlayerDataSyncMerge> self(this);
  account->GetAccountGameInfo([self, isManual, accountId](std::shared_ptr<AccountGameInfo> info) {
    if (auto* merge = self.Get()) merge->OnAccountGameInfo(std::move(info), isManual, accountId);
  });
}

void PlayerDataSyncMerge::OnAccountGameInfo(std::shared_ptr<AccountGameInfo> info, bool isManual,
                                            const std::string& accountId) {
  m_IsLoadingPlayerData = false;
  // An answer that comes after a sign-out, or for an account that is no longer the signed-in one, is not merged.
  const std::optional<std::string> signedIn = SignedInAccountId();
  if (!info || signedIn != accountId) {
    if (isManual) RaiseManualSyncProcess(static_cast<int>(Phase::Finish_Failed));
    // The sign-in of another account found this read running and started none of its own.
    if (signedIn && signedIn != accountId) TrySyncPlayerNetData();
    return;
  }
  m_IsLoadPlayerDataSuccess = true;
  bool failed = false;
  const bool handed = CheckAndMergeData(info, isManual, failed);
  // When a batch was handed over, the finish phase is raised by OnAccountBatchUpdateSyncResult
  // once its outcome is known; raising it here as well would end the manual sync twice.
  if (isManual && !handed) {
    RaiseManualSyncProcess(static_cast<int>(failed ? Phase::Finish_Failed : Phase::Finish_Success));
  }
}

void PlayerDataSyncMerge::OnAccountBatchUpdateSyncResult(bool success) {
  RaiseManualSyncProcess(static_cast<int>(success ? Phase::Finish_Success : Phase::Finish_Failed));
}

bool PlayerDataSyncMerge::CanManualSyncNow() const { return SignedIn() && !m_IsLoadingPlayerData; }

bool PlayerDataSyncMerge::CheckPlayerNetData() {
  if (!m_IsLoadPlayerDataSuccess) TrySyncPlayerNetData();
  return m_IsLoadPlayerDataSuccess;
}

bool PlayerDataSyncMerge::IsPicNeedRecover(std::string_view picNameID) const {
  return !picNameID.empty() && m_NeedRecoverPics.contains(picNameID);
}

void PlayerDataSyncMerge::LoadData() {
  const std::string text = Game::GamePrefs::GetString(kSaveKey_NeedRecoverPics);
  if (text.empty()) return;
  auto names = Game::JsonHelper::ToObject<std::vector<std::string>>(text);
  if (!names || !*names) return;
  for (std::string& name : **names) m_NeedRecoverPics.insert(std::move(name));
}

void PlayerDataSyncMerge::SaveData() {
  const std::vector<std::string> names(m_NeedRecoverPics.begin(), m_NeedRecoverPics.end());
  // An empty set is stored as empty text, which LoadData takes as nothing to restore.
  Game::GamePrefs::SetString(kSaveKey_NeedRecoverPics, names.empty() ? std::string() : Game::JsonHelper::ToJson(names));
}

void PlayerDataSyncMerge::OnPicDataRecovered(const std::shared_ptr<PicDataRecoveredArgs>& args) {
  if (!args) return;
  auto found = m_NeedRecoverPics.find(args->picNameID);
  if (found == m_NeedRecoverPics.end()) return;
  m_NeedRecoverPics.erase(found);
  SaveData();
}

void PlayerDataSyncMerge::OnPlayerLogin(const std::shared_ptr<PlayerLoginArgs>& args) {
  if (args && args->resultType == LoginResultType::Success) TrySyncPlayerNetData();
}

// For a jigsaw, finishing pieces sends nothing until the set is complete: with four pieces the
// first three are refused by AllowUploadPicData, and the fourth sends all four through
// GetUploadPicInfo.
void PlayerDataSyncMerge::OnPlayerPicDataDirty(const std::shared_ptr<PlayerFinishedPicDataDirtyArgs>& args) {
  if (!args || !args->isFinishedPic || args->type != PlayerFinishedPicDataDirtyArgs::DirtyType::FinishPic) return;
  PlayerDataProxy* player = Player();
  if (player && AllowUploadPicData(*player, args->picNameID)) Upload_PicData(args->picNameID);
}

bool PlayerDataSyncMerge::CanUseUserPushInfo() { return PlayerRecords::Loaded(); }

void PlayerDataSyncMerge::OnNetUserDataPush(std::shared_ptr<AccountGameInfo> info) {
  if (CanUseUserPushInfo()) {
    bool failed = false;
    CheckAndMergeData(info, false, failed);
    return;
  }
  // A later push replaces one still parked, so the newest is merged.
  m_AccountGameInfo_UserPush = std::move(info);
  m_IsWaitForUseUserPush = true;
}

// Runs one merge from filter to upload. The return tells whether uploads were handed over, and
// failed whether a half of the merge went wrong; both can be true, since the halves are
// independent.
bool PlayerDataSyncMerge::CheckAndMergeData(const std::shared_ptr<AccountGameInfo>& info, bool useBatch, bool& failed) {
  failed = false;
  PlayerDataProxy* player = Player();
  // A call from inside a running merge, such as from an onSyncPicFinish handler, is turned away
  // here, so the same differences are not worked on twice.
  if (!info || m_IsMergingData || !player) return false;
  m_IsMergingData = true;
  const NetUserData netUserData = FilterNetUserData(info, *player);
  MergeResultData result;
  const int bits = MergeData(*player, netUserData, result, failed);
  bool handed = false;
  if (bits != MergeResultType::None) {
    handed = CheckMergeResultDataAndUpload(*player, result, useBatch);
    // These bits say that the half ran, not that it found something, so handlers may receive two
    // empty lists.
    if ((bits & (MergeResultType::MergePicData | MergeResultType::MergeLevelData)) &&
        GameResponse::Data::onSyncPicFinish.HasHandlers()) {
      auto args = std::make_shared<SyncPicFinishArgs>();
      args->pics_uploaded = result.needUpload_pics;
      args->pics_downloaded = result.needDownload_pics;
      GameResponse::Data::onSyncPicFinish(args);
    }
  }
  m_IsMergingData = false;
  // Raised even when nothing differed or a half failed, as long as the server time can be read.
  if (onPlayerDataSyncDateUpdated.HasHandlers() && info->ServerTimeStamp) {
    if (auto date = LocalTimestamp::TryParse(*info->ServerTimeStamp)) onPlayerDataSyncDateUpdated(*date);
  }
  return handed;
}

// Names in the save's deleted list are left out at the start, so a deleted picture neither counts
// as a difference nor is listed for download.
PlayerDataSyncMerge::NetUserData PlayerDataSyncMerge::FilterNetUserData(std::shared_ptr<AccountGameInfo> info,
                                                                        const PlayerDataProxy& player) {
  NetUserData data;
  data.srcUserData = std::move(info);
  if (!data.srcUserData) return data;
  for (const AccountPicInfo& pic : data.srcUserData->PicList) {
    if (!player.IsPicDeleted(pic.PicName)) data.filteredPics.push_back(pic);
  }
  return data;
}

int PlayerDataSyncMerge::CheckDifferent(PlayerDataProxy& player, const NetUserData& netUserData) {
  int bits = UserDataDifferentType::None;
  if (CheckIsPicDifferent(player, netUserData)) bits |= UserDataDifferentType::Pic;
  if (CheckIsOtherDifferent(netUserData)) bits |= UserDataDifferentType::Other;
  return bits;
}

// The picture half and the other half run on their own: when one fails, its bit stays unset and
// failed is set, but the other is still merged.
int PlayerDataSyncMerge::MergeData(PlayerDataProxy& player, const NetUserData& netUserData, MergeResultData& result,
                                   bool& failed) {
  result = {};
  failed = false;
  if (!netUserData.srcUserData) return MergeResultType::None;
  const int different = CheckDifferent(player, netUserData);
  int bits = MergeResultType::None;
  if (different & UserDataDifferentType::Pic) {
    if (engine::Status status = MergePicData(player, netUserData, result); status) {
      bits |= MergeResultType::MergePicData;
    } else {
      engine::LogError("_MergePicData Failed! msg = {}", status.message());
      failed = true;
    }
  }
  if (different & UserDataDifferentType::Other) {
    if (engine::Status status = MergeOtherData(netUserData, result); status) {
      bits |= MergeResultType::MergeOtherData;
    } else {
      engine::LogError("_MergeOtherData Failed! msg = {}", status.message());
      failed = true;
    }
  }
  return bits;
}

// Compares all finished records, including ones AllowUploadPicData refuses, such as event
// pictures. A save with one of those can therefore differ from the account while MergePicData
// finds nothing to move.
bool PlayerDataSyncMerge::CheckIsPicDifferent(PlayerDataProxy& player, const NetUserData& netUserData) {
  const PlayerSaveData* save = player.GetPlayerData();
  if (!save || save->myPictures.empty()) return !netUserData.filteredPics.empty();
  // A multiset, so that repeated names have to match in number: A and B in the save against A
  // twice in the cloud have equal sizes, but the second A finds no partner.
  std::multiset<std::string, std::less<>> finished;
  for (const MyPictureInfo& pic : save->myPictures) {
    if (pic.isFinished) finished.insert(pic.picNameID);
  }
  if (finished.size() != netUserData.filteredPics.size()) return true;
  for (const AccountPicInfo& pic : netUserData.filteredPics) {
    auto found = finished.find(pic.PicName);
    if (found == finished.end()) return true;
    finished.erase(found);
  }
  return !finished.empty();
}

std::string PlayerDataSyncMerge::LocalRegisterTimestamp() {
  YTime::DateTime date;
  if (!GlobalData::TryGetRegisterDateTime(date)) return {};
  return LocalTimestamp::TextOf(date);
}

bool PlayerDataSyncMerge::CheckIsOtherDifferent(const NetUserData& netUserData) {
  const AccountGameInfo& cloud = *netUserData.srcUserData;
  if (cloud.ActivityDay != GlobalData::activeDayCount.Get()) return true;
  return !cloud.RegisterTimeStamp || *cloud.RegisterTimeStamp != LocalRegisterTimestamp();
}

// Only lists what has to move; the save stays as it is. With A and B finished and allowed for
// upload here, B and C in the cloud and C not painted here, A is listed for upload and C for
// download.
engine::Status PlayerDataSyncMerge::MergePicData(PlayerDataProxy& player, const NetUserData& netUserData,
                                                 MergeResultData& result) {
  std::set<std::string, std::less<>> cloudNames;
  for (const AccountPicInfo& pic : netUserData.filteredPics) cloudNames.insert(pic.PicName);
  if (const PlayerSaveData* save = player.GetPlayerData()) {
    for (const MyPictureInfo& pic : save->myPictures) {
      if (cloudNames.contains(pic.picNameID) || !pic.isFinished || !AllowUploadPicData(player, pic.picNameID)) {
        continue;
      }
      result.needUpload_pics.push_back({pic.picNameID, pic.timestamp});
    }
  }
  std::set<std::string, std::less<>> listed;
  for (const AccountPicInfo& pic : netUserData.filteredPics) {
    // The insert fails for a name already listed, so a picture that the cloud holds twice is
    // listed once.
    if (player.IsPictureHasPainted(pic.PicName) || !listed.insert(pic.PicName).second) continue;
    result.needDownload_pics.push_back({pic.PicName, pic.TimeStamp});
  }
  return {};
}

// The higher active-day count and the earlier registration date win. With 12 days in the cloud and
// 9 here the local count becomes 12; the other way round an upload is flagged.
engine::Status PlayerDataSyncMerge::MergeOtherData(const NetUserData& netUserData, MergeResultData& result) {
  const AccountGameInfo& cloud = *netUserData.srcUserData;
  const int localDays = GlobalData::activeDayCount.Get();
  if (cloud.ActivityDay > localDays) {
    GlobalData::activeDayCount.Set(cloud.ActivityDay);
  } else if (cloud.ActivityDay < localDays) {
    result.needUpload_activeDay = true;
  }
  if (!cloud.RegisterTimeStamp || cloud.RegisterTimeStamp->empty()) {
    // Flagged even when there is no local date; both upload paths drop an empty registration text.
    result.needUpload_registerDate = true;
    return {};
  }
  YTime::DateTime local;
  if (!GlobalData::TryGetRegisterDateTime(local)) return {};
  const std::optional<int64_t> cloudSeconds = LocalTimestamp::TryParseSeconds(*cloud.RegisterTimeStamp);
  if (!cloudSeconds) return engine::Error{"the cloud's register date '" + *cloud.RegisterTimeStamp + "' is no number"};
  const int64_t localSeconds = LocalTimestamp::FromDateTime(local);
  // The values are whole seconds: 1000 in the cloud against 2000 here moves the local date back to
  // 1000, and the reverse flags an upload.
  if (*cloudSeconds < localSeconds) {
    GlobalData::SetRegisterDateTime(LocalTimestamp::ToDateTime(*cloudSeconds));
  } else if (*cloudSeconds > localSeconds) {
    result.needUpload_registerDate = true;
  }
  return {};
}

// Refuses pictures unknown to the catalogue and event pictures. A jigsaw piece with an id passes
// only when its whole set is finished; one without an id is treated like an ordinary picture.
bool PlayerDataSyncMerge::AllowUploadPicData(PlayerDataProxy& player, std::string_view picNameID) {
  auto data = PictureCatalogue::Current().GetGenericPicData(picNameID);
  if (!data || data->IsEventPic()) return false;
  const std::optional<std::string> jigsawId = data->GetJigsawId();
  if (!data->IsJigsawPic() || !jigsawId || jigsawId->empty()) return true;
  return FinishedJigsawGroup(player, *data) != nullptr;
}

std::vector<AccountPicInfo> PlayerDataSyncMerge::GetUploadPicInfo(PlayerDataProxy& player,
                                                                  const std::vector<std::string>& picNameIDs) {
  std::vector<AccountPicInfo> members;
  for (const std::string& name : picNameIDs) {
    const MyPictureInfo* record = player.GetMyPic(name);
    auto data = PictureCatalogue::Current().GetGenericPicData(name);
    if (!record || !data) continue;
    if (!data->IsJigsawPic()) {
      members.push_back({name, record->timestamp});
      continue;
    }
    // One piece stands for its whole set, and each piece goes out with the timestamp of its own
    // record.
    auto group = FinishedJigsawGroup(player, *data);
    if (!group) continue;
    for (const auto& piece : group->picList()) {
      if (const MyPictureInfo* pieceRecord = player.GetMyPic(piece->GetPicNameID())) {
        members.push_back({pieceRecord->picNameID, pieceRecord->timestamp});
      }
    }
  }
  return members;
}

Account::AccountDataBatchCache PlayerDataSyncMerge::BuildBatch(PlayerDataProxy& player, const MergeResultData& result) {
  Account::AccountDataBatchCache batch;
  if (result.needUpload_activeDay) batch.AddActivityTimestamp(GlobalData::activeDayCount.Get());
  if (result.needUpload_registerDate) {
    if (const std::string registered = LocalRegisterTimestamp(); !registered.empty()) {
      batch.AddRegisterTimestamp(registered);
    }
  }
  std::vector<std::string> names;
  for (const PicSyncInfo& pic : result.needUpload_pics) names.push_back(pic.picNameID);
  if (auto members = GetUploadPicInfo(player, names); !members.empty()) batch.AddPicInfo(members);
  return batch;
}

bool PlayerDataSyncMerge::CheckMergeResultDataAndUpload(PlayerDataProxy& player, const MergeResultData& result,
                                                        bool useBatch) {
  if (useBatch) {
    const Account::AccountDataBatchCache batch = BuildBatch(player, result);
    auto account = AccountInfoManager::Instance();
    // An empty batch counts as not handed over, so the manual sync finishes at once in
    // OnAccountGameInfo and does not wait for a batch result.
    if (!batch.HasData() || !account) return false;
    account->UpdataOrAddBatchData(batch);
    return true;
  }
  // On this path a true return means that uploads were flagged, not that they were sent, since
  // each Upload method can still stop in CanWriteSingle.
  if (result.needUpload_activeDay) Upload_ActiveDay();
  if (result.needUpload_registerDate) Upload_RegisterDate();
  if (!result.needUpload_pics.empty()) {
    std::vector<std::string> names;
    for (const PicSyncInfo& pic : result.needUpload_pics) names.push_back(pic.picNameID);
    Upload_PicDatas(names);
    return true;
  }
  return result.needUpload_activeDay || result.needUpload_registerDate || result.needUpload_levelData;
}

// Holds back single uploads until account data has arrived once, since before that it is not known
// what the cloud already has.
bool PlayerDataSyncMerge::CanWriteSingle() {
  if (!SignedIn()) return false;
  if (m_IsLoadPlayerDataSuccess) return true;
  TrySyncPlayerNetData();  // The merge that follows uploads what is missing.
  return false;
}

void PlayerDataSyncMerge::Upload_ActiveDay() {
  if (!CanWriteSingle()) return;
  if (auto account = AccountInfoManager::Instance())
    account->UpdateOrAddActivityTimestamp(GlobalData::activeDayCount.Get());
}

void PlayerDataSyncMerge::Upload_RegisterDate() {
  if (!CanWriteSingle()) return;
  const std::string registered = LocalRegisterTimestamp();
  if (registered.empty()) return;
  if (auto account = AccountInfoManager::Instance()) account->UpdateOrAddRegisterTimestamp(registered);
}

void PlayerDataSyncMerge::Upload_PicDatas(const std::vector<std::string>& picNameIDs) {
  if (!CanWriteSingle()) return;
  PlayerDataProxy* player = Player();
  if (!player) return;
  const std::vector<AccountPicInfo> members = GetUploadPicInfo(*player, picNameIDs);
  // Happens, for example, when the names belong to unfinished jigsaws or have no record; nothing
  // is sent then.
  if (members.empty()) return;
  if (auto account = AccountInfoManager::Instance()) account->UpdateOrAddPicInfo(members);
}

// Takes one name but can send several pictures when it is a piece of a finished jigsaw.
void PlayerDataSyncMerge::Upload_PicData(const std::string& picNameID) { Upload_PicDatas({picNameID}); }

}  // namespace Tessary::FD
