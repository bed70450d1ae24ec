#include "net/api/net_config_data_load_helper.h"

namespace Tessary {

// The content manager that owns the stores is built on this layer; until it exists these reach no store.

void NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(int, const std::string&, OnClassFinish) {
  // TODO: NetPictureLoadManager::LoadPictureListByScrollUp
}

void NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(int, const std::string&, OnClassFinish) {
  // TODO: NetPictureLoadManager::LoadPictureListByPullDown
}

void NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp(OnFinish) {
  // TODO: NetDailyDataProxy::LoadPictureListByScrollUp
}

void NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(OnFinish) {
  // TODO: NetDailyDataProxy::LoadPictureListByPullDown
}

bool NetConfigDataLoadHelper::CheckDailyIsLoading() {
  return false;  // TODO: NetDailyDataProxy::IsLoading
}

bool NetConfigDataLoadHelper::CheckDailyIsEnd() {
  return false;  // TODO: NetDailyDataProxy::IsEnd
}

void NetConfigDataLoadHelper::LoadEventConfigByPullDown(OnFinish) {
  // TODO: NetEventDataProxy::LoadConfigByPullDown
}

void NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(OnFinish) {
  // TODO: NetFeatureDataProxy::RequestFeatureConfigByPullDown
}

void NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(OnFinish) {
  // TODO: NetFeatureDataProxy::RequestFeatureConfigByScrollUp
}

void NetConfigDataLoadHelper::LoadTargetFeatureConfig(const std::string&, OnFinish) {
  // TODO: NetFeatureDataProxy::RequestTargetFeatureConfig
}

void NetConfigDataLoadHelper::LoadRecommendPicture(const std::string&, OnFinish) {
  // TODO: NetBackupPictureDataProxy::RequestRecommendPicture
}

void NetConfigDataLoadHelper::LoadFacebookEventConfig(const std::string&, OnFinish) {
  // TODO: NetDataManager::facebookEventDataProxy — FacebookEventDataProxy::RequestFacebookPicConfig, answer dropped.
}

void NetConfigDataLoadHelper::SendRedeemingRewardConfirmMsg(const std::string&,
                                                            std::shared_ptr<TempData_RewardInfoConfig>, OnFinish) {
  // TODO: NetDataManager::facebookEventDataProxy — FacebookEventDataProxy::SendRedeemingRewardConfirmMsg.
}

}  // namespace Tessary
