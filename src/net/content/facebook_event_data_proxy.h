#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "data/records/base_picture.h"
#include "data/records/base_save_data.h"
#include "net/api/net_load_response_type.h"
#include "net/net_callback.h"

namespace Tessary {

class TempData_RewardInfoConfig;
struct FinishConfirmRewardArgs;
struct FinishLoadFacebookPicConfigArgs;

/// The pictures that deep-link events gave the player and the events already used.
class FacebookEventSaveData final : public FD::BaseSaveData {
 public:
  FacebookEventSaveData() : BaseSaveData(1) {}

  /// Pictures of "bonus" events, newest first: the gallery's deep-link list.
  std::vector<FacebookPicture> picList;
  /// The ids of the events already used, in the order they were recorded.
  std::vector<std::string> eventList;
  /// Pictures of "picture" events, newest first: reached by name only.
  std::vector<FacebookPicture> m_hidePicList;
  VEYRIN_JSON_FIELDS(FacebookEventSaveData, picList, eventList, m_hidePicList, version)
};

namespace FD {

/// The deep-link picture events: asks the server for an event's configuration and confirms its reward, keeps the
/// pictures the events gave and the ids of the events used (each can be redeemed once), and grants the rewards.
/// One request at a time.
class FacebookEventDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__FacebookEventData";
  static constexpr std::string_view kOldPrefKey = "__FacebookEventDataPrefKey";
  using OnFinish = NetCallback<NetLoadResponseType>;

  int DefineVersion() const override { return 2; }

  /// The events that a fresh record starts with as used: those the older link record gathered and those of the
  /// pictures the player collected.
  void SetEventsUsedBefore(std::vector<std::string> events) { m_eventsUsedBefore = std::move(events); }

  void Init();
  void Load() override;
  void WriteToFile();

  /// False without a request for an empty, used or busy id.
  bool RequestFacebookPicConfig(const std::string& eventId, OnFinish onFinish);
  /// Answers Failed for an empty or used id and Loading while a request runs, sending nothing; false then.
  bool SendRedeemingRewardConfirmMsg(const std::string& eventId,
                                     std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig, OnFinish onFinish);
  void GatherRedeemingReward(const std::string& eventId, const TempData_RewardInfoConfig* rewardInfo);
  /// True for an empty id.
  bool IsExistEvent(std::string_view eventId) const;
  bool RecordEvent(const std::string& eventId);
  const FacebookPicture* GetFacebookPicture(std::string_view picName) const;
  const std::vector<FacebookPicture>* GetFacebookPictureList() const;

  bool isLoading() const { return m_isLoading; }

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void RebuildPictureLookup();
  void OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args);
  void OnFinishConfirmReward(const std::shared_ptr<FinishConfirmRewardArgs>& args);

  std::optional<FacebookEventSaveData> m_SaveData;
  /// Picture name to its list (false: `picList`, true: `m_hidePicList`) and place.
  std::map<std::string, std::pair<bool, size_t>, std::less<>> m_picDic;
  std::set<std::string, std::less<>> m_eventSet;
  bool m_isLoading = false;
  std::vector<std::string> m_eventsUsedBefore;
};

}  // namespace FD
}  // namespace Tessary
