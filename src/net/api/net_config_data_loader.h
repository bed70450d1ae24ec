#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"
#include "net/api/load_type.h"
#include "net/api/net_load_response_type.h"
#include "net/api/net_request_params.h"
#include "net/net_callback.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

struct FinishLoadDailyPictureListArgs;
struct FinishLoadDiscountIapConfigArgs;
struct FinishLoadGalleryFirstListArgs;
struct FinishLoadNetPictureDataListArgs;
struct FinishLoadPictureConfigArgs;
struct FinishLoadRecommendPictureArgs;

/// The answer to the flip-card request.
struct FinishLoadFlipCardConfigArgs {
  std::vector<TempData_FlipCardInfo> flipCardList;
};

/// The one place where every remote-configuration call is composed: each method's name, version, parameters, form,
/// transport options and parser, and how its result is handed back (the caller's callback, the
/// `GameResponse::NetLoad` events, or both). Every callback is called exactly once, on the main thread, with a
/// result type first; the events are raised only on success: the finish event, the callback, then the after-event,
/// all with one payload.
class NetConfigDataLoader final : public Game::EngineSingleton<NetConfigDataLoader> {
 public:
  using ResultCallback = NetCallback<NetLoadResponseType>;
  template <typename Payload>
  using PayloadCallback = NetCallback<NetLoadResponseType, const std::shared_ptr<Payload>&>;

  /// The three version parts read as one number (750 until a four-part version is known); the picture parsers
  /// stamp it into every picture record. Any thread.
  static int versionNumber() { return m_versionNumber.load(std::memory_order_relaxed); }
  const std::string& appVersion() const { return m_appVersion; }
  const std::string& registerVersion() const { return m_registerVersion; }

  void RequestAllGalleryFirstList(YTime::DateTime startDate, bool isHideFinishPic,
                                  PayloadCallback<FinishLoadGalleryFirstListArgs> onFinish);
  void RequestGalleryPictureList(
      YTime::DateTime startDate, int picClassId, LoadType loadType, bool isHideFinishPic,
      NetCallback<NetLoadResponseType, int, const std::shared_ptr<FinishLoadNetPictureDataListArgs>&> onFinish);
  void RequestDailyPictureList(YTime::DateTime startDate, YTime::DateTime endDate, LoadType loadType,
                               PayloadCallback<FinishLoadDailyPictureListArgs> onFinish);
  void RequestPlayerGroupConfig(ResultCallback onFinish);
  void RequestBannerConfig(ResultCallback onFinish);
  void RequestLanguageConfig(engine::SystemLanguage languageKey, std::string version, bool forceDo,
                             ResultCallback onFinish);
  void RequestEventConfig(LoadType loadType, ResultCallback onFinish);
  void RequestMultiPictureConfig(const std::vector<std::string>& list,
                                 PayloadCallback<FinishLoadPictureConfigArgs> onFinish);
  void RequestFeatureConfigList(int offset, LoadType loadType, ResultCallback onFinish);
  void RequestTargetFeatureConfig(std::string featureId, ResultCallback onFinish);
  void RequestFacebookPicConfig(std::string eventId, ResultCallback onFinish);
  void SendRedeemingRewardConfirmMsg(std::string eventId, std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                     ResultCallback onFinish);
  void RequestDiscountIapConfig(bool isVip, PayloadCallback<FinishLoadDiscountIapConfigArgs> onFinish);
  void RequestCommentConfig(PayloadCallback<TempData_CommentConfig> onFinish);
  void RequestRecommendPictureList(std::string picName, PayloadCallback<FinishLoadRecommendPictureArgs> onFinish);
  /// Answers the group id 0..99, or -1 with a failure.
  void RequestGroupId(NetCallback<NetLoadResponseType, int> onFinish);
  void RequestAvatarConfig(ResultCallback onFinish);
  void RequestFlipCardConfig(PayloadCallback<FinishLoadFlipCardConfigArgs> onFinish);
  /// The cross-promotion transfer code, posted to the complete address the caller gives.
  void RequestHazelwickRewardCode(std::string url, int vipLevel, int hintCount, int bucketCount, int videoTokenCount,
                                  int finishPicCount, PayloadCallback<TempData_DivertHazelwickInfo> onFinish);

  /// The parameters every request starts with: platform, versions, dates, group, user and attribution.
  NetRequestParams DefaultParams();

 private:
  void OnInit() override;
  static std::string SdkAppVersion();
  /// The app version in three parts, and the version number made of them.
  void ParseAppVersionWithoutCode();
  /// The version the app was first installed at, in three parts; the app version when none is stored.
  void CheckInstallVersion();
  void AddDefaultParam(NetRequestParams& params);

  std::string m_appVersion;
  std::string m_registerVersion;
  static inline std::atomic<int> m_versionNumber{750};
  std::string m_userId;
  std::vector<std::pair<std::string, std::string>> m_appsflyerParam;
};

}  // namespace Tessary
