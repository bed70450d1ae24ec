/*
 * Forwards the screens' requests to whoever holds the content. Gallery lists go to the
 * NetPictureLoadManager singleton, the rest to a proxy looked up through RunningProxy on each
 * call, so nothing is cached here. When that proxy is not running, a load or send returns at once
 * and its onFinish is not called, while the two daily checks answer false.
 */
#include "net/api/net_config_data_load_helper.h"

#include "data/proxies/running_proxy.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_load_manager.h"
#include "net/records/temp_config_records.h"
#include "net/themes/net_feature_data_proxy.h"

namespace Tessary {
// The callback also carries an int next to the result, unlike the single-result callbacks of the
// other loads.
void NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                                               OnClassFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(classId, className, std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                                               OnClassFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByPullDown(classId, className, std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp(OnFinish onFinish) {
  // With no daily proxy the callback is dropped, so a caller must not rely on it alone to end a
  // waiting state.
  if (auto* proxy = FD::RunningProxy<FD::NetDailyDataProxy>::Get())
    proxy->LoadPictureListByScrollUp(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetDailyDataProxy>::Get())
    proxy->LoadPictureListByPullDown(std::move(onFinish));
}

// False means either that no load is running or that there is no proxy to ask.
bool NetConfigDataLoadHelper::CheckDailyIsLoading() {
  auto* proxy = FD::RunningProxy<FD::NetDailyDataProxy>::Get();
  return proxy && proxy->IsLoading();
}

// A missing proxy counts as "not at the end", so false does not promise that another page can be
// had.
bool NetConfigDataLoadHelper::CheckDailyIsEnd() {
  auto* proxy = FD::RunningProxy<FD::NetDailyDataProxy>::Get();
  return proxy && proxy->IsEnd();
}

void NetConfigDataLoadHelper::LoadEventConfigByPullDown(OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetEventDataProxy>::Get()) proxy->LoadConfigByPullDown(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetFeatureDataProxy>::Get())
    proxy->RequestFeatureConfigByPullDown(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetFeatureDataProxy>::Get())
    proxy->RequestFeatureConfigByScrollUp(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadTargetFeatureConfig(const std::string& featureId, OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetFeatureDataProxy>::Get()) {
    proxy->RequestTargetFeatureConfig(featureId, std::move(onFinish));
  }
}

void NetConfigDataLoadHelper::LoadRecommendPicture(const std::string& picName, OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::NetBackupPictureDataProxy>::Get()) {
    proxy->RequestRecommendPicture(picName, std::move(onFinish));
  }
}

void NetConfigDataLoadHelper::LoadFacebookEventConfig(const std::string& eventId, OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::FacebookEventDataProxy>::Get())
    proxy->RequestFacebookPicConfig(eventId, std::move(onFinish));
}

// The reward record is shared, not copied: the proxy receives the same object the caller passed,
// so later changes to it are seen on both sides.
void NetConfigDataLoadHelper::SendRedeemingRewardConfirmMsg(const std::string& eventId,
                                                            std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                                            OnFinish onFinish) {
  if (auto* proxy = FD::RunningProxy<FD::FacebookEventDataProxy>::Get()) {
    proxy->SendRedeemingRewardConfirmMsg(eventId, std::move(rewardInfoConfig), std::move(onFinish));
  }
}

}  // namespace Tessary
