#pragma once

#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/records/multiple_int.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// A discount offer that the player has used.
struct DiscountIapInfo {
  std::string discountName;
  std::string productId;
  VEYRIN_JSON_FIELDS(DiscountIapInfo, discountName, productId)
};

/// A product and how many times it was bought.
struct BoughtIapInfo {
  std::string productId;
  int count = 0;
  VEYRIN_JSON_FIELDS(BoughtIapInfo, productId, count)
};

/// A VIP period granted by day count; `level` is 1 while it runs.
struct VirtualVipInfo {
  int level = 0;
  YTime::DateTime startDate;
  YTime::DateTime endDate;
  VEYRIN_JSON_FIELDS(VirtualVipInfo, level, startDate, endDate)
};

/// What the player has bought and the VIP state that follows, stored encrypted under "GzoData" and in "Gzo/yp.tp".
struct GzoData {
  static constexpr int kCurrentVersion = 5;

  Game::MultipleInt StoryInfo;
  int GzoVersion = 0;
  int VipLevel = 0;
  bool IsForeverVip = false;
  int SubscribeCount = 0;
  std::vector<DiscountIapInfo> m_activityPurchaseInfos;
  std::vector<BoughtIapInfo> m_boughtIapInfos;
  VirtualVipInfo virtualVipInfo;

  VEYRIN_JSON_FIELDS(GzoData, StoryInfo, GzoVersion, VipLevel, IsForeverVip, SubscribeCount, m_activityPurchaseInfos,
                     m_boughtIapInfos, virtualVipInfo)
};

}  // namespace Tessary
