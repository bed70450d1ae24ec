#include "progress/cloud/account_info_manager.h"

#include <filesystem>

#include "common/time/time_center.h"
#include "data/caches/data_cache_manager.h"
#include "data/facade/data_helper.h"
#include "data/paths/path_define.h"
#include "data/records/player_save_data.h"
#include "engine/core/log.h"
#include "framework/threading/task_helper.h"
#include "progress/cloud/account_document.h"

namespace Tessary::Account {

void AccountInfoManager::OnInit() {
  // TODO: SDKManager::onUpdateOrAddDataGlobalCallback — OnUpdateOrAddDataCallback hears every write answer.
}

void AccountInfoManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  // TODO: SDKManager::onUpdateOrAddDataGlobalCallback — removed when the SDK manager still exists.
}

void AccountInfoManager::GetAccountGameInfo(GameInfoCallback action) {
  // TODO: SDKManager::GetStoreData(kCollectionName, "", answer) — the answer goes to OnStoreDataAnswer.
  static_cast<void>(action);
}

void AccountInfoManager::OnStoreDataAnswer(bool success, const Game::JsonValue& data, GameInfoCallback action) {
  if (!success || !data.IsObject()) {
    if (action) action(nullptr);
    return;
  }
  StartRoutine(DoParse(std::move(action), data));
}

engine::Routine AccountInfoManager::DoParse(GameInfoCallback action, Game::JsonValue document) {
  auto info = std::make_shared<AccountGameInfo>();
  if (const Game::JsonValue* pictures = document.Find(AccountDocumentKeys::PicListNameKey)) {
    size_t counted = 0;
    for (const Game::JsonMember& member : pictures->members()) {
      if (auto time = AccountDocument::ReadPicTime(member.value, true)) info->PicList.push_back({member.key, *time});
      if (counted++ % kMembersPerFrame == 0) co_await engine::NextFrame{};
    }
  }
  if (!AccountDocument::ReadOtherMembers(document, *info)) info = nullptr;
  if (action) action(std::move(info));
}

void AccountInfoManager::GetUserInfo(UserInfoCallback action) {
  // TODO: SDKManager::GetUserInfo — a Success answer goes on as the account, any other as none.
  static_cast<void>(action);
}

void AccountInfoManager::UpdateOrAddRegisterTimestamp(const std::string& timeStamp, WriteCallback action) {
  // TODO: SDKManager::UpdateOrAddData(kCollectionName, "registerTimestamp", timeStamp, false, "", answer) — the
  // answer goes to OnWriteAnswer with `action`.
  static_cast<void>(timeStamp);
  static_cast<void>(action);
}

void AccountInfoManager::UpdateOrAddActivityTimestamp(int activityDay, WriteCallback action) {
  // TODO: SDKManager::UpdateOrAddData(kCollectionName, "activityDay", activityDay, false, "", answer) — the answer
  // goes to OnWriteAnswer with `action`.
  static_cast<void>(activityDay);
  static_cast<void>(action);
}

void AccountInfoManager::UpdateOrAddPicInfo(const AccountPicInfo& accountPicInfo, WriteCallback action) {
  // TODO: SDKManager::UpdateOrAddData(kCollectionName, PicInfoKey(PicName), PicInfoValue(TimeStamp), true, "",
  // answer) — the answer goes to OnWriteAnswer with `action`.
  static_cast<void>(accountPicInfo);
  static_cast<void>(action);
}

void AccountInfoManager::UpdateOrAddPicInfo(const std::vector<AccountPicInfo>& accountPicInfos, WriteCallback action) {
  AccountDataBatchCache batch;
  batch.AddPicInfo(accountPicInfos);
  // TODO: SDKManager::UpdateOrAddBatchData(kCollectionName, batch.ToBatchText(), "", answer) — the answer goes to
  // OnWriteAnswer with `action`.
  static_cast<void>(action);
}

