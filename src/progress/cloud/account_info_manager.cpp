#include "progress/cloud/account_info_manager.h"

#include <filesystem>

#include "common/time/time_center.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/player_save_data.h"
#include "engine/core/log.h"
#include "framework/threading/task_helper.h"
#include "picture/caches/data_cache_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/cloud/account_document.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::Account {

namespace {

const std::string kCollection(AccountInfoManager::kCollectionName);

engine::Ref<SDK::SDKManager> Bridge() { return SDK::SDKManager::Instance(); }

bool Succeeded(SDK::AccountResultType result) { return result == SDK::AccountResultType::Success; }

}  // namespace

void AccountInfoManager::OnInit() {
  if (auto sdk = Bridge()) sdk->onUpdateOrAddDataGlobalCallback.Add(this, &AccountInfoManager::OnGlobalWriteAnswer);
}

void AccountInfoManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (auto sdk = Bridge()) sdk->onUpdateOrAddDataGlobalCallback.RemoveAll(this);
}

void AccountInfoManager::OnGlobalWriteAnswer(const SDK::UpdateAccountResultInfo& info) {
  OnUpdateOrAddDataCallback(Succeeded(info.Result), info.customData);
}

SDK::Callback<const SDK::UpdateAccountResultInfo&> AccountInfoManager::WriteAnswer(WriteCallback action) {
  engine::Ref<AccountInfoManager> self(this);
  return {this, [self, action = std::move(action)](const SDK::UpdateAccountResultInfo& info) {
            if (auto* manager = self.Get()) manager->OnWriteAnswer(Succeeded(info.Result), action);
          }};
}

void AccountInfoManager::GetAccountGameInfo(GameInfoCallback action) {
  auto sdk = Bridge();
  if (!sdk) {
    if (action) action(nullptr);
    return;
  }
  engine::Ref<AccountInfoManager> self(this);
  sdk->GetStoreData(kCollection, "", {this, [self, action](const SDK::GetAccountResultInfo& info) {
                                        if (auto* manager = self.Get())
                                          manager->OnStoreDataAnswer(Succeeded(info.Result), info.Data, action);
                                      }});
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
  auto sdk = Bridge();
  if (!sdk) return;
  sdk->GetUserInfo({this, [action](const SDK::LoginPlatformResultInfo& info) {
                      if (action) action(FD::PlayerLoginProxy::AccountOf(info));
                    }});
}

void AccountInfoManager::Write(std::string_view key, const Game::JsonValue& value, bool valueIsJsonStr,
                               WriteCallback action) {
  if (auto sdk = Bridge()) {
    sdk->UpdateOrAddData(kCollection, std::string(key), value, valueIsJsonStr, "", WriteAnswer(std::move(action)));
  }
}

void AccountInfoManager::UpdateOrAddRegisterTimestamp(const std::string& timeStamp, WriteCallback action) {
  Write(AccountDocumentKeys::RegisterTimestampKey, Game::JsonValue(timeStamp), false, std::move(action));
}

void AccountInfoManager::UpdateOrAddActivityTimestamp(int activityDay, WriteCallback action) {
  Write(AccountDocumentKeys::ActivityDayKey, Game::JsonValue(activityDay), false, std::move(action));
}

void AccountInfoManager::UpdateOrAddPicInfo(const AccountPicInfo& accountPicInfo, WriteCallback action) {
  Write(PicInfoKey(accountPicInfo.PicName), Game::JsonValue(PicInfoValue(accountPicInfo.TimeStamp)), true,
        std::move(action));
}

void AccountInfoManager::UpdateOrAddPicInfo(const std::vector<AccountPicInfo>& accountPicInfos, WriteCallback action) {
  AccountDataBatchCache batch;
  batch.AddPicInfo(accountPicInfos);
  if (auto sdk = Bridge())
    sdk->UpdateOrAddBatchData(kCollection, batch.ToBatchText(), "", WriteAnswer(std::move(action)));
}

void AccountInfoManager::UpdateOrAddLvInfo(const std::string& lvInfo) {
  Write(AccountDocumentKeys::UserLevelInfoKey, Game::JsonValue(lvInfo), true, {});
}

void AccountInfoManager::UpdataOrAddBatchData(const AccountDataBatchCache& batch) {
  if (auto sdk = Bridge()) {
    sdk->UpdateOrAddBatchData(kCollection, batch.ToBatchText(), std::string(kBatchCustomData), nullptr);
  }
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
  auto sdk = Bridge();
  if (!action || !sdk) return;
  engine::Ref<AccountInfoManager> self(this);
  sdk->AddDocumentListener(kCollection, {this, [self, action](const SDK::AccountDocPushInfo& pushed) {
                                           if (auto* manager = self.Get(); manager && !pushed.Data.IsNull()) {
                                             manager->OnStoreDataAnswer(true, pushed.Data, action);
                                           }
                                         }});
}

void AccountInfoManager::AddTheLastDateChangedListener(std::function<void(YTime::DateTime)> action) {
  std::lock_guard lock(mCallbackLock);
  mOnDateTimeCallBack = std::move(action);
}

void AccountInfoManager::DeleteLoginedAccount(DeleteCallback onFinish) {
  auto sdk = Bridge();
  if (!sdk) return;
  engine::Ref<AccountInfoManager> self(this);
  sdk->DeleteStoreData(kCollection, {this, [self, onFinish](const SDK::DeleteAccountResultInfo& info) {
                                       if (auto* manager = self.Get())
                                         manager->OnDeleteStoreDataAnswer(info.success, info.msg, onFinish);
                                     }});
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
  FD::PlayerDataProxy* player = FD::RunningProxy<FD::PlayerDataProxy>::Get();
  for (const MyPictureInfo& pic : player ? player->GetAllMyPic(false) : std::vector<MyPictureInfo>()) {
    const auto record = PictureCatalogue::Current().GetGenericPicData(pic.picNameID);
    const PicAspectType aspect = record && record->GetIsWallpaper() ? PicAspectType::Wallpaper : PicAspectType::Normal;
    textures.push_back(PathDefine::GetPicTexturePath(pic.picNameID, PicTextureType::Paint_Low, aspect));
    textures.push_back(PathDefine::GetPicTexturePath(pic.picNameID, PicTextureType::Paint_High, aspect));
    steps.push_back(PathDefine::GetPicSaveDataPath(pic.picNameID));
    steps.push_back(PathDefine::GetPicSaveDataCopyPath(pic.picNameID));
    steps.push_back(PathDefine::GetPicSaveDataDamagedPath(pic.picNameID));
    if (caches) caches->RemoveTextureCache(pic.picNameID);
  }
  if (player) {
    player->DeleteData();
    if (auto* rewards = FD::RunningProxy<FD::AchievementRewardDataProxy>::Get()) rewards->DeleteData();
  }
  if (auto* login = FD::RunningProxy<FD::PlayerLoginProxy>::Get()) login->Logout();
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
