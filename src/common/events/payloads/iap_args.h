#pragma once

#include <string>
#include <vector>

#include "common/events/foreign_types.h"

namespace Tessary {

// The payloads of GameResponse::Iap.

struct VipLevelChangedArgs {
  enum class ChangeReason { Query = 0, Purchase = 1 };
  bool isVirtual = false;  ///< The level is a temporary granted level rather than a bought one.
  bool isForeverVip = false;
  int lastVipLevel = 0;
  int vipLevel = 0;
  ChangeReason reason = ChangeReason::Purchase;  ///< `Purchase` when a purchase caused the change.
};

struct FinishQuerySubscribeArgs {
  std::vector<std::string> productIds;  ///< The subscriptions the store reported.
};

}  // namespace Tessary
