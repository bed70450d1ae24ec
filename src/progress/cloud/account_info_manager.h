#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/login_types.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/json/json_value.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"
#include "progress/cloud/account_records.h"

namespace SDK {
template <typename... Args>
class Callback;
struct UpdateAccountResultInfo;
}  // namespace SDK

namespace Tessary::Account {

/// The thin layer between the app and the cloud document store of the SDK: reads the signed-in player's document
/// into an `AccountGameInfo`, writes single members or batches, reports write results and the date of the last
/// good write, asks for the SDK's current user, and deletes the document with the player's local pictures.
/// Every answer comes on the main thread.
class AccountInfoManager final : public Game::EngineSingleton<AccountInfoManager> {
 public:
  using GameInfoCallback = std::function<void(std::shared_ptr<AccountGameInfo>)>;
  using WriteCallback = std::function<void(bool success)>;
  using UserInfoCallback = std::function<void(const std::optional<PlayerLoginData>&)>;
  using DeleteCallback = std::function<void(bool success)>;

  static constexpr std::string_view kCollectionName = "veyrin-users";
  /// The custom data that marks the write of a manual sync.
  static constexpr std::string_view kBatchCustomData = "batch";
  /// A parse yields a frame after every this many picture members.
  static constexpr size_t kMembersPerFrame = 50;

  /// The signed-in player's document; none when the read failed, came empty or is malformed.
  void GetAccountGameInfo(GameInfoCallback action);
  void GetUserInfo(UserInfoCallback action);
  void UpdateOrAddRegisterTimestamp(const std::string& timeStamp, WriteCallback action = {});
  void UpdateOrAddActivityTimestamp(int activityDay, WriteCallback action = {});
  void UpdateOrAddPicInfo(const AccountPicInfo& accountPicInfo, WriteCallback action = {});
  /// One write for the list.
  void UpdateOrAddPicInfo(const std::vector<AccountPicInfo>& accountPicInfos, WriteCallback action = {});
  void UpdateOrAddLvInfo(const std::string& lvInfo);
  /// The write of a manual sync; its answer comes through `onBatchUpdateSyncResult`.
  void UpdataOrAddBatchData(const AccountDataBatchCache& batch);
  void AddAccountGameInfoListener(GameInfoCallback action);
  /// Registers nothing: pushed documents are not listened to.
  void AddUserPushInfoListener(GameInfoCallback) {}
  void AddTheLastDateChangedListener(std::function<void(YTime::DateTime)> action);
  void CallTimeUpdate() {}
  /// Deletes the document; on success also the local player save, the reward record and the picture files, and
  /// signs out. `onFinish` hears whether the document was deleted.
  void DeleteLoginedAccount(DeleteCallback onFinish);
  const std::string& GetLastUpdateDate() const { return mLastUpdateDate; }

  // The store's answers.
  void OnStoreDataAnswer(bool success, const Game::JsonValue& data, GameInfoCallback action);
  void OnWriteAnswer(bool success, const WriteCallback& action);
  /// Every write answer; only the batch ones are acted on.
  void OnUpdateOrAddDataCallback(bool success, std::string_view customData);
  void OnDeleteStoreDataAnswer(bool success, const std::string& msg, DeleteCallback onFinish);

  /// Raised with the date of each good write, "yyyy-MM-dd HH:mm:ss".
  engine::Event<const std::string&> onUpdateSyncDate;
  /// Raised with the outcome of each batch write.
  engine::Event<bool> onBatchUpdateSyncResult;

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  static engine::Routine DoParse(GameInfoCallback action, Game::JsonValue document);
  void OnGlobalWriteAnswer(const SDK::UpdateAccountResultInfo& info);
  SDK::Callback<const SDK::UpdateAccountResultInfo&> WriteAnswer(WriteCallback action);
  void Write(std::string_view key, const Game::JsonValue& value, bool valueIsJsonStr, WriteCallback action);
  void CheckUpdateSyncDate(bool success);

  std::mutex mCallbackLock;  // Guards the date listener, which may be set from any thread.
  std::function<void(YTime::DateTime)> mOnDateTimeCallBack;
  std::string mLastUpdateDate;
};

}  // namespace Tessary::Account
