#include "net/api/net_config_data_load_helper.h"

#include "facades/content/net_data_manager.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_load_manager.h"
#include "net/records/temp_config_records.h"
#include "net/themes/net_feature_data_proxy.h"

namespace Tessary {
namespace {

NetDataManager* Manager() { return NetDataManager::InstanceNotAutoCreate().Get(); }

}  // namespace

void NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(int classId, const std::string& className,
                                                               OnClassFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(classId, className, std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(int classId, const std::string& className,
                                                               OnClassFinish onFinish) {
  NetPictureLoadManager::Instance()->LoadPictureListByPullDown(classId, className, std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp(OnFinish onFinish) {
  if (auto* manager = Manager()) manager->netDailyDataProxy()->LoadPictureListByScrollUp(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(OnFinish onFinish) {
  if (auto* manager = Manager()) manager->netDailyDataProxy()->LoadPictureListByPullDown(std::move(onFinish));
}

bool NetConfigDataLoadHelper::CheckDailyIsLoading() {
  auto* manager = Manager();
  return manager && manager->netDailyDataProxy()->IsLoading();
}

bool NetConfigDataLoadHelper::CheckDailyIsEnd() {
  auto* manager = Manager();
  return manager && manager->netDailyDataProxy()->IsEnd();
}

void NetConfigDataLoadHelper::LoadEventConfigByPullDown(OnFinish onFinish) {
  if (auto* manager = Manager()) manager->netEventDataProxy()->LoadConfigByPullDown(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(OnFinish onFinish) {
  if (auto* manager = Manager()) manager->netFeatureDataProxy()->RequestFeatureConfigByPullDown(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(OnFinish onFinish) {
  if (auto* manager = Manager()) manager->netFeatureDataProxy()->RequestFeatureConfigByScrollUp(std::move(onFinish));
}

void NetConfigDataLoadHelper::LoadTargetFeatureConfig(const std::string& featureId, OnFinish onFinish) {
  if (auto* manager = Manager()) {
    manager->netFeatureDataProxy()->RequestTargetFeatureConfig(featureId, std::move(onFinish));
  }
}

void NetConfigDataLoadHelper::LoadRecommendPicture(const std::string& picName, OnFinish onFinish) {
  if (auto* manager = Manager()) {
    manager->netBackupPictureDataProxy()->RequestRecommendPicture(picName, std::move(onFinish));
  }
}

void NetConfigDataLoadHelper::LoadFacebookEventConfig(const std::string& eventId, OnFinish onFinish) {
  if (auto* manager = Manager())
    manager->facebookEventDataProxy()->RequestFacebookPicConfig(eventId, std::move(onFinish));
}

void NetConfigDataLoadHelper::SendRedeemingRewardConfirmMsg(const std::string& eventId,
                                                            std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                                            OnFinish onFinish) {
  if (auto* manager = Manager()) {
    manager->facebookEventDataProxy()->SendRedeemingRewardConfirmMsg(eventId, std::move(rewardInfoConfig),
                                                                     std::move(onFinish));
  }
}

}  // namespace Tessary
