#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/props/exchange_records.h"
#include "data/proxies/data_proxy.h"
#include "data/records/prop_save_data.h"

namespace Tessary {
struct RecordFinishPicArgs;
struct RefreshNetGlobalConfigArgs;
}  // namespace Tessary

namespace Tessary::FD {

/// The player's coins, hints, buckets, unicorns and video tokens. Every change goes through `AddPropCount`, which
/// refuses to go below zero, reports the change and can save at once. The record is stored encrypted in the
/// preference "__UserPropSaveData" and in "PlayerSave/userProp.player".
class UserPropDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kPrefKey = "__UserPropSaveData";
  static constexpr std::string_view kFileName = "userProp";
  static constexpr int kNewUserUnicorns = 2;
  static constexpr int kNewUserVideoTokens = 3;
  static constexpr int kThirdFinishCoins = 100;

  ~UserPropDataProxy() override;

  void Init();
  void Load() override;
  void WriteToFile();
  void SaveData() { WriteToFile(); }

  int GetPropCount(PropType propType) const;
  int HintCount() const { return GetPropCount(PropType::Hint); }
  int BucketCount() const { return GetPropCount(PropType::Bucket); }
  int UnicornCount() const { return GetPropCount(PropType::Unicorn); }
  int VideoTokenCount() const { return GetPropCount(PropType::VideoToken); }
  int CoinCount() const { return GetPropCount(PropType::Coin); }

  /// Applies a change unless it is 0 or would make the count negative; answers whether it was applied.
  bool AddPropCount(int count, PropType type, PropChangedReason reason, bool saveImmediately, bool isSendMsg);
  bool AddHintCount(int count, PropChangedReason reason, bool saveImmediately);
  bool AddBucketCount(int count, PropChangedReason reason, bool saveImmediately);
  bool AddUnicornCount(int count, PropChangedReason reason, bool saveImmediately);
  bool AddVideoTokenCount(int count, PropChangedReason reason, bool saveImmediately);
  bool AddCoinCount(int count, PropChangedReason reason, bool saveImmediately);

  const std::vector<ExchangeInfo>* GetExchangeInfoList(PropType type) const;
  bool IsCanExchangePropByCoin(const ExchangeInfo& info) const;
  bool IsCanExchangePropByCoin(const MultiExchangeInfo& info) const;
  bool ExchangePropByCoin(const ExchangeInfo& info);
  bool ExchangePropByCoin(const MultiExchangeInfo& info);
  const MultiExchangeInfo* GetNewUserExchangeInfo() const;
  bool ExchangeNewUserInfo();

  const NewUserReward* GetNewUserReward() const { return m_newUserReward ? &*m_newUserReward : nullptr; }
  void GatherNewUserReward();

  void CheckRewardRefreshDate();
  void ResetRewardStatus() { m_isCanGatherHintReward = false; }
  /// Nothing sets the daily hint reward here.
  void TrySpawnDailyReward(DailyRewardProduceReason) {}
  bool IsCanGatherDailyHintReward() const { return m_isCanGatherHintReward; }
  /// Lets a test hold a waiting daily reward, which nothing in the game raises.
  void SetDailyHintRewardWaitingForTest() { m_isCanGatherHintReward = true; }
  /// Adds the daily package's hints and then its buckets (none without a package: zero of each).
  bool GatherDailyHintReward(int hintCount, int bucketCount);
  void MarkFreePicCountSolid() { m_isCanModifyFreePicCount = false; }

  const PropSaveData* saveData() const { return m_SaveData ? &*m_SaveData : nullptr; }

 private:
  void OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);

  std::optional<PropSaveData> m_SaveData;
  std::map<PropType, std::vector<ExchangeInfo>> m_exchangeInfoDic;
  MultiExchangeInfo m_newUserExchangeInfo;
  std::optional<NewUserReward> m_newUserReward;
  bool m_isCanModifyFreePicCount = false;
  bool m_isCanGatherHintReward = false;
};

}  // namespace Tessary::FD