void AccountInfoManager::UpdateOrAddLvInfo(const std::string& lvInfo) {
  // TODO: SDKManager::UpdateOrAddData(kCollectionName, "lvInfo", lvInfo, true, "", answer) — the answer goes to
  // OnWriteAnswer.
  static_cast<void>(lvInfo);
}

void AccountInfoManager::UpdataOrAddBatchData(const AccountDataBatchCache& batch) {
  // TODO: SDKManager::UpdateOrAddBatchData(kCollectionName, batch.ToBatchText(), kBatchCustomData, none) — the
  // answer comes through OnUpdateOrAddDataCallback.
  static_cast<void>(batch);
}

void AccountInfoManager::OnWriteAnswer(bool success, const WriteCallback& action) {
  if (action) action(success);
  CheckUpdateSyncDate(success);
}

void AccountInfoManager::OnUpdateOrAddDataCallback(bool success, std::string_view customData) {
  if (customData != kBatchCustomData) return;
  CheckUpdateSyncDate(success);
  onBatchUpdateSyncResult(success);
}

void AccountInfoManager::CheckUpdateSyncDate(bool success) {
  if (!success || !onUpdateSyncDate.HasHandlers()) return;
  auto clock = Game::TimeCenter::Instance();
  const YTime::DateTime now = clock ? clock->TimeValue() : YTime::DateTime::Now();
  mLastUpdateDate = now.Format("yyyy-MM-dd HH:mm:ss");
  onUpdateSyncDate(mLastUpdateDate);
  engine::LogInfo("Update data success: {}", mLastUpdateDate);
}

void AccountInfoManager::AddAccountGameInfoListener(GameInfoCallback action) {
  if (!action) return;
  // TODO: SDKManager::AddDocumentListener(kCollectionName, pushed) — each pushed document with data is parsed like
  // a read (DoParse) and handed to `action`.
}

void AccountInfoManager::AddTheLastDateChangedListener(std::function<void(YTime::DateTime)> action) {
  std::lock_guard lock(mCallbackLock);
  mOnDateTimeCallBack = std::move(action);
}

void AccountInfoManager::DeleteLoginedAccount(DeleteCallback onFinish) {
  // TODO: SDKManager::DeleteStoreData(kCollectionName, answer) — the answer goes to OnDeleteStoreDataAnswer with
  // `onFinish`.
  static_cast<void>(onFinish);
}

void AccountInfoManager::OnDeleteStoreDataAnswer(bool success, const std::string& msg, DeleteCallback onFinish) {
  if (!success) {
    engine::LogWarning("DeleteLoginedAccount failed: {}", msg);
    if (onFinish) onFinish(false);
    return;
  }
  std::vector<std::string> textures;
  std::vector<std::string> steps;
  auto caches = FD::DataCacheManager::InstanceNotAutoCreate();
  for (const MyPictureInfo& pic : DataHelper::GetAllMyPic(false)) {
    const PicAspectType aspect =
        DataHelper::IsWallpaperPic(pic.picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
    textures.push_back(PathDefine::GetPicTexturePath(pic.picNameID, PicTextureType::Paint_Low, aspect));
    textures.push_back(PathDefine::GetPicTexturePath(pic.picNameID, PicTextureType::Paint_High, aspect));
    steps.push_back(PathDefine::GetPicSaveDataPath(pic.picNameID));
    if (caches) caches->RemoveTextureCache(pic.picNameID);
  }
  DataHelper::DeletePlayerData();
  DataHelper::PlayerLogout();
  Game::TaskHelper::DispatchThread([textures = std::move(textures), steps = std::move(steps), onFinish]() {
    for (const auto* paths : {&textures, &steps}) {
      for (const std::string& path : *paths) {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove(path, error);  // A file that cannot go is left.
      }
    }
    Game::TaskHelper::DispatchMainQueue([onFinish] {
      if (onFinish) onFinish(true);
    });
  });
}

}  // namespace Tessary::Account
