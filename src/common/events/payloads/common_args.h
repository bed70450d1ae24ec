#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/events/foreign_types.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct RequestPurchaseProductArgs;

// The payloads of GameResponse::Common.

struct DataInitStartArgs {};

struct DataInitFinishArgs {};

struct DataReLoadStartArgs {};

struct DataReLoadFinishArgs {};

struct NetDataInitStartArgs {};

struct NetDataInitFinishArgs {};

struct DataLoadInBackgroundSingleFinishArgs {
  bool isSuccess = false;
};

struct FBEventDataLoadFinishArgs {};

struct LikeDataLoadFinishArgs {};

struct RefreshExtraConfigArgs {
  bool isOnInitDefaultData = false;  ///< True when the extra configuration was just filled with its defaults at start,
                                     ///< false when it arrived from the SDK.
};

struct RefreshNetGlobalConfigArgs {};

struct BackToGameAndNeedShowAdPopViewArgs {
  std::string currentPaintPicNameID;  ///< The picture being painted.
};

struct PayStartArgs {
  enum class PayType { Pay = 0, RestorePay = 1 };
  std::string productId;
  PayType type{};
  std::shared_ptr<RequestPurchaseProductArgs> productArgs;  ///< The purchase request that started the payment.
};

struct PayFinishArgs {
  enum class PayResult { Success = 0, Failed = 1, Cancel = 2 };
  std::string productId;
  PayResult result{};
  ProductType productType{};
  std::string errorMsg;
};

struct TriggerPopRewardArgs {
  enum class Status { Open = 0, Refresh = 1, Close = 2 };
  int count = 0;       ///< Reward amount offered.
  float duration = 0;  ///< Seconds the offer stays.
  Status status{};
  std::function<void()> confirmHandler;  ///< Called when the player accepts.
};

struct ReceiveFacebookLinkEventArgs {
  std::shared_ptr<FacebookEvent> fbEvent;
};

struct GatherAchievementRewardArgs {
  AchievementType type{};
  std::vector<int> rewardIdList;  ///< The rewards gathered.
  int oldCount = 0;
  int newCount = 0;
};

struct AchievementRewardStatusChangedArgs {
  std::shared_ptr<AchievementConfig> config;
  std::vector<int> rewardChangedData;  ///< The rewards whose status changed.
};

struct UpdateNetTimeArgs {};

struct EnterTomorrowArgs {
  YTime::DateTime nowTime;  ///< The new day's date.
};

}  // namespace Tessary
