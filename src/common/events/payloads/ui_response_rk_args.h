/*
 * Plain value structs with defaulted fields, for a sender to fill in and a hearer to read.
 */
#pragma once

#include <memory>
#include "common/events/foreign_types.h"

namespace Tessary {

// The payloads of UIResponse_RK.

struct PopVideoClickArgs {
  int count = 0;
  bool isNeedVideo = false;
};

struct PopVideoTimerEndArgs {
  int unUseCount = 0;
};

struct ShowRewardPanelArgs {};

struct PaintRoomToolCloseArgs {
  enum class PaintToolCloseReason { Use = 0, UnUse = 1 };
  // Starts as Use, the zero value, so UnUse has to be set explicitly.
  PaintToolCloseReason closeReason{};
};

struct ActivityRewardGetBtnClickArgs {
  // Ownership is shared with the sender; null until set.
  std::shared_ptr<EventConfig> activityReward;
};

}  // namespace Tessary
