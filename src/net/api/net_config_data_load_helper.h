#pragma once

#include <memory>
#include <string>

#include "net/api/net_load_response_type.h"
#include "net/net_callback.h"

namespace Tessary {

class TempData_RewardInfoConfig;

/// The screens' way to ask for more server content without knowing who owns it: each function hands its arguments
/// to the content store or page loader that owns the list, which decides whether a request goes out. It keeps no
/// state and adds no checks.
class NetConfigDataLoadHelper {
 public:
  using OnFinish = NetCallback<NetLoadResponseType>;
  using OnClassFinish = NetCallback<NetLoadResponseType, int>;

  static void LoadGalleryPictureListByScrollUp(int classId, const std::string& className, OnClassFinish onFinish);
  static void LoadGalleryPictureListByPullDown(int classId, const std::string& className, OnClassFinish onFinish);
  static void LoadDailyPictureListByScrollUp(OnFinish onFinish);
  static void LoadDailyPictureListByPullDown(OnFinish onFinish);
  static bool CheckDailyIsLoading();
  static bool CheckDailyIsEnd();
  static void LoadEventConfigByPullDown(OnFinish onFinish);
  static void LoadFeatureConfigByPullDown(OnFinish onFinish);
  static void LoadFeatureConfigByScrollUp(OnFinish onFinish);
  static void LoadTargetFeatureConfig(const std::string& featureId, OnFinish onFinish);
  static void LoadRecommendPicture(const std::string& picName, OnFinish onFinish);
  /// The deep-link event store may refuse without an answer (an empty, used or busy id).
  static void LoadFacebookEventConfig(const std::string& eventId, OnFinish onFinish);
  static void SendRedeemingRewardConfirmMsg(const std::string& eventId,
                                            std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                            OnFinish onFinish);

  NetConfigDataLoadHelper() = delete;
};

}  // namespace Tessary
